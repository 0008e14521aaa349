#include "AppTestEnvironment.h"
#include "SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QProcess>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QString identity(const char *name)
{
    return QDir(apptest::sandbox()).filePath(QString::fromLatin1(name));
}

int runProbe(const QString &id, const QString &message)
{
    QProcess probe;
    probe.start(QStringLiteral(PDFVELLIX_PROBE_PATH), {id, message});
    // The first instance must keep serving its event loop while the probe
    // talks to it, so wait by spinning events rather than blocking.
    while (!probe.waitForFinished(20)) {
        if (probe.state() == QProcess::NotRunning)
            break;
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    return probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
}

TEST(SingleInstance, SecondStartDeliversItsMessageAndExitsZero)
{
    SingleInstance first(identity("copy-one/pdfvellix"));
    ASSERT_FALSE(first.isRunning());
    QWidget window;
    window.showMinimized();
    first.setActivationWindow(&window, true);
    QSignalSpy received(&first, &SingleInstance::messageReceived);

    EXPECT_EQ(runProbe(identity("copy-one/pdfvellix"), QStringLiteral("Duplicated Application Notification")), 0);
    if (received.isEmpty())
        received.wait(5000);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.at(0).at(0).toString(), QStringLiteral("Duplicated Application Notification"));
    // The window came back out of the minimized state.
    EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(window.isVisible());
}

TEST(SingleInstance, CopiesAtDifferentPathsDoNotMeet)
{
    SingleInstance first(identity("copy-a/pdfvellix"));
    ASSERT_FALSE(first.isRunning());
    // A probe for another path finds no instance running (exit code 3).
    EXPECT_EQ(runProbe(identity("copy-b/pdfvellix"), QStringLiteral("hello")), 3);
    EXPECT_NE(SingleInstance::channelName(identity("copy-a/pdfvellix")),
              SingleInstance::channelName(identity("copy-b/pdfvellix")));
}

TEST(SingleInstance, LockIsFreeAgainAfterTheFirstInstanceEnds)
{
    {
        SingleInstance first(identity("copy-c/pdfvellix"));
        ASSERT_FALSE(first.isRunning());
    }
    SingleInstance next(identity("copy-c/pdfvellix"));
    EXPECT_FALSE(next.isRunning());
}

// The lock and the socket live in the user's runtime folder: a lock of the
// same name in the shared temporary folder, which any user can create, does
// not make a start look like a second one.
TEST(SingleInstance, LockInTheSharedTemporaryFolderDoesNotBlockTheStart)
{
    const QString id = identity("copy-d/pdfvellix");
    const QString name = SingleInstance::channelName(id);
    QLockFile planted(QDir::temp().filePath(name + QStringLiteral(".lock")));
    ASSERT_TRUE(planted.tryLock(0));
    const QFileInfo socketStandIn(QDir::temp().filePath(name));

    SingleInstance first(id);
    EXPECT_FALSE(first.isRunning());
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    EXPECT_EQ(SingleInstance::channelFolder(), runtime);
    EXPECT_TRUE(QFileInfo::exists(QDir(runtime).filePath(name + QStringLiteral(".lock"))));
    EXPECT_TRUE(QFileInfo::exists(QDir(runtime).filePath(name)));
    EXPECT_FALSE(socketStandIn.exists());
    // The second start still meets the first one.
    EXPECT_EQ(runProbe(id, QStringLiteral("hello")), 0);
}

// Without $XDG_RUNTIME_DIR the folder is a private one of mode 0700.
TEST(SingleInstance, FallbackFolderIsPrivate)
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    const QString folder = SingleInstance::channelFolder();
    qputenv("XDG_RUNTIME_DIR", runtime);
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_NE(folder, QString::fromLocal8Bit(runtime));
    const QFileInfo info(folder);
    EXPECT_TRUE(info.isDir());
    EXPECT_EQ(info.permissions() & 0x0077, QFileDevice::Permissions());
    EXPECT_TRUE(info.permissions() & QFileDevice::ExeOwner);
}

} // namespace
