#include "OutputNaming.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString outputEnding(OutputFormat format)
{
    switch (format) {
    case OutputFormat::Word: return QStringLiteral(".docx");
    case OutputFormat::Excel: return QStringLiteral(".xlsx");
    case OutputFormat::PowerPoint: return QStringLiteral(".pptx");
    case OutputFormat::Epub: return QStringLiteral(".epub");
    case OutputFormat::Text:
    case OutputFormat::Ocr: return QStringLiteral(".txt");
    case OutputFormat::Image: return QStringLiteral("_imgs");
    case OutputFormat::Html: return QString();
    }
    return QString();
}

bool outputIsFolder(OutputFormat format)
{
    return format == OutputFormat::Image || format == OutputFormat::Html;
}

QString destinationFolder(const QString &sourcePath, bool sameFolder, const QString &chosenFolder)
{
    if (sameFolder)
        return QFileInfo(QDir::fromNativeSeparators(sourcePath)).absolutePath();
    return QDir::cleanPath(QDir(QDir::fromNativeSeparators(chosenFolder)).absolutePath());
}

namespace {

// The k-th candidate name: A.docx, A (1).docx, ... for files, A_imgs,
// A_imgs (1), ... for folders. The counter is placed, never searched for, so
// a source named "A (0).pdf" gives "A (0).txt", then "A (0) (1).txt".
QString candidateName(const QString &baseName, const QString &ending, bool isFolder, int k)
{
    const QString counter = k > 0 ? QStringLiteral(" (%1)").arg(k) : QString();
    return isFolder ? baseName + ending + counter : baseName + counter + ending;
}

} // namespace

OutputTarget uniqueOutputTarget(const QString &folder, const QString &sourcePath, OutputFormat format)
{
    const QDir dir(QDir::fromNativeSeparators(folder));
    const QString baseName = QFileInfo(QDir::fromNativeSeparators(sourcePath)).completeBaseName();
    const QString ending = outputEnding(format);
    QString name;
    for (int k = 0;; ++k) {
        name = candidateName(baseName, ending, outputIsFolder(format), k);
        // exists() is false for a dangling link: test the link itself too.
        const QFileInfo entry(dir.filePath(name));
        if (!entry.exists() && !entry.isSymLink())
            break;
    }
    return {name, QDir::toNativeSeparators(dir.filePath(name))};
}

bool ensureFolder(const QString &folder)
{
    const QString path = QDir::fromNativeSeparators(folder);
    return QFileInfo(path).isDir() || QDir().mkpath(path);
}

bool prepareOutputTarget(const QString &folder, const QString &sourcePath, OutputFormat format,
                         OutputTarget &target, QString *error)
{
    // The name is taken by creating it: a file created exclusively (or a
    // folder created by us), so a run beside us or a user creating that name
    // meanwhile makes us move on to the next name instead of sharing it.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        target = uniqueOutputTarget(folder, sourcePath, format);
        const QString path = QDir::fromNativeSeparators(target.path);
        if (target.path.size() >= kPathUnits) {
            if (error)
                *error = QStringLiteral("the output path is longer than %1 characters: %2").arg(kPathUnits - 1).arg(target.path);
            target = OutputTarget();
            return false;
        }
        bool taken = false;
        if (outputIsFolder(format)) {
            taken = QDir().mkdir(path);
        } else {
            QFile reservation(path);
            taken = reservation.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        }
        if (taken)
            return true;
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            break; // refused for another reason than a name taken meanwhile
    }
    if (error)
        *error = QStringLiteral("cannot create %1 in %2").arg(target.name, QDir::toNativeSeparators(folder));
    target = OutputTarget();
    return false;
}

void releaseOutputTarget(const OutputTarget &target)
{
    const QString path = QDir::fromNativeSeparators(target.path);
    const QFileInfo entry(path);
    if (entry.isSymLink())
        return;
    if (entry.isDir())
        QDir().rmdir(path); // only when left empty
    else if (entry.isFile() && entry.size() == 0)
        QFile::remove(path);
}

void removeUnfinishedOutput(const OutputTarget &target)
{
    if (target.path.isEmpty())
        return;
    const QFileInfo output(QDir::fromNativeSeparators(target.path));
    const QString name = output.fileName();
    const QDir folder(output.absolutePath());
    // Files written through OutputFile, and the two steps of a package save.
    const QStringList filePatterns{QLatin1Char('.') + name + QStringLiteral(".part-*"),
                                   QLatin1Char('.') + name + QStringLiteral(".qbk-*"),
                                   name + QStringLiteral(".qbk"), name + QStringLiteral(".qbk.qbk")};
    for (const QFileInfo &entry : folder.entryInfoList(filePatterns, QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(entry.filePath());
    // A folder output staged under ".NAME-XXXXXX" (six characters, see StagedFolder).
    const QStringList stagingPattern{QLatin1Char('.') + name + QStringLiteral("-??????")};
    // Staging is always a real folder: a link of that name is not ours.
    for (const QFileInfo &entry : folder.entryInfoList(stagingPattern, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks))
        QDir(entry.filePath()).removeRecursively(); // removes links inside, never their targets
    releaseOutputTarget(target);
}

void applyOutputTarget(ConvFileInfo &file, const OutputTarget &target)
{
    setField(file.outputName, target.name);
    setField(file.outputPath, target.path);
}
