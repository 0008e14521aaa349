// Epub output driver. For pages 2 and 7 of "Report.pdf" with a cover and
// textImage2EPUB:
//
//   begin:   a private working folder for the book's pictures; the
//            document information becomes the book's metadata; the cover
//            is read and written as "cover.jpg" (a picture that cannot be
//            read fails the file before any page);
//   page 2:  extract at 300 dpi with tables and pictures; stamp the
//            watermark; a book page of the page's size in points; the
//            background "bg00200001.jpg" behind everything; each picture
//            region in front of the text, or behind it when a text line
//            overlaps it; the cleaned lines and tables as the page's text
//            (EpubPageContent.h); release the page;
//   page 7:  the same ("bg00700001.jpg", regions "bg00700002.jpg", ...);
//   finish:  the title page after the pages; the archive is written beside
//            "Report.epub" and renamed over it (EpubPackage.h).
//
// Without textImage2EPUB a page is only its whole-page render. A page that
// fails is dropped from the book; abandon removes the working folder.
// Progress within the page band: 0.4 after extraction (0.1 with
// recognition, whose regions run to 0.8), 0.8 before the page is filled
// (0.9), the band's end when it is done.

#include "EpubPageDriver.h"

#include "ConvProgress.h"
#include "epub/EpubBook.h"
#include "epub/EpubCover.h"
#include "epub/EpubPackage.h"
#include "EpubPageContent.h"
#include "HtmlWriter.h"
#include "LineCleanup.h"
#include "PageDriverSteps.h"
#include "PdfDocument.h"
#include "Watermark.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtDebug>

#include <exception>
#include <memory>

namespace layout {

namespace {

constexpr int kResolution = 300;

class EpubOutput : public OutputDriver {
public:
    bool begin(Converter &converter, const ConvFileInfo &file, const ConversionOptions &options) override;
    bool convertPage(Converter &converter, const ConvFileInfo &file, int ordinal, int pageNumber,
                     const ConversionOptions &options) override;
    bool finish(Converter &converter, const ConvFileInfo &file) override;
    void abandon(Converter &converter, const ConvFileInfo &file) override;

private:
    bool fillPage(Converter &converter, int pageNumber, const ConversionOptions &options, const ProgressBand &band);
    bool addPictures(Converter &converter);
    QString keepPicture(const QString &path, const QString &name);

    std::unique_ptr<epub::Book> m_book;
    std::unique_ptr<QTemporaryDir> m_work;
    epub::CoverPicture m_cover;
    bool m_textAndPictures = false;
};

bool EpubOutput::begin(Converter &, const ConvFileInfo &file, const ConversionOptions &options)
{
    m_book = std::make_unique<epub::Book>();
    m_cover = epub::CoverPicture();
    m_textAndPictures = options.textImage2EPUB != 0;
    const QString temporary = Converter::temporaryFolder();
    if (temporary.isEmpty())
        return false;
    m_work = std::make_unique<QTemporaryDir>(temporary + QStringLiteral("epub-XXXXXX"));
    if (!m_work->isValid()) {
        qWarning("epub: cannot create a working folder in %s", qUtf8Printable(QDir::toNativeSeparators(temporary)));
        return false;
    }

    const QString source = QDir::fromNativeSeparators(fieldText(file.sourcePath));
    const pdf::DocumentSummary summary = pdf::inspectDocument(source, fieldBytes(file.password));
    for (const auto &entry : summary.info.entries())
        m_book->setMetadata(entry.first, entry.second);
    m_book->setBaseName(summary.info.baseName.isEmpty() ? QFileInfo(source).completeBaseName()
                                                        : summary.info.baseName);

    const QString cover = QDir::fromNativeSeparators(fieldText(options.bookCoverFilePath));
    if (!options.noBookCover && !cover.isEmpty()) {
        QString error;
        if (!epub::prepareCover(cover, m_work->filePath(QStringLiteral("cover.jpg")), &m_cover, &error)) {
            qWarning("epub: %s", qUtf8Printable(error));
            return false;
        }
    }
    return true;
}

bool EpubOutput::convertPage(Converter &converter, const ConvFileInfo &, int, int pageNumber,
                             const ConversionOptions &options)
{
    const ProgressBand band = currentProgressBand();
    if (!m_book || !m_work)
        return false;
    const bool text = m_textAndPictures;
    const bool integerSizes = !converter.pageModel().tables.isEmpty();
    if (!converter.extractPageData(pageNumber, kResolution, text, !text, text, true, integerSizes, nullptr, !text,
                                   "jpg")) {
        endPage(converter, band);
        return false;
    }
    const qsizetype pagesBefore = m_book->pages().size();
    bool filled = false;
    try {
        filled = fillPage(converter, pageNumber, options, band);
    } catch (const std::exception &error) {
        qWarning("epub page %d: %s", pageNumber, error.what());
    }
    if (!filled && m_book->pages().size() > pagesBefore)
        m_book->dropCurrentPage(); // no half-filled page in the book
    endPage(converter, band);
    return filled;
}

bool EpubOutput::fillPage(Converter &converter, int pageNumber, const ConversionOptions &options,
                          const ProgressBand &band)
{
    fz_context *ctx = converter.pageData().context();
    fz_pixmap *background = converter.pagePixmap();
    if (!ctx || !background)
        return false;
    if (options.applyWatermark
        && !watermark::stampWatermark(ctx, background, fieldText(options.watermarkText), options.watermarkAngle,
                                      options.watermarkOpacity,
                                      watermark::watermarkFolder(converter.applicationFolder())))
        return false;
    const bool recognise = m_textAndPictures && options.applyOCRInPDF;
    conv::setPageProgress(recognise ? 0.1f : 0.4f);
    if (recognise && !recognisePictureRegions(converter, options, band, kResolution))
        return false;
    conv::setPageProgress(recognise ? 0.9f : 0.8f);

    const PageModel &model = converter.pageModel();
    m_book->beginPage(kResolution, model.pagePixelBox.x1, model.pagePixelBox.y1);
    const QString name = bookPictureName(pageNumber, 1);
    const QString path = m_work->filePath(name);
    if (!html::saveBackgroundJpeg(ctx, background, path)) {
        qWarning("epub page %d: cannot write %s", pageNumber, qUtf8Printable(QDir::toNativeSeparators(path)));
        return false;
    }
    m_book->addPictureFrame(0, 0, fz_pixmap_width(ctx, background), fz_pixmap_height(ctx, background), kResolution,
                            path, name, true);
    if (!m_textAndPictures)
        return true;
    if (!addPictures(converter))
        return false;

    pagelayout::LayoutPage page;
    page.lines = model.lines;
    page.cells = model.tables;
    page.width = model.pagePixelBox.x1 - model.pagePixelBox.x0;
    page.height = model.pagePixelBox.y1 - model.pagePixelBox.y0;
    for (const PictureRegion &region : model.regions) {
        if (region.kind == FramedBox) {
            PictureRegion box;
            box.kind = FramedBox;
            box.pixelBox = region.pixelBox;
            page.regions.append(box);
        }
    }
    pagelayout::dropEmptySpans(page.lines);
    pagelayout::removeOverprints(page.lines);
    if (page.cells.isEmpty()) {
        pagelayout::separateOverlappingLines(page.lines);
    } else {
        pagelayout::splitLinesByHeight(page.lines);
        pagelayout::removeOverprints(page.lines);
        pagelayout::fitLinesToCells(page.lines, page.cells);
        pagelayout::fitSpansToCells(page.lines, page.cells);
    }
    return addPageText(*m_book, page);
}

// The page's picture regions, in front of the text unless a line overlaps them.
bool EpubOutput::addPictures(Converter &converter)
{
    const PageModel &model = converter.pageModel();
    for (const PictureRegion &region : model.regions) {
        if (region.imagePath.isEmpty())
            continue;
        bool behind = false;
        for (const PageLine &line : model.lines)
            behind = behind || pagelayout::boxesOverlap(line.box, region.pixelBox);
        const QString kept = keepPicture(region.imagePath, region.imageName);
        if (kept.isEmpty())
            return false;
        const PixelBox &box = region.pixelBox;
        m_book->addPictureFrame(box.x0, box.y0, box.x1, box.y1, kResolution, kept, region.imageName, behind);
    }
    return true;
}

// Moves a region picture from the shared temporary folder into the book's
// own folder, where no other conversion writes; the new path, or empty.
QString EpubOutput::keepPicture(const QString &path, const QString &name)
{
    const QString kept = m_work->filePath(name);
    QFile::remove(kept);
    if (!QFile::rename(QDir::fromNativeSeparators(path), kept)) {
        qWarning("epub: cannot keep the picture %s", qUtf8Printable(QDir::toNativeSeparators(path)));
        return QString();
    }
    return kept;
}

bool EpubOutput::finish(Converter &, const ConvFileInfo &file)
{
    if (!m_book || !m_work)
        return false;
    if (!m_cover.path.isEmpty())
        m_book->addTitlePage(m_cover.path, m_cover.width, m_cover.height);
    QString error;
    const bool saved = epub::saveBook(*m_book, fieldText(file.outputPath), &error);
    if (!saved)
        qWarning("epub: %s", qUtf8Printable(error));
    m_book.reset();
    m_work.reset();
    return saved;
}

void EpubOutput::abandon(Converter &, const ConvFileInfo &)
{
    m_book.reset();
    m_work.reset(); // removes the book's pictures
}

std::unique_ptr<OutputDriver> makeEpubOutput()
{
    return std::make_unique<EpubOutput>();
}

} // namespace

QString bookPictureName(int pageNumber, int pictureNumber)
{
    return QStringLiteral("bg%1%2.jpg")
        .arg(pageNumber, 3, 10, QLatin1Char('0'))
        .arg(pictureNumber, 5, 10, QLatin1Char('0'));
}

void installEpubDriver()
{
    Converter::setOutputDriver(OutputFormat::Epub, &makeEpubOutput);
}

} // namespace layout
