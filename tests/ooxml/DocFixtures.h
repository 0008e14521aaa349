#pragma once
// Small builder inputs made in code: spans, lines and grid cells in page
// pixels at 300 dots per inch (so 5 pixels = 24 twips = 1.2 points).

#include "DocBuilderInput.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <initializer_list>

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

// A small PNG file at path; true when written.
inline bool writePng(const QString &path, int width = 8, int height = 6)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image.save(path, "PNG");
}
