// Layout grid of one region: XY cut of the text lines into blocks, blocks
// made to respect the table cells, grid boundaries from every block and cell
// edge, one grid cell per block and empty grid cells for the gaps.
//
// Example: a region 0..600 x 0..400 holding a heading across two columns of
// text and, below them, a table of two cells (xs and ys are the grid
// boundaries, kept sorted):
//
//     0                    300                   600
//   0 +-------------------------------------------+
//     |   HEADING (40,20)-(560,60)                 |
// 100 +---------------------+---------------------+   ys from the cuts
//     | left (40,100)-(280,130) | right (320,100)-(560,130)
// 150 +---------------------+---------------------+
//     | left (40,150)-(280,180) | right (320,150)-(560,180)
// 250 +-----------+---------+---------+-----------+   ys from the cells
//     |   (gap)   | cell a  | cell b  |   (gap)   |   cells 100..300, 300..500
// 350 +-----------+---------+---------+-----------+
//     |                  (gap)                     |
// 400 +-------------------------------------------+
//
//  1. Items: the six lines. Cells: a (250,100,350,300) and b (250,300,350,500),
//     whose edges seed xs = {100, 300, 500} and ys = {250, 350}.
//  2. XY cut of the region: no value of ys lies between the smallest and the
//     largest item top, nor of xs between the lefts, so every clean item top
//     becomes a horizontal cut: y = 100 and y = 150 (the heading's bottom is
//     above both, so the first cut is horizontal). The heading's piece
//     (0,0)-(600,100) is a block. The piece (0,100)-(600,150) is then cut
//     vertically at x = 300, the value of xs between its two lefts, and so
//     is the piece below it: four blocks, one per line.
//  3. The last row's piece reaches down to the region's bottom, so the
//     blocks that cross the cells are reduced around them (cut lines through
//     the cells' corners): the bottom blocks end at y = 250.
//  4. Each cell is cut on its own (no items: the cell is the block) and its
//     block carries the cell's index with four shared edges.
//  5. Grid: xs = {0, 100, 300, 500, 600}, ys = {0, 100, 150, 250, 350, 400};
//     the heading spans all four columns, each column line spans two; the
//     free positions left and right of the table run down to the region's
//     bottom (a 1 x 2 empty grid cell on each side) and the strip below the
//     table becomes one empty grid cell of 2 x 1.
//  6. Every line lies whole in some block here. Where it does not (a line
//     reaching past an inner cell its block was cut around, a line no item
//     because it overlaps another), the grid cell holding most of its box
//     shows it as a stray line (step 8.1).
//
// For text without table cells (freeTextTables) two more steps run. Step
// 1.1 joins a line into the line right above it when it goes on with its
// sentence: "Number of member states" (40,300)-(200,320) over "where one
// or more" (40,324)-(180,344) is one item (40,300)-(200,344), so one grid
// cell shows both. Step 5.5 looks at the gaps between text rows: below the
// region's last row of two columns, say (40,360)-(280,380) beside
// (320,360)-(560,380), a paragraph starting at y = 420 lies 40 pixels
// lower, at least four fifths of a line's height and half again the 4
// pixels between the rows above, so both blocks of the row end at y = 380
// and the grid row 380..420 holds nothing.
//
// Coordinates are integer output pixels, boxes x0, y0, x1, y1; "inside" and
// "contains" count equal edges.

#include "LayoutGrid.h"

#include "ContainedBoxes.h"
#include "ConvProgress.h"
#include "TakenBoxes.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace layout {
namespace {

using Rect = PixelBox;
using Coords = QList<int>; // distinct values, ascending

int width(const Rect &r) { return r.x1 - r.x0; }
int height(const Rect &r) { return r.y1 - r.y0; }
bool hasArea(const Rect &r) { return width(r) > 0 && height(r) > 0; }

bool contains(const Rect &outer, const Rect &inner)
{
    return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

Rect intersection(const Rect &a, const Rect &b)
{
    return Rect{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

bool overlapsWithArea(const Rect &a, const Rect &b) { return hasArea(intersection(a, b)); }

// Overlap with non-zero area where neither contains the other.
bool overlapsPartly(const Rect &a, const Rect &b)
{
    return overlapsWithArea(a, b) && !contains(a, b) && !contains(b, a);
}

Rect normalised(const PixelBox &box)
{
    return Rect{std::min(box.x0, box.x1), std::min(box.y0, box.y1), std::max(box.x0, box.x1),
                std::max(box.y0, box.y1)};
}

Rect cellBox(const ::TableCell &cell)
{
    return Rect{std::min(cell.left, cell.right), std::min(cell.top, cell.bottom), std::max(cell.left, cell.right),
                std::max(cell.top, cell.bottom)};
}

void addCoord(Coords &coords, int value)
{
    const auto at = std::lower_bound(coords.begin(), coords.end(), value);
    if (at == coords.end() || *at != value)
        coords.insert(at, value);
}

void addEdges(Coords &xs, Coords &ys, const Rect &r)
{
    addCoord(xs, r.x0);
    addCoord(xs, r.x1);
    addCoord(ys, r.y0);
    addCoord(ys, r.y1);
}

QList<Rect> boxesInside(const QList<Rect> &boxes, const Rect &area)
{
    QList<Rect> inside;
    for (const Rect &box : boxes)
        if (contains(area, box))
            inside.append(box);
    return inside;
}

struct Item {
    Rect box;
    int line = -1;      // index in the caller's list (the first, for joined lines)
    int lineCount = 1;  // lines joined into the item
    int lineHeight = 0; // of its last line
};

struct Cell {
    Rect box;
    int index = -1; // index in the caller's list
};

// The working data of one call.
struct GridWork {
    const QList<PageLine> *lines = nullptr; // the caller's lines, for their text
    Rect region;
    QList<Item> items;
    QList<Cell> cells;
    Coords xs;
    Coords ys;
    QList<Rect> blocks;

    QList<Rect> itemBoxes() const
    {
        QList<Rect> boxes;
        boxes.reserve(items.size());
        for (const Item &item : items)
            boxes.append(item.box);
        return boxes;
    }
};

// ---------------------------------------------------------------------------
// Step 1: items and cells.

bool fitsAsCell(const Rect &box, const QList<Item> &items, const QList<Cell> &cells)
{
    for (const Item &item : items)
        if (contains(item.box, box) || overlapsPartly(item.box, box))
            return false;
    for (const Cell &cell : cells)
        // A second cell with the same box would leave its lines in no block:
        // the nested-cell layout finds nothing outside the inner copy.
        if (cell.box == box || overlapsPartly(cell.box, box))
            return false;
    return true;
}

void selectItems(GridWork &work, const QList<PageLine> *lines)
{
    if (!lines)
        return;
    // A taken item that contains the line, lies in it or overlaps it partly
    // all share area with it: the line must share none.
    TakenBoxes taken(work.region.y0, work.region.y1, int(lines->size()));
    for (int i = 0; i < lines->size(); ++i) {
        const Rect box = normalised(lines->at(i).box);
        if (contains(work.region, box) && hasArea(box) && taken.takeIfFree(box))
            work.items.append(Item{box, i, 1, height(box)});
    }
}

void selectCells(GridWork &work, const QList<::TableCell> *cells)
{
    if (!cells)
        return;
    for (int i = 0; i < cells->size(); ++i) {
        const Rect box = cellBox(cells->at(i));
        if (contains(work.region, box) && hasArea(box) && fitsAsCell(box, work.items, work.cells))
            work.cells.append(Cell{box, i});
    }
}

// Whether the line's text starts with a lower-case letter.
bool lineStartsInLowerCase(const PageLine &line)
{
    for (const PageSpan &span : line.spans) {
        for (const QChar c : span.text) {
            if (!c.isSpace())
                return c.isLower();
        }
    }
    return false;
}

// The items that start below the bottom of group (from a quarter of its last
// line's height above to half of it below) and share some of its width;
// from is the first index of items (sorted by top) worth looking at.
QList<int> itemsRightBelow(const QList<Item> &items, const Item &group, int from)
{
    QList<int> below;
    const int h = group.lineHeight;
    for (int i = from; i < items.size() && items[i].box.y0 <= group.box.y1 + h / 2; ++i) {
        const Rect &box = items[i].box;
        if (box.y0 >= group.box.y1 - h / 4 && box.x0 < group.box.x1 && group.box.x0 < box.x1)
            below.append(i);
    }
    return below;
}

// Step 1.1, on request: a line that goes on with the sentence of the line
// right above it (it starts in lower case, lies within that line's width
// widened by a line's height, less than half a line below it, and is the
// only line there) joins it as one item, as a wrapped cell of a table drawn
// without rules, "Number of member states / where one or more of the /
// financial companies applied", is one text. The joined box may overlap no
// other line.
void joinWrappedLines(GridWork &work)
{
    if (!work.lines || work.items.size() < 2)
        return;
    QList<Item> items = work.items;
    std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) { return a.box.y0 < b.box.y0; });
    QList<bool> joined(items.size(), false);
    QList<Item> result;
    for (int i = 0; i < items.size(); ++i) {
        if (joined[i])
            continue;
        Item group = items[i];
        for (;;) {
            const QList<int> below = itemsRightBelow(items, group, i + 1);
            if (below.size() != 1 || joined[below.first()])
                break;
            const Item &next = items[below.first()];
            const int h = group.lineHeight;
            if (next.box.x0 < group.box.x0 - h || next.box.x1 > group.box.x1 + h
                || !lineStartsInLowerCase(work.lines->at(next.line)))
                break;
            const Rect merged{std::min(group.box.x0, next.box.x0), group.box.y0, std::max(group.box.x1, next.box.x1),
                              std::max(group.box.y1, next.box.y1)};
            bool clear = true;
            for (int k = 0; k < items.size() && clear && items[k].box.y0 < merged.y1; ++k)
                clear = k == i || k == below.first() || joined[k] || !overlapsWithArea(items[k].box, merged);
            if (!clear)
                break;
            joined[below.first()] = true;
            group.box = merged;
            group.lineCount += next.lineCount;
            group.lineHeight = next.lineHeight;
        }
        result.append(group);
    }
    work.items = result;
}

// Step 2.
void addCellCoordinates(GridWork &work)
{
    for (const Cell &cell : work.cells)
        addEdges(work.xs, work.ys, cell.box);
}

// ---------------------------------------------------------------------------
// Step 3: the XY cut.

enum class CutOrder { Forward, Backward };

// The union of the open intervals (start, end) of some boxes along one axis:
// a cut at v is clean when v lies strictly inside none of them.
class BlockedSpans {
public:
    BlockedSpans(const QList<Rect> &boxes, bool vertical)
    {
        QList<QPair<int, int>> spans;
        spans.reserve(boxes.size());
        for (const Rect &b : boxes)
            spans.append(vertical ? qMakePair(b.y0, b.y1) : qMakePair(b.x0, b.x1));
        std::sort(spans.begin(), spans.end());
        for (const auto &span : spans) {
            // Open intervals that merely touch leave their common end clean.
            if (!m_spans.isEmpty() && span.first < m_spans.last().second)
                m_spans.last().second = std::max(m_spans.last().second, span.second);
            else
                m_spans.append(span);
        }
    }

    bool isClean(int v) const
    {
        // The last span starting before v is the only one that can hold it.
        auto after = std::upper_bound(m_spans.begin(), m_spans.end(), v,
                                      [](int value, const QPair<int, int> &s) { return value <= s.first; });
        if (after == m_spans.begin())
            return true;
        return v >= std::prev(after)->second;
    }

private:
    QList<QPair<int, int>> m_spans;
};

Coords distinctSorted(QList<int> values)
{
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

// The first value of coords in (low, high] that is a clean cut; none: INT_MIN.
int firstCleanCoordinate(const Coords &coords, int low, int high, const BlockedSpans &blocked)
{
    for (auto it = std::upper_bound(coords.begin(), coords.end(), low); it != coords.end() && *it <= high; ++it)
        if (blocked.isClean(*it))
            return *it;
    return INT_MIN;
}

// Every value but the first that is a clean cut.
QList<int> cleanCutsBeyondFirst(const Coords &values, const BlockedSpans &blocked)
{
    QList<int> cuts;
    for (int i = 1; i < values.size(); ++i)
        if (blocked.isClean(values[i]))
            cuts.append(values[i]);
    return cuts;
}

QList<Rect> piecesBetween(const Rect &r, const QList<int> &horizontalCuts, const QList<int> &verticalCuts)
{
    QList<int> rows{r.y0};
    rows += horizontalCuts;
    rows.append(r.y1);
    QList<int> columns{r.x0};
    columns += verticalCuts;
    columns.append(r.x1);
    QList<Rect> pieces;
    for (int i = 0; i + 1 < rows.size(); ++i)
        for (int j = 0; j + 1 < columns.size(); ++j)
            pieces.append(Rect{columns[j], rows[i], columns[j + 1], rows[i + 1]});
    return pieces;
}

// Cuts R at the first rule that finds a clean cut: a known row boundary
// between the item tops, a known column boundary between the item lefts,
// then every clean item top, then every clean item left.
// inside holds the items lying inside R. Without known boundaries only the
// last two rules are tried.
QList<Rect> splitRegion(const Rect &r, const QList<Rect> &inside, const Coords &xs, const Coords &ys,
                        bool useKnownBoundaries)
{
    if (inside.isEmpty())
        return {r};
    QList<int> topValues, leftValues;
    for (const Rect &item : inside) {
        topValues.append(item.y0);
        leftValues.append(item.x0);
    }
    const Coords tops = distinctSorted(topValues);
    const Coords lefts = distinctSorted(leftValues);
    const BlockedSpans rowsBlocked(inside, true);
    const BlockedSpans columnsBlocked(inside, false);

    if (useKnownBoundaries) {
        const int y = firstCleanCoordinate(ys, tops.first(), tops.last(), rowsBlocked);
        if (y != INT_MIN)
            return piecesBetween(r, {y}, {});
        const int x = firstCleanCoordinate(xs, lefts.first(), lefts.last(), columnsBlocked);
        if (x != INT_MIN)
            return piecesBetween(r, {}, {x});
    }
    const QList<int> horizontal = cleanCutsBeyondFirst(tops, rowsBlocked);
    if (!horizontal.isEmpty())
        return piecesBetween(r, horizontal, {});
    const QList<int> vertical = cleanCutsBeyondFirst(lefts, columnsBlocked);
    if (!vertical.isEmpty())
        return piecesBetween(r, {}, vertical);
    return {r};
}

// A rectangle waiting on the cut's stack with the items lying inside it (a
// piece's items are found among its parent's, not among all items).
struct PendingRegion {
    Rect r;
    QList<Rect> items;
};

// Every region the cut splits costs time in proportion to its items. A known
// boundary cuts one row (or column) off at a time, so a region of n rows
// between n known boundaries is split n times: n * n / 2 item visits, which
// a page of thousands of lines inside one ruled box turns into minutes. The
// cut therefore counts its visits; past a budget far above what ordinary
// pages use it cuts at every clean gap at once (the last two rules), and
// past twice the budget every item left becomes a block of its own. Each
// line still gets exactly one block, only the grouping is coarser.
struct CutBudget {
    explicit CutBudget(qsizetype items) : limit(64 * items + 50000) {}
    qsizetype limit;
    qsizetype spent = 0;
};

// Appends the blocks of the region to blocks; false on a stop request.
bool xyCut(const Rect &region, const QList<Rect> &items, CutOrder order, Coords &xs, Coords &ys,
           QList<Rect> &blocks)
{
    QList<PendingRegion> stack{{region, boxesInside(items, region)}};
    CutBudget budget(stack.first().items.size());
    while (!stack.isEmpty()) {
        if (conv::stopIsRequested())
            return false;
        const PendingRegion pending = stack.takeLast();
        budget.spent += pending.items.size();
        const QList<Rect> pieces = budget.spent > 2 * budget.limit
                                       ? QList<Rect>{pending.r}
                                       : splitRegion(pending.r, pending.items, xs, ys, budget.spent <= budget.limit);
        if (pieces.size() > 1) {
            QList<PendingRegion> split;
            for (const Rect &piece : pieces)
                split.append({piece, boxesInside(pending.items, piece)});
            if (order == CutOrder::Forward)
                std::copy(split.rbegin(), split.rend(), std::back_inserter(stack));
            else
                stack += split;
            continue;
        }
        const Rect piece = pieces.first();
        const QList<Rect> &inside = pending.items; // the piece is the whole rectangle
        if (inside.size() <= 1) {
            blocks.append(piece);
            addCoord(xs, piece.x0);
            addCoord(ys, piece.y0);
            continue;
        }
        // Items that no clean cut separates: each is a block of its own.
        for (const Rect &item : inside) {
            blocks.append(item);
            addEdges(xs, ys, item);
        }
    }
    return true;
}

// One run of the cut on copies of the boundaries.
struct CutRun {
    Coords xs;
    Coords ys;
    QList<Rect> blocks;
};

bool cutOnCopies(const Rect &region, const QList<Rect> &items, CutOrder order, const Coords &xs, const Coords &ys,
                 CutRun &run)
{
    run.xs = xs;
    run.ys = ys;
    return xyCut(region, items, order, run.xs, run.ys, run.blocks);
}

// Trial runs in both orders on copies of the boundaries: the order giving
// fewer rows (then fewer columns) wins, ties going backward. The cut depends
// on nothing but its inputs, so running it again in the chosen order would
// repeat the winning trial: its boundaries and blocks are taken instead.
bool cutInChosenOrder(const Rect &region, const QList<Rect> &items, Coords &xs, Coords &ys, QList<Rect> &blocks)
{
    CutRun forward, backward;
    if (!cutOnCopies(region, items, CutOrder::Forward, xs, ys, forward)
        || !cutOnCopies(region, items, CutOrder::Backward, xs, ys, backward))
        return false;
    const bool forwardWins = forward.ys.size() < backward.ys.size()
                             || (forward.ys.size() == backward.ys.size() && forward.xs.size() < backward.xs.size());
    CutRun &chosen = forwardWins ? forward : backward;
    xs = std::move(chosen.xs);
    ys = std::move(chosen.ys);
    blocks += chosen.blocks;
    return true;
}

void addRegionEdges(GridWork &work) { addEdges(work.xs, work.ys, work.region); }

// ---------------------------------------------------------------------------
// Step 5: blocks and table cells.

bool strictlyBetween(int v, int low, int high) { return low < v && v < high; }

// One of B's edges runs through the inside of C.
bool cellCutByBlock(const Rect &b, const Rect &c)
{
    const bool verticalEdgeInside = strictlyBetween(b.x0, c.x0, c.x1) || strictlyBetween(b.x1, c.x0, c.x1);
    const bool horizontalEdgeInside = strictlyBetween(b.y0, c.y0, c.y1) || strictlyBetween(b.y1, c.y0, c.y1);
    const bool verticalExtentWithin = b.y0 <= c.y0 && c.y1 <= b.y1;
    const bool horizontalExtentWithin = b.x0 <= c.x0 && c.x1 <= b.x1;
    return (verticalEdgeInside && (horizontalEdgeInside || verticalExtentWithin))
           || (horizontalEdgeInside && horizontalExtentWithin);
}

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point &o) const { return x == o.x && y == o.y; }
    bool operator!=(const Point &o) const { return !(*this == o); }
};

// Top-left, top-right, bottom-left, bottom-right.
QList<Point> corners(const Rect &r) { return {{r.x0, r.y0}, {r.x1, r.y0}, {r.x0, r.y1}, {r.x1, r.y1}}; }

bool insideOrOn(const Point &p, const Rect &r) { return p.x >= r.x0 && p.x <= r.x1 && p.y >= r.y0 && p.y <= r.y1; }
bool onEdge(const Point &p, const Rect &r) { return p.x == r.x0 || p.x == r.x1 || p.y == r.y0 || p.y == r.y1; }
bool onBorder(const Point &p, const Rect &r) { return insideOrOn(p, r) && onEdge(p, r); }
bool strictlyInside(const Point &p, const Rect &r) { return insideOrOn(p, r) && !onEdge(p, r); }

// The first candidate that contains the item (and, when asked, not D).
bool firstFitting(const QList<Rect> &candidates, const Rect &item, const Rect *avoid, Rect &out)
{
    for (const Rect &c : candidates)
        if (contains(c, item) && !(avoid && contains(c, *avoid))) {
            out = c;
            return true;
        }
    return false;
}

// The reference points of the cut-line candidates, taken from D's corners.
void cutLinePoints(const Rect &w, const Rect &d, Point &p, Point &q)
{
    const QList<Point> dc = corners(d);
    QList<Point> strict;
    for (const Point &c : dc)
        if (strictlyInside(c, w))
            strict.append(c);
    if (strict.size() >= 2) {
        p = strict[0];
        q = strict[1];
        return;
    }
    if (strict.size() == 1) {
        p = q = strict[0];
        for (const Point &c : {dc[0], dc[1]})
            if (c != p && (c.x == p.x || c.y == p.y)) {
                q = c;
                break;
            }
        return;
    }
    const QList<Point> wc = corners(w);
    QList<Point> free;
    for (const Point &c : dc)
        if (!wc.contains(c))
            free.append(c);
    p = free.value(0, dc[0]);
    q = free.value(1, p);
}

// W shrunk so that it keeps the item I and no longer overlaps the cell C.
Rect reduceBlockAroundCell(const Rect &item, const Rect &w, const Rect &cell)
{
    if (!overlapsWithArea(w, cell))
        return w;
    const Rect d = intersection(w, cell);
    const QList<Point> dc = corners(d);
    Rect reduced;

    // A stripe of the cell across W's whole width or height.
    if (std::all_of(dc.begin(), dc.end(), [&](const Point &c) { return onBorder(c, w); })
        && firstFitting({Rect{d.x0, d.y1, w.x1, w.y1}, Rect{w.x0, w.y0, d.x0, d.y1}, Rect{d.x1, d.y0, w.x1, w.y1}},
                        item, &d, reduced))
        return reduced;

    // The cell's part lies wholly inside W: keep one side of it.
    if (std::all_of(dc.begin(), dc.end(), [&](const Point &c) { return strictlyInside(c, w); })
        && firstFitting({Rect{w.x0, w.y0, d.x0, w.y1}, Rect{w.x0, w.y0, w.x1, d.y0}, Rect{d.x1, w.y0, w.x1, w.y1},
                         Rect{w.x0, d.y1, w.x1, w.y1}},
                        item, nullptr, reduced))
        return reduced;

    // Cut lines through two of D's corners.
    Point p, q;
    cutLinePoints(w, d, p, q);
    const auto above = [&](int y) { return Rect{w.x0, w.y0, w.x1, y}; };
    const auto below = [&](int y) { return Rect{w.x0, y, w.x1, w.y1}; };
    const auto leftOf = [&](int x) { return Rect{w.x0, w.y0, x, w.y1}; };
    const auto rightOf = [&](int x) { return Rect{x, w.y0, w.x1, w.y1}; };
    const QList<Rect> candidates =
        p.y == q.y ? QList<Rect>{above(p.y), below(p.y), leftOf(p.x), rightOf(p.x), leftOf(q.x), rightOf(q.x)}
                   : QList<Rect>{leftOf(p.x), rightOf(p.x), above(p.y), below(p.y), above(q.y), below(q.y)};
    if (firstFitting(candidates, item, &d, reduced))
        return reduced;
    return w; // not reached while the item shares no area with the cell
}

// Step 5.1: each block is dropped when a cell holds its item, or shrunk
// around the cells it crosses or holds.
bool reduceBlocks(GridWork &work)
{
    QList<Rect> kept;
    for (const Rect &block : std::as_const(work.blocks)) {
        if (conv::stopIsRequested())
            return false;
        QList<Rect> touched;
        for (const Cell &cell : std::as_const(work.cells))
            if (cellCutByBlock(block, cell.box))
                touched.append(cell.box);
        for (const Cell &cell : std::as_const(work.cells))
            if (contains(block, cell.box))
                touched.append(cell.box);
        const auto item = std::find_if(work.items.cbegin(), work.items.cend(),
                                       [&](const Item &i) { return contains(block, i.box); });
        if (touched.isEmpty() || item == work.items.cend()) {
            kept.append(block);
            continue;
        }
        Rect w = block;
        bool dropped = false;
        for (const Rect &cell : std::as_const(touched)) {
            if (contains(intersection(block, cell), item->box)) {
                dropped = true; // the cell lays the item out
                break;
            }
            if (hasArea(item->box))
                w = reduceBlockAroundCell(item->box, w, cell);
        }
        if (!dropped)
            kept.append(w);
    }
    work.blocks = kept;
    for (const Rect &block : std::as_const(work.blocks))
        addEdges(work.xs, work.ys, block);
    return true;
}

// The parts of the block above, left of, right of and below the cell.
QList<Rect> piecesAround(const Rect &block, const Rect &cell)
{
    const QList<Rect> parts{Rect{block.x0, block.y0, block.x1, cell.y0}, Rect{block.x0, cell.y0, cell.x0, cell.y1},
                            Rect{cell.x1, cell.y0, block.x1, cell.y1}, Rect{block.x0, cell.y1, block.x1, block.y1}};
    QList<Rect> pieces;
    for (const Rect &part : parts)
        if (hasArea(part))
            pieces.append(part);
    return pieces;
}

bool mergeablePair(const Rect &a, const Rect &b)
{
    const bool sideBySide = a.y0 == b.y0 && a.y1 == b.y1 && (a.x1 == b.x0 || b.x1 == a.x0);
    const bool stacked = a.x0 == b.x0 && a.x1 == b.x1 && (a.y1 == b.y0 || b.y1 == a.y0);
    return sideBySide || stacked;
}

void mergeTouchingPieces(QList<Rect> &pieces)
{
    for (bool merged = true; merged;) {
        merged = false;
        for (int i = 0; i < pieces.size() && !merged; ++i)
            for (int j = i + 1; j < pieces.size() && !merged; ++j)
                if (mergeablePair(pieces[i], pieces[j])) {
                    const Rect a = pieces[i], b = pieces[j];
                    pieces[i] = Rect{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1),
                                     std::max(a.y1, b.y1)};
                    pieces.removeAt(j);
                    merged = true;
                }
    }
}

// The selected cells within C, other than C, that no other of them holds.
QList<Rect> outermostInnerCells(const GridWork &work, const Rect &c)
{
    QList<Rect> inner;
    for (const Cell &cell : work.cells)
        if (cell.box != c && contains(c, cell.box))
            inner.append(cell.box);
    QList<Rect> outermost;
    for (const Rect &a : inner)
        if (std::none_of(inner.begin(), inner.end(), [&](const Rect &b) { return b != a && contains(b, a); }))
            outermost.append(a);
    return outermost;
}

// A block holding inner cells becomes the pieces around them. The pieces
// around the first inner cell may still hold further inner cells (whose own
// layout takes their area), so such a piece is split again.
QList<Rect> piecesAroundInnerCells(const Rect &block, const QList<Rect> &inner)
{
    QList<Rect> pieces, pending{block};
    while (!pending.isEmpty()) {
        const Rect piece = pending.takeLast();
        const auto held =
            std::find_if(inner.begin(), inner.end(), [&](const Rect &cell) { return contains(piece, cell); });
        if (held == inner.end())
            pieces.append(piece);
        else
            pending += piecesAround(piece, *held);
    }
    return pieces;
}

// Step 5.2, a cell holding other cells: its own lines are cut around them.
bool layOutNestingCell(GridWork &work, const Rect &c, const QList<Rect> &inner)
{
    QList<Rect> items;
    for (const Item &item : std::as_const(work.items))
        if (contains(c, item.box)
            && std::none_of(inner.begin(), inner.end(), [&](const Rect &cell) { return contains(cell, item.box); }))
            items.append(item.box);
    QList<Rect> blocks;
    if (!cutInChosenOrder(c, items, work.xs, work.ys, blocks))
        return false;
    QList<Rect> remaining, pieces;
    for (const Rect &block : std::as_const(blocks)) {
        const bool holdsCell =
            std::any_of(inner.begin(), inner.end(), [&](const Rect &cell) { return contains(block, cell); });
        if (holdsCell) {
            pieces += piecesAroundInnerCells(block, inner);
        } else {
            remaining.append(block);
            addEdges(work.xs, work.ys, block);
        }
    }
    mergeTouchingPieces(pieces);
    // Piece edges become grid boundaries too, so that every piece has its
    // place in the grid.
    for (const Rect &piece : std::as_const(pieces))
        addEdges(work.xs, work.ys, piece);
    work.blocks += remaining;
    work.blocks += pieces;
    return true;
}

// A run of lines that overlap vertically.
struct TextRow {
    int top = 0;
    int bottom = 0;
    QList<Rect> lines; // left to right
};

// The text rows of some lines, top to bottom.
QList<TextRow> textRows(QList<Rect> lines)
{
    std::sort(lines.begin(), lines.end(), [](const Rect &a, const Rect &b) { return a.y0 < b.y0; });
    QList<TextRow> rows;
    for (const Rect &line : std::as_const(lines)) {
        if (rows.isEmpty() || line.y0 >= rows.last().bottom)
            rows.append(TextRow{line.y0, line.y1, {}});
        rows.last().bottom = std::max(rows.last().bottom, line.y1);
        rows.last().lines.append(line);
    }
    for (TextRow &row : rows)
        std::sort(row.lines.begin(), row.lines.end(), [](const Rect &a, const Rect &b) { return a.x0 < b.x0; });
    return rows;
}

// Whether the line with this box starts with a lower-case letter.
bool startsInLowerCase(const GridWork &work, const Rect &box)
{
    if (!work.lines)
        return false;
    for (const Item &item : work.items) {
        if (item.box != box)
            continue;
        for (const PageSpan &span : work.lines->at(item.line).spans) {
            for (const QChar c : span.text) {
                if (!c.isSpace())
                    return c.isLower();
            }
        }
        return false;
    }
    return false;
}

// Every text row after the first continues a sentence: it starts with a
// lower-case letter.
bool rowsContinueOneSentence(const GridWork &work, const QList<TextRow> &rows)
{
    for (int r = 1; r < rows.size(); ++r)
        if (!startsInLowerCase(work, rows[r].lines.first()))
            return false;
    return true;
}

// Whether some gap wider than twice the tallest row's height runs down
// through every row: columns. Justified words leave wide gaps that the
// other rows fill.
bool rowsHoldColumns(const QList<TextRow> &rows)
{
    QList<QPair<int, int>> spans;
    int tallest = 0;
    for (const TextRow &row : rows) {
        tallest = std::max(tallest, row.bottom - row.top);
        for (const Rect &line : row.lines)
            spans.append(qMakePair(line.x0, line.x1));
    }
    std::sort(spans.begin(), spans.end());
    int right = spans.first().second;
    for (const auto &span : std::as_const(spans)) {
        if (span.first - right > 2 * tallest)
            return true;
        right = std::max(right, span.second);
    }
    return false;
}

// The width of every text row, from its first line's left to its furthest
// right. False when a row holds a gap wider than twice its height (the rows
// hold columns) unless the rows are justified words of one sentence: the
// later rows go on in lower case and fill every such gap.
bool textRowWidths(const GridWork &work, const QList<TextRow> &rows, QList<int> &widths)
{
    bool wideGap = false;
    for (const TextRow &row : rows) {
        const int gapLimit = 2 * (row.bottom - row.top);
        int right = row.lines.first().x1;
        for (int i = 1; i < row.lines.size(); ++i) {
            wideGap = wideGap || row.lines[i].x0 - right > gapLimit;
            right = std::max(right, row.lines[i].x1);
        }
        widths.append(right - row.lines.first().x0);
    }
    return !wideGap || (rows.size() > 1 && rowsContinueOneSentence(work, rows) && !rowsHoldColumns(rows));
}

// Whether the cell is a heading wrapped over a few rows above its column:
// the cell right under it holds fewer text rows, and a cell beside it holds
// text in another number of rows (entries of a record drawn as one cell
// per column line up row for row with every cell beside them), as
// "Schools Identified / Under NCLB / (n = 469)" over "34%" beside a
// one-row "Designation".
bool headsItsColumn(const QList<TextRow> &rows, int cellIndex, const GridWork &work,
                    const QList<QList<TextRow>> &cellRows)
{
    constexpr int MaxHeadingRows = 5;
    constexpr int Touch = 6; // pixels between a cell's bottom and the top of the one under it
    if (rows.size() < 2 || rows.size() > MaxHeadingRows || cellRows[cellIndex].size() != rows.size())
        return false;
    const Rect &cell = work.cells[cellIndex].box;
    bool headsCell = false, besideOther = false;
    for (int i = 0; i < work.cells.size(); ++i) {
        const Rect &box = work.cells[i].box;
        const int rowCount = int(cellRows[i].size());
        if (i == cellIndex || rowCount == 0)
            continue;
        const int sharedWidth = std::min(box.x1, cell.x1) - std::max(box.x0, cell.x0);
        if (std::abs(box.y0 - cell.y1) <= Touch && 2 * sharedWidth > std::min(width(box), width(cell)))
            headsCell = headsCell || rowCount < rows.size();
        const bool beside = (box.x1 <= cell.x0 || box.x0 >= cell.x1)
                            && std::min(box.y1, cell.y1) - std::max(box.y0, cell.y0) > height(cell) / 2;
        besideOther = besideOther || (beside && rowCount != rows.size());
    }
    return headsCell && besideOther;
}

// Whether the lines of a cell read as one text: no wide horizontal gap
// between two lines of a text row that runs down through the other rows
// too (the cell would hold columns), and either
// every text row after the first starts in lower case (one sentence wrapped
// over the rows, as "Reclassification / from Fair value / through profit";
// entries of a list or a column of figures do not) or every text row but
// the last at least three quarters as wide as the widest (in a cell of two
// or three rows the first may be shorter: a heading wrapped before a long
// word, or centred, as "to air" over "kg/year"), and no
// cell beside it whose three or more text rows line up one for one with the
// cell's (columns of entries drawn as one cell each: every row is a record).
// Wrapped headings side by side rarely wrap into the same number of rows;
// a heading over its column passes whatever its row widths (headsItsColumn).
// rows are the text rows of the cell or of one of its paragraphs; cellRows
// holds the text rows of every cell of work.cells.
bool readsAsOneText(const QList<TextRow> &rows, int cellIndex, const GridWork &work,
                    const QList<QList<TextRow>> &cellRows)
{
    QList<int> rowWidths;
    if (!textRowWidths(work, rows, rowWidths))
        return false;
    if (rows.size() < 2 || rowsContinueOneSentence(work, rows) || headsItsColumn(rows, cellIndex, work, cellRows))
        return true;
    // Wrapped text fills every row but the last; entries of a list leave
    // some short.
    const int widest = *std::max_element(rowWidths.cbegin(), rowWidths.cend());
    const int firstChecked = rows.size() <= 3 ? 1 : 0;
    for (int r = firstChecked; r + 1 < rowWidths.size(); ++r)
        if (4 * rowWidths[r] < 3 * widest)
            return false;
    if (rows.size() < 3)
        return true;
    const Rect &cellBox = work.cells[cellIndex].box;
    for (int i = 0; i < work.cells.size(); ++i) {
        const Rect &box = work.cells[i].box;
        const bool beside = (box.x1 <= cellBox.x0 || box.x0 >= cellBox.x1)
                            && std::min(box.y1, cellBox.y1) - std::max(box.y0, cellBox.y0) > height(cellBox) / 2;
        const QList<TextRow> &otherRows = cellRows[i];
        if (i == cellIndex || !beside || otherRows.size() != rows.size())
            continue;
        bool aligned = true;
        for (int r = 0; r < rows.size() && aligned; ++r)
            aligned = std::abs(rows[r].top - otherRows[r].top) * 2 < rows[r].bottom - rows[r].top;
        if (aligned)
            return false;
    }
    return true;
}

// The paragraphs of a cell: runs of text rows apart from the next run by
// more than half a row's height (a blank line), top to bottom.
QList<QList<TextRow>> paragraphs(const QList<TextRow> &rows)
{
    QList<QList<TextRow>> found;
    for (int r = 0; r < rows.size(); ++r) {
        const bool blankAbove = r > 0 && 2 * (rows[r].top - rows[r - 1].bottom) >
                                             std::max(rows[r].bottom - rows[r].top, rows[r - 1].bottom - rows[r - 1].top);
        if (r == 0 || blankAbove)
            found.append(QList<TextRow>());
        found.last().append(rows[r]);
    }
    return found;
}

// A cell of several paragraphs (entries of a table whose rows the rules do
// not close, as two definitions one under the other in one ruled column)
// was cut into its lines; the blocks of each paragraph whose later rows go
// on in lower case become one block again. Paragraphs of one row, and
// groups of figures or entries set apart by blank lines, keep a block a
// line.
void joinParagraphBlocks(const GridWork &work, const QList<TextRow> &rows, QList<Rect> &blocks)
{
    const QList<QList<TextRow>> found = paragraphs(rows);
    if (found.size() < 2)
        return;
    for (const QList<TextRow> &paragraph : found) {
        QList<int> widths;
        if (paragraph.size() < 2 || !textRowWidths(work, paragraph, widths) ||
            !rowsContinueOneSentence(work, paragraph))
            continue;
        QList<int> parts;
        Rect joined{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        for (int b = 0; b < blocks.size(); ++b) {
            const bool holdsLine = std::any_of(paragraph.cbegin(), paragraph.cend(), [&](const TextRow &row) {
                return std::any_of(row.lines.cbegin(), row.lines.cend(),
                                   [&](const Rect &line) { return contains(blocks[b], line); });
            });
            if (!holdsLine)
                continue;
            parts.append(b);
            joined = Rect{std::min(joined.x0, blocks[b].x0), std::min(joined.y0, blocks[b].y0),
                          std::max(joined.x1, blocks[b].x1), std::max(joined.y1, blocks[b].y1)};
        }
        bool clear = parts.size() > 1;
        for (int b = 0; b < blocks.size() && clear; ++b)
            clear = parts.contains(b) || !overlapsWithArea(blocks[b], joined);
        if (!clear)
            continue;
        for (int i = int(parts.size()) - 1; i >= 0; --i)
            blocks.removeAt(parts[i]);
        blocks.append(joined);
    }
}

// Step 5.2: the lines of every cell are laid out inside the cell, or with
// wholeCells the cell whose lines read as one text is their block (each of
// its paragraphs when it holds several).
bool layOutCells(GridWork &work, bool wholeCells)
{
    const QList<Rect> allItems = work.itemBoxes();
    QList<QList<Rect>> cellLines;
    QList<QList<TextRow>> cellRows;
    for (const Cell &cell : std::as_const(work.cells)) {
        cellLines.append(boxesInside(allItems, cell.box));
        cellRows.append(wholeCells ? textRows(cellLines.last()) : QList<TextRow>());
    }
    for (int index = 0; index < work.cells.size(); ++index) {
        const Cell &cell = work.cells[index];
        const QList<Rect> inner = outermostInnerCells(work, cell.box);
        if (!inner.isEmpty()) {
            if (!layOutNestingCell(work, cell.box, inner))
                return false;
            continue;
        }
        const QList<Rect> &lines = cellLines[index];
        if (wholeCells && (lines.size() < 2 || readsAsOneText(cellRows[index], index, work, cellRows))) {
            work.blocks.append(cell.box);
            continue;
        }
        QList<Rect> blocks;
        if (!cutInChosenOrder(cell.box, lines, work.xs, work.ys, blocks))
            return false;
        if (wholeCells)
            joinParagraphBlocks(work, cellRows[index], blocks);
        for (const Rect &block : std::as_const(blocks))
            addEdges(work.xs, work.ys, block);
        work.blocks += blocks;
    }
    return true;
}

bool reconcileBlocksWithCells(GridWork &work, bool wholeCells)
{
    if (work.items.isEmpty()) {
        // The region's only block holds no text; the cells of a table
        // without text still get their places, or the table would vanish.
        work.blocks.clear();
        return layOutCells(work, wholeCells);
    }
    return reduceBlocks(work) && layOutCells(work, wholeCells);
}

// Step 5.3, on request: a text block outside the cells that ends on a
// cell's top edge ends at its lines' bottom instead, and one that starts on
// a cell's bottom edge starts at its lines' top. The gap between a table and
// the text above or below it then becomes an empty grid row of its own.
void separateTextFromCells(GridWork &work)
{
    if (work.cells.isEmpty())
        return;
    Coords cellTops, cellBottoms;
    for (const Cell &cell : std::as_const(work.cells)) {
        addCoord(cellTops, cell.box.y0);
        addCoord(cellBottoms, cell.box.y1);
    }
    for (Rect &block : work.blocks) {
        const bool aboveCell = std::binary_search(cellTops.cbegin(), cellTops.cend(), block.y1);
        const bool belowCell = std::binary_search(cellBottoms.cbegin(), cellBottoms.cend(), block.y0);
        if (!aboveCell && !belowCell)
            continue;
        if (std::any_of(work.cells.cbegin(), work.cells.cend(),
                        [&](const Cell &cell) { return contains(cell.box, block); }))
            continue;
        int textTop = INT_MAX, textBottom = INT_MIN;
        for (const Item &item : std::as_const(work.items)) {
            if (contains(block, item.box)) {
                textTop = std::min(textTop, item.box.y0);
                textBottom = std::max(textBottom, item.box.y1);
            }
        }
        if (textTop > textBottom)
            continue; // no text: nothing to keep apart
        // Text filling the space between two cells, less than half its own
        // height from either, is a row of the table the rules did not close
        // (a section heading drawn without its sides): it stays joined.
        const int textHeight = textBottom - textTop;
        if (aboveCell && belowCell && 2 * (textTop - block.y0) < textHeight
            && 2 * (block.y1 - textBottom) < textHeight)
            continue;
        if (aboveCell)
            block.y1 = textBottom;
        if (belowCell)
            block.y0 = textTop;
        addEdges(work.xs, work.ys, block);
    }
}

// Whether a text row has a gap wider than twice its height between two of
// its lines: it holds columns (a table row, or text beside text).
bool holdsColumns(const TextRow &row)
{
    const int wideGap = 2 * (row.bottom - row.top);
    int right = row.lines.first().x1;
    for (int i = 1; i < row.lines.size(); ++i) {
        if (row.lines[i].x0 - right > wideGap)
            return true;
        right = std::max(right, row.lines[i].x1);
    }
    return false;
}

// The gaps between text rows that set text apart: at least four fifths of
// the lower of the rows beside them high and half again as high as the
// nearer of the gaps beside them (a table whose rows are set far apart keeps
// its rows together while the text above and below it, set closer, stands
// apart), unless columns go on above and below the gap.
QList<QPair<int, int>> distantGaps(const QList<TextRow> &rows)
{
    QList<int> gaps;
    for (int r = 0; r + 1 < rows.size(); ++r)
        gaps.append(rows[r + 1].top - rows[r].bottom);
    QList<QPair<int, int>> distant;
    for (int g = 0; g < gaps.size(); ++g) {
        const int lineHeight = std::min(rows[g].bottom - rows[g].top, rows[g + 1].bottom - rows[g + 1].top);
        if (5 * gaps[g] < 4 * lineHeight)
            continue;
        int nearer = INT_MAX;
        if (g > 0)
            nearer = std::min(nearer, std::max(0, gaps[g - 1]));
        if (g + 1 < gaps.size())
            nearer = std::min(nearer, std::max(0, gaps[g + 1]));
        if (nearer != INT_MAX && 2 * gaps[g] < 3 * nearer)
            continue;
        // A table going on after a group of its rows, maybe under a
        // heading of the next group: columns within two rows on each side.
        const bool columnsAbove = holdsColumns(rows[g]) || (g > 0 && holdsColumns(rows[g - 1]));
        const bool columnsBelow = holdsColumns(rows[g + 1]) || (g + 2 < rows.size() && holdsColumns(rows[g + 2]));
        if (columnsAbove && columnsBelow)
            continue;
        distant.append(qMakePair(rows[g].bottom, rows[g + 1].top));
    }
    return distant;
}

// Step 5.5, on request: where the gap between two text rows of the region
// is distant (distantGaps), every text block outside the cells whose text
// ends above the gap and whose box reaches into it ends at its text instead.
// The gap then becomes a grid row holding nothing: a worksheet shows the
// paragraphs, captions and tables of free text apart.
void separateDistantTextRows(GridWork &work)
{
    QList<Rect> freeItems;
    for (const Item &item : std::as_const(work.items))
        if (std::none_of(work.cells.cbegin(), work.cells.cend(),
                         [&](const Cell &cell) { return overlapsWithArea(cell.box, item.box); }))
            freeItems.append(item.box);
    const QList<QPair<int, int>> gaps = distantGaps(textRows(freeItems));
    if (gaps.isEmpty())
        return;
    for (Rect &block : work.blocks) {
        if (std::any_of(work.cells.cbegin(), work.cells.cend(),
                        [&](const Cell &cell) { return overlapsWithArea(cell.box, block); }))
            continue;
        int textBottom = INT_MIN;
        for (const Rect &item : std::as_const(freeItems))
            if (contains(block, item))
                textBottom = std::max(textBottom, item.y1);
        if (textBottom == INT_MIN)
            continue;
        const bool reachesIntoGap = std::any_of(gaps.cbegin(), gaps.cend(), [&](const QPair<int, int> &gap) {
            return textBottom <= gap.first && block.y1 > gap.first;
        });
        if (!reachesIntoGap)
            continue;
        block.y1 = textBottom;
        addEdges(work.xs, work.ys, block);
    }
}

// Step 5.4, on request: every page top inside the region becomes a row
// boundary, and a block whose text lies wholly on one side of it ends (or
// starts) there, so that no grid row holds parts of two pages.
void cutAtPageTops(GridWork &work, const QList<int> &pageTops)
{
    for (const int top : pageTops) {
        if (top <= work.region.y0 || top >= work.region.y1)
            continue;
        addCoord(work.ys, top);
        for (Rect &block : work.blocks) {
            if (block.y0 >= top || block.y1 <= top)
                continue;
            bool textAbove = false, textBelow = false;
            for (const Item &item : std::as_const(work.items)) {
                if (contains(block, item.box)) {
                    textAbove = textAbove || item.box.y0 < top;
                    textBelow = textBelow || item.box.y1 > top;
                }
            }
            if (textAbove && !textBelow)
                block.y1 = top;
            else if (textBelow && !textAbove)
                block.y0 = top;
        }
    }
}

// ---------------------------------------------------------------------------
// Steps 6 to 9: the grid and its cells.

QList<int> differences(const Coords &coords)
{
    QList<int> sizes;
    for (int i = 0; i + 1 < coords.size(); ++i)
        sizes.append(coords[i + 1] - coords[i]);
    return sizes;
}

LayoutGrid makeGrid(const GridWork &work)
{
    LayoutGrid grid;
    grid.columnWidths = differences(work.xs);
    grid.rowHeights = differences(work.ys);
    grid.columnCount = int(grid.columnWidths.size());
    grid.rowCount = int(grid.rowHeights.size());
    return grid;
}

int sumBefore(const QList<int> &sizes, int end)
{
    int sum = 0;
    for (int i = 0; i < end && i < sizes.size(); ++i)
        sum += sizes[i];
    return sum;
}

// The box of the grid positions from (column, row) spanning the extras.
void placeFromGrid(GridCell &cell, const Rect &region, const LayoutGrid &grid)
{
    cell.x0 = region.x0 + sumBefore(grid.columnWidths, cell.column);
    cell.x1 = region.x0 + sumBefore(grid.columnWidths, cell.column + cell.extraColumns + 1);
    cell.y0 = region.y0 + sumBefore(grid.rowHeights, cell.row);
    cell.y1 = region.y0 + sumBefore(grid.rowHeights, cell.row + cell.extraRows + 1);
}

int indexOf(const Coords &coords, int value)
{
    const auto at = std::lower_bound(coords.begin(), coords.end(), value);
    return at != coords.end() && *at == value ? int(at - coords.begin()) : -1;
}

int countStrictlyBetween(const Coords &coords, int low, int high)
{
    const auto from = std::upper_bound(coords.begin(), coords.end(), low);
    const auto to = std::lower_bound(coords.begin(), coords.end(), high);
    return to > from ? int(to - from) : 0;
}

// Looks the block's lines up in an index of the items: a page of thousands
// of one-line blocks would otherwise test every item against every block.
void setContent(GridCell &cell, const GridWork &work, const ContainedBoxes &itemIndex, const Rect &block)
{
    const ContainedBoxes::Found found = itemIndex.inside(block);
    if (found.count == 1) {
        // The item's own line: the first line of the list inside its box
        // unless an earlier line without area lies there too.
        const Item &item = work.items[found.index];
        cell.contentLine = item.lineCount == 1 ? item.line : -1;
        cell.contentKind = item.lineCount == 1 ? TextContent : SeveralTexts;
    } else {
        cell.contentLine = -1;
        cell.contentKind = found.count == 0 ? EmptyContent : SeveralTexts;
    }
}

void setTableCell(GridCell &cell, const GridWork &work, const Rect &block)
{
    const Cell *best = nullptr;
    for (const Cell &c : work.cells)
        if (contains(c.box, block) && (!best || contains(best->box, c.box)))
            best = &c;
    if (!best)
        return;
    cell.tableCell = best->index;
    cell.sharedEdges[LeftEdge] = block.x0 == best->box.x0;
    cell.sharedEdges[TopEdge] = block.y0 == best->box.y0;
    cell.sharedEdges[RightEdge] = block.x1 == best->box.x1;
    cell.sharedEdges[BottomEdge] = block.y1 == best->box.y1;
}

QList<GridCell> makeGridCells(const GridWork &work, const LayoutGrid &grid)
{
    QList<GridCell> cells;
    const ContainedBoxes itemIndex(work.itemBoxes());
    for (const Rect &block : work.blocks) {
        GridCell cell;
        cell.column = indexOf(work.xs, block.x0);
        cell.row = indexOf(work.ys, block.y0);
        cell.extraColumns = countStrictlyBetween(work.xs, block.x0, block.x1);
        cell.extraRows = countStrictlyBetween(work.ys, block.y0, block.y1);
        placeFromGrid(cell, work.region, grid);
        setContent(cell, work, itemIndex, block);
        setTableCell(cell, work, block);
        cells.append(cell);
    }
    return cells;
}

// Step 8: every free run of positions larger than one becomes an empty cell.
bool fillGridGaps(QList<GridCell> &cells, const LayoutGrid &grid, const Rect &region)
{
    const int rows = grid.rowCount, columns = grid.columnCount;
    QList<bool> taken(qsizetype(rows) * columns, false);
    const auto at = [&](int row, int column) -> bool & { return taken[qsizetype(row) * columns + column]; };
    const auto mark = [&](const GridCell &c) {
        if (c.column < 0 || c.row < 0)
            return;
        for (int r = c.row; r <= c.row + c.extraRows && r < rows; ++r)
            for (int k = c.column; k <= c.column + c.extraColumns && k < columns; ++k)
                at(r, k) = true;
    };
    for (const GridCell &c : std::as_const(cells))
        mark(c);
    for (int row = 0; row < rows; ++row) {
        if (conv::stopIsRequested())
            return false;
        for (int column = 0; column < columns; ++column) {
            if (at(row, column))
                continue;
            int w = 1;
            while (column + w < columns && !at(row, column + w))
                ++w;
            int h = 1;
            for (; row + h < rows; ++h) {
                bool free = true;
                for (int k = column; k < column + w && free; ++k)
                    free = !at(row + h, k);
                if (!free)
                    break;
            }
            if (w == 1 && h == 1)
                continue;
            GridCell gap;
            gap.column = column;
            gap.row = row;
            gap.extraColumns = w - 1;
            gap.extraRows = h - 1;
            placeFromGrid(gap, region, grid);
            mark(gap);
            cells.append(gap);
        }
    }
    return true;
}

// Step 8.1: every line of the region is shown by some grid cell. A block
// cut around an inner cell can miss a line that reaches past the cell's
// edge: "Credit for child care ... Form 2441" (180,417)-(1279,460) beside
// an entry box (1325,411)-(1416,452) becomes the pieces (136,411)-(1325,452)
// left of the box and (136,452)-(1747,466) below it, and neither holds the
// line whole. A line overlapping an earlier one is no item and no block's.
// Such a line goes to the cell whose box holds the most of it (here the
// left piece, 35 of its 43 rows) as a stray line of that cell.
void placeStrayLines(QList<GridCell> &cells, const GridWork &work)
{
    if (!work.lines)
        return;
    const QList<PageLine> &lines = *work.lines;
    QList<bool> shown(lines.size(), false);
    QList<Rect> severalBoxes;
    for (const GridCell &cell : std::as_const(cells)) {
        if (cell.contentKind == TextContent && cell.contentLine >= 0 && cell.contentLine < lines.size())
            shown[cell.contentLine] = true;
        else if (cell.contentKind == SeveralTexts)
            severalBoxes.append(Rect{cell.x0, cell.y0, cell.x1, cell.y1});
    }
    for (int i = 0; i < lines.size(); ++i) {
        const Rect box = normalised(lines.at(i).box);
        if (shown[i] || !overlapsWithArea(work.region, box))
            continue;
        if (std::any_of(severalBoxes.cbegin(), severalBoxes.cend(),
                        [&](const Rect &several) { return contains(several, box); }))
            continue;
        GridCell *best = nullptr;
        long long bestArea = 0;
        for (GridCell &cell : cells) {
            const Rect common = intersection(box, Rect{cell.x0, cell.y0, cell.x1, cell.y1});
            if (!hasArea(common))
                continue;
            const long long area = (long long)width(common) * height(common);
            if (area > bestArea) {
                best = &cell;
                bestArea = area;
            }
        }
        if (best)
            best->strayLines.append(i);
    }
}

// Step 9.
void sortByPosition(QList<GridCell> &cells)
{
    std::stable_sort(cells.begin(), cells.end(), [](const GridCell &a, const GridCell &b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
}

void layOutTrivialRegion(const Rect &region, LayoutGrid &grid, QList<GridCell> &cells)
{
    grid = LayoutGrid{1, 1, {width(region)}, {height(region)}};
    GridCell cell;
    cell.column = 0;
    cell.row = 0;
    cell.x0 = region.x0;
    cell.y0 = region.y0;
    cell.x1 = region.x1;
    cell.y1 = region.y1;
    cell.contentLine = 0;
    cell.contentKind = EmptyContent;
    cells = {cell};
}

} // namespace

bool buildLayoutGrid(int x0, int y0, int x1, int y1, const QList<PageLine> *lines, const QList<::TableCell> *cells,
                     LayoutGrid *grid, QList<GridCell> *gridCells, const GridOptions &options)
{
    if (!grid || !gridCells || x0 >= x1 || y0 >= y1)
        return false;
    GridWork work;
    work.region = Rect{x0, y0, x1, y1};
    if (!lines && !cells) {
        layOutTrivialRegion(work.region, *grid, *gridCells);
        return true;
    }

    work.lines = lines;
    selectItems(work, lines);
    if (options.freeTextTables)
        joinWrappedLines(work);
    selectCells(work, cells);
    addCellCoordinates(work);
    if (!cutInChosenOrder(work.region, work.itemBoxes(), work.xs, work.ys, work.blocks))
        return false;
    addRegionEdges(work);
    if (!reconcileBlocksWithCells(work, options.wholeCells))
        return false;
    if (options.gapRowsAroundCells)
        separateTextFromCells(work);
    if (options.freeTextTables)
        separateDistantTextRows(work);
    cutAtPageTops(work, options.pageTops);

    const LayoutGrid result = makeGrid(work);
    if (work.blocks.isEmpty())
        work.blocks.append(work.region);
    QList<GridCell> resultCells = makeGridCells(work, result);
    if (!fillGridGaps(resultCells, result, work.region))
        return false;
    placeStrayLines(resultCells, work);
    sortByPosition(resultCells);

    *grid = result;
    *gridCells = resultCells;
    return true;
}

} // namespace layout
