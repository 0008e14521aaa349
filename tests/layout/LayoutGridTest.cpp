#include "LayoutGrid.h"

#include "ConvProgress.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <set>

using namespace layout;

namespace {

struct Box {
    int x0, y0, x1, y1;
};

PageLine line(const Box &b, const QString &text = QString())
{
    PageLine l;
    l.box = PixelBox{b.x0, b.y0, b.x1, b.y1};
    if (!text.isEmpty()) {
        PageSpan span;
        span.box = l.box;
        span.text = text;
        l.spans.append(span);
    }
    return l;
}

::TableCell cell(const Box &b)
{
    ::TableCell c;
    c.left = b.x0;
    c.top = b.y0;
    c.right = b.x1;
    c.bottom = b.y1;
    return c;
}

// "column,row +extraColumns+extraRows line kind table edges(LTRB)"
QString describe(const GridCell &c)
{
    return QStringLiteral("%1,%2 +%3+%4 line%5 k%6 t%7 %8%9%10%11")
        .arg(c.column)
        .arg(c.row)
        .arg(c.extraColumns)
        .arg(c.extraRows)
        .arg(c.contentLine)
        .arg(c.contentKind)
        .arg(c.tableCell)
        .arg(c.sharedEdges[LeftEdge])
        .arg(c.sharedEdges[TopEdge])
        .arg(c.sharedEdges[RightEdge])
        .arg(c.sharedEdges[BottomEdge]);
}

QStringList describe(const QList<GridCell> &cells)
{
    QStringList out;
    for (const GridCell &c : cells)
        out << describe(c);
    return out;
}

QString sizes(const QList<int> &values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(' ');
}

struct GridCase {
    const char *name;
    Box region;
    std::vector<Box> lines;
    std::vector<Box> cells;
    const char *columnWidths;
    const char *rowHeights;
    std::vector<const char *> gridCells;
};

void PrintTo(const GridCase &c, std::ostream *os) { *os << c.name; }

class GridCases : public testing::TestWithParam<GridCase> {};

TEST_P(GridCases, LaysOutTheRegion)
{
    const GridCase &c = GetParam();
    QList<PageLine> lines;
    for (const Box &b : c.lines)
        lines << line(b);
    QList<::TableCell> cells;
    for (const Box &b : c.cells)
        cells << cell(b);
    LayoutGrid grid;
    QList<GridCell> gridCells{GridCell{}}; // emptied first
    ASSERT_TRUE(buildLayoutGrid(c.region.x0, c.region.y0, c.region.x1, c.region.y1, &lines, &cells, &grid,
                                &gridCells));
    EXPECT_EQ(sizes(grid.columnWidths), c.columnWidths);
    EXPECT_EQ(sizes(grid.rowHeights), c.rowHeights);
    EXPECT_EQ(grid.columnCount, grid.columnWidths.size());
    EXPECT_EQ(grid.rowCount, grid.rowHeights.size());
    QStringList expected;
    for (const char *e : c.gridCells)
        expected << e;
    EXPECT_EQ(describe(gridCells), expected);
}

// Widths and heights are of the grid; grid cells as "column,row
// +extraColumns+extraRows line kind table shared-edges(left top right bottom)".
const GridCase kCases[] = {
    // The single block is the whole region: the region's edges are its edges.
    {"OneLineFillsTheRegion", {0, 0, 200, 100}, {{20, 20, 120, 40}}, {}, "200", "100",
     {"0,0 +0+0 line0 k1 t-1 0000"}},
    {"TwoLinesSideBySide", {0, 0, 200, 100}, {{10, 10, 90, 30}, {110, 20, 190, 40}}, {}, "110 90", "100",
     {"0,0 +0+0 line0 k1 t-1 0000", "1,0 +0+0 line1 k1 t-1 0000"}},
    {"HeadingAcrossTwoColumns",
     {0, 0, 200, 100},
     {{10, 10, 190, 30}, {10, 40, 90, 60}, {110, 40, 190, 60}, {10, 70, 90, 90}, {110, 70, 190, 90}},
     {},
     "110 90",
     "40 30 30",
     {"0,0 +1+0 line0 k1 t-1 0000", "0,1 +0+0 line1 k1 t-1 0000", "1,1 +0+0 line2 k1 t-1 0000",
      "0,2 +0+0 line3 k1 t-1 0000", "1,2 +0+0 line4 k1 t-1 0000"}},
    // Cut inside the cell at the second line's top; each block shares three
    // edges with the cell. The rest of the region becomes gap cells, the
    // 1 x 1 position below the cell none.
    {"TableCellWithTwoLines",
     {0, 0, 300, 200},
     {{60, 60, 240, 80}, {60, 100, 150, 120}},
     {{50, 50, 250, 150}},
     "50 200 50",
     "50 50 50 50",
     {"0,0 +2+0 line-1 k-1 t-1 0000", "0,1 +0+2 line-1 k-1 t-1 0000", "1,1 +0+0 line0 k1 t0 1110",
      "2,1 +0+2 line-1 k-1 t-1 0000", "1,2 +0+0 line1 k1 t0 1011"}},
    {"FullWidthCellLineAbove", {0, 0, 200, 200}, {{10, 10, 100, 30}}, {{0, 80, 200, 120}}, "200", "80 40 80",
     {"0,0 +0+0 line0 k1 t-1 0000", "0,1 +0+0 line-1 k-1 t0 1111"}},
    {"FullWidthCellLineBelow", {0, 0, 200, 200}, {{10, 150, 100, 170}}, {{0, 80, 200, 120}}, "200", "80 40 80",
     {"0,1 +0+0 line-1 k-1 t0 1111", "0,2 +0+0 line0 k1 t-1 0000"}},
    {"CornerCellLineRight", {0, 0, 200, 200}, {{120, 10, 190, 30}}, {{0, 0, 100, 100}}, "100 100", "100 100",
     {"0,0 +0+0 line-1 k-1 t0 1111", "1,0 +0+1 line0 k1 t-1 0000"}},
    {"CornerCellLineBelow", {0, 0, 200, 200}, {{10, 150, 90, 170}}, {{0, 0, 100, 100}}, "100 100", "100 100",
     {"0,0 +0+0 line-1 k-1 t0 1111", "0,1 +1+0 line0 k1 t-1 0000"}},
    // Four lines in a pinwheel: no clean cut, each line is its own block. The
    // hole gets one 2 x 1 gap cell and leaves a 1 x 1 position without one.
    {"PinwheelGaps",
     {0, 0, 80, 80},
     {{0, 0, 60, 20}, {60, 0, 80, 60}, {40, 60, 80, 80}, {0, 20, 20, 80}},
     {},
     "20 20 20 20",
     "20 40 20",
     {"0,0 +2+0 line0 k1 t-1 0000", "3,0 +0+1 line1 k1 t-1 0000", "0,1 +0+1 line3 k1 t-1 0000",
      "1,1 +1+0 line-1 k-1 t-1 0000", "2,2 +1+0 line2 k1 t-1 0000"}},
    {"PartlyOverlappingLineNotTaken", {0, 0, 200, 100}, {{10, 10, 100, 30}, {50, 20, 150, 40}}, {}, "200", "100",
     {"0,0 +0+0 line0 k1 t-1 0000"}},
    {"ContainingLineNotTaken", {0, 0, 200, 100}, {{10, 10, 100, 30}, {0, 0, 150, 50}}, {}, "200", "100",
     {"0,0 +0+0 line0 k1 t-1 0000"}},
    {"LinesOutsideOrWithoutAreaNotTaken", {0, 0, 200, 100}, {{10, 10, 10, 30}, {150, 50, 250, 60}}, {}, "200",
     "100", {"0,0 +0+0 line-1 k-1 t-1 0000"}},
    // Reversed boxes are normalised; the line still names its own index.
    {"ReversedBoxes", {0, 0, 200, 200}, {{140, 80, 60, 60}}, {{150, 150, 50, 50}}, "50 100 50", "50 100 50",
     {"0,0 +2+0 line-1 k-1 t-1 0000", "0,1 +0+1 line-1 k-1 t-1 0000", "1,1 +0+0 line0 k1 t0 1111",
      "2,1 +0+1 line-1 k-1 t-1 0000"}},
    // The second copy of a cell is left out, so the line is laid out once.
    {"DuplicateCellTakenOnce", {0, 0, 200, 200}, {{60, 60, 140, 80}}, {{50, 50, 150, 150}, {50, 50, 150, 150}},
     "50 100 50", "50 100 50",
     {"0,0 +2+0 line-1 k-1 t-1 0000", "0,1 +0+1 line-1 k-1 t-1 0000", "1,1 +0+0 line0 k1 t0 1111",
      "2,1 +0+1 line-1 k-1 t-1 0000"}},
    // A cell holding another: its own line is cut around the inner cell,
    // which lays out its line itself.
    {"CellInsideCell",
     {0, 0, 300, 200},
     {{10, 10, 290, 30}, {110, 60, 190, 80}},
     {{0, 0, 300, 200}, {100, 50, 200, 150}},
     "100 100 100",
     "50 100 50",
     {"0,0 +2+0 line0 k1 t0 1110", "0,1 +0+0 line-1 k-1 t0 1000", "1,1 +0+0 line1 k1 t1 1111",
      "2,1 +0+0 line-1 k-1 t0 0010", "0,2 +2+0 line-1 k-1 t0 1011"}},
    // Pieces around the first inner cell that still hold the second are cut
    // around it as well, so no grid position is shown twice.
    {"TwoCellsInsideCell",
     {0, 0, 300, 200},
     {{10, 10, 290, 30}},
     {{0, 0, 300, 200}, {50, 50, 100, 150}, {200, 50, 250, 150}},
     "50 50 100 50 50",
     "50 100 50",
     {"0,0 +4+0 line0 k1 t0 1110", "0,1 +0+0 line-1 k-1 t0 1000", "1,1 +0+0 line-1 k-1 t1 1111",
      "2,1 +0+0 line-1 k-1 t0 0000", "3,1 +0+0 line-1 k-1 t2 1111", "4,1 +0+0 line-1 k-1 t0 0010",
      "0,2 +4+0 line-1 k-1 t0 1011"}},
    // A table without text keeps its cells.
    {"CellWithoutText", {0, 0, 200, 200}, {}, {{50, 50, 150, 150}}, "50 100 50", "50 100 50",
     {"0,0 +2+0 line-1 k-1 t-1 0000", "0,1 +0+1 line-1 k-1 t-1 0000", "1,1 +0+0 line-1 k-1 t0 1111",
      "2,1 +0+1 line-1 k-1 t-1 0000"}},
    // The heading, two columns and a table of two cells of the comment at
    // the top of LayoutGrid.cpp.
    {"TwoColumnPageWithHeadingAndTable",
     {0, 0, 600, 400},
     {{40, 20, 560, 60}, {40, 100, 280, 130}, {320, 100, 560, 130}, {40, 150, 280, 180}, {320, 150, 560, 180}},
     {{100, 250, 300, 350}, {300, 250, 500, 350}},
     "100 200 200 100",
     "100 50 100 100 50",
     {"0,0 +3+0 line0 k1 t-1 0000", "0,1 +1+0 line1 k1 t-1 0000", "2,1 +1+0 line2 k1 t-1 0000",
      "0,2 +1+0 line3 k1 t-1 0000", "2,2 +1+0 line4 k1 t-1 0000", "0,3 +0+1 line-1 k-1 t-1 0000",
      "1,3 +0+0 line-1 k-1 t0 1111", "2,3 +0+0 line-1 k-1 t1 1111", "3,3 +0+1 line-1 k-1 t-1 0000",
      "1,4 +1+0 line-1 k-1 t-1 0000"}},
};

INSTANTIATE_TEST_SUITE_P(LayoutGrid, GridCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<GridCase> &info) { return std::string(info.param.name); });

// The grid cell showing the line, or null.
const GridCell *cellOfLine(const QList<GridCell> &cells, int line)
{
    for (const GridCell &c : cells)
        if (c.contentKind == TextContent && c.contentLine == line)
            return &c;
    return nullptr;
}

// True when some grid row strictly between the two rows holds no text and
// no table cell.
bool emptyRowBetween(const QList<GridCell> &cells, int above, int below)
{
    for (int row = above + 1; row < below; ++row) {
        const bool busy = std::any_of(cells.begin(), cells.end(), [row](const GridCell &c) {
            return c.row <= row && row <= c.row + c.extraRows && (c.contentKind != EmptyContent || c.tableCell >= 0);
        });
        if (!busy)
            return true;
    }
    return false;
}

TEST(LayoutGrid, GapRowsLeaveATableRowWithoutRulesJoined)
{
    // A section heading between two groups of cells, 5 pixels from each
    // (less than half its 14-pixel height): a row of the table whose sides
    // were not drawn. It keeps the whole space between the cells, with no
    // empty row above or below it; a paragraph 30 pixels away is kept apart.
    const QList<::TableCell> cells = {cell({100, 60, 500, 160}), cell({100, 184, 500, 300})};
    const struct {
        const char *name;
        Box text;
        bool apart;
    } cases[] = {{"heading tight between the cells", {120, 165, 300, 179}, false},
                 {"paragraph with room around it", {120, 160 + 8, 300, 184 - 8}, true}};
    for (const auto &c : cases) {
        const QList<PageLine> lines = {line(c.text), line({120, 80, 200, 100}), line({120, 200, 200, 220})};
        GridOptions options;
        options.gapRowsAroundCells = true;
        LayoutGrid grid;
        QList<GridCell> gridCells;
        ASSERT_TRUE(buildLayoutGrid(0, 0, 600, 400, &lines, &cells, &grid, &gridCells, options)) << c.name;
        const GridCell *between = cellOfLine(gridCells, 0);
        const GridCell *above = cellOfLine(gridCells, 1);
        const GridCell *below = cellOfLine(gridCells, 2);
        ASSERT_TRUE(between && above && below) << c.name;
        EXPECT_EQ(between->y0 == 160 && between->y1 == 184, !c.apart) << c.name;
        EXPECT_EQ(emptyRowBetween(gridCells, above->row + above->extraRows, between->row), c.apart) << c.name;
        EXPECT_EQ(emptyRowBetween(gridCells, between->row + between->extraRows, below->row), c.apart) << c.name;
    }
}

TEST(LayoutGrid, GapRowsKeepTablesApartFromTheTextAroundThem)
{
    // line 0: a caption above table A (cells 0, 1); line 1: a paragraph
    // between table A and table B (cell 2); line 2, 3: text in cells 0, 2.
    const QList<PageLine> lines = {line({100, 20, 300, 40}), line({100, 190, 400, 210}), line({120, 80, 200, 100}),
                                   line({120, 260, 200, 280})};
    const QList<::TableCell> cells = {cell({100, 60, 300, 160}), cell({300, 60, 500, 160}),
                                      cell({100, 240, 500, 320})};
    const struct {
        bool gapRows;
        int captionBottom, paragraphTop, paragraphBottom;
    } cases[] = {{false, 60, 160, 240}, {true, 40, 190, 210}};
    for (const auto &c : cases) {
        GridOptions options;
        options.gapRowsAroundCells = c.gapRows;
        LayoutGrid grid;
        QList<GridCell> gridCells;
        ASSERT_TRUE(buildLayoutGrid(0, 0, 600, 400, &lines, &cells, &grid, &gridCells, options));
        const GridCell *caption = cellOfLine(gridCells, 0);
        const GridCell *paragraph = cellOfLine(gridCells, 1);
        const GridCell *inA = cellOfLine(gridCells, 2);
        const GridCell *inB = cellOfLine(gridCells, 3);
        ASSERT_TRUE(caption && paragraph && inA && inB) << c.gapRows;
        EXPECT_EQ(caption->y1, c.captionBottom) << c.gapRows;
        EXPECT_EQ(paragraph->y0, c.paragraphTop) << c.gapRows;
        EXPECT_EQ(paragraph->y1, c.paragraphBottom) << c.gapRows;
        EXPECT_EQ(emptyRowBetween(gridCells, caption->row + caption->extraRows, inA->row), c.gapRows);
        EXPECT_EQ(emptyRowBetween(gridCells, inA->row + inA->extraRows, paragraph->row), c.gapRows);
        EXPECT_EQ(emptyRowBetween(gridCells, paragraph->row + paragraph->extraRows, inB->row), c.gapRows);
        // The table cells keep their boxes.
        EXPECT_EQ(inA->tableCell, 0);
        EXPECT_EQ(inA->y0, 60);
        EXPECT_EQ(inB->y1, 320);
        int heights = 0;
        for (int h : grid.rowHeights)
            heights += h;
        EXPECT_EQ(heights, 400);
    }
}

TEST(LayoutGrid, WholeCellsJoinTheLinesOfOneTextOnly)
{
    // Two cells side by side, x 0..300 and 300..600, y 0..300; lines 20 high.
    const QList<::TableCell> cells = {cell({0, 0, 300, 300}), cell({300, 0, 600, 300})};
    const struct {
        const char *name;
        QList<PageLine> lines;
        int blocksInFirstCell; // with wholeCells
    } cases[] = {
        {"a wrapped heading beside one line",
         {line({10, 10, 280, 30}), line({10, 35, 120, 55}), line({310, 10, 400, 30})},
         1},
        {"justified words of one row",
         {line({10, 10, 60, 30}), line({80, 10, 140, 30}), line({160, 10, 280, 30}), line({10, 35, 90, 55})},
         1},
        {"two columns inside the cell",
         {line({10, 10, 60, 30}), line({200, 10, 280, 30})},
         2},
        {"justified words whose wide gap the next row fills",
         {line({10, 10, 100, 30}, "Number"), line({200, 10, 280, 30}, "of"),
          line({10, 35, 280, 55}, "financial companies where"), line({10, 60, 120, 80}, "the rules")},
         1},
        {"entries lined up with the cell beside",
         {line({10, 10, 90, 30}), line({10, 40, 90, 60}), line({10, 70, 90, 90}), line({310, 10, 350, 30}),
          line({310, 40, 350, 60}), line({310, 70, 350, 90})},
         3},
        {"a list of entries of uneven widths",
         {line({10, 10, 90, 30}), line({10, 40, 40, 60}), line({10, 70, 90, 90}), line({310, 10, 350, 30})},
         3},
        {"a heading of two rows whose first is short",
         {line({45, 10, 95, 30}), line({30, 35, 110, 55}), line({310, 10, 400, 30})},
         1},
        {"a heading of three rows whose first is short",
         {line({10, 10, 40, 30}), line({10, 35, 110, 55}), line({10, 60, 90, 80}), line({310, 10, 400, 30})},
         1},
        {"one sentence over rows lined up with the cell beside",
         {line({10, 10, 90, 30}, "Reclassification"), line({10, 40, 90, 60}, "from fair value"),
          line({10, 70, 40, 90}, "to sale"), line({310, 10, 390, 30}, "Reclassification"),
          line({310, 40, 390, 60}, "from loans"), line({310, 70, 350, 90}, "to sale")},
         1},
        {"entries in capitals lined up with the cell beside",
         {line({10, 10, 90, 30}, "Austria"), line({10, 40, 90, 60}, "Germany"), line({10, 70, 90, 90}, "Spain"),
          line({310, 10, 350, 30}, "12"), line({310, 40, 350, 60}, "7"), line({310, 70, 350, 90}, "3")},
         3},
        {"four entries, the first short",
         {line({10, 10, 40, 30}), line({10, 40, 90, 60}), line({10, 70, 90, 90}), line({10, 100, 90, 120}),
          line({310, 10, 350, 30})},
         4},
        {"headings wrapped into different row counts",
         {line({10, 10, 90, 30}), line({10, 40, 90, 60}), line({10, 70, 90, 90}), line({310, 10, 350, 30}),
          line({310, 40, 350, 60})},
         1},
    };
    for (const auto &c : cases) {
        for (const bool whole : {false, true}) {
            GridOptions options;
            options.wholeCells = whole;
            LayoutGrid grid;
            QList<GridCell> gridCells;
            ASSERT_TRUE(buildLayoutGrid(0, 0, 600, 300, &c.lines, &cells, &grid, &gridCells, options)) << c.name;
            int linesShown = 0, blocksInFirstCell = 0;
            for (const GridCell &g : gridCells) {
                if (g.tableCell == 0 && g.contentKind != EmptyContent)
                    ++blocksInFirstCell;
                if (g.contentKind == TextContent)
                    ++linesShown;
                if (g.contentKind == SeveralTexts)
                    linesShown += int(std::count_if(c.lines.begin(), c.lines.end(), [&](const PageLine &l) {
                        return l.box.x0 >= g.x0 && l.box.x1 <= g.x1 && l.box.y0 >= g.y0 && l.box.y1 <= g.y1;
                    }));
            }
            EXPECT_EQ(linesShown, c.lines.size()) << c.name << " whole " << whole;
            if (whole)
                EXPECT_EQ(blocksInFirstCell, c.blocksInFirstCell) << c.name;
            else
                EXPECT_GT(blocksInFirstCell, 1) << c.name; // every line of the cell has its own block
        }
    }
}

TEST(LayoutGrid, WholeCellsFollowHeadingsAndParagraphsOfACell)
{
    // Cell 0 at x 0..300, y 0..100 (or 0..300 alone); lines 20 high.
    const QList<::TableCell> headed = {cell({0, 0, 300, 100}), cell({300, 0, 600, 100}), cell({0, 100, 300, 200})};
    const QList<::TableCell> headedNothingUnder = {cell({0, 0, 300, 100}), cell({300, 0, 600, 100})};
    const QList<::TableCell> tall = {cell({0, 0, 300, 300}), cell({300, 0, 600, 300})};
    const struct {
        const char *name;
        QList<::TableCell> cells;
        QList<PageLine> lines;
        int blocksInFirstCell;
    } cases[] = {
        {"a heading of uneven rows over a one-row cell, beside a one-row heading",
         headed,
         {line({10, 10, 200, 30}, "Schools Identified"), line({10, 35, 90, 55}, "Under NCLB"),
          line({10, 60, 80, 80}, "(n = 469)"), line({310, 10, 400, 30}, "Designation"),
          line({10, 110, 60, 130}, "34%")},
         1},
        {"the same rows with no cell under them",
         headedNothingUnder,
         {line({10, 10, 200, 30}, "Schools Identified"), line({10, 35, 90, 55}, "Under NCLB"),
          line({10, 60, 80, 80}, "(n = 469)"), line({310, 10, 400, 30}, "Designation")},
         3},
        {"records lined up with every cell beside, over a total",
         headed,
         {line({10, 10, 200, 30}, "Austria"), line({10, 35, 90, 55}, "Germany"), line({10, 60, 80, 80}, "Spain"),
          line({310, 10, 350, 30}, "12"), line({310, 35, 350, 55}, "7"), line({310, 60, 350, 80}, "3"),
          line({10, 110, 60, 130}, "Total")},
         3},
        {"two paragraphs, a blank line apart",
         tall,
         {line({10, 10, 280, 30}, "Emissions of ten tons per year"), line({10, 35, 100, 55}, "or more"),
          line({10, 100, 280, 120}, "Emissions of less than ten tons"), line({10, 125, 150, 145}, "per year"),
          line({310, 10, 400, 30}, "Utilities")},
         2},
        {"two paragraphs of entries",
         tall,
         {line({10, 10, 280, 30}, "Austria"), line({10, 35, 100, 55}, "Germany"), line({10, 60, 280, 80}, "Spain"),
          line({10, 130, 280, 150}, "Portugal"), line({10, 155, 100, 175}, "Italy"),
          line({10, 180, 200, 200}, "France"), line({310, 10, 400, 30}, "Utilities")},
         6},
    };
    for (const auto &c : cases) {
        GridOptions options;
        options.wholeCells = true;
        LayoutGrid grid;
        QList<GridCell> gridCells;
        ASSERT_TRUE(buildLayoutGrid(0, 0, 600, 300, &c.lines, &c.cells, &grid, &gridCells, options)) << c.name;
        int blocksInFirstCell = 0;
        QList<int> sharedLeft;
        for (const GridCell &g : gridCells) {
            if (g.tableCell != 0)
                continue;
            blocksInFirstCell += g.contentKind != EmptyContent;
            if (g.x0 == 0)
                sharedLeft << g.sharedEdges[LeftEdge];
        }
        EXPECT_EQ(blocksInFirstCell, c.blocksInFirstCell) << c.name;
        // Blocks along the cell's left side keep its rule.
        EXPECT_FALSE(sharedLeft.contains(0)) << c.name;
    }
}

// The index of the grid row starting at y, or -1.
int rowStartingAt(const LayoutGrid &grid, int y)
{
    int top = 0;
    for (int row = 0; row < grid.rowCount; top += grid.rowHeights[row++])
        if (top == y)
            return row;
    return -1;
}

TEST(LayoutGrid, PageTopsAreRowBoundariesThatOnlyTextCrosses)
{
    // Page 2 starts at 400 (900 lies outside the region). The block of the
    // last line of page 1 reaches down to the first line of page 2 and is
    // cut at the page top.
    GridOptions options;
    options.pageTops = {400, 900};
    const QList<PageLine> twoPages = {line({0, 300, 100, 320}), line({0, 450, 100, 470})};
    LayoutGrid grid;
    QList<GridCell> gridCells;
    ASSERT_TRUE(buildLayoutGrid(0, 0, 600, 800, &twoPages, nullptr, &grid, &gridCells, options));
    const int pageRow = rowStartingAt(grid, 400);
    ASSERT_GE(pageRow, 0);
    const GridCell *end = cellOfLine(gridCells, 0);
    const GridCell *start = cellOfLine(gridCells, 1);
    ASSERT_TRUE(end && start);
    EXPECT_EQ(end->y1, 400);
    EXPECT_EQ(end->row + end->extraRows, pageRow - 1);
    EXPECT_GE(start->row, pageRow);

    // Text across the page top keeps its block whole.
    const QList<PageLine> across = {line({0, 300, 100, 320}), line({0, 390, 100, 410})};
    ASSERT_TRUE(buildLayoutGrid(0, 0, 600, 800, &across, nullptr, &grid, &gridCells, options));
    EXPECT_GE(rowStartingAt(grid, 400), 0);
    const GridCell *crossing = cellOfLine(gridCells, 1);
    ASSERT_TRUE(crossing);
    EXPECT_LE(crossing->y0, 390);
    EXPECT_GE(crossing->y1, 410);
}

// The grid cell whose box holds the box, or null.
const GridCell *cellHolding(const QList<GridCell> &cells, const Box &b)
{
    for (const GridCell &c : cells)
        if (c.contentKind != EmptyContent && c.x0 <= b.x0 && c.y0 <= b.y0 && b.x1 <= c.x1 && b.y1 <= c.y1)
            return &c;
    return nullptr;
}

TEST(LayoutGrid, FreeTextJoinsWrappedSentencesOnly)
{
    // A table drawn without rules, lines 20 high: a label of the first
    // column, a figure beside it and the line right below the label.
    const struct {
        const char *name;
        Box below;
        const char *text;
        bool joined;
    } cases[] = {
        {"the sentence goes on", {10, 32, 150, 52}, "where one or more", true},
        {"a new entry in capitals", {10, 32, 150, 52}, "Germany", false},
        {"a figure", {10, 32, 60, 52}, "12", false},
        {"a line's height below", {10, 50, 150, 70}, "where one or more", false},
        {"wider than the label", {10, 32, 300, 52}, "where one or more of the", false},
    };
    for (const auto &c : cases) {
        const QList<PageLine> lines = {line({10, 10, 200, 30}, QStringLiteral("Number of member states")),
                                       line({400, 10, 440, 30}, QStringLiteral("11")),
                                       line(c.below, QString::fromLatin1(c.text))};
        for (const bool freeText : {false, true}) {
            GridOptions options;
            options.freeTextTables = freeText;
            LayoutGrid grid;
            QList<GridCell> gridCells;
            ASSERT_TRUE(buildLayoutGrid(0, 0, 600, 200, &lines, nullptr, &grid, &gridCells, options)) << c.name;
            const GridCell *label = cellHolding(gridCells, {10, 10, 200, 30});
            const GridCell *next = cellHolding(gridCells, c.below);
            const GridCell *figure = cellOfLine(gridCells, 1);
            ASSERT_TRUE(label && next && figure) << c.name;
            const bool one = label == next;
            EXPECT_EQ(one, freeText && c.joined) << c.name << " free text " << freeText;
            if (one) {
                EXPECT_EQ(label->contentKind, SeveralTexts) << c.name;
            }
            EXPECT_EQ(figure->row, label->row) << c.name;
        }
    }
}

TEST(LayoutGrid, FreeTextRowsALineApartHaveAnEmptyRowBetween)
{
    // A caption, a table of two rows 6 pixels apart and a paragraph; lines
    // 20 high. The caption is 30 pixels above the table, the paragraph 20
    // below it.
    const QList<PageLine> lines = {line({10, 10, 300, 30}),  line({10, 60, 90, 80}),   line({300, 60, 340, 80}),
                                   line({10, 86, 90, 106}),  line({300, 86, 340, 106}), line({10, 126, 500, 146})};
    for (const bool freeText : {false, true}) {
        GridOptions options;
        options.freeTextTables = freeText;
        LayoutGrid grid;
        QList<GridCell> gridCells;
        ASSERT_TRUE(buildLayoutGrid(0, 0, 600, 400, &lines, nullptr, &grid, &gridCells, options));
        const GridCell *caption = cellOfLine(gridCells, 0);
        const GridCell *first = cellOfLine(gridCells, 1);
        const GridCell *second = cellOfLine(gridCells, 3);
        const GridCell *paragraph = cellOfLine(gridCells, 5);
        ASSERT_TRUE(caption && first && second && paragraph);
        EXPECT_EQ(emptyRowBetween(gridCells, caption->row + caption->extraRows, first->row), freeText);
        EXPECT_FALSE(emptyRowBetween(gridCells, first->row + first->extraRows, second->row));
        EXPECT_EQ(emptyRowBetween(gridCells, second->row + second->extraRows, paragraph->row), freeText);
        int heights = 0;
        for (int h : grid.rowHeights)
            heights += h;
        EXPECT_EQ(heights, 400);
    }
}

TEST(LayoutGrid, RegionWithoutListsIsOneEmptyCell)
{
    LayoutGrid grid;
    QList<GridCell> cells;
    ASSERT_TRUE(buildLayoutGrid(10, 20, 110, 70, nullptr, nullptr, &grid, &cells));
    EXPECT_EQ(sizes(grid.columnWidths), "100");
    EXPECT_EQ(sizes(grid.rowHeights), "50");
    ASSERT_EQ(cells.size(), 1);
    EXPECT_EQ(describe(cells[0]), "0,0 +0+0 line0 k-1 t-1 0000");
    EXPECT_EQ(cells[0].x0, 10);
    EXPECT_EQ(cells[0].y1, 70);
}

TEST(LayoutGrid, CellBoxesComeFromTheGrid)
{
    const QList<PageLine> lines{line({110, 120, 190, 140}), line({310, 130, 390, 150})};
    LayoutGrid grid;
    QList<GridCell> cells;
    ASSERT_TRUE(buildLayoutGrid(100, 100, 400, 200, &lines, nullptr, &grid, &cells));
    ASSERT_EQ(cells.size(), 2);
    // No clean row cut (the lines share rows): cut at the second line's
    // left, x 100..310 and 310..400, full height.
    EXPECT_EQ((PixelBox{cells[0].x0, cells[0].y0, cells[0].x1, cells[0].y1}), (PixelBox{100, 100, 310, 200}));
    EXPECT_EQ((PixelBox{cells[1].x0, cells[1].y0, cells[1].x1, cells[1].y1}), (PixelBox{310, 100, 400, 200}));
}

// Every line with area is shown by exactly one grid cell, as its one line
// or as a stray line, also where no block holds it whole: a stray line goes
// to the cell holding the most of it.
TEST(LayoutGrid, LinesNoBlockHoldsWholeAreShownByTheCellHoldingMostOfThem)
{
    const struct {
        const char *name;
        Box region;
        std::vector<Box> lines;
        std::vector<Box> cells;
        int stray;     // the line no block holds whole
        Box strayCell; // the box of the cell that shows it
    } cases[] = {
        // A ruled frame with two rows of entry boxes on the right (a tax
        // form's credits); the description beside the first box reaches
        // 8 px below the box's bottom. Its block, cut around the box, is a
        // piece left of the box (411..452) and a strip below it: the piece
        // holds most of it.
        {"description past an entry box",
         {0, 0, 2199, 904},
         {{180, 417, 1279, 460}, {1349, 411, 1390, 452}, {1349, 458, 1391, 502}, {180, 467, 937, 510}},
         {{60, 0, 1747, 904},
          {1325, 411, 1416, 452},
          {1416, 411, 1657, 452},
          {1325, 452, 1416, 502},
          {1416, 452, 1657, 502}},
         0,
         {60, 411, 1325, 452}},
        // A bold lead-in drawn as a line of its own whose box overlaps the
        // rest of the sentence: the later line is no item, and the region's
        // one block shows both.
        {"overlapping lines", {0, 0, 1200, 400}, {{182, 216, 486, 260}, {470, 214, 1100, 258}}, {}, 1,
         {0, 0, 1200, 400}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QList<PageLine> lines;
        for (const Box &b : c.lines)
            lines << line(b, QStringLiteral("text"));
        QList<::TableCell> tableCells;
        for (const Box &b : c.cells)
            tableCells << cell(b);
        LayoutGrid grid;
        QList<GridCell> cells;
        ASSERT_TRUE(buildLayoutGrid(c.region.x0, c.region.y0, c.region.x1, c.region.y1, &lines,
                                    c.cells.empty() ? nullptr : &tableCells, &grid, &cells));
        std::vector<int> shown(lines.size(), 0);
        for (const GridCell &g : cells) {
            if (g.contentKind == TextContent)
                ++shown[size_t(g.contentLine)];
            for (int index : g.strayLines) {
                ASSERT_GE(index, 0);
                ASSERT_LT(index, lines.size());
                ++shown[size_t(index)];
                if (index == c.stray) {
                    EXPECT_EQ((PixelBox{g.x0, g.y0, g.x1, g.y1}),
                              (PixelBox{c.strayCell.x0, c.strayCell.y0, c.strayCell.x1, c.strayCell.y1}));
                }
            }
        }
        for (size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i], 1) << "line " << i;
    }
}

TEST(LayoutGrid, RefusesMissingOutputsAndEmptyRegions)
{
    const QList<PageLine> lines{line({10, 10, 20, 20})};
    LayoutGrid grid;
    grid.columnCount = 7;
    QList<GridCell> cells{GridCell{}};
    EXPECT_FALSE(buildLayoutGrid(0, 0, 100, 100, &lines, nullptr, nullptr, &cells));
    EXPECT_FALSE(buildLayoutGrid(0, 0, 100, 100, &lines, nullptr, &grid, nullptr));
    EXPECT_FALSE(buildLayoutGrid(100, 0, 100, 100, &lines, nullptr, &grid, &cells));
    EXPECT_FALSE(buildLayoutGrid(0, 100, 100, 50, &lines, nullptr, &grid, &cells));
    EXPECT_EQ(grid.columnCount, 7);
    EXPECT_EQ(cells.size(), 1);
}

TEST(LayoutGrid, StopRequestReturnsEarlyWithOutputsUnchanged)
{
    const QList<PageLine> lines{line({10, 10, 20, 20}), line({30, 30, 40, 40})};
    LayoutGrid grid;
    QList<GridCell> cells{GridCell{}};
    conv::stopRequested = 1;
    const bool built = buildLayoutGrid(0, 0, 100, 100, &lines, nullptr, &grid, &cells);
    conv::stopRequested = 0;
    EXPECT_FALSE(built);
    EXPECT_EQ(grid.columnCount, 0);
    EXPECT_EQ(cells.size(), 1);
}

// ---------------------------------------------------------------------------
// Properties over random pages.

bool overlapsWithArea(const Box &a, const Box &b)
{
    return std::max(a.x0, b.x0) < std::min(a.x1, b.x1) && std::max(a.y0, b.y0) < std::min(a.y1, b.y1);
}

bool within(const Box &outer, const Box &inner)
{
    return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

Box randomBox(QRandomGenerator &random, const Box &region, int minSize, int maxSize)
{
    const int w = random.bounded(minSize, maxSize), h = random.bounded(minSize, maxSize);
    const int x = random.bounded(region.x0, region.x1 - w), y = random.bounded(region.y0, region.y1 - h);
    return Box{x, y, x + w, y + h};
}

void checkProperties(const Box &region, const QList<PageLine> &lines, const QList<::TableCell> &tableCells,
                     const std::string &what)
{
    LayoutGrid grid;
    QList<GridCell> cells;
    ASSERT_TRUE(buildLayoutGrid(region.x0, region.y0, region.x1, region.y1, &lines, &tableCells, &grid, &cells))
        << what;
    int widths = 0, heights = 0;
    for (int w : grid.columnWidths)
        widths += w;
    for (int h : grid.rowHeights)
        heights += h;
    EXPECT_EQ(widths, region.x1 - region.x0) << what;
    EXPECT_EQ(heights, region.y1 - region.y0) << what;
    std::set<std::pair<int, int>> occupied;
    std::vector<int> shown(lines.size(), 0);
    for (const GridCell &c : cells) {
        EXPECT_TRUE(within(region, Box{c.x0, c.y0, c.x1, c.y1})) << what << " " << qPrintable(describe(c));
        ASSERT_GE(c.column, 0) << what;
        ASSERT_GE(c.row, 0) << what;
        for (int r = c.row; r <= c.row + c.extraRows; ++r)
            for (int k = c.column; k <= c.column + c.extraColumns; ++k)
                EXPECT_TRUE(occupied.insert({k, r}).second) << what << " position " << k << "," << r;
        if (c.contentKind == TextContent) {
            ASSERT_GE(c.contentLine, 0);
            ASSERT_LT(c.contentLine, lines.size());
            ++shown[c.contentLine];
        } else {
            EXPECT_EQ(c.contentLine, -1) << what;
        }
    }
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], 1) << what << " line " << i;
}

TEST(LayoutGridProperties, RandomLinesAreEachShownOnceInDistinctPositions)
{
    QRandomGenerator random(20261213);
    const Box region{0, 0, 1200, 1600};
    for (int round = 0; round < 300; ++round) {
        std::vector<Box> boxes;
        const int wanted = random.bounded(1, 40);
        for (int attempt = 0; attempt < 400 && int(boxes.size()) < wanted; ++attempt) {
            const Box b = randomBox(random, region, 5, 300);
            if (std::none_of(boxes.begin(), boxes.end(), [&](const Box &o) { return overlapsWithArea(o, b); }))
                boxes.push_back(b);
        }
        QList<PageLine> lines;
        for (const Box &b : boxes)
            lines << line(b);
        checkProperties(region, lines, {}, "round " + std::to_string(round));
        if (HasFatalFailure() || HasFailure())
            return;
    }
}

// A ruled table of rows x columns cells with lines inside some cells and
// lines around the table; every other round also passes the table's own box.
TEST(LayoutGridProperties, RandomTablesWithTextKeepEveryLineOnce)
{
    QRandomGenerator random(42);
    const Box region{0, 0, 1200, 1600};
    for (int round = 0; round < 200; ++round) {
        const Box table = randomBox(random, region, 200, 900);
        const int rows = random.bounded(1, 6), columns = random.bounded(1, 6);
        std::vector<Box> cellBoxes;
        for (int r = 0; r < rows; ++r)
            for (int k = 0; k < columns; ++k)
                cellBoxes.push_back(Box{table.x0 + (table.x1 - table.x0) * k / columns,
                                        table.y0 + (table.y1 - table.y0) * r / rows,
                                        table.x0 + (table.x1 - table.x0) * (k + 1) / columns,
                                        table.y0 + (table.y1 - table.y0) * (r + 1) / rows});
        std::vector<Box> boxes;
        const int wanted = random.bounded(1, 40);
        for (int attempt = 0; attempt < 600 && int(boxes.size()) < wanted; ++attempt) {
            const Box b = randomBox(random, region, 5, 200);
            const bool clear =
                std::none_of(boxes.begin(), boxes.end(), [&](const Box &o) { return overlapsWithArea(o, b); });
            const bool fits = std::all_of(cellBoxes.begin(), cellBoxes.end(), [&](const Box &c) {
                return within(c, b) || !overlapsWithArea(c, b);
            });
            if (clear && fits)
                boxes.push_back(b);
        }
        QList<PageLine> lines;
        for (const Box &b : boxes)
            lines << line(b);
        QList<::TableCell> cells;
        for (const Box &c : cellBoxes)
            cells << cell(c);
        if (round % 2 == 1)
            cells << cell(table); // the whole table's record, holding every cell
        checkProperties(region, lines, cells, "round " + std::to_string(round));
        if (HasFatalFailure() || HasFailure())
            return;
    }
}

} // namespace

// A ruled box around a long column of lines: the first cut leaves a row
// boundary at every line's top, and the cut inside the box finds them one
// at a time. Small columns keep the one-row-per-line grid; a very long
// column still shows every line once in its own row (before the cut was
// bounded, 3000 lines took 4.5 million item visits, each region re-sorted).
TEST(LayoutGridProperties, LongColumnInsideOneCellKeepsOneRowPerLine)
{
    for (int count : {40, 3000}) {
        const Box region{0, 0, 600, 20 * count + 100};
        QList<PageLine> lines;
        for (int i = 0; i < count; ++i)
            lines << line(Box{60, 50 + 20 * i, 60 + 100 + (i * 37) % 300, 50 + 20 * i + 12});
        const QList<::TableCell> cells{cell(Box{40, 40, 560, 20 * count + 60})};
        checkProperties(region, lines, cells, std::to_string(count) + " lines");
        if (HasFatalFailure() || HasFailure())
            return;
        LayoutGrid grid;
        QList<GridCell> gridCells;
        ASSERT_TRUE(buildLayoutGrid(region.x0, region.y0, region.x1, region.y1, &lines, &cells, &grid, &gridCells));
        std::set<int> rowsWithText;
        for (const GridCell &c : std::as_const(gridCells))
            if (c.contentKind == TextContent) {
                EXPECT_EQ(c.tableCell, 0);
                EXPECT_TRUE(rowsWithText.insert(c.row).second) << count << " lines: two lines in row " << c.row;
            }
        EXPECT_EQ(int(rowsWithText.size()), count);
    }
}
