#pragma once
// Line clean-up: turns the raw text lines of a page into lines the grid
// layout can place. Every operation is a free function over the list it
// names (the page's list, a band's list or a text box's list), edits it in
// place and returns early, leaving the list consistent but unfinished, when a
// stop is requested.
//
// Standard order after extraction: dropEmptySpans, joinMarksToLines,
// removeOverprints; then on
// a page without table cells separateOverlappingLines, otherwise
// splitLinesByHeight, removeOverprints, fitLinesToCells, fitSpansToCells.

#include "PageModel.h"

#include <QList>

namespace pagelayout {

// Span state kept by the analysis (PageSpan::state).
enum SpanState : int { SpanKept = 0, SpanMerged = 1, SpanOverlapped = 2 };

// The smallest box around the line's spans (unchanged when it has none).
void recomputeLineBox(PageLine &line);
// The smallest box around the lines' boxes; an empty box for no lines.
PixelBox boundingBox(const QList<PageLine> &lines);
bool boxInside(const PixelBox &inner, const PixelBox &outer);
// The boxes share an area (touching edges do not count).
bool boxesOverlap(const PixelBox &a, const PixelBox &b);

// Adds dx to every x and dy to every y of every line box, span box and
// character box.
void translateLines(QList<PageLine> &lines, int dx, int dy);
// Adds dx to left and right and dy to top and bottom of every cell.
void translateCells(QList<TableCell> &cells, int dx, int dy);

// Removes spans whose text is only white space, and lines left without spans.
void dropEmptySpans(QList<PageLine> &lines);

// Moves a mark the extraction left on a line of its own (a footnote number
// raised above its word's baseline, of a smaller size) into the line whose
// text it touches or whose blanks it was drawn over, as a span of its own
// beside that text; the blanks under it go. Lines left empty are removed.
void joinMarksToLines(QList<PageLine> &lines);

// Resolves text printed twice (fake bold, shadows) and spans of different
// lines that overlap on one row; survivors of an offset copy become bold.
void removeOverprints(QList<PageLine> &lines);
// The pairwise rule of removeOverprints for span a of an earlier line and
// span b of a later one.
void resolveOverprint(PageSpan &a, PageSpan &b);
// Appends all of `from` to `into`, keeping `into`'s characters that lie left
// of `from`'s first character.
void mergeSpanInto(PageSpan &into, const PageSpan &from);

// Splits lines where the height of their spans changes by more than 5 px,
// except after a span glued to the one before it (a footnote mark, small
// capitals after a big initial: no gap, rows shared), whose smaller box is
// kept within the rows of the other; the new pieces are appended to the
// list.
void splitLinesByHeight(QList<PageLine> &lines);
// Cuts line `lineIndex` before each span index of `indices` (ascending):
// every piece after the first is appended to the list, the first piece stays.
void splitLineAt(QList<PageLine> &lines, int lineIndex, const QList<int> &indices);

// Separates the boxes of lines that overlap: a small overlap meets in the
// middle, a larger one splits both lines where their spans interleave.
void separateOverlappingLines(QList<PageLine> &lines);
void splitInterleavedLines(QList<PageLine> &lines, int a, int b);

// Snaps lines that poke a little into or out of a table cell to its edge and
// splits lines that cross a cell border between two spans.
void fitLinesToCells(QList<PageLine> &lines, const QList<TableCell> &cells);
// The same for spans; a span crossing a border is cut where the next cell's
// text starts (no character is lost), and its line is split there.
void fitSpansToCells(QList<PageLine> &lines, const QList<TableCell> &cells);

} // namespace pagelayout
