#pragma once
// The text of a book page as a flow of lines of exact heights, built from a
// region's lines in the order of its layout grid. See EpubTextFlow.cpp.

#include "epub/EpubBook.h"
#include "LayoutGrid.h"

#include <QList>

namespace layout {

// Points for a length in pixels at 300 dots per inch, unrounded.
float flowPoints(int pixels);

// The span's style as a font entry of the book (looked up or added).
int bookFont(epub::Book &book, const PageSpan &span);

// Whether a span is a bullet drawn as a Wingdings character (131 or 132),
// which the book leaves out.
bool isWingdingsBullet(const PageSpan &span);

class EpubTextFlow {
public:
    // A flow whose first line starts at startY points.
    EpubTextFlow(epub::Book &book, float startY);

    // Adds the lines the grid cells name, in the grid's order: one book line
    // per page line, preceded by a spacer line for a gap of 0.1 point or
    // more above it.
    void addLines(const QList<PageLine> &lines, const QList<GridCell> &cells);
    // An empty line down to bottom (points), so the next band starts there.
    void fillTo(float bottom);

    float cursorY() const { return m_cursorY; }
    const QList<epub::TextLine> &lines() const { return m_lines; }

private:
    void startLine();
    void addSpan(const PageSpan &span);
    void finishLine();

    epub::Book &m_book;
    QList<epub::TextLine> m_lines;
    epub::TextLine m_current;
    bool m_open = false;
    float m_cursorY;
    float m_lineTop = 0.0f;
    float m_lineBottom = 0.0f;
    int m_lastX = 0; // pixels
    bool m_newLine = false;
};

} // namespace layout
