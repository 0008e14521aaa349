// detectRuledCells and groupTableCells on hand-built page commands.

#include "CommandBuilders.h"
#include "RuledTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using namespace layout;
using namespace testcmd;

namespace {

constexpr float kDpi = 300;

struct Detection {
    QList<TableCell> cells;
    bool hasText = false;
};

Detection detect(std::vector<VectorCommand> &commands, int verticalOffset = 0)
{
    Detection d;
    detectRuledCells(commands, d.cells, kDpi, verticalOffset, d.hasText);
    return d;
}

// top, left, bottom, right of the four cells of the 2 x 2 grid at 300 dpi.
const std::array<std::array<int, 4>, 4> kGridBoxes = {{
    {417, 417, 625, 833}, {417, 833, 625, 1250}, {625, 417, 833, 833}, {625, 833, 833, 1250}}};

void expectGridBoxes(const QList<TableCell> &cells)
{
    ASSERT_EQ(cells.size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[i].top, kGridBoxes[i][0]);
        EXPECT_EQ(cells[i].left, kGridBoxes[i][1]);
        EXPECT_EQ(cells[i].bottom, kGridBoxes[i][2]);
        EXPECT_EQ(cells[i].right, kGridBoxes[i][3]);
    }
}

void expectBorders(const TableCell &c, int width, std::uint32_t colour)
{
    EXPECT_EQ(c.borderTop, width);
    EXPECT_EQ(c.borderRight, width);
    EXPECT_EQ(c.borderBottom, width);
    EXPECT_EQ(c.borderLeft, width);
    EXPECT_EQ(c.colorTop, colour);
    EXPECT_EQ(c.colorRight, colour);
    EXPECT_EQ(c.colorBottom, colour);
    EXPECT_EQ(c.colorLeft, colour);
}

} // namespace

TEST(DetectRuledCells, SixThinBarsGiveFourCellsAndAreAllConsumed)
{
    std::vector<VectorCommand> commands = thinBarGrid();
    const Detection d = detect(commands);
    EXPECT_TRUE(d.hasText);
    expectGridBoxes(d.cells);
    for (const TableCell &c : d.cells) {
        expectBorders(c, 1, 0xFF000000u);
        EXPECT_EQ(c.fill, 0xFFFFFFFFu);
    }
    for (size_t i = 1; i < commands.size(); ++i)
        EXPECT_EQ(commands[i].disposition, DispositionTableRule) << "bar " << i;
    EXPECT_EQ(commands[0].disposition, DispositionBackground); // text is not examined
}

TEST(DetectRuledCells, StrokedGridGivesFourCellsWithZeroWidthBorders)
{
    std::vector<VectorCommand> commands = strokedGrid();
    const Detection d = detect(commands);
    expectGridBoxes(d.cells);
    for (const TableCell &c : d.cells)
        expectBorders(c, 0, 0xFF000000u);
    for (size_t i = 1; i < commands.size(); ++i)
        EXPECT_EQ(commands[i].disposition, DispositionTableRule) << "line " << i;
}

TEST(DetectRuledCells, VerticalOffsetMovesTopAndBottomOnly)
{
    std::vector<VectorCommand> commands = thinBarGrid();
    const Detection d = detect(commands, 5000);
    ASSERT_EQ(d.cells.size(), 4);
    EXPECT_EQ(d.cells[0].top, 417 + 5000);
    EXPECT_EQ(d.cells[0].bottom, 625 + 5000);
    EXPECT_EQ(d.cells[0].left, 417);
}

TEST(DetectRuledCells, UndrawnSideOfStrokedRectangleIsWhite)
{
    // Top, right and bottom drawn; the left side is missing.
    std::vector<VectorCommand> commands = {text(),
                                           strokePolyline({{100, 100}, {300, 100}, {300, 200}, {100, 200}})};
    const Detection d = detect(commands);
    ASSERT_EQ(d.cells.size(), 1);
    const TableCell &c = d.cells[0];
    EXPECT_EQ(c.left, 417);
    EXPECT_EQ(c.right, 1250);
    EXPECT_EQ(c.colorLeft, 0xFFFFFFFFu);
    EXPECT_EQ(c.colorTop, 0xFF000000u);
    EXPECT_EQ(c.colorRight, 0xFF000000u);
    EXPECT_EQ(c.colorBottom, 0xFF000000u);
}

TEST(DetectRuledCells, EightPointCheckBoxGivesNoCell)
{
    // m l m l l h: 16 items, two horizontal and two vertical sides of 8.
    VectorCommand box = strokePolyline({{100, 100}, {108, 100}}, false);
    box.path.push_back(item(PathItemKind::Move, 108, 100));
    box.path.push_back(item(PathItemKind::Line, 108, 108));
    box.path.push_back(item(PathItemKind::Line, 100, 108));
    box.path.push_back(item(PathItemKind::Close));
    box.box = {99.5f, 99.5f, 108.5f, 108.5f};
    ASSERT_EQ(encodedItemCount(box.path), 16);
    std::vector<VectorCommand> commands = {text(), box};
    const Detection d = detect(commands);
    EXPECT_TRUE(d.cells.isEmpty());
    EXPECT_EQ(commands[1].disposition, DispositionExamined);
}

TEST(DetectRuledCells, DiagonalLineDiscardsTheRulesItTouches)
{
    std::vector<VectorCommand> commands = strokedGrid();
    commands.push_back(strokePolyline({{150, 120}, {250, 180}}));
    const Detection d = detect(commands);
    // The middle row and column touch the diagonal's box; the frame stays.
    ASSERT_EQ(d.cells.size(), 1);
    EXPECT_EQ(d.cells[0].top, 417);
    EXPECT_EQ(d.cells[0].left, 417);
    EXPECT_EQ(d.cells[0].bottom, 833);
    EXPECT_EQ(d.cells[0].right, 1250);
    EXPECT_EQ(commands[2].disposition, DispositionExamined); // middle row
    EXPECT_EQ(commands[5].disposition, DispositionExamined); // middle column
    EXPECT_EQ(commands[7].disposition, DispositionExamined); // the diagonal
    EXPECT_EQ(commands[1].disposition, DispositionTableRule);
}

TEST(DetectRuledCells, GreyFillGivesItsCellTheColour)
{
    std::vector<VectorCommand> commands = thinBarGrid();
    commands.insert(commands.begin() + 1, fillRect(100, 100, 200, 150, kGrey));
    // A curved shape inside the same cell never gives a colour, but the
    // shaded cell consumes it.
    VectorCommand blob = fillRect(120, 110, 140, 130, kBlack);
    blob.path.insert(blob.path.begin() + 1, item(PathItemKind::Curve, 130, 110));
    commands.insert(commands.begin() + 1, blob);
    const Detection d = detect(commands);
    ASSERT_EQ(d.cells.size(), 4);
    EXPECT_EQ(d.cells[0].fill, 0xFF808080u);
    EXPECT_EQ(d.cells[1].fill, 0xFFFFFFFFu);
    EXPECT_EQ(commands[2].disposition, DispositionTableRule); // grey area
    EXPECT_EQ(commands[2].areaMark, 1);
    EXPECT_EQ(commands[1].disposition, DispositionTableRule); // curved shape
    EXPECT_EQ(commands[1].areaMark, 0);
}

TEST(DetectRuledCells, RulesThatCloseNoCellGoBackToTheBackground)
{
    // Beside the grid: a bracket (two rows joined by a left side only)
    // whose side ends on the rows' own junctions.
    std::vector<VectorCommand> commands = thinBarGrid();
    const size_t gridEnd = commands.size();
    commands.push_back(thinBar(100, 300, 300, 300)); // bracket top
    commands.push_back(thinBar(100, 350, 300, 350)); // bracket bottom
    commands.push_back(thinBar(100, 300, 100, 350)); // bracket side
    const Detection d = detect(commands);
    expectGridBoxes(d.cells);
    for (size_t i = 1; i < gridEnd; ++i)
        EXPECT_EQ(commands[i].disposition, DispositionTableRule) << "grid bar " << i;
    for (size_t i = gridEnd; i < commands.size(); ++i)
        EXPECT_EQ(commands[i].disposition, DispositionBackground) << "bar " << i;

    // The same for stroked separators on a page with no cell at all.
    std::vector<VectorCommand> stroked = {text(), strokePolyline({{100, 300}, {300, 300}}),
                                          strokePolyline({{400, 100}, {400, 500}})};
    EXPECT_TRUE(detect(stroked).cells.isEmpty());
    for (size_t i = 1; i < stroked.size(); ++i)
        EXPECT_EQ(stroked[i].disposition, DispositionBackground) << "line " << i;
}

TEST(DetectRuledCells, HeadingRuleAboveAGridStaysInTheBackground)
{
    // A heading rule over a table's caption, above the grid's top rule, as
    // wide as the grid, wider, or narrower: it closes no cell, so it is
    // drawn with the background and the grid keeps its four cells. A
    // stroked grid closes a rectangle with undrawn sides, so there the
    // lone rule's gap down to the grid must be refused as a cell.
    struct Case {
        const char *name;
        float x0, y, x1;
        bool stroked;
    };
    const Case cases[] = {
        {"grid's width, 20 pt above", 100, 80, 300, false},
        {"grid's width, 4 pt above", 100, 96, 300, false},
        {"wider than the grid", 60, 90, 340, false},
        {"narrower, ends on no column", 120, 90, 280, false},
        {"below the grid", 100, 212, 300, false},
        {"stroked, grid's width, 20 pt above", 100, 80, 300, true},
        {"stroked, grid's width, 4 pt above", 100, 96, 300, true},
        {"stroked, wider than the grid", 60, 90, 340, true},
        {"stroked, below the grid", 100, 212, 300, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<VectorCommand> commands = c.stroked ? strokedGrid() : thinBarGrid();
        const size_t gridEnd = commands.size();
        commands.push_back(c.stroked ? strokePolyline({{c.x0, c.y}, {c.x1, c.y}}) : thinBar(c.x0, c.y, c.x1, c.y));
        const Detection d = detect(commands);
        expectGridBoxes(d.cells);
        for (size_t i = 1; i < gridEnd; ++i)
            EXPECT_EQ(commands[i].disposition, DispositionTableRule) << "grid rule " << i;
        EXPECT_EQ(commands[gridEnd].disposition, DispositionBackground);
    }

    // A table ruled by rows only still gives its cells (undrawn sides).
    std::vector<VectorCommand> rowsOnly = {text(), strokePolyline({{100, 100}, {300, 100}}),
                                           strokePolyline({{100, 120}, {300, 120}}),
                                           strokePolyline({{100, 200}, {300, 200}})};
    EXPECT_EQ(detect(rowsOnly).cells.size(), 2);

    // So does a table whose header alone has column rules and whose body
    // rows are ruled cell by cell below it: the body's rules meet each
    // other, none is a lone rule, and the first body row stays.
    std::vector<VectorCommand> headed = {text(),
                                         strokePolyline({{100, 100}, {300, 100}}),
                                         strokePolyline({{100, 120}, {300, 120}}),
                                         strokePolyline({{100, 100}, {100, 120}}),
                                         strokePolyline({{200, 100}, {200, 120}}),
                                         strokePolyline({{300, 100}, {300, 120}})};
    for (float y : {140.0f, 160.0f}) {
        headed.push_back(strokePolyline({{100, y}, {200, y}}));
        headed.push_back(strokePolyline({{200, y}, {300, y}}));
    }
    const QList<TableCell> headedCells = detect(headed).cells;
    EXPECT_EQ(headedCells.size(), 6);
    EXPECT_EQ(std::count_if(headedCells.begin(), headedCells.end(),
                            [](const TableCell &c) { return c.top == 500 && c.bottom == 583; }),
              2)
        << "the first body row, 120 to 140 points";
}

TEST(DetectRuledCells, GridDrawnAsBarsAndStrokesIsFoundOnce)
{
    // The bars of the grid and strokes over them, the stroked middle row
    // stopping at the middle column (as one producer draws a cell spanning
    // two rows): the bars' four cells, no copies and no cell from the
    // strokes spanning both rows on the left. A stroked grid elsewhere on
    // the page still gives its own cells.
    std::vector<VectorCommand> commands = thinBarGrid();
    const std::vector<VectorCommand> strokes = {
        strokePolyline({{100, 100}, {300, 100}}), strokePolyline({{200, 150}, {300, 150}}),
        strokePolyline({{100, 200}, {300, 200}}), strokePolyline({{100, 100}, {100, 200}}),
        strokePolyline({{200, 100}, {200, 200}}), strokePolyline({{300, 100}, {300, 200}})};
    commands.insert(commands.end(), strokes.begin(), strokes.end());
    expectGridBoxes(detect(commands).cells);

    const std::vector<VectorCommand> elsewhere = {strokePolyline({{100, 400}, {300, 400}}),
                                                  strokePolyline({{100, 450}, {300, 450}}),
                                                  strokePolyline({{100, 400}, {100, 450}}),
                                                  strokePolyline({{300, 400}, {300, 450}})};
    commands.insert(commands.end(), elsewhere.begin(), elsewhere.end());
    const QList<TableCell> cells = detect(commands).cells;
    ASSERT_EQ(cells.size(), 5);
    EXPECT_EQ(cells[4].top, 1667);
    EXPECT_EQ(cells[4].bottom, 1875);
}

TEST(DetectRuledCells, PageWithoutTextGetsNoCellsAndKeepsRuleMarks)
{
    std::vector<VectorCommand> commands = thinBarGrid();
    commands.erase(commands.begin());
    const Detection d = detect(commands);
    EXPECT_FALSE(d.hasText);
    EXPECT_TRUE(d.cells.isEmpty());
    for (const VectorCommand &c : commands)
        EXPECT_EQ(c.disposition, DispositionTableRule);
}

TEST(DetectRuledCells, TooManyThinJunctionsTurnRulesOff)
{
    std::vector<VectorCommand> commands = thinBarGrid();
    // 1001 short bars 3 points apart: 2002 junctions that merge with nothing.
    for (int i = 0; i < 1001; ++i)
        commands.push_back(thinBar(400, 10 + 3.0f * i, 420, 10 + 3.0f * i));
    const Detection d = detect(commands);
    EXPECT_TRUE(d.cells.isEmpty());
    for (size_t i = 1; i < commands.size(); ++i)
        ASSERT_EQ(commands[i].disposition, DispositionExamined) << i;
}

namespace {
int g_stopPolls = 0;
int g_stopAtPoll = 0;
bool countedStop()
{
    return ++g_stopPolls >= g_stopAtPoll;
}
} // namespace

TEST(DetectRuledCells, GraphPaperStopsAtTheJunctionLimitAndHearsAStop)
{
    // 1-mm graph paper: 250 rows and 250 columns of thin bars would cross
    // 62,500 times; the page has no tables either way.
    std::vector<VectorCommand> commands = {text()};
    for (int i = 0; i < 250; ++i) {
        commands.push_back(thinBar(20, 20 + 2.835f * i, 730, 20 + 2.835f * i));
        commands.push_back(thinBar(20 + 2.835f * i, 20, 20 + 2.835f * i, 730));
    }
    std::vector<VectorCommand> paper = commands;
    const Detection d = detect(paper);
    EXPECT_TRUE(d.cells.isEmpty());
    for (size_t i = 1; i < paper.size(); ++i)
        ASSERT_EQ(paper[i].disposition, DispositionExamined) << i;

    ruled::RuleLists lists;
    std::vector<VectorCommand> counted = commands;
    g_stopPolls = 0;
    g_stopAtPoll = std::numeric_limits<int>::max();
    ASSERT_TRUE(ruled::classifyCommands(counted, lists, &countedStop));
    EXPECT_LE(lists.thinJunctions.size(), size_t(ruled::kMaxThinJunctions) + 1);

    // A stop requested while the rules are being crossed is heard there.
    g_stopPolls = 0;
    g_stopAtPoll = int(commands.size()) + 2;
    ruled::RuleLists stoppedLists;
    std::vector<VectorCommand> stopped = commands;
    EXPECT_FALSE(ruled::classifyCommands(stopped, stoppedLists, &countedStop));
    EXPECT_EQ(g_stopPolls, g_stopAtPoll);
}

TEST(DetectRuledCells, TooManyStrokedJunctionsTurnRulesOff)
{
    // 21 rows x 20 columns cross at 420 points.
    std::vector<VectorCommand> commands = {text()};
    for (int r = 0; r < 21; ++r)
        commands.push_back(strokePolyline({{100, 100 + 10.0f * r}, {400, 100 + 10.0f * r}}));
    for (int c = 0; c < 20; ++c)
        commands.push_back(strokePolyline({{100 + 15.0f * c, 100}, {100 + 15.0f * c, 300}}));
    const Detection d = detect(commands);
    EXPECT_TRUE(d.cells.isEmpty());
    for (size_t i = 1; i < commands.size(); ++i)
        ASSERT_EQ(commands[i].disposition, DispositionExamined) << i;
}

TEST(DetectRuledCells, BrokenCoordinatesDoNotUpsetTheDetection)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<VectorCommand> commands = thinBarGrid();
    commands.push_back(thinBar(-1e30f, 5e29f, 1e30f, 5e29f));
    commands.push_back(fillRect(nan, nan, 3, 3));
    commands.push_back(fillRect(-inf, 10, inf, 11));
    commands.push_back(strokePolyline({{1e30f, 100}, {1e30f, 3e30f}, {-1e30f, 3e30f}}));
    commands.push_back(strokePolyline({{nan, 100}, {200, nan}}));
    const Detection d = detect(commands);
    // The grid is still found; whatever else comes out stays in range.
    EXPECT_GE(d.cells.size(), 4);
    for (const TableCell &c : d.cells) {
        EXPECT_LE(c.left, c.right);
        EXPECT_LE(c.top, c.bottom);
    }
}

TEST(DetectRuledCells, StopRequestLeavesCellsEmpty)
{
    std::vector<VectorCommand> commands = thinBarGrid();
    QList<TableCell> cells;
    bool hasText = false;
    detectRuledCells(commands, cells, kDpi, 0, hasText, [] { return true; });
    EXPECT_TRUE(cells.isEmpty());
}

TEST(DetectRuledCells, CellsOfEarlierPagesAreSnappedWithNewOnes)
{
    QList<TableCell> cells;
    TableCell earlier;
    earlier.top = 2000, earlier.left = 419, earlier.bottom = 2100, earlier.right = 600;
    cells.append(earlier);
    std::vector<VectorCommand> commands = thinBarGrid();
    bool hasText = false;
    detectRuledCells(commands, cells, kDpi, 0, hasText);
    ASSERT_EQ(cells.size(), 5);
    EXPECT_EQ(cells[0].left, 417);
    EXPECT_EQ(cells[1].left, 417);
}

TEST(GroupTableCells, TouchingCellsShareATableAndAGapSeparates)
{
    auto cell = [](int top, int left, int bottom, int right) {
        TableCell c;
        c.top = top, c.left = left, c.bottom = bottom, c.right = right;
        return c;
    };
    QList<TableCell> cells = {cell(500, 10, 600, 90), cell(100, 10, 200, 90), cell(200, 10, 300, 120)};
    QList<QList<TableCell>> tables;
    QList<TableCell> boxes{cell(1, 1, 2, 2)};
    int count = -1;
    groupTableCells(cells, tables, boxes, count);
    EXPECT_EQ(cells[0].top, 100); // sorted by top
    ASSERT_EQ(count, 2);
    ASSERT_EQ(tables.size(), 2);
    EXPECT_EQ(tables[0].size(), 2);
    EXPECT_EQ(tables[1].size(), 1);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0].top, 100);
    EXPECT_EQ(boxes[0].left, 10);
    EXPECT_EQ(boxes[0].bottom, 300);
    EXPECT_EQ(boxes[0].right, 120);
    EXPECT_EQ(boxes[0].fill, 0u);
    EXPECT_EQ(boxes[1].top, 500);
}
