// The sheet builder: one page's layout grid into a worksheet.
//
// Example at 300 dots per inch, page 4 converted as the second selected
// page, one sheet per page: the grid has columns 300 and 900 pixels wide and
// rows 100 and 60 high. Sheet 2 is named "Page 4"; its columns become 1440
// and 4320 twips, its rows 480 and 288. A grid cell at row 0, column 0 with
// one extra column is the merge A1:B1. Its ruled cell has a 0.5-point black
// rule on top and a 3-point rule at the bottom, both edges shared with the
// block: the cells A1 and B1 get a "thin" top and a "thick" bottom, A1 alone
// the range's left edge and B1 its right edge (neither has a rule there, so
// no side is set). Its line "Total" in Arial 9 sits x 1000..1180 in the cell
// x 0..1200: right gap 20, left gap 1000, so the text is right aligned with
// an indent of 20 px = 5 points, and "Total" becomes a shared string with
// one run whose index goes to A1 only. A merge never reaches into cells an
// earlier merge of the page covers, and an empty cell's merge never hides a
// text's first cell (MergeCoverage.h).

#include "GridCellText.h"
#include "MergeCoverage.h"
#include "XlsxWriter.h"

#include <algorithm>
#include <cmath>

namespace {

// The ruled cell's border slot (top, left, bottom, right) of a sheet side.
int ruledSlot(int side)
{
    switch (side) {
    case xlsx::LeftSide: return 1;
    case xlsx::TopSide: return 0;
    case xlsx::RightSide: return 3;
    default: return 2;
    }
}

// A rule was found on a side when its colour is not fully transparent.
bool hasRule(std::uint32_t argb) { return (argb >> 24) != 0; }

int pixelsToTwips(int pixels, int resolution) { return int(std::lround(pixels * 1440.0 / resolution)); }
int pixelsToPoints(int pixels, int resolution) { return int(std::lround(pixels * 72.0 / resolution)); }

// Borders and fill of a grid cell from its ruled cell: only the block's
// edges that lie on the ruled cell's edges take its rules; a rule below 2
// points is thin, a wider one thick.
void applyRuledCell(CXlsxWriter &writer, const DocGridCell &cell, const DocRuledCell &ruled, CCellRangeStyle &style)
{
    if (ruled.fill != 0) {
        CFillInfo fill;
        fill.color = ruled.fill;
        fill.pattern = xlsx::PatternSolid;
        style.fill = std::max(0, writer.AddFill(fill));
    }
    for (int side = 0; side < 4; ++side) {
        const int slot = ruledSlot(side);
        if (!cell.sharedEdges[side] || !hasRule(ruled.borderColor[slot]))
            continue;
        style.borderColor[side] = ruled.borderColor[slot];
        style.borderStyle[side] = ruled.borderWidth[slot] < 2 ? xlsx::BorderThin : xlsx::BorderThick;
    }
}

// The runs of the cell's lines; a line after the first starts with a blank
// so that its words stay apart from the previous line's.
CSharedString cellText(const QList<const DocLine *> &lines)
{
    CSharedString text;
    for (int l = 0; l < lines.size(); ++l) {
        for (int s = 0; s < lines[l]->spans.size(); ++s) {
            const DocSpan &span = lines[l]->spans[s];
            CSharedRun run;
            run.text = l > 0 && s == 0 ? QStringLiteral(" ") + span.text : span.text;
            run.fontName = span.fontName;
            run.size = span.fontSize;
            run.bold = span.bold;
            run.italic = span.italic;
            run.underline = span.underline;
            run.red = span.red;
            run.green = span.green;
            run.blue = span.blue;
            text.runs.append(run);
        }
    }
    return text;
}

// The first span of the lines (textBox found one).
const DocSpan &firstSpan(const QList<const DocLine *> &lines)
{
    for (const DocLine *line : lines) {
        if (!line->spans.isEmpty())
            return line->spans.first();
    }
    Q_UNREACHABLE();
}

CFontInfo fontOf(const DocSpan &span)
{
    CFontInfo font;
    font.name = span.fontName;
    font.size = span.fontSize;
    font.color = std::uint32_t(span.red) << 16 | std::uint32_t(span.green) << 8 | span.blue;
    font.bold = span.bold;
    font.italic = span.italic;
    font.underline = span.underline;
    return font;
}

} // namespace

bool CXlsxWriter::AddPage(int ordinal, int pageNumber, const DocTableInput &grid, const QString &backgroundFile)
{
    const int sheet = m_eachPage ? ordinal - 1 : 0;
    if (!SheetAt(sheet) || grid.resolution <= 0)
        return false;
    if (!backgroundFile.isEmpty()) {
        std::unique_ptr<COOXImage> picture = LoadPicture(backgroundFile);
        if (!picture)
            return false;
        const int pictureIndex = AddPicture(std::move(picture));
        if (pictureIndex < 0)
            return false;
        m_sheets[sheet]->picture = pictureIndex;
    }

    SetSheetName(sheet, m_eachPage ? QStringLiteral("Page %1").arg(pageNumber) : QStringLiteral("All Page"));
    const int rows = int(grid.rowHeights.size());
    const int columns = int(grid.columnWidths.size());
    if (!SetSheetGrid(sheet, rows, columns))
        return false;
    for (int r = 0; r < rows; ++r)
        SetRowHeight(sheet, r, pixelsToTwips(grid.rowHeights[r], grid.resolution));
    for (int c = 0; c < columns; ++c)
        SetColumnWidth(sheet, c, pixelsToTwips(grid.columnWidths[c], grid.resolution));

    gridcell::MergeCoverage coverage(rows, columns);
    for (const DocGridCell &cell : grid.gridCells) {
        if (gridcell::showsText(cell, grid.lines))
            coverage.MarkTextStart(cell.row, cell.column);
    }
    for (const DocGridCell &cell : grid.gridCells) {
        if (m_stopRequested && m_stopRequested())
            return false;
        if (cell.row < 0 || cell.column < 0 || cell.row >= rows || cell.column >= columns)
            continue;
        const QList<const DocLine *> lines = gridcell::inReadingOrder(gridcell::cellLines(cell, grid.lines));
        const gridcell::CellRange range = coverage.Take(
            gridcell::CellRange{cell.row, cell.row + std::max(0, cell.extraRows), cell.column,
                                cell.column + std::max(0, cell.extraColumns)},
            lines.isEmpty());
        const int lastRow = range.lastRow;
        const int lastColumn = range.lastColumn;
        if (lastRow > cell.row || lastColumn > cell.column)
            AddMerge(sheet, cell.column, cell.row, lastColumn, lastRow);

        CCellRangeStyle style;
        if (cell.tableCell >= 0 && cell.tableCell < grid.ruledCells.size())
            applyRuledCell(*this, cell, grid.ruledCells[cell.tableCell], style);

        DocBox text;
        if (gridcell::textBox(lines, &text)) {
            style.font = std::max(0, AddFont(fontOf(firstSpan(lines))));
            const gridcell::TextPlacement placement = gridcell::placeText(text, cell.box, true);
            style.horizontal = placement.horizontal;
            style.vertical = placement.vertical;
            style.indent = pixelsToPoints(placement.indentPixels, grid.resolution);
            style.text = AddSharedString(cellText(lines));
        }
        if (!SetCellRange(sheet, cell.row, cell.column, lastRow, lastColumn, style))
            return false;
    }
    return true;
}
