#include "AppTestEnvironment.h"
#include "SingleInstance.h"

#include <QDir>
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

} // namespace
