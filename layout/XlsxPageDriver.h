#pragma once
// The output driver of the Excel format: every page, or all pages stacked,
// laid out as a grid of worksheet cells (see XlsxPageDriver.cpp), saved as
// one .xlsx workbook over the destination when the last page is done.

#include "Converter.h"
#include "LayoutGrid.h"

#include <QList>

namespace layout {

// Whether the Excel options ask for table detection: with one sheet per
// page unless "without formatting" is chosen; with all pages in one sheet
// only for "only table content".
bool sheetTableDetection(const ConversionOptions &options);

// Marks (flag 1) and removes every line whose box overlaps no table cell
// with a non-zero area; returns how many were removed.
int dropLinesOutsideTables(QList<PageLine> &lines, const QList<TableCell> &cells);

// The grid rows (0-based) that end a page of the stack: the last row above
// each page top, ascending, none twice. Page tops are pixel offsets from the
// grid's top, ascending.
QList<int> rowsEndingPages(const LayoutGrid &grid, const QList<int> &pageTops);

// Registers the Excel output driver; call once at start-up by every program
// that converts.
void installXlsxDriver();

} // namespace layout
