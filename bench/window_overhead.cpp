// Per-file overhead of the desktop window's conversion run against the
// command-line path, in one run on the same files: N small PDFs (three text
// pages each, built here) are converted to Text once by the worker alone,
// each file named and started as soon as the previous one ends (what the
// command-line converter does), and once through the main window's run. The
// difference per file is what the window adds between files; the goal is
// that the window's total stays within 10 % of the command line's.
//
// Both wall-clock and CPU time (all threads of the process) are reported: on
// a shared machine the wall clock mostly measures the other processes, while
// CPU time shows the work the window adds. The halves alternate for ROUNDS
// rounds so that a change in the machine's load touches both.
//
//   window_overhead [FILES [ROUNDS]]      (default 200 files, 3 rounds; offscreen platform)

#include "ConvClientApp.h"
#include "ConvClientDlg.h"
#include "ConvManager.h"
#include "EnvConfig.h"
#include "OutputNaming.h"
#include "PdfBuilder.h"
#include "TextPageDriver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <ctime>
#include <cstdio>
#include <cstdlib>

namespace {

// Answers every message box (the summary at the end) without showing it.
class QuietWindow : public ConvClientDlg {
public:
    using ConvClientDlg::ConvClientDlg;

protected:
    QMessageBox::StandardButton ask(QMessageBox::Icon, const QString &, QMessageBox::StandardButtons buttons) override
    {
        return buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    }
};

struct Times {
    double wall = 0;
    double cpu = 0;
};

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Measures from construction to elapsed().
class Stopwatch {
public:
    Stopwatch() : m_cpuStart(processCpuSeconds()) { m_wall.start(); }
    Times elapsed() const { return {m_wall.nsecsElapsed() / 1e9, processCpuSeconds() - m_cpuStart}; }

private:
    QElapsedTimer m_wall;
    double m_cpuStart;
};

Times commandLineTimes(const QStringList &files, const QString &outputFolder)
{
    ConvManager worker;
    const ConversionOptions options = makeConversionOptions();
    const Stopwatch clock;
    for (const QString &path : files) {
        ConvFileInfo file = makeConvFileInfo(QDir::toNativeSeparators(path));
        file.format = quint8(OutputFormat::Text);
        setField(file.pageRange, QByteArrayLiteral("All"));
        file.pageCount = 3; // what loading the file would have counted
        // The output is named as the command line names it.
        OutputTarget target;
        if (!ensureFolder(outputFolder) || !prepareOutputTarget(outputFolder, path, OutputFormat::Text, target))
            continue;
        applyOutputTarget(file, target);
        worker.startAfterWait(file, options);
        worker.wait();
    }
    return clock.elapsed();
}

Times windowTimes(const QStringList &files, const QString &outputFolder)
{
    EnvConfig config;
    config.iSelectedFormat = unsigned(OutputFormat::Text);
    config.bDstFolderType = false;
    config.sDstFolderPath = QDir::toNativeSeparators(outputFolder);
    QuietWindow window(config);
    window.addPaths(files);
    // The one-argument overload blocks until events arrive; the one with a
    // time limit returns at once when none are pending, and a loop over it
    // would spin on a core the worker needs.
    while (window.currentList().size() < files.size())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const Stopwatch clock;
    window.convert();
    while (window.isConverting() || window.convManager().isRunning())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return clock.elapsed();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const int count = argc > 1 ? std::atoi(argv[1]) : 200;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    QTemporaryDir work;
    ConvClientApp app(argc, argv, work.filePath(QStringLiteral("bench-instance")));
    QCoreApplication::setOrganizationName(QStringLiteral("Calvoro"));
    QCoreApplication::setApplicationName(QStringLiteral("PDFVellixBench"));
    layout::installTextDriver();
    if (!work.isValid() || count < 1 || rounds < 1)
        return 1;

    QStringList files;
    PdfBuilder builder;
    for (int page = 1; page <= 3; ++page)
        builder.addTextPage("Page " + std::to_string(page) + " of a short document");
    for (int i = 0; i < count; ++i) {
        files.append(work.filePath(QStringLiteral("doc%1.pdf").arg(i)));
        if (!builder.save(files.last()))
            return 1;
    }
    std::printf("| round | files | command line s | window s | window / command line | overhead per file ms "
                "| command line CPU s | window CPU s | CPU window / command line | CPU overhead per file ms |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
    for (int round = 1; round <= rounds; ++round) {
        const QString cliFolder = work.filePath(QStringLiteral("cli%1").arg(round));
        const QString windowFolder = work.filePath(QStringLiteral("window%1").arg(round));
        QDir(work.path()).mkdir(QFileInfo(windowFolder).fileName());
        const Times cli = commandLineTimes(files, cliFolder);
        const Times window = windowTimes(files, windowFolder);
        // Both halves must have converted every file, or the times compare nothing.
        for (const QString &folder : {cliFolder, windowFolder}) {
            const qsizetype written = QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files).size();
            if (written != count) {
                std::fprintf(stderr, "%s: %d of %d files converted\n", qPrintable(folder), int(written), count);
                return 1;
            }
        }
        std::printf("| %d | %d | %.2f | %.2f | %.2f | %.1f | %.2f | %.2f | %.2f | %.1f |\n", round, count, cli.wall,
                    window.wall, window.wall / cli.wall, (window.wall - cli.wall) * 1000.0 / count, cli.cpu, window.cpu,
                    window.cpu / cli.cpu, (window.cpu - cli.cpu) * 1000.0 / count);
        std::fflush(stdout);
    }
    return 0;
}
