// Planning an Office page, walked through a letter page (2550 x 3300 px at
// 300 dpi) with a heading, a photo, a ruled table with a note beside it and
// two interleaved columns below:
//
//   pictures   the photo's region (x 1500..2300, y 300..900) meets the
//              heading's line box, so it goes behind the text; a logo that
//              meets no line would be placed in front of it.
//   clean-up   empty spans go, overprinted copies merge (the survivor of an
//              offset copy turns bold); the page has ruled cells, so lines
//              are split where their height changes and fitted to the cells
//              (without cells, overlapping lines are separated instead).
//   tables     the ruled cells group into one table with its box (top 1000,
//              left 300, bottom 1500, right 1800); the cell list is emptied.
//   bands      a text band (0, 0, 2550, 1000) with the heading; a table band
//              widened to the page's right edge for the note, (300, 1000,
//              2550, 1500), its lines and cells moved to its own corner; a
//              last text band (0, 1500, 2550, 3300).
//   per band   the table band's grid over (0, 0, 2250, 500) puts the ruled
//              cells and the note in columns of one table (the note's
//              columns have no borders). A text band of the word processor
//              is cut into strips (TextColumns.cpp): the last band's two
//              columns become one strip of two columns, each with its own
//              grid, so the document reads the left column before the
//              right. Each column (or band, for slides) first loses its
//              colliding lines (on a slide, the right column, whose rows
//              sit between the left column's) to a text box, then its grid
//              orders the remaining lines into rows for the paragraphs.
//   text boxes every framed region with lines (pulled columns, leftover
//              lines, framed boxes of the page, recognised pictures) is
//              cleaned on its own and laid out as a grid relative to its
//              corner; its box goes to the writer in twips.

#include "OfficePagePlan.h"

#include "BuilderInput.h"
#include "DocModel.h"
#include "LayoutGrid.h"
#include "LineCleanup.h"
#include "OfficeFonts.h"
#include "ReaderFontMetrics.h"
#include "RuledTables.h"
#include "TextColumns.h"

#include "ConvProgress.h"

#include <cmath>

namespace layout {

namespace {

using namespace pagelayout;

DocBox docBox(const PixelBox &box) { return {box.x0, box.y0, box.x1, box.y1}; }

QList<DocGridCell> docGridCells(const QList<GridCell> &cells)
{
    QList<DocGridCell> out;
    out.reserve(cells.size());
    for (const GridCell &cell : cells)
        out.append(toDocGridCell(cell));
    return out;
}

// Pixels at the Office resolution to twips, halves up.
int toTwips(int pixels) { return int(double(pixels) * 1440.0 / kOfficeResolution + 0.5); }

bool meetsAnyLine(const PixelBox &box, const QList<PageLine> &lines)
{
    for (const PageLine &line : lines) {
        if (boxesOverlap(box, line.box))
            return true;
    }
    return false;
}

void placePictures(const LayoutPage &page, OfficePagePlan &plan)
{
    for (const PictureRegion &region : page.regions) {
        if (region.imagePath.isEmpty())
            continue; // a text box made by the grouping has no picture
        plan.pictures.append({region.imagePath, docBox(region.pixelBox), meetsAnyLine(region.pixelBox, page.lines)});
    }
}

void cleanPageLines(LayoutPage &page, bool presentation)
{
    dropEmptySpans(page.lines);
    joinMarksToLines(page.lines);
    removeOverprints(page.lines);
    if (presentation || page.cells.isEmpty()) {
        separateOverlappingLines(page.lines);
        return;
    }
    splitLinesByHeight(page.lines);
    removeOverprints(page.lines);
    fitLinesToCells(page.lines, page.cells);
    fitSpansToCells(page.lines, page.cells);
}

bool planTableBand(const PageBand &band, PlannedBand &out)
{
    const PixelBox box = band.box;
    LayoutGrid grid;
    QList<GridCell> cells;
    if (!buildLayoutGrid(0, 0, box.x1 - box.x0, box.y1 - box.y0, &band.lines, &band.cells, &grid, &cells))
        return false;
    out.isTable = true;
    out.table.band = docBox(box);
    out.table.columnWidths = grid.columnWidths;
    out.table.rowHeights = grid.rowHeights;
    out.table.lines = docLines(band.lines);
    out.table.gridCells = docGridCells(cells);
    for (const ::TableCell &cell : band.cells)
        out.table.ruledCells.append(toDocRuledCell(cell));
    out.table.resolution = kOfficeResolution;
    return true;
}

bool planTextColumn(LayoutPage &page, TextColumn &column, DocTextColumn &out)
{
    pullConflictingLines(page, column.lines);
    const PixelBox box = column.box;
    LayoutGrid grid;
    QList<GridCell> cells;
    if (!buildLayoutGrid(box.x0, box.y0, box.x1, box.y1, &column.lines, nullptr, &grid, &cells))
        return false;
    out.box = docBox(box);
    out.lines = docLines(column.lines);
    out.cells = docGridCells(cells);
    return true;
}

bool planTextBand(LayoutPage &page, PageBand &band, bool lastBand, bool presentation, PlannedBand &out)
{
    QList<TextStrip> strips;
    if (presentation)
        strips.append(TextStrip{{TextColumn{band.box, std::move(band.lines)}}});
    else
        strips = splitTextColumns(std::move(band.lines), band.box);
    band.lines.clear();
    for (TextStrip &strip : strips) {
        DocTextStrip planned;
        for (TextColumn &column : strip.columns) {
            DocTextColumn docColumn;
            if (!planTextColumn(page, column, docColumn))
                return false;
            planned.columns.append(std::move(docColumn));
        }
        out.strips.append(std::move(planned));
    }
    out.box = docBox(band.box);
    out.lastBand = lastBand;
    return true;
}

bool planTextBox(PictureRegion &region, PlannedTextBox &out)
{
    dropEmptySpans(region.lines);
    removeOverprints(region.lines);
    separateOverlappingLines(region.lines);
    const PixelBox box = region.pixelBox;
    LayoutGrid grid;
    QList<GridCell> cells;
    if (!buildLayoutGrid(0, 0, box.x1 - box.x0, box.y1 - box.y0, &region.lines, nullptr, &grid, &cells))
        return false;
    out.lines = docLines(region.lines);
    out.cells = docGridCells(cells);
    out.left = toTwips(box.x0);
    out.top = toTwips(box.y0);
    out.right = toTwips(box.x1);
    out.bottom = toTwips(box.y1);
    return true;
}

} // namespace

// The shared line record, with each font named by a family the reader has
// and bold taken from its own bit. A glyph the PDF gives no text for (U+FFFD)
// is left out: the reader would draw a replacement mark where the page has
// the glyph, and a span of nothing else goes.
DocLine docLine(const PageLine &line)
{
    DocLine out = toDocLine(line);
    for (qsizetype i = 0; i < out.spans.size(); ++i) {
        const PageSpan &span = line.spans.at(i);
        out.spans[i].fontName = officeFontName(QString::fromUtf8(span.fontFamily()), span.monospace != 0);
        out.spans[i].bold = (span.bold & 1) != 0;
        // In a family whose widths are known, the spacing that makes the
        // reader's text as wide as the page's (to a tenth of a point, so that
        // lines of one style share their attributes); else the spacing the
        // page set its glyphs with.
        DocSpan &written = out.spans[i];
        const double width = (written.box.x1 - written.box.x0) * 72.0 / kOfficeResolution;
        const double spacing = readerSpacingFor(written.fontName, written.bold, written.italic, written.text,
                                                written.fontSize, width);
        if (spacing != 0)
            written.letterSpacing = float(std::round(spacing * 10.0) / 10.0);
    }
    for (qsizetype i = out.spans.size() - 1; i >= 0; --i) {
        QString &text = out.spans[i].text;
        if (!text.contains(QChar::ReplacementCharacter))
            continue;
        text.remove(QChar::ReplacementCharacter);
        if (text.trimmed().isEmpty())
            out.spans.removeAt(i);
    }
    return out;
}

QList<DocLine> docLines(const QList<PageLine> &lines)
{
    QList<DocLine> out;
    out.reserve(lines.size());
    for (const PageLine &line : lines)
        out.append(docLine(line));
    return out;
}

bool planOfficePage(LayoutPage &page, bool presentation, OfficePagePlan &plan)
{
    plan = OfficePagePlan();
    plan.width = page.width;
    plan.height = page.height;
    placePictures(page, plan);

    cleanPageLines(page, presentation);
    QList<QList<::TableCell>> tables;
    QList<::TableCell> tableBoxes;
    int tableCount = 0;
    if (!presentation)
        groupTableCells(page.cells, tables, tableBoxes, tableCount);
    page.cells.clear(); // the cells now belong to the tables
    splitPageIntoBands(page, tables, tableBoxes);

    for (int j = 0; j < page.bands.size(); ++j) {
        if (conv::stopIsRequested())
            return false;
        PageBand &band = page.bands[j];
        PlannedBand planned;
        const bool ok = band.isTable ? planTableBand(band, planned)
                                     : planTextBand(page, band, j + 1 == page.bands.size(), presentation, planned);
        if (!ok)
            return false;
        plan.bands.append(std::move(planned));
    }
    boxLeftoverLines(page);

    for (PictureRegion &region : page.regions) {
        if (conv::stopIsRequested())
            return false;
        if (region.kind != FramedBox || region.lines.isEmpty())
            continue;
        PlannedTextBox box;
        if (!planTextBox(region, box))
            return false;
        plan.textBoxes.append(std::move(box));
    }
    return !conv::stopIsRequested();
}

void buildOfficePage(CDocModel &document, int ordinal, const OfficePagePlan &plan, const QString &backgroundFile)
{
    document.SetPageSize(ordinal, kOfficeResolution, plan.width, plan.height);
    if (!backgroundFile.isEmpty())
        document.AddPicture(backgroundFile, DocBox{0, 0, plan.width, plan.height}, kOfficeResolution, true,
                            CDocModel::PictureStorage::AsItIs);
    for (const PlannedPicture &picture : plan.pictures)
        document.AddPicture(picture.file, picture.box, kOfficeResolution, picture.behindText);
    for (const PlannedBand &band : plan.bands) {
        if (band.isTable)
            document.AddTable(band.table);
        else
            document.AddTextFlow(band.strips, band.box, band.lastBand);
    }
    for (const PlannedTextBox &box : plan.textBoxes)
        document.AddTextBox(box.lines, box.cells, box.left, box.top, box.right, box.bottom);
}

} // namespace layout
