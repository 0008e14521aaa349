#pragma once
// Text building and file writing that a fatal-signal handler may use: no
// allocation, no locks, no stdio, only write(2) and friends. The storage is
// supplied by the caller (static buffers prepared before any crash).

#include <cstddef>
#include <cstdint>

namespace diagnostics {

// Appends into a fixed buffer; text beyond the capacity is cut off, and the
// content always stays NUL-terminated.
class FixedText {
public:
    FixedText(char *storage, std::size_t capacity);

    void clear();
    FixedText &append(const char *text);
    FixedText &append(const char *text, std::size_t length);
    // Lower-case hexadecimal without leading zeros ("0" for 0).
    FixedText &appendHex(std::uint64_t value);
    // Decimal, right-aligned in at least `width` characters (like "%8llu").
    FixedText &appendDecimal(std::uint64_t value, int width = 0);
    FixedText &appendSignedDecimal(std::int64_t value);

    const char *data() const { return m_storage; }
    std::size_t size() const { return m_size; }
    bool truncated() const { return m_truncated; }

private:
    char *m_storage;
    std::size_t m_capacity;
    std::size_t m_size = 0;
    bool m_truncated = false;
};

// Copies a C string into a fixed array, cutting it off and terminating it.
void copyText(char *destination, std::size_t capacity, const char *source);

// write(2) until all bytes are written, retrying after EINTR; false on error.
bool writeAll(int fd, const char *data, std::size_t length);
inline bool writeText(int fd, const FixedText &text) { return writeAll(fd, text.data(), text.size()); }
// Copies the rest of `from` into `to` through the caller's buffer.
bool copyFileContents(int from, int to, char *buffer, std::size_t bufferSize);

} // namespace diagnostics
