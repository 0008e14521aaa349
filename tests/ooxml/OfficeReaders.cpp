/*
 * Starts external programs and turns what they report into a ToolRun, a reason string, text or a
 * page count. Program launches go through run(), which blocks until the program ends or its time
 * is up. The two Missing functions tell a caller whether the tools are there;
 * convertWithLibreOffice then leaves a PDF whose path can be handed to pdfText and pdfPageCount.
 */
#include "OfficeReaders.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QTemporaryDir>

namespace {

// ok needs a normal exit and code 0, so a crash, a failed start and a timeout all come back false;
// the last two put a short message in output.
ToolRun run(const QString &program, const QStringList &arguments, int timeoutMs = 240000)
{
    ToolRun result;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        result.output = program + QStringLiteral(" did not start");
        return result;
    }
    if (!process.waitForFinished(timeoutMs)) {
        // Wait for the killed process to end before QProcess is destroyed. Whatever it had printed
        // is dropped in favour of the message.
        process.kill();
        process.waitForFinished();
        result.output = program + QStringLiteral(" timed out");
        return result;
    }
    result.output = QString::fromUtf8(process.readAll());
    result.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return result;
}

// Debian's interpreter, which has the distribution's python3-docx, before
// any other python3 on the path.
QString pythonPath()
{
    const QString system = QStringLiteral("/usr/bin/python3");
    return QFileInfo(system).isExecutable() ? system : QStringLiteral("python3");
}

QString sofficePath() { return QStandardPaths::findExecutable(QStringLiteral("soffice")); }

} // namespace

QString libreOfficeMissing()
{
    if (sofficePath().isEmpty())
        return QStringLiteral("LibreOffice (soffice) is not installed");
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return QStringLiteral("poppler-utils (pdftotext) is not installed");
    return {};
}

QString pythonDocxMissing()
{
    // Tries the import in the interpreter that runPython and runPythonFile use, so a module
    // installed only for another python3 does not count.
    return run(pythonPath(), {QStringLiteral("-c"), QStringLiteral("import docx")}).ok
               ? QString()
               : QStringLiteral("python3 with python-docx is not installed");
}

ToolRun convertWithLibreOffice(const QString &document, const QString &importFilter, const QString &outFolder,
                               QString *pdfPath)
{
    // A throwaway profile per run, so runs never share an instance or a lock.
    QTemporaryDir profile;
    const QStringList arguments{
        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
        QStringLiteral("--headless"), QStringLiteral("--invisible"), QStringLiteral("--nologo"),
        QStringLiteral("--norestore"), QStringLiteral("--nolockcheck"), QStringLiteral("--nodefault"),
        QStringLiteral("--infilter=") + importFilter, QStringLiteral("--convert-to"), QStringLiteral("pdf"),
        QStringLiteral("--outdir"), outFolder, document};
    *pdfPath = QDir(outFolder).filePath(QFileInfo(document).completeBaseName() + QStringLiteral(".pdf"));
    ToolRun result;
    // A fresh profile sometimes restarts once without converting.
    for (int attempt = 0; attempt < 2 && !QFileInfo::exists(*pdfPath); ++attempt)
        result = run(sofficePath(), arguments);
    // The file decides, not the exit code: the value from run() is overwritten, and a missing or
    // empty PDF has size 0 and gives false.
    result.ok = QFileInfo(*pdfPath).size() > 0;
    return result;
}

ToolRun runProgram(const QString &program, const QStringList &arguments) { return run(program, arguments); }

ToolRun runPythonFile(const QString &scriptPath, const QStringList &arguments)
{
    return run(pythonPath(), QStringList{scriptPath} + arguments);
}

ToolRun runPython(const QString &script, const QString &document)
{
    // With -c the document path reaches the script as sys.argv[1]. The limit is one minute instead
    // of the default four.
    return run(pythonPath(), {QStringLiteral("-c"), script, document}, 60000);
}

QString pdfText(const QString &pdfPath)
{
    // The final "-" sends the text to standard output, where run() captures it.
    const ToolRun text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
    return text.ok ? text.output : QString();
}

int pdfPageCount(const QString &pdfPath)
{
    const ToolRun info = run(QStringLiteral("pdfinfo"), {pdfPath});
    // A line such as "Pages:   3" yields 3.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info.output);
    return info.ok && match.hasMatch() ? match.captured(1).toInt() : -1;
}
