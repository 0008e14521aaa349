#pragma once
// The layout of one page for the word-processing and presentation writers,
// worked out before anything is handed to the document model: the page's
// pictures, its bands (text flows and tables) and its text boxes as the
// plain builder records of DocBuilderInput.h. A page whose analysis fails or
// is stopped leaves the document untouched; a planned page is built in one
// go by buildOfficePage.

#include "DocBuilderInput.h"
#include "PageBands.h"

#include <QList>
#include <QString>

class CDocModel;

namespace layout {

constexpr int kOfficeResolution = 300;

struct PlannedPicture {
    QString file;
    DocBox box; // page pixels
    bool behindText = false;
};

// One band: a text flow, or a table with the text beside it.
struct PlannedBand {
    bool isTable = false;
    // Text flow: strips from top to bottom (one across the band, or columns
    // side by side), lines and grid cells in page pixels.
    QList<DocTextStrip> strips;
    DocBox box;
    bool lastBand = false;
    // Table band (lines, grid and ruled cells relative to the band).
    DocTableInput table;
};

struct PlannedTextBox {
    QList<DocLine> lines; // relative to the box
    QList<DocGridCell> cells;
    int left = 0, top = 0, right = 0, bottom = 0; // twips
};

struct OfficePagePlan {
    int width = 0; // page pixels
    int height = 0;
    QList<PlannedPicture> pictures;
    QList<PlannedBand> bands;
    QList<PlannedTextBox> textBoxes;
};

// Plans a page whose framed boxes already hold their lines (and recognised
// regions theirs): places the region pictures (behind the text when they
// meet a page line), cleans the lines, groups the ruled cells into tables,
// cuts the page into bands, cuts text bands into strips of columns (for the
// word processor: a presentation reads its bands across), pulls colliding
// lines of each column into text boxes, boxes the leftover lines and lays
// every column, table band and text box out as a grid. The page's lists are consumed. False when a stop was requested or a
// grid could not be built.
bool planOfficePage(pagelayout::LayoutPage &page, bool presentation, OfficePagePlan &plan);

// Hands a planned page to the document model as page `ordinal` (counting
// from 1): its size, the background picture file (when not empty; made at
// the size the writer keeps, so stored as it is) over the whole page behind
// the text, the pictures, the bands and the text boxes.
// A picture the model cannot take is left out.
void buildOfficePage(CDocModel &document, int ordinal, const OfficePagePlan &plan, const QString &backgroundFile);

// The builder's records of the page model's.
DocLine docLine(const PageLine &line);
QList<DocLine> docLines(const QList<PageLine> &lines);
DocRuledCell docRuledCell(const ::TableCell &cell);

} // namespace layout
