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

#include "DocModel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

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

// The union of the spans' boxes of the lines; false when there is no span.
bool textBox(const QList<const DocLine *> &lines, DocBox *box)
{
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

// The lines a grid cell shows: its one line, or every line whose centre lies
// inside a block of several lines.
QList<const DocLine *> cellLines(const DocGridCell &cell, const QList<DocLine> &lines)
{
    QList<const DocLine *> found;
    if (cell.contentKind == DocGridCell::OneLine && cell.contentLine >= 0 && cell.contentLine < lines.size()) {
        found.append(&lines[cell.contentLine]);
    } else if (cell.contentKind == DocGridCell::SeveralLines) {
        for (const DocLine &line : lines) {
            const int cx = (line.box.x0 + line.box.x1) / 2;
            const int cy = (line.box.y0 + line.box.y1) / 2;
            if (cx >= cell.box.x0 && cx < cell.box.x1 && cy >= cell.box.y0 && cy < cell.box.y1)
                found.append(&line);
        }
    }
    return found;
}

void alignText(const DocBox &text, const DocBox &cell, int resolution, CTableCellStyle *style)
{
    const int left = std::max(0, text.x0 - cell.x0);
    const int right = std::max(0, cell.x1 - text.x1);
    if (left == 0) {
        style->hAlign = CellLeft;
    } else if (std::min(left, right) > 0.9 * std::max(left, right)) {
        style->hAlign = CellCenter;
    } else {
        style->hAlign = CellLeft;
        style->indent = pointsOf(left, resolution);
    }
    const int top = std::max(0, text.y0 - cell.y0);
    const int bottom = std::max(0, cell.y1 - text.y1);
    if (top == 0)
        style->vAlign = CellTop;
    else if (bottom == 0)
        style->vAlign = CellBottom;
    else if (std::min(top, bottom) > 0.9 * std::max(top, bottom))
        style->vAlign = CellMiddle;
    else
        style->vAlign = top < bottom ? CellTop : CellBottom;
    style->lineHeight = pointsOf(text.y1 - cell.y0, resolution);
}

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

    for (const DocGridCell &cell : input.gridCells) {
        if (cell.row < 0 || cell.column < 0 || cell.row >= rows || cell.column >= columns)
            continue;
        const int lastRow = std::min(rows - 1, cell.row + std::max(0, cell.extraRows));
        const int lastColumn = std::min(columns - 1, cell.column + std::max(0, cell.extraColumns));
        if (lastRow > cell.row || lastColumn > cell.column)
            table->merges.Add(CTableMerge{cell.row, lastRow, cell.column, lastColumn});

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

        const QList<const DocLine *> lines = cellLines(cell, input.lines);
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
        if (textBox(lines, &text))
            alignText(text, cell.box, input.resolution, &style);

        CTableCellRef &ref = table->cells[cell.row * columns + cell.column];
        ref.styleIndex = addUnique(table->styles, style);
        if (!runs.isEmpty()) {
            table->texts.append(runs);
            ref.textIndex = int(table->texts.size()) - 1;
        }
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
