#pragma once
// What the conversion driver hands to the document model's builder: text
// lines with styled spans, the layout grid's cells and the ruled table cells,
// all in page pixels (x right, y down, boxes x0, y0, x1, y1). Plain copies of
// the page model, so the writers need neither the PDF library nor the layout
// analysis.

#include <QList>
#include <QString>

#include <cstdint>

struct DocBox
{
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};

struct DocSpan
{
    DocBox box;
    QString text;
    QString fontName;
    float fontSize = 10.0f; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::uint8_t red = 0, green = 0, blue = 0;
    float letterSpacing = 0.0f; // points added after every character
};

struct DocLine
{
    DocBox box;
    QList<DocSpan> spans;
};

// One cell of a band's layout grid, in row-then-column order.
struct DocGridCell
{
    enum Content : int { Empty = -1, OneLine = 1, SeveralLines = 2 };
    int row = -1;
    int column = -1;
    int extraRows = 0;
    int extraColumns = 0;
    DocBox box;
    int contentKind = Empty;
    int contentLine = -1; // index into the lines
    int tableCell = -1; // index into the ruled cells
    // Left, top, right, bottom: 1 when the block's edge lies on that edge of
    // its ruled cell (only such edges take the cell's rules).
    std::uint8_t sharedEdges[4] = {};
    // Lines no block of the grid holds whole that lie mostly in this cell:
    // shown with the cell's own text.
    QList<int> strayLines;
};

// One column of a text band's strip: its lines and layout-grid cells (page
// pixels) and its box, whose left edge is where its paragraphs start.
struct DocTextColumn
{
    DocBox box;
    QList<DocLine> lines;
    QList<DocGridCell> cells;
};

// A horizontal strip of a text band: one column across the band, or columns
// side by side, each read top to bottom before the next.
struct DocTextStrip
{
    QList<DocTextColumn> columns;
};

// A ruled cell found by table detection. Border widths are points (a stroke
// has width 0); a side has a rule when its colour's alpha is not 0. Colours
// are 0xAARRGGBB.
struct DocRuledCell
{
    DocBox box;
    int borderWidth[4] = {}; // top, left, bottom, right
    std::uint32_t borderColor[4] = {};
    std::uint32_t fill = 0;
};

// A table band: its grid (columns, rows, their sizes in pixels), the band's
// box on the page, and lines, grid cells and ruled cells relative to the band.
struct DocTableInput
{
    DocBox band;
    QList<int> columnWidths;
    QList<int> rowHeights;
    QList<DocLine> lines;
    QList<DocGridCell> gridCells;
    QList<DocRuledCell> ruledCells;
    int resolution = 300;
};
