// libFuzzer target: a PDF opened from memory, every page (up to a few)
// extracted with table detection and picture regions, cleaned, laid out as
// a grid and written as text. Built by bench/fuzz.sh.

#include "FontRepair.h"
#include "LayoutGrid.h"
#include "LineCleanup.h"
#include "PageExtraction.h"
#include "PageTables.h"
#include "PdfDocument.h"
#include "TextPageDriver.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <mupdf/fitz.h>
#include <mupdf/pdf.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

constexpr int kMaxPages = 4;

// Built once, on the first input, through the static in LLVMFuzzerTestOneInput, so table detection
// is installed and the fonts are loaded a single time. The picture folder is likewise shared by
// all inputs of the run.
struct Setup {
    Setup()
    {
        layout::installTableDetection();
        fonts.load();
    }
    QTemporaryDir pictures;
    FontFamilyIndex fonts;
};

// Returns a document the caller must drop, or null when MuPDF throws. The data is copied into the
// buffer, so the document does not depend on the fuzzer's memory.
fz_document *openFromMemory(fz_context *ctx, const std::uint8_t *data, size_t size)
{
    fz_document *doc = nullptr;
    fz_buffer *buffer = nullptr;
    fz_stream *stream = nullptr;
    // fz_try is built on setjmp; without fz_var these locals could hold stale values once an
    // exception has jumped out.
    fz_var(doc);
    fz_var(buffer);
    fz_var(stream);
    fz_try(ctx)
    {
        buffer = fz_new_buffer_from_copied_data(ctx, data, size);
        stream = fz_open_buffer(ctx, buffer);
        doc = &pdf_open_document_with_stream(ctx, stream)->super;
    }
    fz_always(ctx)
    {
        // The document keeps its own reference to the stream, and the stream to the buffer, so
        // only the local references go here. Dropping null does nothing, which covers a failure at
        // any step.
        fz_drop_stream(ctx, stream);
        fz_drop_buffer(ctx, buffer);
    }
    fz_catch(ctx)
        doc = nullptr;
    return doc;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    qputenv("QT_LOGGING_RULES", "*.warning=false");
    // Discards every Qt message, so malformed input does not flood the fuzzer's output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    static Setup setup;
    pdf::PdfContext context;
    if (!context.isValid())
        return 0;
    // Declared after the context, so it is destroyed before the context it was opened with.
    pdf::PdfDocumentHandle document(context.get(), openFromMemory(context.get(), data, size));
    if (!document)
        return 0;
    const int pages = pdf::countPages(context, document.get());
    // Page numbers start at 1; a document of ten pages has pages 1 to 4 run.
    for (int page = 1; page <= pages && page <= kMaxPages; ++page) {
        ExtractRequest request;
        request.pageNumber = page;
        request.resolution = 72; // the same steps as at 300 dpi, with smaller pictures
        request.detectTables = true;
        request.processPictures = true;
        request.renderBackground = false;
        request.pictureExtension = "png";
        request.temporaryFolder = setup.pictures.path() + QLatin1Char('/');
        PageData pageData;
        PageModel model;
        if (extractPageData(context.get(), document.get(), request, setup.fonts, pageData, model)) {
            pagelayout::dropEmptySpans(model.lines);
            pagelayout::removeOverprints(model.lines);
            layout::LayoutGrid grid;
            QList<layout::GridCell> cells;
            layout::buildLayoutGrid(0, 0, model.pagePixelBox.x1, model.pagePixelBox.y1, &model.lines, &model.tables,
                                    &grid, &cells);
            QByteArray text;
            QBuffer out(&text);
            out.open(QIODevice::WriteOnly);
            layout::writePageText(out, model.lines, page, page == 1);
        }
        // Runs after a failed extraction too, since it stands outside the if.
        releasePageData(pageData, model, true);
    }
    return 0;
}
