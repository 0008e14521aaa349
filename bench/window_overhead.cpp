// Per-file overhead of the desktop window's conversion run against the
// command-line path, in one run on the same files: N small PDFs (three text
// pages each, built here) are converted to Text once by the worker alone,
// started again as soon as the previous file ends (what the command-line
// converter does), and once through the main window's run. The difference
// per file is what the window adds between files; the goal is that the
// window's total stays within 10 % of the command line's.
//
//   window_overhead [FILES]      (default 200; offscreen platform)

#include "ConvClientApp.h"
#include "ConvClientDlg.h"
#include "ConvManager.h"
#include "EnvConfig.h"
#include "PdfBuilder.h"
#include "TextPageDriver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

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

double commandLineSeconds(const QStringList &files, const QString &outputFolder)
{
    ConvManager worker;
    const ConversionOptions options = makeConversionOptions();
    QElapsedTimer clock;
    clock.start();
    int index = 0;
    for (const QString &path : files) {
        ConvFileInfo file = makeConvFileInfo(QDir::toNativeSeparators(path));
        file.format = quint8(OutputFormat::Text);
        setField(file.pageRange, QByteArrayLiteral("All"));
        file.pageCount = 3; // what loading the file would have counted
        setField(file.outputPath, QDir(outputFolder).filePath(QStringLiteral("cli-%1.txt").arg(++index)));
        worker.startAfterWait(file, options);
        worker.wait();
    }
    return clock.elapsed() / 1000.0;
}

double windowSeconds(const QStringList &files, const QString &outputFolder)
{
    EnvConfig config;
    config.iSelectedFormat = unsigned(OutputFormat::Text);
    config.bDstFolderType = false;
    config.sDstFolderPath = QDir::toNativeSeparators(outputFolder);
    QuietWindow window(config);
    window.addPaths(files);
    while (window.currentList().size() < files.size())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QElapsedTimer clock;
    clock.start();
    window.convert();
    while (window.isConverting() || window.convManager().isRunning())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return clock.elapsed() / 1000.0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const int count = argc > 1 ? std::atoi(argv[1]) : 200;
    QTemporaryDir work;
    ConvClientApp app(argc, argv, work.filePath(QStringLiteral("bench-instance")));
    QCoreApplication::setOrganizationName(QStringLiteral("Calvoro"));
    QCoreApplication::setApplicationName(QStringLiteral("PDFVellixBench"));
    layout::installTextDriver();
    if (!work.isValid() || count < 1)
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
    QDir(work.path()).mkdir(QStringLiteral("cli"));
    QDir(work.path()).mkdir(QStringLiteral("window"));

    const double cli = commandLineSeconds(files, work.filePath(QStringLiteral("cli")));
    const double window = windowSeconds(files, work.filePath(QStringLiteral("window")));
    // Both halves must have converted every file, or the times compare nothing.
    for (const char *half : {"cli", "window"}) {
        const qsizetype written = QDir(work.filePath(QLatin1String(half))).entryList({QStringLiteral("*.txt")}, QDir::Files).size();
        if (written != count) {
            std::fprintf(stderr, "%s: %d of %d files converted\n", half, int(written), count);
            return 1;
        }
    }
    std::printf("| files | command line s | window s | window / command line | window overhead per file ms |\n");
    std::printf("|---|---|---|---|---|\n");
    std::printf("| %d | %.2f | %.2f | %.2f | %.1f |\n", count, cli, window, window / cli,
                (window - cli) * 1000.0 / count);
    return 0;
}
