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
// Merge ranges never overlap, and an empty cell's range never hides a
// text (see MergeCoverage.h). A text whose first cell an earlier text's
// range covers is added to that text, so no text is lost.

#include "DocModel.h"
#include "GridCellText.h"
#include "MergeCoverage.h"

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
    gridcell::MergeCoverage coverage(rows, columns);

    std::vector<bool> holdsText(size_t(input.gridCells.size()), false);
    for (qsizetype i = 0; i < input.gridCells.size(); ++i) {
        const DocGridCell &cell = input.gridCells[i];
        holdsText[size_t(i)] = gridcell::showsText(cell, input.lines);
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
        const gridcell::CellRange taken = coverage.Take(
            gridcell::CellRange{cell.row, cell.row + std::max(0, cell.extraRows), cell.column,
                                cell.column + std::max(0, cell.extraColumns)},
            !holdsText[size_t(i)]);
        const CTableMerge range{taken.firstRow, taken.lastRow, taken.firstColumn, taken.lastColumn};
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
    item->top = twips(input.band.y0);
    item->bottom = twips(input.band.y1);
    if (flow->items.Add(item.get()) < 0)
        return false;
    item.release();
    return true;
}
