#pragma once
// A picture of one line of black text on white, 900 x 120 pixels at 150 dots
// per inch (as page extraction saves pictures), for the recognition tests.
// Needs a running QGuiApplication (testmain_gui).

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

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
