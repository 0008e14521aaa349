/*
 * Manages an array of item pointers with spare room for growth and a running count of its non-null
 * slots. Add gains a slot through SetSize and fills it through SetAt. Items enter by CopyItem and
 * leave by FreeItem, which here store the pointer itself and free it only when the owner flag is
 * set.
 */
#include "BVector.h"

#include <climits>
#include <cstring>

void *BCollection::CopyItem(void *item)
{
    return item;
}

void BCollection::FreeItem(void *item)
{
    if (m_owner)
        BFree(item);
}

BGVector::~BGVector()
{
    // Inside a destructor virtual calls stop at this class, so a FreeItem override in a derived
    // class is not reached from here.
    RemoveAll();
}

int BGVector::CompareItems(const void *a, const void *b) const
{
    return a != b;
}

void BGVector::RemoveAll()
{
    for (int i = 0; i < m_size; ++i) {
        if (m_slots[i])
            FreeItem(m_slots[i]);
    }
    BFree(m_slots);
    m_slots = nullptr;
    m_size = m_count = m_capacity = 0;
}

bool BGVector::SetSize(int slots)
{
    if (slots < 0)
        return false;
    if (slots == m_size)
        return true;
    // Size 0 also gives the block back; any other shrink keeps the capacity.
    if (slots == 0) {
        RemoveAll();
        return true;
    }
    if (slots > m_capacity) {
        if (slots > INT_MAX / int(sizeof(void *)) - 50) {
            BOutOfMemory();
            return false;
        }
        // From empty, SetSize(1) allocates 51 slots, so the next allocation comes with slot 52 and
        // makes 102.
        const int capacity = slots + 50;
        void **block = static_cast<void **>(BAlloc(std::size_t(capacity) * sizeof(void *)));
        if (!block)
            return false;
        if (m_slots)
            std::memcpy(block, m_slots, std::size_t(m_size) * sizeof(void *));
        BFree(m_slots);
        m_slots = block;
        m_capacity = capacity;
    }
    // Release the items of dropped slots, or clear the slots coming into use.
    for (int i = slots; i < m_size; ++i) {
        if (m_slots[i]) {
            FreeItem(m_slots[i]);
            --m_count;
        }
    }
    for (int i = m_size; i < slots; ++i)
        m_slots[i] = nullptr;
    m_size = slots;
    return true;
}

bool BGVector::SetAt(int index, void *item)
{
    if (index < 0 || index >= m_size)
        return false;
    if (m_slots[index]) {
        FreeItem(m_slots[index]);
        --m_count;
    }
    m_slots[index] = item ? CopyItem(item) : nullptr;
    if (m_slots[index])
        ++m_count;
    return true;
}

int BGVector::Add(void *item)
{
    const int index = m_size;
    if (index == INT_MAX || !SetSize(index + 1))
        return -1;
    SetAt(index, item);
    return index;
}
