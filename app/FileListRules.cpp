/*
 * Free functions that share no state: each answers from its arguments, and the drop and folder
 * functions also look at the disk. One suffix list governs drops, because hasListedSuffix() tests
 * single files against it and walkFolder() receives patterns built from it. countSkippedDrops()
 * gets part of its answer by running collectDroppedFiles() for the opposite kind.
 */
#include "FileListRules.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace filelist {

// The unit is chosen before rounding: 1536 gives "1.50KB", while 1048575 is still below the MB
// limit and gives "1024.00KB".
QString sizeText(qint64 bytes)
{
    if (bytes < 1024)
        return QString::number(double(bytes), 'g', 6) + QStringLiteral("B");
    if (bytes < 1048576)
        return QString::number(double(bytes) / 1024.0, 'f', 2) + QStringLiteral("KB");
    if (bytes < 1073741824)
        return QString::number(double(bytes) / 1048576.0, 'f', 2) + QStringLiteral("MB");
    return QString();
}

namespace {

bool isPageNumber(const QString &piece, int pageCount)
{
    bool ok = false;
    const int page = piece.trimmed().toInt(&ok);
    return ok && page >= 1 && page <= pageCount;
}

} // namespace

bool isValidPageText(const QString &text, int pageCount)
{
    if (text == QStringLiteral("All"))
        return true;
    // Empty parts are kept so that they fail the number test. "1, 3-5" splits into "1" and "3-5",
    // whose ends 3 and 5 are checked separately; "1,,3" and "3-" each leave an empty part and are
    // refused.
    const QStringList pieces = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (const QString &rawPiece : pieces) {
        const QString piece = rawPiece.trimmed();
        if (!piece.contains(QLatin1Char('-'))) {
            if (!isPageNumber(piece, pageCount))
                return false;
            continue;
        }
        const QStringList ends = piece.split(QLatin1Char('-'), Qt::KeepEmptyParts);
        for (const QString &end : ends) {
            if (!isPageNumber(end, pageCount))
                return false;
        }
    }
    return true;
}

namespace {

QStringList listedSuffixes(bool pictureKind)
{
    if (pictureKind)
        return {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("bmp"), QStringLiteral("tif"),
                QStringLiteral("tiff")};
    return {QStringLiteral("pdf")};
}

// A folder's own matching files first, then each subfolder in turn.
void walkFolder(const QString &folder, const QString &pattern, QStringList &found)
{
    const QDir dir(folder);
    // QDir matches name patterns without regard to case by default, which agrees with the
    // toLower() in hasListedSuffix().
    const QStringList files = dir.entryList({pattern}, QDir::Files, QDir::Name);
    for (const QString &name : files)
        found.append(dir.filePath(name));
    const QStringList subfolders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : subfolders)
        walkFolder(dir.filePath(name), pattern, found);
}

} // namespace

bool hasListedSuffix(const QString &fileName, bool pictureKind)
{
    return listedSuffixes(pictureKind).contains(QFileInfo(fileName).suffix().toLower());
}

// Returns absolute paths in drop order. A file dropped together with its own folder is listed
// twice, since duplicates are not removed here.
QStringList collectDroppedFiles(const QStringList &paths, bool pictureKind)
{
    QStringList found;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            for (const QString &suffix : listedSuffixes(pictureKind))
                walkFolder(info.absoluteFilePath(), QStringLiteral("*.") + suffix, found);
        } else if (info.isFile() && hasListedSuffix(path, pictureKind)) {
            found.append(info.absoluteFilePath());
        }
    }
    return found;
}

int countSkippedDrops(const QStringList &paths, bool pictureKind)
{
    int skipped = int(collectDroppedFiles(paths, !pictureKind).size());
    // The walk above found the files of the other kind; this loop adds directly dropped files of
    // neither kind. For a PDF list, a.pdf, b.png and c.txt give 1 + 1 = 2. Unlisted files inside
    // folders are not counted.
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.isFile() && !hasListedSuffix(path, pictureKind) && !hasListedSuffix(path, !pictureKind))
            ++skipped;
    }
    return skipped;
}

// Creating a file settles the question where permission flags can mislead, as with Windows access
// lists.
bool folderIsWritable(const QString &folder)
{
    const QString path = QDir::fromNativeSeparators(folder);
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return false;
    QTemporaryFile probe(QDir(path).filePath(QStringLiteral(".pdfvellix_write_test_XXXXXX")));
    if (!probe.open())
        return false;
    probe.close();
    return probe.remove();
}

// A result outside the four tested values counts in the total only, so the other three counts may
// add up to less.
RunCounts countResults(const QList<int> &results)
{
    RunCounts counts;
    counts.total = int(results.size());
    for (int result : results) {
        if (result == ConvSucceeded)
            ++counts.succeeded;
        else if (result == ConvFailed || result == ConvCannotOpen)
            ++counts.failed;
        else if (result == ConvSkipped)
            ++counts.skipped;
    }
    return counts;
}

} // namespace filelist
