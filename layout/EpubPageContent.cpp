// Text and tables of a book page. For a page with a heading, a ruled table
// and a paragraph below it:
//
//   bands:   text band (0, 0)-(2480, 400) with the heading; table band
//            (300, 400)-(2000, 900); last text band (0, 900)-(2480, 3508).
//   band 1:  the flow starts at 0 pt, gets a spacer and the heading, and a
//            filler line down to 96 pt (400 px), the band's bottom.
//   band 2:  a table of the band's cells: its edges make the columns and
//            rows; it is indented by 72 pt (300 px); spacer lines take up
//            the band's height above and below the table, so the flow
//            reaches 216 pt (900 px) after it.
//   band 3:  the flow restarts at 216 pt with the paragraph's lines; the
//            last band gets no filler.
//
// Lines that collide with others without sharing their row are pulled out
// of their band into text boxes, written over the page at their place.

#include "EpubPageContent.h"

#include "ConvProgress.h"
#include "EpubTextFlow.h"
#include "LayoutGrid.h"
#include "RuledTables.h"

#include <algorithm>

namespace layout {

namespace {

int edgeIndex(const QList<int> &edges, int value)
{
    return int(std::lower_bound(edges.begin(), edges.end(), value) - edges.begin());
}

QList<int> sortedEdges(QList<int> edges)
{
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

// A rule thinner than half a point has the width 0 but still its colour.
qint64 borderColor(int width, std::uint32_t argb)
{
    return width > 0 || (argb >> 24) != 0 ? qint64(argb & 0xFFFFFFu) : -1;
}

// A spacer line of the flow; nothing for less than 0.1 point.
void addSpacer(QList<epub::FlowItem> &flow, float height)
{
    if (height < 0.1f)
        return;
    epub::FlowItem item;
    item.line.height = height;
    flow.append(item);
}

void appendLines(QList<epub::FlowItem> &flow, const QList<epub::TextLine> &lines)
{
    for (const epub::TextLine &line : lines) {
        epub::FlowItem item;
        item.line = line;
        flow.append(item);
    }
}

bool addTextBand(epub::Book &book, epub::BookPage &bookPage, const pagelayout::PageBand &band, bool lastBand)
{
    EpubTextFlow flow(book, flowPoints(band.box.y0));
    if (!band.lines.isEmpty()) {
        LayoutGrid grid;
        QList<GridCell> cells;
        if (!buildLayoutGrid(band.box.x0, band.box.y0, band.box.x1, band.box.y1, &band.lines, nullptr, &grid, &cells))
            return false;
        flow.addLines(band.lines, cells);
    }
    if (!lastBand)
        flow.fillTo(flowPoints(band.box.y1));
    appendLines(bookPage.flow, flow.lines());
    return true;
}

bool addTextBox(epub::Book &book, epub::BookPage &bookPage, const PixelBox &box, const QList<PageLine> &lines);

bool centredIn(const PixelBox &box, const TableCell &cell)
{
    const int cx = (box.x0 + box.x1) / 2;
    const int cy = (box.y0 + box.y1) / 2;
    return cx >= cell.left && cx < cell.right && cy >= cell.top && cy < cell.bottom;
}

bool addTableBand(epub::Book &book, epub::BookPage &bookPage, const pagelayout::PageBand &band)
{
    epub::FlowItem item;
    item.isTable = true;
    item.table = bookTable(book, band.cells, band.lines);
    int top = band.box.y1 - band.box.y0;
    int bottom = 0;
    int left = band.box.x1 - band.box.x0;
    for (const TableCell &cell : band.cells) {
        top = std::min(top, cell.top);
        bottom = std::max(bottom, cell.bottom);
        left = std::min(left, cell.left);
    }
    if (band.cells.isEmpty())
        top = bottom = left = 0;
    item.table.indent = flowPoints(band.box.x0 + left);
    addSpacer(bookPage.flow, flowPoints(top));
    bookPage.flow.append(item);
    addSpacer(bookPage.flow, flowPoints(band.box.y1 - band.box.y0 - bottom));
    // Text beside the table (in the band, in no cell) is laid over the page.
    QList<PageLine> beside;
    for (const PageLine &line : band.lines) {
        if (std::none_of(band.cells.begin(), band.cells.end(),
                         [&line](const TableCell &cell) { return centredIn(line.box, cell); }))
            beside.append(line);
    }
    return addTextBox(book, bookPage, band.box, beside);
}

// Lines relative to the box's corner laid over the page at the box.
bool addTextBox(epub::Book &book, epub::BookPage &bookPage, const PixelBox &box, const QList<PageLine> &lines)
{
    if (lines.isEmpty())
        return true;
    LayoutGrid grid;
    QList<GridCell> cells;
    if (!buildLayoutGrid(0, 0, std::max(1, box.x1 - box.x0), std::max(1, box.y1 - box.y0), &lines, nullptr, &grid,
                         &cells))
        return false;
    EpubTextFlow flow(book, 0.0f);
    flow.addLines(lines, cells);
    epub::TextBox textBox;
    textBox.left = float(epub::pixelsToPoints(box.x0, 300));
    textBox.top = float(epub::pixelsToPoints(box.y0, 300));
    textBox.right = float(epub::pixelsToPoints(box.x1, 300));
    textBox.bottom = float(epub::pixelsToPoints(box.y1, 300));
    textBox.lines = flow.lines();
    bookPage.textBoxes.append(textBox);
    return true;
}

} // namespace

epub::TableInfo bookTable(epub::Book &book, const QList<TableCell> &cells, const QList<PageLine> &lines)
{
    epub::TableInfo table;
    if (cells.isEmpty())
        return table;
    QList<int> columns;
    QList<int> rows;
    for (const TableCell &cell : cells) {
        columns << cell.left << cell.right;
        rows << cell.top << cell.bottom;
    }
    columns = sortedEdges(columns);
    rows = sortedEdges(rows);
    table.width = flowPoints(columns.last() - columns.first());
    table.rowCount = int(rows.size()) - 1;

    QList<TableCell> ordered = cells;
    std::sort(ordered.begin(), ordered.end(), [](const TableCell &a, const TableCell &b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    for (const TableCell &cell : ordered) {
        epub::TableCellInfo info;
        info.row = edgeIndex(rows, cell.top);
        info.column = edgeIndex(columns, cell.left);
        info.rowSpan = std::max(1, edgeIndex(rows, cell.bottom) - info.row);
        info.columnSpan = std::max(1, edgeIndex(columns, cell.right) - info.column);
        info.width = flowPoints(cell.right - cell.left);
        info.height = flowPoints(cell.bottom - cell.top);
        info.borderTop = borderColor(cell.borderTop, cell.colorTop);
        info.borderRight = borderColor(cell.borderRight, cell.colorRight);
        info.borderBottom = borderColor(cell.borderBottom, cell.colorBottom);
        info.borderLeft = borderColor(cell.borderLeft, cell.colorLeft);
        info.background = (cell.fill >> 24) == 0 ? 0xFFFFFFu : (cell.fill & 0xFFFFFFu);
        int textLeft = cell.right;
        for (const PageLine &line : lines) {
            if (!centredIn(line.box, cell))
                continue;
            textLeft = std::min(textLeft, line.box.x0);
            for (const PageSpan &span : line.spans) {
                if (!isWingdingsBullet(span))
                    info.runs.append({span.text, bookFont(book, span), 0.0f});
            }
        }
        if (textLeft > cell.left && textLeft < cell.right)
            info.padding = flowPoints(textLeft - cell.left);
        table.cells.append(info);
    }
    return table;
}

bool addPageText(epub::Book &book, pagelayout::LayoutPage &page)
{
    epub::BookPage *bookPage = book.currentPage();
    if (!bookPage)
        return false;
    QList<QList<TableCell>> tables;
    QList<TableCell> tableBoxes;
    int tableCount = 0;
    pagelayout::collectTextBoxLines(page);
    groupTableCells(page.cells, tables, tableBoxes, tableCount);
    pagelayout::splitPageIntoBands(page, tables, tableBoxes);
    for (pagelayout::PageBand &band : page.bands) {
        if (!band.isTable)
            pagelayout::pullConflictingLines(page, band.lines);
    }
    pagelayout::boxLeftoverLines(page);
    for (int i = 0; i < page.bands.size(); ++i) {
        if (conv::stopIsRequested())
            return false;
        const pagelayout::PageBand &band = page.bands.at(i);
        const bool added = band.isTable ? addTableBand(book, *bookPage, band)
                                        : addTextBand(book, *bookPage, band, i + 1 == page.bands.size());
        if (!added)
            return false;
    }
    for (const PictureRegion &region : page.regions) {
        if (region.kind == FramedBox && !addTextBox(book, *bookPage, region.pixelBox, region.lines))
            return false;
    }
    return !conv::stopIsRequested();
}

} // namespace layout
