/*
 * Moves picture bytes between callers and a memory block or a file, with one cursor per stream.
 * For reading, the memory loader checks positions against a window of absolute offsets, and the
 * file loader reuses that check before moving the C file to match. Comparisons and multi-byte
 * reads go through the virtual Read and Seek, so both loaders share them, and a short read leaves
 * the error flag set. For writing, Open must succeed before Write stores anything; the block grows
 * on demand until TakeBuffer passes it to the caller.
 */
#include "PictureStreams.h"

#include "BrXmlStream.h"

#include <algorithm>
#include <cstring>

CImageLoader::CImageLoader(const char *memory, std::int64_t size)
    : m_end(memory && size > 0 ? size : 0)
    , m_buffer(memory)
{
}

CImageLoader::~CImageLoader()
{
    CImageLoader::Release();
}

void CImageLoader::Release()
{
    if (m_ownsBuffer)
        BFree(const_cast<char *>(m_buffer));
    m_buffer = nullptr;
    m_ownsBuffer = false;
    m_start = m_end = m_position = 0;
}

// Peeks by reading into a local array and seeking back. A count of zero or less always matches;
// one above 64 never does, because it would not fit the array.
bool CImageLoader::Matches(const void *bytes, int count)
{
    if (count <= 0)
        return true;
    const std::int64_t position = Tell();
    char local[64];
    const bool fits = count <= int(sizeof local);
    const bool matches = fits && Read(local, count) == count && std::memcmp(local, bytes, size_t(count)) == 0;
    Seek(position, SeekSet);
    return matches;
}

std::int64_t CImageLoader::Seek(std::int64_t offset, int origin)
{
    const std::int64_t base = origin == SeekSet ? m_start : origin == SeekCurrent ? m_position : m_end;
    const std::int64_t target = base + offset;
    // The end itself is a valid target: in a 100-byte window offset 100 is accepted and 101
    // returns -1.
    if (target < m_start || target > m_end)
        return -1;
    m_position = target;
    return m_position - m_start;
}

int CImageLoader::Read(void *buffer, int count)
{
    if (count <= 0)
        return 0;
    const std::int64_t available = m_buffer ? m_end - m_position : 0;
    const int n = int(std::min<std::int64_t>(count, std::max<std::int64_t>(available, 0)));
    if (n > 0)
        std::memcpy(buffer, m_buffer + m_position, size_t(n));
    m_position += n;
    if (n < count)
        m_error = true;
    return n;
}

std::uint32_t CImageLoader::ReadU16()
{
    // Starts as zeros, so bytes missing at the end count as 0 and only the error flag tells. The
    // bytes 34 12 give 0x1234 in little-endian order and 0x3412 otherwise.
    unsigned char b[2] = {};
    Read(b, 2);
    return m_littleEndian ? std::uint32_t(b[0] | b[1] << 8) : std::uint32_t(b[1] | b[0] << 8);
}

std::uint32_t CImageLoader::ReadU32()
{
    // Two separate statements fix the order of the reads. Little-endian 78 56 34 12 gives 0x5678,
    // then 0x1234, combined to 0x12345678.
    const std::uint32_t first = ReadU16();
    const std::uint32_t second = ReadU16();
    return m_littleEndian ? first | second << 16 : second | first << 16;
}

int CImageLoader::ReadByte()
{
    unsigned char b = 0;
    return Read(&b, 1) == 1 ? int(b) : -1;
}

std::int64_t CImageLoader::Tell() const
{
    return m_position - m_start;
}

CFileLoader::~CFileLoader()
{
    CFileLoader::Release();
}

bool CFileLoader::Open(const QString &path)
{
    Release();
    m_file = OpenCFile(path, "rb");
    if (!m_file)
        return false;
    if (std::fseek(m_file, 0, SEEK_END) != 0) {
        Release();
        return false;
    }
    m_end = std::ftell(m_file);
    std::rewind(m_file);
    if (m_end < 0) {
        Release();
        return false;
    }
    return true;
}

void CFileLoader::Release()
{
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
    CImageLoader::Release();
}

std::int64_t CFileLoader::Seek(std::int64_t offset, int origin)
{
    const std::int64_t position = CImageLoader::Seek(offset, origin);
    // The file has to follow the checked cursor, or the next fread would start at the old place.
    if (position >= 0 && (!m_file || std::fseek(m_file, long(m_position), SEEK_SET) != 0))
        return -1;
    return position;
}

int CFileLoader::Read(void *buffer, int count)
{
    if (count <= 0)
        return 0;
    const std::int64_t available = m_file ? m_end - m_position : 0;
    const size_t wanted = size_t(std::min<std::int64_t>(count, std::max<std::int64_t>(available, 0)));
    const size_t n = wanted ? std::fread(buffer, 1, wanted, m_file) : 0;
    m_position += std::int64_t(n);
    if (int(n) < count)
        m_error = true;
    return int(n);
}

int CFileLoader::ReadByte()
{
    unsigned char b = 0;
    return Read(&b, 1) == 1 ? int(b) : -1;
}

CMemorySaver::~CMemorySaver()
{
    BFree(m_buffer);
}

bool CMemorySaver::Open(int capacity, int base)
{
    BFree(m_buffer);
    m_buffer = nullptr;
    m_capacity = m_position = m_highWater = m_base = 0;
    // The base is checked against the rounded size: capacity 10 with base 20 is accepted, since
    // 4096 bytes are allocated.
    const int size = std::max(capacity, 4096);
    if (base < 0 || base > size)
        return false;
    m_buffer = static_cast<char *>(BAlloc(size_t(size)));
    if (!m_buffer)
        return false;
    m_capacity = size;
    m_base = m_position = base;
    return true;
}

std::int64_t CMemorySaver::Seek(std::int64_t offset, int origin)
{
    const std::int64_t base = origin == SeekSet ? 0 : origin == SeekCurrent ? m_position : m_capacity;
    m_position = int(std::clamp<std::int64_t>(base + offset, 0, m_capacity));
    return m_position;
}

int CMemorySaver::Write(const void *bytes, int len)
{
    if (len <= 0 || !m_buffer)
        return 0;
    const std::int64_t needed = std::int64_t(m_position) + len;
    if (needed > INT32_MAX)
        return 0;
    if (needed > m_capacity) {
        // Doubles small blocks and adds at most 65536 to large ones, but never less than needed:
        // 4096 becomes 8192, 100000 becomes 165536.
        const std::int64_t grown = std::max<std::int64_t>(
            needed, std::min<std::int64_t>(2LL * m_capacity, std::int64_t(m_capacity) + 65536));
        auto *larger = static_cast<char *>(BAlloc(size_t(grown)));
        if (!larger)
            return 0;
        std::memcpy(larger, m_buffer, size_t(m_capacity));
        BFree(m_buffer);
        m_buffer = larger;
        m_capacity = int(grown);
    }
    std::memcpy(m_buffer + m_position, bytes, size_t(len));
    m_position += len;
    // Rewriting earlier bytes after a Seek must not shrink the result, hence the maximum.
    m_highWater = std::max(m_highWater, m_position - m_base);
    return len;
}

char *CMemorySaver::TakeBuffer(int *size)
{
    char *buffer = m_buffer;
    if (size)
        *size = buffer ? m_highWater + m_base : 0;
    m_buffer = nullptr;
    m_capacity = m_position = m_highWater = m_base = 0;
    return buffer;
}
