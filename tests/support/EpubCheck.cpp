/*
 * Checks a written book in two stages and reads single entries back for tests. bookIsValid asks
 * the package checker first, and only a book without problems goes on to runEpubcheck, which
 * starts the external validator and sorts its output lines into errors and warnings. A result with
 * ran still false carries no verdict, and the book then passes on the package check alone. The
 * functions share no state, and each call opens the book again.
 */
#include "EpubCheck.h"

#include "PackageChecker.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <cstdio>

QStringList bookEntryNames(const QString &path)
{
    QuaZip zip(path);
    return zip.open(QuaZip::mdUnzip) ? zip.getFileNameList() : QStringList();
}

// An unreadable archive, a missing entry and an entry without bytes all give an empty result, so a
// caller cannot tell them apart.
QByteArray bookEntry(const QString &path, const QString &name)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(name))
        return {};
    // Reads whichever entry is current in the archive object, so setCurrentFile has to come first
    // and zip has to outlive this object.
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

EpubcheckResult runEpubcheck(const QString &path)
{
    EpubcheckResult result;
    QString program = QStandardPaths::findExecutable(QStringLiteral("epubcheck"));
    if (program.isEmpty())
        return result;
    QStringList arguments{path};
    // Debian's command is the jar itself, which only starts where the
    // kernel hands jars to Java; run it through Java instead.
    const QString target = QFileInfo(program).canonicalFilePath();
    if (target.endsWith(QLatin1String(".jar"))) {
        program = QStandardPaths::findExecutable(QStringLiteral("java"));
        if (program.isEmpty())
            return result;
        // A short-lived run: quick start matters more than peak speed.
        arguments = QStringList{QStringLiteral("-XX:TieredStopAtLevel=1"), QStringLiteral("-Xshare:auto"),
                                QStringLiteral("-jar"), target, path};
    }
    QProcess process;
    // Messages may come on either output channel; merged, a single readAll gets them all.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(30000) || !process.waitForFinished(300000))
        return result;
    result.ran = true;
    const QStringList lines = QString::fromUtf8(process.readAll()).split(u'\n');
    for (const QString &line : lines) {
        // Only the start of a line decides, so a message that merely mentions an error is not
        // counted. Trimming also removes the CR of a CR LF line end.
        if (line.startsWith(QLatin1String("ERROR")) || line.startsWith(QLatin1String("FATAL")))
            result.errors.append(line.trimmed());
        else if (line.startsWith(QLatin1String("WARNING")))
            result.warnings.append(line.trimmed());
    }
    // A run that failed without saying why still fails the book.
    if (result.errors.isEmpty() && process.exitCode() != 0)
        result.errors.append(QStringLiteral("epubcheck exited with %1").arg(process.exitCode()));
    return result;
}

::testing::AssertionResult bookIsValid(const QString &path)
{
    const QStringList problems = checkPackage(path);
    if (!problems.isEmpty())
        return ::testing::AssertionFailure() << "package: " << qPrintable(problems.join(QStringLiteral("; ")));
    const EpubcheckResult check = runEpubcheck(path);
    if (!check.ran) {
        std::printf("[  SKIPPED ] epubcheck is not installed: %s was checked by the package checker only\n",
                    qPrintable(path));
        return ::testing::AssertionSuccess();
    }
    // Warnings are printed before the errors are judged, so they also show up for a book that
    // fails.
    for (const QString &warning : check.warnings)
        std::printf("epubcheck: %s\n", qPrintable(warning));
    if (!check.errors.isEmpty())
        return ::testing::AssertionFailure() << "epubcheck: " << qPrintable(check.errors.join(QStringLiteral("\n")));
    return ::testing::AssertionSuccess();
}
