#include "OutputNaming.h"

#include <QDir>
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

OutputTarget uniqueOutputTarget(const QString &folder, const QString &sourcePath, OutputFormat format)
{
    const QDir dir(QDir::fromNativeSeparators(folder));
    const QString baseName = QFileInfo(QDir::fromNativeSeparators(sourcePath)).completeBaseName();
    const QString ending = outputEnding(format);
    const bool appendCounter = outputIsFolder(format);

    QString name = baseName + ending;
    for (int k = 0; QFileInfo::exists(dir.filePath(name)); ) {
        const QString previous = QStringLiteral(" (%1)").arg(k);
        const int at = name.lastIndexOf(previous);
        if (at >= 0)
            name.remove(at, previous.size());
        ++k;
        const QString counter = QStringLiteral(" (%1)").arg(k);
        if (appendCounter)
            name += counter;
        else
            name.insert(baseName.size(), counter);
    }
    return {name, QDir::toNativeSeparators(dir.filePath(name))};
}

bool ensureFolder(const QString &folder)
{
    const QString path = QDir::fromNativeSeparators(folder);
    return QFileInfo(path).isDir() || QDir().mkpath(path);
}

bool prepareOutputTarget(const QString &folder, const QString &sourcePath, OutputFormat format,
                         OutputTarget &target)
{
    target = uniqueOutputTarget(folder, sourcePath, format);
    if (outputIsFolder(format) && !QDir().mkpath(QDir::fromNativeSeparators(target.path))) {
        target = OutputTarget();
        return false;
    }
    return true;
}

void applyOutputTarget(ConvFileInfo &file, const OutputTarget &target)
{
    setField(file.outputName, target.name);
    setField(file.outputPath, target.path);
}
