#include "Converter.h"

#include "ConvProgress.h"
#include "RecognitionInput.h"
#include "TextRecognizer.h"
#include "WorkingFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QtDebug>

#include <algorithm>
#include <climits>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <utility>

Converter::Converter(const QString &applicationFolder)
    : m_applicationFolder(applicationFolder)
{
    // CJK text needs the predefined CMaps: the library's built-in set serves
    // every name a PDF can ask for, so no plug-in modules are loaded.
    m_fonts.load();
}

Converter::~Converter()
{
    closeDocument();
}

QString Converter::temporaryFolder()
{
    return workfolder::path();
}

int Converter::countPages(const QString &path, const QByteArray &password, bool &needsPassword)
{
    return pdf::countPages(path, password, needsPassword);
}

namespace {

// One slot per output format (the formats are single bits of a byte).
Converter::PageDriver g_pageDrivers[8] = {};
OutputDriverFactory g_outputDrivers[8] = {};

int driverSlot(OutputFormat format)
{
    const auto bits = unsigned(format);
    for (int slot = 0; slot < 8; ++slot) {
        if (bits == (1u << slot))
            return slot;
    }
    return -1;
}

} // namespace

void Converter::setPageDriver(OutputFormat format, PageDriver driver)
{
    const int slot = driverSlot(format);
    if (slot >= 0)
        g_pageDrivers[slot] = driver;
}

Converter::PageDriver Converter::pageDriver(OutputFormat format)
{
    const int slot = driverSlot(format);
    return slot >= 0 ? g_pageDrivers[slot] : nullptr;
}

void Converter::setOutputDriver(OutputFormat format, OutputDriverFactory factory)
{
    const int slot = driverSlot(format);
    if (slot >= 0)
        g_outputDrivers[slot] = factory;
}

OutputDriverFactory Converter::outputDriver(OutputFormat format)
{
    const int slot = driverSlot(format);
    return slot >= 0 ? g_outputDrivers[slot] : nullptr;
}

bool Converter::hasPageDriver(OutputFormat format)
{
    return format == OutputFormat::Ocr || pageDriver(format) != nullptr || outputDriver(format) != nullptr;
}

void Converter::reportError(const QString &reported)
{
    // A page that failed because its output could not be written says why.
    QString message = reported;
    if (m_textStream && !m_textStream->writeError().isEmpty() && !message.contains(m_textStream->writeError()))
        message += QStringLiteral(": ") + m_textStream->writeError();
    if (m_context)
        m_context->reportError(message);
    else
        qWarning("error: %s", qUtf8Printable(message));
    m_lastError = message;
}

void Converter::closeDocument()
{
    // The output and the page objects may hold library objects: drop them first.
    m_output.reset();
    releasePageData(false);
    m_pageData.reset(nullptr);
    m_document.reset();
    m_context.reset();
}

namespace {

// The value of the leading decimal digits of text from position at; 0 when
// there are none, kBeyondInt for a value beyond int (never wrapped, so
// "4294967297" is a number past any page count, not page 1).
constexpr long long kBeyondInt = (long long)INT_MAX + 1;

long long leadingNumber(const QByteArray &text, int at)
{
    long long value = 0;
    for (; at < text.size() && text.at(at) >= '0' && text.at(at) <= '9'; ++at) {
        value = value * 10 + (text.at(at) - '0');
        if (value >= kBeyondInt)
            return kBeyondInt;
    }
    return value;
}

} // namespace

std::vector<int> Converter::selectPages(const QByteArray &selection, int pageCount)
{
    if (pageCount < 1)
        return {};
    // Every piece is a range; the ranges are sorted and merged, then read
    // out. Time and memory follow the selection, never the page count alone
    // (a damaged file may claim billions of pages).
    std::vector<std::pair<int, int>> ranges;
    for (const QByteArray &piece : selection.split(',')) {
        long long first = 0;
        long long last = 0;
        if (piece == "All") {
            first = 1;
            last = pageCount;
        } else {
            const int dash = piece.indexOf('-');
            first = piece.startsWith('-') ? pageCount : leadingNumber(piece, 0);
            if (dash < 0)
                last = first;
            else if (dash == piece.size() - 1)
                last = pageCount;
            else
                last = leadingNumber(piece, dash + 1);
        }
        if (first < 1 || first > pageCount || last < 1 || last > pageCount)
            return {};
        ranges.emplace_back(int(std::min(first, last)), int(std::max(first, last)));
    }
    std::sort(ranges.begin(), ranges.end());
    std::vector<int> pages;
    long long next = 1; // the first page not yet taken
    for (const auto &range : ranges) {
        for (long long page = std::max<long long>(range.first, next); page <= range.second; ++page)
            pages.push_back(int(page));
        next = std::max<long long>(next, range.second + 1LL);
    }
    return pages;
}

bool Converter::isPageSelection(const QByteArray &selection)
{
    // Each piece is "All", or digits with at most one "-" between or around
    // them; numbers start at 1 and fit an int.
    for (const QByteArray &piece : selection.split(',')) {
        if (piece == "All")
            continue;
        const int dash = piece.indexOf('-');
        if (piece.isEmpty() || piece.count('-') > 1)
            return false;
        for (const QByteArray &number : {dash < 0 ? piece : piece.left(dash), dash < 0 ? QByteArray() : piece.mid(dash + 1)}) {
            if (number.isEmpty())
                continue;
            if (!std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return false;
            const long long value = leadingNumber(number, 0);
            if (value < 1 || value >= kBeyondInt)
                return false;
        }
    }
    return true;
}

int Converter::parsePageList(const ConvFileInfo &file)
{
    int pageCount = file.pageCount;
    // The record's count came from an earlier look at the file; the open
    // document has the final word on what can be loaded.
    if (m_context && document())
        pageCount = std::min(pageCount, pdf::countPages(*m_context, document()));
    const std::vector<int> pages = selectPages(fieldBytes(file.pageRange), pageCount);
    m_selectedPages = QList<int>(pages.begin(), pages.end());
    return int(m_selectedPages.size());
}

int Converter::convertPdf(const ConvFileInfo &file, const ConversionOptions &options)
{
    conv::conversionProgress = 0.0f;
    conv::pageBandStart = 0.0f;
    conv::pageBandEnd = 100.0f;
    // stopRequested is cleared by whoever starts the run (ConvManager::start):
    // clearing it here would lose a stop pressed right after the start.
    m_selectedPages.clear();
    m_failedPages.clear();
    m_pagesNotTried.clear();
    m_lastError.clear();

    m_context = std::make_unique<pdf::PdfContext>();
    if (!m_context->isValid()) {
        m_context.reset();
        reportError(QStringLiteral("cannot create the PDF library context"));
        return ConvFailed;
    }

    int result = ConvSucceeded;
    bool needsPassword = false;
    m_document = std::make_unique<pdf::PdfDocumentHandle>();
    if (!pdf::openDocument(*m_context, fieldText(file.sourcePath), fieldBytes(file.password), needsPassword,
                           *m_document)) {
        result = ConvCannotOpen;
    } else {
        result = runPages(file, options);
    }
    if (m_lastError.isEmpty())
        m_lastError = m_context->lastError();
    closeDocument();
    conv::conversionProgress = 100.0f;
    return conv::stopIsRequested() ? int(ConvStopped) : result;
}

int Converter::runPages(const ConvFileInfo &file, const ConversionOptions &options)
{
    const int count = parsePageList(file);
    if (count < 1) {
        reportError(QStringLiteral("no page list: %1").arg(QString::fromUtf8(fieldBytes(file.pageRange))));
        return ConvFailed;
    }
    if (!beginOutput(file, options)) {
        reportError(QStringLiteral("convert error at start."));
        abandonOutput(file);
        return ConvFailed;
    }
    int convertedPages = 0;
    int failedInARow = 0;
    for (int i = 0; i < count; ++i) {
        if (conv::stopIsRequested()) {
            abandonOutput(file);
            return ConvStopped;
        }
        conv::pageBandStart = float(i) * 90.0f / float(count);
        conv::pageBandEnd = float(i + 1) * 90.0f / float(count);
        const int pageNumber = m_selectedPages.at(i);
        if (m_context)
            m_context->clearLastError();
        const qsizetype failuresBefore = m_failedPages.size();
        bool converted = false;
        QString exceptionText;
        try {
            converted = convertPage(file, i + 1, pageNumber, options);
        } catch (const std::exception &error) {
            exceptionText = QString::fromLocal8Bit(error.what());
        } catch (...) {
            exceptionText = QStringLiteral("unknown exception");
        }
        if (!converted && conv::stopIsRequested()) {
            // A driver gives up its page on a stop: that is no failure.
            abandonOutput(file);
            return ConvStopped;
        }
        conv::conversionProgress = conv::pageBandEnd.load();
        // A driver that keeps the page's place (the Text driver's separator)
        // notes the failure itself and reports the page as converted.
        const bool notedByDriver = m_failedPages.size() > failuresBefore;
        if (converted && !notedByDriver) {
            failedInARow = 0;
            ++convertedPages;
            continue;
        }
        if (!converted)
            notePageFailure(pageNumber, exceptionText);
        if (++failedInARow == kMaxFailedPagesInARow && i + 1 < count) {
            m_pagesNotTried = QStringLiteral("pages %1 to %2 not tried: %3 pages in a row failed")
                                  .arg(m_selectedPages.at(i + 1))
                                  .arg(m_selectedPages.last())
                                  .arg(kMaxFailedPagesInARow);
            qWarning("%s", qUtf8Printable(m_pagesNotTried));
            break;
        }
    }
    if (convertedPages == 0) {
        // Nothing of the file converted: no output rather than an empty one.
        QString message = m_failedPages.size() == 1 ? QStringLiteral("convert error at %1 page").arg(failedPageList())
                                                    : QStringLiteral("convert error at pages %1").arg(failedPageList());
        if (!m_pagesNotTried.isEmpty())
            message += QStringLiteral("; ") + m_pagesNotTried;
        reportError(message);
        abandonOutput(file);
        return ConvFailed;
    }
    if (conv::stopIsRequested()) {
        abandonOutput(file);
        return ConvStopped;
    }
    conv::pageBandStart = 90.0f;
    conv::pageBandEnd = 100.0f;
    if (!finishOutput(file)) {
        reportError(QStringLiteral("convert error at finish."));
        abandonOutput(file);
        return ConvFailed;
    }
    return ConvSucceeded;
}

void Converter::notePageFailure(int pageNumber, const QString &reason)
{
    QString text = reason;
    if (text.isEmpty() && m_context)
        text = m_context->lastError();
    if (text.isEmpty())
        text = QStringLiteral("convert error at %1 page").arg(pageNumber);
    qWarning("page %d failed: %s", pageNumber, qUtf8Printable(text));
    const auto at = std::lower_bound(m_failedPages.begin(), m_failedPages.end(), pageNumber,
                                     [](const PageFailure &failure, int page) { return failure.pageNumber < page; });
    if (at != m_failedPages.end() && at->pageNumber == pageNumber)
        return; // a driver noted it already
    m_failedPages.insert(at, PageFailure{pageNumber, text});
}

QString Converter::failedPageList() const
{
    // Runs of three or more pages read as a range: "2, 5 to 9 and 12".
    QStringList parts;
    for (int i = 0; i < m_failedPages.size();) {
        int j = i;
        while (j + 1 < m_failedPages.size() && m_failedPages[j + 1].pageNumber == m_failedPages[j].pageNumber + 1)
            ++j;
        if (j - i >= 2) {
            parts.append(QStringLiteral("%1 to %2").arg(m_failedPages[i].pageNumber).arg(m_failedPages[j].pageNumber));
        } else {
            for (int k = i; k <= j; ++k)
                parts.append(QString::number(m_failedPages[k].pageNumber));
        }
        i = j + 1;
    }
    if (parts.size() < 2)
        return parts.join(QString());
    const QString last = parts.takeLast();
    return parts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

bool Converter::beginOutput(const ConvFileInfo &file, const ConversionOptions &options)
{
    m_pageModel.clear();
    const auto format = OutputFormat(file.format);
    m_output.reset();
    if (OutputDriverFactory factory = outputDriver(format)) {
        m_output = factory();
        return m_output && m_output->begin(*this, file, options);
    }
    if (format == OutputFormat::Text || format == OutputFormat::Ocr) {
        // Written under a temporary name and renamed when complete, so a
        // failed or stopped file never leaves a partial text behind.
        m_textStream = std::make_unique<OutputFile>(fieldText(file.outputPath));
        if (!m_textStream->open()) {
            reportError(m_textStream->errorString());
            m_textStream.reset();
            return false;
        }
    }
    return true;
}

bool Converter::convertPage(const ConvFileInfo &file, int ordinal, int pageNumber, const ConversionOptions &options)
{
    if (m_output)
        return m_output->convertPage(*this, file, ordinal, pageNumber, options);
    if (PageDriver driver = pageDriver(OutputFormat(file.format)))
        return driver(*this, file, ordinal, pageNumber, options, textStream());
    reportError(QStringLiteral("no page driver for output format %1").arg(int(file.format)));
    return false;
}

bool Converter::finishOutput(const ConvFileInfo &file)
{
    if (m_output) {
        const bool finished = m_output->finish(*this, file);
        m_output.reset();
        return finished;
    }
    if (m_textStream) {
        const bool committed = m_textStream->commit();
        if (!committed)
            reportError(m_textStream->errorString());
        m_textStream.reset();
        return committed;
    }
    return true;
}

void Converter::abandonOutput(const ConvFileInfo &file)
{
    if (m_output) {
        m_output->abandon(*this, file);
        m_output.reset();
    }
    if (m_textStream) {
        m_textStream->abandon();
        m_textStream.reset();
    }
}

int Converter::ocrImageFile(const ConvFileInfo &file, const ConversionOptions &options)
{
    conv::conversionProgress = 0.0f;
    conv::pageBandStart = 0.0f;
    conv::pageBandEnd = 100.0f;
    m_lastError.clear();

    int result = ConvSucceeded;
    const QString source = QDir::fromNativeSeparators(fieldText(file.sourcePath));
    QString copyError;
    const QString copy = temporaryFolder().isEmpty() ? QString() : recognitionCopyPath(source);
    if (copy.isEmpty()) {
        // Our own working folder is missing: the input is not at fault.
        reportError(workfolder::creationError());
        result = ConvFailed;
    } else if (const int copied = ocr::copyPictureForRecognition(source, copy, copyError); copied != ConvSucceeded) {
        reportError(copyError);
        result = copied;
    } else {
        QString error;
        bool recognized = false;
        try {
            recognized = ocr::recognizeToTextFile(m_applicationFolder, copy,
                                                  QDir::fromNativeSeparators(fieldText(file.outputPath)),
                                                  fieldBytes(options.documentLanguage), &error);
        } catch (const std::exception &exception) {
            error = QStringLiteral("recognition failed: %1").arg(QString::fromLocal8Bit(exception.what()));
        }
        // The copy is ours and served its purpose; a batch must not pile copies up.
        QFile::remove(copy);
        if (!recognized) {
            // Name the user's file, not its working copy.
            reportError(error.replace(QDir::toNativeSeparators(copy), QDir::toNativeSeparators(source)));
            // A header that looked right over pixels that cannot be decoded
            // is a damaged input, like a PDF that does not open.
            result = error.startsWith(QLatin1String("cannot read")) ? ConvCannotOpen : ConvFailed;
        }
    }
    conv::conversionProgress = 100.0f;
    if (!conv::stopIsRequested())
        return result;
    // A stopped file leaves no output, even when the stop came after the text was written.
    if (result == ConvSucceeded)
        QFile::remove(QDir::fromNativeSeparators(fieldText(file.outputPath)));
    return ConvStopped;
}

QString Converter::recognitionCopyPath(const QString &sourcePath)
{
    static std::atomic<int> copyCounter{0};
    const int number = ++copyCounter;
    const QString suffix = QFileInfo(sourcePath).suffix();
    return temporaryFolder() + QStringLiteral("ocr1_%1").arg(number, 5, 10, QLatin1Char('0'))
        + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

bool Converter::extractPageData(int pageNumber, int resolution, bool detectTables, bool picturesOnly,
                                bool processPictures, bool keepPicturesOutOfBackground, bool integerFontSizes,
                                const ConvFileInfo *file, bool renderWholePage, const QByteArray &pictureExtension,
                                bool renderBackground)
{
    ExtractRequest request;
    request.pageNumber = pageNumber;
    request.resolution = resolution;
    request.detectTables = detectTables;
    request.picturesOnly = picturesOnly;
    request.processPictures = processPictures;
    request.keepPicturesOutOfBackground = keepPicturesOutOfBackground;
    request.integerFontSizes = integerFontSizes;
    request.file = file;
    request.renderWholePage = renderWholePage;
    request.pictureExtension = pictureExtension;
    request.renderBackground = renderBackground;
    return extractPageData(std::move(request));
}

bool Converter::extractPageData(ExtractRequest request)
{
    if (!m_context || !document())
        return false;
    request.temporaryFolder = temporaryFolder();
    releasePageData(false);
    return ::extractPageData(m_context->get(), document(), request, m_fonts, m_pageData, m_pageModel);
}

void Converter::releasePageData(bool clearLines)
{
    ::releasePageData(m_pageData, m_pageModel, clearLines);
}
