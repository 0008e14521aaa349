// pdfvellix-cli: converts PDF files (or picture files, for text recognition)
// from the command line through the same worker the desktop application uses.

#include "CliExitCode.h"
#include "Terminal.h"

#include "ConvManager.h"
#include "ConvProgress.h"
#include "ConvRecords.h"
#include "ORVANE_Log.h"
#include "OutputNaming.h"
#include "PageDump.h"
#include "PageTables.h"
#include "PdfDocument.h"
#include "PictureOptions.h"
#include "SourceNameBytes.h"
#include "SheetOptions.h"
#include "PictureOutput.h"
#include "TextPageDriver.h"
#include "HtmlPageDriver.h"
#include "XlsxPageDriver.h"
#include "EpubPageDriver.h"
#include "OfficePageDriver.h"
#include "WorkingFolder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>

#include <QHash>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// The checked command line: parseArguments() fills it and the functions that do the work take it
// as const. The mode fields are tested by main() in the order dumpPage, measurePages, info; with
// none of them set the files are converted. The format field keeps its default in those three
// modes, because parsing returns before it is read.
struct CliRequest {
    bool info = false;
    bool json = false;
    bool dumpPage = false;
    int measurePages = 0; // > 0: measure the extraction speed over this many pages
    OutputFormat format = OutputFormat::Word;
    QString pages = QStringLiteral("All");
    QString outputFolder; // empty: beside each source
    // Kept apart from the password itself so that a password file with an empty first line still
    // counts as given, and unlockDocument() does not ask on the terminal.
    bool havePassword = false;
    QByteArray password;
    bool ocrInPdf = false;
    bool verbose = false;
    QString logFile; // --log: the library's warnings and errors go there
    QByteArray ocrLanguage = "eng";
    QStringList files;
    // HTML output
    bool ignoreImages = false;
    bool ignoreLinks = false;
    // EPUB output
    bool epubImagesOnly = false;
    QString epubCover; // empty: no title page
    cli::PictureRequest pictures; // --image-mode, --image-format, --watermark*
    cli::SheetRequest sheets;     // --excel-sheets, --excel-values, --only-table-content
};

struct FormatName {
    const char *name;
    OutputFormat format;
};

// Several names may lead to one format. They are written in lower case because parseArguments()
// lower-cases the typed name before it looks here; a name with a capital letter would never match.
const FormatName kFormatNames[] = {
    {"word", OutputFormat::Word},   {"docx", OutputFormat::Word},   {"excel", OutputFormat::Excel},
    {"xlsx", OutputFormat::Excel},  {"powerpoint", OutputFormat::PowerPoint}, {"pptx", OutputFormat::PowerPoint},
    {"image", OutputFormat::Image}, {"html", OutputFormat::Html},   {"epub", OutputFormat::Epub},
    {"text", OutputFormat::Text},   {"txt", OutputFormat::Text},    {"ocr", OutputFormat::Ocr},
};

// Compared exactly as typed, unlike the format names: "eng" is accepted and "ENG" is refused.
const char *const kLanguages[] = {"eng", "chi_sim", "chi_tra", "jpn", "kor", "rus"};

// Arguments whose bytes do not survive decoding ("latin1-\xe9t\xe9.pdf" in a
// UTF-8 locale), by their decoded text.
QHash<QString, QByteArray> g_argumentBytes;

void rememberArgumentBytes(const QString &decoded, const QByteArray &bytes)
{
    // The round trip decides: if encoding the decoded text gives the same bytes, the text is
    // enough to open the file and nothing is stored. Finding an argument in the table therefore
    // means that its text alone does not name the file.
    if (QFile::encodeName(decoded) != bytes)
        g_argumentBytes.insert(decoded, bytes);
}

// A path the engine can open for a file argument. A name that is not valid
// in the locale's encoding is opened by its bytes and reached through the
// process's descriptor link, which decodes losslessly.
QString openablePath(const QString &argument)
{
#ifdef Q_OS_LINUX
    const auto bytes = g_argumentBytes.constFind(argument);
    if (bytes != g_argumentBytes.constEnd()) {
        // O_NONBLOCK keeps the open from waiting for a writer when the name is a FIFO, and
        // O_CLOEXEC keeps the descriptor out of programs started later. If the open fails, the
        // decoded path below is returned and the caller's own file check reports the problem.
        const int fd = ::open(bytes->constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd >= 0)
            return QStringLiteral("/proc/self/fd/%1").arg(fd); // kept open until the process ends
    }
#endif
    return QFileInfo(argument).absoluteFilePath();
}

void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Everything but a fatal message is dropped. main() installs this handler when neither --log
    // nor --verbose was given.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "pdfvellix-cli: %s\n", qUtf8Printable(message));
        std::abort();
    }
}

// The output of the running file, for the stop path below.
std::mutex g_targetMutex;
// Written by the main thread and read by the watchdog thread that runs abandonAfterStop(), hence
// the mutex. A default-made target means that no file is in work, and convertOne() puts that back
// as soon as a file has ended, so that a late stop does not remove finished output.
OutputTarget g_currentTarget;

void setCurrentTarget(const OutputTarget &target)
{
    std::lock_guard<std::mutex> lock(g_targetMutex);
    g_currentTarget = target;
}

// Runs when a stop request was not honoured within the grace period: the
// partial output and the working folder go, then the process ends.
void abandonAfterStop()
{
    {
        std::lock_guard<std::mutex> lock(g_targetMutex);
        // Holding the lock here means the main thread cannot swap the target while its output is
        // being removed.
        removeUnfinishedOutput(g_currentTarget);
    }
    workfolder::remove();
}

void printError(const QString &text)
{
    std::fprintf(stderr, "pdfvellix-cli: %s\n", qUtf8Printable(text));
}

bool readPasswordFile(const QString &path, QByteArray &password, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read the password file %1: %2").arg(path, file.errorString());
        return false;
    }
    QByteArray line = file.readLine();
    // Takes off "\n" as well as "\r\n". Blanks at the end of the line stay, since they may belong
    // to the password.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    // The file is read as UTF-8 and turned into the local 8-bit encoding, the same form
    // terminal::readPassword() delivers, so both sources can be passed on alike.
    password = QString::fromUtf8(line).toLocal8Bit();
    return true;
}

// commandLine: the arguments as the local 8-bit bytes they are (see main).
int parseArguments(const QStringList &commandLine, CliRequest &request)
{
    // The return value tells main() whether to go on: ExitSuccess means the request is complete,
    // any other value is the exit code, with the message already printed. Checks shared by all
    // modes come first, and those for conversion alone come last.
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Converts PDF files into Word, Excel, PowerPoint, HTML, EPUB, text or pictures,\n"
        "and picture files into text by recognition.\n\n"
        "Exit codes: 0 success, 1 bad arguments, 2 conversion failed, 3 cannot open\n"
        "(missing, damaged or non-PDF file, wrong password), 4 stopped (Ctrl+C),\n"
        "5 skipped (password needed, none given), 6 format not supported yet.\n"
        "With several files the most serious outcome wins: 4, 2, 3, 5."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("PDF files (picture files for --format ocr)."),
                                 QStringLiteral("FILE..."));
    const QCommandLineOption info(QStringLiteral("info"),
                                  QStringLiteral("Show page count, password need and document information."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("With --info: print JSON."));
    const QCommandLineOption format(
        {QStringLiteral("f"), QStringLiteral("format")},
        QStringLiteral("Output: word, excel, powerpoint, image, html, epub, text or ocr."), QStringLiteral("format"));
    const QCommandLineOption pages({QStringLiteral("p"), QStringLiteral("pages")},
                                   QStringLiteral("Pages to convert, e.g. All, 1,3,5-7, 12- or -3 (default All)."),
                                   QStringLiteral("pages"), QStringLiteral("All"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Destination folder (default: beside each source)."),
                                    QStringLiteral("dir"));
    const QCommandLineOption passwordFile(
        QStringLiteral("password-file"),
        QStringLiteral("Read the open password from the first line of this file. Without it the password "
                       "is asked on the terminal."),
        QStringLiteral("file"));
    const QCommandLineOption ocrInPdf(QStringLiteral("ocr-in-pdf"),
                                      QStringLiteral("Also recognise text in the pictures of PDF pages."));
    // The options carry the names of the desktop's options dialog; the
    // second name is the older one, still accepted.
    const QCommandLineOption ocrLang({QStringLiteral("document-language"), QStringLiteral("ocr-lang")},
                                     QStringLiteral("OCR document language: eng, chi_sim, chi_tra, jpn, kor or rus."),
                                     QStringLiteral("lang"), QStringLiteral("eng"));
    const QCommandLineOption dumpPage(
        QStringLiteral("dump-page"),
        QStringLiteral("Print the page model of one page as text: pdfvellix-cli --dump-page FILE PAGE."));
    const QCommandLineOption measure(
        QStringLiteral("measure-extraction"),
        QStringLiteral("Print the pages per second of page extraction alone over the first N pages of each file."),
        QStringLiteral("N"));
    const QCommandLineOption verbose(QStringLiteral("verbose"),
                                     QStringLiteral("Also print the PDF library's warnings and errors."));
    const QCommandLineOption log(QStringLiteral("log"),
                                 QStringLiteral("Write the PDF library's warnings and errors, with the time, to FILE "
                                                "(a new file each run)."),
                                 QStringLiteral("FILE"));
    parser.addOptions({info, json, format, pages, output, passwordFile, ocrInPdf, ocrLang, dumpPage, measure, verbose,
                       log});
    // HTML output
    const QCommandLineOption ignoreImages(QStringLiteral("ignore-images"),
                                          QStringLiteral("HTML: white page backgrounds, no pictures or drawings."));
    const QCommandLineOption ignoreLinks({QStringLiteral("ignore-hyperlinks"), QStringLiteral("ignore-links")},
                                         QStringLiteral("HTML: leave out the web links of the pages."));
    parser.addOptions({ignoreImages, ignoreLinks});
    // EPUB output
    const QCommandLineOption epubImagesOnly(
        QStringLiteral("epub-images-only"),
        QStringLiteral("EPUB: each page is one picture of the whole page (default: text, tables and pictures)."));
    const QCommandLineOption epubCover(QStringLiteral("epub-cover"),
                                       QStringLiteral("EPUB: a title page showing this picture (PNG, JPEG, ...)."),
                                       QStringLiteral("file"));
    parser.addOptions({epubImagesOnly, epubCover});
    // These two objects add their own options to the parser, so they must be made before process()
    // runs; otherwise their options would be unknown to it. They are kept because their read()
    // needs them afterwards.
    const cli::PictureOptions pictureOptions(parser);
    const cli::SheetOptions sheetOptions(parser);
    // process() ends the program itself for --help, --version and options it does not know, so the
    // code below sees arguments that parsed.
    parser.process(commandLine);
    request.verbose = parser.isSet(verbose);
    request.logFile = parser.value(log);
    request.ignoreImages = parser.isSet(ignoreImages);
    request.ignoreLinks = parser.isSet(ignoreLinks);
    request.epubImagesOnly = parser.isSet(epubImagesOnly);
    // Left empty when the option is absent, because optionsFor() takes an empty path as "no title
    // page". The path is made absolute against the folder the program was started in.
    if (parser.isSet(epubCover))
        request.epubCover = QFileInfo(parser.value(epubCover)).absoluteFilePath();
    QString optionError;
    if (!pictureOptions.read(parser, request.pictures, optionError)) {
        printError(optionError);
        return ExitUsage;
    }
    if (!sheetOptions.read(parser, request.sheets, optionError)) {
        printError(optionError);
        return ExitUsage;
    }

    request.info = parser.isSet(info);
    request.json = parser.isSet(json);
    request.files = parser.positionalArguments();
    request.pages = parser.value(pages);
    // A bad selection is refused once for the whole run, before any file is opened, rather than
    // once for each file.
    if (!Converter::isPageSelection(request.pages.toUtf8())) {
        printError(QStringLiteral("not a page selection: \"%1\" (see --help)").arg(request.pages));
        return ExitUsage;
    }
    request.ocrInPdf = parser.isSet(ocrInPdf);
    request.ocrLanguage = parser.value(ocrLang).toLatin1();
    if (request.files.isEmpty()) {
        printError(QStringLiteral("no input files (see --help)"));
        return ExitUsage;
    }
    if (!std::any_of(std::begin(kLanguages), std::end(kLanguages),
                     [&](const char *code) { return request.ocrLanguage == code; })) {
        printError(QStringLiteral("unknown recognition language: %1").arg(parser.value(ocrLang)));
        return ExitUsage;
    }
    if (parser.isSet(output))
        request.outputFolder = parser.value(output);
    if (parser.isSet(passwordFile)) {
        QString error;
        if (!readPasswordFile(parser.value(passwordFile), request.password, error)) {
            printError(error);
            return ExitUsage;
        }
        request.havePassword = true;
    }
    request.dumpPage = parser.isSet(dumpPage);
    // The page number arrives as the second positional argument: "--dump-page a.pdf 3" gives the
    // list "a.pdf", "3". showPageModel() relies on this check when it reads the entry at index 1.
    if (request.dumpPage && request.files.size() != 2) {
        printError(QStringLiteral("--dump-page takes a file and a page number"));
        return ExitUsage;
    }
    if (parser.isSet(measure)) {
        // toInt() gives 0 for text that is not a number, so "abc", "0" and "-2" all fail the one
        // test that follows.
        request.measurePages = parser.value(measure).toInt();
        if (request.measurePages < 1) {
            printError(QStringLiteral("--measure-extraction takes a page count of at least 1"));
            return ExitUsage;
        }
    }
    // These modes produce no converted file, so they need no --format and leave before it is
    // demanded.
    if (request.info || request.dumpPage || request.measurePages > 0)
        return ExitSuccess;
    if (!parser.isSet(format)) {
        printError(QStringLiteral("choose an output with --format (see --help)"));
        return ExitUsage;
    }
    const QString name = parser.value(format).toLower();
    // Looks for the first entry with this name. The end of the table means an unknown name, and
    // must be ruled out before the format is taken from the entry.
    const auto found = std::find_if(std::begin(kFormatNames), std::end(kFormatNames),
                                    [&](const FormatName &entry) { return name == QLatin1String(entry.name); });
    if (found == std::end(kFormatNames)) {
        printError(QStringLiteral("unknown output format: %1").arg(parser.value(format)));
        return ExitUsage;
    }
    request.format = found->format;
    return ExitSuccess;
}

// A file that cannot be opened does not end the loop: its error is part of the listing, and the
// exit code remembers it while the remaining files are still shown.
int showInfo(const CliRequest &request)
{
    QJsonArray documents;
    QTextStream out(stdout);
    int exitCode = ExitSuccess;
    for (const QString &argument : request.files) {
        const QString path = openablePath(argument);
        const pdf::DocumentSummary summary = pdf::inspectDocument(path, request.password);
        // A document that is closed for want of a password is a valid answer here and leaves the
        // exit code alone. Any other failure to open sets it, and later files that open do not
        // reset it.
        if (!summary.opened && !summary.needsPassword)
            exitCode = ExitCannotOpen;
        if (request.json) {
            QJsonObject document{{QStringLiteral("file"), argument},
                                 {QStringLiteral("pages"), summary.pageCount},
                                 {QStringLiteral("needsPassword"), summary.needsPassword},
                                 {QStringLiteral("opened"), summary.opened}};
            if (!summary.opened)
                document.insert(QStringLiteral("error"), summary.error);
            for (const auto &entry : summary.info.entries())
                document.insert(entry.first, entry.second);
            // JSON is collected and printed once after the loop, so the output is a single array
            // even for one file. The plain text is written file by file instead.
            documents.append(document);
            continue;
        }
        out << "File: " << argument << '\n'
            << "Pages: " << summary.pageCount << '\n'
            << "Needs password: " << (summary.needsPassword ? "yes" : "no") << '\n';
        if (!summary.opened)
            out << "Error: " << summary.error << '\n';
        for (const auto &entry : summary.info.entries())
            out << entry.first << ": " << entry.second << '\n';
        out << '\n';
    }
    if (request.json)
        out << QJsonDocument(documents).toJson(QJsonDocument::Indented);
    return exitCode;
}

int showPageModel(const CliRequest &request)
{
    bool isNumber = false;
    // isNumber tells text that is no number apart from a typed 0, as toInt() returns 0 for both.
    // The range of the number is not checked here.
    const int page = request.files.at(1).toInt(&isNumber);
    if (!isNumber) {
        printError(QStringLiteral("not a page number: %1").arg(request.files.at(1)));
        return ExitUsage;
    }
    // Region pictures go to a folder of their own that disappears afterwards.
    QTemporaryDir pictures;
    QString error;
    const QString path = openablePath(request.files.at(0));
    // Tests for a regular file before dumpPage() opens it, since reading a FIFO or a device could
    // block. An empty text stands for failure in both branches; the second test below supplies the
    // message for the branch where dumpPage() was not called.
    const QByteArray text = QFileInfo(path).isFile()
                                ? dumpPage(path, request.password, page, pictures.path(), error)
                                : QByteArray();
    if (!QFileInfo(path).isFile())
        error = QStringLiteral("not a regular file");
    if (text.isEmpty()) {
        printError(QStringLiteral("%1: %2").arg(request.files.at(0), error));
        return ExitCannotOpen;
    }
    // Written with its length and without decoding, so the bytes reach the output as they are,
    // even if a zero byte is among them.
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    return ExitSuccess;
}

// One line per file: pages measured, pages per second with the Text
// driver's arguments and with the Word driver's.
int measureExtractionSpeed(const CliRequest &request)
{
    // One folder serves all measurements; its destructor removes it with its contents when the
    // function returns.
    QTemporaryDir pictures;
    int exitCode = ExitSuccess;
    for (const QString &argument : request.files) {
        const QString path = openablePath(argument);
        if (!QFileInfo(path).isFile()) {
            printError(QStringLiteral("%1: cannot open: not a regular file").arg(argument));
            exitCode = ExitCannotOpen;
            continue;
        }
        int textPages = 0;
        int wordPages = 0;
        // Each file is measured twice over the same number of pages, as the flag chooses between
        // the Text and the Word arguments. A negative speed from either run means failure, and
        // then no line is printed for the file.
        const double text = measureExtraction(path, request.measurePages, false, pictures.path(), &textPages);
        const double word = measureExtraction(path, request.measurePages, true, pictures.path(), &wordPages);
        if (text < 0 || word < 0) {
            printError(QStringLiteral("%1: cannot measure").arg(argument));
            exitCode = ExitCannotOpen;
            continue;
        }
        std::fprintf(stdout, "%s pages %d text %.2f word %.2f\n", qUtf8Printable(argument), textPages, text, word);
    }
    return exitCode;
}

// Fills pageCount and the password of a PDF row, asking on the terminal up
// to three times when no password file was given.
void unlockDocument(const CliRequest &request, const QString &path, ConvFileInfo &file)
{
    bool needsPassword = false;
    // The first try uses an empty password, so a document that opens without one never causes a
    // question.
    file.pageCount = ConvManager::countPages(path, QByteArray(), needsPassword);
    file.needsPassword = needsPassword ? 1 : 0;
    if (!needsPassword)
        return;
    if (request.havePassword) {
        setField(file.password, request.password);
        // A password from a file gets one try and no question afterwards. It is stored in the row,
        // and the page count is taken over, whether it fits or not.
        file.pageCount = ConvManager::countPages(path, request.password, needsPassword);
        return;
    }
    for (int attempt = 0; attempt < 3; ++attempt) {
        QByteArray typed;
        // With no terminal, or once input has ended, asking again would be pointless. The row then
        // keeps needsPassword at 1 and no password is stored.
        if (!terminal::readPassword(QStringLiteral("Password for %1: ").arg(path), typed))
            return;
        const int count = ConvManager::countPages(path, typed, needsPassword);
        // At least one page is the sign that the password fits. Any lower count uses up one of the
        // three attempts, and the password is stored only after a fit.
        if (count >= 1) {
            setField(file.password, typed);
            file.pageCount = count;
            return;
        }
        std::fprintf(stderr, "Wrong password.\n");
    }
}

void drawProgress(const QString &name, float progress)
{
    // The bounds keep filled between 0 and 30, so neither run of characters gets a negative
    // length. A progress of 50.7 becomes 50 percent, 50 * 30 / 100 = 15 marks and 15 blanks; 1
    // percent shows no mark yet, as 30 / 100 is 0. The leading "\r" draws each state over the last
    // one.
    const int percent = qBound(1, int(progress), 100);
    const int filled = percent * 30 / 100;
    std::fprintf(stderr, "\r[%s%s] %3d%% %s", QByteArray(filled, '#').constData(),
                 QByteArray(30 - filled, ' ').constData(), percent, qUtf8Printable(name));
    std::fflush(stderr);
}

const char *resultText(int result)
{
    switch (result) {
    case ConvSucceeded: return "converted";
    case ConvSkipped: return "skipped: the file needs a password (use --password-file or a terminal)";
    case ConvFailed: return "failed";
    case ConvCannotOpen: return "cannot open";
    case ConvStopped: return "stopped";
    }
    return "unknown result";
}

// Conversion results and exit codes are two separate sets of values, so each is mapped by name. A
// result not listed here counts as failed, so it cannot pass for success.
int exitCodeOf(int result)
{
    switch (result) {
    case ConvSucceeded: return ExitSuccess;
    case ConvSkipped: return ExitSkipped;
    case ConvCannotOpen: return ExitCannotOpen;
    case ConvStopped: return ExitStopped;
    default: return ExitFailed;
    }
}

// The exit codes are not numbered by seriousness, so comparing them directly would rank 5
// (skipped) above 2 (failed). This gives each a rank to compare instead: stopped, failed, cannot
// open, skipped, and 0 for success and anything else.
int severity(int exitCode)
{
    switch (exitCode) {
    case ExitStopped: return 4;
    case ExitFailed: return 3;
    case ExitCannotOpen: return 2;
    case ExitSkipped: return 1;
    default: return 0;
    }
}

ConversionOptions optionsFor(const CliRequest &request)
{
    ConversionOptions options = makeConversionOptions();
    options.applyOCRInPDF = request.ocrInPdf ? 1 : 0;
    // The default picture format goes in before pictures.applyTo(), so whatever that call writes
    // into the same field takes precedence.
    setField(options.imageFormat, imageFormatForSetting(0));
    request.pictures.applyTo(options);
    request.sheets.applyTo(options);
    setField(options.documentLanguage, request.ocrLanguage);
    // HTML output
    options.ignoreImages = request.ignoreImages ? 1 : 0;
    options.ignoreHyperLinks = request.ignoreLinks ? 1 : 0;
    // EPUB output
    options.textImage2EPUB = request.epubImagesOnly ? 0 : 1;
    options.noBookCover = request.epubCover.isEmpty() ? 1 : 0;
    setField(options.bookCoverFilePath, QDir::toNativeSeparators(request.epubCover));
    return options;
}

// Takes one file from argument to finished output and returns a conversion result, not an exit
// code; convertAll() translates it. The order matters: the source is checked and unlocked first,
// then the output is claimed and registered for the stop path, and then the conversion starts. The
// call returns after the run has ended, so the manager is free for the next file.
int convertOne(const CliRequest &request, ConvManager &manager, const QString &argument)
{
    const QString path = openablePath(argument);
    const QFileInfo source(path);
    if (!source.exists()) {
        printError(QStringLiteral("%1: cannot open: no such file").arg(argument));
        return ConvCannotOpen;
    }
    if (!source.isFile()) {
        // A FIFO or a device would block or never end.
        printError(QStringLiteral("%1: cannot open: not a regular file").arg(argument));
        return ConvCannotOpen;
    }
    ConvFileInfo file = makeConvFileInfo(QDir::toNativeSeparators(path));
    file.format = std::uint8_t(request.format);
    // Text recognition takes picture files, which have no password to ask for and are not counted
    // as PDF pages.
    if (request.format != OutputFormat::Ocr)
        unlockDocument(request, path, file);
    setField(file.pageRange, request.pages.toUtf8());

    // The output is named after the argument, not after the path it is read through.
    const QString named = QFileInfo(argument).absoluteFilePath();
    const QString folder = request.outputFolder.isEmpty() ? destinationFolder(named, true, QString())
                                                          : destinationFolder(named, false, request.outputFolder);
    OutputTarget target;
    QString namingError;
    if (!ensureFolder(folder)) {
        printError(QStringLiteral("%1: the output folder %2 cannot be created").arg(argument, folder));
        return ConvFailed;
    }
    if (!prepareOutputTarget(folder, named, request.format, target, &namingError)) {
        printError(QStringLiteral("%1: failed (%2)").arg(argument, namingError));
        return ConvFailed;
    }
    applyOutputTarget(file, target);
    // Registered before the start, so there is no moment at which the conversion writes a file the
    // stop path does not know about.
    setCurrentTarget(target);

    // The previous file's run has ended (waited for below), so the desktop
    // window's 100 ms settling delay would only slow a batch down.
    if (!manager.startAfterWait(file, optionsFor(request))) {
        printError(QStringLiteral("%1: the conversion could not be started").arg(argument));
        // The output was already claimed above, so a failed start has to give it back. The
        // registration is cleared after that, which leaves the stop path nothing to remove.
        releaseOutputTarget(target);
        setCurrentTarget(OutputTarget());
        return ConvFailed;
    }
    // The bar goes to standard error, so that is the stream tested. Sending standard output to a
    // file does not hide the bar, and sending standard error to a file keeps it out of there.
    const bool showProgress = terminal::isTerminal(2);
    // A false return means the run is still going after 100 ms, so the bar is redrawn about ten
    // times a second. Without a terminal the loop just waits.
    while (!manager.wait(100)) {
        if (showProgress)
            drawProgress(target.name, conv::conversionProgress.load());
    }
    // Blanks out the bar before the result is printed. The bar takes 38 columns before the name
    // (32 for the brackets and their content, 4 for the percentage, 2 blanks), so 60 plus the
    // length of the name covers it with some to spare.
    if (showProgress)
        std::fprintf(stderr, "\r%*s\r", 60 + int(target.name.size()), "");

    const int result = manager.result();
    if (result != ConvSucceeded)
        releaseOutputTarget(target);
    // Cleared before the file is renamed and reported below: a grace period running out now must
    // not delete completed output.
    setCurrentTarget(OutputTarget());
    if (result == ConvSucceeded) {
        // Looked up by the argument as decoded, the same key that main() stored it under.
        const auto bytes = g_argumentBytes.constFind(argument);
        if (bytes != g_argumentBytes.constEnd()) {
            // Named after the source's own bytes, printed as bytes.
            const QByteArray outputPath = cli::keepSourceNameBytes(*bytes, argument, target);
            // Both names are printed as raw bytes; passing them through QString would bring back
            // the replacement characters.
            std::fprintf(stdout, "%s -> %s\n", bytes->constData(), outputPath.constData());
        } else {
            std::fprintf(stdout, "%s -> %s\n", qUtf8Printable(argument),
                         qUtf8Printable(QDir::fromNativeSeparators(target.path)));
        }
        // The file completed without the pages that failed: name each one.
        for (const Converter::PageFailure &failure : manager.converter().failedPages())
            printError(QStringLiteral("%1: page %2 failed (%3)").arg(argument).arg(failure.pageNumber).arg(failure.reason));
        if (!manager.converter().pagesNotTried().isEmpty())
            printError(QStringLiteral("%1: %2").arg(argument, manager.converter().pagesNotTried()));
    } else {
        // The reason is added in brackets for a failure or a file that cannot be opened. The texts
        // for skipped and stopped already say all there is, so a reason is left out there, as is
        // an empty one.
        const QString reason = manager.converter().lastError();
        printError(QStringLiteral("%1: %2%3").arg(argument, QString::fromLatin1(resultText(result)),
                                                  reason.isEmpty() || result == ConvSkipped || result == ConvStopped
                                                      ? QString()
                                                      : QStringLiteral(" (%1)").arg(reason)));
    }
    return result;
}

// Converts the files one after another and returns the most serious outcome. The format and the
// working folder are checked once beforehand, so a problem with either gives a single message and
// no file is touched.
int convertAll(const CliRequest &request)
{
    if (!Converter::hasPageDriver(request.format)) {
        printError(QStringLiteral("output format not supported yet"));
        return ExitUnsupported;
    }
    // The process's private working folder; it is removed when we exit.
    if (Converter::temporaryFolder().isEmpty()) {
        printError(workfolder::creationError());
        return ExitFailed;
    }
    // One manager serves the whole batch. Runs cannot overlap, because convertOne() waits for its
    // run to end before it returns.
    ConvManager manager;
    int exitCode = ExitSuccess;
    for (const QString &argument : request.files) {
        const int code = exitCodeOf(convertOne(request, manager, argument));
        // Replaced only by something more serious: outcomes of 0, 5, 3 and 5 in turn end as 3,
        // since cannot open ranks 2 and skipped ranks 1.
        if (severity(code) > severity(exitCode))
            exitCode = code;
        // A failed file lets the batch go on, but a stop ends it here and the remaining files are
        // left alone.
        if (terminal::stopSignalled())
            break;
    }
    return exitCode;
}

} // namespace

// Prepares the process in a fixed order: arguments, drivers, stop handling, parsing, message
// output, and then one of four modes. The application object comes first and lives until the end.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // File names are bytes in the local 8-bit encoding; QCoreApplication's
    // own list is the same decoding, kept here beside argv for openablePath.
    QStringList commandLine;
    for (int i = 0; i < argc; ++i) {
        commandLine << QFile::decodeName(argv[i]);
        // Every argument is offered, options included, because it is not known yet which ones are
        // file names.
        rememberArgumentBytes(commandLine.last(), QByteArray(argv[i]));
    }
    QCoreApplication::setApplicationName(QStringLiteral("pdfvellix-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PDFVELLIX_VERSION));
    // The drivers are put in place before any work, as convertAll() asks
    // Converter::hasPageDriver() and refuses a format that has none.
    layout::installTableDetection();
    layout::installTextDriver();
    layout::installHtmlDriver();
    layout::installXlsxDriver();
    layout::installEpubDriver();
    layout::installOfficeDriver();
    pictures::installPictureDriver();
    // From here on a stop request is honoured, or the process ends by itself
    // after a grace period: reading a password from a pipe nobody writes to
    // must not make it unstoppable either.
    terminal::installStopHandler(&abandonAfterStop);
    CliRequest request;
    const int parsed = parseArguments(commandLine, request);
    if (parsed != ExitSuccess)
        return parsed;
    // The PDF library's warnings and errors are for the log; the user sees
    // one line per file unless asking for more.
    if (!request.logFile.isEmpty()) {
        ORVANE_Log *log = ORVANE_Log::openAt(request.logFile);
        // Writes an empty entry as a trial, so a log that cannot be written ends the run before
        // any conversion rather than losing messages during it.
        if (log->fileName().isEmpty() || !log->write(QString())) {
            printError(QStringLiteral("the log file %1 cannot be written").arg(request.logFile));
            return ExitUsage;
        }
        log->setEchoToConsole(request.verbose);
    } else if (!request.verbose) {
        // With --verbose and no log file, Qt's own handler stays in place and prints the messages.
        qInstallMessageHandler(quietMessages);
    }
    // If several modes were given, the first one tested wins: the page model, then the
    // measurement, then the information. A --format given along with them has no effect.
    if (request.dumpPage)
        return showPageModel(request);
    if (request.measurePages > 0)
        return measureExtractionSpeed(request);
    return request.info ? showInfo(request) : convertAll(request);
}
