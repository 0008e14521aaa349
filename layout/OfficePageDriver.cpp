// Word (and PowerPoint) output driver. For pages 2 and 5 of "Report.pdf"
// converted to "Report.docx":
//
//   begin:   make the private folder "office-XXXXXX" in the working folder
//            and a document of two pages whose picture copies and parts
//            live there;
//   page 2:  extract at 300 dpi with table detection (none for slides), the
//            region pictures saved apart from the background, the
//            background rendered at the size the writer keeps pictures at
//            (KeptPictureSize: 957 x 1238 for a letter page); stamp the
//            watermark on the background when asked; move the page's lines
//            into the framed boxes that enclose them; with recognition,
//            turn the words of each picture into a text box over it; save
//            the background as "temp.jpg" in the private folder unless it
//            is blank (then the page has no background picture); plan the
//            page (see OfficePagePlan.cpp) and hand it to the document as
//            section 1; delete "temp.jpg" and the region pictures (the
//            document keeps copies of its own); release the page; mark
//            section 1 complete, and the document writes its part of
//            word/document.xml into the private folder and frees it, so
//            memory holds one page whatever the page count;
//   page 5:  the same, as section 2;
//   finish:  save the package (the stored sections copied into
//            word/document.xml), which replaces "Report.docx" only when it
//            is complete; the private folder goes.
//
// "Report.pptx" is the same with the presentation writer: one slide per
// page, no table detection, the slide size of the largest page.
//
// A page that fails keeps its place as an empty section of its size, and
// the other pages go on; a stop or a file whose every page failed abandons
// the document, leaving any previous "Report.docx" as it was. Progress in
// the page band: 0.4 after extraction (0.1 with recognition, whose regions
// run to 0.8), 0.8 when the page is planned (0.9), the band's end when built.

#include "OfficePageDriver.h"

#include "OfficePagePlan.h"
#include "PageDriverSteps.h"

#include "ConvProgress.h"
#include "DocumentSave.h"
#include "DocxWriter.h"
#include "PptxWriter.h"
#include "HtmlWriter.h"
#include "LineCleanup.h"
#include "OOXImage.h"
#include "Watermark.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtDebug>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace layout {

namespace {

// A writer of the document model with its save step; the word-processing and
// presentation writers have the same shape.
class OfficeDocument {
public:
    virtual ~OfficeDocument() = default;
    virtual CDocModel &model() = 0;
    // SaveSucceeded or the writer's failure code.
    virtual int save(const QString &destination, std::function<bool()> stopRequested,
                     std::function<void(double)> progress) = 0;
};

template <typename Writer>
class WriterDocument : public OfficeDocument {
public:
    CDocModel &model() override { return m_writer; }
    int save(const QString &destination, std::function<bool()> stopRequested,
             std::function<void(double)> progress) override
    {
        m_writer.SetStopCheck(std::move(stopRequested));
        m_writer.SetProgress(std::move(progress));
        return m_writer.Save(destination);
    }

private:
    Writer m_writer;
};

// The one place that chooses the writer.
std::unique_ptr<OfficeDocument> makeDocumentWriter(bool presentation)
{
    if (presentation)
        return std::make_unique<WriterDocument<CPptxWriter>>();
    return std::make_unique<WriterDocument<CDocxWriter>>();
}

// Whatever a page leaves behind goes when the page ends, however it ends:
// its working files, its page objects, and the progress moves to the band's
// end.
class PageScope {
public:
    PageScope(Converter &converter, const ProgressBand &band) : m_converter(converter), m_band(band) {}
    ~PageScope()
    {
        for (const QString &file : m_files)
            QFile::remove(file);
        endPage(m_converter, m_band);
    }
    PageScope(const PageScope &) = delete;
    PageScope &operator=(const PageScope &) = delete;

    void removeLater(const QString &file) { m_files.append(file); }

private:
    Converter &m_converter;
    ProgressBand m_band;
    QStringList m_files;
};

// Whether any pixel of the RGB picture is not white.
bool hasInk(const fz_pixmap *pixmap)
{
    const size_t rowBytes = size_t(pixmap->w) * size_t(pixmap->n);
    for (int y = 0; y < pixmap->h; ++y) {
        const unsigned char *row = pixmap->samples + size_t(y) * size_t(pixmap->stride);
        if (std::any_of(row, row + rowBytes, [](unsigned char sample) { return sample != 255; }))
            return true;
    }
    return false;
}

// Extracts and plans the page; plan.width and height are set once the page
// is extracted; background is the background picture's file, or empty when
// the page has none.
bool planPage(Converter &converter, const QString &workFolder, int pageNumber, const ConversionOptions &options,
              bool presentation, const ProgressBand &band, PageScope &scope, OfficePagePlan &plan,
              QString &background)
{
    ExtractRequest request;
    request.pageNumber = pageNumber;
    request.resolution = kOfficeResolution;
    request.detectTables = !presentation;
    request.processPictures = true;
    request.pictureExtension = QByteArrayLiteral("jpg");
    // The writer would decode a page-resolution background at a reduced
    // scale and encode it again: render it at that size from the start.
    request.backgroundSize = [](int width, int height) {
        const KeptSize kept = KeptPictureSize(width, height, 24);
        return QSize(kept.width, kept.height);
    };
    // A background without ink is dropped below; a watermark puts ink on
    // every page.
    request.skipInklessBackground = !options.applyWatermark;
    if (!converter.extractPageData(std::move(request)))
        return false;
    PageModel &model = converter.pageModel();
    for (const PictureRegion &region : model.regions) {
        if (!region.imagePath.isEmpty())
            scope.removeLater(region.imagePath);
    }
    plan.width = model.pagePixelBox.x1 - model.pagePixelBox.x0;
    plan.height = model.pagePixelBox.y1 - model.pagePixelBox.y0;

    fz_context *ctx = converter.pageData().context();
    fz_pixmap *pixmap = converter.pagePixmap();
    if (options.applyWatermark && pixmap &&
        !watermark::stampWatermark(ctx, pixmap, fieldText(options.watermarkText), options.watermarkAngle,
                                   options.watermarkOpacity, watermark::watermarkFolder(converter.applicationFolder())))
        return false;

    pagelayout::LayoutPage page;
    page.lines = std::move(model.lines);
    page.cells = std::move(model.tables);
    page.regions = std::move(model.regions);
    page.width = plan.width;
    page.height = plan.height;
    // Each page is a page of its own here: lines relative to its top.
    if (model.verticalOffset != 0) {
        pagelayout::translateLines(page.lines, 0, -model.verticalOffset);
        pagelayout::translateCells(page.cells, 0, -model.verticalOffset);
    }
    pagelayout::collectTextBoxLines(page);

    const bool recognise = options.applyOCRInPDF != 0;
    conv::setPageProgress(recognise ? 0.1f : 0.4f);
    if (recognise && !recogniseRegionsAsTextBoxes(converter, page.regions, options, band, kOfficeResolution))
        return false;

    // A background without ink (text, table rules and underlines are the
    // document's own) would only add a white picture to the package.
    if (pixmap && hasInk(pixmap)) {
        background = QDir(workFolder).filePath(QStringLiteral("temp.jpg"));
        scope.removeLater(background);
        if (!html::saveBackgroundJpeg(ctx, pixmap, background))
            return false;
    }
    if (!planOfficePage(page, presentation, plan))
        return false;
    conv::setPageProgress(recognise ? 0.9f : 0.8f);
    return true;
}

class OfficeOutput : public OutputDriver {
public:
    explicit OfficeOutput(bool presentation) : m_presentation(presentation) {}

    bool begin(Converter &converter, const ConvFileInfo &file, const ConversionOptions &options) override;
    bool convertPage(Converter &converter, const ConvFileInfo &file, int ordinal, int pageNumber,
                     const ConversionOptions &options) override;
    bool finish(Converter &converter, const ConvFileInfo &file) override;
    void abandon(Converter &converter, const ConvFileInfo &file) override;

private:
    bool m_presentation;
    std::unique_ptr<QTemporaryDir> m_folder; // the document's picture copies and parts
    std::unique_ptr<OfficeDocument> m_document;
};

bool OfficeOutput::begin(Converter &converter, const ConvFileInfo &, const ConversionOptions &)
{
    abandon(converter, ConvFileInfo());
    const QString workingFolder = Converter::temporaryFolder();
    if (workingFolder.isEmpty())
        return false;
    m_folder = std::make_unique<QTemporaryDir>(workingFolder + QStringLiteral("office-XXXXXX"));
    m_document = makeDocumentWriter(m_presentation);
    if (!m_folder->isValid() || !m_document) {
        qWarning("office: cannot start the document in %s", qUtf8Printable(QDir::toNativeSeparators(workingFolder)));
        return false;
    }
    return m_document->model().Begin(int(converter.selectedPages().size()), m_folder->path());
}

bool OfficeOutput::convertPage(Converter &converter, const ConvFileInfo &, int ordinal, int pageNumber,
                               const ConversionOptions &options)
{
    if (!m_document || !m_folder)
        return false;
    const bool converted = convertOfficePage(converter, m_document->model(), m_folder->path(), ordinal, pageNumber,
                                             options, m_presentation);
    // Built or given up, the page is complete: the writer stores it and
    // frees it. A page that cannot be stored fails the document's save.
    if (!m_document->model().FinishPage(ordinal)) {
        qWarning("office: cannot store page %d in %s", pageNumber,
                 qUtf8Printable(QDir::toNativeSeparators(m_folder->path())));
        return false;
    }
    return converted;
}

bool OfficeOutput::finish(Converter &, const ConvFileInfo &file)
{
    if (!m_document)
        return false;
    const QString destination = fieldText(file.outputPath);
    const int result = m_document->save(
        destination, [] { return conv::stopIsRequested(); },
        [](double share) { conv::setPageProgress(float(share)); });
    m_document.reset();
    m_folder.reset();
    if (result != SaveSucceeded) {
        qWarning("office: cannot save %s (code %d)", qUtf8Printable(QDir::toNativeSeparators(destination)), result);
        return false;
    }
    return true;
}

void OfficeOutput::abandon(Converter &, const ConvFileInfo &)
{
    m_document.reset(); // deletes its picture copies
    m_folder.reset();   // and the folder they were in
}

std::unique_ptr<OutputDriver> makeWordOutput()
{
    return std::make_unique<OfficeOutput>(false);
}

std::unique_ptr<OutputDriver> makePresentationOutput()
{
    return std::make_unique<OfficeOutput>(true);
}

} // namespace

bool convertOfficePage(Converter &converter, CDocModel &document, const QString &workFolder, int ordinal,
                       int pageNumber, const ConversionOptions &options, bool presentation)
{
    const ProgressBand band = currentProgressBand();
    PageScope scope(converter, band);
    OfficePagePlan plan;
    QString background;
    if (!planPage(converter, workFolder, pageNumber, options, presentation, band, scope, plan, background)) {
        // The failed page keeps its place, at its size when that is known.
        if (plan.width > 0 && plan.height > 0)
            document.SetPageSize(ordinal, kOfficeResolution, plan.width, plan.height);
        return false;
    }
    buildOfficePage(document, ordinal, plan, background);
    return true;
}

void installOfficeDriver()
{
    Converter::setOutputDriver(OutputFormat::Word, &makeWordOutput);
    Converter::setOutputDriver(OutputFormat::PowerPoint, &makePresentationOutput);
}

} // namespace layout
