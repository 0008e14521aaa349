/*
 * Checks how log lines are formatted and how the log file behaves when two threads write to it.
 * The first test calls formatLine with a fixed time, so its results are exact. The second opens
 * the one log of the process, sends messages through Qt's logging functions and reads the file
 * back. A further test that opens a log in this program would get the same object and the same
 * file.
 */
#include "ORVANE_Log.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

namespace {

struct LineCase {
    QtMsgType type;
    const char *text;
    const char *expected;
};

TEST(LogLine, FormatsTimeTagAndText)
{
    const QDateTime when(QDate(2013, 11, 16), QTime(14, 5, 33));
    const LineCase cases[] = {
        {QtWarningMsg, "cannot open font", "11-16(14:05:33):<WARNING> cannot open font\n"},
        {QtCriticalMsg, "x", "11-16(14:05:33):<CRITICAL> x\n"},
        {QtFatalMsg, "x", "11-16(14:05:33):<FATAL> x\n"},
        {QtDebugMsg, "x", "11-16(14:05:33): x\n"},
        {QtInfoMsg, "x", "11-16(14:05:33): x\n"},
        // An empty message still yields a line ending in the tag and a blank.
        {QtWarningMsg, "", "11-16(14:05:33):<WARNING> \n"},
    };
    for (const LineCase &c : cases)
        EXPECT_EQ(ORVANE_Log::formatLine(c.type, QString::fromUtf8(c.text), when).toStdString(), c.expected);
}

// The log exists once per process, so one test walks its whole life: the old
// file is truncated, lines from two threads stay whole, non-ASCII survives.
TEST(LogFile, TruncatesOnceAndKeepsConcurrentLinesWhole)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("log.txt"));
    {
        // The inner scope closes the file, so the old line is on disk before the log opens the
        // same path.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("previous run\n");
    }

    ORVANE_Log *log = ORVANE_Log::openAt(path);
    ASSERT_EQ(log, ORVANE_Log::instance());
    EXPECT_EQ(log->fileName(), path);
    // A second openAt ignores its path and returns the log that is already open.
    EXPECT_EQ(ORVANE_Log::openAt(folder.filePath(QStringLiteral("other.txt"))), log);

    constexpr int kLinesPerThread = 400;
    const QString longText(300, QLatin1Char('w'));
    // Both threads spin on this flag, so they start writing together and their lines really
    // compete.
    std::atomic<bool> go{false};
    auto writer = [&](const char *who) {
        while (!go.load()) {
        }
        for (int i = 0; i < kLinesPerThread; ++i)
            qWarning("%s %d %s", who, i, qPrintable(longText));
    };
    QThread *a = QThread::create(writer, "alpha");
    QThread *b = QThread::create(writer, "beta");
    a->start();
    b->start();
    go = true;
    a->wait();
    b->wait();
    delete a;
    delete b;
    // Logged after both writers have ended, so it must be the last line. Streaming a QString puts
    // it in quotes, which the check at the end expects.
    qCritical() << QStringLiteral("Grüße 中文");

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // 2 * 400 + 1 = 801 lines. The count is exact, so a split line, a lost line or a stray message
    // from elsewhere fails here.
    ASSERT_EQ(lines.size(), 2 * kLinesPerThread + 1);
    EXPECT_FALSE(lines.first().contains(QStringLiteral("previous run")));
    const QRegularExpression whole(QStringLiteral(R"(^\d\d-\d\d\(\d\d:\d\d:\d\d\):<WARNING> (alpha|beta) \d+ w{300}$)"));
    for (int i = 0; i < 2 * kLinesPerThread; ++i)
        ASSERT_TRUE(whole.match(lines.at(i)).hasMatch()) << qPrintable(lines.at(i));
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral(":<CRITICAL> \"Grüße 中文\"")));
}

} // namespace
