/*
 * Finds which lines of text a grid cell shows and how that text is aligned within the cell.
 * cellLines chooses lines by index or by the position of their centres, and passes them through
 * inReadingOrder once stray lines are involved. showsText applies the same tests but stops at the
 * first hit, so the two must change together. textBox reduces the lines to one box of the kind
 * placeText compares with the cell's box. The returned pointers lead into the caller's list, which
 * must outlive them unchanged.
 */
#include "GridCellText.h"

#include <algorithm>

namespace gridcell {

namespace {

// The smaller gap must exceed 90% of the larger: 91 and 100 pass, 90 and 100 do not. Two zeros
// fail as well, so placeText tests for a zero gap first.
bool nearlyEqual(int a, int b) { return std::min(a, b) > 0.9 * std::max(a, b); }

// A block of several lines holds the lines whose centres lie inside it.
bool centreInside(const DocLine &line, const DocBox &box)
{
    // The upper limits are exclusive, so a centre on the border shared by two cells counts for one
    // of them only.
    const int cx = (line.box.x0 + line.box.x1) / 2;
    const int cy = (line.box.y0 + line.box.y1) / 2;
    return cx >= box.x0 && cx < box.x1 && cy >= box.y0 && cy < box.y1;
}

} // namespace

// The lines of a cell in reading order: rows top to bottom (a line whose
// middle lies above the bottom of the row begun so far joins it), each row
// left to right.
QList<const DocLine *> inReadingOrder(QList<const DocLine *> lines)
{
    if (lines.size() < 2)
        return lines;
    // Leaving out the halving avoids rounding; the comparison with the row bottom doubles that
    // side instead.
    const auto middle = [](const DocLine *line) { return line->box.y0 + line->box.y1; }; // doubled
    std::stable_sort(lines.begin(), lines.end(),
                     [&](const DocLine *a, const DocLine *b) { return middle(a) < middle(b); });
    QList<const DocLine *> ordered;
    qsizetype rowStart = 0;
    int rowBottom = lines.first()->box.y1;
    const auto closeRow = [&](qsizetype end) {
        std::stable_sort(lines.begin() + rowStart, lines.begin() + end,
                         [](const DocLine *a, const DocLine *b) { return a->box.x0 < b->box.x0; });
        for (qsizetype i = rowStart; i < end; ++i)
            ordered.append(lines[i]);
        rowStart = end;
    };
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // After a line at y 0..20, one at 12..30 (42 >= 40) starts a new row, while one at 8..28
        // (36 < 40) joins and lowers the row bottom to 28.
        if (middle(lines[i]) >= 2 * rowBottom) {
            closeRow(i);
            rowBottom = lines[i]->box.y1;
        } else {
            rowBottom = std::max(rowBottom, lines[i]->box.y1);
        }
    }
    // The loop closes a row only when the next one begins, so the last row is still open here.
    closeRow(lines.size());
    return ordered;
}

QList<const DocLine *> cellLines(const DocGridCell &cell, const QList<DocLine> &lines)
{
    QList<const DocLine *> found;
    if (cell.contentKind == DocGridCell::OneLine && cell.contentLine >= 0 && cell.contentLine < lines.size()) {
        found.append(&lines[cell.contentLine]);
    } else if (cell.contentKind == DocGridCell::SeveralLines) {
        for (const DocLine &line : lines) {
            if (centreInside(line, cell.box))
                found.append(&line);
        }
    }
    if (cell.strayLines.isEmpty())
        return found;
    for (int index : cell.strayLines) {
        // Compares addresses, so a stray line that was already picked by its centre is not listed
        // twice.
        if (index >= 0 && index < lines.size() && !found.contains(&lines[index]))
            found.append(&lines[index]);
    }
    return inReadingOrder(found);
}

bool showsText(const DocGridCell &cell, const QList<DocLine> &lines)
{
    const auto valid = [&lines](int index) { return index >= 0 && index < lines.size(); };
    if (cell.contentKind == DocGridCell::OneLine && valid(cell.contentLine))
        return true;
    if (std::any_of(cell.strayLines.begin(), cell.strayLines.end(), valid))
        return true;
    return cell.contentKind == DocGridCell::SeveralLines &&
           std::any_of(lines.begin(), lines.end(), [&cell](const DocLine &line) { return centreInside(line, cell.box); });
}

bool textBox(const QList<const DocLine *> &lines, DocBox *box)
{
    // The first span sets the box outright, since a union with the caller's initial values could
    // stretch it. Without spans the box is left untouched.
    bool any = false;
    for (const DocLine *line : lines) {
        for (const DocSpan &span : line->spans) {
            if (!any) {
                *box = span.box;
                any = true;
                continue;
            }
            box->x0 = std::min(box->x0, span.box.x0);
            box->y0 = std::min(box->y0, span.box.y0);
            box->x1 = std::max(box->x1, span.box.x1);
            box->y1 = std::max(box->y1, span.box.y1);
        }
    }
    return any;
}

TextPlacement placeText(const DocBox &text, const DocBox &cell, bool allowRight)
{
    TextPlacement placement;
    // Text reaching beyond the cell's edge counts as having no gap there.
    const int left = std::max(0, text.x0 - cell.x0);
    const int right = std::max(0, cell.x1 - text.x1);
    if (left == 0) {
        placement.horizontal = Left;
    } else if (nearlyEqual(left, right)) {
        placement.horizontal = Centre;
    } else if (allowRight && (right == 0 || 3 * right < 2 * left)) {
        // Cross-multiplied to stay in whole numbers: gaps of 30 and 20 give 60 < 60, which fails,
        // so the text stays left with an indent of 30.
        placement.horizontal = Right;
        placement.indentPixels = right;
    } else {
        placement.horizontal = Left;
        placement.indentPixels = left;
    }
    const int top = std::max(0, text.y0 - cell.y0);
    const int bottom = std::max(0, cell.y1 - text.y1);
    if (top == 0)
        placement.vertical = Top;
    else if (bottom == 0)
        placement.vertical = Bottom;
    else if (nearlyEqual(top, bottom))
        placement.vertical = Middle;
    else
        placement.vertical = top < bottom ? Top : Bottom;
    return placement;
}

} // namespace gridcell
