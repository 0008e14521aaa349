/*
 * Crashes a separate probe program in chosen ways and checks from outside what its crash handler
 * leaves behind. Each crash test gives the probe a fresh temporary folder, waits for it to end and
 * then reads the program state and dump files there. Further tests follow the restart after a
 * crash, which runs through a restarter program and shows up as an answer file in the same folder.
 * The restarter's argument checks are tested on their own, and the last test uses a handler inside
 * the test process to check how pending reports are detected and removed.
 */
#include "CrashHandler.h"
#include "CrashReportFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// A file that cannot be opened reads as empty, which the restart test uses to mean "no answer
// yet".
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE leaves only this helper, so after a failed open the calling test carries on with the
// failure recorded. The file is closed on return, so its content is there for the next step.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// On Unix, QProcess puts the signal number into the exit code when the status is CrashExit, so one
// field serves both ways of ending.
struct ProbeRun {
    QProcess::ExitStatus status;
    int exitCode;
};

// The probe gets the folder, then the kind of crash, then the extra arguments. The wait uses
// EXPECT_TRUE because ASSERT_TRUE cannot be used in a function that returns a value.
ProbeRun runProbe(const QString &folder, const char *kind, const QStringList &extra = {},
                  const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(PDFVELLIX_CRASH_PROBE), QStringList{folder, QString::fromLatin1(kind)} + extra);
    EXPECT_TRUE(probe.waitForFinished(60000)) << kind;
    return {probe.exitStatus(), probe.exitCode()};
}

struct CrashCase {
    const char *kind;
    int signal;
    // Compared as a fragment that stops after "0x", since the address itself differs from run to
    // run.
    const char *reason;
    bool inProbe; // the faulting instruction lies in the probe itself
};

// Each kind of fault ends the process by its own signal and leaves the
// program state (log copy and report text) and the dump beside the log.
TEST(CrashHandler, FaultsLeaveStateAndDumpAndEndTheProcess)
{
    // Several kinds share SIGSEGV, so the reason text has to tell a stack overflow from a bad read
    // or write. abort raises its signal from within the C library, hence the false in its last
    // column.
    const CrashCase cases[] = {
        {"null-read", SIGSEGV, "Reason: Access Violation Read attempt to address 0x0 (0xc0000005) at address 0x", true},
        {"low-write", SIGSEGV, "Reason: Access Violation Write attempt to address 0x10 (0xc0000005) at address 0x", true},
        {"divide", SIGFPE, "Reason: Integer Divide by Zero (0xc0000094) at address 0x", true},
        {"illegal", SIGILL, "Reason: Illegal Instruction (0xc000001d) at address 0x", true},
        {"abort", SIGABRT, "Reason: Unknown exception (0x6) at address 0x", false},
        {"stack", SIGSEGV, "Reason: Stack Overflow (0xc00000fd) at address 0x", true},
        {"thread-stack", SIGSEGV, "Reason: Stack Overflow (0xc00000fd) at address 0x", true},
    };
    for (const CrashCase &c : cases) {
        SCOPED_TRACE(c.kind);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const ProbeRun run = runProbe(folder.path(), c.kind);
        EXPECT_EQ(run.status, QProcess::CrashExit);
        EXPECT_EQ(run.exitCode, c.signal);

        const QString state = QString::fromUtf8(readAll(folder.filePath(QLatin1String(diagnostics::kProgramStateFileName))));
        const QString marker = QStringLiteral(":<WARNING> probe marker before the %1 crash\n").arg(QLatin1String(c.kind));
        // The report must start after position 0, because the log copy comes first. For null-read
        // the text right before it must end with ":<WARNING> probe marker before the null-read
        // crash" and a line break, so nothing may stand between copy and report.
        const int reportStart = state.indexOf(QStringLiteral("******UNHANDLED EXCEPTION*******\n"));
        ASSERT_GT(reportStart, 0) << qPrintable(state);
        EXPECT_TRUE(state.left(reportStart).endsWith(marker)) << qPrintable(state);
        EXPECT_TRUE(state.contains(QLatin1String(c.reason))) << qPrintable(state);
        EXPECT_TRUE(state.contains(QStringLiteral(" \nModule Name : /"))) << qPrintable(state);
        if (c.inProbe) {
            EXPECT_TRUE(state.contains(QStringLiteral("Module Name : " PDFVELLIX_CRASH_PROBE "\n"))) << qPrintable(state);
        }
        EXPECT_TRUE(state.contains(QStringLiteral("\n******SYSTEM INFORMATION*******\nLinux "))) << qPrintable(state);
        EXPECT_TRUE(state.contains(QStringLiteral("\nSystem drive /: Free:"))) << qPrintable(state);

        const QString dump = QString::fromUtf8(readAll(folder.filePath(QLatin1String(diagnostics::kDumpFileName))));
        EXPECT_TRUE(dump.startsWith(QStringLiteral("PDFVellix crash dump\nEdition: PDF_PROBE_EDITION\n"))) << qPrintable(dump);
        // The opening bracket closes off the number: SIGSEGV gives "Signal: 11 (" and cannot match
        // a longer number.
        EXPECT_TRUE(dump.contains(QStringLiteral("\nSignal: %1 (").arg(c.signal))) << qPrintable(dump);
#if defined(__x86_64__)
        // The rip register exists only on x86-64.
        EXPECT_TRUE(dump.contains(QStringLiteral("\n  rip 0x"))) << qPrintable(dump);
#endif
        EXPECT_TRUE(dump.contains(QStringLiteral("\nBacktrace of the handler:\n  #0 0x"))) << qPrintable(dump);
        // The memory map names the probe's own image.
        const int map = dump.indexOf(QStringLiteral("\nMemory map:\n"));
        // Without a heading the index would be -1 and mid() would return the whole dump, letting a
        // path mentioned elsewhere pass the check below.
        ASSERT_GT(map, 0);
        EXPECT_TRUE(dump.mid(map).contains(QStringLiteral(PDFVELLIX_CRASH_PROBE)));
    }
}

TEST(CrashHandler, SecondCrashAppendsItsReportWithoutAnotherLogCopy)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Both runs share the folder, so the second one meets the state file left by the first. Two
    // report headings but a single marker, that of null-read, show that only the report was added.
    runProbe(folder.path(), "null-read");
    runProbe(folder.path(), "divide");
    const QString state = QString::fromUtf8(readAll(folder.filePath(QLatin1String(diagnostics::kProgramStateFileName))));
    EXPECT_EQ(state.count(QStringLiteral("******UNHANDLED EXCEPTION*******")), 2);
    EXPECT_EQ(state.count(QStringLiteral("probe marker")), 1);
    EXPECT_TRUE(state.contains(QStringLiteral("probe marker before the null-read crash")));
    EXPECT_LT(state.indexOf(QStringLiteral("Access Violation")), state.indexOf(QStringLiteral("Integer Divide by Zero")));
}

// The handler starts the restarter, which waits for the crashed process to
// end and starts the program again; that start finds the report pending.
TEST(CrashHandler, RestarterStartsTheProgramAgainWhichFindsTheReport)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The folder is passed in the environment as well as an argument, since a process started
    // later inherits the environment by default.
    environment.insert(QStringLiteral("CRASH_PROBE_FOLDER"), folder.path());
    const ProbeRun run = runProbe(folder.path(), "null-read", {QStringLiteral(PDFVELLIX_RESTARTER)}, environment);
    EXPECT_EQ(run.status, QProcess::CrashExit);
    const QString answer = folder.filePath(QStringLiteral("relaunched.txt"));
    // The relaunched program is no child of this test, so its answer is polled for: 300 rounds of
    // 100 ms, about 30 seconds at most.
    for (int waited = 0; waited < 300 && readAll(answer).isEmpty(); ++waited)
        QThread::msleep(100);
    EXPECT_EQ(readAll(answer), QByteArray("pending"));
}

TEST(CrashHandler, NoRestartWhenTheEnvironmentSaysSo)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CRASH_PROBE_FOLDER"), folder.path());
    environment.insert(QStringLiteral("PDFVELLIX_NO_RESTART"), QStringLiteral("1"));
    // Without an explicit restarter the probe keeps the handler's default,
    // which the variable switches off even when the default exists.
    const QString besideProbe = QFileInfo(QStringLiteral(PDFVELLIX_CRASH_PROBE)).absolutePath() + QStringLiteral("/")
        + QLatin1String(diagnostics::kRestarterName);
    // Puts a restarter under the default name beside the probe, so that a missing relaunch cannot
    // be put down to a missing restarter. The link fails if that name is already taken, and then
    // the existing file is left alone below.
    const bool linked = QFile::link(QStringLiteral(PDFVELLIX_RESTARTER), besideProbe);
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(PDFVELLIX_CRASH_PROBE), {folder.path(), QStringLiteral("null-read"), QStringLiteral("default")});
    ASSERT_TRUE(probe.waitForFinished(60000));
    // An absence can only be checked after a pause, which gives an unwanted restart time to leave
    // its answer.
    QThread::msleep(1500);
    if (linked)
        QFile::remove(besideProbe);
    // Shows that the crash was handled, so the missing answer file does not merely mean that the
    // probe never got that far.
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QLatin1String(diagnostics::kProgramStateFileName))));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("relaunched.txt"))));
}

TEST(Restarter, RunsOnlyABareProgramNameOfItsWorkingDirectory)
{
    struct Case {
        QStringList arguments;
        int exitCode;
    };
    // Exit code 2 stands for refused arguments and 3 for an acceptable name with no program behind
    // it. The first two cases differ: no argument at all against one empty argument.
    const Case cases[] = {
        {{}, 2},
        {{QString()}, 2},
        {{QStringLiteral(".")}, 2},
        {{QStringLiteral("..")}, 2},
        {{QStringLiteral("../crash_probe")}, 2},
        {{QStringLiteral("/bin/true")}, 2},
        {{QStringLiteral("a"), QStringLiteral("b")}, 2},
        {{QStringLiteral("no_such_program")}, 3},
    };
    for (const Case &c : cases) {
        QProcess restarter;
        restarter.setWorkingDirectory(QFileInfo(QStringLiteral(PDFVELLIX_CRASH_PROBE)).absolutePath());
        restarter.start(QStringLiteral(PDFVELLIX_RESTARTER), c.arguments);
        ASSERT_TRUE(restarter.waitForFinished(10000));
        EXPECT_EQ(restarter.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(restarter.exitCode(), c.exitCode) << qPrintable(c.arguments.join(QLatin1Char('|')));
    }
}

TEST(CrashHandler, PendingReportAndRemovalTouchOnlyTheReportFiles)
{
    QTemporaryDir folder;
    QTemporaryDir outside;
    ASSERT_TRUE(folder.isValid() && outside.isValid());
    // The report folder is derived from the log file's path: the folder that holds log.txt.
    diagnostics::CrashHandler handler(folder.filePath(QStringLiteral("log.txt")));
    handler.setEditionIdentifier(QStringLiteral("PDF_X.1"));
    EXPECT_EQ(handler.reportFolder(), folder.path());
    EXPECT_FALSE(handler.reportPending());

    writeFile(folder.filePath(QLatin1String(diagnostics::kDumpFileName)), "dump");
    EXPECT_TRUE(handler.reportPending());
    // Removed again so that the state file is tested alone; either file is enough to make a report
    // pending.
    QFile::remove(folder.filePath(QLatin1String(diagnostics::kDumpFileName)));
    writeFile(folder.filePath(QLatin1String(diagnostics::kProgramStateFileName)), "state");
    EXPECT_TRUE(handler.reportPending());

    // The dump is a link to a file elsewhere: the link goes, the file stays.
    const QString target = outside.filePath(QStringLiteral("precious.txt"));
    writeFile(target, "keep me");
    ASSERT_TRUE(QFile::link(target, folder.filePath(QLatin1String(diagnostics::kDumpFileName))));
    for (const char *name : {diagnostics::kUserDescriptionFileName, diagnostics::kUserInfoFileName, diagnostics::kLogFileName})
        writeFile(folder.filePath(QLatin1String(name)), "x");
    // The archive's name follows the edition set above, with PDF_X.1 appearing as PDF_X-1_.
    writeFile(folder.filePath(QStringLiteral("PDF_X-1_.zip")), "zip");
    writeFile(folder.filePath(QStringLiteral("other.txt")), "x");

    handler.removeReportFiles();
    EXPECT_FALSE(handler.reportPending());
    // QDir::System also lists links whose target is gone, so a leftover of that kind would show up
    // here.
    QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::System);
    left.sort();
    EXPECT_EQ(left, (QStringList{QStringLiteral("log.txt"), QStringLiteral("other.txt")}));
    EXPECT_EQ(readAll(target), QByteArray("keep me"));
}

} // namespace
