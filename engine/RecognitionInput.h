#pragma once
// The picture files handed to the recogniser: their declared size is read
// from the file's header and checked before anything is decoded, and the
// working copy the recogniser reads is made in the private working folder.

#include <QString>

#include <cstdint>

class QIODevice;

namespace ocr {

enum class PictureKind { Unknown, Png, Jpeg, Bmp, Tiff, Gif, Pnm, WebP };

// What a picture file's header declares. For a TIFF the largest page counts.
struct PictureHeader {
    PictureKind kind = PictureKind::Unknown;
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool isValid() const { return kind != PictureKind::Unknown && width > 0 && height > 0; }
    // Width times height; a declared size can reach 2^32 a side, whose
    // product no 64-bit integer holds.
    double pixels() const { return double(width) * double(height); }
};

// Reads only the header (and, for JPEG and TIFF, the markers or directories
// that carry the size); never decodes pixels. Invalid for anything that is
// not a PNG, JPEG, BMP, TIFF, GIF, PNM (PBM, PGM, PPM) or WebP picture with a
// sane size.
PictureHeader readPictureHeader(QIODevice &device);

// The largest picture (in pixels) the recogniser is given: its 2x
// enlargement must stay within the enlarger's limit.
std::int64_t maxPicturePixels();

// Copies a picture for recognition into copyPath, a new file (never an
// existing file or link) readable only by us. ConvSucceeded, ConvCannotOpen
// (not a regular file, unreadable, not a picture, damaged header) or
// ConvFailed (too large, or the copy cannot be written); error says why.
int copyPictureForRecognition(const QString &sourcePath, const QString &copyPath, QString &error);

} // namespace ocr
