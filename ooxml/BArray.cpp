/*
 * Stores bytes in a heap record that holds the block, its size, its capacity and a count of
 * holders. Copying or assigning an array shares the record, and the last holder to let go frees
 * it. Detach gives an array its own record; resizing to a non-zero size, inserting and removing
 * work on the record as it stands, so call Detach first when other holders must not see the
 * change. Element methods take a width and turn indexes into byte offsets, while the character
 * array appends at its own write position on top of the same storage.
 */
#include "BArray.h"

#include <algorithm>
#include <new>

BGArray::BGArray()
    : m_data(NewData())
{
    // The other methods use m_data without a null check, so no array may exist without a record.
    if (!m_data)
        throw std::bad_alloc();
}

BGArray::BGArray(int bytes)
    : BGArray()
{
    if (bytes > 0)
        SetSize(bytes); // zero-filled; stays empty when out of memory
}

BGArray::BGArray(const BGArray &other)
    : m_data(other.m_data)
{
    ++m_data->refs;
}

BGArray &BGArray::operator=(const BGArray &other)
{
    if (other.m_data != m_data) {
        ++other.m_data->refs;
        Release(m_data);
        m_data = other.m_data;
    }
    return *this;
}

BGArray::~BGArray()
{
    Release(m_data);
}

BArrayData *BGArray::NewData()
{
    void *block = BAlloc(sizeof(BArrayData));
    return block ? new (block) BArrayData : nullptr;
}

void BGArray::FreeData(BArrayData *record)
{
    record->~BArrayData();
    BFree(record);
}

void BGArray::Release(BArrayData *record)
{
    if (--record->refs > 0)
        return;
    // The block is freed first because only the record still holds its pointer.
    BFree(record->data);
    FreeData(record);
}

// A private record holding a copy of the bytes, capacity equal to the size.
BArrayData *BGArray::PrivateCopy() const
{
    BArrayData *copy = const_cast<BGArray *>(this)->NewData();
    if (!copy)
        return nullptr;
    const int size = m_data->size;
    if (size > 0) {
        copy->data = static_cast<char *>(BAlloc(std::size_t(size)));
        if (!copy->data) {
            const_cast<BGArray *>(this)->FreeData(copy);
            return nullptr;
        }
        std::memcpy(copy->data, m_data->data, std::size_t(size));
    }
    copy->size = copy->capacity = size;
    return copy;
}

// Leaves this array empty with a private record: a shared record stays
// with its other holders, an own block is freed.
bool BGArray::DropContents()
{
    if (m_data->refs > 1) {
        // The new record is obtained before the old one is given up, so a failed allocation leaves
        // the array unchanged.
        BArrayData *fresh = NewData();
        if (!fresh)
            return false;
        --m_data->refs;
        m_data = fresh;
        return true;
    }
    BFree(m_data->data);
    m_data->data = nullptr;
    m_data->size = m_data->capacity = 0;
    return true;
}

bool BGArray::Detach()
{
    if (m_data->refs <= 1)
        return true;
    BArrayData *copy = PrivateCopy();
    if (!copy)
        return false;
    --m_data->refs;
    m_data = copy;
    return true;
}

// Growth past the capacity moves to a zeroed block with 100 spare bytes: size 300 gets capacity
// 400, and sizes up to 400 then need no allocation. Growing again after a shrink uncovers the old
// bytes, not zeros.
bool BGArray::SetSize(int bytes)
{
    if (bytes < 0)
        return false;
    if (bytes == m_data->size)
        return true;
    if (bytes == 0)
        return DropContents();
    if (!m_data->data || m_data->capacity < bytes) {
        // Keeps bytes + 100 within int.
        if (bytes > INT_MAX - 100) {
            BOutOfMemory();
            return false;
        }
        const int capacity = bytes + 100;
        char *block = static_cast<char *>(BAlloc(std::size_t(capacity)));
        if (!block)
            return false;
        std::memset(block, 0, std::size_t(capacity));
        if (m_data->data) {
            std::memcpy(block, m_data->data, std::size_t(std::min(m_data->size, bytes)));
            BFree(m_data->data);
        }
        m_data->data = block;
        m_data->capacity = capacity;
    }
    // Shrinking, or growing within the capacity, keeps the block as it is.
    m_data->size = bytes;
    return true;
}

// The bytes are copied before the old contents are dropped, so failure leaves this array as it
// was.
bool BGArray::Assign(const BGArray &other)
{
    if (other.m_data == m_data)
        return Detach();

    const int size = other.m_data->size;
    char *block = nullptr;
    if (size > 0) {
        block = static_cast<char *>(BAlloc(std::size_t(size)));
        if (!block)
            return false;
        std::memcpy(block, other.m_data->data, std::size_t(size));
    }
    if (!DropContents()) {
        BFree(block);
        return false;
    }
    m_data->data = block;
    m_data->size = m_data->capacity = size;
    return true;
}

// On success the array owns the buffer and later releases it with BFree, so it must come from the
// matching allocator. On false the buffer stays with the caller.
bool BGArray::Attach(char *buffer, int bytes)
{
    if (bytes < 0 || !DropContents())
        return false;
    m_data->data = buffer;
    m_data->size = m_data->capacity = buffer ? bytes : 0;
    return true;
}

// Start and result count elements, not bytes. Elements match only when their bytes are identical,
// and a partial tail is ignored: 10 bytes at width 4 are searched as two elements.
int BGArray::Find(const void *value, int start, int width) const
{
    if (width <= 0 || start < 0)
        return -1;
    const int count = m_data->size / width;
    for (int i = start; i < count; ++i) {
        if (std::memcmp(m_data->data + std::size_t(i) * std::size_t(width), value, std::size_t(width)) == 0)
            return i;
    }
    return -1;
}

// An index equal to the count appends. The value must not point into this array, because resizing
// may free the block and the tail is shifted before the value is read.
bool BGArray::InsertElement(int index, const void *value, int width)
{
    const int count = m_data->size / width;
    if (index < 0 || index > count || m_data->size > INT_MAX - 100 - width)
        return false;
    if (!SetSize(m_data->size + width))
        return false;
    char *at = m_data->data + std::size_t(index) * std::size_t(width);
    std::memmove(at + width, at, std::size_t(count - index) * std::size_t(width));
    std::memcpy(at, value, std::size_t(width));
    return true;
}

bool BGArray::RemoveElements(int index, int count, int width)
{
    const int total = m_data->size / width;
    if (index < 0 || index >= total || count <= 0)
        return false;
    // A count past the end is cut to the tail: from 5 elements, index 3 and count 10 remove 2.
    count = std::min(count, total - index);
    char *at = m_data->data + std::size_t(index) * std::size_t(width);
    std::memmove(at, at + std::size_t(count) * std::size_t(width),
                 std::size_t(total - index - count) * std::size_t(width));
    return SetSize(m_data->size - count * width);
}

int BCharArray::Write(const void *bytes, int len)
{
    if (len < 0 || len > INT_MAX - 100 - m_position)
        return -1;
    if (len == 0)
        return 0;
    const int end = m_position + len;
    if (end >= m_limit) {
        // Grows by whole steps until the limit lies above end: limit 100, step 50 and end 230 give
        // 100 + 3 * 50 = 250. The sum is 64-bit so that it can be checked before narrowing.
        const long long grown = m_limit + (static_cast<long long>(end - m_limit) / m_step + 1) * m_step;
        if (grown > INT_MAX - 100 || !BArray<char>::SetSize(int(grown)))
            return -1;
        m_limit = int(grown);
        m_step = m_step <= INT_MAX / 2 ? m_step * 2 : m_step;
        // The larger size was set only to reserve the block; the size now returns to the bytes
        // written, and later writes below the limit reuse that room.
        BArray<char>::SetSize(end);
    }
    std::memcpy(GetData() + m_position, bytes, std::size_t(len));
    m_position = end;
    if (GetSize() < m_position)
        BArray<char>::SetSize(m_position);
    return len;
}
