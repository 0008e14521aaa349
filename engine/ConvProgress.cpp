/*
 * Holds the shared progress and stop atomics and maps a page's fraction into its band: 0.5 of
 * 45..90 stores 67.5.
 */
#include "ConvProgress.h"

namespace conv {

std::atomic<float> conversionProgress{0.0f};
std::atomic<float> pageBandStart{0.0f};
std::atomic<float> pageBandEnd{100.0f};
std::atomic<std::uint8_t> stopRequested{0};

void setPageProgress(float fraction)
{
    const float start = pageBandStart.load();
    const float end = pageBandEnd.load();
    conversionProgress.store(start + fraction * (end - start));
}

} // namespace conv
