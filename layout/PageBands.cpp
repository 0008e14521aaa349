// Page grouping, walked through a small page (2480 x 3508 px at 300 dpi).
//
// After the clean-up the page holds a heading at y 100..160, one table with
// the box (top 400, left 300, bottom 900, right 2000) plus a note "see
// below" at x 2050..2400 beside it, and a two-column block under the table
// whose lines interleave (left column rows at 1000, 1060, ..., right column
// rows at 1020, 1080, ...).
//
//   splitPageIntoBands  cursor y = 0 < 400: a text band (0, 0, 2480, 400)
//                       takes the heading. Some line lies right of the table
//                       within its rows, so the table band widens to the
//                       page's right edge: (300, 400, 2480, 900); it takes
//                       the table's lines and the note, and those lines and
//                       the cells move by (-300, -400). y = 900 < 3508: a
//                       last text band (0, 900, 2480, 3508) takes the block.
//   pullConflictingLines (the driver runs it on a text band's lines) sorts
//                       the block by x0, then y0: the left column comes
//                       first and is kept (its rows do not overlap); each
//                       right-column line overlaps a kept left line
//                       vertically without sharing its row (same height, but
//                       tops 20 px apart is not within a tenth of it), so it
//                       conflicts and is pulled. The pulled lines have no
//                       conflicts among themselves, so they become one text
//                       box: a region of kind FramedBox with their bounding
//                       box, lines relative to its corner.
//   boxLeftoverLines    lines no band took (none here) would form one more
//                       text box.
//   collectTextBoxLines moves page lines inside framed boxes found by the
//                       extraction into them; a framed box with no text is
//                       plain vector graphics.

#include "PageBands.h"

#include "ConvProgress.h"
#include "LineCleanup.h"

#include <algorithm>
#include <cstdlib>

namespace pagelayout {

namespace {

PixelBox cellBox(const TableCell &cell) { return {cell.left, cell.top, cell.right, cell.bottom}; }

void appendBand(LayoutPage &page, const PixelBox &box)
{
    PageBand band;
    band.box = box;
    band.lines = takeLinesInRect(page.lines, box);
    page.bands.append(std::move(band));
}

void appendTextBox(LayoutPage &page, const PixelBox &box, QList<PageLine> &&lines)
{
    PictureRegion region;
    region.kind = FramedBox;
    region.pixelBox = box;
    region.lines = std::move(lines);
    page.regions.append(std::move(region));
}

// Two lines overlapping vertically share a row when their heights are close
// and their tops nearly equal; the shorter one takes the taller one's row.
bool shareRow(PageLine &l, PageLine &k)
{
    const double hL = l.box.y1 - l.box.y0;
    const double hK = k.box.y1 - k.box.y0;
    const double dy = std::abs(l.box.y0 - k.box.y0);
    if (hL <= hK) {
        if (!(hL / hK > 0.6 && dy / hL < 0.1))
            return false;
        l.box.y0 = k.box.y0;
        l.box.y1 = k.box.y1;
    } else {
        if (!(hK / hL > 0.6 && dy / hL < 0.1))
            return false;
        k.box.y0 = l.box.y0;
        k.box.y1 = l.box.y1;
    }
    return true;
}

// Whether line l collides with kept line k without sharing its row.
bool conflicts(PageLine &l, PageLine &k)
{
    const int hL = l.box.y1 - l.box.y0;
    const int hK = k.box.y1 - k.box.y0;
    if (hL <= 0 || hK <= 0)
        return false; // a line without height collides with nothing
    const bool insideK = l.box.y0 >= k.box.y0 && l.box.y1 <= k.box.y1;
    const bool overlap = k.box.y0 < l.box.y1 && l.box.y0 < k.box.y1;
    if (insideK)
        return double(hL) / hK <= 0.6;
    if (overlap)
        return !shareRow(l, k);
    return false;
}

} // namespace

void LayoutPage::clear()
{
    lines.clear();
    cells.clear();
    bands.clear();
    regions.clear();
}

QList<PageLine> takeLinesInRect(QList<PageLine> &lines, const PixelBox &rect)
{
    QList<PageLine> taken;
    for (int i = int(lines.size()) - 1; i >= 0; --i) {
        if (conv::stopIsRequested())
            break;
        if (boxInside(lines[i].box, rect))
            taken.append(lines.takeAt(i));
    }
    return taken;
}

bool hasLineInRect(const QList<PageLine> &lines, const PixelBox &rect)
{
    for (const PageLine &line : lines) {
        if (conv::stopIsRequested())
            return false;
        if (boxInside(line.box, rect))
            return true;
    }
    return false;
}

void splitPageIntoBands(LayoutPage &page, const QList<QList<TableCell>> &tables, const QList<TableCell> &tableBoxes)
{
    const int w = page.width;
    const int h = page.height;
    int y = 0;
    const int count = int(std::min(tables.size(), tableBoxes.size()));
    for (int t = 0; t < count; ++t) {
        if (conv::stopIsRequested())
            return;
        PixelBox box = cellBox(tableBoxes[t]);
        if (y < box.y0)
            appendBand(page, {0, y, w, box.y0});
        // Text beside the table belongs to the table's band.
        if (box.x0 > 0 && hasLineInRect(page.lines, {0, box.y0, box.x0, box.y1}))
            box.x0 = 0;
        if (box.x1 < w && hasLineInRect(page.lines, {box.x1, box.y0, w, box.y1}))
            box.x1 = w;

        PageBand band;
        band.box = box;
        band.isTable = 1;
        band.lines = takeLinesInRect(page.lines, box);
        band.cells = tables[t];
        translateLines(band.lines, -box.x0, -box.y0);
        translateCells(band.cells, -box.x0, -box.y0);
        page.bands.append(std::move(band));
        y = box.y1;
    }
    if (y < h)
        appendBand(page, {0, y, w, h});
}

void sortLinesByPosition(QList<PageLine> &lines)
{
    std::stable_sort(lines.begin(), lines.end(), [](const PageLine &a, const PageLine &b) {
        return a.box.x0 != b.box.x0 ? a.box.x0 < b.box.x0 : a.box.y0 < b.box.y0;
    });
}

int findConflictingLines(QList<PageLine> &lines, QList<int> &indices)
{
    indices.clear();
    if (lines.isEmpty())
        return 0;
    QList<int> kept{0};
    for (int l = 1; l < lines.size(); ++l) {
        if (conv::stopIsRequested())
            break;
        bool conflicting = false;
        for (int k : kept) {
            if (conflicts(lines[l], lines[k])) {
                conflicting = true;
                break;
            }
        }
        if (conflicting)
            indices.append(l);
        else
            kept.append(l);
    }
    return int(indices.size());
}

void pullConflictingLines(LayoutPage &page, QList<PageLine> &lines)
{
    if (lines.size() < 2)
        return;
    sortLinesByPosition(lines);
    QList<PageLine> pulled;
    for (int pass = 0; pass < 10 && lines.size() >= 2; ++pass) {
        if (conv::stopIsRequested())
            break;
        QList<int> indices;
        if (findConflictingLines(lines, indices) == 0)
            break;
        for (int i = int(indices.size()) - 1; i >= 0; --i)
            pulled.append(lines.takeAt(indices[i]));
    }
    if (pulled.isEmpty())
        return;
    pullConflictingLines(page, pulled);
    const PixelBox box = boundingBox(pulled);
    translateLines(pulled, -box.x0, -box.y0);
    appendTextBox(page, box, std::move(pulled));
}

void boxLeftoverLines(LayoutPage &page)
{
    if (page.lines.isEmpty())
        return;
    sortLinesByPosition(page.lines);
    QList<PageLine> leftover = std::move(page.lines);
    page.lines.clear();
    const PixelBox box = boundingBox(leftover); // kept as it is after the pull
    pullConflictingLines(page, leftover);
    if (leftover.isEmpty())
        return;
    translateLines(leftover, -box.x0, -box.y0);
    appendTextBox(page, box, std::move(leftover));
}

void collectTextBoxLines(LayoutPage &page)
{
    for (PictureRegion &region : page.regions) {
        if (conv::stopIsRequested())
            return;
        if (region.kind != FramedBox)
            continue;
        QList<PageLine> found = takeLinesInRect(page.lines, region.pixelBox);
        translateLines(found, -region.pixelBox.x0, -region.pixelBox.y0);
        region.lines.append(std::move(found));
        // A text box made by the grouping already holds its lines.
        if (region.lines.isEmpty())
            region.kind = VectorGraphics;
    }
}

} // namespace pagelayout
