// libFuzzer target: the picture header reader of the recogniser's input
// path, and the working copy made from whatever it accepts.

#include "ConvRecords.h"
#include "RecognitionInput.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const ocr::PictureHeader header = ocr::readPictureHeader(buffer);
    if (header.isValid() && (header.width <= 0 || header.height <= 0))
        __builtin_trap();
    // The whole copy step on a file, as the recogniser's input path runs it.
    static QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("input"));
    const QString copy = dir.filePath(QStringLiteral("copy"));
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return 0;
    file.close();
    QFile::remove(copy);
    QString error;
    const int result = ocr::copyPictureForRecognition(source, copy, error);
    const bool acceptable = header.isValid() && header.pixels() <= double(ocr::maxPicturePixels());
    if ((result == ConvSucceeded) != acceptable)
        __builtin_trap();
    return 0;
}
