// Html output driver. For pages 2 and 5 of "Report.pdf" converted into the
// folder "Report":
//
//   begin:   make ".Report-XXXXXX" beside "Report"; write its "index.html"
//            (content frame "page00002.html");
//   page 2:  extract at 120 dpi, the pictures drawn into the background
//            (with ignoreImages the background is painted white); clean
//            the lines; save "bgimg/bg00002.jpg"; give each span the first
//            web link of the page whose area meets its box; write
//            "page00002.html" with one absolutely placed span (or link) per
//            span; release the page;
//   page 5:  the same;
//   finish:  write "paging.html" (links "Page 2", "Page 5") and rename the
//            folder to "Report" (the empty folder the naming step made is
//            replaced).
//
// A page that fails or a stop leaves the temporary folder, which abandon
// removes: no partial "Report" ever appears. Progress within the page band:
// 0.4 after extraction (0.1 with recognition, whose regions run to 0.8),
// 0.8 after the background (0.9), the band's end when the page is written.

#include "HtmlPageDriver.h"

#include "ConvProgress.h"
#include "HtmlWriter.h"
#include "LineCleanup.h"
#include "PageDriverSteps.h"
#include "StagedFolder.h"

#include <QDir>
#include <QtDebug>

#include <memory>

namespace layout {

namespace {

class HtmlOutput : public OutputDriver {
public:
    bool begin(Converter &converter, const ConvFileInfo &file, const ConversionOptions &options) override;
    bool convertPage(Converter &converter, const ConvFileInfo &file, int ordinal, int pageNumber,
                     const ConversionOptions &options) override;
    bool finish(Converter &converter, const ConvFileInfo &file) override;
    void abandon(Converter &converter, const ConvFileInfo &file) override;

private:
    QString filePath(const QString &name) const { return m_folder->path() + u'/' + name; }
    bool writePage(Converter &converter, int pageNumber, const ConversionOptions &options);

    std::unique_ptr<StagedFolder> m_folder;
    QList<int> m_pages; // written, in conversion order
};

bool HtmlOutput::begin(Converter &converter, const ConvFileInfo &file, const ConversionOptions &)
{
    m_pages.clear();
    if (converter.selectedPages().isEmpty())
        return false;
    m_folder = std::make_unique<StagedFolder>(fieldText(file.outputPath));
    if (!m_folder->isValid() || !m_folder->destinationIsFree()) {
        qWarning("html: %s", qUtf8Printable(m_folder->errorString()));
        return false;
    }
    const QString index = filePath(QStringLiteral("index.html"));
    if (!html::framesetDocument(converter.selectedPages().first()).save(index)) {
        qWarning("html: cannot write %s", qUtf8Printable(QDir::toNativeSeparators(index)));
        return false;
    }
    return true;
}

bool HtmlOutput::convertPage(Converter &converter, const ConvFileInfo &file, int, int pageNumber,
                             const ConversionOptions &options)
{
    const ProgressBand band = currentProgressBand();
    if (!m_folder || !m_folder->isValid())
        return false;
    const bool recognise = options.applyOCRInPDF != 0;
    if (!converter.extractPageData(pageNumber, html::kResolution, false, false, recognise, false, false, &file,
                                   false, "jpg")) {
        endPage(converter, band);
        return false;
    }
    fz_context *ctx = converter.pageData().context();
    fz_pixmap *background = converter.pagePixmap();
    if (!background) {
        endPage(converter, band);
        return false;
    }
    if (options.ignoreImages)
        fz_clear_pixmap_with_value(ctx, background, 255);
    conv::setPageProgress(recognise ? 0.1f : 0.4f);
    if (recognise && !recognisePictureRegions(converter, options, band, html::kResolution)) {
        endPage(converter, band);
        return false;
    }

    PageModel &model = converter.pageModel();
    pagelayout::dropEmptySpans(model.lines);
    pagelayout::removeOverprints(model.lines);

    const QString backgrounds = filePath(html::backgroundFolderName());
    const QString backgroundPath = backgrounds + u'/' + html::backgroundFileName(pageNumber);
    if (!QDir().mkpath(backgrounds) || !html::saveBackgroundJpeg(ctx, background, backgroundPath)) {
        qWarning("html page %d: cannot write %s", pageNumber, qUtf8Printable(QDir::toNativeSeparators(backgroundPath)));
        endPage(converter, band);
        return false;
    }
    conv::setPageProgress(recognise ? 0.9f : 0.8f);

    const bool written = writePage(converter, pageNumber, options);
    endPage(converter, band);
    if (written)
        m_pages.append(pageNumber);
    return written;
}

// Builds and saves the page file from the cleaned lines; false on a stop
// request or a refused write.
bool HtmlOutput::writePage(Converter &converter, int pageNumber, const ConversionOptions &options)
{
    PageModel &model = converter.pageModel();
    html::PageDocument page(pageNumber, model.pagePixelBox, !options.ignoreImages);
    QList<html::PageLink> links;
    if (!options.ignoreHyperLinks)
        links = html::loadPageLinks(converter.pageData().context(), converter.pageData().page, html::kResolution,
                                    model.verticalOffset);
    for (PageLine &line : model.lines) {
        if (conv::stopIsRequested())
            return false;
        if (!options.ignoreHyperLinks)
            html::assignLinks(line, links);
        if (line.flag != 1)
            page.addLine(line);
    }
    const QString path = filePath(html::pageFileName(pageNumber));
    if (!page.save(path)) {
        qWarning("html page %d: cannot write %s", pageNumber, qUtf8Printable(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

bool HtmlOutput::finish(Converter &, const ConvFileInfo &)
{
    if (!m_folder || !m_folder->isValid())
        return false;
    const QString paging = filePath(QStringLiteral("paging.html"));
    if (!html::pagingDocument(m_pages).save(paging)) {
        qWarning("html: cannot write %s", qUtf8Printable(QDir::toNativeSeparators(paging)));
        return false;
    }
    if (!m_folder->commit()) {
        qWarning("html: %s", qUtf8Printable(m_folder->errorString()));
        return false;
    }
    m_folder.reset();
    return true;
}

void HtmlOutput::abandon(Converter &, const ConvFileInfo &)
{
    m_folder.reset(); // removes the unfinished folder
    m_pages.clear();
}

std::unique_ptr<OutputDriver> makeHtmlOutput()
{
    return std::make_unique<HtmlOutput>();
}

} // namespace

void installHtmlDriver()
{
    Converter::setOutputDriver(OutputFormat::Html, &makeHtmlOutput);
}

} // namespace layout
