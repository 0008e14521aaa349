// The builder's table step: one table band becomes one CTableInfo.
//
// Example at 300 dots per inch: a grid of 3 columns (300, 600, 300 pixels)
// and 2 rows (100, 100 pixels) in a band whose left edge is at x 150. The
// table is indented by 150 px = 720 twips; columns become 1440, 2880, 1440
// twips, rows 480, 480. A grid cell at row 0, column 0 with one extra column
// becomes the merge range rows 0..0, columns 0..1. Its ruled cell has a black
// stroke (width 0) on top and a 2-point bar at the bottom: the border set gets
// top style 1 and bottom style 5. Its text "Total" spans x 100..400 inside
// the cell's x 0..900: left gap 100, right gap 500, so the text is not
// centred (100 / 500 <= 0.9) and the cell is left-aligned with an indent of
// 100 px = 24 points. Vertically the text (y 20..80) has gaps of 20 above
// and below: centred; its line height is 80 px = 19 points (text bottom minus
// cell top).
//
// Merge ranges never overlap: a range reaching into cells an earlier range
// (in row-then-column order) already covers ends before them. Say the grid
// cell at row 0, column 2 spans rows 0..3 (a shaded column) and the cell at
// row 2, column 0 spans columns 0..2 (a line of text running right across
// it): the second range becomes columns 0..1. (A range over a cell that
// is not merged is kept whole and written in its place.) A writer lays each row out
// from its ranges, so overlapping ones would give a row more cells than the
// table has columns, and readers would draw the extra cells (fill and all)
// past the table's edge.
//
// The range of an empty grid cell also ends before the first cell of any
// grid cell with text, as a covered cell is not written: an empty strip at
// row 4 over columns 0..2 would hide the entry "45" starting at row 4,
// column 2, and becomes columns 0..1. A text keeps its range (its words
// need the room); a text whose first cell an earlier text's range covers is
// added to that text, so no text is lost.

#include "DocModel.h"
#include "GridCellText.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// A rule was found on a side when its colour is not fully transparent.
bool hasRule(std::uint32_t argb) { return (argb >> 24) != 0; }

std::uint32_t toColorRef(std::uint32_t argb) { return (argb >> 16 & 0xFF) | (argb & 0xFF00) | (argb & 0xFF) << 16; }

template <typename T>
int addUnique(BArray<T> &list, const T &value)
{
    for (int i = 0; i < list.GetSize(); ++i) {
        if (std::memcmp(&list[i], &value, sizeof(T)) == 0)
            return i;
    }
    return list.Add(value);
}

int pointsOf(double pixels, int resolution) { return int(std::lround(pixels * 72.0 / resolution)); }

void alignText(const DocBox &text, const DocBox &cell, int resolution, CTableCellStyle *style)
{
    const gridcell::TextPlacement placement = gridcell::placeText(text, cell, false);
    style->hAlign = placement.horizontal;
    style->vAlign = placement.vertical;
    if (placement.indentPixels > 0)
        style->indent = pointsOf(placement.indentPixels, resolution);
    style->lineHeight = pointsOf(text.y1 - cell.y0, resolution);
}

// Which cells of the table the merge ranges taken so far cover. A cell of
// its own covers nothing: a range over it is written in its place, as
// before, and breaks no row. The first cells of the grid cells with text
// are known from the start, and no range of an empty cell covers them.
class MergeCoverage
{
public:
    MergeCoverage(int rows, int columns)
        : m_columns(columns), m_owner(size_t(rows) * size_t(columns), -1), m_textStart(m_owner.size(), 0)
    {
    }

    void MarkTextStart(int row, int column) { m_textStart[Index(row, column)] = 1; }

    // The part of the wanted range that covers no cell taken before (and,
    // for an empty cell, no text's first cell): its columns end before the
    // first such cell of its first row, its rows before the first row with
    // such a cell among those columns. A result of more than one cell is
    // taken. A range whose first cell is taken already comes back as that
    // one cell.
    CTableMerge Take(CTableMerge wanted, bool empty)
    {
        if (IsTaken(wanted.firstRow, wanted.firstColumn))
            return CTableMerge{wanted.firstRow, wanted.firstRow, wanted.firstColumn, wanted.firstColumn};
        int lastColumn = wanted.firstColumn;
        while (lastColumn < wanted.lastColumn && IsFree(wanted.firstRow, lastColumn + 1, empty))
            ++lastColumn;
        int lastRow = wanted.firstRow;
        while (lastRow < wanted.lastRow && RowIsFree(lastRow + 1, wanted.firstColumn, lastColumn, empty))
            ++lastRow;
        if (lastRow > wanted.firstRow || lastColumn > wanted.firstColumn) {
            const int owner = int(Index(wanted.firstRow, wanted.firstColumn));
            for (int r = wanted.firstRow; r <= lastRow; ++r)
                for (int c = wanted.firstColumn; c <= lastColumn; ++c)
                    m_owner[Index(r, c)] = owner;
        }
        return CTableMerge{wanted.firstRow, lastRow, wanted.firstColumn, lastColumn};
    }

    bool IsTaken(int row, int column) const { return m_owner[Index(row, column)] >= 0; }
    // The row * columns + column of the first cell of the range covering
    // the cell; -1 when none does.
    int OwnerOf(int row, int column) const { return m_owner[Index(row, column)]; }

private:
    size_t Index(int row, int column) const { return size_t(row) * size_t(m_columns) + size_t(column); }
    bool IsFree(int row, int column, bool empty) const
    {
        return !IsTaken(row, column) && !(empty && m_textStart[Index(row, column)]);
    }
    bool RowIsFree(int row, int firstColumn, int lastColumn, bool empty) const
    {
        for (int c = firstColumn; c <= lastColumn; ++c)
            if (!IsFree(row, c, empty))
                return false;
        return true;
    }

    int m_columns;
    std::vector<int> m_owner;
    std::vector<char> m_textStart;
};

// Shows runs in the cell, after any text shown there already, as words of
// their own.
void addCellText(CTableInfo &table, CTableCellRef &ref, QList<CTableRun> runs)
{
    if (ref.textIndex < 0) {
        table.texts.append(runs);
        ref.textIndex = int(table.texts.size()) - 1;
        return;
    }
    QList<CTableRun> &text = table.texts[ref.textIndex];
    if (!text.isEmpty() && !runs.isEmpty())
        runs.front().text.prepend(QLatin1Char(' '));
    text += runs;
}

static_assert(int(gridcell::Left) == CellLeft && int(gridcell::Centre) == CellCenter && int(gridcell::Right) == CellRight);
static_assert(int(gridcell::Top) == CellTop && int(gridcell::Middle) == CellMiddle && int(gridcell::Bottom) == CellBottom);

} // namespace

bool CDocModel::AddTable(const DocTableInput &input)
{
    if (!m_currentPage || !m_currentPage->TextFlow() || input.resolution <= 0 || input.columnWidths.isEmpty() ||
        input.rowHeights.isEmpty())
        return false;
    const double scale = 1440.0 / input.resolution;
    const auto twips = [&](double pixels) { return int(std::lround(pixels * scale)); };

    auto table = std::make_unique<CTableInfo>();
    table->indent = twips(input.band.x0);
    for (int width : input.columnWidths)
        table->columnWidths.Add(twips(width));
    for (int height : input.rowHeights)
        table->rowHeights.Add(twips(height));
    const int rows = table->RowCount();
    const int columns = table->ColumnCount();
    if (!table->cells.SetSize(rows * columns))
        return false;
    for (int i = 0; i < rows * columns; ++i)
        table->cells[i] = CTableCellRef();
    MergeCoverage coverage(rows, columns);

    std::vector<bool> holdsText(size_t(input.gridCells.size()), false);
    for (qsizetype i = 0; i < input.gridCells.size(); ++i) {
        const DocGridCell &cell = input.gridCells[i];
        holdsText[size_t(i)] = !gridcell::cellLines(cell, input.lines).isEmpty();
        if (holdsText[size_t(i)] && cell.row >= 0 && cell.column >= 0 && cell.row < rows && cell.column < columns)
            coverage.MarkTextStart(cell.row, cell.column);
    }
    // Grid cells may overlap: a line two of them hold shows in the first.
    std::vector<bool> lineWritten(size_t(input.lines.size()), false);
    for (qsizetype i = 0; i < input.gridCells.size(); ++i) {
        const DocGridCell &cell = input.gridCells[i];
        if (cell.row < 0 || cell.column < 0 || cell.row >= rows || cell.column >= columns)
            continue;
        const bool firstCellTaken = coverage.IsTaken(cell.row, cell.column);
        const CTableMerge range =
            coverage.Take(CTableMerge{cell.row, std::min(rows - 1, cell.row + std::max(0, cell.extraRows)),
                                      cell.column, std::min(columns - 1, cell.column + std::max(0, cell.extraColumns))},
                          !holdsText[size_t(i)]);
        if (range.lastRow > range.firstRow || range.lastColumn > range.firstColumn)
            table->merges.Add(range);

        CTableCellStyle style;
        if (cell.tableCell >= 0 && cell.tableCell < input.ruledCells.size()) {
            const DocRuledCell &ruled = input.ruledCells[cell.tableCell];
            CTableBorderSet borders;
            for (int side = 0; side < 4; ++side) {
                borders.present[side] = hasRule(ruled.borderColor[side]);
                borders.style[side] = borders.present[side] ? (ruled.borderWidth[side] < 1 ? 1 : 5) : 0;
                borders.color[side] = borders.present[side] ? toColorRef(ruled.borderColor[side]) : 0;
            }
            style.borderIndex = addUnique(table->borders, borders);
            if (ruled.fill != 0)
                style.fillIndex = addUnique(table->fills, toColorRef(ruled.fill));
        }

        QList<const DocLine *> lines;
        for (const DocLine *line : gridcell::cellLines(cell, input.lines)) {
            const size_t index = size_t(line - input.lines.constData());
            if (!lineWritten[index]) {
                lineWritten[index] = true;
                lines.append(line);
            }
        }
        QList<CTableRun> runs;
        for (int l = 0; l < lines.size(); ++l) {
            for (const DocSpan &span : lines[l]->spans) {
                CTableRun run;
                run.text = span.text;
                run.attr.fontName = span.fontName;
                run.attr.size = span.fontSize;
                run.attr.color = std::uint32_t(span.red) | std::uint32_t(span.green) << 8 |
                                 std::uint32_t(span.blue) << 16;
                run.attr.bold = span.bold;
                run.attr.italic = span.italic;
                run.attr.underline = span.underline;
                if (style.fontIndex < 0) {
                    const CTableFont font{span.fontName, span.fontSize, span.bold, span.italic};
                    style.fontIndex = int(table->fonts.indexOf(font));
                    if (style.fontIndex < 0) {
                        table->fonts.append(font);
                        style.fontIndex = int(table->fonts.size()) - 1;
                    }
                }
                // Lines of one block stay apart as words.
                if (l > 0 && !runs.isEmpty() && &span == &lines[l]->spans.front())
                    run.text.prepend(QLatin1Char(' '));
                runs.append(run);
            }
        }
        DocBox text;
        if (gridcell::textBox(lines, &text))
            alignText(text, cell.box, input.resolution, &style);

        if (firstCellTaken && !runs.isEmpty()) {
            // The cell lies under another range: its text shows there.
            addCellText(*table, table->cells[coverage.OwnerOf(cell.row, cell.column)], runs);
            continue;
        }
        CTableCellRef &ref = table->cells[cell.row * columns + cell.column];
        ref.styleIndex = addUnique(table->styles, style);
        if (!runs.isEmpty())
            addCellText(*table, ref, runs);
    }

    CFrameInfo *flow = m_currentPage->TextFlow();
    flow->kind = FrameTable;
    auto item = std::make_unique<CLineInfo>();
    item->table = table.release();
    if (flow->items.Add(item.get()) < 0)
        return false;
    item.release();
    return true;
}
