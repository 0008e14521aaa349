/*
 * Builds text in caller-supplied memory and moves bytes between descriptors using only plain
 * loops, read(2) and write(2). The number formatters fill small local arrays and pass them to the
 * length-based append(), the one place that enforces the capacity. File copying goes through
 * writeAll(), so both share its handling of partial and interrupted writes.
 */
#include "SignalSafeText.h"

#include <cerrno>
#include <unistd.h>

namespace diagnostics {

// The storage is borrowed and must outlive this object; the capacity includes the terminating NUL.
FixedText::FixedText(char *storage, std::size_t capacity)
    : m_storage(storage)
    , m_capacity(capacity)
{
    clear();
}

void FixedText::clear()
{
    m_size = 0;
    m_truncated = false;
    if (m_capacity > 0)
        m_storage[0] = '\0';
}

FixedText &FixedText::append(const char *text)
{
    if (!text)
        return *this;
    std::size_t length = 0;
    while (text[length] != '\0')
        ++length;
    return append(text, length);
}

FixedText &FixedText::append(const char *text, std::size_t length)
{
    if (m_capacity == 0)
        return *this;
    // One byte is kept for the NUL, and m_size never exceeds capacity - 1, so this cannot wrap.
    // With capacity 8 and size 5 the room is 2: "abc" is stored as "ab" and m_truncated is set.
    const std::size_t room = m_capacity - 1 - m_size;
    if (length > room) {
        length = room;
        m_truncated = true;
    }
    for (std::size_t i = 0; i < length; ++i)
        m_storage[m_size + i] = text[i];
    m_size += length;
    m_storage[m_size] = '\0';
    return *this;
}

FixedText &FixedText::appendHex(std::uint64_t value)
{
    // Sixteen digits hold any 64-bit value. They come out lowest first, so 0x1a gives 'a', '1' and
    // is reversed below; the do loop runs once for 0.
    char digits[16];
    int count = 0;
    do {
        digits[count++] = "0123456789abcdef"[value & 0xF];
        value >>= 4;
    } while (value != 0);
    char text[16];
    for (int i = 0; i < count; ++i)
        text[i] = digits[count - 1 - i];
    return append(text, static_cast<std::size_t>(count));
}

FixedText &FixedText::appendDecimal(std::uint64_t value, int width)
{
    // The largest 64-bit value has 20 digits. For 42 with width 5, three spaces go before the
    // digits; a longer number is never cut to the width.
    char digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int pad = count; pad < width; ++pad)
        append(" ", 1);
    char text[20];
    for (int i = 0; i < count; ++i)
        text[i] = digits[count - 1 - i];
    return append(text, static_cast<std::size_t>(count));
}

FixedText &FixedText::appendSignedDecimal(std::int64_t value)
{
    if (value < 0) {
        append("-", 1);
        // Negating in unsigned arithmetic is defined for the smallest value too.
        return appendDecimal(0 - static_cast<std::uint64_t>(value));
    }
    return appendDecimal(static_cast<std::uint64_t>(value));
}

void copyText(char *destination, std::size_t capacity, const char *source)
{
    if (capacity == 0)
        return;
    // A null source gives an empty string, and capacity 4 turns "abcdef" into "abc".
    std::size_t i = 0;
    for (; source && source[i] != '\0' && i + 1 < capacity; ++i)
        destination[i] = source[i];
    destination[i] = '\0';
}

bool writeAll(int fd, const char *data, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, data, length);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // write(2) may take only part of the data, so the loop goes on with the remainder.
        data += written;
        length -= static_cast<std::size_t>(written);
    }
    return true;
}

// Starts at the current offset of the source. A short read is not the end, only a read of 0 is, so
// bufferSize must be above zero. After a failure the target may hold part of the data.
bool copyFileContents(int from, int to, char *buffer, std::size_t bufferSize)
{
    for (;;) {
        const ssize_t got = ::read(from, buffer, bufferSize);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (got == 0)
            return true;
        if (!writeAll(to, buffer, static_cast<std::size_t>(got)))
            return false;
    }
}

} // namespace diagnostics
