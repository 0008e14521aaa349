/*
 * Tests the way of a crash report from its files to the server: packing the archive, streaming it
 * as a form body and judging the answer. The upload tests run MCsFileUploader against an HTTP
 * server on the loopback address, which plays one kind of answer and records the request it got.
 * runUpload drives the event loop until the uploader emits finished and turns the signal's
 * arguments into an UploadResult. The body device and the archive writer are also tested alone, on
 * files in a temporary folder.
 */
#include "CrashReportArchive.h"
#include "MCsFileUploadHelper.h"
#include "MCsFileUploader.h"
#include "LoopbackHttpServer.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using diagnostics::MCsFileUploader;

using ReportServer = testsupport::LoopbackHttpServer;

// The bytes include a zero, a line break, a "--" and a byte that is not valid UTF-8, so treating
// the file as text on its way would show. QByteArrayLiteral takes the length from the literal and
// keeps what follows the zero.
const QByteArray kArchiveBytes = QByteArrayLiteral("PK\x03\x04 binary\r\n--not a boundary\0\xff end");

// The file is closed on return, so its bytes are on disk when the uploader opens it. It disappears
// together with the folder, which therefore has to outlive the upload.
QString writeArchiveFile(const QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("PDF_KORVALT_CN_131115_.zip"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(kArchiveBytes);
    return path;
}

// The arguments of the finished signal, in their order. An upload that succeeded has neither flag
// set and carries the location in the text.
struct UploadResult {
    bool error;
    bool aborted;
    QString text;
};

// Runs one upload to its end and returns what finished reported. With abortOnStart the abort comes
// 200 ms after started, from a timer, so it reaches an upload that is already under way.
UploadResult runUpload(MCsFileUploader &uploader, const QString &file, bool abortOnStart = false)
{
    QSignalSpy finished(&uploader, &MCsFileUploader::finished);
    if (abortOnStart)
        QObject::connect(&uploader, &MCsFileUploader::started, &uploader,
                         [&uploader] { QTimer::singleShot(200, &uploader, &MCsFileUploader::abort); });
    uploader.upload(file, QStringLiteral("user@example.com"), QStringLiteral("OrvaneLab"));
    // An upload may fail inside upload() itself, for example on a file that cannot be opened. The
    // signal is then already recorded, and waiting for another one would run into the 20 second
    // limit.
    if (finished.isEmpty()) {
        EXPECT_TRUE(finished.wait(20000));
    }
    // Without this return, first() would be called on an empty list. The text makes the caller's
    // comparison fail with a readable reason.
    if (finished.isEmpty())
        return {false, false, QStringLiteral("no answer")};
    EXPECT_EQ(finished.size(), 1);
    const QList<QVariant> arguments = finished.first();
    return {arguments[0].toBool(), arguments[1].toBool(), arguments[2].toString()};
}

TEST(ReportUpload, SendsTheMultipartFormAndReportsTheLocation)
{
    QTemporaryDir folder;
    const QString file = writeArchiveFile(folder);
    ReportServer server(ReportServer::Answer::Location);
    MCsFileUploader uploader(server.baseAddress(), QStringLiteral("/pdf_report.php"));
    uploader.setPassword(QStringLiteral("123456"));
    // Created before the upload starts, so the early steps are recorded too.
    QSignalSpy progress(&uploader, &MCsFileUploader::progress);

    const UploadResult result = runUpload(uploader, file);
    EXPECT_FALSE(result.error);
    EXPECT_FALSE(result.aborted);
    EXPECT_EQ(result.text, server.baseAddress() + QStringLiteral("/reports/42"));
    EXPECT_FALSE(uploader.isRunning());

    EXPECT_EQ(server.requestLine, QByteArray("POST /pdf_report.php HTTP/1.1"));
    const QByteArray address = (server.baseAddress() + QStringLiteral("/pdf_report.php")).toUtf8();
    EXPECT_EQ(server.headers.value("host"), "127.0.0.1:" + QByteArray::number(server.port()));
    EXPECT_EQ(server.headers.value("user-agent"), QByteArray("Mozilla/5.0 (Windows; U; Windows NT 5.1; ru; rv:1.9.1.3) "
                                                             "Gecko/20090824 Firefox/3.5.3 (.NET CLR 3.5.30729)"));
    EXPECT_EQ(server.headers.value("accept"), QByteArray("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"));
    EXPECT_EQ(server.headers.value("accept-language"), QByteArray("ru,en-us;q=0.7,en;q=0.3"));
    EXPECT_EQ(server.headers.value("accept-charset"), QByteArray("windows-1251,utf-8;q=0.7,*;q=0.7"));
    EXPECT_EQ(server.headers.value("keep-alive"), QByteArray("300"));
    EXPECT_EQ(server.headers.value("referer"), address);

    // The boundary differs between uploads, so it is read from the header and the expected body is
    // built with it.
    const QRegularExpressionMatch type = QRegularExpression(QStringLiteral("^multipart/form-data; boundary=(--\\d+)$"))
                                             .match(QString::fromLatin1(server.headers.value("content-type")));
    ASSERT_TRUE(type.hasMatch()) << server.headers.value("content-type").constData();
    const QByteArray b = type.captured(1).toLatin1();
    // The boundary itself begins with two hyphens and a delimiter line puts two more in front: the
    // boundary "--7" gives "----7" between the parts and "----7--" at the end. The order of the
    // fields is part of the check.
    const QByteArray expected = "--" + b + "\r\nContent-Disposition: form-data; name=\"action\"\r\n\r\nfile_upload"
        + "\r\n--" + b + "\r\nContent-Disposition: form-data; name=\"sfile\"; filename=\"" + QFileInfo(file).fileName().toUtf8()
        + "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + kArchiveBytes
        + "\r\n--" + b + "\r\nContent-Disposition: form-data; name=\"password\"\r\n\r\n123456"
        + "\r\n--" + b + "\r\nContent-Disposition: form-data; name=\"description\"\r\n\r\nOrvaneLab"
        + "\r\n--" + b + "\r\nContent-Disposition: form-data; name=\"email\"\r\n\r\nuser@example.com"
        + "\r\n--" + b + "--\r\n";
    EXPECT_EQ(server.body, expected);
    // A step may carry a total of 0 or -1, as Qt's upload progress can, so the largest total is
    // compared with the size of the body.
    qint64 largestTotal = 0;
    for (const QList<QVariant> &step : progress)
        largestTotal = std::max(largestTotal, step.at(1).toLongLong());
    EXPECT_EQ(largestTotal, expected.size());
}

// The local folders name the user: only the base name is sent, and a quote
// or line break in it cannot end the part's header.
TEST(ReportUpload, FileFieldCarriesTheBaseNameOnly)
{
    const struct {
        const char *path;
        const char *sent;
    } cases[] = {
        {"/home/alice/.local/share/PDFVellix/report.zip", "report.zip"},
        {"report.zip", "report.zip"},
        {"/tmp/a\"b\r\nX-Evil: 1.zip", "abX-Evil: 1.zip"},
    };
    for (const auto &c : cases) {
        const QByteArray head = MCsFileUploader::formHead("--7", QString::fromUtf8(c.path));
        // The closing quote and the line break belong to the search, so anything left over behind
        // the name fails. In the third row the quote, CR and LF are dropped and the other
        // characters stay.
        EXPECT_TRUE(head.contains(QByteArray("filename=\"") + c.sent + "\"\r\n")) << c.path << head.constData();
        EXPECT_FALSE(head.contains("/tmp")) << c.path;
        EXPECT_FALSE(head.contains("alice")) << c.path;
    }
}

// Each block has its own server or address, so the failures do not affect one another. The text
// tells them apart: "Network error: " with the number of the QNetworkReply error, or "Error: " for
// the uploader's own reasons.
TEST(ReportUpload, FailuresAreReportedWithTheirReason)
{
    QTemporaryDir folder;
    const QString file = writeArchiveFile(folder);
    {
        // The request gets an answer, but one that names no location, and this alone makes it an
        // error.
        ReportServer server(ReportServer::Answer::NoLocation);
        MCsFileUploader uploader(server.baseAddress(), QStringLiteral("/pdf_report.php"));
        const UploadResult result = runUpload(uploader, file);
        EXPECT_TRUE(result.error);
        EXPECT_FALSE(result.aborted);
        EXPECT_TRUE(result.text.startsWith(QStringLiteral("Error: "))) << qPrintable(result.text);
    }
    {
        ReportServer server(ReportServer::Answer::CloseWithoutAnswer);
        MCsFileUploader uploader(server.baseAddress(), QStringLiteral("/pdf_report.php"));
        const UploadResult result = runUpload(uploader, file);
        EXPECT_TRUE(result.error);
        EXPECT_EQ(result.text, QStringLiteral("Network error: %1").arg(int(QNetworkReply::RemoteHostClosedError)));
    }
    {
        quint16 closedPort = 0;
        {
            // The system picks a free port, and the end of the scope closes it again. Nothing
            // listens there afterwards, so the connection is refused at once.
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost);
            closedPort = probe.serverPort();
        }
        MCsFileUploader uploader(QStringLiteral("http://127.0.0.1:%1").arg(closedPort), QStringLiteral("/pdf_report.php"));
        const UploadResult result = runUpload(uploader, file);
        EXPECT_TRUE(result.error);
        EXPECT_EQ(result.text, QStringLiteral("Network error: %1").arg(int(QNetworkReply::ConnectionRefusedError)));
    }
    {
        // The text must name the file and not a network error, which shows that the file is opened
        // before the address matters.
        MCsFileUploader uploader(QStringLiteral("http://127.0.0.1:9"), QStringLiteral("/pdf_report.php"));
        const QString missing = folder.filePath(QStringLiteral("missing.zip"));
        const UploadResult result = runUpload(uploader, missing);
        EXPECT_TRUE(result.error);
        EXPECT_EQ(result.text, QStringLiteral("Error: can't open file ") + missing);
    }
    {
        // A build without a report server sends nothing.
        MCsFileUploader uploader(QString(), QStringLiteral("/pdf_report.php"));
        const UploadResult result = runUpload(uploader, file);
        EXPECT_TRUE(result.error);
        EXPECT_FALSE(uploader.isRunning());
    }
}

TEST(ReportUpload, UserAbortEndsARunningUpload)
{
    QTemporaryDir folder;
    const QString file = writeArchiveFile(folder);
    // The silent server keeps the upload waiting for an answer, so only the abort can end it.
    ReportServer server(ReportServer::Answer::Silent);
    MCsFileUploader uploader(server.baseAddress(), QStringLiteral("/pdf_report.php"));
    const UploadResult result = runUpload(uploader, file, true);
    // An abort by the user is no error: it comes with its own flag and an empty text.
    EXPECT_FALSE(result.error);
    EXPECT_TRUE(result.aborted);
    EXPECT_TRUE(result.text.isEmpty());
    EXPECT_FALSE(uploader.isRunning());
}

TEST(UploadBody, YieldsHeadFileAndTailInAnyChunkSize)
{
    QTemporaryDir folder;
    const QString file = writeArchiveFile(folder);
    // Small chunks put many reads inside one section and across the seams; 4096 is larger than the
    // whole body and asks for the three sections in one read.
    for (qint64 chunk : {1, 3, 7, 4096}) {
        diagnostics::MCsFileUploadHelper body(file, "HEAD", "TAIL");
        ASSERT_TRUE(body.open(QIODevice::ReadOnly));
        // Four bytes of head and four of tail around the file.
        EXPECT_EQ(body.size(), 8 + kArchiveBytes.size());
        QByteArray all;
        while (!body.atEnd()) {
            const QByteArray part = body.read(chunk);
            // Before the end a read has to yield at least one byte; an empty part would make this
            // loop run forever.
            ASSERT_FALSE(part.isEmpty());
            all += part;
        }
        EXPECT_EQ(all, "HEAD" + kArchiveBytes + "TAIL");
        EXPECT_EQ(body.write("x"), -1);
    }
    // The device can only be read, so a mode that includes writing is refused on opening.
    diagnostics::MCsFileUploadHelper writable(file, "H", "T");
    EXPECT_FALSE(writable.open(QIODevice::ReadWrite));
    diagnostics::MCsFileUploadHelper missing(folder.filePath(QStringLiteral("none")), "H", "T");
    EXPECT_FALSE(missing.open(QIODevice::ReadOnly));
}

// Returns the entries by name, sorted because QMap orders its keys. An archive that cannot be
// opened gives an empty map, which the comparison of the keys then reports.
QMap<QString, QByteArray> readArchive(const QString &path)
{
    QMap<QString, QByteArray> entries;
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return entries;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        // The entry goes out of scope, and is closed, before goToNextFile moves the archive on.
        QuaZipFile entry(&zip);
        entry.open(QIODevice::ReadOnly);
        entries.insert(zip.getCurrentFileName(), entry.readAll());
    }
    return entries;
}

TEST(ReportArchive, PacksTheNamedFilesAndSkipsMissingOnes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(diagnostics::writeUserFiles(folder.path(), QStringLiteral("It crashed on page 3 — Grüße"), QString(), QString()));
    QFile state(folder.filePath(QStringLiteral("programState.txt")));
    ASSERT_TRUE(state.open(QIODevice::WriteOnly));
    state.write(QByteArray(20000, 's'));
    state.close();
    const QString archive = folder.filePath(QStringLiteral("PDF_X_.zip"));
    // An older file under the archive's name must be replaced, not extended or taken for a reason
    // to fail.
    QFile old(archive);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an old archive");
    old.close();

    // dumpfile.dmp was not created. It is left out of the archive, and the call still reports
    // success.
    const QStringList files{folder.filePath(QStringLiteral("userinfo.txt")), folder.filePath(QStringLiteral("programState.txt")),
                            folder.filePath(QStringLiteral("userDesc.txt")), folder.filePath(QStringLiteral("dumpfile.dmp"))};
    ASSERT_TRUE(diagnostics::writeReportArchive(archive, files));
    const QMap<QString, QByteArray> entries = readArchive(archive);
    EXPECT_EQ(entries.keys(), (QStringList{QStringLiteral("programState.txt"), QStringLiteral("userDesc.txt"),
                                           QStringLiteral("userinfo.txt")}));
    EXPECT_EQ(entries.value(QStringLiteral("programState.txt")), QByteArray(20000, 's'));
    EXPECT_EQ(QString::fromUtf8(entries.value(QStringLiteral("userDesc.txt"))), QStringLiteral("It crashed on page 3 — Grüße"));
    EXPECT_FALSE(entries.value(QStringLiteral("userinfo.txt")).isEmpty());
    // The ".part" name must not remain once the archive has been written.
    EXPECT_FALSE(QFile::exists(archive + QStringLiteral(".part")));

    // The second call rewrites userinfo.txt: the address, an empty line and the name.
    ASSERT_TRUE(diagnostics::writeUserFiles(folder.path(), QString(), QStringLiteral("a@b.example"), QStringLiteral("Ann")));
    QFile info(folder.filePath(QStringLiteral("userinfo.txt")));
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    EXPECT_EQ(info.readAll(), QByteArray("a@b.example\n\nAnn\n"));
}

} // namespace
