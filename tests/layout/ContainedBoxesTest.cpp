#include "ContainedBoxes.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>

using layout::ContainedBoxes;

namespace {

bool within(const PixelBox &outer, const PixelBox &inner)
{
    return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

bool shareArea(const PixelBox &a, const PixelBox &b)
{
    return std::max(a.x0, b.x0) < std::min(a.x1, b.x1) && std::max(a.y0, b.y0) < std::min(a.y1, b.y1);
}

// What the grid used to do: every box tested against the area.
ContainedBoxes::Found insideByScan(const QList<PixelBox> &boxes, const PixelBox &area)
{
    ContainedBoxes::Found found;
    for (int i = 0; i < boxes.size(); ++i)
        if (within(area, boxes[i]) && found.count++ == 0)
            found.index = i;
    found.count = std::min(found.count, 2);
    if (found.count != 1)
        found.index = -1;
    return found;
}

// rows x columns lines of 10 x 8 pixels on a 12 x 10 pitch.
QList<PixelBox> lineGrid(int rows, int columns)
{
    QList<PixelBox> boxes;
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < columns; ++k)
            boxes.append(PixelBox{k * 12, r * 10, k * 12 + 10, r * 10 + 8});
    return boxes;
}

} // namespace

TEST(ContainedBoxes, AnswersLikeAScanOverEveryBoxOnRandomPages)
{
    QRandomGenerator random(7331);
    for (int round = 0; round < 200; ++round) {
        QList<PixelBox> boxes;
        const int wanted = random.bounded(0, 60);
        for (int attempt = 0; attempt < 600 && boxes.size() < wanted; ++attempt) {
            // Small coordinates, so that equal tops, lefts and edges are common.
            const int x = random.bounded(0, 40), y = random.bounded(0, 40);
            const PixelBox b{x, y, x + random.bounded(1, 12), y + random.bounded(1, 6)};
            if (std::none_of(boxes.begin(), boxes.end(), [&](const PixelBox &o) { return shareArea(o, b); }))
                boxes.append(b);
        }
        const ContainedBoxes index(boxes);
        for (int query = 0; query < 50; ++query) {
            const int x0 = random.bounded(-2, 45), y0 = random.bounded(-2, 45);
            const PixelBox area{x0, y0, x0 + random.bounded(0, 30), y0 + random.bounded(0, 30)};
            const ContainedBoxes::Found want = insideByScan(boxes, area);
            const ContainedBoxes::Found got = index.inside(area);
            ASSERT_EQ(got.count, want.count) << "round " << round << " query " << query;
            ASSERT_EQ(got.index, want.index) << "round " << round << " query " << query;
        }
    }
}

TEST(ContainedBoxes, EqualEdgesCountAsInside)
{
    const QList<PixelBox> boxes{{10, 10, 50, 20}, {60, 10, 90, 20}, {10, 30, 50, 40}};
    const ContainedBoxes index(boxes);
    struct Case {
        PixelBox area;
        int count;
        int index;
    } const cases[] = {
        {{10, 10, 50, 20}, 1, 0},  // exactly the first box
        {{0, 0, 55, 25}, 1, 0},    // the example of the header
        {{10, 10, 90, 20}, 2, -1}, // both boxes of the row
        {{10, 10, 50, 40}, 2, -1}, // a column of two rows
        {{11, 10, 90, 40}, 1, 1},  // the first box's left just outside
        {{0, 0, 100, 19}, 0, -1},  // every bottom just outside
    };
    for (const Case &c : cases) {
        const ContainedBoxes::Found found = index.inside(c.area);
        EXPECT_EQ(found.count, c.count) << c.area.x0 << "," << c.area.y0 << "," << c.area.x1 << "," << c.area.y1;
        EXPECT_EQ(found.index, c.index) << c.area.x0 << "," << c.area.y0 << "," << c.area.x1 << "," << c.area.y1;
    }
}

// A dense page of one-line blocks: each block's lookup looks at a few rows
// and boxes, not at the whole page, so the work grows linearly with the
// page (a scan per block tests 80 x 80 = 6400 boxes per block).
TEST(ContainedBoxes, WorkPerLookupDoesNotGrowWithThePage)
{
    for (int side : {10, 80}) {
        const QList<PixelBox> boxes = lineGrid(side, side);
        const ContainedBoxes index(boxes);
        for (int i = 0; i < boxes.size(); ++i) {
            const ContainedBoxes::Found found = index.inside(boxes[i]);
            ASSERT_EQ(found.count, 1);
            ASSERT_EQ(found.index, i);
        }
        EXPECT_LE(index.probes(), 4LL * boxes.size()) << side << " x " << side << " lines";
    }
}

// A block holding a whole row of lines stops at its second line.
TEST(ContainedBoxes, StopsAtTheLimit)
{
    const QList<PixelBox> boxes = lineGrid(1, 500);
    const ContainedBoxes index(boxes);
    const ContainedBoxes::Found found = index.inside(PixelBox{0, 0, 6000, 10});
    EXPECT_EQ(found.count, 2);
    EXPECT_LE(index.probes(), 4);
}
