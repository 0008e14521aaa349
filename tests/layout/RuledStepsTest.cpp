// The single steps of the ruled-table detection on hand-built input.

#include "CommandBuilders.h"
#include "RuledTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace layout;
using namespace layout::ruled;
using namespace testcmd;

namespace {

// Drops the node, so tests compare positions alone. The order of the list is kept and counts in
// the comparison, and the floats must match exactly.
std::vector<std::pair<float, float>> coordinates(const std::vector<JunctionPoint> &points)
{
    std::vector<std::pair<float, float>> out;
    for (const JunctionPoint &p : points)
        out.emplace_back(p.x, p.y);
    return out;
}

using Coords = std::vector<std::pair<float, float>>;

} // namespace

// A new point near an existing one in both x and y is absorbed. If it is near in just one, it
// takes over that coordinate and is appended. Otherwise it is appended as it is.
TEST(MergeJunction, AbsorbsSnapsOrAppends)
{
    struct Case {
        const char *name;
        Coords list;
        std::pair<float, float> p;
        // Direction of the rule the point comes from. It decides what moves on absorption: (101,
        // 101) from a horizontal rule sets y to 101 for the whole row at 100 and leaves x alone,
        // while a vertical rule does the same to x for the column.
        bool horizontal;
        bool absorbed;
        // The list afterwards. With 102 near both 100 and 101.5, the later match gives 101.5. The
        // point (101, 201) stays unchanged because its x and y match different points, and a
        // distance of exactly 2.5 still matches.
        Coords after;
    };
    const Case cases[] = {
        // A horizontal rule's point moves the whole row of the absorbing point.
        {"row absorbed", {{100, 100}, {300, 100}, {300, 150}}, {101, 101}, true, true,
         {{100, 101}, {300, 101}, {300, 150}}},
        {"column absorbed", {{100, 100}, {100, 200}, {300, 100}}, {101, 101}, false, true,
         {{101, 100}, {101, 200}, {300, 100}}},
        {"x snapped", {{100, 100}}, {101, 200}, true, false, {{100, 100}, {100, 200}}},
        {"y snapped", {{100, 100}}, {200, 101}, true, false, {{100, 100}, {200, 100}}},
        {"last partial match wins", {{100, 100}, {101.5f, 300}}, {102, 200}, true, false,
         {{100, 100}, {101.5f, 300}, {101.5f, 200}}},
        {"x and y on different points: unchanged", {{100, 100}, {200, 200}}, {101, 201}, true, false,
         {{100, 100}, {200, 200}, {101, 201}}},
        {"nothing near", {{100, 100}}, {200, 200}, true, false, {{100, 100}, {200, 200}}},
        {"2.5 apart still matches", {{100, 100}}, {102.5f, 102.5f}, true, true, {{100, 102.5f}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<JunctionPoint> list;
        for (const auto &[x, y] : c.list)
            list.push_back({x, y, 0});
        // The return value tells the caller whether the point vanished into the list; on false the
        // list has grown by one.
        EXPECT_EQ(mergeJunction(list, {c.p.first, c.p.second, 1}, c.horizontal), c.absorbed);
        EXPECT_EQ(coordinates(list), c.after);
    }
}

TEST(ThinRules, ShapeDecidesRuleAndDirection)
{
    // Points are the two ends of the centre line. A bar from y = 99 to 101 gives y = 100 at both
    // ends, and the rejected shapes must leave the list empty.
    struct Case {
        Box box;
        bool rule;
        Coords points;
    };
    // The longer side gives the direction, so a square of 4 x 4 has none. The length limit lies
    // between the last two kinds of box: 2.5 is too short, 2.6 is long enough.
    const Case cases[] = {
        {{100, 99, 200, 101}, true, {{100, 100}, {200, 100}}}, // horizontal bar, centre line
        {{99, 100, 101, 300}, true, {{100, 100}, {100, 300}}}, // vertical bar
        {{100, 100, 104, 104}, false, {}},                     // square: no direction
        {{100, 100, 102.5f, 101}, false, {}},                  // too short
        {{100, 100, 101, 102.6f}, true, {{100.5f, 100}, {100.5f, 102.6f}}},
    };
    for (const Case &c : cases) {
        VectorCommand command = fillRect(c.box.x0, c.box.y0, c.box.x1, c.box.y1);
        // The list is new for each case, because accepted rules append to it.
        std::vector<JunctionPoint> junctions;
        EXPECT_EQ(addThinRule(command, 3, junctions), c.rule);
        EXPECT_EQ(coordinates(junctions), c.points);
    }
}

TEST(ThinRules, CrossingInsideTheGridIsAdded)
{
    std::vector<VectorCommand> commands = thinBarGrid();
    RuleLists lists;
    ASSERT_TRUE(classifyCommands(commands, lists, nullptr));
    EXPECT_EQ(lists.thinRules.size(), 6u);
    // Six bars have twelve ends, yet nine junctions are expected: ends that meet are merged, and
    // the crossing at (200, 150) is appended after them. The check is an ASSERT because back() on
    // an empty list is undefined.
    ASSERT_EQ(lists.thinJunctions.size(), 9u);
    const JunctionPoint &centre = lists.thinJunctions.back();
    EXPECT_EQ(centre.x, 200);
    EXPECT_EQ(centre.y, 150);
    EXPECT_EQ(centre.node, 5); // the vertical bar's command
}

TEST(ThinRules, BarStoppingHalfAPointShortStillCrosses)
{
    // The second bar starts 0.4 below the horizontal one, and the third stops 0.4 above it.
    // Neither touches its centre line, but both are close enough to cross.
    std::vector<VectorCommand> commands = {thinBar(100, 100, 300, 100), thinBar(200, 100.4f, 200, 200),
                                           thinBar(299.6f, 50, 299.6f, 99.6f)};
    RuleLists lists;
    classifyCommands(commands, lists, nullptr);
    // Crossings go into an empty list here, so the bar ends found during classification don't mix
    // with them.
    std::vector<JunctionPoint> junctions;
    addThinRuleCrossings(commands, lists.thinRules, junctions);
    // A crossing takes x from the vertical bar and y from the horizontal one, which gives 299.6
    // and 100 for the last bar.
    EXPECT_EQ(coordinates(junctions), (Coords{{200, 100}, {299.6f, 100}}));
}

TEST(StrokedRules, PathsSplitIntoSegmentsOrAreRejected)
{
    using K = PathItemKind;
    struct Case {
        const char *name;
        VectorCommand command;
        bool accepted;
        size_t horizontal, vertical;
    };
    // Three sides are drawn and the close adds the fourth, so two horizontal and two vertical
    // segments result.
    VectorCommand rect = strokePolyline({{100, 100}, {200, 100}, {200, 150}, {100, 150}}, true);
    VectorCommand curve = strokePolyline({{100, 100}, {200, 100}});
    // The first segment alone would be a fine rule. One curve rejects the whole path, and nothing
    // of it is left in the lists.
    curve.path.push_back(item(K::Curve, 250, 120));
    VectorCommand closeAfterMove = strokePolyline({{100, 100}, {200, 100}});
    closeAfterMove.path.push_back(item(K::Move, 300, 100));
    closeAfterMove.path.push_back(item(K::Close));
    VectorCommand shortClose = strokePolyline({{100, 100}});
    shortClose.path.push_back(item(K::Close));
    // The top side is a subpath of its own. The second vertical segment expected below is the
    // closing side from (100, 109) to the path's first point (100, 100); a side back to the second
    // move at (109, 100) would be slanted.
    VectorCommand nine = strokePolyline({{100, 100}, {109, 100}});
    nine.path.push_back(item(K::Move, 109, 100));
    nine.path.push_back(item(K::Line, 109, 109));
    nine.path.push_back(item(K::Line, 100, 109));
    nine.path.push_back(item(K::Close));
    // Same sequence of items as the box above with sides of 8 instead of 9, so size is the only
    // difference between the rejected and the accepted box.
    VectorCommand eight = nine;
    eight.path = {item(K::Move, 100, 100), item(K::Line, 108, 100), item(K::Move, 108, 100),
                  item(K::Line, 108, 108), item(K::Line, 100, 108), item(K::Close)};
    // Horizontal in its own coordinates, but the transform maps (0, 0) to (50, 60) and (100, 0) to
    // (50, 260). Direction has to be judged after the transform.
    VectorCommand scaled = strokePolyline({{0, 0}, {100, 0}});
    scaled.transform = Transform{0, 2, 1, 0, 50, 60}; // x' = y + 50, y' = 2x + 60: vertical
    const Case cases[] = {
        {"closed rectangle", rect, true, 2, 2},
        {"curve", curve, false, 0, 0},
        {"slanted", strokePolyline({{100, 100}, {103, 103}}), false, 0, 0},
        {"dot", strokePolyline({{100, 100}, {102, 101}}), false, 0, 0},
        {"close right after a move", closeAfterMove, false, 0, 0},
        {"close in a path of 6 items", shortClose, false, 0, 0},
        {"box of side 8", eight, false, 0, 0},
        {"box of side 9", nine, true, 2, 2},
        {"transformed", scaled, true, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Segments are appended, so each case starts with empty lists and its counts stand alone.
        std::vector<RuleSegment> h, v;
        EXPECT_EQ(splitStrokedRule(c.command, 7, h, v), c.accepted);
        EXPECT_EQ(h.size(), c.horizontal);
        EXPECT_EQ(v.size(), c.vertical);
    }
}

TEST(StrokedRules, SegmentStartIsTheSmallerEnd)
{
    std::vector<RuleSegment> h, v;
    // Drawn from right to left and then upwards, so both segments run against their axis and have
    // to be turned round.
    ASSERT_TRUE(splitStrokedRule(strokePolyline({{300, 100}, {100, 100}, {100, 50}}), 2, h, v));
    ASSERT_EQ(h.size(), 1u);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(h[0].start.x, 100);
    EXPECT_EQ(h[0].end.x, 300);
    EXPECT_EQ(v[0].start.y, 50);
    EXPECT_EQ(v[0].end.y, 100);
    // Segments keep the index of the command they came from, which is how a later step finds the
    // command to mark.
    EXPECT_EQ(v[0].node, 2);
}

TEST(StrokedJunctions, CrossingsAndFreeEndsMarkSegmentsProductive)
{
    std::vector<RuleSegment> h, v;
    // The first vertical starts 0.4 below the horizontal and crosses it. The one at x = 500
    // touches nothing.
    splitStrokedRule(strokePolyline({{100, 100}, {300, 100}}), 1, h, v);
    splitStrokedRule(strokePolyline({{200, 100.4f}, {200, 200}}), 2, h, v);
    splitStrokedRule(strokePolyline({{500, 100}, {500, 200}}), 3, h, v);
    // This also writes the status into the segments of both lists. The upper end of the first
    // vertical, (200, 100.4), is missing from the result because the crossing at (200, 100)
    // already stands for it.
    const std::vector<JunctionPoint> points = strokedJunctions(h, v);
    // The crossing, then the horizontal's ends, then the free ends of the verticals.
    EXPECT_EQ(coordinates(points),
              (Coords{{200, 100}, {100, 100}, {300, 100}, {200, 200}, {500, 100}, {500, 200}}));
    // A crossing carries the node of the vertical segment.
    EXPECT_EQ(points[0].node, 2);
    for (const RuleSegment &s : h)
        EXPECT_EQ(s.status, SegmentProductive);
    // The lone vertical is productive as well: its two ends were new junctions, even though it
    // crosses nothing.
    for (const RuleSegment &s : v)
        EXPECT_EQ(s.status, SegmentProductive);
}

TEST(StrokedJunctions, SegmentAddingNothingIsDropped)
{
    // The short horizontal lies on the frame's top: it crosses nothing and
    // both its ends are already junctions of the frame.
    std::vector<VectorCommand> commands = {text(),
                                           strokePolyline({{100, 100}, {300, 100}, {300, 200}, {100, 200}}, true),
                                           strokePolyline({{101, 101}, {299, 101}})};
    RuleLists lists;
    classifyCommands(commands, lists, nullptr);
    // Two sides of the frame and the short line.
    ASSERT_EQ(lists.horizontal.size(), 3u);
    // The returned points are not needed here. The call has to come first because it sets the
    // status by which the next step decides what to drop.
    strokedJunctions(lists.horizontal, lists.vertical);
    dropUnproductiveSegments(commands, lists);
    EXPECT_EQ(lists.horizontal.size(), 2u);
    // The command loses its claim to be a table rule along with its only segment, while the frame,
    // whose segments all stay, keeps it.
    EXPECT_EQ(commands[2].disposition, DispositionExamined);
    EXPECT_EQ(commands[1].disposition, DispositionTableRule);
}

TEST(JunctionLimits, AreStrictlyAbove)
{
    // Both values sit exactly on their limits and are still accepted. Below, one value above its
    // limit is enough, even with the other at 0.
    EXPECT_FALSE(junctionLimitsExceeded(2000, 400));
    EXPECT_TRUE(junctionLimitsExceeded(2001, 0));
    EXPECT_TRUE(junctionLimitsExceeded(0, 401));
}

TEST(JunctionOrder, ToleranceMakesNearCoordinatesEqual)
{
    // Column order compares x first and y second, row order the reverse. The second coordinate
    // counts only when the first ones are nearly equal.
    struct Case {
        JunctionPoint a, b;
        bool columnBefore, rowBefore;
    };
    // Near equality does not carry over: 100 equals 102 and 102 equals 104, but 100 and 104
    // differ. These comparisons are therefore not the strict weak order that std::sort requires.
    const Case cases[] = {
        {{100, 200}, {102, 100}, false, false}, // same column (2 apart): y decides
        {{100, 200}, {103, 100}, true, false},  // different columns
        {{100, 100}, {100, 101}, false, false}, // equal in both
        {{99.6f, 100}, {100.4f, 200}, true, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(columnWiseBefore(c.a, c.b), c.columnBefore);
        EXPECT_EQ(rowWiseBefore(c.a, c.b), c.rowBefore);
    }
}

TEST(JunctionOrder, QuickSortOrdersAShuffledGridRowWise)
{
    // Every second column is shifted by 0.7 and rows by up to 1.2, far less than the spacing of 40
    // and 30. The node is r * 9 + c, the place the point must have once sorted by rows.
    std::vector<JunctionPoint> points;
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 9; ++c)
            points.push_back({100.0f + 40 * c + (c % 2) * 0.7f, 50.0f + 30 * r - (r % 3) * 0.6f, r * 9 + c});
    // The fixed seed gives the same shuffle on each run, so a failure can be repeated.
    std::mt19937 random(42);
    std::shuffle(points.begin(), points.end(), random);
    quickSort(points, rowWiseBefore);
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(points[i].node, static_cast<int>(i));
}

TEST(JunctionAlignment, RunsTakeTheirMeanAndKeepTheirNodes)
{
    // Points of one column stand next to each other, as a run is a stretch of neighbours with
    // nearly the same x. The first run has the mean (100 + 101 + 102) / 3 = 101, the second 200.5,
    // and y stays untouched.
    std::vector<JunctionPoint> points = {{100, 10, 1}, {101, 20, 2}, {102, 30, 3}, {200, 10, 4}, {201, 20, 5}};
    alignColumns(points);
    // The last run, at the end of the list, is aligned as well.
    EXPECT_EQ(coordinates(points), (Coords{{101, 10}, {101, 20}, {101, 30}, {200.5f, 10}, {200.5f, 20}}));
    // Each point still names the rule it came from.
    EXPECT_EQ(points[2].node, 3);
    EXPECT_EQ(points[4].node, 5);
}

TEST(EdgeTest, FillAndStrokeRules)
{
    // A bar of thickness 1 around y = 100, with a colour of its own so that the checks below can
    // tell whose colour an edge received.
    const std::vector<EdgeRule> bar = {{{100, 99.5f, 300, 100.5f}, {0.2f, 0.4f, 0.6f, 1}}};
    const std::vector<EdgeRule> column = {{{199.5f, 100, 200.5f, 200}, kBlack}};
    struct Case {
        const char *name;
        JunctionPoint a, b;
        const std::vector<EdgeRule> *rules;
        // A fill edge exists only where a rule lies under it. A stroke edge exists in any case,
        // and a rule adds just its width and colour.
        RuleKind kind;
        bool exists;
    };
    // The bar must cover the whole edge: 150 to 250 lies within 100 to 300, but 250 to 350 runs
    // out of it although they overlap. The direction of the edge makes no difference.
    const Case cases[] = {
        {"bar covers the edge exactly", {100, 100}, {300, 100}, &bar, RuleKind::Fill, true},
        {"bar starts at the origin and runs past", {100, 100}, {200, 100}, &bar, RuleKind::Fill, true},
        {"backward along the bar", {200, 100}, {100, 100}, &bar, RuleKind::Fill, true},
        {"edge inside the bar", {150, 100}, {250, 100}, &bar, RuleKind::Fill, true},
        {"edge beyond the bar", {250, 100}, {350, 100}, &bar, RuleKind::Fill, false},
        {"edge off the bar", {100, 120}, {300, 120}, &bar, RuleKind::Fill, false},
        {"column downwards", {200, 100}, {200, 200}, &column, RuleKind::Fill, true},
        {"column part", {200, 120}, {200, 180}, &column, RuleKind::Fill, true},
        {"stroke without a rule still closes", {100, 120}, {300, 120}, &bar, RuleKind::Stroke, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(findEdge(c.a, c.b, *c.rules, c.kind).exists, c.exists);
    }
    const Edge fill = findEdge({100, 100}, {300, 100}, bar, RuleKind::Fill);
    // Half the thickness of the bar, which is 1.
    EXPECT_EQ(fill.width, 0.5f);
    EXPECT_EQ(fill.colour, bar[0].colour);
    // No rule lies at y = 120, so the edge falls back to width 0 and opaque white.
    const Edge white = findEdge({100, 120}, {300, 120}, bar, RuleKind::Stroke);
    EXPECT_EQ(white.width, 0.0f);
    EXPECT_EQ(white.colour, (Rgba{1, 1, 1, 1}));
    const Edge onRule = findEdge({100, 100}, {300, 100}, bar, RuleKind::Stroke);
    EXPECT_EQ(onRule.colour, bar[0].colour);
}

TEST(EdgeTest, StrokedRuleIsAloneWhenNoOtherComesNear)
{
    // Segments of one stroked row and column each, a rule continuing the
    // row, and rules 2 and 10 points above the row.
    std::vector<VectorCommand> commands = {strokePolyline({{100, 100}, {200, 100}}),
                                           strokePolyline({{200, 100}, {300, 100}}),
                                           strokePolyline({{100, 100}, {100, 200}}),
                                           strokePolyline({{100, 98}, {300, 98}}),
                                           strokePolyline({{100, 80}, {300, 80}})};
    struct Case {
        const char *name;
        std::vector<int> nodes; // the commands split into segments
        // Counts through the horizontal rules first, then the vertical ones. With commands 0, 1, 2
        // and 4, index 2 is command 4, because command 2 is the vertical one.
        int rule;               // index of the rule checked
        bool alone;
    };
    const Case cases[] = {
        {"crossed by a column", {0, 2}, 0, false},
        {"continued by a collinear rule", {0, 1}, 0, false},
        {"2 points from a parallel rule", {1, 3}, 0, false},
        {"10 points from every other", {0, 1, 2, 4}, 2, true}, // horizontal rules come first
        {"the only rule", {4}, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<RuleSegment> horizontal, vertical;
        // Each split appends to the same two lists, so they hold the segments of all the chosen
        // commands together.
        for (int node : c.nodes)
            ASSERT_TRUE(splitStrokedRule(commands[size_t(node)], node, horizontal, vertical));
        const std::vector<EdgeRule> rules = segmentRuleEdges(commands, horizontal, vertical);
        // Stops the case before the access below could run past the end of the list.
        ASSERT_LT(size_t(c.rule), rules.size());
        EXPECT_EQ(rules[size_t(c.rule)].alone, c.alone);
    }
}

TEST(CellShading, CoverageModes)
{
    RuledCell cell;
    // The cell has an area of 100 x 50 = 5000, so an area has to cover more than 2500 of it.
    cell.x0 = 100, cell.y0 = 100, cell.x1 = 200, cell.y1 = 150;
    EXPECT_TRUE(covers(cell, {100, 100, 200, 130}, CoverMode::Cell));   // 60 % of the cell
    EXPECT_FALSE(covers(cell, {100, 100, 200, 120}, CoverMode::Cell));  // 40 %
    EXPECT_TRUE(covers(cell, {100, 100, 200, 120}, CoverMode::Either)); // all of the area
    // The overlap of 50 x 50 is exactly half the cell and a fifth of the area. Half is not enough
    // in either measure.
    EXPECT_FALSE(covers(cell, {150, 100, 400, 150}, CoverMode::Either));
    // Border widths widen the area: 1.7 -> 1 before, 2.2 -> 2 after.
    cell.widthTop = 1.7f, cell.widthBottom = 2.2f;
    EXPECT_TRUE(covers(cell, {101, 101, 200, 124}, CoverMode::Cell)); // 100 x 26 > half
    cell.widthTop = 0, cell.widthBottom = 0;
    // Without border widths the same area is 99 x 23 = 2277, below half of the cell.
    EXPECT_FALSE(covers(cell, {101, 101, 200, 124}, CoverMode::Cell));
}

TEST(Output, PixelsWidthsAndColours)
{
    // Points are converted at 72 to the inch and rounded to the nearest pixel: 100 * 300 / 72 =
    // 416.7 gives 417.
    EXPECT_EQ(toPixels(100, 300), 417);
    EXPECT_EQ(toPixels(150, 300), 625);
    EXPECT_EQ(toPixels(72, 120), 120);
    // The bytes are ordered alpha, red, green, blue. A component of 0.5 is 127.5 and rounds up to
    // 0x80.
    EXPECT_EQ(toArgb(Rgba{1, 0.5f, 0, 1}), 0xFFFF8000u);
    EXPECT_EQ(toArgb(Rgba{0, 0, 1, 0.5f}), 0x800000FFu);
    RuledCell cell;
    cell.x0 = 200, cell.y0 = 150, cell.x1 = 100, cell.y1 = 100; // corners swapped
    cell.widthTop = 0.5f, cell.widthLeft = 1.4f;
    const TableCell out = toTableCell(cell, 300, 10);
    EXPECT_EQ(out.left, 417);
    EXPECT_EQ(out.right, 833);
    // The third argument shifts only vertically: 417 + 10 = 427 here, while the left edge above
    // stays at 417. The swapped corners are put in order on the way.
    EXPECT_EQ(out.top, 427);
    EXPECT_EQ(out.bottom, 635);
    // Widths are rounded to whole pixels: 0.5 gives 1, 1.4 also gives 1, and a width that was not
    // set gives 0.
    EXPECT_EQ(out.borderTop, 1);
    EXPECT_EQ(out.borderLeft, 1);
    EXPECT_EQ(out.borderRight, 0);
}

TEST(Output, SnappingJoinsEdgesUpToThreePixelsApart)
{
    for (int gap : {1, 2, 3, 4}) {
        SCOPED_TRACE(gap);
        TableCell a, b;
        a.top = 100, a.left = 50, a.bottom = 200, a.right = 300;
        // All four edges of the second cell move inwards by the gap, so each side is tested at the
        // same distance.
        b.top = 100 + gap, b.left = 50 + gap, b.bottom = 200 - gap, b.right = 300 - gap;
        QList<TableCell> cells = {a, b};
        snapCellEdges(cells);
        const bool snapped = gap < 4;
        // At a gap of 4 the second cell keeps its own edges, 50 + 4 = 54 on the left and 300 - 4 =
        // 296 on the right.
        EXPECT_EQ(cells[1].left, snapped ? 50 : 54);
        EXPECT_EQ(cells[1].top, snapped ? 100 : 104);
        EXPECT_EQ(cells[1].right, snapped ? 300 : 296);
        EXPECT_EQ(cells[1].bottom, snapped ? 200 : 196);
        // The earlier cell is the reference and must not move; the later one is pulled onto it.
        EXPECT_EQ(cells[0].left, 50);
        EXPECT_EQ(cells[0].right, 300);
    }
}
