#pragma once
// Table reconstruction from the vector rules of a page: detectRuledCells
// turns thin filled bars and stroked axis-aligned lines into closed cells
// (TableCell records in output pixels) and marks the commands it consumed;
// groupTableCells gathers cells whose vertical extents overlap into tables.
//
// The steps are exposed one by one (namespace ruled) so each can be checked
// on hand-built input; detectRuledCells runs them in order.

#include "TableCell.h"
#include "VectorPath.h"

#include <QList>

#include <vector>

namespace layout {

// Polled between steps and inside the long loops; true stops the detection.
using StopCheck = bool (*)();

struct JunctionPoint {
    float x = 0, y = 0;
    int node = -1; // index of the command the point belongs to
};

enum SegmentStatus : int { SegmentNew = 0, SegmentDiscarded = 1, SegmentProductive = 2 };

// One axis-aligned segment of a stroked path; start has the smaller
// coordinate along the segment.
struct RuleSegment {
    int node = -1;
    Box box; // the command's box
    JunctionPoint start, end;
    int status = SegmentNew;
};

// A cell closed by rules, in points.
struct RuledCell {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float widthTop = 0, widthRight = 0, widthBottom = 0, widthLeft = 0;
    Rgba colourTop, colourRight, colourBottom, colourLeft;
    Rgba fill;
    bool hasFill = false;
};

// Finds the ruled cells of one page. commands are the page's recorded
// commands in order; their disposition and areaMark are written. Cells are
// appended to cellsOut at the given resolution (dots per inch), with
// verticalOffset added to top and bottom. hasTextOut tells whether the page
// has any text command.
void detectRuledCells(std::vector<VectorCommand> &commands, QList<TableCell> &cellsOut, float resolution,
                      int verticalOffset, bool &hasTextOut, StopCheck stopRequested = nullptr);

// Sorts cells by top and gathers those whose vertical extents overlap into
// tables; tableBoxesOut holds one record per table with the union box.
void groupTableCells(QList<TableCell> &cells, QList<QList<TableCell>> &tablesOut, QList<TableCell> &tableBoxesOut,
                     int &tableCountOut);

namespace ruled {

constexpr float kSnap = 2.5f;       // points closer than this are the same place
constexpr float kCrossSlack = 0.5f; // how far a rule may stop short of a crossing

// The working lists of one detection.
struct RuleLists {
    std::vector<int> filledAreas, thinRules, nonRuleFills, strokedRules, otherStrokes;
    std::vector<JunctionPoint> thinJunctions;
    std::vector<RuleSegment> horizontal, vertical;
    bool hasText = false;
};

// Step 1: sorts every path command into the lists (running steps 2 and 4 on
// the way) and notes text. False when stopped.
bool classifyCommands(std::vector<VectorCommand> &commands, RuleLists &lists, StopCheck stopRequested);

// Offers p to a junction list. True when a point within kSnap in both
// coordinates absorbed it (that point's row, or column, moves to p); else p is
// snapped to partial matches and appended.
bool mergeJunction(std::vector<JunctionPoint> &list, JunctionPoint p, bool horizontal);

// Step 2: a thin filled bar becomes a rule; its end points join the list.
bool addThinRule(const VectorCommand &command, int node, std::vector<JunctionPoint> &junctions);

// Step 3: crossings of horizontal and vertical thin rules join the list.
// Stops adding once the list holds more than kMaxThinJunctions (the page
// then has no ruled tables); false when a stop was requested.
bool addThinRuleCrossings(const std::vector<VectorCommand> &commands, const std::vector<int> &thinRules,
                          std::vector<JunctionPoint> &junctions, StopCheck stopRequested = nullptr);

// Step 4: splits a stroked path into axis-aligned segments; false (and
// nothing added) for curves, slanted lines, dots and small boxes.
bool splitStrokedRule(const VectorCommand &command, int node, std::vector<RuleSegment> &horizontal,
                      std::vector<RuleSegment> &vertical);

// Step 6: segments of commands that overlap another stroked drawing go.
void discardSegmentsInsideDrawings(std::vector<VectorCommand> &commands, RuleLists &lists);

// Step 7: crossings and free end points of the stroked segments; stops
// once there are more than kMaxStrokedJunctions.
std::vector<JunctionPoint> strokedJunctions(std::vector<RuleSegment> &horizontal,
                                            std::vector<RuleSegment> &vertical);

// Step 8: too many junctions means no ruled tables on the page.
constexpr int kMaxThinJunctions = 2000;
constexpr int kMaxStrokedJunctions = 400;
bool junctionLimitsExceeded(int thinJunctions, int strokedJunctions);

// Step 9: segments that neither cross nor end anywhere new go.
void dropUnproductiveSegments(std::vector<VectorCommand> &commands, RuleLists &lists);

// Step 10: orders with a tolerance of kSnap, and alignment of the columns
// (rows) of a sorted list to the mean coordinate of each run.
bool columnWiseBefore(const JunctionPoint &a, const JunctionPoint &b);
bool rowWiseBefore(const JunctionPoint &a, const JunctionPoint &b);
void quickSort(std::vector<JunctionPoint> &points, bool (*before)(const JunctionPoint &, const JunctionPoint &));
void alignColumns(std::vector<JunctionPoint> &points);
void alignRows(std::vector<JunctionPoint> &points);

// A rule as the edge test sees it.
struct EdgeRule {
    Box box;
    Rgba colour;
    int node = -1;      // the command that draws the rule
    bool alone = false; // a stroked rule no other comes within kSnap of
};
enum class RuleKind { Fill, Stroke };

// Step 11 and the rule list of the thin rules. A stroked segment that no
// other segment comes within kSnap of is marked alone.
std::vector<EdgeRule> thinRuleEdges(const std::vector<VectorCommand> &commands, const std::vector<int> &thinRules);
std::vector<EdgeRule> segmentRuleEdges(const std::vector<VectorCommand> &commands,
                                       const std::vector<RuleSegment> &horizontal,
                                       const std::vector<RuleSegment> &vertical);

// Step 12: whether a rule draws the edge from a to b, with its width and colour.
struct Edge {
    bool exists = false;
    float width = 0;
    Rgba colour;
    int node = -1;      // the rule's command; -1 for a side left undrawn
    bool alone = false; // the rule drawing the edge is alone
};
Edge findEdge(const JunctionPoint &a, const JunctionPoint &b, const std::vector<EdgeRule> &rules, RuleKind kind);

// Step 12: the first rectangle from every junction, appended to cells. The
// rules drawing a cell's edges, and its corners' commands, are marked as
// table rules. A stroked rectangle with both sides undrawn whose top or
// bottom is a lone rule is no cell when a column rule runs along part of a
// side or leaves it: it is the gap between a heading rule (or a rule below
// the table) and a grid.
bool closeCells(const std::vector<JunctionPoint> &junctions, const std::vector<EdgeRule> &rules, RuleKind kind,
                std::vector<VectorCommand> &commands, std::vector<RuledCell> &cells, StopCheck stopRequested);

// Step 13: fill colours from filled areas under the cells.
enum class CoverMode { Cell, Either };
bool covers(const RuledCell &cell, const Box &area, CoverMode mode);
void shadeCells(std::vector<RuledCell> &cells, std::vector<VectorCommand> &commands,
                const std::vector<int> &filledAreas);

// Step 14: conversion to output pixels, and snapping of nearly equal edges
// across the whole list.
int toPixels(float points, float resolution);
std::uint32_t toArgb(const Rgba &colour);
TableCell toTableCell(const RuledCell &cell, float resolution, int verticalOffset);
void snapCellEdges(QList<TableCell> &cells);

} // namespace ruled
} // namespace layout
