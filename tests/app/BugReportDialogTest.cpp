// The crash report window: the saved state shown, the report offered once
// and removed, and the send procedure against a real server on loopback,
// with the message boxes answered by a watcher as a user would.

#include "CrashHandler.h"
#include "LoopbackHttpServer.h"
#include "MCsBugReportDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using testsupport::LoopbackHttpServer;

// ASSERT_TRUE returns from this helper only: after a failed open the calling test is marked failed
// but runs on. The local QFile closes on return, so the content is on disk before the code under
// test reads it.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Answers every window that pops up: message boxes with Ok (recording
// "title|text|informative text"), the progress window with Abort when asked,
// and the report window itself with Cancel.
class UserStandIn : public QObject {
public:
    explicit UserStandIn(bool abortUpload = false)
        : m_abortUpload(abortUpload)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { act(); });
        m_timer.start(20);
    }
    QStringList messages;
    int reportWindowsSeen = 0;

private:
    // Clicking may open a modal window; done from the timer's own slot, that
    // window's loop would never see the timer again.
    static void clickLater(QAbstractButton *button)
    {
        // The button is the context object, so a click still pending when the button is destroyed
        // is dropped.
        QTimer::singleShot(0, button, &QAbstractButton::click);
    }

    void act()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            if (auto *box = qobject_cast<QMessageBox *>(window)) {
                // A box can still be visible on a later tick, before its click has been handled;
                // without this check its text would be recorded twice.
                if (m_answered.contains(box))
                    continue;
                m_answered << box;
                messages << box->windowTitle().trimmed() + QLatin1Char('|') + box->text() + QLatin1Char('|')
                        + box->informativeText();
                clickLater(box->button(QMessageBox::Ok));
            } else if (auto *progress = qobject_cast<QProgressDialog *>(window)) {
                // The tenth tick that sees a progress window, about 200 ms in at 20 ms a tick,
                // clicks Abort. Testing for equality makes it a single click, and without
                // abortUpload the counter stays at 0.
                if (m_abortUpload && ++m_progressTicks == 10)
                    clickLater(progress->findChild<QPushButton *>());
            } else if (auto *report = qobject_cast<MCsBugReportDialog *>(window)) {
                // Counts sightings rather than distinct windows, so tests should check for at
                // least one.
                ++reportWindowsSeen;
                report->reject();
            }
        }
    }
    QTimer m_timer;
    // QPointer turns null when a box is deleted, so a later box allocated at the same address is
    // not taken for an answered one.
    QList<QPointer<QMessageBox>> m_answered;
    bool m_abortUpload;
    int m_progressTicks = 0;
};

// Deletes the folder with its content on destruction. Tests declare it first, so that it outlives
// the handler and dialog using its paths.
struct ReportFolder {
    QTemporaryDir dir;
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
};

// What a crash and the start after it leave: the dump, the program state and
// this run's log.
void writeCrashLeftovers(const ReportFolder &folder)
{
    writeFile(folder.path("dumpfile.dmp"), "dump");
    writeFile(folder.path("programState.txt"), "state");
    writeFile(folder.path("log.txt"), "this run");
}

TEST(BugReportDialog, ShowsTheSavedStateAndSendsOnlyWithAServer)
{
    ReportFolder folder;
    // The non-ASCII letters make the comparison below fail if the file is not decoded as UTF-8.
    writeFile(folder.path("programState.txt"), QStringLiteral("log line\nReason: Grüße\n").toUtf8());
    const diagnostics::CrashHandler handler(folder.path("log.txt"));
    MCsBugReportDialog dialog(handler);
    dialog.loadState(true);
    EXPECT_EQ(dialog.stateText(), QStringLiteral("log line\nReason: Grüße\n"));
    EXPECT_EQ(dialog.findChild<QPlainTextEdit *>(QStringLiteral("m_bugTextEdit"))->toPlainText(), dialog.stateText());

    auto *send = dialog.findChild<QPushButton *>(QStringLiteral("saveButton"));
    // Test builds carry no report server.
    EXPECT_FALSE(send->isEnabled());
    // Nothing is sent to this address; setting a server is enough to enable the button.
    dialog.setReportServer(QStringLiteral("http://127.0.0.1:9"), QStringLiteral("/pdf_report.php"), QString());
    EXPECT_TRUE(send->isEnabled());

    // Loading again with the file gone must clear the text shown before, not keep it.
    QFile::remove(folder.path("programState.txt"));
    dialog.loadState(true);
    EXPECT_TRUE(dialog.stateText().isEmpty());
}

TEST(BugReportDialog, PendingReportIsOfferedOnceAndRemovedWhateverTheUserDoes)
{
    ReportFolder folder;
    diagnostics::CrashHandler handler(folder.path("log.txt"));
    // The archive names used in these tests are this identifier followed by "_.zip".
    handler.setEditionIdentifier(QStringLiteral("PDF_KORVALT_CN_131115"));
    writeCrashLeftovers(folder);
    writeFile(folder.path("userDesc.txt"), "words");
    writeFile(folder.path("PDF_KORVALT_CN_131115_.zip"), "zip");

    UserStandIn user;
    EXPECT_TRUE(offerPendingCrashReport(handler));
    EXPECT_GE(user.reportWindowsSeen, 1);
    QStringList left = QDir(folder.dir.path()).entryList(QDir::Files);
    // The dump, state, description and archive are gone although the window was cancelled; only
    // this run's log stays.
    EXPECT_EQ(left, QStringList{QStringLiteral("log.txt")});

    EXPECT_FALSE(offerPendingCrashReport(handler));
}

TEST(BugReportDialog, SendUploadsTheArchiveAndClosesOnSuccess)
{
    ReportFolder folder;
    diagnostics::CrashHandler handler(folder.path("log.txt"));
    handler.setEditionIdentifier(QStringLiteral("PDF_KORVALT_CN_131115"));
    writeCrashLeftovers(folder);
    LoopbackHttpServer server(LoopbackHttpServer::Answer::Location);

    MCsBugReportDialog dialog(handler);
    dialog.loadState(true);
    dialog.setReportServer(server.baseAddress(), QStringLiteral("/pdf_report.php"), QStringLiteral("654321"));
    dialog.findChild<QPlainTextEdit *>(QStringLiteral("m_userdesTextEdit"))->setPlainText(QStringLiteral("Opened a scan"));
    UserStandIn user;
    dialog.OnSaveToFile();

    // Comparing the whole list also proves that no second box appeared.
    EXPECT_EQ(user.messages, QStringList{QStringLiteral("Note!|Please note: |Report state successfully!")});
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(server.requestLine, QByteArray("POST /pdf_report.php HTTP/1.1"));
    // The archive travels whole; its entry names appear in its headers.
    for (const char *entry : {"userinfo.txt", "programState.txt", "userDesc.txt", "log.txt", "dumpfile.dmp"})
        EXPECT_TRUE(server.body.contains(entry)) << entry;
    // The archive is named without the local folders it lies in.
    EXPECT_TRUE(server.body.contains("filename=\"PDF_KORVALT_CN_131115_.zip\""));
    EXPECT_FALSE(server.body.contains(folder.path("PDF_KORVALT_CN_131115_.zip").toUtf8()));
    // The blank line ends the part's headers and the closing line break ends its value, so the
    // match covers the complete field, not just a prefix.
    EXPECT_TRUE(server.body.contains("name=\"password\"\r\n\r\n654321\r\n"));
    EXPECT_TRUE(server.body.contains("name=\"description\"\r\n\r\nOrvaneLab\r\n"));
    // The description typed in the window is also left on disk after a successful send.
    QFile description(folder.path("userDesc.txt"));
    ASSERT_TRUE(description.open(QIODevice::ReadOnly));
    EXPECT_EQ(description.readAll(), QByteArray("Opened a scan"));
}

TEST(BugReportDialog, FailedSendShowsTheReasonAndKeepsTheWindowOpen)
{
    struct Case {
        LoopbackHttpServer::Answer answer;
        bool abort;
        QString reason;
    };
    const Case cases[] = {
        {LoopbackHttpServer::Answer::NoLocation, false, QStringLiteral("Reason : Error: ")},
        {LoopbackHttpServer::Answer::CloseWithoutAnswer, false, QStringLiteral("Reason : Network error: 2")},
        {LoopbackHttpServer::Answer::Silent, true, QStringLiteral("Reason : User Break!")},
    };
    for (const Case &c : cases) {
        ReportFolder folder;
        diagnostics::CrashHandler handler(folder.path("log.txt"));
        // No dump or log is written here, so the send has to reach the server with the program
        // state alone.
        writeFile(folder.path("programState.txt"), "state");
        LoopbackHttpServer server(c.answer);
        MCsBugReportDialog dialog(handler);
        dialog.setReportServer(server.baseAddress(), QStringLiteral("/pdf_report.php"), QString());
        UserStandIn user(c.abort);
        dialog.OnSaveToFile();
        // Must be fatal, because first() below needs a non-empty list; a failure also skips the
        // remaining cases.
        ASSERT_EQ(user.messages.size(), 1) << qPrintable(c.reason);
        // Only the start is compared, leaving any further detail after the reason free to vary.
        EXPECT_TRUE(user.messages.first().startsWith(QStringLiteral("Error!|An Error has been detected. |") + c.reason))
            << qPrintable(user.messages.first());
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
}

} // namespace
