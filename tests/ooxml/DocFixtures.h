#pragma once
// Small builder inputs made in code: spans, lines and grid cells in page
// pixels at 300 dots per inch (so 5 pixels = 24 twips = 1.2 points).

#include "DocBuilderInput.h"
#include "DocModel.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <initializer_list>

#include <gtest/gtest.h>

inline DocSpan makeSpan(const QString &text, int x0, int y0, int x1, int y1, float size = 12.0f,
                        const QString &font = QStringLiteral("Arial"))
{
    DocSpan span;
    span.text = text;
    span.box = DocBox{x0, y0, x1, y1};
    span.fontName = font;
    span.fontSize = size;
    return span;
}

inline DocLine makeLine(std::initializer_list<DocSpan> spans)
{
    DocLine line;
    line.spans = spans;
    line.box = line.spans.front().box;
    for (const DocSpan &s : line.spans) {
        line.box.x0 = std::min(line.box.x0, s.box.x0);
        line.box.y0 = std::min(line.box.y0, s.box.y0);
        line.box.x1 = std::max(line.box.x1, s.box.x1);
        line.box.y1 = std::max(line.box.y1, s.box.y1);
    }
    return line;
}

// A grid cell showing one line (or none for line -1).
inline DocGridCell makeGridCell(int row, int column, const DocBox &box, int line, int tableCell = -1,
                                int extraRows = 0, int extraColumns = 0)
{
    DocGridCell cell;
    cell.row = row;
    cell.column = column;
    cell.extraRows = extraRows;
    cell.extraColumns = extraColumns;
    cell.box = box;
    cell.contentKind = line >= 0 ? DocGridCell::OneLine : DocGridCell::Empty;
    cell.contentLine = line;
    cell.tableCell = tableCell;
    return cell;
}

// One grid cell per line, each in a row of its own.
inline QList<DocGridCell> cellPerLine(const QList<DocLine> &lines)
{
    QList<DocGridCell> cells;
    for (int i = 0; i < lines.size(); ++i)
        cells.append(makeGridCell(i, 0, lines[i].box, i));
    return cells;
}

// A ruled cell with a black rule on every side and an optional fill
// (0xAARRGGBB).
inline DocRuledCell ruledCell(int x0, int y0, int x1, int y1, std::uint32_t fill = 0)
{
    DocRuledCell cell;
    cell.box = DocBox{x0, y0, x1, y1};
    for (std::uint32_t &color : cell.borderColor)
        color = 0xFF000000;
    cell.fill = fill;
    return cell;
}

// A 3 x 2 table band at 300, 300 .. 1500, 500 whose first cell "Region
// total" spans two columns and is shaded; then "Q1", and "North", "12", "15"
// in the second row.
inline DocTableInput sampleTable()
{
    DocTableInput table;
    table.band = DocBox{300, 300, 1500, 500};
    table.columnWidths = {400, 400, 400};
    table.rowHeights = {100, 100};
    table.lines = {makeLine({makeSpan(QStringLiteral("Region total"), 20, 20, 500, 80)}),
                   makeLine({makeSpan(QStringLiteral("Q1"), 820, 20, 900, 80)}),
                   makeLine({makeSpan(QStringLiteral("North"), 20, 120, 300, 180)}),
                   makeLine({makeSpan(QStringLiteral("12"), 420, 120, 500, 180)}),
                   makeLine({makeSpan(QStringLiteral("15"), 820, 120, 900, 180)})};
    table.ruledCells = {ruledCell(0, 0, 800, 100, 0xFFDDEEFF), ruledCell(800, 0, 1200, 100),
                        ruledCell(0, 100, 400, 200), ruledCell(400, 100, 800, 200), ruledCell(800, 100, 1200, 200)};
    table.gridCells = {makeGridCell(0, 0, DocBox{0, 0, 800, 100}, 0, 0, 0, 1),
                       makeGridCell(0, 2, DocBox{800, 0, 1200, 100}, 1, 1),
                       makeGridCell(1, 0, DocBox{0, 100, 400, 200}, 2, 2),
                       makeGridCell(1, 1, DocBox{400, 100, 800, 200}, 3, 3),
                       makeGridCell(1, 2, DocBox{800, 100, 1200, 200}, 4, 4)};
    return table;
}

// A small PNG file at path; true when written.
inline bool writePng(const QString &path, int width = 8, int height = 6)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image.save(path, "PNG");
}

// The text of the first page of the hand-filled samples the readers open: a
// bold heading "Quarterly report", a line "Revenue rose" + "by 5% & more"
// (red, after a gap) in the text flow over the page, and a text box "Boxed
// note" at 1440, 7200 .. 4320, 7920 twips.
inline void addSampleText(CDocModel &model, const DocBox &page)
{
    DocSpan heading = makeSpan(QStringLiteral("Quarterly report"), 300, 300, 1200, 380, 20.0f);
    heading.bold = true;
    DocSpan percent = makeSpan(QStringLiteral("by 5% & more"), 1000, 450, 1300, 500, 12.0f);
    percent.red = 0xC0;
    const QList<DocLine> lines{makeLine({heading}),
                               makeLine({makeSpan(QStringLiteral("Revenue rose"), 300, 450, 900, 500), percent})};
    ASSERT_TRUE(model.AddTextFlow(lines, cellPerLine(lines), page, true));
    const QList<DocLine> boxLines{makeLine({makeSpan(QStringLiteral("Boxed note"), 0, 0, 400, 50)})};
    ASSERT_TRUE(model.AddTextBox(boxLines, cellPerLine(boxLines), 1440, 7200, 4320, 7920));
}

// The second page of the samples: the sample table, then "After the table"
// in a text band from 600 pixels down.
inline void addSampleTableAndLine(CDocModel &model, const DocBox &page)
{
    ASSERT_TRUE(model.AddTable(sampleTable()));
    const QList<DocLine> after{makeLine({makeSpan(QStringLiteral("After the table"), 300, 700, 1000, 760)})};
    ASSERT_TRUE(model.AddTextFlow(after, cellPerLine(after), DocBox{0, 600, page.x1, page.y1}, true));
}
