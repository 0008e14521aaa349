/*
 * Stores what the user adds to a crash report and packs the report files into one ZIP archive.
 * Both jobs write under a temporary name first and replace the final file at the end.
 * writeReportArchive opens the archive and passes it to addFile for each path in turn; addFile
 * reports trouble only as a warning, so one unreadable file does not stop the rest.
 */
#include "CrashReportArchive.h"

#include "CrashReportFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <zlib.h>

namespace diagnostics {

namespace {

constexpr qint64 kCopyBlock = 4096;

bool writeUtf8(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The result needs no test here: QSaveFile remembers a failed write, and commit then returns
    // false and leaves an existing file untouched.
    file.write(text.toUtf8());
    return file.commit();
}

void addFile(QuaZip &zip, const QString &archivePath, const QString &filePath)
{
    const QByteArray source = QFile::encodeName(filePath);
    const QByteArray target = QFile::encodeName(archivePath);
    QFile input(filePath);
    if (!input.open(QIODevice::ReadOnly)) {
        qWarning("Couldn't open %s", source.constData());
        return;
    }
    const QString name = QFileInfo(filePath).fileName();
    QuaZipFile output(&zip);
    if (!output.open(QIODevice::WriteOnly, QuaZipNewInfo(name, filePath), nullptr, 0, Z_DEFLATED)) {
        qWarning("Couldn't open %s in %s", name.toUtf8().constData(), target.constData());
        return;
    }
    char block[kCopyBlock];
    for (;;) {
        const qint64 got = input.read(block, kCopyBlock);
        if (got < 0) {
            qWarning("Couldn't read %s", source.constData());
            break;
        }
        if (got == 0)
            break;
        if (output.write(block, got) != got) {
            qWarning("Couldn't write to %s in %s", name.toUtf8().constData(), target.constData());
            break;
        }
    }
    // Also reached after a read or write error, because the entry must be closed before the next
    // one can be opened in the same archive.
    output.close();
}

} // namespace

bool writeUserFiles(const QString &folder, const QString &description, const QString &email, const QString &name)
{
    const QDir dir(folder);
    const QString userInfo = email.isEmpty() ? QStringLiteral("The user gave no e-mail address.\n")
                                             : email + QStringLiteral("\n\n") + name + QLatin1Char('\n');
    // Both results are stored before they are combined, so the second file is written even when
    // the first fails.
    const bool described = writeUtf8(dir.filePath(QLatin1String(kUserDescriptionFileName)), description);
    const bool identified = writeUtf8(dir.filePath(QLatin1String(kUserInfoFileName)), userInfo);
    return described && identified;
}

bool writeReportArchive(const QString &archivePath, const QStringList &filePaths)
{
    const QString partial = archivePath + QStringLiteral(".part");
    QFile::remove(partial);
    {
        QuaZip zip(partial);
        if (!zip.open(QuaZip::mdCreate)) {
            qWarning("Couldn't create %s", QFile::encodeName(partial).constData());
            return false;
        }
        for (const QString &path : filePaths)
            addFile(zip, archivePath, path);
        zip.close();
        // Checked after close, which writes the ZIP directory and can itself fail.
        if (zip.getZipError() != 0) {
            QFile::remove(partial);
            return false;
        }
    }
    // QFile::rename does not overwrite an existing file, so the old archive has to go first.
    QFile::remove(archivePath);
    return QFile::rename(partial, archivePath);
}

} // namespace diagnostics
