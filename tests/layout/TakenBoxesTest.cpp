#include "TakenBoxes.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>

using layout::TakenBoxes;

namespace {

bool shareArea(const PixelBox &a, const PixelBox &b)
{
    return std::max(a.x0, b.x0) < std::min(a.x1, b.x1) && std::max(a.y0, b.y0) < std::min(a.y1, b.y1);
}

} // namespace

// What the grid used to do: every candidate tested against every taken box.
TEST(TakenBoxes, TakesTheSameBoxesAsAScanOverEveryPairOnRandomPages)
{
    QRandomGenerator random(4242);
    for (int round = 0; round < 200; ++round) {
        const int top = random.bounded(-50, 50), bottom = top + random.bounded(1, 400);
        const int count = random.bounded(0, 80);
        // Expecting fewer or more boxes than come changes only the bands.
        TakenBoxes index(top, bottom, random.bounded(0, 2 * count + 2));
        QList<PixelBox> scanned;
        for (int i = 0; i < count; ++i) {
            const int x = random.bounded(0, 60), y = random.bounded(top, bottom);
            // Mostly lines, a few tall boxes, each inside the region.
            const int h = std::min(bottom - y, i % 10 == 0 ? random.bounded(1, 400) : random.bounded(1, 12));
            if (h < 1)
                continue;
            const PixelBox box{x, y, x + random.bounded(1, 40), y + h};
            const bool free =
                std::none_of(scanned.begin(), scanned.end(), [&](const PixelBox &o) { return shareArea(o, box); });
            if (free)
                scanned.append(box);
            ASSERT_EQ(index.takeIfFree(box), free) << "round " << round << " box " << i;
        }
    }
}

// A dense page of lines: each line meets only the lines of its own row
// (filed in the few bands the row spans), so the work grows with the page
// times the length of a row, not with the page squared (a scan over every
// pair does 6400 * 6400 / 2 tests on the larger page).
TEST(TakenBoxes, WorkPerBoxGrowsWithItsRowNotWithThePage)
{
    for (int side : {10, 80}) {
        TakenBoxes index(0, side * 10, side * side);
        for (int r = 0; r < side; ++r)
            for (int k = 0; k < side; ++k)
                ASSERT_TRUE(index.takeIfFree(PixelBox{k * 12, r * 10, k * 12 + 10, r * 10 + 8}));
        // The same lines again: each is refused at once.
        for (int r = 0; r < side; ++r)
            ASSERT_FALSE(index.takeIfFree(PixelBox{0, r * 10, 10, r * 10 + 8}));
        EXPECT_LE(index.probes(), 10LL * side * side * side) << side << " x " << side << " lines";
    }
}
