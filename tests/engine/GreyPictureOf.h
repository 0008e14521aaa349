#pragma once
// A QImage as the recogniser's 8-bit grey picture, for tests that draw print.

#include "PictureEnlarger.h"

#include <QImage>

inline ocr::GreyPicture greyPictureOf(const QImage &image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    ocr::GreyPicture picture;
    picture.width = grey.width();
    picture.height = grey.height();
    for (int y = 0; y < grey.height(); ++y)
        picture.pixels.insert(picture.pixels.end(), grey.constScanLine(y), grey.constScanLine(y) + grey.width());
    return picture;
}
