/*
 * Declares the picture and watermark options, checks their values and carries them into the
 * conversion options. The constructor registers the options, so it has to run before the parser
 * processes the arguments; read() then fills a PictureRequest, and applyTo() copies that into
 * ConversionOptions. Values are checked only in read(), so applyTo() passes on whatever the
 * request holds.
 */
#include "PictureOptions.h"

#include "PictureOutput.h"

namespace cli {

// The watermark's text, angle and opacity are copied even when no watermark was asked for;
// applyWatermark alone carries that choice.
void PictureRequest::applyTo(ConversionOptions &options) const
{
    options.eachPageAnImage = wholePages ? 1 : 0;
    setField(options.imageFormat, imageFormat);
    options.applyWatermark = watermark ? 1 : 0;
    setField(options.watermarkText, watermarkText);
    options.watermarkAngle = watermarkAngle;
    options.watermarkOpacity = watermarkOpacity;
}

// Defaults are given as text, so read() parses them like typed values and they have to pass the
// same checks.
PictureOptions::PictureOptions(QCommandLineParser &parser)
    : m_mode(QStringLiteral("image-mode"),
             QStringLiteral("With --format image: page renders every page at 300 dpi (default), extract saves "
                            "the pictures each page contains at 150 dpi."),
             QStringLiteral("page|extract"), QStringLiteral("page"))
    , m_format(QStringLiteral("image-format"),
               QStringLiteral("With --format image: jpg (default), png, bmp, gif or tiff."), QStringLiteral("type"),
               QStringLiteral("jpg"))
    , m_text(QStringLiteral("watermark"),
             QStringLiteral("Stamp this text across every rendered page (--image-mode page)."), QStringLiteral("text"))
    , m_angle(QStringLiteral("watermark-angle"), QStringLiteral("Watermark rotation in degrees (default 315)."),
              QStringLiteral("degrees"), QStringLiteral("315"))
    , m_opacity(QStringLiteral("watermark-opacity"),
                QStringLiteral("Watermark opacity from 0 to 1 (default 0.3)."), QStringLiteral("opacity"),
                QStringLiteral("0.3"))
{
    parser.addOptions({m_mode, m_format, m_text, m_angle, m_opacity});
}

// Stops at the first value it rejects. Fields are written along the way, so after false the
// request may be partly changed and should not be applied.
bool PictureOptions::read(const QCommandLineParser &parser, PictureRequest &request, QString &error) const
{
    // Case is ignored for the comparison, while the message quotes the value as typed.
    const QString mode = parser.value(m_mode).toLower();
    if (mode != QLatin1String("page") && mode != QLatin1String("extract")) {
        error = QStringLiteral("unknown image mode: %1 (page or extract)").arg(parser.value(m_mode));
        return false;
    }
    request.wholePages = mode == QLatin1String("page");
    request.imageFormat = parser.value(m_format).toLower();
    if (!pictures::isPictureFormat(request.imageFormat.toLatin1())) {
        error = QStringLiteral("unknown image format: %1 (jpg, png, bmp, gif or tiff)").arg(parser.value(m_format));
        return false;
    }
    bool isNumber = false;
    request.watermarkAngle = parser.value(m_angle).toInt(&isNumber);
    if (!isNumber) {
        error = QStringLiteral("the watermark angle is not a whole number: %1").arg(parser.value(m_angle));
        return false;
    }
    request.watermarkOpacity = parser.value(m_opacity).toFloat(&isNumber);
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
    if (!isNumber || !(request.watermarkOpacity >= 0.0f && request.watermarkOpacity <= 1.0f)) {
        error = QStringLiteral("the watermark opacity is not between 0 and 1: %1").arg(parser.value(m_opacity));
        return false;
    }
    request.watermark = parser.isSet(m_text);
    request.watermarkText = parser.value(m_text);
    // QString counts UTF-16 units, so an emoji outside the basic plane uses two of the 1024.
    if (request.watermarkText.size() > 1024) {
        error = QStringLiteral("the watermark text is longer than 1024 characters");
        return false;
    }
    return true;
}

} // namespace cli
