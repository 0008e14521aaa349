// Side text of ruled tables. Example at 300 dpi: a ruled table of two
// columns, x 1700..2250, y 1000..1400, in four rows of 100 px, whose text
// lines sit at y 1030..1070, 1130..1170 and so on; on its left a paragraph
// wraps around it, lines x 300..1500 every 50 px from y 900 to 1440, each
// 40 px high.
//
//  1. Tables: cells that touch or overlap are one table; its box is their
//     union, here 1700..2250 x 1000..1400.
//  2. Side lines: lines in no cell whose middles lie strictly between the
//     table's top and bottom and that stay clear of its columns: the eight
//     paragraph lines from y 1000 (middle 1020) to y 1350 (middle 1370).
//  3. Paragraph or labels: rows of labels drawn without rules beside the
//     cells share the cells' text rows; a paragraph follows its own line
//     spacing. Here none of the eight lines (middles 1020, 1070, 1120, ...
//     against the cells' 1050, 1150, ...: 20 px or more apart, more than an
//     eighth of their 40 px height) lines up; at most half of the lines may
//     line up, and two lines at least must be there, or nothing moves.
//  4. Move: the table goes below the side text with one line height of
//     space: shift = 1390 (the side text's bottom) - 1000 + 40 = 430 px.
//     Every cell whose top is at or below 1000 and every other line whose
//     middle is, the table's own lines and the paragraph's later lines
//     (from y 1450) included, moves 430 px down; the side lines stay. The
//     page is 430 px taller.
//
// Two tables side by side (another table's box beside it, within the
// band) move nothing: neither is beside text alone.

#include "TableSideText.h"

#include <algorithm>
#include <numeric>

namespace layout {
namespace {

// Cells nearer than this (output pixels) belong to one table.
constexpr int TouchTolerance = 6;

int middleY(const PixelBox &box) { return (box.y0 + box.y1) / 2; }

PixelBox boxOf(const TableCell &cell)
{
    return PixelBox{std::min(cell.left, cell.right), std::min(cell.top, cell.bottom), std::max(cell.left, cell.right),
                    std::max(cell.top, cell.bottom)};
}

bool near(const PixelBox &a, const PixelBox &b)
{
    return a.x0 <= b.x1 + TouchTolerance && b.x0 <= a.x1 + TouchTolerance && a.y0 <= b.y1 + TouchTolerance &&
           b.y0 <= a.y1 + TouchTolerance;
}

bool holdsMiddle(const PixelBox &cell, const PixelBox &line)
{
    const int x = (line.x0 + line.x1) / 2, y = middleY(line);
    return x >= cell.x0 && x <= cell.x1 && y >= cell.y0 && y <= cell.y1;
}

// The boxes of the tables: unions of cells that touch, top to bottom.
QList<PixelBox> tableBoxes(const QList<TableCell> &cells)
{
    QList<int> parent(cells.size());
    std::iota(parent.begin(), parent.end(), 0);
    const auto root = [&parent](int i) {
        while (parent[i] != i)
            i = parent[i] = parent[parent[i]];
        return i;
    };
    for (int a = 0; a < cells.size(); ++a)
        for (int b = a + 1; b < cells.size(); ++b)
            if (near(boxOf(cells[a]), boxOf(cells[b])))
                parent[root(a)] = root(b);
    QList<PixelBox> boxes;
    QList<int> roots;
    for (int i = 0; i < cells.size(); ++i) {
        const int r = root(i);
        const PixelBox box = boxOf(cells[i]);
        const qsizetype at = roots.indexOf(r);
        if (at < 0) {
            roots.append(r);
            boxes.append(box);
            continue;
        }
        PixelBox &table = boxes[at];
        table = PixelBox{std::min(table.x0, box.x0), std::min(table.y0, box.y0), std::max(table.x1, box.x1),
                         std::max(table.y1, box.y1)};
    }
    std::sort(boxes.begin(), boxes.end(), [](const PixelBox &a, const PixelBox &b) { return a.y0 < b.y0; });
    return boxes;
}

void shiftLine(PageLine &line, int dy)
{
    const auto shift = [dy](PixelBox &box) {
        box.y0 += dy;
        box.y1 += dy;
    };
    shift(line.box);
    for (PageSpan &span : line.spans) {
        shift(span.box);
        for (PixelBox &c : span.charBoxes)
            shift(c);
    }
}

// Whether the side lines read as a paragraph of their own rather than labels
// of the table's rows: at most half of them share a text row with a line
// inside the table (their middles less than an eighth of the side line's
// height apart: a label sits on its row's baseline, a paragraph's own line
// spacing meets the table's rows only now and then).
bool sideTextIsParagraph(const QList<int> &side, const QList<int> &inside, const QList<PageLine> &lines)
{
    if (side.size() < 2)
        return false;
    int aligned = 0;
    for (const int s : side) {
        const PixelBox &a = lines[s].box;
        const int tolerance = (a.y1 - a.y0) / 8;
        aligned += std::any_of(inside.cbegin(), inside.cend(), [&](int i) {
            return std::abs(middleY(lines[i].box) - middleY(a)) <= tolerance;
        });
    }
    return 2 * aligned <= side.size();
}

// Moves one table below its side text; returns the shift (0: none).
int moveBelowSideText(const PixelBox &table, const QList<PixelBox> &tables, QList<PageLine> &lines,
                      QList<TableCell> &cells)
{
    for (const PixelBox &other : tables)
        if (other != table && other.y0 < table.y1 && table.y0 < other.y1
            && (other.x1 <= table.x0 || other.x0 >= table.x1))
            return 0;
    QList<bool> inCell(lines.size(), false);
    QList<int> side, inside;
    for (int i = 0; i < lines.size(); ++i) {
        const PixelBox &box = lines[i].box;
        inCell[i] = std::any_of(cells.cbegin(), cells.cend(),
                                [&box](const TableCell &cell) { return holdsMiddle(boxOf(cell), box); });
        if (inCell[i]) {
            if (holdsMiddle(table, box))
                inside.append(i);
            continue;
        }
        const int y = middleY(box);
        if (y > table.y0 && y < table.y1 && (box.x1 <= table.x0 || box.x0 >= table.x1))
            side.append(i);
    }
    if (!sideTextIsParagraph(side, inside, lines))
        return 0;
    int sideBottom = table.y0, lineHeight = 0;
    for (const int s : side) {
        sideBottom = std::max(sideBottom, lines[s].box.y1);
        lineHeight = std::max(lineHeight, lines[s].box.y1 - lines[s].box.y0);
    }
    const int shift = sideBottom - table.y0 + lineHeight;
    for (int i = 0; i < lines.size(); ++i) {
        if (side.contains(i))
            continue;
        const PixelBox &box = lines[i].box;
        bool moves = middleY(box) >= table.y0;
        if (inCell[i]) {
            // A line in a cell goes with its cell.
            moves = std::any_of(cells.cbegin(), cells.cend(), [&](const TableCell &cell) {
                const PixelBox c = boxOf(cell);
                return holdsMiddle(c, box) && c.y0 >= table.y0;
            });
        }
        if (moves)
            shiftLine(lines[i], shift);
    }
    for (TableCell &cell : cells) {
        if (boxOf(cell).y0 >= table.y0) {
            cell.top += shift;
            cell.bottom += shift;
        }
    }
    return shift;
}

} // namespace

int moveSideTextAboveTables(QList<PageLine> &lines, QList<TableCell> &cells)
{
    int added = 0;
    QList<PixelBox> tables = tableBoxes(cells);
    for (int t = 0; t < tables.size(); ++t) {
        const int top = tables[t].y0;
        const int shift = moveBelowSideText(tables[t], tables, lines, cells);
        if (shift == 0)
            continue;
        added += shift;
        for (PixelBox &box : tables) {
            if (box.y0 >= top) {
                box.y0 += shift;
                box.y1 += shift;
            }
        }
    }
    return added;
}

} // namespace layout
