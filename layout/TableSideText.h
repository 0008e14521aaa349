#pragma once
// Text set beside a ruled table (a paragraph the table floats in) gets rows
// of its own on a sheet: the table and everything below it move down, below
// the side text, so that no sheet row holds both a table row and a line of
// the paragraph.

#include "PageModel.h"

#include <QList>

namespace layout {

// Moves the tables that have paragraph text beside them, and everything
// below their tops, down under that text; returns the height added to the
// page (0 when nothing moved).
int moveSideTextAboveTables(QList<PageLine> &lines, QList<TableCell> &cells);

} // namespace layout
