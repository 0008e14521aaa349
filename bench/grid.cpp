// Time per page of the layout grid on long corpus documents. Each page's
// lines come from page extraction (300 dpi, text only) and its table cells
// from the ruled-table detection on the page's commands; only
// buildLayoutGrid over the whole page is timed (best of a few runs per page,
// so that a page's figure is not its first, cold run).
//
//   grid [--pages N] [PDF...]      (default: a dense book, a two-column paper,
//                                   ruled-table reports and a tax form)

#include "LayoutGrid.h"
#include "PageExtraction.h"
#include "PathCollector.h"
#include "PdfDocument.h"
#include "RuledTables.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kResolution = 300;
constexpr int kRuns = 5;

QStringList defaultDocuments()
{
    // The macro must expand to a string literal, because QStringLiteral takes nothing else.
    const QString corpus = QStringLiteral(PDFVELLIX_CORPUS_DIR);
    return {corpus + "/text/sample-files/009-pdflatex-geotopo/GeoTopo-komprimiert.pdf",
            corpus + "/text/pdfminer/nonfree/naacl06-shinyama.pdf",
            corpus + "/tables/icdar2013/competition-dataset-eu/eu-002.pdf",
            corpus + "/tables/icdar2013/competition-dataset-us/us-012.pdf",
            corpus + "/forms/f1040.pdf"};
}

// Takes a zero-based page index and returns an empty list when the page's commands cannot be
// collected. The detector's cells are a different type from the ones buildLayoutGrid reads, so the
// four edges are copied over and the other fields keep their defaults.
QList<::TableCell> detectCells(fz_context *ctx, fz_document *doc, int pageIndex)
{
    std::vector<layout::VectorCommand> commands;
    QList<::TableCell> cells;
    if (!collectPageCommands(ctx, doc, pageIndex, commands))
        return cells;
    QList<layout::TableCell> found;
    bool hasText = false;
    layout::detectRuledCells(commands, found, kResolution, 0, hasText);
    for (const layout::TableCell &c : found) {
        ::TableCell cell;
        cell.top = c.top;
        cell.left = c.left;
        cell.bottom = c.bottom;
        cell.right = c.right;
        cells.append(cell);
    }
    return cells;
}

// The page box, widened to hold every line.
PixelBox pageRegion(const PageModel &model)
{
    PixelBox r = model.pagePixelBox;
    for (const PageLine &l : model.lines) {
        // Both x edges enter both the minimum and the maximum, so a box with swapped corners still
        // widens the region. With a page ending at 2550, a line from x0 = 2600 to x1 = 2580 moves
        // the right edge to 2600.
        r.x0 = std::min({r.x0, l.box.x0, l.box.x1});
        r.y0 = std::min({r.y0, l.box.y0, l.box.y1});
        r.x1 = std::max({r.x1, l.box.x0, l.box.x1});
        r.y1 = std::max({r.y1, l.box.y0, l.box.y1});
    }
    return r;
}

// Sums over the measured pages, divided by the page count only when printed. The slowest figure is
// the largest of the per-page best times, not of the single runs.
struct Totals {
    int pages = 0;
    long lines = 0;
    long cells = 0;
    long gridCells = 0;
    double milliseconds = 0;
    double slowest = 0;
};

// Best of kRuns runs of the grid over the page, in milliseconds.
double timeGrid(const PixelBox &region, const QList<PageLine> &lines, const QList<::TableCell> &cells,
                int &gridCellCount)
{
    double best = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        // Fresh outputs for each run, so that every run builds from nothing. They are created
        // before the timer starts and destroyed after it is read, which keeps both out of the
        // figure.
        layout::LayoutGrid grid;
        QList<layout::GridCell> gridCells;
        QElapsedTimer timer;
        timer.start();
        layout::buildLayoutGrid(region.x0, region.y0, region.x1, region.y1, &lines, &cells, &grid, &gridCells);
        // Nanoseconds to milliseconds: 2500000 becomes 2.5.
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
        gridCellCount = int(gridCells.size());
    }
    return best;
}

bool measureDocument(const QString &path, int maxPages, Totals &totals)
{
    pdf::PdfContext context;
    pdf::PdfDocumentHandle document;
    bool needsPassword = false;
    if (!context.isValid() || !pdf::openDocument(context, path, QByteArray(), needsPassword, document))
        return false;
    const int count = std::min(maxPages, pdf::countPages(context, document.get()));
    FontFamilyIndex fonts;
    PageModel model;
    // Model and data are reused from page to page, so each pass has to release them before the
    // next, including the pass whose extraction failed.
    PageData data(context.get());
    for (int page = 1; page <= count; ++page) {
        ExtractRequest request;
        request.pageNumber = page;
        request.resolution = kResolution;
        request.renderBackground = false;
        if (!extractPageData(context.get(), document.get(), request, fonts, data, model)) {
            releasePageData(data, model, true);
            continue;
        }
        // Extraction counts pages from 1, cell detection from 0.
        const QList<::TableCell> cells = detectCells(context.get(), document.get(), page - 1);
        int gridCells = 0;
        const double ms = timeGrid(pageRegion(model), model.lines, cells, gridCells);
        totals.pages += 1;
        totals.lines += model.lines.size();
        totals.cells += cells.size();
        totals.gridCells += gridCells;
        totals.milliseconds += ms;
        totals.slowest = std::max(totals.slowest, ms);
        releasePageData(data, model, true);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int maxPages = 120;
    QStringList documents;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        // The increment in the body consumes the value, so it is not taken for a document. A value
        // that is not a number gives 0, and then no page is measured.
        if (args[i] == "--pages" && i + 1 < args.size())
            maxPages = args[++i].toInt();
        else
            documents << args[i];
    }
    if (documents.isEmpty())
        documents = defaultDocuments();

    std::printf("%-28s %5s %9s %9s %10s %12s %12s\n", "document", "pages", "lines/pg", "cells/pg", "gridcells",
                "ms/page", "slowest ms");
    Totals all;
    for (const QString &path : documents) {
        Totals t;
        // The test for zero pages also protects the divisions in the row below.
        if (!measureDocument(path, maxPages, t) || t.pages == 0) {
            std::printf("%-28s cannot read\n", qPrintable(QFileInfo(path).fileName()));
            continue;
        }
        std::printf("%-28s %5d %9.1f %9.1f %10.1f %12.3f %12.3f\n", qPrintable(QFileInfo(path).fileName().left(28)),
                    t.pages, double(t.lines) / t.pages, double(t.cells) / t.pages, double(t.gridCells) / t.pages,
                    t.milliseconds / t.pages, t.slowest);
        // Pages and times are summed, so the final mean weighs each page equally, not each
        // document: 100 pages at 1 ms and one page at 11 ms give 111 / 101, about 1.1 ms, not 6.
        all.pages += t.pages;
        all.milliseconds += t.milliseconds;
        all.slowest = std::max(all.slowest, t.slowest);
    }
    if (all.pages > 0)
        std::printf("all: %d pages, %.3f ms per page, slowest page %.3f ms\n", all.pages,
                    all.milliseconds / all.pages, all.slowest);
    return 0;
}
