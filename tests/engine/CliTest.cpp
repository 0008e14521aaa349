/*
 * Runs the command line program as a separate process and checks what a user or script sees: the
 * exit code, both output streams and the files it leaves. Most tests build small documents in a
 * temporary folder, call runCli and read the results back; those that need a signal, two runs at
 * once or raw file names drive QProcess themselves. The expected exit codes agree between the
 * tests: 0 for success, 1 for refused arguments, 2 for a failed conversion, 3 for input that
 * cannot be used, 4 for a stop and 5 for a skipped file. A change to one of them affects several
 * tests.
 */
#include "EpubCheck.h"
#include "PdfBuilder.h"
#include "SmallFileSystem.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>

#include <signal.h>
#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct CliRun {
    // Stays -1 when the program did not start or did not end in time, a value none of the tests
    // expects.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Starts the program, waits up to 60 seconds and collects its results. The two streams are kept
// apart because tests check that messages go to stderr and results to stdout.
CliRun runCli(const QStringList &arguments, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QStringLiteral(PDFVELLIX_CLI_PATH), arguments);
    // Closes the program's standard input, so a read from it meets the end of the input and does
    // not wait for a user.
    process.closeWriteChannel();
    CliRun run;
    // On a timeout the streams stay empty as well, and the destructor of QProcess kills a program
    // that is still running.
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace

TEST(Cli, InfoAsJson)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
    const QString locked = dir.filePath(QStringLiteral("locked.pdf"));
    ASSERT_TRUE(PdfBuilder().addTextPage("a").addTextPage("b").setInfo("Title", "Two pages").save(plain));
    ASSERT_TRUE(PdfBuilder().addTextPage("a").encrypt("pw", "owner").save(locked));

    const CliRun run = runCli({QStringLiteral("--info"), QStringLiteral("--json"), plain, locked});
    // A locked document is no failure for --info: it is listed with the others and the exit code
    // stays 0.
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    const QJsonArray documents = QJsonDocument::fromJson(run.out).array();
    ASSERT_EQ(documents.size(), 2) << run.out.constData();
    EXPECT_EQ(documents[0].toObject()[QStringLiteral("pages")].toInt(), 2);
    EXPECT_EQ(documents[0].toObject()[QStringLiteral("Title")].toString(), QStringLiteral("Two pages"));
    EXPECT_FALSE(documents[0].toObject()[QStringLiteral("needsPassword")].toBool());
    // The page count cannot be known without the password and is given as -1. A missing key would
    // read as 0, so this also shows that the key is there.
    EXPECT_EQ(documents[1].toObject()[QStringLiteral("pages")].toInt(), -1);
    EXPECT_TRUE(documents[1].toObject()[QStringLiteral("needsPassword")].toBool());
}

TEST(Cli, PasswordFileUnlocksInfo)
{
    QTemporaryDir dir;
    const QString locked = dir.filePath(QStringLiteral("locked.pdf"));
    ASSERT_TRUE(PdfBuilder().addTextPage("a").addTextPage("b").encrypt("s3cret", "owner").save(locked));
    const QString passwordFile = dir.filePath(QStringLiteral("pw.txt"));
    QFile file(passwordFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The line end is not part of the password; if it were kept, the document would stay locked.
    file.write("s3cret\n");
    file.close();
    const CliRun run = runCli({QStringLiteral("--info"), QStringLiteral("--password-file"), passwordFile, locked});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains("Pages: 2")) << run.out.constData();
}

TEST(Cli, ExitCodes)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
    ASSERT_TRUE(PdfBuilder().addTextPage("a").save(plain));
    const QString missing = dir.filePath(QStringLiteral("missing.pdf"));
    // Wrong arguments give 1 even when the document itself is fine; a file that is not there gives
    // 3. The unknown recognition language is refused although --info is asked for.
    const struct {
        QStringList arguments;
        int exitCode;
    } cases[] = {
        {{}, 1},
        {{plain}, 1},                                                  // no format
        {{QStringLiteral("--format"), QStringLiteral("bogus"), plain}, 1},
        {{QStringLiteral("--ocr-lang"), QStringLiteral("xx"), QStringLiteral("--info"), plain}, 1},
        {{QStringLiteral("--info"), missing}, 3},
        {{QStringLiteral("--format"), QStringLiteral("word"), plain}, 0}, // every format converts
    };
    // No output folder is given, so the Word file is written next to its source, inside the
    // temporary folder.
    for (const auto &c : cases) {
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << qPrintable(c.arguments.join(u' ')) << run.err.constData();
    }
}

// The choices of the desktop's options dialog for the formats the converter
// writes, by the dialog's names; the older names still work.
TEST(Cli, OptionsCarryTheNamesOfTheOptionsDialog)
{
    const CliRun help = runCli({QStringLiteral("--help")});
    ASSERT_EQ(help.exitCode, 0);
    for (const char *name : {"--image-mode", "--image-format", "--ignore-hyperlinks", "--ignore-images",
                             "--document-language", "--ocr-in-pdf", "--watermark"})
        EXPECT_TRUE(help.out.contains(name)) << name;

    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
    ASSERT_TRUE(PdfBuilder().addTextPage("a").save(plain));
    const QString out = dir.filePath(QStringLiteral("out"));
    // The first two rows differ only in the language, which shows that the value is checked. The
    // last two differ only in the spelling of the same option.
    const struct {
        QStringList arguments;
        int exitCode;
    } cases[] = {
        {{QStringLiteral("--document-language"), QStringLiteral("xx"), QStringLiteral("--info"), plain}, 1},
        {{QStringLiteral("--document-language"), QStringLiteral("jpn"), QStringLiteral("--info"), plain}, 0},
        {{QStringLiteral("--format"), QStringLiteral("html"), QStringLiteral("--ignore-hyperlinks"),
          QStringLiteral("--output"), out, plain},
         0},
        {{QStringLiteral("--format"), QStringLiteral("html"), QStringLiteral("--ignore-links"),
          QStringLiteral("--output"), out, plain},
         0},
    };
    for (const auto &c : cases) {
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << qPrintable(c.arguments.join(u' ')) << run.err.constData();
    }
    // A web page goes into a folder named after the source. Both conversions use the same output
    // folder, so this file shows that at least one of them wrote there; the exit codes cover the
    // other.
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("out/plain/index.html"))));
}

TEST(Cli, DumpPagePrintsThePageModel)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dump.pdf"));
    // The page holds a line of text at height 700, a bar 0.8 points high just below it, and a blue
    // rectangle away from the text. The bar has to be recognised as an underline and not as a
    // drawing of its own.
    ASSERT_TRUE(PdfBuilder()
                    .addPage("0 g BT /F1 12 Tf 100 700 Td (Underlined \\(text\\)) Tj ET 100 697 90 0.8 re f "
                             "0 0 1 rg 300 300 100 50 re f")
                    .save(path));
    const CliRun run = runCli({QStringLiteral("--dump-page"), path, QStringLiteral("1")});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    const QList<QByteArray> lines = run.out.split('\n');
    // Checked with ASSERT because the lines are read by index below.
    ASSERT_GE(lines.size(), 8) << run.out.constData();
    // The box is in pixels at 300 per inch: 2550 / 300 * 72 = 612 and 3300 / 300 * 72 = 792
    // points, the size of a Letter page.
    EXPECT_EQ(lines[0], QByteArray("page 1 resolution 300 box 0 0 2550 3300 largestFontSize 12 verticalOffset 0"));
    EXPECT_EQ(lines[1], QByteArray("lines 1"));
    EXPECT_TRUE(lines[3].contains("size 12.00 bold 0 italic 0 underline 1 color #000000 text \"Underlined (text)\""))
        << lines[3].constData();
    // Heights are counted from the top here, while PDF counts from the bottom. The rectangle from
    // 300 to 350 on a page of 792 points becomes 792 - 350 = 442 to 792 - 300 = 492.
    EXPECT_TRUE(run.out.contains("region 0 kind 4 box 300.00 442.00 400.00 492.00")) << run.out.constData();
    // The page has two filled paths, the bar and the rectangle, and they must end with different
    // dispositions.
    EXPECT_TRUE(run.out.contains("fill-path disposition 2")) << run.out.constData();
    EXPECT_TRUE(run.out.contains("fill-path disposition 4")) << run.out.constData();

    // A page that the document does not have counts as unusable input, while a missing page number
    // is a mistake in the arguments.
    EXPECT_EQ(runCli({QStringLiteral("--dump-page"), path, QStringLiteral("2")}).exitCode, 3);
    EXPECT_EQ(runCli({QStringLiteral("--dump-page"), path}).exitCode, 1);
}


// A two-page PDF becomes one UTF-16LE text file in the output folder: the
// byte order mark, each page's line and the separator naming it, CR LF ends.
TEST(Cli, TextFormatWritesTheTextFile)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("two.pdf"));
    ASSERT_TRUE(PdfBuilder().addTextPage("First page").addTextPage("Second page").save(source));
    const QString outputFolder = dir.filePath(QStringLiteral("out"));
    const CliRun run = runCli({QStringLiteral("--format"), QStringLiteral("text"), QStringLiteral("--output"),
                               outputFolder, source});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();

    QFile text(outputFolder + QStringLiteral("/two.txt"));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << run.err.constData();
    const QByteArray bytes = text.readAll();
    // The separator has 53 hyphens on both sides of the page's name. It follows the page it names,
    // so the last page ends with one too.
    const QString hyphens(53, u'-');
    const QString expected = QStringLiteral("First page\r\n") + hyphens + QStringLiteral("Page 1") + hyphens +
                             QStringLiteral("\r\nSecond page\r\n") + hyphens + QStringLiteral("Page 2") + hyphens +
                             QStringLiteral("\r\n");
    QByteArray expectedBytes("\xff\xfe", 2);
    // The low byte goes first: "F" is 0x0046 and becomes 46 00. Building the bytes by hand keeps
    // the expectation independent of the byte order of the machine.
    for (const QChar unit : expected) {
        expectedBytes.append(char(unit.unicode() & 0xff));
        expectedBytes.append(char(unit.unicode() >> 8));
    }
    EXPECT_EQ(bytes, expectedBytes) << bytes.toHex().constData();
}


// Ctrl+C during a conversion stops it: exit code 4 and no output left.
TEST(Cli, InterruptStopsTheConversionWithoutOutput)
{
    QTemporaryDir dir;
    // A large page of text keeps the recogniser busy for seconds.
    QImage picture(2480, 3508, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        // The painter has to be gone before the picture is saved, hence the inner scope. The last
        // of the 60 lines sits at 120 + 59 * 55 = 3365 and still fits into the height of 3508.
        QPainter painter(&picture);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 28));
        for (int row = 0; row < 60; ++row)
            painter.drawText(100, 120 + row * 55, QStringLiteral("Line %1 of a long page that keeps the recogniser busy").arg(row));
    }
    const QString source = dir.filePath(QStringLiteral("page.png"));
    ASSERT_TRUE(picture.save(source));

    QProcess process;
    process.start(QStringLiteral(PDFVELLIX_CLI_PATH), {QStringLiteral("--format"), QStringLiteral("ocr"), source});
    ASSERT_TRUE(process.waitForStarted());
    // Gives the program time to get into the conversion. The next check fails with a clear message
    // on a machine that has finished by then, because the signal would have nothing left to stop.
    QThread::msleep(1500);
    ASSERT_EQ(process.state(), QProcess::Running) << "conversion ended before the interrupt";
    ::kill(pid_t(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(60000));
    // The program must leave with its own code. Without --output the text would have been written
    // next to the picture, which is why that place is checked.
    EXPECT_EQ(process.exitCode(), 4) << process.readAllStandardError().constData();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("page.txt"))));
}

TEST(Cli, AStopThatCannotBeHonouredEndsTheProcessAfterTheGracePeriod)
{
    // Reading a password from a pipe that nobody writes to blocks in the
    // system and never looks at the stop request: only the watchdog can end
    // the process.
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("password"));
    // Opening a named pipe for reading blocks until someone opens it for writing, which nobody
    // does here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString source = dir.filePath(QStringLiteral("a.pdf"));
    ASSERT_TRUE(PdfBuilder().addTextPage("x").save(source));

    QProcess process;
    process.start(QStringLiteral(PDFVELLIX_CLI_PATH),
                  {QStringLiteral("--format"), QStringLiteral("text"), QStringLiteral("--password-file"), pipe, source});
    ASSERT_TRUE(process.waitForStarted());
    QThread::msleep(700);
    ASSERT_EQ(process.state(), QProcess::Running) << "the process did not wait for the password";
    // Started before the signal is sent, so the measured time cannot come out shorter than the
    // real one.
    QElapsedTimer sinceStop;
    sinceStop.start();
    ::kill(pid_t(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(15000)) << "still running 15 s after SIGTERM";
    // The program has to exit by itself. Death by the signal would be reported as CrashExit, and
    // the exit code would mean nothing.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 4) << process.readAllStandardError().constData();
    // The lower bound shows that the program did wait for an orderly stop; the 15 seconds above
    // are the upper bound.
    EXPECT_GE(sinceStop.elapsed(), 1500) << "ended before the grace period";
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("a.txt"))));
}

TEST(Cli, PictureOptionsRefuseUnknownValues)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
    ASSERT_TRUE(PdfBuilder().addTextPage("a").save(plain));
    // "45deg" begins with a valid number, so the whole text has to be parsed. 1.5 lies above the
    // largest opacity of 1. "nan" needs a check of its own kind, because comparing it with a limit
    // is false in both directions.
    const QStringList cases[] = {
        {QStringLiteral("--image-mode"), QStringLiteral("thumbnails")},
        {QStringLiteral("--image-format"), QStringLiteral("webp")},
        {QStringLiteral("--watermark-angle"), QStringLiteral("45deg")},
        {QStringLiteral("--watermark-opacity"), QStringLiteral("1.5")},
        {QStringLiteral("--watermark-opacity"), QStringLiteral("nan")},
    };
    for (const QStringList &options : cases) {
        const CliRun run = runCli(QStringList{QStringLiteral("--format"), QStringLiteral("image")} + options
                                  + QStringList{QStringLiteral("--output"), dir.filePath(QStringLiteral("out")), plain});
        EXPECT_EQ(run.exitCode, 1) << qPrintable(options.join(u' '));
        // The refusal has to come before the output is created, so not even the folder for the
        // pictures may exist.
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("out/plain_imgs"))));
    }
}

TEST(Cli, ExcelChoicesAreCheckedAndAWorkbookIsWritten)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("two.pdf"));
    ASSERT_TRUE(PdfBuilder().addTextPage("First page").addTextPage("Second page").save(source));
    const QString outputFolder = dir.filePath(QStringLiteral("out"));
    // Two unknown values, then two combinations of known options that do not go together. The last
    // row is refused although both of its values exist.
    const QStringList refused[] = {
        {QStringLiteral("--excel-sheets"), QStringLiteral("per-page")},
        {QStringLiteral("--excel-values"), QStringLiteral("plain")},
        {QStringLiteral("--only-table-content")}, // needs all-pages
        {QStringLiteral("--excel-sheets"), QStringLiteral("all-pages"), QStringLiteral("--excel-values"),
         QStringLiteral("with-formatting")},
    };
    for (const QStringList &options : refused) {
        const CliRun run = runCli(QStringList{QStringLiteral("--format"), QStringLiteral("excel")} + options
                                  + QStringList{QStringLiteral("--output"), outputFolder, source});
        EXPECT_EQ(run.exitCode, 1) << qPrintable(options.join(u' '));
        EXPECT_FALSE(QFileInfo::exists(outputFolder + QStringLiteral("/two.xlsx")));
    }
    // The document has lines of text and no table. A workbook is still written, so finding nothing
    // to keep is no error.
    const CliRun run = runCli({QStringLiteral("--format"), QStringLiteral("excel"), QStringLiteral("--excel-sheets"),
                               QStringLiteral("all-pages"), QStringLiteral("--only-table-content"),
                               QStringLiteral("--output"), outputFolder, source});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    QFile workbook(outputFolder + QStringLiteral("/two.xlsx"));
    ASSERT_TRUE(workbook.open(QIODevice::ReadOnly));
    // A workbook is a ZIP archive, and those begin with "PK". The content is not looked at here.
    EXPECT_TRUE(workbook.read(2) == "PK");
    const CliRun help = runCli({QStringLiteral("--help")});
    for (const char *option : {"--excel-sheets", "--excel-values", "--only-table-content"})
        EXPECT_TRUE(help.out.contains(option)) << option;
}

TEST(Cli, ImageFormatRendersPagesWithTheWatermark)
{
    // The templates are made during the build and may be absent; the test is then skipped and not
    // failed.
    if (!QFileInfo::exists(QStringLiteral(PDFVELLIX_WATERMARK_DIR "/watermark_chn.pdf")))
        GTEST_SKIP() << "watermark templates were not generated";
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("two.pdf"));
    ASSERT_TRUE(PdfBuilder().addTextPage("First page").addTextPage("Second page").save(source));
    const QString outputFolder = dir.filePath(QStringLiteral("out"));
    // Opacity 1 keeps the grey of the template unmixed with the white page, which the pixel count
    // below relies on.
    const CliRun run = runCli({QStringLiteral("--format"), QStringLiteral("image"), QStringLiteral("--image-format"),
                               QStringLiteral("png"), QStringLiteral("--pages"), QStringLiteral("2"),
                               QStringLiteral("--watermark"), QStringLiteral("DRAFT"),
                               QStringLiteral("--watermark-opacity"), QStringLiteral("1"), QStringLiteral("--output"),
                               outputFolder, source});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    // The number in the name is the page of the document and not a running count: page 2 alone
    // gives 0002. The exact list also shows that page 1 was left out.
    EXPECT_EQ(QDir(outputFolder + QStringLiteral("/two_imgs")).entryList(QDir::Files),
              QStringList{QStringLiteral("two_imgs-0002.png")});
    const QImage page(outputFolder + QStringLiteral("/two_imgs/two_imgs-0002.png"));
    // 612 by 792 points at 300 pixels per inch.
    ASSERT_EQ(page.size(), QSize(2550, 3300));
    // The template's grey fills the middle of the page; the text is black.
    int grey = 0;
    // Looks at a square of 1000 pixels around the centre (1275, 1650) and takes every second pixel
    // both ways: 500 * 500 = 250000 samples. More than 5000 grey ones is above 2 percent, which
    // the smoothed edges of black letters would not reach.
    for (int y = 1150; y < 2150; y += 2)
        for (int x = 775; x < 1775; x += 2)
            grey += std::abs(qGray(page.pixel(x, y)) - 128) <= 2 ? 1 : 0;
    EXPECT_GT(grey, 5000);
}

TEST(Cli, ImageExtractModeSavesThePicturesOfEachPage)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("pics.pdf"));
    // An inline image of 2 by 2 pixels, written as hexadecimal text: red, green, blue and yellow.
    const std::string picture = "BI /W 2 /H 2 /CS /RGB /BPC 8 /F /AHx ID FF0000 00FF00 0000FF FFFF00> EI";
    // The second page draws the same picture twice, at 72 and at 36 points. Both must be saved, so
    // equal pictures are not merged.
    ASSERT_TRUE(PdfBuilder()
                    .addTextPage("no picture")
                    .addPage("q 72 0 0 72 100 500 cm " + picture + " Q q 36 0 0 36 300 300 cm " + picture + " Q")
                    .save(source));
    const CliRun run = runCli({QStringLiteral("--format"), QStringLiteral("image"), QStringLiteral("--image-mode"),
                               QStringLiteral("extract"), QStringLiteral("--image-format"), QStringLiteral("gif"),
                               QStringLiteral("--output"), dir.filePath(QStringLiteral("out")), source});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    // The name has the page number and then the count within the page. The first page has no
    // picture and leaves no file.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("out/pics_imgs"))).entryList(QDir::Files),
              (QStringList{QStringLiteral("pics_imgs-0002(1).gif"), QStringLiteral("pics_imgs-0002(2).gif")}));
}

namespace {

// A file that cannot be opened gives the same empty result as an empty file, so compare with
// content that is not empty.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the content of the file. The flush makes a failed write visible in the result; left to
// the destructor, the error would be lost.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

// Every row of the exit code table, with the line the user reads.
TEST(Cli, ExitCodesAndMessagesOfEveryOutcome)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
    ASSERT_TRUE(PdfBuilder().addTextPage("a").addTextPage("b").save(plain));
    const QString locked = dir.filePath(QStringLiteral("locked.pdf"));
    ASSERT_TRUE(PdfBuilder().addTextPage("a").encrypt("s3cret", "owner").save(locked));
    const QString passwordFile = dir.filePath(QStringLiteral("pw.txt"));
    ASSERT_TRUE(writeBytes(passwordFile, "s3cret\n"));
    const QString damaged = dir.filePath(QStringLiteral("damaged.pdf"));
    // The catalog points to a page tree that is not in the file, and there is no cross-reference
    // table.
    ASSERT_TRUE(writeBytes(damaged, "%PDF-1.7\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj garbage"));
    const QString noPages = dir.filePath(QStringLiteral("no-pages.pdf"));
    // The page tree claims more than a billion pages but lists none. The count must not be
    // believed: the file is reported as having no pages.
    ASSERT_TRUE(PdfBuilder::saveRaw(noPages, {"<< /Type /Catalog /Pages 2 0 R >>",
                                              "<< /Type /Pages /Kids [] /Count 1410065407 >>"}));
    const QString notPicture = dir.filePath(QStringLiteral("not-picture.png"));
    ASSERT_TRUE(writeBytes(notPicture, "this is no picture"));
    const QString fifo = dir.filePath(QStringLiteral("fifo.pdf"));
    // Opening this pipe would block, so the program has to look at the kind of file first. If it
    // did not, runCli would time out and return -1.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString out = dir.filePath(QStringLiteral("out"));
    const QString text = QStringLiteral("--format=text");
    const QString output = QStringLiteral("--output=") + out;

    // The rows share one output folder, and the list at the end counts on that. 4294967297 is 2^32
    // + 1: cut to 32 bits it would become page 1 and the conversion would wrongly succeed. A page
    // beyond the document gives 2 and not 3, because the document itself could be opened.
    const struct {
        const char *what;
        QStringList arguments;
        int exitCode;
        const char *message; // in stderr; "" for none expected
    } cases[] = {
        {"converted", {text, output, plain}, 0, ""},
        {"password file", {text, output, QStringLiteral("--password-file"), passwordFile, locked}, 0, ""},
        {"bad page selection", {text, QStringLiteral("--pages=abc"), plain}, 1, "not a page selection"},
        {"page number beyond int", {text, QStringLiteral("--pages=4294967297"), plain}, 1, "not a page selection"},
        {"page beyond the document", {text, output, QStringLiteral("--pages=3"), plain}, 2, "no page list"},
        {"damaged PDF", {text, output, damaged}, 3, "cannot open"},
        {"no pages", {text, output, noPages}, 3, "no pages"},
        {"not a picture", {QStringLiteral("--format=ocr"), output, notPicture}, 3, "not a PNG"},
        {"missing", {text, output, dir.filePath(QStringLiteral("missing.pdf"))}, 3, "no such file"},
        {"FIFO", {text, output, fifo}, 3, "not a regular file"},
        {"FIFO info", {QStringLiteral("--info"), fifo}, 3, ""},
        {"device info", {QStringLiteral("--info"), QStringLiteral("/dev/zero")}, 3, ""},
        {"skipped", {text, output, locked}, 5, "skipped"},
    };
    for (const auto &c : cases) {
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.err.constData();
        // An empty message means that the row makes no demand on the text; the limit of one line
        // still holds.
        if (*c.message) {
            EXPECT_TRUE(run.err.contains(c.message)) << c.what << ": " << run.err.constData();
        }
        // One line per file, none of the library's chatter, no first-try password error.
        EXPECT_LE(run.err.count('\n'), 1) << c.what << ": " << run.err.constData();
        // Without a password the document is tried first and may fail. That attempt must not show
        // up in the messages, even when the password file then opens the document.
        EXPECT_FALSE(run.err.contains("cannot authenticate")) << c.what;
    }
    // Failed and refused files leave nothing in the output folder.
    EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("locked.txt"), QStringLiteral("plain.txt")}));
}

// The library's chatter about a damaged file goes to --log, not to the user.
TEST(Cli, LogFileTakesTheLibraryMessages)
{
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged.pdf"));
    ASSERT_TRUE(writeBytes(damaged, "%PDF-1.7\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj garbage"));
    const QString log = dir.filePath(QStringLiteral("run.log"));
    // The log begins anew with each run, so this line has to be gone afterwards.
    ASSERT_TRUE(writeBytes(log, "an older run\n"));

    const CliRun run = runCli({QStringLiteral("--format=text"), QStringLiteral("--log"), log, damaged});
    EXPECT_EQ(run.exitCode, 3) << run.err.constData();
    // The user reads one line about the file; the details must be in the log and not here as well.
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray logged = file.readAll();
    EXPECT_FALSE(logged.contains("an older run"));
    EXPECT_TRUE(logged.contains("<WARNING>")) << logged.constData();

    // The folder of the log does not exist. The answer is 1 and not 3, so the log is opened before
    // the damaged document is looked at.
    const CliRun unwritable = runCli({QStringLiteral("--format=text"), QStringLiteral("--log"),
                                      dir.filePath(QStringLiteral("missing/run.log")), damaged});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_TRUE(unwritable.err.contains("cannot be written")) << unwritable.err.constData();
}

// Two runs converting x/a.pdf and y/a.pdf into one folder each get a name of
// their own, and a file the user already has there is never replaced.
TEST(Cli, RunsIntoOneFolderNeverShareAName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("x")) && QDir(dir.path()).mkpath(QStringLiteral("y")));
    ASSERT_TRUE(PdfBuilder().addTextPage("from x").save(dir.filePath(QStringLiteral("x/a.pdf"))));
    ASSERT_TRUE(PdfBuilder().addTextPage("from y").save(dir.filePath(QStringLiteral("y/a.pdf"))));
    const QString out = dir.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));
    // The name that both runs would like to use is already taken.
    ASSERT_TRUE(writeBytes(out + QStringLiteral("/a.txt"), "the user's own file"));

    QProcess first;
    QProcess second;
    // Both programs are started before either is waited for, so they look for a free name at about
    // the same time.
    for (auto [process, source] : {std::pair{&first, "x/a.pdf"}, std::pair{&second, "y/a.pdf"}})
        process->start(QStringLiteral(PDFVELLIX_CLI_PATH), {QStringLiteral("--format=text"), QStringLiteral("--output"),
                                                            out, dir.filePath(QLatin1String(source))});
    ASSERT_TRUE(first.waitForFinished(60000) && second.waitForFinished(60000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().constData();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().constData();
    EXPECT_EQ(fileBytes(out + QStringLiteral("/a.txt")), QByteArray("the user's own file"));
    // The files hold UTF-16, so the two bytes of the mark are skipped and the remaining byte count
    // is halved to get the number of characters.
    const auto textOf = [&out](const char *name) {
        const QByteArray bytes = fileBytes(out + QLatin1Char('/') + QLatin1String(name)).mid(2); // after the byte order mark
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
    };
    const QString one = textOf("a (1).txt");
    const QString two = textOf("a (2).txt");
    // Which run gets which number depends on timing, so both orders are accepted. What counts is
    // that both texts exist and neither replaced the other.
    EXPECT_TRUE((one.startsWith(QStringLiteral("from x")) && two.startsWith(QStringLiteral("from y")))
                || (one.startsWith(QStringLiteral("from y")) && two.startsWith(QStringLiteral("from x"))))
        << qPrintable(one) << " / " << qPrintable(two);
}

// A full disk is a failed conversion that says so, keeps what was there
// and leaves no empty file.
TEST(Cli, FullDiskFailsWithoutEmptyOutput)
{
    // The file system is small so that it can be filled quickly. Mounting it may not be permitted
    // on a machine; the test is skipped there with the reason.
    SmallFileSystem disk(256 * 1024);
    if (!disk.isMounted())
        GTEST_SKIP() << qPrintable(disk.skipReason());
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("two.pdf"));
    ASSERT_TRUE(PdfBuilder().addTextPage("First page").addTextPage("Second page").save(source));
    // Has to be written before the disk is filled, since there is no room for it afterwards.
    ASSERT_TRUE(writeBytes(disk.filePath(QStringLiteral("two.txt")), "previous text"));
    ASSERT_TRUE(disk.fillLeaving(0));

    const CliRun run = runCli({QStringLiteral("--format=text"), QStringLiteral("--output"), disk.path(), source});
    // The source could be read, so this is a failed conversion and not unusable input.
    EXPECT_EQ(run.exitCode, 2) << run.err.constData();
    EXPECT_TRUE(run.err.contains("no space left")) << run.err.constData();
    EXPECT_EQ(fileBytes(disk.filePath(QStringLiteral("two.txt"))), QByteArray("previous text"));
    QStringList names = QDir(disk.path()).entryList(QDir::Files | QDir::Hidden);
    // The file that takes up the space is listed because hidden files are included. They have to
    // be, so that a hidden temporary file left behind would be noticed.
    names.removeAll(QStringLiteral(".filler"));
    EXPECT_EQ(names, QStringList{QStringLiteral("two.txt")});
}

// The working folder is private to each process: another user's (or a
// planted) "pdf_convert" no longer matters, a missing $TMPDIR falls back to
// the system's folder, and nothing of ours is left behind.
TEST(Cli, WorkingFolderIsPrivateAndRemoved)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("doc.pdf"));
    ASSERT_TRUE(PdfBuilder().addTextPage("text").save(source));
    const QString tmp = dir.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(tmp));
    // A plain file under this name makes it impossible to create a folder there, so a program that
    // insisted on the name would fail.
    ASSERT_TRUE(writeBytes(tmp + QStringLiteral("/pdf_convert"), "a file where the old shared folder was"));

    const struct {
        const char *what;
        QByteArray tmpdir;
    } cases[] = {{"foreign pdf_convert", tmp.toLocal8Bit()}, {"missing TMPDIR", "/no/such/folder"}};
    for (const auto &c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Removed so that TMPDIR decides where the working folder goes, whatever the session
        // running the tests has set.
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.insert(QStringLiteral("TMPDIR"), QString::fromLocal8Bit(c.tmpdir));
        const CliRun run = runCli({QStringLiteral("--format=text"), QStringLiteral("--output"),
                                   dir.filePath(QStringLiteral("out")), source},
                                  environment);
        EXPECT_EQ(run.exitCode, 0) << c.what << ": " << run.err.constData();
        // A missing folder must not turn into an empty path, which would put the working folder
        // directly under the root.
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/pdf_convert"))) << c.what;
    }
    // Checked after both runs: only the planted file is left, so the working folder of the first
    // run is gone.
    EXPECT_EQ(QDir(tmp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("pdf_convert")});
}

namespace {

// The entries of a folder as the bytes they are (Qt would decode them).
QList<QByteArray> rawEntries(const QByteArray &folder, const QByteArray &ending)
{
    // Stays empty when the folder cannot be opened.
    QList<QByteArray> names;
    if (DIR *dir = ::opendir(folder.constData())) {
        while (const dirent *entry = ::readdir(dir)) {
            // The name is copied, because readdir may reuse its entry on the next call. An empty
            // ending matches every name, including "." and "..".
            const QByteArray name(entry->d_name);
            if (name.endsWith(ending))
                names.append(name);
        }
        ::closedir(dir);
    }
    // readdir returns names in no particular order; sorting makes the lists comparable.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// File names are bytes: a name that is not valid UTF-8 is converted too, and
// its output keeps the source's bytes.
TEST(Cli, NamesThatAreNotUtf8AreConverted)
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    // The byte E9 is an accented e in Latin-1, but followed by "t" or "." it is not valid UTF-8.
    const QByteArray rawName = folder + "/latin1-\xe9t\xe9.pdf";
    const QString written = dir.filePath(QStringLiteral("written.pdf"));
    ASSERT_TRUE(PdfBuilder().addTextPage("accented").save(written));
    // Qt would encode the new name itself, so the file gets its raw name through the system call.
    ASSERT_EQ(::rename(QFile::encodeName(written).constData(), rawName.constData()), 0);
    // QTemporaryDir cannot remove names it cannot encode.
    const auto removeRawEntries = qScopeGuard([&] {
        // Runs before the destructor of dir, which was declared earlier. "." and ".." are in the
        // list too, but unlink refuses folders.
        for (const QByteArray &name : rawEntries(folder, QByteArray()))
            ::unlink((folder + '/' + name).constData());
    });

    // QProcess would decode the argument; the shell passes the bytes as they are.
    QProcess process;
    // The shell receives the program as $0 and the folder as $1. printf turns the octal \351 into
    // the byte E9, since 3 * 64 + 5 * 8 + 1 = 233.
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("\"$0\" --format=text \"$(printf '%s/latin1-\\351t\\351.pdf' \"$1\")\""),
                                              QStringLiteral(PDFVELLIX_CLI_PATH), dir.path()});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    const QByteArray rawOutput = "latin1-\xe9t\xe9.txt";
    EXPECT_EQ(rawEntries(folder, ".txt"), QList<QByteArray>{rawOutput});
    // The path is printed with the same raw bytes, so a script can use it as it stands.
    EXPECT_TRUE(process.readAllStandardOutput().contains(folder + '/' + rawOutput));

    // A second run does not replace it: its output keeps the decoded name.
    ASSERT_EQ(::truncate((folder + '/' + rawOutput).constData(), 3), 0);
    // Repeats the same command. The first output was cut to 3 bytes before, so a run that replaced
    // it would be seen by the size.
    process.start(process.program(), process.arguments());
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    struct stat info;
    ASSERT_EQ(::stat((folder + '/' + rawOutput).constData(), &info), 0);
    EXPECT_EQ(info.st_size, 3);
    // The first output and the one from the second run, which had to take another name.
    EXPECT_EQ(rawEntries(folder, ".txt").size(), 2);
}

// --format epub writes "NAME.epub"; --epub-cover adds the title page and
// --epub-images-only makes every page one picture; both books validate.
TEST(Cli, EpubFormatWritesABookWithOrWithoutText)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("book.pdf"));
    ASSERT_TRUE(PdfBuilder().addTextPage("Chapter one").addTextPage("Chapter two").save(source));
    const QString cover = dir.filePath(QStringLiteral("cover.png"));
    QImage picture(120, 160, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(cover));
    // Also decides the output folder: titlePage becomes the digit in "out1" or "out0", so the two
    // books do not meet.
    struct Case {
        QStringList options;
        const char *expected; // in the first page's document
        bool titlePage;
    };
    const Case cases[] = {
        {{QStringLiteral("--epub-cover"), cover}, "Chapter one", true},
        {{QStringLiteral("--epub-images-only")}, "<img ", false},
    };
    for (const Case &c : cases) {
        const QString out = dir.filePath(QStringLiteral("out%1").arg(c.titlePage));
        const CliRun run = runCli(QStringList{QStringLiteral("--format"), QStringLiteral("epub"),
                                              QStringLiteral("--output"), out, source} + c.options);
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        const QString book = out + QStringLiteral("/book.epub");
        EXPECT_BOOK_VALID(book);
        // The title page may be in the book only when a cover was given, so its absence is checked
        // as well.
        EXPECT_EQ(bookEntryNames(book).contains(QStringLiteral("OPS/titlepage.html")), c.titlePage);
        const QByteArray text = bookEntry(book, QStringLiteral("OPS/page-001.html"));
        EXPECT_TRUE(text.contains(c.expected)) << text.constData();
        // titlePage also stands for "has text" here, because the two agree in both rows. A row
        // with a cover and images only would need a field of its own.
        EXPECT_EQ(text.contains("Chapter one"), c.titlePage) << "images only: no text";
    }
}
