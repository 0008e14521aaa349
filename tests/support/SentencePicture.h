#pragma once
// A picture of one line of black text on white, 900 x 120 pixels at 150 dots
// per inch (as page extraction saves pictures), and a page showing it, for
// the recognition tests.
// Needs a running QGuiApplication (testmain_gui).

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <string>

inline QImage sentencePicture(const QString &text)
{
    QImage image(900, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(5906);
    image.setDotsPerMeterY(5906);
    if (!text.isEmpty()) {
        QPainter painter(&image);
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(30);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(40, 30, 840, 60), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    return image;
}

// A PDF page (content stream) showing a caption as text at (72, 700) and the
// sentence only as a picture: an inline 8-bit grey image (hexadecimal data)
// of 900 x 120 pixels drawn at 150 dots per inch, at x 72..504 and
// y 600..657.6 points.
inline std::string sentencePicturePage(const QString &sentence)
{
    const QImage image = sentencePicture(sentence).convertToFormat(QImage::Format_Grayscale8);
    QByteArray hex;
    for (int y = 0; y < image.height(); ++y)
        hex += QByteArray(reinterpret_cast<const char *>(image.constScanLine(y)), image.width()).toHex();
    return "q 432 0 0 57.6 72 600 cm BI /W 900 /H 120 /BPC 8 /CS /G /F /AHx ID " + hex.toStdString() +
           "> EI Q BT /F1 12 Tf 72 700 Td (Caption) Tj ET";
}
