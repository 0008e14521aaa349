#pragma once
// Ruled-table detection on a recorded page: the display list's drawing nodes
// become plain vector commands, detectRuledCells runs over them, and what it
// decided about each node (table rule, examined path, filled area) is written
// back to the node so the background and picture passes leave the rules out.

#include "PageExtraction.h"

namespace layout {

// The page extraction's table detector: appends the page's ruled cells to
// cellsOut at the given resolution and tells whether the page has text.
void detectPageTables(fz_context *ctx, pagelist::DisplayList &list, QList<TableCell> &cellsOut, float resolution,
                      int verticalOffset, bool &hasTextOut);

// Registers detectPageTables with the page extraction; call once at start-up
// by every program that converts with table detection.
void installTableDetection();

} // namespace layout
