// Page grouping on hand-built lines: bands around tables, text beside a
// table, conflicting lines pulled into text boxes, leftover lines and framed
// boxes from the extraction.

#include "PageBands.h"

#include "ConvProgress.h"
#include "LineBuilder.h"

#include <gtest/gtest.h>

using namespace pagelayout;

namespace {

// The expected boxes use these two sizes: a band without a table runs over the whole width from 0
// to W, and the last band ends at H when no table reaches the bottom.
constexpr int W = 2480;
constexpr int H = 3508;

// The page and both table lists start empty in each test, because the framework builds a new
// fixture object for every one. Tests that walk through several cases share one object and have to
// empty it themselves.
class PageBandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The stop flag is global to the process, so it is cleared before and after each test. A
        // value left at 1 would reach whichever test runs next.
        conv::stopRequested = 0;
        page.width = W;
        page.height = H;
    }
    void TearDown() override { conv::stopRequested = 0; }

    // One table of one cell with the given box.
    void addTable(int left, int top, int right, int bottom)
    {
        // The two lists run in parallel: index i in both means the same table. With a single cell,
        // the cell and the outer box of the table are the same rectangle.
        tables.append(QList<TableCell>{makeCell(left, top, right, bottom)});
        tableBoxes.append(makeCell(left, top, right, bottom));
    }

    LayoutPage page;
    QList<QList<TableCell>> tables;
    QList<TableCell> tableBoxes;
};

TEST_F(PageBandsTest, TakeLinesInRectMovesInsideLinesInReverseOrder)
{
    // "out" starts inside the 100 x 100 rectangle but ends at x = 150, so it has to stay: a line
    // is taken only when its whole box fits.
    QList<PageLine> lines{makeLine(QStringLiteral("a"), {10, 10, 50, 30}), makeLine(QStringLiteral("out"), {10, 10, 150, 30}),
                          makeLine(QStringLiteral("b"), {60, 40, 100, 60})};
    EXPECT_TRUE(hasLineInRect(lines, {0, 0, 100, 100}));
    // With the right edge at 40 no line fits, since even "a" ends at x = 50.
    EXPECT_FALSE(hasLineInRect(lines, {0, 0, 40, 100}));
    const QList<PageLine> taken = takeLinesInRect(lines, {0, 0, 100, 100});
    // Lines come out last first. Other tests here rely on that order when they pick a line by its
    // position.
    EXPECT_EQ(lineTexts(taken), (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
    EXPECT_EQ(lineTexts(lines), QStringList{QStringLiteral("out")});
    EXPECT_TRUE(takeLinesInRect(lines, {0, 0, 100, 100}).isEmpty());
}

TEST_F(PageBandsTest, PageWithoutTablesIsOneTextBand)
{
    // The lines lie almost 2900 pixels apart and still share one band, so only tables divide a
    // page, not empty space.
    page.lines = {makeLine(QStringLiteral("one"), {100, 100, 500, 150}), makeLine(QStringLiteral("two"), {100, 3000, 500, 3050})};
    splitPageIntoBands(page, tables, tableBoxes);
    ASSERT_EQ(page.bands.size(), 1);
    EXPECT_EQ(page.bands[0].box, (PixelBox{0, 0, W, H}));
    EXPECT_EQ(page.bands[0].isTable, 0);
    EXPECT_EQ(page.bands[0].lines.size(), 2);
    // Lines are moved into the band, not copied. A line left in the page as well would have two
    // owners.
    EXPECT_TRUE(page.lines.isEmpty());
}

TEST_F(PageBandsTest, BandsAroundTablesAndTextBesideThem)
{
    const struct {
        const char *name;
        PixelBox table;             // left, top, right, bottom as x0 y0 x1 y1
        QList<PageLine> lines;
        // Bands are listed from top to bottom. Text bands span the full width, while a table band
        // keeps the table's own sides and is widened to the page edge only on the side where text
        // stands. No empty band is expected above a table at y = 0 or below one that ends at H.
        QList<PixelBox> bands;
        int tableBand;              // index of the table band
        // In the first case "in" starts at (400, 500) and the band at (300, 400), which gives
        // {100, 100, 500, 150}. With text on the left the band starts at x = 0, so the same line
        // keeps x = 400.
        PixelBox firstTableLine;    // the line "in", relative to the band
    } cases[] = {
        {"table in the middle", {300, 400, 2000, 900},
         {makeLine(QStringLiteral("in"), {400, 500, 800, 550})},
         {{0, 0, W, 400}, {300, 400, 2000, 900}, {0, 900, W, H}}, 1, {100, 100, 500, 150}},
        {"table at the page top", {300, 0, 2000, 900},
         {makeLine(QStringLiteral("in"), {400, 500, 800, 550})},
         {{300, 0, 2000, 900}, {0, 900, W, H}}, 0, {100, 500, 500, 550}},
        {"text right of the table", {300, 400, 2000, 900},
         {makeLine(QStringLiteral("in"), {400, 500, 800, 550}), makeLine(QStringLiteral("note"), {2050, 600, 2400, 650})},
         {{0, 0, W, 400}, {300, 400, W, 900}, {0, 900, W, H}}, 1, {100, 100, 500, 150}},
        {"text left of the table", {300, 400, 2000, 900},
         {makeLine(QStringLiteral("in"), {400, 500, 800, 550}), makeLine(QStringLiteral("note"), {50, 600, 250, 650})},
         {{0, 0, W, 400}, {0, 400, 2000, 900}, {0, 900, W, H}}, 1, {400, 100, 800, 150}},
        {"table down to the page bottom", {300, 400, 2000, H},
         {makeLine(QStringLiteral("in"), {400, 500, 800, 550})},
         {{0, 0, W, 400}, {300, 400, 2000, H}}, 1, {100, 100, 500, 150}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // All cases use the same fixture object, so bands, tables and boxes of the previous case
        // have to go first, or the counts below would include them.
        page.clear();
        tables.clear();
        tableBoxes.clear();
        page.lines = c.lines;
        addTable(c.table.x0, c.table.y0, c.table.x1, c.table.y1);
        splitPageIntoBands(page, tables, tableBoxes);
        ASSERT_EQ(page.bands.size(), c.bands.size());
        for (int i = 0; i < page.bands.size(); ++i) {
            EXPECT_EQ(page.bands[i].box, c.bands[i]);
            EXPECT_EQ(page.bands[i].isTable, i == c.tableBand ? 1 : 0);
        }
        const PageBand &band = page.bands[c.tableBand];
        ASSERT_EQ(band.cells.size(), 1);
        // Cells and lines are relative to the band.
        EXPECT_EQ(band.cells[0].left, c.table.x0 - band.box.x0);
        // A table band starts exactly at the top of its table, so the cell's top is 0. Its left is
        // above 0 only where text on the left widened the band, as in 300 - 0 = 300.
        EXPECT_EQ(band.cells[0].top, 0);
        ASSERT_FALSE(band.lines.isEmpty());
        // "in" is the first line given and is expected last in the band, the reverse order also
        // seen from takeLinesInRect. In the cases with a "note" this picks the right one of two
        // lines.
        EXPECT_EQ(band.lines.last().box, c.firstTableLine);
        // The spans have their own boxes and must be shifted together with the line, or text and
        // line would disagree about their position.
        EXPECT_EQ(band.lines.last().spans[0].box, c.firstTableLine);
        EXPECT_TRUE(page.lines.isEmpty());
    }
}

// Two columns whose lines overlap vertically without sharing rows.
QList<PageLine> interleavedColumns()
{
    // Row 0 runs from 1000 to 1040 on the left and from 1020 to 1060 on the right. They overlap by
    // 20 pixels, too far apart at the top to count as one row. The right column is appended first,
    // so callers receive lines that are not sorted by x.
    QList<PageLine> lines;
    for (int row = 0; row < 3; ++row) {
        lines.append(makeLine(QStringLiteral("right %1").arg(row), {1300, 1020 + 60 * row, 2000, 1060 + 60 * row}));
        lines.append(makeLine(QStringLiteral("left %1").arg(row), {100, 1000 + 60 * row, 1000, 1040 + 60 * row}));
    }
    return lines;
}

TEST_F(PageBandsTest, InterleavedColumnGoesIntoATextBox)
{
    QList<PageLine> lines = interleavedColumns();
    pullConflictingLines(page, lines);
    // The column with the smaller x stays in the text flow, in reading order, although its lines
    // were given after those of the right column.
    EXPECT_EQ(lineTexts(lines), (QStringList{QStringLiteral("left 0"), QStringLiteral("left 1"), QStringLiteral("left 2")}));
    ASSERT_EQ(page.regions.size(), 1);
    const PictureRegion &box = page.regions[0];
    EXPECT_EQ(box.kind, FramedBox);
    // The box is the union of the pulled lines: the last one ends at 1060 + 2 * 60 = 1180.
    EXPECT_EQ(box.pixelBox, (PixelBox{1300, 1020, 2000, 1180}));
    ASSERT_EQ(box.lines.size(), 3);
    QList<int> tops;
    for (const PageLine &line : box.lines) {
        EXPECT_EQ(line.box.x0, 0); // relative to the box
        tops.append(line.box.y0);
    }
    // Only the set of positions is checked, not the order of lines within the box, so the tops are
    // sorted before they are compared.
    std::sort(tops.begin(), tops.end());
    EXPECT_EQ(tops, (QList<int>{0, 60, 120}));
}

TEST_F(PageBandsTest, FindConflictingLinesCases)
{
    const struct {
        const char *name;
        // The order is a precondition: the earlier line is the one kept, and the later one is
        // reported by its index.
        QList<PageLine> lines; // sorted by x0, then y0
        QList<int> conflicting;
        // Shows whether the later line was aligned. Tops at 100 and 102 with similar heights
        // become one row at 100, but a line lying wholly inside the other keeps its own top of
        // 102.
        int secondTop;         // top of line 1 afterwards
    } cases[] = {
        {"same row, tops 2 px apart: shares and aligns",
         {makeLine(QStringLiteral("a"), {100, 100, 500, 140}), makeLine(QStringLiteral("b"), {600, 102, 900, 142})}, {}, 100},
        {"tops 20 px apart: conflict",
         {makeLine(QStringLiteral("a"), {100, 100, 500, 140}), makeLine(QStringLiteral("b"), {600, 120, 900, 160})}, {1}, 120},
        {"small line inside a tall one: conflict",
         {makeLine(QStringLiteral("a"), {100, 100, 500, 200}), makeLine(QStringLiteral("b"), {600, 120, 900, 150})}, {1}, 120},
        {"similar line inside: no conflict",
         {makeLine(QStringLiteral("a"), {100, 100, 500, 140}), makeLine(QStringLiteral("b"), {600, 102, 900, 138})}, {}, 102},
        {"no vertical overlap", {makeLine(QStringLiteral("a"), {100, 100, 500, 140}), makeLine(QStringLiteral("b"), {600, 140, 900, 180})},
         {}, 140},
        {"taller later line gives its row to the kept one",
         {makeLine(QStringLiteral("a"), {100, 100, 500, 130}), makeLine(QStringLiteral("b"), {600, 101, 900, 140})}, {}, 101},
        {"line without height", {makeLine(QStringLiteral("a"), {100, 100, 500, 140}), makeLine(QStringLiteral("b"), {600, 120, 900, 120})},
         {}, 120},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The function changes line boxes in place, so it works on a copy and the table of cases
        // stays intact.
        QList<PageLine> lines = c.lines;
        QList<int> indices;
        EXPECT_EQ(findConflictingLines(lines, indices), c.conflicting.size());
        EXPECT_EQ(indices, c.conflicting);
        EXPECT_EQ(lines[1].box.y0, c.secondTop);
    }
    // The kept line took the taller row.
    QList<PageLine> lines = cases[5].lines;
    QList<int> indices;
    findConflictingLines(lines, indices);
    // Only the vertical range is taken over, 101 to 140 from the later line; the x range from 100
    // to 500 stays.
    EXPECT_EQ(lines[0].box, (PixelBox{100, 101, 500, 140}));
}

TEST_F(PageBandsTest, NestedConflictsMakeNestedTextBoxes)
{
    // A column of tall lines, a column interleaving with it, and inside the
    // second column's rows small notes that collide with them.
    QList<PageLine> lines{
        makeLine(QStringLiteral("a0"), {100, 100, 500, 200}),  makeLine(QStringLiteral("a1"), {100, 220, 500, 320}),
        makeLine(QStringLiteral("b0"), {600, 150, 900, 250}),  makeLine(QStringLiteral("b1"), {600, 270, 900, 370}),
        makeLine(QStringLiteral("n0"), {1000, 160, 1100, 180}), // inside b0's rows, much smaller
    };
    // b0, b1 and n0 all collide with the first column and are pulled out. Among the pulled lines
    // n0 collides again, this time with b0, and so gets a box of its own.
    pullConflictingLines(page, lines);
    EXPECT_EQ(lineTexts(lines), (QStringList{QStringLiteral("a0"), QStringLiteral("a1")}));
    ASSERT_EQ(page.regions.size(), 2);
    // The inner box is appended first.
    EXPECT_EQ(lineTexts(page.regions[0].lines), QStringList{QStringLiteral("n0")});
    // An inner box is placed in page pixels too, not relative to the outer box.
    EXPECT_EQ(page.regions[0].pixelBox, (PixelBox{1000, 160, 1100, 180}));
    EXPECT_EQ(page.regions[1].lines.size(), 2);
    // The outer box encloses just b0 and b1. It ends at x = 900, before n0 at 1000, because n0 no
    // longer belongs to it.
    EXPECT_EQ(page.regions[1].pixelBox, (PixelBox{600, 150, 900, 370}));
}

TEST_F(PageBandsTest, LeftoverLinesBecomeOneTextBox)
{
    page.lines = {makeLine(QStringLiteral("x"), {300, 500, 400, 540}), makeLine(QStringLiteral("y"), {200, 600, 350, 640})};
    boxLeftoverLines(page);
    EXPECT_TRUE(page.lines.isEmpty());
    ASSERT_EQ(page.regions.size(), 1);
    EXPECT_EQ(page.regions[0].kind, FramedBox);
    // The left side comes from "y" and the top from "x": the box is the union of both lines, not
    // the box of either.
    EXPECT_EQ(page.regions[0].pixelBox, (PixelBox{200, 500, 400, 640}));
    EXPECT_EQ(lineTexts(page.regions[0].lines), (QStringList{QStringLiteral("y"), QStringLiteral("x")}));
    // "x" is shifted by the corner of the box: 300 - 200 = 100 and 500 - 500 = 0.
    EXPECT_EQ(page.regions[0].lines[1].box, (PixelBox{100, 0, 200, 40}));

    boxLeftoverLines(page); // nothing left: nothing added
    EXPECT_EQ(page.regions.size(), 1);
}

TEST_F(PageBandsTest, FramedBoxesCollectTheirLines)
{
    PictureRegion framed;
    framed.kind = FramedBox;
    framed.pixelBox = {100, 100, 600, 400};
    PictureRegion empty = framed;
    empty.pixelBox = {1000, 100, 1600, 400};
    // This region has the same rectangle as the framed one, so its kind alone decides that it gets
    // no line.
    PictureRegion graphics;
    graphics.kind = VectorGraphics;
    graphics.pixelBox = framed.pixelBox;
    page.regions = {framed, empty, graphics};
    page.lines = {makeLine(QStringLiteral("boxed"), {150, 200, 500, 240}), makeLine(QStringLiteral("free"), {150, 500, 500, 540})};

    collectTextBoxLines(page);
    EXPECT_EQ(lineTexts(page.lines), QStringList{QStringLiteral("free")});
    EXPECT_EQ(lineTexts(page.regions[0].lines), QStringList{QStringLiteral("boxed")});
    // The corner (100, 100) of the frame is subtracted from the line at (150, 200).
    EXPECT_EQ(page.regions[0].lines[0].box, (PixelBox{50, 100, 400, 140}));
    // A frame that ends up with no lines becomes a drawing, so later steps don't treat it as an
    // empty text box.
    EXPECT_EQ(page.regions[1].kind, VectorGraphics); // a frame without text
    EXPECT_TRUE(page.regions[2].lines.isEmpty());

    // A text box made by the grouping keeps its kind when run again.
    collectTextBoxLines(page);
    // The second run finds nothing more inside the frame, as "free" starts below it at y = 500.
    // The lines already held must be enough to keep the kind.
    EXPECT_EQ(page.regions[0].kind, FramedBox);
}

TEST_F(PageBandsTest, StopRequestKeepsEveryLineOwnedOnce)
{
    page.lines = interleavedColumns();
    // The table ends at y = 900 and the lines start at 1000, so none of them belongs to it.
    addTable(300, 400, 2000, 900);
    conv::stopRequested = 1;
    splitPageIntoBands(page, tables, tableBoxes);
    // The page and its own line list are passed together, so here the function changes both
    // through one object.
    pullConflictingLines(page, page.lines);
    boxLeftoverLines(page);
    collectTextBoxLines(page);
    conv::stopRequested = 0;

    // A line may sit in the page, in a band or in a region. The sum of the three must be the six
    // lines given, wherever the stop left them: fewer means a lost line, more a duplicate.
    int lines = int(page.lines.size());
    for (const PageBand &band : page.bands)
        lines += int(band.lines.size());
    for (const PictureRegion &region : page.regions)
        lines += int(region.lines.size());
    EXPECT_EQ(lines, 6);
    page.clear();
    EXPECT_TRUE(page.bands.isEmpty());
    EXPECT_TRUE(page.regions.isEmpty());
}

} // namespace
