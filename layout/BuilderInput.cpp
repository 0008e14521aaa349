#include "BuilderInput.h"

namespace layout {

DocLine toDocLine(const PageLine &line)
{
    DocLine copy;
    copy.box = {line.box.x0, line.box.y0, line.box.x1, line.box.y1};
    copy.spans.reserve(line.spans.size());
    for (const PageSpan &span : line.spans) {
        DocSpan s;
        s.box = {span.box.x0, span.box.y0, span.box.x1, span.box.y1};
        s.text = span.text;
        s.fontName = QString::fromUtf8(span.fontFamily());
        s.fontSize = span.fontSize;
        // The style flags become plain booleans: any value other than 0 counts as set.
        s.bold = span.bold != 0;
        s.italic = span.italic != 0;
        s.underline = span.underline != 0;
        s.red = span.red;
        s.green = span.green;
        s.blue = span.blue;
        s.letterSpacing = span.letterSpacing;
        copy.spans.append(s);
    }
    return copy;
}

DocGridCell toDocGridCell(const GridCell &cell)
{
    DocGridCell copy;
    copy.row = cell.row;
    copy.column = cell.column;
    copy.extraRows = cell.extraRows;
    copy.extraColumns = cell.extraColumns;
    copy.box = {cell.x0, cell.y0, cell.x1, cell.y1};
    copy.contentKind = cell.contentKind;
    copy.contentLine = cell.contentLine;
    copy.tableCell = cell.tableCell;
    copy.strayLines = cell.strayLines;
    // The loop below copies edges by position, so both sides must number them alike. If the
    // enumeration is ever reordered, the build stops here instead of left and top silently
    // changing places.
    static_assert(LeftEdge == 0 && TopEdge == 1 && RightEdge == 2 && BottomEdge == 3,
                  "the builders keep shared edges as left, top, right, bottom");
    for (int side = 0; side < 4; ++side)
        copy.sharedEdges[side] = cell.sharedEdges[side];
    return copy;
}

DocRuledCell toDocRuledCell(const TableCell &cell)
{
    DocRuledCell copy;
    copy.box = {cell.left, cell.top, cell.right, cell.bottom};
    // Borders go in the order top, left, bottom, right, unlike the shared edges of a grid cell,
    // which start with left. So borderWidth[1] is the left border, while sharedEdges[1] is the top
    // edge. Widths and colours must be listed in the same order, since one index serves both.
    const std::int32_t widths[4] = {cell.borderTop, cell.borderLeft, cell.borderBottom, cell.borderRight};
    const std::uint32_t colors[4] = {cell.colorTop, cell.colorLeft, cell.colorBottom, cell.colorRight};
    for (int i = 0; i < 4; ++i) {
        copy.borderWidth[i] = widths[i];
        copy.borderColor[i] = colors[i];
    }
    copy.fill = cell.fill;
    return copy;
}

DocTableInput toDocTableInput(const LayoutGrid &grid, const QList<GridCell> &gridCells,
                              const QList<PageLine> &lines, const QList<TableCell> &cells, int resolution)
{
    DocTableInput input;
    input.columnWidths = grid.columnWidths;
    input.rowHeights = grid.rowHeights;
    input.resolution = resolution;
    // Item i of each input list becomes item i of its copy, so an index into the lines is still
    // right afterwards. Empty lists simply give empty lists.
    input.lines.reserve(lines.size());
    for (const PageLine &line : lines)
        input.lines.append(toDocLine(line));
    input.gridCells.reserve(gridCells.size());
    for (const GridCell &cell : gridCells)
        input.gridCells.append(toDocGridCell(cell));
    input.ruledCells.reserve(cells.size());
    for (const TableCell &cell : cells)
        input.ruledCells.append(toDocRuledCell(cell));
    return input;
}

} // namespace layout
