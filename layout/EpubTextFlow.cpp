// Text flow of a book page. The book's pages place text in the normal flow
// of the document: each line is a paragraph of an exact height, and a
// spacer paragraph fills the white space above a line, so each line starts
// as far down the page as it did in the PDF.
//
// Example, a band from the top of the page (cursor at 0 points) with two
// lines at 300 dots per inch:
//   line A: spans y 100..150 px at x 200..600 and x 630..900
//   line B: one span y 200..250 px at x 200..700
// The grid names A, then B.
//   A opens: its top 24 pt (100 px), bottom 36 pt. Run 1: gap 200 px = 48 pt
//            (from the left edge); run 2: gap 30 px = 7.2 pt after run 1.
//   A ends:  24 - 0 >= 0.1, so a spacer of 24 pt comes first (cursor 24);
//            A gets the height 36 - 24 = 12 pt (cursor 36).
//   B opens: top 48 pt, bottom 60 pt; spacer 12 pt, B 12 pt (cursor 60).
// A band that is not the page's last gets a filler line down to its bottom.

#include "EpubTextFlow.h"

#include <algorithm>

namespace layout {

namespace {

constexpr float kSmallestHeight = 0.1f; // points

} // namespace

float flowPoints(int pixels)
{
    return float(pixels) * 72.0f / 300.0f;
}

int bookFont(epub::Book &book, const PageSpan &span)
{
    epub::FontEntry font;
    font.family = QString::fromUtf8(span.fontFamily());
    font.size = span.fontSize;
    font.color = (std::uint32_t(span.red) << 16) | (std::uint32_t(span.green) << 8) | span.blue;
    font.bold = span.bold != 0;
    font.italic = span.italic != 0;
    font.underline = span.underline != 0;
    return book.fontIndex(font);
}

bool isWingdingsBullet(const PageSpan &span)
{
    if (span.text.size() != 1)
        return false;
    const char16_t c = span.text.at(0).unicode();
    return (c == 131 || c == 132) && span.fontFamily().contains("Wingdings");
}

EpubTextFlow::EpubTextFlow(epub::Book &book, float startY) : m_book(book), m_cursorY(startY) {}

void EpubTextFlow::addLines(const QList<PageLine> &lines, const QList<GridCell> &cells)
{
    int previous = -1;
    for (const GridCell &cell : cells) {
        QList<int> named;
        if (cell.contentKind == TextContent && cell.strayLines.isEmpty()) {
            named.append(cell.contentLine);
        } else if (cell.contentKind != EmptyContent || !cell.strayLines.isEmpty()) {
            // A block the grid could not part, or a cell with lines no block
            // holds whole: its lines in reading order, so no text is lost.
            const PixelBox area{cell.x0, cell.y0, cell.x1, cell.y1};
            for (int i = 0; i < lines.size(); ++i) {
                const PixelBox &box = lines.at(i).box;
                if (cell.contentKind == SeveralTexts && box.x0 >= area.x0 && box.x1 <= area.x1 &&
                    box.y0 >= area.y0 && box.y1 <= area.y1)
                    named.append(i);
            }
            if (cell.contentKind == TextContent)
                named.append(cell.contentLine);
            named += cell.strayLines;
            named.removeIf([&lines](int index) { return index < 0 || index >= lines.size(); });
            std::sort(named.begin(), named.end(), [&lines](int a, int b) {
                const PixelBox &p = lines.at(a).box;
                const PixelBox &q = lines.at(b).box;
                return p.y0 != q.y0 ? p.y0 < q.y0 : p.x0 < q.x0;
            });
        }
        for (int index : named) {
            if (index < 0 || index >= lines.size() || index == previous)
                continue;
            previous = index;
            startLine();
            for (const PageSpan &span : lines.at(index).spans) {
                if (!isWingdingsBullet(span))
                    addSpan(span);
            }
        }
    }
    if (m_open)
        finishLine();
}

void EpubTextFlow::startLine()
{
    if (m_open)
        finishLine();
    m_newLine = true;
}

void EpubTextFlow::addSpan(const PageSpan &span)
{
    const float top = flowPoints(span.box.y0);
    const float bottom = flowPoints(span.box.y1);
    if (m_newLine) {
        m_newLine = false;
        m_lastX = 0;
        m_lineTop = std::max(top, m_cursorY);
        m_lineBottom = std::max(bottom, m_cursorY);
        m_current = epub::TextLine();
        m_open = true;
    }
    if (bottom > m_lineBottom)
        m_lineBottom = std::max(bottom, m_cursorY);
    if (top < m_lineTop)
        m_lineTop = std::max(top, m_cursorY);
    epub::TextRun run;
    run.font = bookFont(m_book, span);
    run.gap = m_lastX < span.box.x0 ? flowPoints(span.box.x0 - m_lastX) : 0.0f;
    run.text = span.text;
    m_current.runs.append(run);
    m_lastX = span.box.x1;
}

void EpubTextFlow::finishLine()
{
    m_open = false;
    if (m_lineTop - m_cursorY >= kSmallestHeight) {
        epub::TextLine spacer;
        spacer.height = m_lineTop - m_cursorY;
        m_lines.append(spacer);
        m_cursorY = m_lineTop;
    }
    const float height = m_lineBottom - m_cursorY;
    if (height >= kSmallestHeight) {
        m_current.height = height;
        m_cursorY = m_lineBottom;
    } else {
        m_current.height = kSmallestHeight;
        m_cursorY += kSmallestHeight;
    }
    m_lines.append(m_current);
    m_current = epub::TextLine();
}

void EpubTextFlow::fillTo(float bottom)
{
    if (m_open)
        finishLine();
    m_lineTop = m_cursorY;
    m_lineBottom = bottom;
    m_current = epub::TextLine();
    finishLine();
}

} // namespace layout
