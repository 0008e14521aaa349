#pragma once
// The text and tables of one book page, from the page's cleaned lines and
// table cells: the page is cut into bands; text bands become lines of the
// page's text flow, table bands become tables in that flow, and text boxes
// (lines pulled out of the flow, text recognised in pictures) are laid over
// the page at their place.

#include "epub/EpubBook.h"
#include "PageBands.h"

namespace layout {

// A table of the book from a table band's cells and lines (relative to the
// band's corner): one column per distinct left or right edge, one row per
// distinct top or bottom edge, each cell spanning the columns and rows
// between its edges and holding the runs of the lines centred in it.
epub::TableInfo bookTable(epub::Book &book, const QList<TableCell> &cells, const QList<PageLine> &lines);

// Groups the cleaned page (lines and cells in pixels at 300 dots per inch)
// and appends its flow and text boxes to the book's current page. False
// when a stop was requested or the layout failed.
bool addPageText(epub::Book &book, pagelayout::LayoutPage &page);

} // namespace layout
