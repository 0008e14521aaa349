#pragma once
// Grouping of a cleaned page for the layout outputs: the page is cut into
// horizontal bands (a table with the text beside it, or the text between
// tables), lines that collide with other lines without sharing their row are
// pulled out into floating text boxes, and lines that belong to no band
// become a text box as well.

#include "PageModel.h"

#include <QList>

namespace pagelayout {

// One horizontal band of a page. Text bands keep page coordinates; a table
// band's lines and cells are relative to the band's top-left corner.
struct PageBand {
    PixelBox box;
    QList<TableCell> cells; // the band's table; empty for a text band
    QList<PageLine> lines;  // owned by the band
    std::uint8_t isTable = 0;
};

// The page lists the grouping works on, owned by whoever converts the page
// (the lines, the table cells, the bands and the picture regions, to which
// the floating text boxes are appended as regions of kind FramedBox).
struct LayoutPage {
    QList<PageLine> lines;
    QList<TableCell> cells;
    QList<PageBand> bands;
    QList<PictureRegion> regions;
    int width = 0; // page size in pixels
    int height = 0;

    // The per-page clean-up: empties every list.
    void clear();
};

// Moves the lines lying inside the rectangle out of `lines` into the result,
// walking from the last line to the first (so the result is in reverse order).
QList<PageLine> takeLinesInRect(QList<PageLine> &lines, const PixelBox &rect);
bool hasLineInRect(const QList<PageLine> &lines, const PixelBox &rect);

// Appends the bands of the page to page.bands, taking their lines from
// page.lines. tables and tableBoxes are the grouped cells and the union box of
// each table, in order of increasing top.
void splitPageIntoBands(LayoutPage &page, const QList<QList<TableCell>> &tables, const QList<TableCell> &tableBoxes);

// Orders lines by x0, then y0.
void sortLinesByPosition(QList<PageLine> &lines);
// For lines sorted by position: the indices (ascending) of lines that collide
// with an earlier kept line without sharing its row; lines found to share a
// row take a common top and bottom. Returns the count.
int findConflictingLines(QList<PageLine> &lines, QList<int> &indices);
// Pulls conflicting lines out of `lines` (up to 10 passes), recursively, and
// appends each pulled group to page.regions as a text box relative to its box.
void pullConflictingLines(LayoutPage &page, QList<PageLine> &lines);
// Makes one text box of the lines no band took.
void boxLeftoverLines(LayoutPage &page);
// Moves the page lines lying inside each framed box into it; a framed box
// left without lines becomes vector graphics.
void collectTextBoxLines(LayoutPage &page);

} // namespace pagelayout
