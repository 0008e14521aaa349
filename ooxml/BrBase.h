#pragma once
// Roots of the writers' own class library and the C heap it allocates from.
//
// Every container of the Office and EPUB writers allocates through BAlloc.
// When an allocation fails the library calls BOutOfMemory (a hook that does
// nothing) and the operation reports failure with the container unchanged;
// the writer then fails the document it is building.

#include <cstddef>
#include <cstdint>

// Root of every class of the library and of the writers' model classes.
class BrBase
{
};

// Root of the DrawingML model: only a virtual destructor.
class BObject : public BrBase
{
public:
    virtual ~BObject() = default;
};

// One point of a DrawingML path, in the units of the path that holds it.
struct BPoint : public BrBase
{
    std::int32_t x = 0;
    std::int32_t y = 0;
};

using BAllocFunction = void *(*)(std::size_t bytes);

// malloc through the current allocator; null (after BOutOfMemory) on failure.
void *BAlloc(std::size_t bytes);
void BFree(void *block);
void BOutOfMemory();

// Replaces the allocator (null restores malloc) and returns the previous one.
// Lets tests make growth fail.
BAllocFunction BSetAllocFunction(BAllocFunction allocate);
