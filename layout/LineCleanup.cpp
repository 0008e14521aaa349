// Line clean-up, walked through a small page at 300 dpi.
//
// The page has a heading "Report" printed twice 1 px apart (fake bold), a
// two-column block whose line boxes overlap by a few pixels, a sentence
// "(DMCA)  was" with a small raised "1" the extractor left on a line of its
// own, and a table with one cell (left 1000, top 1500, right 2000, bottom
// 1700).
//
//   dropEmptySpans     the extractor left a span " " at the end of a column
//                      line: it goes, and the line box shrinks to its words.
//   joinMarksToLines   the "1" (at most three characters, smaller than the
//                      text, two thirds of it in the sentence's rows) lies
//                      over the first blank after "(DMCA)": the sentence's
//                      span is cut there, the blank goes and the line reads
//                      "(DMCA)" "1" " was" (the mark's box kept within the
//                      sentence's rows). A mark touching a word's end or
//                      a footnote's first word joins the same way; one over
//                      a letter (an accent) stays where it is.
//   removeOverprints   the two "Report" spans sit in different lines; the
//                      second lies inside the first and has the same text,
//                      so it is marked merged (state 1) and the first gets
//                      bold bit 0. Spans of one row that overlap by more
//                      than 11 px are one text only when the later repeats
//                      the characters it covers ("Report" then "ort" over
//                      its end): the same style merges, another style keeps
//                      what the repeat adds. Other text ("Repo" then "Total"
//                      drawn into its end) keeps every character and only
//                      the earlier box is trimmed, as for a small overlap.
//                      Merged spans are then removed.
//   separateOverlappingLines (page without cells) two column lines whose
//                      boxes overlap by 6 px meet at the middle; an overlap
//                      of 10 px or more means the lines interleave, and both
//                      are cut between the spans where one reaches below the
//                      other's top (splitInterleavedLines).
//   with the table: splitLinesByHeight cuts "Total 12 pt | 24 pt figure"
//                      into two lines, but keeps a run of another height
//                      that touches its neighbour ("2010." with a raised
//                      "12" drawn right after it, a big "T" then "HRESHOLD"
//                      in small capitals) in the line, and the text after
//                      it, as it keeps a footnote's text one blank after
//                      its raised number; the smaller run's box is pulled
//                      into the rows of its text, so that the line does not
//                      reach into the one above. fitLinesToCells cuts a
//                      line that enters the cell by 4 px back to x 1000 and
//                      splits a line "Name  Value" crossing x 1000 between
//                      its spans;
//                      fitSpansToCells does the same inside a span, cutting
//                      where the next cell's text starts (drawn back over the
//                      run, a blank on the border, a gap past it) and keeping
//                      a word that only runs past the border whole.

#include "LineCleanup.h"

#include "ConvProgress.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <cstdlib>
#include <map>
#include <vector>

namespace pagelayout {

namespace {

// The smallest box around the boxes of the items (spans or lines).
template<typename Item>
PixelBox unionBox(const QList<Item> &items)
{
    PixelBox box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const Item &item : items) {
        box.x0 = std::min(box.x0, item.box.x0);
        box.y0 = std::min(box.y0, item.box.y0);
        box.x1 = std::max(box.x1, item.box.x1);
        box.y1 = std::max(box.y1, item.box.y1);
    }
    return box;
}

void translateBox(PixelBox &box, int dx, int dy)
{
    box.x0 += dx;
    box.x1 += dx;
    box.y0 += dy;
    box.y1 += dy;
}

// Removes the spans the predicate picks; recomputes the boxes of lines that
// keep spans and removes the others, in one pass that keeps the order.
template<typename Predicate>
void removeSpansIf(QList<PageLine> &lines, Predicate pick)
{
    qsizetype kept = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (conv::stopIsRequested()) {
            // Leave the list whole: the lines not yet visited stay as they are.
            for (qsizetype rest = i; rest < lines.size(); ++rest, ++kept) {
                if (kept != rest)
                    lines[kept] = std::move(lines[rest]);
            }
            break;
        }
        PageLine &line = lines[i];
        line.spans.removeIf(pick);
        if (line.spans.isEmpty())
            continue;
        recomputeLineBox(line);
        if (kept != i)
            lines[kept] = std::move(line);
        ++kept;
    }
    lines.resize(kept);
}

// How a box meets a cell: the intersection, its size, the parts outside and
// which cell edges the intersection touches.
struct CellOverlap {
    PixelBox inter;
    int iw = 0, ih = 0, ow = 0, oh = 0;
    bool atLeft = false, atRight = false, atTop = false, atBottom = false;
};

bool insideCell(const PixelBox &box, const TableCell &cell)
{
    return box.x0 >= cell.left && box.y0 >= cell.top && box.x1 <= cell.right && box.y1 <= cell.bottom;
}

// False when the box and the cell share no area.
bool overlapCell(const PixelBox &box, const TableCell &cell, CellOverlap &o)
{
    o.inter = {std::max(box.x0, cell.left), std::max(box.y0, cell.top), std::min(box.x1, cell.right),
               std::min(box.y1, cell.bottom)};
    if (o.inter.x0 >= o.inter.x1 || o.inter.y0 >= o.inter.y1)
        return false;
    o.iw = o.inter.x1 - o.inter.x0;
    o.ih = o.inter.y1 - o.inter.y0;
    o.ow = (box.x1 - box.x0) - o.iw;
    o.oh = (box.y1 - box.y0) - o.ih;
    o.atLeft = o.inter.x0 == cell.left;
    o.atRight = o.inter.x1 == cell.right;
    o.atTop = o.inter.y0 == cell.top;
    o.atBottom = o.inter.y1 == cell.bottom;
    return true;
}

bool assign(int &field, int value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

// The four snapping rules, tried in order; the first that moves an edge ends
// the fitting of this box to this cell. A box entering the cell by a little
// is cut back to the edge; a box sticking out of it by a little is pulled in.
bool snapToCell(PixelBox &box, const TableCell &cell, const CellOverlap &o)
{
    if (o.iw <= 5) {
        if (o.atLeft ? assign(box.x1, cell.left) : o.atRight && assign(box.x0, cell.right))
            return true;
    }
    if (o.ih <= 10) {
        if (o.atTop ? assign(box.y1, cell.top) : o.atBottom && assign(box.y0, cell.bottom))
            return true;
    }
    if (o.ow <= 5) {
        if (o.atLeft ? assign(box.x0, cell.left) : o.atRight && assign(box.x1, cell.right))
            return true;
    }
    if (o.oh <= 10) {
        if (o.atTop ? assign(box.y0, cell.top) : o.atBottom && assign(box.y1, cell.bottom))
            return true;
    }
    return false;
}

// Splits line i before span k where the line crosses the cell's left or
// right border; the second piece is inserted right after the first.
void splitLineAtBorder(QList<PageLine> &lines, int i, const TableCell &cell, const CellOverlap &o)
{
    const PageLine &line = lines[i];
    const int count = line.spanCount();
    const int edge = o.atLeft ? cell.left : cell.right;
    int k = 0;
    for (const PageSpan &span : line.spans)
        k += span.box.x1 < edge ? 1 : 0;
    if (k <= 0 || k >= count)
        return;

    PageLine first;
    first.flag = line.flag;
    first.box = line.box;
    first.spans = line.spans.mid(0, k);
    first.box.x1 = line.spans[k - 1].box.x1;

    PageLine second;
    second.flag = line.flag;
    second.box = line.box;
    second.spans = line.spans.mid(k);
    const int nextX0 = line.spans[k].box.x0;
    if (o.atLeft)
        second.box.x0 = std::max(edge, nextX0);
    else
        second.box.x0 = (nextX0 > cell.left && k != count - 1) ? nextX0 : cell.right;

    lines[i] = std::move(first);
    lines.insert(i + 1, std::move(second));
}

// Where a span crossing a cell border is cut. Every character stays, each
// with the text it was drawn with, so the cut goes, in this order of trust:
//   1. before a character drawn back over the one before it after the span
//      reached past the border: the next cell's text, drawn after this
//      cell's text ran into it ("…/package" then "update-alternatives");
//   2. at a blank on the border, which goes (two cells' words in one run);
//   3. before the first character past the border after a visible gap;
// and nowhere else: a word running past its cell's border stays whole in
// the cell where it starts.
struct SpanCut {
    int index = -1;         // first character of the second piece
    bool dropsBlank = false; // the character at index is a blank that goes
};

constexpr int kGapAfterBorder = 3; // px at 300 dpi, a quarter point

SpanCut spanCutAt(const PageSpan &span, int edge)
{
    const int n = std::min(int(span.text.size()), int(span.charBoxes.size()));
    const QList<PixelBox> &boxes = span.charBoxes;
    bool reached = false;
    for (int c = 1; c < n; ++c) {
        reached = reached || boxes[c - 1].x1 > edge;
        const int previousWidth = boxes[c - 1].x1 - boxes[c - 1].x0;
        if (reached && boxes[c].x0 < boxes[c - 1].x1 - std::max(1, previousWidth / 4))
            return {c, false};
    }
    SpanCut blank;
    int blankDistance = INT_MAX;
    for (int c = 0; c < n; ++c) {
        if (!span.text.at(c).isSpace())
            continue;
        const int width = std::max(1, boxes[c].x1 - boxes[c].x0);
        const int distance = boxes[c].x0 > edge ? boxes[c].x0 - edge : boxes[c].x1 < edge ? edge - boxes[c].x1 : 0;
        if (distance <= width && distance < blankDistance) {
            blank = {c, true};
            blankDistance = distance;
        }
    }
    if (blank.index >= 0)
        return blank;
    for (int c = 1; c < n; ++c) {
        if (boxes[c].x0 >= edge && boxes[c].x0 - boxes[c - 1].x1 >= kGapAfterBorder)
            return {c, false};
    }
    return {};
}

// The characters [from, to) of a span as a span of the same style; an edge
// cut inside the span moves to the character next to the cut.
PageSpan spanPiece(const PageSpan &span, int from, int to)
{
    const int n = std::min(int(span.text.size()), int(span.charBoxes.size()));
    PageSpan piece = span;
    piece.text = span.text.mid(from, to - from);
    piece.charBoxes = span.charBoxes.mid(from, to - from);
    if (from > 0)
        piece.box.x0 = span.charBoxes[from].x0;
    if (to < n)
        piece.box.x1 = span.charBoxes[to - 1].x1;
    return piece;
}

// Cuts span s of line i before character c (dropped when it is the blank
// the cut is made at): the part before stays in the line with the spans
// before it, the part after starts a new line with the spans after it,
// appended to the list. Returns false when line i was removed because
// nothing of it remained.
bool splitSpanAt(QList<PageLine> &lines, int i, int s, const SpanCut &cut)
{
    PageLine &line = lines[i];
    const PageSpan &span = line.spans[s];
    const int n = std::min(int(span.text.size()), int(span.charBoxes.size()));
    const int c = cut.index;
    const int restStart = cut.dropsBlank ? c + 1 : c;

    PageLine rest;
    rest.flag = line.flag;
    if (restStart < n)
        rest.spans.append(spanPiece(span, restStart, n));
    rest.spans.append(line.spans.mid(s + 1));

    QList<PageSpan> kept = line.spans.mid(0, s);
    if (c > 0)
        kept.append(spanPiece(span, 0, c));
    line.spans = std::move(kept);

    const bool keep = !line.spans.isEmpty();
    if (keep)
        recomputeLineBox(line);
    else
        lines.removeAt(i);
    if (!rest.spans.isEmpty()) {
        recomputeLineBox(rest);
        lines.append(std::move(rest));
    }
    return keep;
}

} // namespace

void recomputeLineBox(PageLine &line)
{
    if (!line.spans.isEmpty())
        line.box = unionBox(line.spans);
}

PixelBox boundingBox(const QList<PageLine> &lines)
{
    return lines.isEmpty() ? PixelBox() : unionBox(lines);
}

bool boxInside(const PixelBox &inner, const PixelBox &outer)
{
    return inner.y0 >= outer.y0 && inner.x0 >= outer.x0 && inner.y1 <= outer.y1 && inner.x1 <= outer.x1;
}

bool boxesOverlap(const PixelBox &a, const PixelBox &b)
{
    return !(b.x0 >= a.x1 || a.x0 >= b.x1 || b.y0 >= a.y1 || a.y0 >= b.y1);
}

void translateLines(QList<PageLine> &lines, int dx, int dy)
{
    for (PageLine &line : lines) {
        if (conv::stopIsRequested())
            return;
        translateBox(line.box, dx, dy);
        for (PageSpan &span : line.spans) {
            translateBox(span.box, dx, dy);
            for (PixelBox &c : span.charBoxes)
                translateBox(c, dx, dy);
        }
    }
}

void translateCells(QList<TableCell> &cells, int dx, int dy)
{
    for (TableCell &cell : cells) {
        if (conv::stopIsRequested())
            return;
        cell.left += dx;
        cell.right += dx;
        cell.top += dy;
        cell.bottom += dy;
    }
}

void dropEmptySpans(QList<PageLine> &lines)
{
    removeSpansIf(lines, [](const PageSpan &span) { return span.text.trimmed().isEmpty(); });
}

namespace {

// How many characters of `into` lie left of x (the first character of a
// span drawn over it): a character starting at x or ending by x is left.
int charactersLeftOf(const PageSpan &into, int x)
{
    const int n = std::min(int(into.text.size()), int(into.charBoxes.size()));
    for (int c = n - 1; c >= 0; --c) {
        if (into.charBoxes[c].x0 == x)
            return c;
        if (into.charBoxes[c].x1 <= x)
            return c + 1;
    }
    return 0; // no character of `into` lies left of x
}

// Whether `right`, drawn over the end of `left`, repeats the characters of
// `left` it covers (the same text printed again) rather than being other
// text that runs into it.
bool repeatsCoveredText(const PageSpan &left, const PageSpan &right)
{
    if (right.charBoxes.isEmpty() || right.text.isEmpty())
        return false;
    const QString covered = left.text.mid(charactersLeftOf(left, right.charBoxes.first().x0));
    return right.text.startsWith(covered) || covered.startsWith(right.text);
}

// Two spans of one row overlapping by more than 11 px, `left` starting
// first. A repeat of the covered characters is one text: the same style
// merges, another style keeps only what the repeat adds. Other text is
// kept whole and the left box ends where the right one starts.
void resolveRowOverlap(PageSpan &left, PageSpan &right)
{
    if (!repeatsCoveredText(left, right)) {
        left.box.x1 = right.box.x0;
        return;
    }
    if (left.sameStyle(right)) {
        mergeSpanInto(left, right);
        left.box.x1 = std::max(left.box.x1, right.box.x1);
        right.state = SpanMerged;
        return;
    }
    const int repeated = int(left.text.size()) - charactersLeftOf(left, right.charBoxes.first().x0);
    const int n = std::min(int(right.text.size()), int(right.charBoxes.size()));
    if (repeated >= n) {
        right.state = SpanMerged;
        return;
    }
    right.text = right.text.mid(repeated);
    right.charBoxes = right.charBoxes.mid(repeated);
    right.box.x0 = right.charBoxes.first().x0;
}

} // namespace

void mergeSpanInto(PageSpan &into, const PageSpan &from)
{
    if (from.charBoxes.isEmpty() || from.text.isEmpty())
        return;
    const int keep = charactersLeftOf(into, from.charBoxes.first().x0);
    into.text = into.text.left(keep) + from.text;
    into.charBoxes = into.charBoxes.mid(0, keep) + from.charBoxes;
}

// Resolves one copy lying inside another: the same text is a duplicate
// (fake bold when offset), other text only overlaps.
static void resolveContained(PageSpan &inner, PageSpan &outer)
{
    if (outer.text.contains(inner.text)) {
        inner.state = SpanMerged;
        if (inner.box.x0 != outer.box.x0 || inner.box.y0 != outer.box.y0)
            outer.bold |= 1;
    } else {
        inner.state = SpanOverlapped;
    }
}

void resolveOverprint(PageSpan &a, PageSpan &b)
{
    if (boxInside(a.box, b.box)) {
        resolveContained(a, b);
        return;
    }
    if (boxInside(b.box, a.box)) {
        resolveContained(b, a);
        return;
    }
    if (!boxesOverlap(a.box, b.box))
        return;

    if (std::abs(a.box.y0 - b.box.y0) < 10 || std::abs(a.box.y1 - b.box.y1) < 10) {
        // One row: trim a small overlap, resolve a large one.
        PageSpan &left = a.box.x0 < b.box.x0 ? a : b;
        PageSpan &right = &left == &a ? b : a;
        if (left.box.x1 - right.box.x0 <= 11)
            left.box.x1 = right.box.x0;
        else
            resolveRowOverlap(left, right);
        return;
    }

    // Different rows: move the boxes apart.
    const int middleA = a.box.y0 + (a.box.y1 - a.box.y0) / 2;
    const int middleB = b.box.y0 + (b.box.y1 - b.box.y0) / 2;
    if (middleA < b.box.y0) {
        a.box.y1 = b.box.y0 - 1;
    } else if (middleB < a.box.y0) {
        b.box.y1 = a.box.y0 - 1;
    } else if (std::abs(a.box.x0 - b.box.x1) < 8 || std::abs(a.box.x1 - b.box.x0) < 8) {
        if (a.box.x0 < b.box.x0)
            a.box.x1 = b.box.x0 - 1;
        else
            b.box.x1 = a.box.x0 - 1;
    } else {
        b.state = SpanOverlapped;
    }
}

namespace {

// The smallest box that holds every span box of the line, each box taken
// with its edges in order (a trimmed box may end before it starts).
PixelBox spanReach(const PageLine &line)
{
    PixelBox reach{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const PageSpan &span : line.spans) {
        reach.x0 = std::min({reach.x0, span.box.x0, span.box.x1});
        reach.y0 = std::min({reach.y0, span.box.y0, span.box.y1});
        reach.x1 = std::max({reach.x1, span.box.x0, span.box.x1});
        reach.y1 = std::max({reach.y1, span.box.y0, span.box.y1});
    }
    return reach;
}

// Reaches apart in x or y: no span of one line can lie inside, or overlap,
// a span of the other, so resolveOverprint would change nothing.
bool reachesApart(const PixelBox &a, const PixelBox &b)
{
    return a.x1 < b.x0 || b.x1 < a.x0 || a.y1 < b.y0 || b.y1 < a.y0;
}

} // namespace

namespace {

bool hasReach(const PixelBox &reach) { return reach.x0 <= reach.x1 && reach.y0 <= reach.y1; }

// The lines of a page filed by the cells of a uniform grid their reaches
// cover, so that the lines near a box are found without looking at every
// line. A line is filed again when its reach grows; entries left in cells
// its reach no longer covers only cost a reachesApart test.
class ReachGrid {
public:
    explicit ReachGrid(const std::vector<PixelBox> &reaches)
    {
        PixelBox extent{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        std::vector<int> widths, heights;
        for (const PixelBox &r : reaches) {
            if (!hasReach(r))
                continue;
            extent = {std::min(extent.x0, r.x0), std::min(extent.y0, r.y0), std::max(extent.x1, r.x1),
                      std::max(extent.y1, r.y1)};
            widths.push_back(r.x1 - r.x0);
            heights.push_back(r.y1 - r.y0);
        }
        if (widths.empty())
            return;
        // About one cell per line, and cells no smaller than a typical line,
        // so that a line is filed in a few cells.
        const auto median = [](std::vector<int> &values) {
            std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
            return std::max(1, values[values.size() / 2]);
        };
        const double side = std::max(1.0, std::sqrt(double(widths.size())));
        m_origin = {extent.x0, extent.y0};
        const double w = double(extent.x1) - extent.x0 + 1;
        const double h = double(extent.y1) - extent.y0 + 1;
        m_cellWidth = std::max({1.0, w / side, double(median(widths))});
        m_cellHeight = std::max({1.0, h / side, double(median(heights))});
        m_columns = int(std::ceil(w / m_cellWidth));
        m_rows = int(std::ceil(h / m_cellHeight));
        m_cells.resize(size_t(m_columns) * size_t(m_rows));
        for (size_t i = 0; i < reaches.size(); ++i)
            file(int(i), reaches[i], PixelBox{0, 0, -1, -1});
    }

    // Files line i in the cells of `reach` it is not yet filed in by `before`.
    void file(int i, const PixelBox &reach, const PixelBox &before)
    {
        forEachCell(reach, [&](int column, int row, std::vector<int> &cell) {
            if (!hasReach(before) || !cellCovered(before, column, row))
                cell.push_back(i);
        });
    }

    // Calls visit(k) for every line filed in a cell the box covers (a line
    // may come more than once).
    template<typename Visit>
    void near(const PixelBox &box, Visit visit)
    {
        forEachCell(box, [&](int, int, std::vector<int> &cell) {
            for (int k : cell)
                visit(k);
        });
    }

private:
    int column(int x) const { return std::clamp(int((double(x) - m_origin.first) / m_cellWidth), 0, m_columns - 1); }
    int row(int y) const { return std::clamp(int((double(y) - m_origin.second) / m_cellHeight), 0, m_rows - 1); }
    bool cellCovered(const PixelBox &box, int c, int r) const
    {
        return column(box.x0) <= c && c <= column(box.x1) && row(box.y0) <= r && r <= row(box.y1);
    }
    template<typename Visit>
    void forEachCell(const PixelBox &box, Visit visit)
    {
        if (m_cells.empty() || !hasReach(box))
            return;
        for (int r = row(box.y0); r <= row(box.y1); ++r) {
            for (int c = column(box.x0); c <= column(box.x1); ++c)
                visit(c, r, m_cells[size_t(r) * size_t(m_columns) + size_t(c)]);
        }
    }

    std::pair<int, int> m_origin{0, 0};
    double m_cellWidth = 1;
    double m_cellHeight = 1;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<std::vector<int>> m_cells;
};

} // namespace

void removeOverprints(QList<PageLine> &lines)
{
    // Every line is compared with every later one in list order, as the
    // rule is defined; the grid offers each line only the later lines whose
    // reaches may meet its own, which on a text page are a handful. The
    // reaches change as spans merge and are trimmed: a line whose reach grew
    // is offered the lines near its new reach as well.
    const int n = int(lines.size());
    std::vector<PixelBox> reach(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        reach[std::size_t(i)] = spanReach(lines[i]);
    ReachGrid grid(reach);
    std::vector<int> offeredTo(static_cast<std::size_t>(n), -1);
    std::vector<int> pending; // min-heap of the later lines to compare with
    for (int j = 0; j < n; ++j) {
        if (conv::stopIsRequested())
            return;
        pending.clear();
        const auto offer = [&](int k, int after) {
            if (k > after && offeredTo[std::size_t(k)] != j) {
                offeredTo[std::size_t(k)] = j;
                pending.push_back(k);
                std::push_heap(pending.begin(), pending.end(), std::greater<int>());
            }
        };
        grid.near(reach[std::size_t(j)], [&](int k) { offer(k, j); });
        while (!pending.empty()) {
            std::pop_heap(pending.begin(), pending.end(), std::greater<int>());
            const int k = pending.back();
            pending.pop_back();
            if (lines[k].flag == 1 || reachesApart(reach[std::size_t(j)], reach[std::size_t(k)]))
                continue;
            for (PageSpan &p : lines[j].spans) {
                if (p.state != SpanKept)
                    continue;
                for (PageSpan &q : lines[k].spans) {
                    if (q.state != SpanKept)
                        continue;
                    resolveOverprint(p, q);
                    if (p.state == SpanMerged)
                        break;
                }
            }
            // Merging and trimming move span edges.
            const PixelBox before = reach[std::size_t(j)];
            reach[std::size_t(j)] = spanReach(lines[j]);
            const PixelBox beforeK = reach[std::size_t(k)];
            reach[std::size_t(k)] = spanReach(lines[k]);
            grid.file(k, reach[std::size_t(k)], beforeK);
            grid.file(j, reach[std::size_t(j)], before);
            const PixelBox &now = reach[std::size_t(j)];
            if (now.x0 < before.x0 || now.y0 < before.y0 || now.x1 > before.x1 || now.y1 > before.y1)
                grid.near(now, [&](int later) { offer(later, k); });
        }
    }
    removeSpansIf(lines, [](const PageSpan &span) { return span.state == SpanMerged; });
}

void splitLineAt(QList<PageLine> &lines, int lineIndex, const QList<int> &indices)
{
    if (lineIndex < 0 || lineIndex >= lines.size())
        return;
    const QList<PageSpan> spans = lines[lineIndex].spans;
    const int count = int(spans.size());
    QList<int> cuts; // the usable prefix of indices: inside the line, ascending
    for (int e : indices) {
        if (e < 1 || e >= count || (!cuts.isEmpty() && e <= cuts.last()))
            break;
        cuts.append(e);
    }
    if (cuts.isEmpty())
        return;

    const int flag = lines[lineIndex].flag;
    for (int t = 0; t < cuts.size(); ++t) {
        const int end = t + 1 < cuts.size() ? cuts[t + 1] : count;
        PageLine piece;
        piece.flag = flag;
        piece.spans = spans.mid(cuts[t], end - cuts[t]);
        recomputeLineBox(piece);
        lines.append(std::move(piece));
    }
    PageLine &line = lines[lineIndex];
    line.spans = spans.mid(0, cuts.first());
    recomputeLineBox(line);
}

namespace {

bool sameHeight(const PixelBox &a, const PixelBox &b)
{
    return std::abs(a.y0 - b.y0) <= 5 && std::abs(a.y1 - b.y1) <= 5;
}

// The most characters of a footnote mark (a number, an asterisk, a dagger).
constexpr int kMarkLength = 3;

int heightOf(const PixelBox &box) { return box.y1 - box.y0; }

// A footnote's number raised before its text, one blank apart: "8" then
// " S2601A. Characteristics…". The mark is shorter than the text and ends a
// quarter of the text's height above its bottom; the text's first letter
// starts within half the text's height of the mark.
bool leadsFootnote(const PageSpan &mark, const PageSpan &text)
{
    if (mark.text.isEmpty() || mark.text.size() > kMarkLength || mark.text.back().isSpace() || text.text.isEmpty() ||
        !text.text.front().isSpace())
        return false;
    const int height = heightOf(text.box);
    if (heightOf(mark.box) >= height || mark.box.y1 > text.box.y1 - height / 4)
        return false;
    const qsizetype n = std::min(text.text.size(), text.charBoxes.size());
    qsizetype first = 0;
    while (first < n && text.text.at(first).isSpace())
        ++first;
    return first < n && (text.charBoxes[first].x0 - mark.box.x1) * 2 <= height;
}

// Whether span b, next to span a in its line, belongs with a although its
// height differs: a footnote mark after "2010.", the small capitals after a
// big initial, a footnote's text after its mark. The two share a third of
// the smaller height in y, and either no blank lies between them (the
// extraction puts the blank it makes for a gap into the span after it) and
// their boxes touch with a gap under a quarter of the smaller box's height
// (well under a space), or a leads a footnote b.
bool gluedToWord(const PageSpan &a, const PageSpan &b)
{
    const int smaller = std::min(heightOf(a.box), heightOf(b.box));
    const int shared = std::min(a.box.y1, b.box.y1) - std::max(a.box.y0, b.box.y0);
    if (a.text.isEmpty() || b.text.isEmpty() || smaller <= 0 || shared * 3 < smaller)
        return false;
    if (a.text.back().isSpace() || b.text.front().isSpace())
        return leadsFootnote(a, b);
    const int gap = std::max(a.box.x0, b.box.x0) - std::min(a.box.x1, b.box.x1); // negative when they overlap
    return std::abs(gap) * 4 < smaller;
}

// Pulls the box of a small run that stays with its text (a raised number)
// into the rows of that text, so that the few pixels a superscript reaches
// above its line do not make the line collide with the line above.
void keepWithinRows(PageSpan &span, const PixelBox &rows)
{
    span.box.y0 = std::max(span.box.y0, rows.y0);
    span.box.y1 = std::min(span.box.y1, rows.y1);
    for (PixelBox &c : span.charBoxes) {
        c.y0 = std::max(c.y0, rows.y0);
        c.y1 = std::min(c.y1, rows.y1);
    }
}

} // namespace

void splitLinesByHeight(QList<PageLine> &lines)
{
    const int n = int(lines.size());
    for (int i = 0; i < n; ++i) {
        if (conv::stopIsRequested())
            return;
        if (lines[i].spans.size() < 2)
            continue;
        QList<PageSpan> &spans = lines[i].spans;
        // The heights a span may have to stay in the current piece: the
        // piece's first span's, and those of spans glued to a neighbour, so
        // that the text after a footnote mark stays too.
        QList<PixelBox> heights{spans[0].box};
        QList<int> cuts;
        bool clipped = false;
        for (int s = 1; s < spans.size(); ++s) {
            if (gluedToWord(spans[s - 1], spans[s])) {
                PageSpan &smaller = heightOf(spans[s].box) < heightOf(spans[s - 1].box) ? spans[s] : spans[s - 1];
                const PixelBox rows = &smaller == &spans[s] ? spans[s - 1].box : spans[s].box;
                keepWithinRows(smaller, rows);
                clipped = true;
                heights.append(spans[s].box);
                continue;
            }
            const PixelBox &box = spans[s].box;
            if (std::none_of(heights.cbegin(), heights.cend(),
                             [&box](const PixelBox &h) { return sameHeight(h, box); })) {
                cuts.append(s);
                heights = {box};
            }
        }
        if (clipped)
            recomputeLineBox(lines[i]);
        splitLineAt(lines, i, cuts);
    }
}

namespace {

// The mark's size is at most this share of the size of the text it joins.
constexpr float kMarkSizeRatio = 0.85f;

// A mark is a line of one span of one to three characters and no blank (a
// footnote number, an asterisk, a dagger) that another line may take in; a
// blank the extraction put before it stands for a gap, so it stays.
bool isMarkLine(const PageLine &line)
{
    if (line.spans.size() != 1)
        return false;
    const PageSpan &span = line.spans.first();
    const qsizetype length = span.text.size();
    return length > 0 && length <= kMarkLength && span.charBoxes.size() == length && span.fontSize > 0 &&
           std::none_of(span.text.cbegin(), span.text.cend(), [](QChar c) { return c.isSpace(); });
}

// Where a mark joins a span: before character `at`, the blanks [at, end) it
// was drawn over going. `rows` is the height the two share.
struct MarkPlace {
    int line = -1;
    int span = -1;
    int at = 0;
    int end = 0;
    int rows = 0;
};

// How mark box m meets span `span` (left to right): false when it does not
// touch it; `blocked` when it covers a character that is not a blank (an
// accent on its letter, a repeat), so the mark stays where it is.
bool markMeetsSpan(const PixelBox &m, const PageSpan &span, int touch, MarkPlace &place, bool &blocked)
{
    const int n = int(span.text.size());
    const QList<PixelBox> &boxes = span.charBoxes;
    if (n == 0 || boxes.size() != n || boxes.first().x0 > boxes.last().x0)
        return false;
    if (m.x0 > span.box.x1 + touch || m.x1 < span.box.x0 - touch)
        return false;
    int first = -1, last = -1;
    for (int c = 0; c < n; ++c) {
        const int covered = std::min(m.x1, boxes[c].x1) - std::max(m.x0, boxes[c].x0);
        if (covered * 2 <= boxes[c].x1 - boxes[c].x0)
            continue;
        if (!span.text.at(c).isSpace()) {
            blocked = true;
            return false;
        }
        first = first < 0 ? c : first;
        last = c;
    }
    if (first >= 0) {
        place.at = first;
        place.end = last + 1;
        return true;
    }
    // Drawn between two characters or at an end: it has to touch one.
    const int middle = m.x0 + m.x1;
    int at = 0;
    while (at < n && boxes[at].x0 + boxes[at].x1 < middle)
        ++at;
    const bool touchesLeft = at > 0 && std::abs(m.x0 - boxes[at - 1].x1) <= touch;
    const bool touchesRight = at < n && std::abs(boxes[at].x0 - m.x1) <= touch;
    if (!touchesLeft && !touchesRight)
        return false;
    place.at = place.end = at;
    return true;
}

} // namespace

void joinMarksToLines(QList<PageLine> &lines)
{
    const int n = int(lines.size());
    // The lines near a mark are found through a grid of the line boxes; a
    // host growing by a mark only grows over that mark, which no later mark
    // joins (it is not larger than them).
    std::vector<PixelBox> boxes;
    boxes.reserve(std::size_t(n));
    for (const PageLine &line : lines)
        boxes.push_back(line.box);
    ReachGrid grid(boxes);
    std::vector<bool> joined(std::size_t(n), false);
    for (int m = 0; m < n; ++m) {
        if (conv::stopIsRequested())
            break;
        if (!isMarkLine(lines[m]))
            continue;
        const PageSpan &mark = lines[m].spans.first();
        const PixelBox &mb = mark.box;
        const int height = mb.y1 - mb.y0;
        const int touch = std::max(1, height / 4);
        const PixelBox reach{mb.x0 - touch, mb.y0, mb.x1 + touch, mb.y1};
        MarkPlace best;
        bool blocked = false;
        grid.near(reach, [&](int l) {
            const PageLine &host = lines[l];
            if (blocked || l == m || joined[std::size_t(l)] || !boxesOverlap(host.box, reach))
                return;
            for (int s = 0; s < host.spanCount() && !blocked; ++s) {
                const PageSpan &span = host.spans[s];
                // Two thirds of the mark lie in the rows of a larger text.
                const int rows = std::min(mb.y1, span.box.y1) - std::max(mb.y0, span.box.y0);
                if (rows * 3 < height * 2 || mark.fontSize > span.fontSize * kMarkSizeRatio)
                    continue;
                MarkPlace place;
                if (markMeetsSpan(mb, span, touch, place, blocked) && rows > best.rows) {
                    place.line = l;
                    place.span = s;
                    place.rows = rows;
                    best = place;
                }
            }
        });
        if (blocked || best.line < 0)
            continue;
        PageLine &host = lines[best.line];
        const PageSpan span = host.spans[best.span];
        QList<PageSpan> pieces;
        if (best.at > 0)
            pieces.append(spanPiece(span, 0, best.at));
        pieces.append(mark);
        keepWithinRows(pieces.last(), span.box);
        if (best.end < span.text.size())
            pieces.append(spanPiece(span, best.end, int(span.text.size())));
        host.spans.removeAt(best.span);
        for (int p = 0; p < pieces.size(); ++p)
            host.spans.insert(best.span + p, pieces[p]);
        recomputeLineBox(host);
        lines[m].spans.clear();
        joined[std::size_t(m)] = true;
    }
    lines.removeIf([](const PageLine &line) { return line.spans.isEmpty(); });
}

namespace {

// Index of the last span whose x0 is at most x, or -1.
int lastSpanStartingBy(const PageLine &line, int x)
{
    int found = -1;
    for (int s = 0; s < line.spanCount(); ++s) {
        if (line.spans[s].box.x0 <= x)
            found = s;
    }
    return found;
}

void addCut(QList<int> &cuts, int index)
{
    if (!cuts.contains(index))
        cuts.append(index);
}

} // namespace

void splitInterleavedLines(QList<PageLine> &lines, int a, int b)
{
    if (a < 0 || b < 0 || a >= lines.size() || b >= lines.size() || a == b)
        return;
    const int upperIndex = lines[b].box.y0 < lines[a].box.y0 ? b : a;
    const int lowerIndex = upperIndex == a ? b : a;
    const PageLine &upper = lines[upperIndex];
    const PageLine &lower = lines[lowerIndex];

    // Right edges of both lines' spans in ascending order, each naming the
    // span of the upper and of the lower line reached at that x.
    std::map<int, std::pair<int, int>> edges;
    for (int s = 0; s < upper.spanCount(); ++s) {
        const int key = upper.spans[s].box.x1;
        edges[key] = {s, lastSpanStartingBy(lower, key)};
    }
    for (int s = 0; s < lower.spanCount(); ++s) {
        const int key = lower.spans[s].box.x1;
        if (edges.find(key) == edges.end())
            edges[key] = {lastSpanStartingBy(upper, key), s};
    }

    // Walking right, cut both lines where the lower one's top rises above
    // the upper one's bottom.
    int uIdx = -1, uBottom = 0, lIdx = -1, lTop = INT_MAX;
    QList<int> upperCuts, lowerCuts;
    for (const auto &entry : edges) {
        if (conv::stopIsRequested())
            return;
        const int u = entry.second.first;
        const int l = entry.second.second;
        for (int s = uIdx + 1; s <= u; ++s)
            uBottom = std::max(uBottom, upper.spans[s].box.y1);
        if (u > uIdx)
            uIdx = u;
        for (int s = lIdx + 1; s <= l; ++s)
            lTop = std::min(lTop, lower.spans[s].box.y0);
        if (l > lIdx)
            lIdx = l;
        if (lTop < uBottom) {
            if (u > 0 && !upperCuts.contains(u)) {
                addCut(upperCuts, u);
                uBottom = upper.spans[u].box.y1;
            }
            if (l > 0 && !lowerCuts.contains(l)) {
                addCut(lowerCuts, l);
                lTop = lower.spans[l].box.y0;
            }
        }
    }
    std::sort(upperCuts.begin(), upperCuts.end());
    std::sort(lowerCuts.begin(), lowerCuts.end());
    // splitLineAt only appends, so both indices stay valid.
    splitLineAt(lines, upperIndex, upperCuts);
    splitLineAt(lines, lowerIndex, lowerCuts);
}

void separateOverlappingLines(QList<PageLine> &lines)
{
    const int n = int(lines.size());
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (conv::stopIsRequested())
                return;
            PixelBox &bi = lines[i].box;
            PixelBox &bj = lines[j].box;
            if (boxInside(bi, bj) || !boxesOverlap(bi, bj))
                continue;
            if (bi.y0 < bj.y0) {
                const int o = std::abs(bi.y1 - bj.y0);
                if (o < 10) {
                    bi.y1 = bj.y0 = bi.y1 - o / 2;
                    continue;
                }
            } else {
                const int o = std::abs(bj.y1 - bi.y0);
                if (o < 10) {
                    bj.y1 = bi.y0 = bj.y1 - o / 2;
                    continue;
                }
            }
            splitInterleavedLines(lines, i, j);
        }
    }
}

void fitLinesToCells(QList<PageLine> &lines, const QList<TableCell> &cells)
{
    for (const TableCell &cell : cells) {
        for (int i = 0; i < lines.size(); ++i) {
            if (conv::stopIsRequested())
                return;
            PageLine &line = lines[i];
            CellOverlap o;
            if (insideCell(line.box, cell) || !overlapCell(line.box, cell, o))
                continue;
            if (snapToCell(line.box, cell, o))
                continue;
            if (o.iw > 5 && o.ow > 5 && !line.spans.isEmpty())
                splitLineAtBorder(lines, i, cell, o);
        }
    }
}

void fitSpansToCells(QList<PageLine> &lines, const QList<TableCell> &cells)
{
    for (const TableCell &cell : cells) {
        for (int i = 0; i < lines.size(); ++i) {
            CellOverlap lineOverlap;
            if (insideCell(lines[i].box, cell) || !overlapCell(lines[i].box, cell, lineOverlap))
                continue;
            for (int s = 0; s < lines[i].spanCount(); ++s) {
                if (conv::stopIsRequested())
                    return;
                PageSpan &span = lines[i].spans[s];
                CellOverlap o;
                if (insideCell(span.box, cell) || !overlapCell(span.box, cell, o))
                    continue;
                if (snapToCell(span.box, cell, o))
                    continue;
                if (o.iw < 6 || o.ow < 6)
                    continue;
                const SpanCut cut = spanCutAt(span, span.box.x1 > cell.right ? o.inter.x1 : cell.left);
                if (cut.index < 0)
                    continue;
                // The spans after this one moved to a new line at the end of
                // the list, which this loop reaches later.
                if (!splitSpanAt(lines, i, s, cut))
                    --i;
                break;
            }
        }
    }
}

} // namespace pagelayout
