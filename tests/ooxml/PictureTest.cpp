// Picture records, picture files in the temporary folder, the JPEG codec and
// its byte streams.

#include "JpegCodec.h"
#include "OOXImage.h"
#include "OoxmlNames.h"
#include "PackageReader.h"
#include "PictureStreams.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>

namespace {

// A JPEG written by Qt's encoder: a left half in one colour and a right half
// in another, so scaling and colour order can be told apart.
QByteArray jpegBytes(int width, int height, bool grey, int quality = 90)
{
    // The greyscale format makes Qt write a JPEG with one component, which the header tests expect
    // to see as 8 bits per pixel.
    QImage image(width, height, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    image.fill(grey ? QColor(40, 40, 40) : QColor(200, 30, 30));
    for (int y = 0; y < height; ++y) {
        for (int x = width / 2; x < width; ++x)
            image.setPixelColor(x, y, grey ? QColor(220, 220, 220) : QColor(30, 30, 200));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPG", quality));
    return bytes;
}

// Sets the JFIF density fields of Qt's APP0 segment.
QByteArray withDensity(QByteArray jpeg, int unit, int x, int y)
{
    // The length is given because the identifier ends in a zero byte, which a plain string literal
    // would lose.
    const qsizetype jfif = jpeg.indexOf(QByteArray("JFIF\0", 5));
    EXPECT_GT(jfif, 0);
    // Counted from the identifier: five bytes of name, two of version, then the unit at 7 and the
    // two densities at 8 and 10, high byte first. A density of 300 is 0x012C, stored as 0x01 and
    // 0x2C.
    jpeg[jfif + 7] = char(unit);
    jpeg[jfif + 8] = char(x >> 8);
    jpeg[jfif + 9] = char(x);
    jpeg[jfif + 10] = char(y >> 8);
    jpeg[jfif + 11] = char(y);
    return jpeg;
}

ImageHeader headerOf(const QByteArray &jpeg)
{
    CImageLoader loader(jpeg.constData(), jpeg.size());
    return ReadJpegInfo(loader);
}

QByteArray recordBytes(const COOXImage &image)
{
    // The QByteArray constructor copies, so the result stays valid after the picture record is
    // destroyed. A record without bytes gives an empty array.
    return image.bytes ? QByteArray(image.bytes->GetData(), image.bytes->GetSize()) : QByteArray();
}

} // namespace

TEST(PictureFiles, NameSkipsTakenNumbers)
{
    QTemporaryDir temp;
    ASSERT_TRUE(writeFile(temp.filePath("fImage5.jpg"), "x"));
    // The number passed in is where the search starts: 5 is taken, so 6 is returned. The file is
    // not created, which is why the test writes it before the next call.
    EXPECT_EQ(MakePictureFileName(temp.path(), 5, PictureJpeg, false), temp.filePath("fImage6.jpg"));
    ASSERT_TRUE(writeFile(temp.filePath("fImage6.jpg"), "x"));
    // An existence check that follows links reports this name as free. It has to count as taken,
    // so the next call must go past 7 and return 8.
    ASSERT_TRUE(QFile::link(temp.filePath("nowhere"), temp.filePath("fImage7.jpg"))); // dangling link
    EXPECT_EQ(MakePictureFileName(temp.path() + "/", 5, PictureJpeg, false), temp.filePath("fImage8.jpg"));
    // Another extension is another name.
    EXPECT_EQ(MakePictureFileName(temp.path(), 5, PictureJpeg, true), temp.filePath("fImage5.jpeg"));
}

TEST(PictureFiles, ExtensionByType)
{
    struct Case
    {
        int type;
        bool longJpeg;
        const char *name;
    };
    // The flag selects between the two JPEG spellings. A PICT picture gets a name without an
    // extension.
    const Case cases[] = {
        {PictureJpeg, false, "fImage1.jpg"}, {PictureJpeg, true, "fImage1.jpeg"}, {PictureGif, false, "fImage1.gif"},
        {PicturePng, false, "fImage1.png"},  {PictureBmp, false, "fImage1.bmp"},  {PictureTiff, false, "fImage1.tiff"},
        {PictureWmf, false, "fImage1.wmf"},  {PictureEmf, false, "fImage1.emf"},  {PicturePict, false, "fImage1"},
    };
    QTemporaryDir temp;
    for (const Case &c : cases)
        EXPECT_EQ(MakePictureFileName(temp.path(), 1, c.type, c.longJpeg), temp.filePath(c.name)) << c.name;
}

TEST(PictureFiles, WriteNeverReplacesAFile)
{
    QTemporaryDir temp;
    ASSERT_TRUE(writeFile(temp.filePath("fImage1.png"), "old"));
    // Number 1 is taken, so the bytes land in fImage2.png. Callers must use the returned path, as
    // the number in it can differ from the one they asked for.
    const QString path = WritePictureFile(temp.path(), 1, "new bytes", 9, PicturePng, false);
    EXPECT_EQ(path, temp.filePath("fImage2.png"));
    EXPECT_EQ(readFile(path), QByteArray("new bytes"));
    EXPECT_EQ(readFile(temp.filePath("fImage1.png")), QByteArray("old"));

    // Zero bytes or a folder that does not exist give an empty path; the folder is not created.
    EXPECT_EQ(WritePictureFile(temp.path(), 1, "x", 0, PicturePng, false), QString());
    EXPECT_EQ(WritePictureFile(temp.filePath("missing/folder"), 1, "x", 1, PicturePng, false), QString());
}

TEST(PictureFiles, NewJpegPictureRecordsFileAndPlacement)
{
    QTemporaryDir temp;
    const QByteArray jpeg = jpegBytes(16, 8, false);
    // The four placement values are edges, not an origin and a size: 300 and 400 come back as
    // right and bottom. The 3 after them is the first file number to try.
    std::unique_ptr<COOXImage> image =
        NewJpegPicture(temp.path(), jpeg.constData(), int(jpeg.size()), 10, 20, 300, 400, 3, false);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->type, PictureJpeg);
    EXPECT_EQ(image->length, jpeg.size());
    EXPECT_EQ(image->tempFilePath, temp.filePath("fImage3.jpg"));
    EXPECT_EQ(readFile(image->tempFilePath), jpeg);
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ((std::array<int, 4>{image->left, image->top, image->right, image->bottom}),
              (std::array<int, 4>{10, 20, 300, 400}));
    EXPECT_EQ(NewJpegPicture(temp.path(), nullptr, 0, 0, 0, 0, 0, 1, false), nullptr);
}

TEST(PictureRecords, EqualityByBytesOrReference)
{
    auto withBytes = [](const char *text) {
        auto image = std::make_unique<COOXImage>();
        image->bytes = std::make_unique<BArray<char>>();
        for (const char *p = text; *p; ++p)
            image->bytes->Add(*p);
        return image;
    };
    // Only the addresses of these two integers matter; they stand for two different external
    // objects.
    int referenceA = 0;
    int referenceB = 0;
    auto withReference = [](const void *reference) {
        auto image = std::make_unique<COOXImage>();
        image->externalReference = reference;
        return image;
    };
    EXPECT_TRUE(*withBytes("abc") == *withBytes("abc"));
    EXPECT_FALSE(*withBytes("abc") == *withBytes("abd"));
    // A common prefix is not enough, the lengths must agree as well.
    EXPECT_FALSE(*withBytes("abc") == *withBytes("abcd"));
    EXPECT_TRUE(*withReference(&referenceA) == *withReference(&referenceA));
    EXPECT_FALSE(*withReference(&referenceA) == *withReference(&referenceB));
    // A record holding bytes never matches one holding a reference.
    EXPECT_FALSE(*withBytes("abc") == *withReference(&referenceA));
    COOXImage empty;
    // With neither bytes nor a reference there is nothing to compare by, so an empty record is not
    // even equal to itself. Code searching a list with this operator cannot find one.
    EXPECT_FALSE(empty == empty);
    EXPECT_EQ(empty.right, -32767);
    EXPECT_EQ(empty.contextCode, -1);
}

TEST(JpegCodec, HeaderSizeDepthAndResolution)
{
    struct Case
    {
        int unit;
        int density;
        int dpi;
    };
    // Unit 0 gives no absolute density, so 96 is used; unit 1 is dots per inch and taken as it is;
    // unit 2 is dots per centimetre, where 118 x 2.54 = 299.72 is cut to 299. A density of 0 falls
    // back to 96 as well.
    const Case cases[] = {{0, 1, 96}, {1, 72, 72}, {1, 300, 300}, {2, 118, 299}, {2, 0, 96}};
    // Encoded once; withDensity takes its argument by value, so each case patches its own copy.
    const QByteArray colour = jpegBytes(40, 30, false);
    for (const Case &c : cases) {
        const ImageHeader header = headerOf(withDensity(colour, c.unit, c.density, c.density));
        ASSERT_TRUE(header.valid);
        EXPECT_EQ(header.dpiX, c.dpi) << "unit " << c.unit << " density " << c.density;
        EXPECT_EQ(header.dpiY, c.dpi) << "unit " << c.unit << " density " << c.density;
    }
    const ImageHeader colourHeader = headerOf(colour);
    EXPECT_EQ((std::array<int, 3>{colourHeader.width, colourHeader.height, colourHeader.bitsPerPixel}),
              (std::array<int, 3>{40, 30, 24}));
    EXPECT_EQ(headerOf(jpegBytes(8, 8, true)).bitsPerPixel, 8);
    // The PNG signature: data of another format is reported through the valid flag.
    EXPECT_FALSE(headerOf(QByteArray("\x89PNG\r\n\x1a\n", 8)).valid);
    EXPECT_FALSE(headerOf(QByteArray()).valid);
}

TEST(JpegCodec, ScaleNumeratorTable)
{
    // The result is a numerator over 8. The values follow the whole part of 8E plus 1, so 0.3
    // gives 2.4 and then 3, and an exact eighth moves up: 0.5 gives 5. There are two exceptions, 0
    // and exactly 1, which both give 8 (full size), and the result is capped at 16, double size.
    const std::pair<double, int> cases[] = {
        {0.0, 8},  {0.05, 1}, {0.125, 2}, {0.3, 3},   {0.45, 4},  {0.5, 5},  {0.7, 6},   {0.8, 7},
        {0.875, 8}, {1.0, 8}, {1.1, 9},   {1.125, 10}, {1.5, 13}, {1.8, 15}, {1.875, 16}, {3.0, 16},
    };
    for (const auto &c : cases)
        EXPECT_EQ(JpegScaleNumerator(c.first), c.second) << "E = " << c.first;
}

TEST(JpegCodec, DecodesScaledKeepingColourOrder)
{
    const QByteArray jpeg = jpegBytes(160, 80, false);
    CImageLoader loader(jpeg.constData(), jpeg.size());
    CDib bitmap;
    // 50% of 160 x 160: E = max(80/160, 80/80) = 1 -> full size.
    ASSERT_TRUE(DecodeJpegScaled(loader, 160, 160, 50, bitmap));
    EXPECT_EQ(bitmap.Width(), 160);
    // Towards 40 x 20: E = 0.25 -> 3/8.
    ASSERT_TRUE(DecodeJpegScaled(loader, 40, 20, 0, bitmap));
    // 160 x 3/8 = 60 and 80 x 3/8 = 30. The size asked for is a lower bound rather than the exact
    // result: 40 x 20 would need 2/8, but the table goes one step higher.
    EXPECT_EQ((std::array<int, 3>{bitmap.Width(), bitmap.Height(), bitmap.BitsPerPixel()}),
              (std::array<int, 3>{60, 30, 24}));
    // Row 15 is halfway down, and columns 5 and 55 lie far from the colour change at 30, where
    // JPEG blurs the two halves. Each pixel takes three bytes.
    const unsigned char *left = bitmap.Row(15) + 3 * 5; // blue, green, red
    const unsigned char *right = bitmap.Row(15) + 3 * 55;
    // The left half was drawn with red 200 and blue 30. Swapped channels would fail this check and
    // the next.
    EXPECT_GT(left[2], 150);
    EXPECT_LT(left[0], 80);
    EXPECT_GT(right[0], 150);
    EXPECT_LT(right[2], 80);
}

TEST(JpegCodec, EncodesEveryBitmapDepth)
{
    // Each bitmap: left half colour A, right half colour B; the JPEG read
    // back must show them.
    struct Case
    {
        int bits;
        QColor left;
        QColor right;
    };
    const Case cases[] = {
        {1, QColor(0, 0, 0), QColor(255, 255, 255)},   {4, QColor(255, 0, 0), QColor(0, 0, 255)},
        {8, QColor(0, 255, 0), QColor(255, 0, 255)},   {16, QColor(255, 0, 0), QColor(0, 255, 0)},
        {24, QColor(255, 128, 0), QColor(0, 64, 255)}, {32, QColor(0, 0, 255), QColor(255, 255, 0)},
    };
    for (const Case &c : cases) {
        const int width = 32;
        const int height = 16;
        CDib bitmap;
        ASSERT_TRUE(bitmap.Create(width, height, c.bits));
        // Up to 8 bits a pixel is a palette index, so index 0 becomes the left colour and index 1
        // the right one.
        if (c.bits <= 8) { // palette entries 0 and 1 as blue, green, red, 0
            const unsigned char entries[8] = {
                (unsigned char)c.left.blue(),  (unsigned char)c.left.green(),  (unsigned char)c.left.red(),  0,
                (unsigned char)c.right.blue(), (unsigned char)c.right.green(), (unsigned char)c.right.red(), 0};
            std::memcpy(bitmap.Palette(), entries, sizeof entries);
        }
        for (int y = 0; y < height; ++y) {
            unsigned char *row = bitmap.Row(y);
            for (int x = 0; x < width; ++x) {
                const bool right = x >= width / 2;
                const QColor &colour = right ? c.right : c.left;
                switch (c.bits) {
                // The leftmost pixel is the highest bit: x = 17 sets 0x40 in byte 2. Only the
                // right half sets bits, so this case and the next rely on Create returning zeroed
                // rows.
                case 1: row[x >> 3] |= right ? 0x80 >> (x & 7) : 0; break;
                // Two pixels share a byte, the even one in the high half: x = 16 adds 0x10 to byte
                // 8 and x = 17 adds 0x01.
                case 4: row[x >> 1] |= right ? ((x & 1) ? 0x01 : 0x10) : 0; break;
                case 8: row[x] = right ? 1 : 0; break;
                case 16: {
                    // Packs five bits of red, six of green and five of blue, stored low byte
                    // first. Pure red is 31 << 11 = 0xF800, written as 0x00 and then 0xF8.
                    const unsigned v = unsigned(colour.red() >> 3) << 11 | unsigned(colour.green() >> 2) << 5
                                       | unsigned(colour.blue() >> 3);
                    row[2 * x] = (unsigned char)v;
                    row[2 * x + 1] = (unsigned char)(v >> 8);
                    break;
                }
                default: {
                    // Serves 24 and 32 bits, with a step of 3 or 4 bytes. The fourth byte of a
                    // 32-bit pixel is left alone.
                    unsigned char *p = row + x * (c.bits / 8);
                    p[0] = (unsigned char)colour.blue();
                    p[1] = (unsigned char)colour.green();
                    p[2] = (unsigned char)colour.red();
                    break;
                }
                }
            }
        }
        bitmap.SetResolution(11811, 3937); // 300 and 100 dots per inch
        CMemorySaver saver;
        ASSERT_TRUE(saver.Open(0));
        ASSERT_TRUE(EncodeJpeg(bitmap, saver, 95)) << c.bits;
        int size = 0;
        // The block now belongs to the caller and must be released with BFree. The QByteArray made
        // from it is a copy, so it can be freed at once.
        char *block = saver.TakeBuffer(&size);
        const QByteArray jpeg(block, size);
        BFree(block);
        const ImageHeader header = headerOf(jpeg);
        // The resolution is given in dots per metre: 11811 x 0.0254 = 299.9994 and 3937 x 0.0254 =
        // 99.9998, both just short of the round number, and they come back as 299 and 99. The
        // depth is 24 for every source, including the palette bitmaps.
        EXPECT_EQ((std::array<int, 3>{header.dpiX, header.dpiY, header.bitsPerPixel}),
                  (std::array<int, 3>{299, 99, 24}))
            << c.bits;
        const QImage image = QImage::fromData(jpeg, "JPG");
        ASSERT_EQ(image.size(), QSize(width, height)) << c.bits;
        // Samples x = 4 and x = 27, well away from the colour change at 16. That column is a
        // multiple of both 8 and 16, so no JPEG block mixes the two colours and a tolerance of 24
        // is enough for the compression loss.
        for (const auto &[x, expected] : {std::pair<int, QColor>{4, c.left}, {width - 5, c.right}}) {
            const QColor got = image.pixelColor(x, height / 2);
            EXPECT_NEAR(got.red(), expected.red(), 24) << c.bits << " bits at x " << x;
            EXPECT_NEAR(got.green(), expected.green(), 24) << c.bits << " bits at x " << x;
            EXPECT_NEAR(got.blue(), expected.blue(), 24) << c.bits << " bits at x " << x;
        }
    }
}

TEST(JpegCodec, EncoderFailsWhenTheSaverIsFull)
{
    // Accepts no bytes at all. The encoder sees only the CImageSaver interface, so the short count
    // returned by Write is its sign that output is being lost, and it must turn that into a
    // failure.
    class FullSaver : public CImageSaver
    {
    public:
        std::int64_t Seek(std::int64_t, int) override { return 0; }
        int Write(const void *, int) override { return 0; }
        std::int64_t Tell() const override { return 0; }
        int Kind() const override { return 9; }
    };
    CDib bitmap;
    ASSERT_TRUE(bitmap.Create(64, 64, 24));
    FullSaver saver;
    EXPECT_FALSE(EncodeJpeg(bitmap, saver, 80));
    EXPECT_FALSE(EncodeJpeg(CDib(), saver, 80));
}

TEST(PictureStreams, MemorySaverGrowsAndHandsOver)
{
    CMemorySaver saver;
    // A small request is raised to a first block of 4096 bytes.
    ASSERT_TRUE(saver.Open(10));
    EXPECT_EQ(saver.GetCapacity(), 4096);
    const QByteArray hundred(100, 'a');
    EXPECT_EQ(saver.Write(hundred.constData(), 100), 100);
    EXPECT_EQ(saver.Tell(), 100);
    const QByteArray more(5000, 'b');
    EXPECT_EQ(saver.Write(more.constData(), 5000), 5000);
    EXPECT_EQ(saver.GetCapacity(), 8192); // min(2 x 4096, 4096 + 65536)
    // The end here is the end of the allocated block, not of the written data: 8192 - 10 = 8182.
    EXPECT_EQ(saver.Seek(-10, SeekEnd), 8182);
    // Seeks outside the block are clamped, to 8192 here and to 0 below, instead of failing.
    EXPECT_EQ(saver.Seek(100000, SeekSet), 8192);
    EXPECT_EQ(saver.Seek(-20000, SeekCurrent), 0);
    EXPECT_EQ(saver.Write("c", 1), 1); // overwrites, the high-water mark stays
    int size = 0;
    char *block = saver.TakeBuffer(&size);
    ASSERT_NE(block, nullptr);
    // 100 + 5000 bytes were written. Neither the seek to 8192 nor the single byte written at the
    // start changes that count.
    EXPECT_EQ(size, 5100);
    EXPECT_EQ(QByteArray(block, 3), QByteArray("caa"));
    BFree(block);
    EXPECT_EQ(saver.GetCapacity(), 0);
    // The saver gave its block away and takes nothing more until it is opened again.
    EXPECT_EQ(saver.Write("x", 1), 0); // empty after the hand-over

    ASSERT_TRUE(saver.Open(0, 16)); // the first 16 bytes are the caller's
    EXPECT_EQ(saver.Write("xyz", 3), 3);
    block = saver.TakeBuffer(&size);
    // The reserved bytes count towards the size: 16 + 3 = 19. Nothing has filled them yet, so the
    // test only reads from offset 16 on.
    EXPECT_EQ(size, 19);
    EXPECT_EQ(QByteArray(block + 16, 3), QByteArray("xyz"));
    BFree(block);
}

TEST(PictureStreams, LoaderReadsItsWindow)
{
    const char bytes[] = {0x01, 0x02, 0x03, 0x04, 0x05};
    CImageLoader loader(bytes, 5);
    // Compares at the current position without moving it, so a caller can try several signatures
    // in turn.
    EXPECT_TRUE(loader.Matches("\x01\x02", 2));
    EXPECT_EQ(loader.Tell(), 0);
    // Bytes 01 02 read low byte first, the order a new loader starts with. After the switch, 03 04
    // reads as 0x0304.
    EXPECT_EQ(loader.ReadU16(), 0x0201u);
    loader.SetLittleEndian(false);
    EXPECT_EQ(loader.ReadU16(), 0x0304u);
    EXPECT_EQ(loader.Seek(-1, SeekEnd), 4);
    EXPECT_EQ(loader.ReadByte(), 5);
    // Reading past the end returns -1, which no real byte can be, and sets the error flag.
    EXPECT_EQ(loader.ReadByte(), -1);
    EXPECT_TRUE(loader.HasError());
    // Unlike the memory saver, the loader refuses a seek beyond its end and keeps its position at
    // 5.
    EXPECT_EQ(loader.Seek(1, SeekEnd), -1);
    EXPECT_EQ(loader.Tell(), 5);
    EXPECT_EQ(loader.GetSize(), 5);

    QTemporaryDir temp;
    ASSERT_TRUE(writeFile(temp.filePath("f.bin"), QByteArray(bytes, 5)));
    CFileLoader file;
    ASSERT_TRUE(file.Open(temp.filePath("f.bin")));
    EXPECT_TRUE(file.IsFileBacked());
    // A file-backed loader has no block of memory to point into, so callers have to read through
    // it.
    EXPECT_EQ(file.GetMemory(), nullptr);
    EXPECT_EQ(file.SeekFromStart(1), 1);
    // Takes the bytes 02 03 04 05. The read stops exactly at the end of the file, which is not an
    // error.
    EXPECT_EQ(file.ReadU32(), 0x05040302u);
    EXPECT_FALSE(file.HasError());
    EXPECT_FALSE(CFileLoader().Open(temp.filePath("missing")));
}

TEST(LoadPicture, LargeGreyPictureIsReencodedAtSevenEighths)
{
    QTemporaryDir temp;
    const QString path = temp.filePath("grey.jpg");
    ASSERT_TRUE(writeFile(path, jpegBytes(1000, 1000, true)));
    bool scaled = false;
    std::unique_ptr<COOXImage> image = LoadPicture(path, &scaled);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(scaled);
    EXPECT_EQ(image->type, PictureJpeg);
    const QByteArray bytes = recordBytes(*image);
    EXPECT_EQ(image->length, bytes.size());
    const ImageHeader header = headerOf(bytes);
    // The target is 800 x 800, so E = 800/1000 = 0.8, which the table turns into 7/8, and 1000 x
    // 7/8 = 875.
    EXPECT_EQ((std::array<int, 2>{header.width, header.height}), (std::array<int, 2>{875, 875}));
    const QImage decoded = QImage::fromData(bytes, "JPG");
    // In the reduced picture the change from dark to light lies near x = 437, so columns 100 and
    // 800 are deep inside their halves.
    EXPECT_LT(qGray(decoded.pixel(100, 400)), 80);
    EXPECT_GT(qGray(decoded.pixel(800, 400)), 180);
}

TEST(LoadPicture, KeptSizeIsTheSizeLoadPictureStores)
{
    // The larger of the two ratios to 800 picks the scale, so neither side drops below the target.
    // For 2550 x 3300 it is 800/2550 = 0.31, giving 3/8: 956.25 and 1237.5 round up to 957 and
    // 1238. For 1700 x 2200 it is 0.47, giving 4/8. Rounding down would miss the stored size by a
    // pixel.
    const struct {
        int width, height, bits;
        int keptWidth, keptHeight;
    } cases[] = {
        {200, 200, 24, 200, 200},     // below the bound
        {300, 300, 24, 300, 300},     // above it, but no larger than the target
        {1000, 1000, 8, 875, 875},    // scale 7/8, as LoadPicture stores it
        {2550, 3300, 24, 957, 1238},  // a letter page at 300 dpi: scale 3/8, rounded up
        {3300, 2550, 24, 1238, 957},  // the same, landscape
        {2480, 3508, 24, 930, 1316},  // A4 at 300 dpi
        {1700, 2200, 24, 850, 1100},  // a letter page at 200 dpi: scale 4/8
        {0, 100, 24, 0, 100},         // no picture: left as it is
    };
    for (const auto &c : cases) {
        const KeptSize kept = KeptPictureSize(c.width, c.height, c.bits);
        EXPECT_EQ((std::array<int, 2>{kept.width, kept.height}), (std::array<int, 2>{c.keptWidth, c.keptHeight}))
            << c.width << " x " << c.height;
    }
    // What LoadPicture stores for a page is that size.
    QTemporaryDir temp;
    // The table only exercises the calculation; this runs one of its rows through the real decoder
    // and encoder, so the two cannot drift apart unnoticed.
    const QString path = temp.filePath("page.jpg");
    ASSERT_TRUE(writeFile(path, jpegBytes(1700, 2200, false)));
    std::unique_ptr<COOXImage> image = LoadPicture(path);
    ASSERT_NE(image, nullptr);
    const ImageHeader header = headerOf(recordBytes(*image));
    EXPECT_EQ((std::array<int, 2>{header.width, header.height}), (std::array<int, 2>{850, 1100}));
}

TEST(LoadPicture, SmallPicturesAreStoredByteForByte)
{
    // 200 x 200 colour is below the bound (960,000); 300 x 300 is above it
    // (2,160,000) but smaller than the 800 x 800 target, and re-encoding
    // would enlarge it.
    for (int side : {200, 300}) {
        // The figures above are width x height x bits per pixel: 200 x 200 x 24 = 960,000 and 300
        // x 300 x 24 = 2,160,000. At 300 the ratio 800/300 would reach the cap of 16/8 and double
        // the picture to 600 x 600.
        QTemporaryDir temp;
        const QString path = temp.filePath("colour.jpg");
        const QByteArray jpeg = jpegBytes(side, side, false);
        ASSERT_TRUE(writeFile(path, jpeg));
        // Starts as true so that the check below proves LoadPicture clears the flag when it stores
        // the file unchanged.
        bool scaled = true;
        std::unique_ptr<COOXImage> image = LoadPicture(path, &scaled);
        ASSERT_NE(image, nullptr);
        EXPECT_FALSE(scaled) << side;
        EXPECT_EQ(recordBytes(*image), jpeg) << side;
        EXPECT_EQ(image->length, jpeg.size());
    }
}

TEST(LoadPicture, NonJpegOrMissingFileGivesNull)
{
    QTemporaryDir temp;
    // A well-formed picture of another type gives no record, just like an empty or missing file.
    ASSERT_TRUE(writeFile(temp.filePath("a.png"), "\x89PNG\r\n\x1a\n not a jpeg"));
    ASSERT_TRUE(writeFile(temp.filePath("empty.jpg"), QByteArray()));
    EXPECT_EQ(LoadPicture(temp.filePath("a.png")), nullptr);
    EXPECT_EQ(LoadPicture(temp.filePath("empty.jpg")), nullptr);
    EXPECT_EQ(LoadPicture(temp.filePath("missing.jpg")), nullptr);
    EXPECT_EQ(LoadPicture(temp.path()), nullptr); // a folder
}

// Damaged JPEGs, small ones stored whole and large ones that go through the
// reduced decode and re-encoding: never a crash, and a record only with
// bytes that are a readable JPEG or the file itself.
TEST(LoadPicture, TruncatedAndBitFlippedJpegsNeverCrash)
{
    QTemporaryDir temp;
    const QString path = temp.filePath("damaged.jpg");
    // The seed is fixed and the raw output is used with a remainder, not a standard distribution,
    // whose results differ between libraries. The same damage is produced everywhere, so a crash
    // can be reproduced.
    std::mt19937 random(17);
    for (const QByteArray &original : {jpegBytes(48, 32, false), jpegBytes(1200, 1000, false, 50)}) {
        QList<QByteArray> damaged;
        // The shortest cuts leave an empty file or just the start marker; the last one removes
        // only the two-byte end marker.
        for (int cut : {0, 1, 2, 3, 20, 100, 200, int(original.size() / 3), int(original.size() / 2),
                        int(original.size()) - 2})
            damaged.append(original.left(cut));
        for (int i = 0; i < 60; ++i) {
            QByteArray flipped = original;
            const int flips = 1 + int(random() % 4);
            for (int f = 0; f < flips; ++f) {
                // Mostly in the headers, where a flip changes sizes, tables
                // and markers; some in the entropy-coded data.
                const int span = (i % 3 == 0) ? int(flipped.size()) : std::min(int(flipped.size()), 700);
                const int at = int(random() % unsigned(span));
                // Flips a single bit. The same bit can be drawn twice, which restores it, so a
                // copy may turn out undamaged.
                flipped[at] = char(flipped[at] ^ char(1 << (random() % 8)));
            }
            damaged.append(flipped);
        }
        for (const QByteArray &bytes : damaged) {
            ASSERT_TRUE(writeFile(path, bytes));
            bool scaled = false;
            std::unique_ptr<COOXImage> image = LoadPicture(path, &scaled);
            // Refusing a damaged file is a correct result; only a returned record is checked
            // further.
            if (!image)
                continue;
            const QByteArray stored = recordBytes(*image);
            EXPECT_EQ(image->length, stored.size());
            // A re-encoded picture cannot be compared with the damaged input, so its header must
            // be readable instead. A picture that was not scaled must be the file itself, damage
            // included.
            if (scaled) {
                EXPECT_TRUE(headerOf(stored).valid);
            } else {
                EXPECT_EQ(stored, bytes);
            }
        }
    }
}
