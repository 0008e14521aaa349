#pragma once
// The engine object inside the conversion worker: opens one PDF at a time,
// turns its page selection into a page list, starts the output of the chosen
// format, runs the page driver over every selected page with progress bands
// and stop requests, and completes (or abandons) the output.

#include "ConvRecords.h"
#include "OutputFile.h"
#include "OutputDriver.h"
#include "PageExtraction.h"
#include "PageModel.h"
#include "PdfDocument.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class Converter {
public:
    explicit Converter(const QString &applicationFolder);
    virtual ~Converter();
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    // Converts one PDF; returns ConvFailed, ConvCannotOpen, ConvStopped or ConvSucceeded.
    int convertPdf(const ConvFileInfo &file, const ConversionOptions &options);
    // Recognises the text of one picture file into outputPath.
    int ocrImageFile(const ConvFileInfo &file, const ConversionOptions &options);

    // Fills selectedPages() from the file's page selection; the number of
    // pages selected, 0 when the selection is rejected.
    int parsePageList(const ConvFileInfo &file);
    const QList<int> &selectedPages() const { return m_selectedPages; }
    // The pages a selection ("All", "1,3,5,7-10", "12-", "-15", "8-4") picks
    // from pageCount pages: ascending, without repeats; empty when any piece
    // is malformed or names a page outside 1..pageCount.
    static std::vector<int> selectPages(const QByteArray &selection, int pageCount);
    // Whether a selection is well formed whatever the page count: pieces of
    // "All" or digits around at most one "-", numbers from 1 within int.
    static bool isPageSelection(const QByteArray &selection);

    // Whether this build has the page driver of a format.
    static bool hasPageDriver(OutputFormat format);

    // A page driver that lives above the engine (the layout module's Text
    // driver): called by convertPage for every selected page of its format,
    // with the open text output for Text and Ocr (null otherwise).
    using PageDriver = bool (*)(Converter &converter, const ConvFileInfo &file, int ordinal, int pageNumber,
                                const ConversionOptions &options, QIODevice *stream);
    // Registers the driver of a format; call once at start-up.
    static void setPageDriver(OutputFormat format, PageDriver driver);
    static PageDriver pageDriver(OutputFormat format);
    // Registers the output driver of a format whose output is a package,
    // folder or book (see OutputDriver.h); call once at start-up. A format
    // with an output driver uses it instead of a page driver.
    static void setOutputDriver(OutputFormat format, OutputDriverFactory factory);
    static OutputDriverFactory outputDriver(OutputFormat format);

    // The private working folder of this process (see WorkingFolder.h), with
    // a trailing "/"; empty when it cannot be created.
    static QString temporaryFolder();
    // The next copy of a picture file for recognition: "ocr1_00001.png",
    // "ocr1_00002.jpg", ... in the temporary folder, counted per process.
    static QString recognitionCopyPath(const QString &sourcePath);
    static int countPages(const QString &path, const QByteArray &password, bool &needsPassword);

    // The last error raised while converting, for a user-facing message.
    QString lastError() const { return m_lastError; }

    // A page of the running file that could not be converted. The file goes
    // on without it: the other pages are kept and the output completes.
    struct PageFailure {
        int pageNumber = 0;
        QString reason;
        bool operator==(const PageFailure &other) const
        {
            return pageNumber == other.pageNumber && reason == other.reason;
        }
    };
    // The failed pages of the last file, in page order; empty when every
    // page converted. Read after the run has ended.
    const QList<PageFailure> &failedPages() const { return m_failedPages; }
    // Records a failed page; drivers that keep a place for the page in their
    // output (the Text driver writes its separator) call it and report the
    // page as converted. The reason defaults to the library's last error.
    void notePageFailure(int pageNumber, const QString &reason = QString());
    // "2, 5 and 7" style list of the failed page numbers.
    QString failedPageList() const;
    // After this many failed pages in a row the file's page list ends: a
    // damaged page tree that names thousands of unloadable pages costs a
    // moment, not hours. The pages converted before the run are kept.
    static constexpr int kMaxFailedPagesInARow = 64;
    // Why the page list ended early ("pages 70 to 1000 not tried: ..."),
    // empty when every selected page was tried.
    QString pagesNotTried() const { return m_pagesNotTried; }
    QString applicationFolder() const { return m_applicationFolder; }

    // Page content extraction of the open document (see PageExtraction.h);
    // the page drivers call it once per page and releasePageData after it.
    bool extractPageData(int pageNumber, int resolution, bool detectTables, bool picturesOnly, bool processPictures,
                         bool keepPicturesOutOfBackground, bool integerFontSizes, const ConvFileInfo *file,
                         bool renderWholePage, const QByteArray &pictureExtension, bool renderBackground = true);
    // The same with the request spelled out (its temporary folder is the
    // converter's).
    bool extractPageData(ExtractRequest request);
    void releasePageData(bool clearLines);
    PageModel &pageModel() { return m_pageModel; }
    const PageModel &pageModel() const { return m_pageModel; }
    const PageData &pageData() const { return m_pageData; }
    // The background picture of the page, null when it was not rendered.
    fz_pixmap *pagePixmap() const { return m_pageData.pagePixmap; }
    FontFamilyIndex &fontFamilies() { return m_fonts; }

protected:
    // Output of the running file, chosen by its format. Subclasses (tests,
    // special runs) may replace the page step.
    virtual bool beginOutput(const ConvFileInfo &file, const ConversionOptions &options);
    virtual bool convertPage(const ConvFileInfo &file, int ordinal, int pageNumber, const ConversionOptions &options);
    virtual bool finishOutput(const ConvFileInfo &file);
    // Removes whatever beginOutput started when the file fails or stops.
    virtual void abandonOutput(const ConvFileInfo &file);

    pdf::PdfContext *context() const { return m_context.get(); }
    // The open output of the Text and Ocr formats, null otherwise.
    QIODevice *textStream() const { return m_textStream ? m_textStream->device() : nullptr; }
    fz_document *document() const { return m_document ? m_document->get() : nullptr; }
    void reportError(const QString &reported);

private:
    int runPages(const ConvFileInfo &file, const ConversionOptions &options);
    void closeDocument();

    QString m_applicationFolder;
    std::unique_ptr<OutputFile> m_textStream;
    // The output driver of the running file, when its format has one.
    std::unique_ptr<OutputDriver> m_output;
    std::unique_ptr<pdf::PdfContext> m_context;
    std::unique_ptr<pdf::PdfDocumentHandle> m_document;
    QList<int> m_selectedPages;
    QList<PageFailure> m_failedPages;
    QString m_pagesNotTried;
    QString m_lastError;
    FontFamilyIndex m_fonts;
    // The page model lists persist across pages (until beginOutput or a
    // release with clearLines); the page objects live for one page.
    PageModel m_pageModel;
    PageData m_pageData;
};
