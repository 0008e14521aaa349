#pragma once
// Hand-built text lines for the clean-up and grouping tests: a span from its
// text, box and style, with the box shared evenly among its characters, and a
// line from its spans with the box around them.

#include "LineCleanup.h"
#include "PageModel.h"

#include <QList>
#include <QString>

#include <cstring>
#include <initializer_list>

struct SpanStyle {
    const char *font = "Arial";
    float size = 12.0f;
    std::uint8_t red = 0;
};

inline PageSpan makeSpan(const QString &text, PixelBox box, SpanStyle style = SpanStyle())
{
    PageSpan span;
    span.box = box;
    span.text = text;
    const int n = int(text.size());
    for (int c = 0; c < n; ++c) {
        const int x0 = box.x0 + (box.x1 - box.x0) * c / n;
        const int x1 = box.x0 + (box.x1 - box.x0) * (c + 1) / n;
        span.charBoxes.append({x0, box.y0, x1, box.y1});
    }
    std::strncpy(span.fontName, style.font, sizeof span.fontName - 1);
    span.fontSize = style.size;
    span.red = style.red;
    return span;
}

inline PageLine makeLine(std::initializer_list<PageSpan> spans)
{
    PageLine line;
    line.spans = QList<PageSpan>(spans);
    pagelayout::recomputeLineBox(line);
    return line;
}

// A one-span line.
inline PageLine makeLine(const QString &text, PixelBox box, SpanStyle style = SpanStyle())
{
    return makeLine({makeSpan(text, box, style)});
}

inline TableCell makeCell(int left, int top, int right, int bottom)
{
    TableCell cell;
    cell.left = left;
    cell.top = top;
    cell.right = right;
    cell.bottom = bottom;
    return cell;
}

inline QStringList lineTexts(const QList<PageLine> &lines)
{
    QStringList texts;
    for (const PageLine &line : lines) {
        QString text;
        for (const PageSpan &span : line.spans)
            text += (text.isEmpty() ? QString() : QStringLiteral("|")) + span.text;
        texts.append(text);
    }
    return texts;
}
