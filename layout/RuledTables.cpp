// Ruled-table detection. One small grid walked through every step:
//
//   Page: the text "A" and a 2 x 2 grid of six black bars 1 point thick,
//   rows at y = 100, 150, 200 from x = 100 to 300, columns at x = 100, 200,
//   300 from y = 100 to 200 (each bar a filled rectangle, e.g. the top one
//   x 100..300, y 99.5..100.5).
//
//   rules      Classification: the text sets hasText; each bar is a fill no
//              more than 5 points across, so it is a thin rule (disposition
//              1) reduced to its centre line. The end points go through the
//              merge rule: the rows give (100,100) (300,100) (100,150)
//              (300,150) (100,200) (300,200); the columns add (200,100) and
//              (200,200), their other ends are absorbed by existing points.
//              Crossings of every row with every column add the one point
//              not yet present, (200,150): nine junctions.
//   junctions  The list is sorted column-wise, x values of each run closer
//              than 2.5 are replaced by their mean, then sorted row-wise and
//              aligned in y: (100,100) (200,100) (300,100) (100,150) ...
//   cells      From every junction P the first rectangle P -> right ->
//              down -> left -> up back to P whose four edges lie on rules is
//              a cell: (100,100)-(200,150), (200,100)-(300,150),
//              (100,150)-(200,200), (200,150)-(300,200). The top edge of
//              the first lies on the top bar (the bar starts at P and runs
//              past the edge's end), and so on. Thin-rule edges are 0.5 wide.
//   shading    No filled area more than 5 points across lies under a cell,
//              so every cell is filled white.
//   output     At 300 dpi 100 points are int(0.5 + 300*100/72) = 417
//              pixels: the first cell is top 417, left 417, bottom 625,
//              right 833, borders int(0.5 + 0.5) = 1, border colours
//              0xFF000000, fill 0xFFFFFFFF. Edges of different cells that
//              differ by less than 4 pixels are snapped together.
//
// Stroked lines take a parallel road: each path is split into horizontal and
// vertical segments (curves, slanted lines, dots and small check boxes reject
// the path), segments of commands overlapping other stroked drawings are
// dropped, crossings and free end points become junctions, and a cell edge
// needs no rule at all (a missing side becomes a white border of width 0).
// That would make a cell of the gap between a heading rule and the grid
// below it: with the stroked grid above drawn 10 points under a rule of its
// width, the rule's ends (100,90) and (300,90) close the rectangle down to
// (300,100) and (100,100) with both sides undrawn. The rule is alone (no
// other rule comes within 2.5 points of it) and the grid's columns at 100
// and 300 start at that rectangle's bottom, so it is refused; the rule ends
// in no cell and goes back to the background. Stroked junctions on or in a
// cell found from the bars are left out: some producers draw a table twice,
// bars and strokes over them, and the strokes' cells would repeat the bars'
// (or span several where a stroke is missing).

#include "RuledTables.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace layout {

int encodedItemCount(const std::vector<PathItem> &path)
{
    int count = 0;
    for (const PathItem &item : path) {
        switch (item.kind) {
        case PathItemKind::Move:
        case PathItemKind::Line: count += 3; break;
        case PathItemKind::Curve: count += 7; break;
        case PathItemKind::Close: count += 1; break;
        }
    }
    return count;
}

namespace ruled {
namespace {

bool stopped(StopCheck stopRequested) { return stopRequested && stopRequested(); }

// The integer part of v; values a broken page may carry (NaN, far beyond any
// page) are clamped so the conversion stays defined.
int integerPart(double v)
{
    constexpr double kLimit = 1 << 28;
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::clamp(v, -kLimit, kLimit));
}

bool near(float a, float b, float tolerance = kSnap) { return std::fabs(a - b) <= tolerance; }

bool hasJunctionNear(const std::vector<JunctionPoint> &list, float x, float y)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const JunctionPoint &q) { return near(q.x, x) && near(q.y, y); });
}

bool hasCurve(const std::vector<PathItem> &path)
{
    return std::any_of(path.begin(), path.end(), [](const PathItem &i) { return i.kind == PathItemKind::Curve; });
}

bool isPathCommand(CommandKind kind) { return kind == CommandKind::FillPath || kind == CommandKind::StrokePath; }

// Both rules meet when the crossing lies on each of them, allowing either to
// stop up to kCrossSlack short of it.
bool crosses(float hx0, float hx1, float hy, float vx, float vy0, float vy1)
{
    const bool onHorizontal = (hx0 <= vx && vx <= hx1) || near(hx0, vx, kCrossSlack) || near(hx1, vx, kCrossSlack);
    const bool onVertical = (vy0 <= hy && hy <= vy1) || near(hy, vy0, kCrossSlack) || near(hy, vy1, kCrossSlack);
    return onHorizontal && onVertical;
}

// Intersection with non-zero width and height.
bool overlapsWithArea(const Box &a, const Box &b)
{
    return std::min(a.x1, b.x1) > std::max(a.x0, b.x0) && std::min(a.y1, b.y1) > std::max(a.y0, b.y0);
}

// Every stroked-rule command with exactly this box stops being a rule.
void demoteStrokedRulesWithBox(std::vector<VectorCommand> &commands, RuleLists &lists, const Box &box)
{
    for (int node : lists.strokedRules) {
        if (commands[node].box == box) {
            commands[node].disposition = DispositionExamined;
            lists.otherStrokes.push_back(node);
        }
    }
}

// Compares one coordinate the way the junction orders do: closer than kSnap
// is equal, otherwise by the rounded value.
int compareCoordinate(float a, float b)
{
    if (std::fabs(a - b) < kSnap)
        return 0;
    const int ra = integerPart(a + 0.5);
    const int rb = integerPart(b + 0.5);
    return ra < rb ? -1 : (ra > rb ? 1 : 0);
}

// Replaces a run of coordinates within kSnap of its first by their mean.
template<typename Coordinate>
void alignRuns(std::vector<JunctionPoint> &points, Coordinate coordinate)
{
    const size_t n = points.size();
    for (size_t c = 0; c + 1 < n; ++c) {
        const float reference = coordinate(points[c]);
        size_t e = c + 1;
        while (e < n && near(coordinate(points[e]), reference))
            ++e;
        // The last run ends at the end of the list; it is aligned like any other.
        float sum = 0;
        for (size_t k = c; k < e; ++k)
            sum += coordinate(points[k]);
        const float mean = sum / static_cast<float>(e - c);
        // Each point keeps the rule it came from: handing the run's first
        // node to all of them would make a heading rule above a grid's
        // column the owner of every corner in that column, and the cells
        // would mark it as a table rule.
        for (size_t k = c; k < e; ++k)
            coordinate(points[k]) = mean;
    }
}

enum class Direction { Right, Down, Left, Up };

bool isNeighbour(const JunctionPoint &from, const JunctionPoint &q, Direction direction)
{
    if (q.x == from.x && q.y == from.y)
        return false;
    switch (direction) {
    case Direction::Right: return near(q.y, from.y) && q.x > from.x;
    case Direction::Left: return near(q.y, from.y) && q.x < from.x;
    case Direction::Down: return near(q.x, from.x) && q.y > from.y;
    case Direction::Up: return near(q.x, from.x) && q.y < from.y;
    }
    return false;
}

std::vector<int> neighbours(const std::vector<JunctionPoint> &points, const JunctionPoint &from, Direction direction)
{
    std::vector<int> found;
    for (size_t i = 0; i < points.size(); ++i) {
        if (isNeighbour(from, points[i], direction))
            found.push_back(static_cast<int>(i));
    }
    return found;
}

// The part of the edge test that applies to fill rules touching the edge at
// one end only: a bar that starts at the edge's origin or ends at its far
// point still draws it.
bool partialFillRuleGivesEdge(const JunctionPoint &a, const JunctionPoint &b, const Box &r, bool forward)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const bool ruleHorizontal = r.height() < r.width();
    const bool ruleVertical = r.height() > r.width();
    if (ruleHorizontal && std::fabs(dy) < std::fabs(dx)) {
        if (forward)
            return std::fabs(a.x - r.x0) < kSnap || std::fabs(b.x - r.x1) < kSnap || r.x1 <= b.x - kSnap;
        return std::fabs(a.x - r.x1) < kSnap || std::fabs(b.x - r.x0) < kSnap || r.x0 <= b.x + kSnap;
    }
    if (ruleVertical && std::fabs(dy) > std::fabs(dx))
        return forward ? r.y1 <= b.y - kSnap : r.y0 <= b.y + kSnap;
    return false;
}

bool insideWithSlack(const JunctionPoint &lo, const JunctionPoint &hi, const Box &r)
{
    return lo.x > r.x0 - kSnap && hi.x < r.x1 + kSnap && lo.y > r.y0 - kSnap && hi.y < r.y1 + kSnap;
}

Box widenedArea(const RuledCell &cell, const Box &area)
{
    const float before = std::floor(std::max(cell.widthTop, cell.widthLeft));
    const float after = std::floor(std::max(cell.widthRight, cell.widthBottom));
    return Box{area.x0 - before, area.y0 - before, area.x1 + after, area.y1 + after};
}

float intersectionArea(const Box &a, const Box &b)
{
    const float w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
    const float h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
    return (w > 0 && h > 0) ? w * h : 0.0f;
}

// Filled areas far outside the page never shade a cell.
bool isShadingCandidate(const Box &b) { return b.x1 >= 1 && b.y0 >= 1 && b.x0 <= 10000 && b.y0 <= 10000; }

void snapPair(std::int32_t &a, std::int32_t &b, bool toSmaller)
{
    if (std::abs(static_cast<std::int64_t>(a) - b) < 4) {
        const std::int32_t v = toSmaller ? std::min(a, b) : std::max(a, b);
        a = v;
        b = v;
    }
}

} // namespace

bool mergeJunction(std::vector<JunctionPoint> &list, JunctionPoint p, bool horizontal)
{
    int lastX = -1;
    int lastY = -1;
    for (size_t k = 0; k < list.size(); ++k) {
        const JunctionPoint q = list[k];
        const bool matchX = p.x - kSnap <= q.x && q.x <= p.x + kSnap;
        const bool matchY = p.y - kSnap <= q.y && q.y <= p.y + kSnap;
        if (matchX && matchY) {
            for (JunctionPoint &other : list) {
                if (horizontal && other.y == q.y)
                    other.y = p.y;
                else if (!horizontal && other.x == q.x)
                    other.x = p.x;
            }
            return true;
        }
        if (matchX)
            lastX = static_cast<int>(k);
        if (matchY)
            lastY = static_cast<int>(k);
    }
    if (lastX >= 0 && lastY < 0)
        p.x = list[lastX].x;
    else if (lastY >= 0 && lastX < 0)
        p.y = list[lastY].y;
    list.push_back(p);
    return false;
}

bool addThinRule(const VectorCommand &command, int node, std::vector<JunctionPoint> &junctions)
{
    const Box &b = command.box;
    const float w = b.width();
    const float h = b.height();
    if (w == h)
        return false;
    const bool horizontal = h < w;
    JunctionPoint start{0, 0, node};
    JunctionPoint end{0, 0, node};
    if (horizontal) {
        if (!(w > kSnap))
            return false;
        const float m = (b.y0 + b.y1) / 2;
        start.x = b.x0, start.y = m, end.x = b.x1, end.y = m;
    } else {
        if (!(h > kSnap))
            return false;
        const float m = (b.x0 + b.x1) / 2;
        start.x = m, start.y = b.y0, end.x = m, end.y = b.y1;
    }
    mergeJunction(junctions, start, horizontal);
    mergeJunction(junctions, end, horizontal);
    return true;
}

bool addThinRuleCrossings(const std::vector<VectorCommand> &commands, const std::vector<int> &thinRules,
                          std::vector<JunctionPoint> &junctions, StopCheck stopRequested)
{
    // Each crossing joins the list as soon as it is found: the list evolves
    // exactly as if all were gathered first, and a sheet of graph paper stops
    // at the limit instead of crossing every rule with every other.
    for (size_t i = 0; i < thinRules.size(); ++i) {
        if (stopped(stopRequested))
            return false;
        for (size_t j = i + 1; j < thinRules.size(); ++j) {
            if (junctions.size() > size_t(kMaxThinJunctions))
                return true;
            const Box &bi = commands[thinRules[i]].box;
            const Box &bj = commands[thinRules[j]].box;
            const bool iHorizontal = bi.height() < bi.width();
            const bool jHorizontal = bj.height() < bj.width();
            if (iHorizontal == jHorizontal)
                continue;
            const Box &hb = iHorizontal ? bi : bj;
            const Box &vb = iHorizontal ? bj : bi;
            const int vNode = iHorizontal ? thinRules[j] : thinRules[i];
            const float hy = (hb.y0 + hb.y1) / 2;
            const float vx = (vb.x0 + vb.x1) / 2;
            if (crosses(hb.x0, hb.x1, hy, vx, vb.y0, vb.y1) && !hasJunctionNear(junctions, vx, hy))
                mergeJunction(junctions, JunctionPoint{vx, hy, vNode}, true);
        }
    }
    return true;
}

bool splitStrokedRule(const VectorCommand &command, int node, std::vector<RuleSegment> &horizontal,
                      std::vector<RuleSegment> &vertical)
{
    const std::vector<PathItem> &path = command.path;
    const int itemCount = encodedItemCount(path);
    const Transform &m = command.transform;
    std::vector<RuleSegment> localH, localV;
    float curX = 0, curY = 0;
    const float firstX = path.empty() ? 0 : path.front().c[0];
    const float firstY = path.empty() ? 0 : path.front().c[1];
    bool moved = false;

    auto addSegment = [&](float x1, float y1, float x2, float y2) {
        moved = false;
        JunctionPoint p{m.a * x1 + m.c * y1 + m.e, m.b * x1 + m.d * y1 + m.f, node};
        JunctionPoint q{m.a * x2 + m.c * y2 + m.e, m.b * x2 + m.d * y2 + m.f, node};
        const float dx = std::fabs(q.x - p.x);
        const float dy = std::fabs(q.y - p.y);
        if ((dx > kSnap && dy > kSnap) || (dx < kSnap && dy < kSnap))
            return false; // slanted line or dot
        const bool isVertical = dx <= dy;
        if (isVertical ? q.y < p.y : q.x < p.x)
            std::swap(p, q);
        RuleSegment segment{node, command.box, p, q, SegmentNew};
        (isVertical ? localV : localH).push_back(segment);
        return true;
    };

    for (const PathItem &item : path) {
        switch (item.kind) {
        case PathItemKind::Move:
            curX = item.c[0], curY = item.c[1];
            moved = true;
            break;
        case PathItemKind::Line:
            if (!addSegment(curX, curY, item.c[0], item.c[1]))
                return false;
            curX = item.c[0], curY = item.c[1];
            break;
        case PathItemKind::Close:
            if (moved || itemCount <= 6)
                return false;
            if (!addSegment(curX, curY, firstX, firstY))
                return false;
            break;
        case PathItemKind::Curve: return false;
        }
    }
    const bool smallBox = itemCount == 16 && localH.size() == 2 && localV.size() == 2
                          && localH[0].end.x - localH[0].start.x <= 8 && localV[0].end.y - localV[0].start.y <= 8;
    if (smallBox)
        return false;
    horizontal.insert(horizontal.end(), localH.begin(), localH.end());
    vertical.insert(vertical.end(), localV.begin(), localV.end());
    return true;
}

bool classifyCommands(std::vector<VectorCommand> &commands, RuleLists &lists, StopCheck stopRequested)
{
    // Past the junction limit the page has no ruled tables: the rules are
    // still classified, but their end points are no longer merged (each
    // merge looks through the whole list).
    std::vector<JunctionPoint> spareJunctions;
    for (size_t i = 0; i < commands.size(); ++i) {
        if (stopped(stopRequested))
            return false;
        const bool junctionsFull = lists.thinJunctions.size() > size_t(kMaxThinJunctions);
        spareJunctions.clear();
        VectorCommand &command = commands[i];
        const int node = static_cast<int>(i);
        if (command.kind == CommandKind::FillText || command.kind == CommandKind::StrokeText) {
            lists.hasText = true;
            continue;
        }
        if (!isPathCommand(command.kind))
            continue;
        command.disposition = DispositionExamined;
        if (command.kind == CommandKind::FillPath) {
            if (hasCurve(command.path)) {
                lists.filledAreas.push_back(node);
            } else if (command.box.width() > 5 && command.box.height() > 5) {
                command.areaMark = 1;
                lists.filledAreas.push_back(node);
            } else if (addThinRule(command, node, junctionsFull ? spareJunctions : lists.thinJunctions)) {
                command.disposition = DispositionTableRule;
                lists.thinRules.push_back(node);
            } else {
                lists.nonRuleFills.push_back(node);
            }
        } else if (splitStrokedRule(command, node, lists.horizontal, lists.vertical)) {
            command.disposition = DispositionTableRule;
            lists.strokedRules.push_back(node);
        } else {
            lists.otherStrokes.push_back(node);
        }
    }
    return addThinRuleCrossings(commands, lists.thinRules, lists.thinJunctions, stopRequested);
}

void discardSegmentsInsideDrawings(std::vector<VectorCommand> &commands, RuleLists &lists)
{
    std::vector<Box> demotedBoxes;
    auto markInsideDrawings = [&](std::vector<RuleSegment> &segments) {
        for (RuleSegment &segment : segments) {
            for (int other : lists.otherStrokes) {
                if (overlapsWithArea(segment.box, commands[other].box)) {
                    segment.status = SegmentDiscarded;
                    demotedBoxes.push_back(segment.box);
                    break;
                }
            }
        }
    };
    markInsideDrawings(lists.horizontal);
    markInsideDrawings(lists.vertical);
    auto isDiscarded = [](const RuleSegment &s) { return s.status == SegmentDiscarded; };
    lists.horizontal.erase(std::remove_if(lists.horizontal.begin(), lists.horizontal.end(), isDiscarded),
                           lists.horizontal.end());
    lists.vertical.erase(std::remove_if(lists.vertical.begin(), lists.vertical.end(), isDiscarded),
                         lists.vertical.end());
    for (const Box &box : demotedBoxes)
        demoteStrokedRulesWithBox(commands, lists, box);
}

std::vector<JunctionPoint> strokedJunctions(std::vector<RuleSegment> &horizontal, std::vector<RuleSegment> &vertical)
{
    std::vector<JunctionPoint> points;
    const auto full = [&] { return points.size() > size_t(kMaxStrokedJunctions); };
    for (RuleSegment &h : horizontal) {
        if (full())
            return points;
        for (RuleSegment &v : vertical) {
            const float x = v.start.x;
            const float y = h.start.y;
            if (crosses(h.start.x, h.end.x, y, x, v.start.y, v.end.y)) {
                points.push_back(JunctionPoint{x, y, v.node});
                h.status = SegmentProductive;
                v.status = SegmentProductive;
            }
        }
    }
    auto addFreeEnds = [&](std::vector<RuleSegment> &segments) {
        for (RuleSegment &s : segments) {
            if (full())
                return;
            for (const JunctionPoint &p : {s.start, s.end}) {
                if (!hasJunctionNear(points, p.x, p.y)) {
                    points.push_back(p);
                    s.status = SegmentProductive;
                }
            }
        }
    };
    addFreeEnds(horizontal);
    addFreeEnds(vertical);
    return points;
}

bool junctionLimitsExceeded(int thinJunctions, int strokedJunctions)
{
    return thinJunctions > kMaxThinJunctions || strokedJunctions > kMaxStrokedJunctions;
}

void dropUnproductiveSegments(std::vector<VectorCommand> &commands, RuleLists &lists)
{
    std::vector<Box> demotedBoxes;
    auto dropNew = [&](std::vector<RuleSegment> &segments) {
        for (const RuleSegment &s : segments) {
            if (s.status == SegmentNew)
                demotedBoxes.push_back(s.box);
        }
        segments.erase(std::remove_if(segments.begin(), segments.end(),
                                      [](const RuleSegment &s) { return s.status == SegmentNew; }),
                       segments.end());
    };
    dropNew(lists.horizontal);
    dropNew(lists.vertical);
    for (const Box &box : demotedBoxes)
        demoteStrokedRulesWithBox(commands, lists, box);
}

bool columnWiseBefore(const JunctionPoint &a, const JunctionPoint &b)
{
    const int byX = compareCoordinate(a.x, b.x);
    return byX < 0 || (byX == 0 && compareCoordinate(a.y, b.y) < 0);
}

bool rowWiseBefore(const JunctionPoint &a, const JunctionPoint &b)
{
    const int byY = compareCoordinate(a.y, b.y);
    return byY < 0 || (byY == 0 && compareCoordinate(a.x, b.x) < 0);
}

// Quicksort with a median-of-three pivot and Hoare partitioning. The orders
// above are not transitive (tolerance), so the exact algorithm fixes the result.
void quickSort(std::vector<JunctionPoint> &points, bool (*before)(const JunctionPoint &, const JunctionPoint &))
{
    std::vector<std::pair<int, int>> ranges{{0, static_cast<int>(points.size()) - 1}};
    while (!ranges.empty()) {
        auto [lo, hi] = ranges.back();
        ranges.pop_back();
        if (lo >= hi)
            continue;
        const int mid = lo + (hi - lo) / 2;
        if (before(points[mid], points[lo]))
            std::swap(points[mid], points[lo]);
        if (before(points[hi], points[lo]))
            std::swap(points[hi], points[lo]);
        if (before(points[hi], points[mid]))
            std::swap(points[hi], points[mid]);
        if (hi - lo < 3)
            continue; // three or fewer points are sorted by the median step
        const JunctionPoint pivot = points[mid];
        int i = lo - 1;
        int j = hi + 1;
        for (;;) {
            do
                ++i;
            while (i < hi && before(points[i], pivot));
            do
                --j;
            while (j > lo && before(pivot, points[j]));
            if (i >= j)
                break;
            std::swap(points[i], points[j]);
        }
        ranges.emplace_back(lo, j);
        ranges.emplace_back(j + 1, hi);
    }
}

void alignColumns(std::vector<JunctionPoint> &points)
{
    alignRuns(points, [](JunctionPoint &p) -> float & { return p.x; });
}

void alignRows(std::vector<JunctionPoint> &points)
{
    alignRuns(points, [](JunctionPoint &p) -> float & { return p.y; });
}

namespace {

// A rule is alone when no other comes within kSnap of it: it neither
// crosses, touches nor continues another (a heading rule over a caption).
void markLoneRules(std::vector<EdgeRule> &rules)
{
    for (EdgeRule &rule : rules)
        rule.alone = true;
    for (size_t i = 0; i < rules.size(); ++i) {
        const Box &a = rules[i].box;
        for (size_t j = i + 1; j < rules.size(); ++j) {
            const Box &b = rules[j].box;
            const bool close = a.x0 - kSnap <= b.x1 && b.x0 <= a.x1 + kSnap && a.y0 - kSnap <= b.y1
                               && b.y0 <= a.y1 + kSnap;
            if (close)
                rules[i].alone = rules[j].alone = false;
        }
    }
}

// True when a vertical stroked rule at x runs along part of the span
// top..bottom, or leaves it at one end (starts at its bottom and runs down,
// or ends at its top).
bool verticalRuleTouchesSide(const std::vector<EdgeRule> &rules, float x, float top, float bottom)
{
    return std::any_of(rules.begin(), rules.end(), [&](const EdgeRule &rule) {
        const Box &r = rule.box;
        if (!(r.height() > r.width()) || !near((r.x0 + r.x1) / 2, x))
            return false;
        const float ruleTop = r.y0 + 0.25f;
        const float ruleBottom = r.y1 - 0.25f;
        const bool alongPart = ruleTop < bottom - kSnap && ruleBottom > top + kSnap;
        return alongPart || near(ruleTop, bottom) || near(ruleBottom, top);
    });
}

// A stroked rectangle with both sides undrawn is a cell of a table ruled by
// rows only, unless its top or bottom is a lone rule and a column rule runs
// along or away from one of its sides: then it is the gap between a heading
// rule and a grid's top rule (or a grid's bottom rule and a rule below it),
// and the lone rule closes no cell. (A side rule alone is not enough: tables
// ruled by rows under a header with column rules have such rows, and their
// rules meet the header's.)
bool isGapBetweenLoneRuleAndGrid(const std::vector<EdgeRule> &rules, const Edge &top, const Edge &bottom,
                                 const JunctionPoint &topLeft, const JunctionPoint &bottomRight)
{
    if (!top.alone && !bottom.alone)
        return false;
    return verticalRuleTouchesSide(rules, topLeft.x, topLeft.y, bottomRight.y)
        || verticalRuleTouchesSide(rules, bottomRight.x, topLeft.y, bottomRight.y);
}

} // namespace

std::vector<EdgeRule> thinRuleEdges(const std::vector<VectorCommand> &commands, const std::vector<int> &thinRules)
{
    std::vector<EdgeRule> rules;
    rules.reserve(thinRules.size());
    for (int node : thinRules)
        rules.push_back(EdgeRule{commands[node].box, commands[node].colour, node});
    return rules;
}

std::vector<EdgeRule> segmentRuleEdges(const std::vector<VectorCommand> &commands,
                                       const std::vector<RuleSegment> &horizontal,
                                       const std::vector<RuleSegment> &vertical)
{
    std::vector<EdgeRule> rules;
    for (const auto *segments : {&horizontal, &vertical}) {
        for (const RuleSegment &s : *segments) {
            const Box box{s.start.x - 0.25f, s.start.y - 0.25f, s.end.x + 0.25f, s.end.y + 0.25f};
            rules.push_back(EdgeRule{box, commands[s.node].colour, s.node});
        }
    }
    markLoneRules(rules);
    return rules;
}

Edge findEdge(const JunctionPoint &a, const JunctionPoint &b, const std::vector<EdgeRule> &rules, RuleKind kind)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const bool forward = (std::fabs(dx) >= std::fabs(dy) ? dx : dy) >= 0;
    const JunctionPoint &lo = forward ? a : b;
    const JunctionPoint &hi = forward ? b : a;
    Edge edge;
    for (const EdgeRule &rule : rules) {
        const Box &r = rule.box;
        bool startOk, endOk;
        if (kind == RuleKind::Stroke) {
            startOk = lo.x > r.x0 - kSnap && hi.x < r.x1 + kSnap;
            endOk = lo.y > r.y0 - kSnap && hi.y < r.y1 + kSnap;
        } else {
            startOk = near(r.x0, lo.x) && near(r.y0, lo.y);
            endOk = near(r.x1, hi.x) && near(r.y1, hi.y);
            edge.width = 0.5f;
        }
        edge.colour = rule.colour;
        if (startOk && endOk)
            edge.exists = true;
        else if (kind == RuleKind::Fill && startOk != endOk)
            edge.exists = partialFillRuleGivesEdge(a, b, r, forward);
        if (!edge.exists && kind == RuleKind::Fill)
            edge.exists = insideWithSlack(lo, hi, r);
        if (edge.exists) {
            edge.node = rule.node;
            edge.alone = rule.alone;
            return edge;
        }
    }
    if (kind == RuleKind::Stroke) {
        // Stroked grids often leave a side undrawn; the cell still closes.
        edge.exists = true;
        edge.colour = Rgba{1, 1, 1, 1};
    }
    return edge;
}

bool closeCells(const std::vector<JunctionPoint> &junctions, const std::vector<EdgeRule> &rules, RuleKind kind,
                std::vector<VectorCommand> &commands, std::vector<RuledCell> &cells, StopCheck stopRequested)
{
    for (const JunctionPoint &p : junctions)
        commands[p.node].disposition = DispositionExamined;

    for (const JunctionPoint &p : junctions) {
        if (stopped(stopRequested))
            return false;
        bool found = false;
        for (int i2 : neighbours(junctions, p, Direction::Right)) {
            const JunctionPoint &p2 = junctions[i2];
            const Edge top = findEdge(p, p2, rules, kind);
            if (!top.exists)
                break;
            for (int i3 : neighbours(junctions, p2, Direction::Down)) {
                const JunctionPoint &p3 = junctions[i3];
                const Edge right = findEdge(p2, p3, rules, kind);
                if (!right.exists)
                    break;
                for (int i4 : neighbours(junctions, p3, Direction::Left)) {
                    const JunctionPoint &p4 = junctions[i4];
                    // Only a corner below p can lead back up to it: skip the
                    // others before the edge tests (a figure of many lines
                    // has long rows, each junction of which was tested).
                    if (!near(p4.x, p.x))
                        continue;
                    const Edge bottom = findEdge(p3, p4, rules, kind);
                    if (!bottom.exists)
                        continue;
                    for (int i5 : neighbours(junctions, p4, Direction::Up)) {
                        const JunctionPoint &p5 = junctions[i5];
                        if (p5.x != p.x || p5.y != p.y)
                            continue;
                        const Edge left = findEdge(p4, p5, rules, kind);
                        if (!left.exists)
                            continue;
                        if (kind == RuleKind::Stroke && left.node < 0 && right.node < 0
                            && isGapBetweenLoneRuleAndGrid(rules, top, bottom, p, p3))
                            continue;
                        for (const JunctionPoint *corner : {&p2, &p3, &p4, &p5})
                            commands[corner->node].disposition = DispositionTableRule;
                        for (const Edge *side : {&top, &right, &bottom, &left}) {
                            if (side->node >= 0)
                                commands[size_t(side->node)].disposition = DispositionTableRule;
                        }
                        RuledCell cell;
                        cell.x0 = p.x, cell.y0 = p.y, cell.x1 = p3.x, cell.y1 = p3.y;
                        cell.widthTop = top.width, cell.widthRight = right.width;
                        cell.widthBottom = bottom.width, cell.widthLeft = left.width;
                        cell.colourTop = top.colour, cell.colourRight = right.colour;
                        cell.colourBottom = bottom.colour, cell.colourLeft = left.colour;
                        cells.push_back(cell);
                        found = true;
                        break;
                    }
                    if (found)
                        break;
                }
                if (found)
                    break;
            }
            if (found)
                break;
        }
    }
    return true;
}

bool covers(const RuledCell &cell, const Box &area, CoverMode mode)
{
    const Box cellBox{cell.x0, cell.y0, cell.x1, cell.y1};
    const Box widened = widenedArea(cell, area);
    const float shared = intersectionArea(cellBox, widened);
    const float cellArea = cellBox.width() * cellBox.height();
    if (shared > cellArea / 2)
        return true;
    return mode == CoverMode::Either && shared > widened.width() * widened.height() / 2;
}

void shadeCells(std::vector<RuledCell> &cells, std::vector<VectorCommand> &commands,
                const std::vector<int> &filledAreas)
{
    for (RuledCell &cell : cells) {
        cell.hasFill = false;
        cell.fill = Rgba{1, 1, 1, 1};
        for (int node : filledAreas) {
            VectorCommand &area = commands[node];
            if (area.areaMark == 1 && isShadingCandidate(area.box) && covers(cell, area.box, CoverMode::Cell)) {
                cell.fill = area.colour;
                cell.hasFill = true;
                area.disposition = DispositionTableRule;
                break;
            }
        }
    }
    for (int node : filledAreas) {
        VectorCommand &area = commands[node];
        if (!isShadingCandidate(area.box))
            continue;
        const bool underFilledCell = std::any_of(cells.begin(), cells.end(), [&](const RuledCell &cell) {
            return cell.hasFill && covers(cell, area.box, CoverMode::Either);
        });
        if (underFilledCell)
            area.disposition = DispositionTableRule;
    }
}

int toPixels(float points, float resolution) { return integerPart(0.5 + double(resolution) * points / 72.0); }

std::uint32_t toArgb(const Rgba &colour)
{
    auto channel = [](float v) { return static_cast<std::uint32_t>(std::clamp(integerPart(0.5 + 255.0 * v), 0, 255)); };
    return channel(colour.a) << 24 | channel(colour.r) << 16 | channel(colour.g) << 8 | channel(colour.b);
}

TableCell toTableCell(const RuledCell &cell, float resolution, int verticalOffset)
{
    TableCell out;
    out.left = toPixels(cell.x0, resolution);
    out.right = toPixels(cell.x1, resolution);
    out.top = toPixels(cell.y0, resolution) + verticalOffset;
    out.bottom = toPixels(cell.y1, resolution) + verticalOffset;
    if (out.left >= out.right)
        std::swap(out.left, out.right);
    if (out.top >= out.bottom)
        std::swap(out.top, out.bottom);
    auto width = [](float w) { return integerPart(0.5 + w); };
    out.borderTop = width(cell.widthTop);
    out.borderRight = width(cell.widthRight);
    out.borderBottom = width(cell.widthBottom);
    out.borderLeft = width(cell.widthLeft);
    out.colorTop = toArgb(cell.colourTop);
    out.colorRight = toArgb(cell.colourRight);
    out.colorBottom = toArgb(cell.colourBottom);
    out.colorLeft = toArgb(cell.colourLeft);
    out.fill = toArgb(cell.fill);
    return out;
}

void snapCellEdges(QList<TableCell> &cells)
{
    for (qsizetype i = 0; i < cells.size(); ++i) {
        for (qsizetype j = i + 1; j < cells.size(); ++j) {
            TableCell &a = cells[i];
            TableCell &b = cells[j];
            snapPair(a.left, b.left, true);
            snapPair(a.right, b.right, false);
            snapPair(a.top, b.top, true);
            snapPair(a.bottom, b.bottom, false);
        }
    }
}

} // namespace ruled

namespace {

// Removes the junctions lying on or in one of the cells (within kSnap).
void dropJunctionsOnCells(std::vector<JunctionPoint> &junctions, const std::vector<RuledCell> &cells)
{
    const auto onCell = [&](const JunctionPoint &p) {
        using ruled::kSnap;
        return std::any_of(cells.begin(), cells.end(), [&](const RuledCell &c) {
            return p.x >= c.x0 - kSnap && p.x <= c.x1 + kSnap && p.y >= c.y0 - kSnap && p.y <= c.y1 + kSnap;
        });
    };
    junctions.erase(std::remove_if(junctions.begin(), junctions.end(), onCell), junctions.end());
}

} // namespace

void detectRuledCells(std::vector<VectorCommand> &commands, QList<TableCell> &cellsOut, float resolution,
                      int verticalOffset, bool &hasTextOut, StopCheck stopRequested)
{
    using namespace ruled;
    RuleLists lists;
    const bool complete = classifyCommands(commands, lists, stopRequested);
    hasTextOut = lists.hasText;
    if (!complete || !lists.hasText)
        return;

    discardSegmentsInsideDrawings(commands, lists);
    std::vector<JunctionPoint> stroked = strokedJunctions(lists.horizontal, lists.vertical);
    if (junctionLimitsExceeded(static_cast<int>(lists.thinJunctions.size()), static_cast<int>(stroked.size()))) {
        for (VectorCommand &command : commands) {
            if (isPathCommand(command.kind) && command.disposition == DispositionTableRule)
                command.disposition = DispositionExamined;
        }
        return;
    }
    dropUnproductiveSegments(commands, lists);
    if (stopped(stopRequested))
        return;

    std::vector<JunctionPoint> &thin = lists.thinJunctions;
    quickSort(thin, columnWiseBefore);
    alignColumns(thin);
    quickSort(thin, rowWiseBefore);
    alignRows(thin);
    quickSort(stroked, rowWiseBefore);

    // The rules still offered as table rules; closing the cells marks again
    // those that draw a cell's edge or corner.
    std::vector<int> offeredRules;
    for (const std::vector<int> *rules : {&lists.thinRules, &lists.strokedRules}) {
        for (int node : *rules) {
            if (commands[size_t(node)].disposition == DispositionTableRule) {
                offeredRules.push_back(node);
                commands[size_t(node)].disposition = DispositionExamined;
            }
        }
    }
    const std::vector<EdgeRule> segmentRules = segmentRuleEdges(commands, lists.horizontal, lists.vertical);
    std::vector<RuledCell> cells;
    if (!closeCells(thin, thinRuleEdges(commands, lists.thinRules), RuleKind::Fill, commands, cells, stopRequested))
        return;
    // A table drawn twice, as bars and as strokes over them, is found once:
    // the strokes' own cells would repeat the bars' or, where one stroke
    // is missing, span several of them.
    dropJunctionsOnCells(stroked, cells);
    if (!closeCells(stroked, segmentRules, RuleKind::Stroke, commands, cells, stopRequested))
        return;
    // A rule in no cell (a heading rule, a separator) is drawn as it is.
    for (int node : offeredRules) {
        if (commands[size_t(node)].disposition != DispositionTableRule)
            commands[size_t(node)].disposition = DispositionBackground;
    }

    shadeCells(cells, commands, lists.filledAreas);
    if (stopped(stopRequested))
        return;
    for (const RuledCell &cell : cells)
        cellsOut.append(toTableCell(cell, resolution, verticalOffset));
    snapCellEdges(cellsOut);
}

void groupTableCells(QList<TableCell> &cells, QList<QList<TableCell>> &tablesOut, QList<TableCell> &tableBoxesOut,
                     int &tableCountOut)
{
    tablesOut.clear();
    tableBoxesOut.clear();
    for (qsizetype i = 0; i < cells.size(); ++i) {
        for (qsizetype j = i + 1; j < cells.size(); ++j) {
            if (cells[j].top < cells[i].top)
                std::swap(cells[i], cells[j]);
        }
    }
    auto overlapsVertically = [](const TableCell &m, const TableCell &c) {
        return (m.top <= c.top && c.top <= m.bottom) || (m.top <= c.bottom && c.bottom <= m.bottom);
    };
    for (const TableCell &cell : cells) {
        auto table = std::find_if(tablesOut.begin(), tablesOut.end(), [&](const QList<TableCell> &members) {
            return std::any_of(members.begin(), members.end(),
                               [&](const TableCell &m) { return overlapsVertically(m, cell); });
        });
        if (table != tablesOut.end())
            table->append(cell);
        else
            tablesOut.append(QList<TableCell>{cell});
    }
    for (const QList<TableCell> &members : tablesOut) {
        TableCell box;
        box.top = members.front().top;
        box.left = members.front().left;
        box.bottom = members.front().bottom;
        box.right = members.front().right;
        for (const TableCell &m : members) {
            box.top = std::min(box.top, m.top);
            box.left = std::min(box.left, m.left);
            box.bottom = std::max(box.bottom, m.bottom);
            box.right = std::max(box.right, m.right);
        }
        tableBoxesOut.append(box);
    }
    tableCountOut = static_cast<int>(tablesOut.size());
}

} // namespace layout
