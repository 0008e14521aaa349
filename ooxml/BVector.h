#pragma once
// Vectors of item pointers whose item handling goes through virtual hooks.
//
// A slot may be null: GetSize counts slots, GetCount only the non-null ones.
// Growth allocates the requested number of slots plus 50. Items are stored
// through CopyItem and released through FreeItem; with the owner flag clear
// (as everywhere in the writers) FreeItem leaves the item alive, and the
// vector's owner deletes the items itself before emptying the vector.

#include "BrBase.h"

class BCollection : public BrBase
{
public:
    BCollection() = default;
    BCollection(const BCollection &) = delete;
    BCollection &operator=(const BCollection &) = delete;
    virtual ~BCollection() = default;

    virtual int GetCount() const = 0;
    virtual void RemoveAll() = 0;
    virtual void *CopyItem(void *item);
    // Frees the item with the C heap only when the owner flag is set.
    virtual void FreeItem(void *item);

    bool IsOwner() const { return m_owner != 0; }

protected:
    unsigned char m_owner = 0;
};

class BGVector : public BCollection
{
public:
    BGVector() = default;
    ~BGVector() override;

    int GetCount() const override { return m_count; }
    void RemoveAll() override;
    // Non-zero when the two pointers differ.
    virtual int CompareItems(const void *a, const void *b) const;

    bool SetSize(int slots);
    int GetSize() const { return m_size; }
    int GetCapacity() const { return m_capacity; }
    void *GetAt(int index) const { return index >= 0 && index < m_size ? m_slots[index] : nullptr; }
    bool SetAt(int index, void *item);
    // Appends one slot holding item; returns its index or -1.
    int Add(void *item);

private:
    void **m_slots = nullptr;
    int m_size = 0;
    int m_count = 0;
    int m_capacity = 0;
};

template <typename T>
class BVector : public BGVector
{
public:
    BVector() = default;
    ~BVector() override = default;

    int GetCount() const override { return BGVector::GetCount(); }
    void RemoveAll() override { BGVector::RemoveAll(); }
    T *GetAt(int index) const { return static_cast<T *>(BGVector::GetAt(index)); }
    T *operator[](int index) const { return GetAt(index); }
    bool SetAt(int index, T *item) { return BGVector::SetAt(index, item); }
    int Add(T *item) { return BGVector::Add(item); }
};
