// Text beside a ruled table: a paragraph the table floats in takes rows of
// its own above the table; labels of the table's rows, a single line and a
// second table beside it leave the page as it is.

#include "LineBuilder.h"
#include "TableSideText.h"

#include <gtest/gtest.h>

#include <vector>

using namespace layout;

namespace {

PageLine line(int x0, int y0, int x1, int y1)
{
    PageLine l;
    l.box = PixelBox{x0, y0, x1, y1};
    PageSpan span;
    span.box = l.box;
    span.text = QStringLiteral("text");
    span.charBoxes = QList<PixelBox>(4, l.box);
    l.spans.append(span);
    return l;
}


// A table x 1700..2250, y 1000..1400, four rows of 100 px in two columns,
// one 40 px line in each cell (y 1030..1070 and so on).
QList<TableCell> table(int left = 1700)
{
    QList<TableCell> cells;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 2; ++column)
            cells << makeCell(left + 275 * column, 1000 + 100 * row, left + 275 * (column + 1), 1100 + 100 * row);
    return cells;
}

QList<PageLine> tableLines(int left = 1700)
{
    QList<PageLine> lines;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 2; ++column)
            lines << line(left + 275 * column + 20, 1030 + 100 * row, left + 275 * column + 200, 1070 + 100 * row);
    return lines;
}

} // namespace

TEST(TableSideText, ParagraphBesideATableTakesRowsAboveIt)
{
    QList<TableCell> cells = table();
    QList<PageLine> lines = tableLines();
    const int firstSide = int(lines.size());
    // A paragraph x 300..1500 every 50 px from y 900 to y 1500.
    for (int y = 900; y <= 1500; y += 50)
        lines << line(300, y, 1500, y + 40);
    const QList<PageLine> before = lines;

    const int added = moveSideTextAboveTables(lines, cells);
    // Side lines from y 1000 (middle 1020) to 1350 (middle 1370); the table
    // goes one line height below their bottom, 1390.
    EXPECT_EQ(added, 1390 - 1000 + 40);
    EXPECT_EQ(cells.first().top, 1000 + added);
    EXPECT_EQ(cells.last().bottom, 1400 + added);
    for (int i = 0; i < lines.size(); ++i) {
        const int y = before[i].box.y0;
        const bool side = i >= firstSide && y >= 1000 && y <= 1350;
        const bool above = i >= firstSide && y < 1000;
        const int expected = side || above ? y : y + added;
        EXPECT_EQ(lines[i].box.y0, expected) << "line " << i;
        EXPECT_EQ(lines[i].spans.first().box.y0, expected) << "line " << i;
        EXPECT_EQ(lines[i].spans.first().charBoxes.last().y0, expected) << "line " << i;
    }
}

TEST(TableSideText, OtherTextBesideATableStays)
{
    const struct {
        const char *name;
        QList<PageLine> side;
        QList<TableCell> otherCells;
    } cases[] = {
        {"labels on the table's text rows", {line(1300, 1030, 1600, 1070), line(1300, 1130, 1600, 1170),
                                             line(1300, 1230, 1600, 1270), line(1300, 1330, 1600, 1370)},
         {}},
        {"a single line", {line(300, 1150, 1500, 1190)}, {}},
        {"a second table beside it", {line(900, 1030, 1500, 1070), line(900, 1080, 1500, 1120)},
         {makeCell(200, 900, 800, 1300)}},
    };
    for (const auto &c : cases) {
        QList<TableCell> cells = table() + c.otherCells;
        QList<PageLine> lines = tableLines() + c.side;
        const QList<TableCell> cellsBefore = cells;
        EXPECT_EQ(moveSideTextAboveTables(lines, cells), 0) << c.name;
        for (int i = 0; i < cells.size(); ++i)
            EXPECT_EQ(cells[i].top, cellsBefore[i].top) << c.name;
    }
}
