#include "PictureOutput.h"

#include "ConvProgress.h"
#include "Converter.h"
#include "Watermark.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace pictures {

namespace {

constexpr int kPageResolution = 300;

const char *const kPictureFormats[] = {"jpg", "png", "bmp", "gif", "tiff"};

// Saves the rendered page in the library's error scope; a failure is raised
// on the conversion's context (so it becomes the file's error) and reported.
bool savePageRender(fz_context *ctx, fz_pixmap *pixmap, const QString &path, const QByteArray &extension)
{
    const QByteArray file = QFile::encodeName(path);
    bool saved = true;
    fz_var(saved);
    fz_try(ctx)
        savePixmap(ctx, pixmap, file.constData(), extension);
    fz_catch(ctx)
        saved = false;
    if (!saved)
        QFile::remove(path); // an encoder may stop half-way through its file
    return saved;
}

class PictureOutputDriver : public OutputDriver {
public:
    bool begin(Converter &converter, const ConvFileInfo &file, const ConversionOptions &options) override;
    bool convertPage(Converter &converter, const ConvFileInfo &file, int ordinal, int pageNumber,
                     const ConversionOptions &options) override;
    bool finish(Converter &converter, const ConvFileInfo &file) override;
    void abandon(Converter &converter, const ConvFileInfo &file) override;

private:
    bool renderPage(Converter &converter, int pageNumber, const ConversionOptions &options);

    QByteArray m_extension;
    bool m_wholePages = false;
    QString m_target;
    // The record the extraction sees: its output folder is the staging folder.
    ConvFileInfo m_staged{};
    std::unique_ptr<QTemporaryDir> m_staging;
};

bool PictureOutputDriver::begin(Converter &, const ConvFileInfo &file, const ConversionOptions &options)
{
    m_extension = fieldText(options.imageFormat).toLatin1();
    m_wholePages = options.eachPageAnImage != 0;
    if (!isPictureFormat(m_extension)) {
        qWarning("error: unsupported picture format: %s", m_extension.constData());
        return false;
    }
    m_target = QDir::cleanPath(QDir::fromNativeSeparators(fieldText(file.outputPath)));
    const QFileInfo target(m_target);
    if (target.fileName().isEmpty() || (target.exists() && !target.isDir()))
        return false;
    const QString parent = target.absolutePath();
    if (!QDir().mkpath(parent))
        return false;
    m_staging = std::make_unique<QTemporaryDir>(parent + QStringLiteral("/.") + target.fileName()
                                                + QStringLiteral(".part-XXXXXX"));
    if (!m_staging->isValid()) {
        qWarning("error: cannot create a staging folder beside %s: %s", qUtf8Printable(m_target),
                 qUtf8Printable(m_staging->errorString()));
        m_staging.reset();
        return false;
    }
    m_staged = file;
    setField(m_staged.outputPath, QDir::toNativeSeparators(m_staging->path()));
    return true;
}

bool PictureOutputDriver::convertPage(Converter &converter, const ConvFileInfo &, int, int pageNumber,
                                      const ConversionOptions &options)
{
    if (!m_staging)
        return false;
    bool converted = false;
    if (m_wholePages) {
        converted = converter.extractPageData(pageNumber, kPageResolution, false, true, false, true, false, &m_staged,
                                              true, m_extension)
            && renderPage(converter, pageNumber, options);
    } else {
        // Only the pictures are wanted: the page itself is never rendered.
        converted = converter.extractPageData(pageNumber, kPageResolution, false, true, true, true, false, &m_staged,
                                              false, m_extension, false);
    }
    converter.releasePageData(false);
    conv::conversionProgress = conv::pageBandEnd.load();
    return converted;
}

bool PictureOutputDriver::renderPage(Converter &converter, int pageNumber, const ConversionOptions &options)
{
    fz_pixmap *page = converter.pagePixmap();
    fz_context *ctx = converter.pageData().context();
    if (!page || !ctx)
        return false;
    conv::setPageProgress(0.8f);
    if (options.applyWatermark
        && !watermark::stampWatermark(ctx, page, fieldText(options.watermarkText), options.watermarkAngle,
                           options.watermarkOpacity, watermark::watermarkFolder(converter.applicationFolder())))
        return false;
    const QString name = pageRenderName(fieldText(m_staged.outputName), pageNumber, m_extension);
    return savePageRender(ctx, page, m_staging->path() + u'/' + name, m_extension);
}

bool PictureOutputDriver::finish(Converter &, const ConvFileInfo &)
{
    if (!m_staging)
        return false;
    QString error;
    if (!moveFolderContents(m_staging->path(), m_target, &error)) {
        qWarning("error: %s", qUtf8Printable(error));
        return false; // the staging folder goes with the driver
    }
    m_staging->setAutoRemove(false); // it became the output or was removed
    m_staging.reset();
    return true;
}

void PictureOutputDriver::abandon(Converter &, const ConvFileInfo &)
{
    // Removes the staging folder and the pictures written into it; the
    // output folder itself is never touched.
    m_staging.reset();
}

} // namespace

bool isPictureFormat(const QByteArray &extension)
{
    for (const char *known : kPictureFormats) {
        if (extension == known)
            return true;
    }
    return false;
}

QString pageRenderName(const QString &outputName, int pageNumber, const QByteArray &extension)
{
    return QStringLiteral("%1-%2.%3")
        .arg(outputName)
        .arg(pageNumber, 4, 10, QLatin1Char('0'))
        .arg(QString::fromLatin1(extension));
}

bool moveFolderContents(const QString &staging, const QString &target, QString *error)
{
    QDir targetDir(target);
    const QFileInfo targetInfo(target);
    const bool targetIsEmpty = !targetInfo.exists()
        || (targetInfo.isDir() && !targetInfo.isSymLink()
            && targetDir.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    if (targetIsEmpty) {
        // One rename makes the whole folder appear at once; it keeps the
        // permissions the empty folder was given (the staging folder is private).
        const QFileDevice::Permissions permissions = targetInfo.exists()
            ? targetInfo.permissions()
            : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        if (targetInfo.exists())
            QDir().rmdir(target);
        if (QDir().rename(staging, target)) {
            QFile::setPermissions(target, permissions);
            return true;
        }
        if (!QDir().mkpath(target)) {
            if (error)
                *error = QStringLiteral("cannot create %1").arg(QDir::toNativeSeparators(target));
            return false;
        }
    }
    const QDir source(staging);
    const QStringList entries = source.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        const QByteArray from = QFile::encodeName(source.filePath(entry));
        const QByteArray to = QFile::encodeName(targetDir.filePath(entry));
        // rename(2) replaces a file of the same name in one step.
        if (std::rename(from.constData(), to.constData()) != 0) {
            if (error)
                *error = QStringLiteral("cannot move %1 into %2")
                             .arg(QDir::toNativeSeparators(source.filePath(entry)), QDir::toNativeSeparators(target));
            return false;
        }
    }
    QDir().rmdir(staging);
    return true;
}

std::unique_ptr<OutputDriver> makePictureOutputDriver()
{
    return std::make_unique<PictureOutputDriver>();
}

void installPictureDriver()
{
    Converter::setOutputDriver(OutputFormat::Image, &makePictureOutputDriver);
}

} // namespace pictures
