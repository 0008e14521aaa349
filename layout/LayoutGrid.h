#pragma once
// Lays one region of a page (a whole page, a band, a text box) out as a grid
// of rows and columns: every text block and every table cell occupies one
// rectangle of grid cells, and the gaps between them get empty grid cells.
// The Office writers map the grid to worksheet rows and columns or to
// tables and paragraphs. See LayoutGrid.cpp for the algorithm.

#include "PageModel.h"

#include <QList>

#include <cstdint>

namespace layout {

struct LayoutGrid {
    int columnCount = 0;
    int rowCount = 0;
    QList<int> columnWidths; // left to right
    QList<int> rowHeights;   // top to bottom
};

// What a grid cell shows.
enum GridContentKind : int {
    EmptyContent = -1,
    TextContent = 1,   // one text line: contentLine names it
    SeveralTexts = 2,  // a block holding several lines; contentLine is -1
};

// Order of the shared-edge flags.
enum GridEdge : int { LeftEdge = 0, TopEdge = 1, RightEdge = 2, BottomEdge = 3 };

struct GridCell {
    int column = -1;     // first grid column; -1 when the block's left is no grid boundary
    int row = -1;        // first grid row; -1 likewise
    int extraColumns = 0;
    int extraRows = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // from the grid: region origin plus widths and heights
    int contentLine = -1;               // index in the caller's line list
    int contentKind = EmptyContent;
    int tableCell = -1;                  // smallest caller's table cell containing the block
    std::uint8_t sharedEdges[4] = {};    // 1 when the block's edge equals that table cell's
    // Lines of the caller's list that no block holds whole and whose box
    // lies mostly in this cell (see placeStrayLines in LayoutGrid.cpp); the
    // cell shows them with its own text, in reading order.
    QList<int> strayLines;
};

struct GridOptions {
    // A text block right above or below a table cell ends (or starts) at its
    // lines instead of at the cell's edge, so that the gap between them is a
    // grid row holding nothing: a worksheet then shows the table apart from
    // its caption and the text around it.
    bool gapRowsAroundCells = false;
    // A table cell holding no other cell whose lines read as one text (no
    // wide gap within a text row, no rows lined up with a cell beside it) is
    // one block with all its lines: a cell of several lines is then one
    // worksheet cell instead of a grid of its own lines.
    bool wholeCells = false;
    // For text without table cells: a line that goes on with the sentence
    // of the line right above it joins it as one block (a wrapped cell of a
    // table drawn without rules is one worksheet cell), and a text block
    // whose next text lies a line's height or more below ends at its text,
    // so that the gap is a grid row holding nothing.
    bool freeTextTables = false;
    // Tops of the pages stacked into the region: each is a row boundary
    // that no block crosses unless its text does.
    QList<int> pageTops;
};

// Builds the grid of the region x0, y0, x1, y1 from its text lines and its
// table cells (either list may be null). gridCells is emptied first and
// receives the cells in row, then column order. Returns false, leaving the
// outputs unchanged, when an output is null, the region is empty or a stop
// was requested. The input lists are not changed.
bool buildLayoutGrid(int x0, int y0, int x1, int y1, const QList<PageLine> *lines, const QList<::TableCell> *cells,
                     LayoutGrid *grid, QList<GridCell> *gridCells, const GridOptions &options = {});

} // namespace layout
