// Extraction, clean-up and grouping of real pages: whatever the page holds,
// no merged span survives, no line is lost, and every line ends up inside
// exactly one band or text box.

#include "LineCleanup.h"
#include "PageBands.h"
#include "PageTables.h"
#include "RuledTables.h"

#include "ConvProgress.h"
#include "PageExtraction.h"
#include "PdfDocument.h"
#include "TestPaths.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

using namespace pagelayout;

namespace {

// Run after the clean-up and again on each band and text box, so a span left in the merged state
// by a later step is caught too.
int mergedSpans(const QList<PageLine> &lines)
{
    int count = 0;
    for (const PageLine &line : lines)
        for (const PageSpan &span : line.spans)
            count += span.state == SpanMerged ? 1 : 0;
    return count;
}

// The file is a path relative to the corpus folder. A case whose file is absent is skipped, not
// failed.
struct CorpusPage {
    const char *file;
    int page; // 1-based
    bool expectTables;
};

class LayoutCorpusTest : public ::testing::TestWithParam<CorpusPage> {
protected:
    // The stop flag is global, so a request left set by an earlier test would carry over into this
    // one.
    void SetUp() override { conv::stopRequested = 0; }
    // Runs even when an ASSERT ends the test early, while the context is still alive.
    void TearDown() override { releasePageData(m_data, m_model, true); }

    // Members are destroyed in reverse order, so the context has to stay first: the document and
    // the page data are used with it.
    pdf::PdfContext m_context;
    pdf::PdfDocumentHandle m_document;
    FontFamilyIndex m_fonts;
    PageModel m_model;
    PageData m_data;
};

TEST_P(LayoutCorpusTest, CleanupAndBandsKeepEveryLine)
{
    const CorpusPage &param = GetParam();
    SKIP_WITHOUT_CORPUS(QString::fromUtf8(param.file));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    bool needsPassword = false;
    ASSERT_TRUE(pdf::openDocument(m_context, corpusPath(QString::fromUtf8(param.file)), QByteArray(), needsPassword,
                                  m_document));

    layout::installTableDetection();
    ExtractRequest request;
    request.pageNumber = param.page;
    request.detectTables = true;
    request.renderBackground = false;
    request.temporaryFolder = dir.path();
    m_data.reset(m_context.get());
    ASSERT_TRUE(extractPageData(m_context.get(), m_document.get(), request, m_fonts, m_data, m_model));
    ASSERT_FALSE(m_model.lines.isEmpty());
    // Checked both ways: a page marked false fails if any table is detected on it.
    EXPECT_EQ(!m_model.tables.isEmpty(), param.expectTables);

    LayoutPage page;
    page.lines = m_model.lines;
    page.cells = m_model.tables;
    page.width = m_model.pagePixelBox.x1 - m_model.pagePixelBox.x0;
    page.height = m_model.pagePixelBox.y1 - m_model.pagePixelBox.y0;

    // The clean-up in the drivers' order.
    dropEmptySpans(page.lines);
    removeOverprints(page.lines);
    if (page.cells.isEmpty()) {
        separateOverlappingLines(page.lines);
    } else {
        splitLinesByHeight(page.lines);
        // The second pass sees the lines as the split by height left them.
        removeOverprints(page.lines);
        fitLinesToCells(page.lines, page.cells);
        fitSpansToCells(page.lines, page.cells);
    }
    EXPECT_EQ(mergedSpans(page.lines), 0);
    // Counted after the clean-up, which may change the number of lines, so the total at the end
    // measures the grouping alone.
    const int cleanedLines = int(page.lines.size());

    // Grouping: bands, text boxes inside text bands, leftovers.
    QList<QList<TableCell>> tables;
    QList<TableCell> boxes;
    int tableCount = 0;
    layout::groupTableCells(page.cells, tables, boxes, tableCount);
    splitPageIntoBands(page, tables, boxes);
    // The loop holds a reference into page.bands while page itself is handed over, so the call
    // must not add or remove bands.
    for (PageBand &band : page.bands) {
        if (!band.isTable)
            pullConflictingLines(page, band.lines);
    }
    boxLeftoverLines(page);
    EXPECT_TRUE(page.lines.isEmpty());

    int grouped = 0;
    for (const PageBand &band : page.bands) {
        // Table bands hold lines relative to their corner.
        const PixelBox frame = band.isTable ? PixelBox{0, 0, band.box.x1 - band.box.x0, band.box.y1 - band.box.y0}
                                            : band.box;
        for (const PageLine &line : band.lines)
            EXPECT_TRUE(boxInside(line.box, frame)) << qPrintable(line.spans.value(0).text);
        EXPECT_EQ(mergedSpans(band.lines), 0);
        grouped += int(band.lines.size());
    }
    for (const PictureRegion &region : page.regions) {
        // The model's own picture regions were not copied into page, so whatever is here was made
        // by the grouping.
        EXPECT_EQ(region.kind, FramedBox);
        // Lines in a region are relative to its corner. A region at (100, 200)..(400, 260) gives
        // the frame (0, 0)..(300, 60), and a line still in page pixels, ending at x 390, would
        // fall outside it.
        const PixelBox frame{0, 0, region.pixelBox.x1 - region.pixelBox.x0, region.pixelBox.y1 - region.pixelBox.y0};
        for (const PageLine &line : region.lines)
            EXPECT_TRUE(boxInside(line.box, frame)) << qPrintable(line.spans.value(0).text);
        EXPECT_EQ(mergedSpans(region.lines), 0);
        grouped += int(region.lines.size());
    }
    // A lost line makes the sum too small, and a line put in two places makes it too large.
    EXPECT_EQ(grouped, cleanedLines);
    std::printf("%s p%d: %d lines, %d cells, %d bands, %d text boxes\n", param.file, param.page, cleanedLines,
                int(page.cells.size()), int(page.bands.size()), int(page.regions.size()));
    // Only EXPECT checks follow the declaration of page, so a failed check cannot return before
    // this call.
    page.clear();
}

// The first page takes the branch that fits lines to cells, the other two the one that separates
// overlapping lines.
INSTANTIATE_TEST_SUITE_P(Pages, LayoutCorpusTest,
                         ::testing::Values(CorpusPage{"tables/icdar2013/competition-dataset-eu/eu-001.pdf", 1, true},
                                           CorpusPage{"text/sample-files/026-latex-multicolumn/multicolumn.pdf", 1, false},
                                           CorpusPage{"overprint/issue-71-duplicate-chars.pdf", 1, false}));

} // namespace
