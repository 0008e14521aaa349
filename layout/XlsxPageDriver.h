#pragma once
// The output driver of the Excel format: every page, or all pages stacked,
// laid out as a grid of worksheet cells (see XlsxPageDriver.cpp), saved as
// one .xlsx workbook over the destination when the last page is done.

#include "Converter.h"

#include <QList>

namespace layout {

// Whether the Excel options ask for table detection: with one sheet per
// page unless "without formatting" is chosen; with all pages in one sheet
// only for "only table content".
bool sheetTableDetection(const ConversionOptions &options);

// Marks (flag 1) and removes every line whose box overlaps no table cell
// with a non-zero area; returns how many were removed.
int dropLinesOutsideTables(QList<PageLine> &lines, const QList<TableCell> &cells);

// Registers the Excel output driver; call once at start-up by every program
// that converts.
void installXlsxDriver();

} // namespace layout
