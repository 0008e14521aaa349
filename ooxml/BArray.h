#pragma once
// Growable byte arrays over a shared, reference-counted buffer record.
//
// A copy of a BGArray shares the other's BArrayData (data, size and capacity
// together), so a change of size through one holder is seen by the other;
// the holders part only through Detach, Assign, Attach or SetSize(0).
// Growth allocates the requested size plus 100 bytes of slack, so appending
// one element at a time reallocates rarely. Arrays never delete the objects
// their pointer elements refer to: their owners do.

#include "BrBase.h"

#include <climits>
#include <cstring>
#include <type_traits>

struct BArrayData
{
    int refs = 1;
    char *data = nullptr;
    int size = 0;     // bytes in use
    int capacity = 0; // bytes allocated at data
};

class BGArray : public BrBase
{
public:
    BGArray();
    explicit BGArray(int bytes); // zero-filled; negative counts as 0
    BGArray(const BGArray &other); // shares the other's buffer
    BGArray &operator=(const BGArray &other); // shares, like the copy
    virtual ~BGArray();

    // Replaces a shared buffer by a private copy; false when out of memory.
    virtual bool Detach();
    virtual BArrayData *NewData();
    virtual void FreeData(BArrayData *record);

    bool SetSize(int bytes);
    int GetSize() const { return m_data->size; }
    char *GetData() const { return m_data->data; }
    int GetCapacity() const { return m_data->capacity; }
    bool IsShared() const { return m_data->refs > 1; }

    // Deep copy of the other's bytes; capacity equals the copied size.
    bool Assign(const BGArray &other);
    // Takes ownership of a block from BAlloc as the whole content.
    bool Attach(char *buffer, int bytes);
    // Index of the first element of width bytes equal to *value at or after
    // start, or -1.
    int Find(const void *value, int start, int width) const;
    // For arrays of 32-bit elements.
    bool InsertAt(int index, std::uint32_t value) { return InsertElement(index, &value, 4); }
    bool RemoveAt(int index, int count) { return RemoveElements(index, count, 4); }

protected:
    bool InsertElement(int index, const void *value, int width);
    bool RemoveElements(int index, int count, int width);

private:
    void Release(BArrayData *record);
    bool DropContents();
    BArrayData *PrivateCopy() const;

    BArrayData *m_data;
};

// Typed view: element i starts at byte i * sizeof(T). Sizes are in elements.
template <typename T>
class BArray : public BGArray
{
    static_assert(std::is_trivially_copyable_v<T>, "BArray holds plain values and pointers");

public:
    BArray() = default;
    explicit BArray(int count) : BGArray(count > 0 && count <= INT_MAX / int(sizeof(T)) ? count * int(sizeof(T)) : 0) {}
    BArray(const BArray &other) = default;
    BArray &operator=(const BArray &other) = default;
    ~BArray() override = default;

    int GetSize() const { return BGArray::GetSize() / int(sizeof(T)); }
    bool SetSize(int count)
    {
        if (count < 0 || count > (INT_MAX - 100) / int(sizeof(T)))
            return false;
        return BGArray::SetSize(count * int(sizeof(T)));
    }
    T *GetData() const { return reinterpret_cast<T *>(BGArray::GetData()); }
    T &GetAt(int i) const { return GetData()[i]; }
    T &operator[](int i) const { return GetData()[i]; }
    void SetAt(int i, const T &value)
    {
        if (i >= 0 && i < GetSize())
            GetData()[i] = value;
    }
    // Appends and returns the new index, or -1 when the array cannot grow.
    int Add(const T &value)
    {
        const T copy = value; // value may live inside this array
        const int index = GetSize();
        if (!SetSize(index + 1))
            return -1;
        GetData()[index] = copy;
        return index;
    }
    int Find(const T &value, int start = 0) const { return BGArray::Find(&value, start, sizeof(T)); }
    bool InsertAt(int index, T value) { return InsertElement(index, &value, sizeof(T)); }
    bool RemoveAt(int index, int count = 1) { return RemoveElements(index, count, sizeof(T)); }
};

// Byte array used as an in-memory output sink. Its capacity limit grows in
// steps that double on every growth, so a whole XML part written in small
// pieces reallocates a logarithmic number of times.
class BCharArray : public BArray<char>
{
public:
    BCharArray() = default;
    BCharArray(const BCharArray &) = delete;
    BCharArray &operator=(const BCharArray &) = delete;

    // Appends at the write position; returns len, or -1 when out of memory.
    int Write(const void *bytes, int len);
    int GetPosition() const { return m_position; }
    int GetLimit() const { return m_limit; }
    int GetStep() const { return m_step; }

private:
    int m_position = 0;
    int m_limit = 0;
    int m_step = 16;
};

// Deletes every element of an owning pointer array, then empties it.
template <typename T>
void DeleteAll(BArray<T *> &items)
{
    for (int i = 0; i < items.GetSize(); ++i)
        delete items[i];
    items.SetSize(0);
}
