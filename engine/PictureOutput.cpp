/*
 * Turns the selected pages of one file into picture files through a driver that works in a fixed
 * order: begin, then convertPage for each page, then finish or abandon. m_staging carries the
 * state between these calls: begin sets it, and convertPage and finish refuse to work while it is
 * null. The extraction writes through m_staged, a copy of the file's record that points at the
 * staging folder, and whole-page renders go to the same folder. Nothing reaches the output folder
 * before finish commits.
 */
#include "PictureOutput.h"

#include "ConvProgress.h"
#include "Converter.h"
#include "StagedFolder.h"
#include "Watermark.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pictures {

namespace {

// Handed to the extraction in both modes; in whole-page mode it is the dpi of the saved page.
constexpr int kPageResolution = 300;

const char *const kPictureFormats[] = {"jpg", "png", "bmp", "gif", "tiff"};

// Saves the rendered page in the library's error scope; a failure is raised
// on the conversion's context (so it becomes the file's error) and reported.
bool savePageRender(fz_context *ctx, fz_pixmap *pixmap, const QString &path, const QByteArray &extension)
{
    const QByteArray file = QFile::encodeName(path);
    bool saved = true;
    // The flag changes inside fz_catch, after a longjmp, so fz_var keeps it out of a register that
    // the jump would restore. The encoded path is built before fz_try so that its destructor still
    // runs normally.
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
    // The record the extraction sees: its output folder is the staging folder.
    ConvFileInfo m_staged{};
    std::unique_ptr<StagedFolder> m_staging;
};

bool PictureOutputDriver::begin(Converter &, const ConvFileInfo &file, const ConversionOptions &options)
{
    m_extension = fieldText(options.imageFormat).toLatin1();
    m_wholePages = options.eachPageAnImage != 0;
    if (!isPictureFormat(m_extension)) {
        qWarning("error: unsupported picture format: %s", m_extension.constData());
        return false;
    }
    // cleanPath drops a trailing slash: "/out/pics/" becomes "/out/pics", whose file name is
    // "pics" and not empty. Only the parent "/out" is created here, since the staging folder has
    // to lie beside the target.
    const QString target = QDir::cleanPath(QDir::fromNativeSeparators(fieldText(file.outputPath)));
    const QFileInfo targetInfo(target);
    if (targetInfo.fileName().isEmpty() || !QDir().mkpath(targetInfo.absolutePath()))
        return false;
    // Pictures of an earlier run into the same folder stay unless replaced.
    m_staging = std::make_unique<StagedFolder>(target, StagedFolder::Merge);
    if (!m_staging->isValid() || !m_staging->destinationIsFree()) {
        qWarning("error: %s", qUtf8Printable(m_staging->errorString()));
        m_staging.reset();
        return false;
    }
    // The caller's record is const and keeps the real output path; only this copy is redirected.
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
    // The mode was fixed in begin. A failed extraction short-circuits the render, which needs the
    // page pixmap the extraction leaves in the converter.
    if (m_wholePages) {
        converted = converter.extractPageData(pageNumber, kPageResolution, false, true, false, true, false, &m_staged,
                                              true, m_extension)
            && renderPage(converter, pageNumber, options);
    } else {
        // Only the pictures are wanted: the page itself is never rendered.
        converted = converter.extractPageData(pageNumber, kPageResolution, false, true, true, true, false, &m_staged,
                                              false, m_extension, false);
    }
    // Runs after success and failure alike, and only after renderPage, which still reads the page
    // pixmap. The progress then goes to the end of the page's band even if the page failed.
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
    // The stamp goes into the page pixmap itself, so it has to come before the save.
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
    if (!m_staging->commit()) {
        qWarning("error: %s", qUtf8Printable(m_staging->errorString()));
        return false; // the staging folder goes with the driver
    }
    // From here convertPage and finish return false until begin succeeds again.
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

// The comparison is exact and case-sensitive: "PNG" and "jpeg" are both refused.
bool isPictureFormat(const QByteArray &extension)
{
    for (const char *known : kPictureFormats) {
        if (extension == known)
            return true;
    }
    return false;
}

// Four digits are a minimum, not a limit: page 12 of "scan" gives "scan-0012.png", page 12345
// gives "scan-12345.png".
QString pageRenderName(const QString &outputName, int pageNumber, const QByteArray &extension)
{
    return QStringLiteral("%1-%2.%3")
        .arg(outputName)
        .arg(pageNumber, 4, 10, QLatin1Char('0'))
        .arg(QString::fromLatin1(extension));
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
