#pragma once
// The Image format: a folder of picture files. Either every selected page is
// rendered whole at 300 dpi into "<name>-0007.png" (text included, watermark
// stamped when asked), or the pictures each page contains are saved at
// 150 dpi as "<name>-0003(3).jpg". The file type is one of jpg, png, bmp, gif
// and tiff.
//
// The pictures are written into a hidden staging folder beside the output
// folder and moved into it only when the last page is done, so a failed or
// stopped file leaves nothing partial and earlier pictures of the same names
// survive.

#include "OutputDriver.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace pictures {

// Whether the picture output can write this file type.
bool isPictureFormat(const QByteArray &extension);

// "<outputName>-<page, at least four digits>.<extension>": the file of a
// whole-page render.
QString pageRenderName(const QString &outputName, int pageNumber, const QByteArray &extension);

std::unique_ptr<OutputDriver> makePictureOutputDriver();

// Registers the picture output for the Image format; call once at start-up
// by every program that converts.
void installPictureDriver();

} // namespace pictures
