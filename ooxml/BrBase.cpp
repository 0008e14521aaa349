/*
 * Routes allocation through a replaceable function pointer while BFree goes straight to std::free,
 * so a replacement must return blocks that free accepts.
 */
#include "BrBase.h"

#include <cstdlib>

namespace {

void *mallocBlock(std::size_t bytes)
{
    return std::malloc(bytes);
}

BAllocFunction currentAlloc = mallocBlock;

} // namespace

void BOutOfMemory()
{
}

void *BAlloc(std::size_t bytes)
{
    // malloc(0) may return null, which would look like a failure.
    void *block = currentAlloc(bytes == 0 ? 1 : bytes);
    if (!block)
        BOutOfMemory();
    return block;
}

void BFree(void *block)
{
    std::free(block);
}

BAllocFunction BSetAllocFunction(BAllocFunction allocate)
{
    const BAllocFunction previous = currentAlloc;
    currentAlloc = allocate ? allocate : mallocBlock;
    return previous;
}
