#pragma once
// Values shared by the conversion worker and whoever watches it (main window
// or CLI). Each is a single lock-free atomic: the writer stores, the reader
// polls and tolerates a late value.

#include <atomic>
#include <cstdint>

namespace conv {

// Progress of the current file, 0..100.
extern std::atomic<float> conversionProgress;
// The share of 0..100 that belongs to the page being converted.
extern std::atomic<float> pageBandStart;
extern std::atomic<float> pageBandEnd;
// Set to 1 to ask the running conversion to stop; every long loop tests it.
extern std::atomic<std::uint8_t> stopRequested;

static_assert(std::atomic<float>::is_always_lock_free);
static_assert(std::atomic<std::uint8_t>::is_always_lock_free);

inline bool stopIsRequested() { return stopRequested.load(std::memory_order_relaxed) != 0; }

// Moves conversionProgress to the given fraction (0..1) of the current page band.
void setPageProgress(float fraction);

} // namespace conv
