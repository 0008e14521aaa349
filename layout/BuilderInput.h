#pragma once
// Copies of the page model and the layout grid in the plain records the
// Office writers' builders take (ooxml/DocBuilderInput.h), so the writers
// need neither the PDF library nor the layout analysis.

#include "DocBuilderInput.h"
#include "LayoutGrid.h"
#include "PageModel.h"

#include <QList>

namespace layout {

DocLine toDocLine(const PageLine &line);
DocGridCell toDocGridCell(const GridCell &cell);
// Border widths, colours and fill of the cell; the box as x0, y0, x1, y1.
DocRuledCell toDocRuledCell(const TableCell &cell);

// The grid of a region with its lines, grid cells and table cells, in the
// region's coordinates (the lines and cells are copied as they are).
DocTableInput toDocTableInput(const LayoutGrid &grid, const QList<GridCell> &gridCells,
                              const QList<PageLine> &lines, const QList<TableCell> &cells, int resolution);

} // namespace layout
