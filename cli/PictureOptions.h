#pragma once
// The command-line options of the Image format and of the watermark:
//   --image-mode page|extract      render whole pages, or save the pictures they contain
//   --image-format jpg|png|bmp|gif|tiff
//   --watermark TEXT [--watermark-angle DEGREES] [--watermark-opacity 0..1]

#include "ConvRecords.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

namespace cli {

struct PictureRequest {
    bool wholePages = true;
    QString imageFormat = QStringLiteral("jpg");
    bool watermark = false;
    QString watermarkText;
    int watermarkAngle = 315;
    float watermarkOpacity = 0.3f;

    // Copies the request into the conversion options.
    void applyTo(ConversionOptions &options) const;
};

class PictureOptions {
public:
    // Adds the options to the parser.
    explicit PictureOptions(QCommandLineParser &parser);
    // Reads them after the parser processed the arguments; false with a
    // message for the user when a value is not accepted.
    bool read(const QCommandLineParser &parser, PictureRequest &request, QString &error) const;

private:
    QCommandLineOption m_mode;
    QCommandLineOption m_format;
    QCommandLineOption m_text;
    QCommandLineOption m_angle;
    QCommandLineOption m_opacity;
};

} // namespace cli
