#include "OOXImage.h"

#include "JpegCodec.h"
#include "OoxmlNames.h"
#include "PictureStreams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace {

const char *pictureFileExtension(int type, bool longJpeg)
{
    switch (type) {
    case PictureJpeg: return longJpeg ? ".jpeg" : ".jpg";
    case PictureGif: return ".gif";
    case PicturePng: return ".png";
    case PictureBmp: return ".bmp";
    case PictureTiff: return ".tiff";
    case PictureWmf: return ".wmf";
    case PictureEmf: return ".emf";
    default: return "";
    }
}

QString pictureFilePath(const QString &folder, int number, int type, bool longJpeg)
{
    QString path = QDir::fromNativeSeparators(folder);
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path + QStringLiteral("fImage%1").arg(number) + QLatin1String(pictureFileExtension(type, longJpeg));
}

// Any directory entry, a dangling link included, takes the name.
bool nameTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Target sizes of the reduced decode and the quality of the re-encoding.
constexpr int scaledTarget = 800;
constexpr int scaledQuality = 80;
constexpr int scaledInitialCapacity = 32768;

// The DCT scale numerator (scale m/8) of the reduced decode: the larger of
// the two target ratios decides.
int reducedScaleNumerator(int width, int height)
{
    const double widthFactor = double(scaledTarget) / width;
    const double heightFactor = double(scaledTarget) / height;
    return JpegScaleNumerator(widthFactor > heightFactor ? widthFactor : heightFactor);
}

// A picture is re-encoded when it is large and the reduced decode makes it
// smaller; at scale 1 or more it is no larger than the target, and decoding
// would keep or even enlarge it, so it is stored as it is.
bool reducesSize(int width, int height, int bitsPerPixel)
{
    return width > 0 && height > 0 && std::int64_t(width) * height * bitsPerPixel > LargePictureBound
           && reducedScaleNumerator(width, height) < 8;
}

std::unique_ptr<COOXImage> jpegRecord(char *block, int size)
{
    auto image = std::make_unique<COOXImage>();
    image->bytes = std::make_unique<BArray<char>>();
    if (!image->bytes->Attach(block, size))
        return nullptr;
    image->type = PictureJpeg;
    image->length = size;
    return image;
}

// The large picture decoded towards 800 x 800 and re-encoded; null when any
// step fails.
std::unique_ptr<COOXImage> scaledJpeg(CImageLoader &loader)
{
    CDib bitmap;
    if (!DecodeJpegScaled(loader, scaledTarget, scaledTarget, 0, bitmap))
        return nullptr;
    CMemorySaver saver;
    if (!saver.Open(scaledInitialCapacity) || !EncodeJpeg(bitmap, saver, scaledQuality))
        return nullptr;
    int size = 0;
    char *block = saver.TakeBuffer(&size);
    std::unique_ptr<COOXImage> image = jpegRecord(block, size);
    if (!image)
        BFree(block);
    return image;
}

std::unique_ptr<COOXImage> wholeFile(CImageLoader &loader)
{
    const std::int64_t size = loader.GetSize();
    if (size <= 0 || size > INT_MAX - 100 || loader.SeekFromStart(0) < 0)
        return nullptr;
    auto *block = static_cast<char *>(BAlloc(size_t(size)));
    if (!block)
        return nullptr;
    std::unique_ptr<COOXImage> image;
    if (loader.Read(block, int(size)) == int(size))
        image = jpegRecord(block, int(size));
    if (!image)
        BFree(block);
    return image;
}

} // namespace

bool COOXImage::IsSameAs(const COOXImage &other) const
{
    if (bytes && other.bytes) {
        const int size = bytes->GetSize();
        return size == other.bytes->GetSize()
               && (size == 0 || std::memcmp(bytes->GetData(), other.bytes->GetData(), size_t(size)) == 0);
    }
    return !bytes && !other.bytes && externalReference && externalReference == other.externalReference;
}

QString MakePictureFileName(const QString &folder, int number, int type, bool longJpeg)
{
    QString path = pictureFilePath(folder, number, type, longJpeg);
    while (nameTaken(path) && number < INT_MAX)
        path = pictureFilePath(folder, ++number, type, longJpeg);
    return path;
}

QString WritePictureFile(const QString &folder, int number, const char *bytes, int length, int type, bool longJpeg)
{
    if (!bytes || length <= 0)
        return QString();
    // A name found free may be taken before the file is created (another
    // conversion in the same folder): create it exclusively and move on.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString path = MakePictureFileName(folder, number, type, longJpeg);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (!nameTaken(path))
                return QString(); // the folder refuses new files
            ++number;
            continue;
        }
        const bool written = file.write(bytes, length) == length && file.flush();
        file.close();
        if (written && file.error() == QFileDevice::NoError)
            return path;
        file.remove();
        return QString();
    }
    return QString();
}

std::unique_ptr<COOXImage> NewJpegPicture(const QString &folder, const char *bytes, int length, int left, int top,
                                          int right, int bottom, int number, bool longJpeg)
{
    const QString path = WritePictureFile(folder, number, bytes, length, PictureJpeg, longJpeg);
    if (path.isEmpty())
        return nullptr;
    auto image = std::make_unique<COOXImage>();
    image->type = PictureJpeg;
    image->length = length;
    image->tempFilePath = path;
    image->left = left;
    image->top = top;
    image->right = right;
    image->bottom = bottom;
    return image;
}

KeptSize KeptPictureSize(int width, int height, int bitsPerPixel)
{
    if (!reducesSize(width, height, bitsPerPixel))
        return {width, height};
    // libjpeg's scaled output size: each side times m/8, rounded up.
    const std::int64_t m = reducedScaleNumerator(width, height);
    return {int((width * m + 7) / 8), int((height * m + 7) / 8)};
}

std::unique_ptr<COOXImage> LoadPicture(const QString &path, bool *scaled)
{
    if (scaled)
        *scaled = false;
    CFileLoader loader;
    if (!loader.Open(path))
        return nullptr;
    const ImageHeader header = ReadJpegInfo(loader);
    if (!header.valid)
        return nullptr;
    if (reducesSize(header.width, header.height, header.bitsPerPixel)) {
        if (std::unique_ptr<COOXImage> image = scaledJpeg(loader)) {
            if (scaled)
                *scaled = true;
            return image;
        }
    }
    return wholeFile(loader);
}
