// The picture file savers write files that picture readers take back with the
// pixmap's size and colours; failures come back as the library's error.

#include "PageExtraction.h"
#include "PdfDocument.h"
#include "PictureSavers.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gif_lib.h>
#include <sys/resource.h>
#include <tiffio.h>

#include <csignal>

#include <gtest/gtest.h>

namespace {

// Gives each test its own library context and temporary folder. Pixmaps made by gradient() belong
// to the fixture, so tests use the pointers but must not drop them.
class PictureSaversTest : public ::testing::Test {
protected:
    // A w x h RGB pixmap whose pixel (x, y) is (x * 4, y * 4, (x + y) % 256).
    fz_pixmap *gradient(int w, int h)
    {
        fz_context *ctx = m_context.get();
        fz_pixmap *pix = nullptr;
        // The library raises errors by a long jump out of the fz_try block. Returning from
        // fz_catch is allowed, while returning from inside fz_try would leave the library's error
        // stack unbalanced.
        fz_try(ctx)
            pix = fz_new_pixmap(ctx, fz_device_rgb(ctx), w, h, nullptr, 0);
        fz_catch(ctx)
            return nullptr;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Rows are stepped by the stride, which need not equal w x 3; the casts keep the
                // product from overflowing int.
                unsigned char *p = pix->samples + size_t(y) * size_t(pix->stride) + size_t(x) * 3;
                // The cast to a byte wraps from x = 64 on, as 64 x 4 = 256 becomes 0. Up to 64 x
                // 64 pixels, each one has its own colour.
                p[0] = (unsigned char)(x * 4);
                p[1] = (unsigned char)(y * 4);
                p[2] = (unsigned char)((x + y) % 256);
            }
        }
        m_pixmaps.push_back(pix);
        return pix;
    }

    // Saves through savePixmap; the library's message on failure.
    QString save(fz_pixmap *pix, const QString &path, const QByteArray &extension)
    {
        fz_context *ctx = m_context.get();
        // Built before fz_try, because the jump out of a failed call would skip the destructors of
        // objects created inside the block. It also keeps the bytes behind constData() alive
        // during the call.
        const QByteArray file = QFile::encodeName(path);
        QString error;
        fz_try(ctx)
            savePixmap(ctx, pix, file.constData(), extension);
        fz_catch(ctx)
            error = QString::fromUtf8(fz_caught_message(ctx));
        return error;
    }

    void TearDown() override
    {
        // The pixmaps need a live context to be dropped, so this happens here, before the
        // fixture's members are destroyed.
        for (fz_pixmap *pix : m_pixmaps)
            fz_drop_pixmap(m_context.get(), pix);
    }

    QTemporaryDir m_dir;
    pdf::PdfContext m_context;
    std::vector<fz_pixmap *> m_pixmaps;
};

TEST_F(PictureSaversTest, BmpOfTwoByOnePixmapIs62Bytes)
{
    fz_pixmap *pix = gradient(2, 1);
    const QString path = m_dir.filePath(QStringLiteral("tiny.bmp"));
    ASSERT_EQ(save(pix, path, "bmp"), QString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A 14-byte file header and a 40-byte picture header make 54 bytes, and two pixels of 4 bytes
    // add 8. The second pixel therefore starts at 54 + 4 = 58.
    ASSERT_EQ(bytes.size(), 62);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(bytes.at(10), 54);   // pixel offset
    EXPECT_EQ(bytes.at(28), 32);   // bits per pixel
    // Second pixel (4, 0, 1) as blue, green, red, fourth sample.
    EXPECT_EQ(bytes.mid(58, 4), QByteArray("\x01\x00\x04\xff", 4));
}

struct ReadBackCase {
    const char *extension;
    int tolerance; // per channel; JPEG is lossy
};

// The test framework finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadBackCase. Failures then name the extension instead of dumping the struct's bytes.
void PrintTo(const ReadBackCase &c, std::ostream *os) { *os << c.extension; }

class ReadBackTest : public PictureSaversTest, public ::testing::WithParamInterface<ReadBackCase> {};

TEST_P(ReadBackTest, ReaderSeesSizeAndColours)
{
    const ReadBackCase c = GetParam();
    fz_pixmap *pix = gradient(40, 30);
    const QString path = m_dir.filePath(QStringLiteral("picture.") + QLatin1String(c.extension));
    ASSERT_EQ(save(pix, path, c.extension), QString());
    const QImage image(path);
    ASSERT_FALSE(image.isNull()) << c.extension;
    EXPECT_EQ(image.width(), 40);
    EXPECT_EQ(image.height(), 30);
    // The gradient at (20, 10) is 20 x 4 = 80 red, 10 x 4 = 40 green and 20 + 10 = 30 blue.
    const QColor pixel = image.pixelColor(20, 10);
    EXPECT_NEAR(pixel.red(), 80, c.tolerance);
    EXPECT_NEAR(pixel.green(), 40, c.tolerance);
    EXPECT_NEAR(pixel.blue(), 30, c.tolerance);
}

// GIF gets the widest tolerance because the picture's 1200 distinct colours must share a palette
// of at most 256. TIFF is read back through its own library in the next test.
INSTANTIATE_TEST_SUITE_P(Formats, ReadBackTest,
                         ::testing::Values(ReadBackCase{"bmp", 0}, ReadBackCase{"png", 0}, ReadBackCase{"jpg", 12},
                                           ReadBackCase{"gif", 24}));

TEST_F(PictureSaversTest, TiffHoldsRgbaStripsOfOneRow)
{
    fz_pixmap *pix = gradient(40, 30);
    const QString path = m_dir.filePath(QStringLiteral("picture.tiff"));
    ASSERT_EQ(save(pix, path, "tiff"), QString());
    TIFF *tiff = TIFFOpen(QFile::encodeName(path).constData(), "r");
    ASSERT_NE(tiff, nullptr);
    // Starting from zero makes a tag missing from the file fail the comparisons below instead of
    // leaving a variable unset.
    uint32_t width = 0, height = 0, rowsPerStrip = 0;
    uint16_t samples = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetField(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetField(tiff, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    std::vector<unsigned char> row(size_t(TIFFScanlineSize(tiff)));
    ASSERT_EQ(TIFFReadScanline(tiff, row.data(), 10, 0), 1);
    TIFFClose(tiff);
    EXPECT_EQ(width, 40u);
    EXPECT_EQ(height, 30u);
    // The pixmap has three samples per pixel and the file four: the saver adds an alpha sample,
    // which is 255 in the pixel checked below.
    EXPECT_EQ(samples, 4);
    EXPECT_EQ(rowsPerStrip, 1u);
    EXPECT_EQ(row[20 * 4 + 0], 80);
    EXPECT_EQ(row[20 * 4 + 1], 40);
    EXPECT_EQ(row[20 * 4 + 2], 30);
    EXPECT_EQ(row[20 * 4 + 3], 255);
}

TEST_F(PictureSaversTest, GifPaletteHoldsAtMost256Colours)
{
    fz_pixmap *pix = gradient(64, 64); // 4096 distinct colours
    const QString path = m_dir.filePath(QStringLiteral("many.gif"));
    ASSERT_EQ(save(pix, path, "gif"), QString());
    int error = 0;
    GifFileType *gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
    ASSERT_NE(gif, nullptr);
    // Opening reads only the start of the file; DGifSlurp reads the images, and ImageCount is
    // complete only after it.
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    ASSERT_NE(gif->SColorMap, nullptr);
    EXPECT_LE(gif->SColorMap->ColorCount, 256);
    EXPECT_EQ(gif->SWidth, 64);
    EXPECT_EQ(gif->ImageCount, 1);
    DGifCloseFile(gif, &error);
}

TEST_F(PictureSaversTest, UnwritablePathRaisesFileOpenError)
{
    fz_pixmap *pix = gradient(2, 2);
    const QString path = m_dir.filePath(QStringLiteral("missing/picture"));
    // The folder "missing" does not exist, so each saver fails on opening its file, and the
    // message must end with the full path.
    for (const char *extension : {"jpg", "bmp", "tiff", "gif"}) {
        const QString file = path + u'.' + QLatin1String(extension);
        EXPECT_EQ(save(pix, file, extension), QStringLiteral("File Open Error : ") + file) << extension;
    }
    // This path cannot be written either, yet the message differs: an unknown extension is refused
    // before any file is opened.
    EXPECT_EQ(save(pix, path + QStringLiteral(".xyz"), "xyz"), QStringLiteral("cannot save image"));
}

// Limits the size of files this process may write while it lives (a write
// past it fails with EFBIG instead of raising SIGXFSZ).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The signal is ignored before the limit is lowered, so no write can hit the limit while
        // the signal would still end the process.
        m_previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limited = m_previous;
        // Only the soft limit is lowered. The hard limit stays, which lets the destructor raise
        // the soft one again without special rights.
        limited.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        // Undone in the reverse order: the limit is lifted first, and only then does the signal
        // get its old handling back.
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousSignal);
    }
    bool active() const { return m_active; }

private:
    rlimit m_previous{};
    void (*m_previousSignal)(int) = SIG_DFL;
    bool m_active = false;
};

TEST_F(PictureSaversTest, FailedWriteLeavesNoPartialFileAndReportsTheWriteError)
{
    // 300 x 300 pixels take far more than the 2,000 bytes allowed.
    fz_pixmap *pix = gradient(300, 300);
    for (const char *extension : {"jpg", "bmp", "tiff", "gif"}) {
        SCOPED_TRACE(extension);
        const QString file = m_dir.filePath(QStringLiteral("big.") + QLatin1String(extension));
        QString error;
        {
            // The limit applies to every file the process writes, so the block ends it right after
            // the save and before any check can report something.
            FileSizeLimit limit(2000);
            ASSERT_TRUE(limit.active());
            error = save(pix, file, extension);
        }
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(QFile::exists(file)) << "partial file left: " << QFileInfo(file).size() << " bytes";
        if (QByteArray(extension) == "gif") { // the write failed, not the close after it
            EXPECT_TRUE(error.endsWith(QString::fromLatin1(GifErrorString(E_GIF_ERR_DISK_IS_FULL))))
                << error.toStdString();
        }
    }
}

} // namespace
