// Process entry of the desktop application: one instance per executable,
// the log and the crash handler, the settings and translation, the main
// window, the event loop.

#include "BuildSettings.h"
#include "ConvClientApp.h"
#include "ConvClientDlg.h"
#include "CrashHandler.h"
#include "MCsBugReportDialog.h"
#include "ORVANE_Log.h"
#include "PageExtraction.h"
#include "PageTables.h"
#include "PictureOutput.h"
#include "StartFiles.h"
#include "TextPageDriver.h"
#include "HtmlPageDriver.h"
#include "XlsxPageDriver.h"
#include "EpubPageDriver.h"
#include "OfficePageDriver.h"

#include <QDir>
#include <QFontDatabase>
#include <QIcon>
#include <QMessageBox>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--version") == 0 || qstrcmp(argv[i], "-v") == 0) {
            std::printf("pdfvellix %s\n", PDFVELLIX_VERSION);
            return 0;
        }
    }
    auto app = std::make_unique<ConvClientApp>(argc, argv);
    const QStringList startFiles = startup::filesFromArguments(QCoreApplication::arguments(), QDir::currentPath());
    // The layout module's parts of the conversion engine.
    layout::installTableDetection();
    layout::installTextDriver();
    layout::installHtmlDriver();
    layout::installXlsxDriver();
    layout::installEpubDriver();
    layout::installOfficeDriver();
    pictures::installPictureDriver();
    // Font names in the outputs are matched against the installed families.
    setFontFamilySource([] { return QFontDatabase::families(); });
    // Named first so that the log's fallback folder (for an installation
    // whose program folder is read-only) is this application's.
    QCoreApplication::setOrganizationName(QStringLiteral("Calvoro"));
    QCoreApplication::setApplicationName(QStringLiteral("PDFVellix"));

    if (app->isRunning()) {
        // Files given to a second start go to the running window.
        if (!startFiles.isEmpty() && app->sendMessage(startup::openFilesMessage(startFiles), 10000))
            return 0;
        // No catalogue is loaded yet: the source texts are shown.
        QMessageBox::information(nullptr, QCoreApplication::translate("Main", "Pdf Converter"),
                                 QCoreApplication::translate("Main", "Pdf Converter already running, please find "
                                                                     "it on Taskbar or Notify below."),
                                 QMessageBox::Ok);
        app->sendMessage(QObject::tr("Duplicated Application Notification"), 10000);
        return 0;
    }

    ORVANE_Log *log = ORVANE_Log::instance();
    qInfo("PDFVellix starts; log in %s", qPrintable(log->fileName()));
    // From here a crash leaves a report beside the log; the report of an
    // earlier crash is offered once and then removed.
    diagnostics::CrashHandler crashHandler(log->fileName());
    crashHandler.setEditionIdentifier(QStringLiteral(PDFVELLIX_EDITION));
    offerPendingCrashReport(crashHandler);

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/res/icon.png")));

    if (!app->loadConfig()) {
        app->releaseConfig();
        return 0;
    }

    auto window = std::make_unique<ConvClientDlg>(*app->config());
    window->setWindowTitle(QStringLiteral("Orvane PDF Vellix"));
    app->setActivationWindow(window.get(), true);
    // Closing the window ends the run.
    QObject::connect(window.get(), &QDialog::finished, app.get(), &QCoreApplication::quit);
    window->show();
    startup::forwardOpenFiles(app->singleInstance(), *window);
    if (!startFiles.isEmpty())
        window->openFiles(startFiles);

    const int result = app->execAndSave();
    window.reset();
    app.reset();
    return result;
}
