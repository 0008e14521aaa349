#pragma once
// The picture record the Office writers keep, and the picture files in the
// conversion's temporary folder that the records name.
//
// Pictures reach the writers as files ("fImage5.jpg", ...) written by the
// page extraction or by WritePictureFile. LoadPicture takes a JPEG file into
// a record; one whose width x height x bits per pixel exceeds 2,000,000 is
// decoded at a reduced DCT scale towards 800 x 800 and re-encoded at quality
// 80, so large photographs are never stored at full size:
//   1000 x 1000 grey (8,000,000)   -> scale 7/8, stored 875 x 875
//   200 x 200 colour (960,000)     -> stored byte for byte
//   300 x 300 colour (2,160,000)   -> stored byte for byte: the scale would
//                                     be 16/8, and the guard never enlarges

#include "BArray.h"
#include "BrBase.h"

#include <QString>

#include <cstdint>
#include <memory>

class COOXImage : public BrBase
{
public:
    COOXImage() = default;
    COOXImage(const COOXImage &) = delete;
    COOXImage &operator=(const COOXImage &) = delete;

    // Equal when both hold bytes of equal length and content, or both hold
    // the same external reference; records with neither are never equal.
    bool IsSameAs(const COOXImage &other) const;
    bool operator==(const COOXImage &other) const { return IsSameAs(other); }

    const void *externalReference = nullptr; // not owned
    std::unique_ptr<BArray<char>> bytes; // the encoded file, or null
    std::int32_t type = 0; // PictureType
    std::int32_t length = 0; // bytes of the encoded picture
    // Placement in the unit of the writer that uses it; right and bottom
    // -32767 while unset.
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = -32767;
    std::int32_t bottom = -32767;
    QString tempFilePath; // the picture file in the temporary folder
    QString targetName; // the name inside the package
    QString sourcePartName; // the part that refers to the picture
    std::int32_t contextCode = -1;
    bool flag = true;
};

// "<folder>/fImage<number>.<extension>" for the first number from the
// given one whose name is free (no file, folder or link of that name). Type
// 1 gives ".jpeg" with longJpeg, else ".jpg"; 2 ".gif", 3 ".png", 4 ".bmp",
// 9 ".tiff", 10 ".wmf", 11 ".emf"; other types no extension.
QString MakePictureFileName(const QString &folder, int number, int type, bool longJpeg);

// Writes the bytes as a new picture file named as above (never over an
// existing file); the path, or an empty string when it cannot be written (no
// partial file is left).
QString WritePictureFile(const QString &folder, int number, const char *bytes, int length, int type, bool longJpeg);

// A JPEG record for bytes written to a new picture file, with the placement
// copied; null for empty bytes or a failed write.
std::unique_ptr<COOXImage> NewJpegPicture(const QString &folder, const char *bytes, int length, int left, int top,
                                          int right, int bottom, int number, bool longJpeg);

// Pictures whose width x height x bits per pixel exceed this are re-encoded.
constexpr std::int64_t LargePictureBound = 2000000;

struct KeptSize {
    int width = 0;
    int height = 0;
};

// The pixel size LoadPicture stores a JPEG of this size and depth (8 or 24
// bits per pixel) in: the size itself for a small picture, else the reduced
// decode's, e.g. 2550 x 3300 colour (a letter page at 300 dpi) -> 957 x 1238
// (scale 3/8). A picture made at this size from the start needs no decode
// and re-encoding; store it with CDocModel::PictureStorage::AsItIs, since a
// kept size is not always small enough to pass LoadPicture unchanged.
KeptSize KeptPictureSize(int width, int height, int bitsPerPixel);

// The JPEG file's bytes as a record (type 1), re-encoded at a reduced scale
// when it is large (scaled is then set); null when the file is not a
// readable JPEG or memory runs out.
std::unique_ptr<COOXImage> LoadPicture(const QString &path, bool *scaled = nullptr);
