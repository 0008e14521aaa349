// The writers' container library: sharing, growth slack, element moves,
// null slots, the output sink's growth rule and allocation failure.

#include "BArray.h"
#include "BVector.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace {

// Stands in for the containers' allocator and returns null for any size, which drives their
// out-of-memory paths without using up memory.
void *refuseAllocation(std::size_t)
{
    return nullptr;
}

// Makes every allocation fail while it lives.
struct FailingAllocations
{
    // BSetAllocFunction hands back the function it replaces, so the destructor can restore it. A
    // FailingAllocations left alive would make later tests fail to allocate.
    FailingAllocations() : previous(BSetAllocFunction(refuseAllocation)) {}
    ~FailingAllocations() { BSetAllocFunction(previous); }
    BAllocFunction previous;
};

// Elements go in one at a time, so the block carries the slack of a grown array: two ints occupy 8
// bytes of a 104-byte block.
BArray<int> arrayOf(std::initializer_list<int> values)
{
    BArray<int> array;
    for (int v : values)
        array.Add(v);
    return array;
}

// Copies the elements out, so a comparison doesn't depend on the buffer afterwards. An empty array
// has null data and size 0, which gives an empty range.
std::vector<int> valuesOf(const BArray<int> &array)
{
    return std::vector<int>(array.GetData(), array.GetData() + array.GetSize());
}

} // namespace

TEST(BGArray, SetSizeToCurrentSizeKeepsBlockAndBytes)
{
    BArray<int> array = arrayOf({7, 8});
    int *block = array.GetData();
    EXPECT_TRUE(array.SetSize(2));
    EXPECT_EQ(array.GetData(), block);
    EXPECT_EQ(valuesOf(array), (std::vector<int>{7, 8}));
}

TEST(BGArray, SharedBufferSurvivesSetSizeZeroOfOtherHolder)
{
    BArray<int> first = arrayOf({1, 2, 3});
    BArray<int> second(first);
    EXPECT_TRUE(first.IsShared());
    EXPECT_EQ(second.GetData(), first.GetData());

    // Emptying a shared array gives this holder a record of its own instead of clearing the common
    // one, so first keeps its three values and stops being shared.
    EXPECT_TRUE(second.SetSize(0));
    EXPECT_EQ(second.GetSize(), 0);
    EXPECT_EQ(second.GetData(), nullptr);
    EXPECT_FALSE(first.IsShared());
    EXPECT_EQ(valuesOf(first), (std::vector<int>{1, 2, 3}));
}

// A copy shares the whole record, size included: an Add through one holder is seen by the other.
// Detach gives the caller a separate copy, and from then on writes stay private.
TEST(BGArray, CopiesShareGrowthUntilDetached)
{
    BArray<int> first = arrayOf({1});
    BArray<int> second(first);
    second.Add(2);
    EXPECT_EQ(valuesOf(first), (std::vector<int>{1, 2}));

    EXPECT_TRUE(second.Detach());
    second.SetAt(0, 9);
    EXPECT_EQ(valuesOf(first), (std::vector<int>{1, 2}));
    EXPECT_EQ(valuesOf(second), (std::vector<int>{9, 2}));
}

TEST(BGArray, FirstElementAllocatesHundredBytesOfSlack)
{
    BArray<int> array;
    array.Add(0);
    // GetCapacity counts bytes, while GetSize of a typed array counts elements. One int needs 4
    // bytes, and growth adds 100 more.
    EXPECT_EQ(array.GetCapacity(), 104);
    const int *block = array.GetData();
    for (int i = 1; i <= 25; ++i)
        array.Add(i);
    EXPECT_EQ(array.GetData(), block) << "the 25 adds after the first fit the slack";
    EXPECT_EQ(array.GetSize(), 26);
    // The 27th int needs 108 bytes and the block has 104, so it grows to the needed 108 plus a new
    // 100 of slack.
    array.Add(26);
    EXPECT_EQ(array.GetCapacity(), 27 * 4 + 100);
    for (int i = 0; i <= 26; ++i)
        EXPECT_EQ(array[i], i);
}

TEST(BGArray, PointerArrayGrowsWithTheSameSlack)
{
    BArray<void *> array;
    int anchor = 0;
    array.Add(&anchor);
    EXPECT_EQ(array.GetCapacity(), int(sizeof(void *)) + 100);
    void **block = array.GetData();
    // With 8-byte pointers the slack holds 100 / 8 = 12 more elements and 4 bytes stay unused, so
    // the block must not move during the loop.
    for (int i = 0; i < 100 / int(sizeof(void *)); ++i)
        array.Add(&anchor);
    EXPECT_EQ(array.GetData(), block);
}

TEST(BGArray, FindScansFromStartIndex)
{
    const BArray<int> array = arrayOf({4, 5, 4});
    EXPECT_EQ(array.Find(4), 0);
    EXPECT_EQ(array.Find(4, 1), 2);
    EXPECT_EQ(array.Find(6), -1);
    // A start index at or past the count is a plain miss, not an error.
    EXPECT_EQ(array.Find(4, 3), -1);
    EXPECT_EQ(array.Find(4, 50), -1);
}

TEST(BGArray, InsertAtAndRemoveAt)
{
    struct Case
    {
        const char *what;
        std::vector<int> start;
        int insertAt; // -1: remove instead
        int removeAt, removeCount;
        bool done;
        std::vector<int> result;
    };
    const Case cases[] = {
        {"insert in the middle", {1, 2, 3}, 1, 0, 0, true, {1, 9, 2, 3}},
        {"insert at the count appends", {1, 2, 3}, 3, 0, 0, true, {1, 2, 3, 9}},
        {"insert past the count does nothing", {1, 2, 3}, 4, 0, 0, false, {1, 2, 3}},
        {"insert into an empty array", {}, 0, 0, 0, true, {9}},
        {"remove a run", {1, 2, 3, 4}, -1, 1, 2, true, {1, 4}},
        {"remove at the count does nothing", {1, 2}, -1, 2, 1, false, {1, 2}},
        {"remove a run longer than the rest stops at the end", {1, 2, 3}, -1, 1, 5, true, {1}},
    };
    for (const Case &c : cases) {
        BArray<int> array;
        for (int v : c.start)
            array.Add(v);
        // Each case makes one call, and 9 is the value inserted. A refused call returns false and
        // must leave the elements as they were.
        const bool done = c.insertAt >= 0 ? array.InsertAt(c.insertAt, 9) : array.RemoveAt(c.removeAt, c.removeCount);
        EXPECT_EQ(done, c.done) << c.what;
        EXPECT_EQ(valuesOf(array), c.result) << c.what;
    }
}

TEST(BGArray, InsertAtOfUntypedArrayMovesFourByteElements)
{
    BGArray array;
    EXPECT_TRUE(array.InsertAt(0, 0x11111111u));
    EXPECT_TRUE(array.InsertAt(0, 0x22222222u));
    // The untyped array reports its size in bytes, so two elements give 8, yet InsertAt and
    // RemoveAt take element positions: removing one element at 0 drops four bytes.
    ASSERT_EQ(array.GetSize(), 8);
    std::uint32_t values[2];
    std::memcpy(values, array.GetData(), 8);
    EXPECT_EQ(values[0], 0x22222222u);
    EXPECT_EQ(values[1], 0x11111111u);
    EXPECT_TRUE(array.RemoveAt(0, 1));
    std::memcpy(values, array.GetData(), 4);
    EXPECT_EQ(values[0], 0x11111111u);
}

TEST(BGArray, AssignMakesAnIndependentCopy)
{
    BArray<int> source = arrayOf({1, 2});
    BArray<int> target = arrayOf({7, 7, 7});
    BArray<int> otherHolder(target);
    ASSERT_TRUE(target.Assign(source));
    // Assign allocates just the source's 2 * 4 bytes, without growth slack. It also separates
    // target from otherHolder, which must not see the new values.
    EXPECT_EQ(target.GetCapacity(), 8);
    source.SetAt(0, 5);
    EXPECT_EQ(valuesOf(target), (std::vector<int>{1, 2}));
    EXPECT_EQ(valuesOf(otherHolder), (std::vector<int>{7, 7, 7})) << "the holder the target shared with keeps its bytes";

    BArray<int> empty;
    ASSERT_TRUE(target.Assign(empty));
    EXPECT_EQ(target.GetSize(), 0);
}

TEST(BGArray, AttachTakesTheBlock)
{
    // The block comes from BAlloc, the containers' own allocator, and the test doesn't free it
    // because Attach hands it over. Nothing is copied, so pointer and capacity stay those of the
    // block.
    char *block = static_cast<char *>(BAlloc(3));
    std::memcpy(block, "abc", 3);
    BArray<char> array;
    ASSERT_TRUE(array.Attach(block, 3));
    EXPECT_EQ(array.GetData(), block);
    EXPECT_EQ(array.GetSize(), 3);
    EXPECT_EQ(array.GetCapacity(), 3);
}

TEST(BGArray, FailedGrowthLeavesArrayUnchanged)
{
    BArray<int> array = arrayOf({1, 2});
    BArray<int> holder(array);
    const int *block = array.GetData();
    {
        FailingAllocations failing;
        EXPECT_FALSE(array.SetSize(1000));
        // Two ints use 8 of 104 bytes, so a third fits without the allocator. The holder shares
        // the record and sees the 3 as well.
        EXPECT_GE(array.Add(3), 0) << "growth within the slack needs no allocation";
        EXPECT_FALSE(array.SetSize(1000));
        EXPECT_FALSE(array.Detach());
        EXPECT_FALSE(holder.SetSize(0)) << "a shared array needs a fresh record";
    }
    EXPECT_EQ(array.GetData(), block);
    EXPECT_EQ(valuesOf(array), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(valuesOf(holder), (std::vector<int>{1, 2, 3}));
    // The allocator works again here, so these two sizes are refused for their value and not for
    // lack of memory.
    EXPECT_FALSE(array.SetSize(INT_MAX)) << "a size without room for the slack";
    EXPECT_FALSE(array.SetSize(-1));
    EXPECT_EQ(array.GetSize(), 3);
}

TEST(BCharArray, WriteGrowsLimitByDoublingSteps)
{
    BCharArray sink;
    EXPECT_EQ(sink.Write("0123456789", 10), 10);
    EXPECT_EQ(sink.GetLimit(), 16);
    EXPECT_EQ(sink.GetStep(), 32);
    EXPECT_EQ(sink.GetSize(), 10);

    // The first write left limit 16 and step 32. Thirty bytes exceed 16, so the limit grows by the
    // step to 48 and the step doubles to 64.
    EXPECT_EQ(sink.Write("abcdefghijklmnopqrst", 20), 20);
    EXPECT_EQ(sink.GetLimit(), 48);
    EXPECT_EQ(sink.GetStep(), 64);
    EXPECT_EQ(sink.GetSize(), 30);
    EXPECT_EQ(sink.GetPosition(), 30);
    EXPECT_EQ(QByteArray(sink.GetData(), sink.GetSize()), QByteArray("0123456789abcdefghijklmnopqrst"));
}

TEST(BCharArray, FailedGrowthReturnsMinusOneAndKeepsBytes)
{
    BCharArray sink;
    sink.Write("abc", 3);
    {
        FailingAllocations failing;
        // 3 + 500 bytes exceed the limit of 16, so the sink must grow. The std::string takes its
        // memory from the standard allocator and isn't affected by the refusal.
        EXPECT_EQ(sink.Write(std::string(500, 'x').data(), 500), -1);
    }
    EXPECT_EQ(sink.GetSize(), 3);
    EXPECT_EQ(sink.GetPosition(), 3);
    EXPECT_EQ(sink.GetLimit(), 16);
    EXPECT_EQ(QByteArray(sink.GetData(), sink.GetSize()), QByteArray("abc"));
}

TEST(BGVector, CountCountsNonNullSlotsOnly)
{
    int a = 1, b = 2;
    BVector<int> vector;
    vector.Add(&a);
    vector.Add(nullptr);
    vector.Add(&b);
    EXPECT_EQ(vector.GetSize(), 3);
    EXPECT_EQ(vector.GetCount(), 2);
    EXPECT_EQ(vector.GetCapacity(), 51);

    // The count follows each change of a slot between null and non-null. An index at the size is
    // refused by SetAt and read as null by GetAt.
    EXPECT_TRUE(vector.SetAt(1, &a));
    EXPECT_EQ(vector.GetCount(), 3);
    EXPECT_TRUE(vector.SetAt(0, nullptr));
    EXPECT_EQ(vector.GetCount(), 2);
    EXPECT_FALSE(vector.SetAt(3, &a));
    EXPECT_EQ(vector.GetAt(3), nullptr);

    // Slot 0 was set to null above, so the one slot left holds nothing to count.
    EXPECT_TRUE(vector.SetSize(1));
    EXPECT_EQ(vector.GetCount(), 0);
    // Growing to 4 stays within the 51 slots, so slot 2 reuses memory that held &b before the
    // shrink. Without clearing, the old pointer would come back.
    EXPECT_TRUE(vector.SetSize(4));
    EXPECT_EQ(vector.GetAt(2), nullptr) << "slots coming into use are cleared";
}

TEST(BGVector, GrowsWithFiftySlotsOfSlack)
{
    int item = 0;
    BVector<int> vector;
    vector.Add(&item);
    EXPECT_EQ(vector.GetCapacity(), 51);
    for (int i = 0; i < 50; ++i)
        vector.Add(&item);
    EXPECT_EQ(vector.GetCapacity(), 51);
    // The 52nd item no longer fits, so capacity becomes 52 + 50.
    vector.Add(&item);
    EXPECT_EQ(vector.GetCapacity(), 102);
    EXPECT_EQ(vector.GetCount(), 52);
    for (int i = 0; i < 52; ++i)
        EXPECT_EQ(vector.GetAt(i), &item);
}

TEST(BGVector, DestroyingLeavesItemsToTheirOwner)
{
    int *items[3];
    {
        BVector<int> vector;
        for (int i = 0; i < 3; ++i) {
            items[i] = new int(i * 10);
            vector.Add(items[i]);
        }
        // A vector that isn't the owner drops its pointers without deleting the items, so the
        // reads and deletes after this scope are valid.
        EXPECT_FALSE(vector.IsOwner());
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(*items[i], i * 10);
        delete items[i];
    }
}

TEST(BGVector, FailedGrowthLeavesVectorUnchanged)
{
    int a = 1;
    BVector<int> vector;
    vector.Add(&a);
    // Declared after the vector and therefore destroyed first, which restores the allocator before
    // the vector goes.
    FailingAllocations failing;
    EXPECT_FALSE(vector.SetSize(200));
    EXPECT_EQ(vector.Add(&a), 1) << "within the slack";
    EXPECT_EQ(vector.GetSize(), 2);
    EXPECT_EQ(vector.GetCount(), 2);
    EXPECT_EQ(vector.GetAt(0), &a);
}
