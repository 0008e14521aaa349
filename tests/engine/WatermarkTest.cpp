// The watermark: template choice, glyph numbers, and what a stamp does to the
// pixels of a page picture (one grey row through the centre, as wide as the
// shorter side, turned by the angle, blended with the opacity).

#include "ConvProgress.h"
#include "PdfBuilder.h"
#include "PdfDocument.h"
#include "Watermark.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The folder is fixed when the tests are built. It serves as the default of stamp, while tests
// about missing templates pass a folder of their own.
QString generatedTemplates()
{
    return QStringLiteral(PDFVELLIX_WATERMARK_DIR);
}

// The Chinese template stands for both: if it is there, the Korean one is taken to be there too.
// GTEST_SKIP returns from the test itself, which is why this is a macro.
#define SKIP_WITHOUT_TEMPLATES()                                                                        \
    do {                                                                                                \
        if (!QFileInfo::exists(QDir(generatedTemplates()).filePath(QStringLiteral("watermark_chn.pdf")))) \
            GTEST_SKIP() << "watermark templates were not generated (see tools/debian-packages.txt)";   \
    } while (0)

// The extents start inverted, so the first inked pixel sets all four. Without any ink they stay
// that way and the widths come out negative, so pixels must be checked before the extents are
// used.
struct Ink {
    int pixels = 0;
    int darkest = 255;
    int greyness = 0; // largest difference between the channels of an inked pixel
    // Extents of the inked pixels along the row direction (u) and across it (v),
    // measured from the picture's centre.
    double uMin = 1e9, uMax = -1e9, vMin = 1e9, vMax = -1e9;
};

// The fixture owns the pixmaps that whitePage makes. They are dropped in TearDown because that
// needs the context, which as a member still exists at that point.
class WatermarkTest : public ::testing::Test {
protected:
    // A test here may end with the stop request set, so it is cleared before each one; otherwise
    // stamp would draw nothing.
    void SetUp() override { conv::stopRequested = 0; }
    void TearDown() override
    {
        for (fz_pixmap *pix : m_pixmaps)
            fz_drop_pixmap(m_context.get(), pix);
    }

    // Makes an RGB picture without alpha, three bytes per pixel, as inkOf and its byte arithmetic
    // require. The fixture keeps ownership, so callers must not drop the result; it is null if
    // MuPDF raises an error.
    fz_pixmap *whitePage(int w, int h)
    {
        fz_context *ctx = m_context.get();
        fz_pixmap *pix = nullptr;
        // MuPDF reports errors by jumping out of this block, and returning from inside it would
        // leave its error stack unbalanced. The return therefore waits until after fz_catch.
        fz_try(ctx)
        {
            pix = fz_new_pixmap(ctx, fz_device_rgb(ctx), w, h, nullptr, 0);
            fz_clear_pixmap_with_value(ctx, pix, 255);
        }
        fz_catch(ctx)
            return nullptr;
        m_pixmaps.push_back(pix);
        return pix;
    }
    bool stamp(fz_pixmap *pix, const QString &text, int angle = 315, float opacity = 0.3f,
               const QString &folder = generatedTemplates())
    {
        return watermark::stampWatermark(m_context.get(), pix, text, angle, opacity, folder);
    }
    // Copies the bytes, so a result taken before stamping can be compared with the pixmap
    // afterwards.
    static QByteArray samples(const fz_pixmap *pix)
    {
        return QByteArray(reinterpret_cast<const char *>(pix->samples), int(pix->stride) * pix->h);
    }
    // Inked pixels (any channel below 250), with the row direction at angleDegrees
    // of the library's rotation (315 runs from lower left to upper right).
    static Ink inkOf(const fz_pixmap *pix, int angleDegrees)
    {
        const double radians = angleDegrees * M_PI / 180.0;
        // The y axis of a picture points down, so the sine of 315 degrees, about -0.71, makes the
        // row climb while x grows.
        const double ux = std::cos(radians), uy = std::sin(radians);
        Ink ink;
        for (int y = 0; y < pix->h; ++y) {
            for (int x = 0; x < pix->w; ++x) {
                // Rows are stride bytes apart, which need not equal three times the width.
                const unsigned char *p = pix->samples + size_t(y) * size_t(pix->stride) + size_t(x) * 3;
                const int low = std::min({p[0], p[1], p[2]});
                if (low >= 250)
                    continue;
                const int high = std::max({p[0], p[1], p[2]});
                ++ink.pixels;
                ink.darkest = std::min(ink.darkest, low);
                ink.greyness = std::max(ink.greyness, high - low);
                // Measures from the middle of the pixel, hence the 0.5; otherwise every extent
                // would be off by half a pixel.
                const double dx = x + 0.5 - pix->w / 2.0, dy = y + 0.5 - pix->h / 2.0;
                // Turns the offset into distances along and across the row. At 315 degrees on a
                // 600 x 800 page, the pixel (400, 300) has dx = 100.5 and dy = -99.5, which gives
                // u of about 141.4 and v of about 0.7: far along the row, almost on its middle
                // line.
                const double u = dx * ux + dy * uy, v = -dx * uy + dy * ux;
                ink.uMin = std::min(ink.uMin, u);
                ink.uMax = std::max(ink.uMax, u);
                ink.vMin = std::min(ink.vMin, v);
                ink.vMax = std::max(ink.vMax, v);
            }
        }
        return ink;
    }

    pdf::PdfContext m_context;
    std::vector<fz_pixmap *> m_pixmaps;
};

} // namespace

TEST(WatermarkTemplate, FirstHangulOrIdeographDecides)
{
    using watermark::Template;
    struct Case {
        const char16_t *text;
        Template expected;
    };
    // Text without Hangul or an ideograph, even empty text, falls back to the Chinese template.
    // The two single characters near the end are the last ones of their ranges, U+D7A3 and U+9FA5.
    const Case cases[] = {
        {u"", Template::Chinese},
        {u"DRAFT 2026", Template::Chinese},
        {u"Draft \uD55C\uAE00 \u4E2D", Template::Korean},  // Hangul before the ideograph
        {u"Draft \u4E2D \uD55C\uAE00", Template::Chinese}, // ideograph first
        {u"\u3042\uAC00", Template::Korean},                // kana decide nothing
        {u"\uD7A3", Template::Korean},
        {u"\u9FA5", Template::Chinese},
    };
    for (const Case &c : cases)
        EXPECT_EQ(watermark::chooseTemplate(QString::fromUtf16(c.text)), c.expected)
            << QString::fromUtf16(c.text).toStdString();
    EXPECT_EQ(watermark::templateFileName(Template::Korean), QStringLiteral("watermark_kor.pdf"));
    EXPECT_EQ(watermark::templateFileName(Template::Chinese), QStringLiteral("watermark_chn.pdf"));
}

TEST(WatermarkTemplate, GlyphNumbersFollowTheCodeRanges)
{
    struct Case {
        char16_t unit;
        int glyph;
    };
    const int kept = 34; // the template's glyph at this position
    // Within a range the glyph number grows with the code. Space gives 32 - 29 = 3 and the tilde
    // 126 - 29 = 97; U+9FA5 is 20901 after U+4E00, so 1424 + 20901 = 22325, and Hangul follows at
    // 22326. The codes just outside a range, such as 0x3040, 0x30F7 and 0x9FA6, keep the
    // template's glyph.
    const Case cases[] = {
        {u' ', 3},      {u'~', 97},     {0x7F, 2},      {0x1F, kept},   {0x4E00, 1424}, {0x9FA5, 22325},
        {0x9FA6, kept}, {0x3041, 929},  {0x3093, 1011}, {0x3040, kept}, {0x30A1, 1019}, {0x30F6, 1104},
        {0x30F7, kept}, {0xAC00, 22326}, {0xD7A3, 33497}, {0x0416, kept}, {0x00E9, kept},
    };
    for (const Case &c : cases)
        EXPECT_EQ(watermark::templateGlyph(c.unit, kept), c.glyph) << std::hex << int(c.unit);
}

TEST_F(WatermarkTest, LatinRowCrossesThePictureCentreAtTheAngleAndOpacity)
{
    SKIP_WITHOUT_TEMPLATES();
    struct Case {
        int angle;
        float opacity;
        int darkest; // the template's grey 128 blended over white
    };
    // The expected grey is 255 - opacity x (255 - 128): at 0.3 that is 255 - 38.1, about 217, and
    // at full opacity the template's own 128.
    const Case cases[] = {{315, 0.3f, 217}, {0, 0.3f, 217}, {315, 1.0f, 128}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << " opacity " << c.opacity);
        fz_pixmap *page = whitePage(600, 800); // portrait: the row is as wide as the width
        ASSERT_TRUE(stamp(page, QStringLiteral("CONFIDENTIAL"), c.angle, c.opacity));
        const Ink ink = inkOf(page, c.angle);
        // Must come before the extents are read, since they mean nothing without ink.
        ASSERT_GT(ink.pixels, 1000);
        EXPECT_NEAR(ink.darkest, c.darkest, 4);
        EXPECT_LE(ink.greyness, 2);
        // Along the row: nearly the full width, centred on the picture.
        EXPECT_GT(ink.uMax - ink.uMin, 0.9 * 600);
        EXPECT_LE(ink.uMax - ink.uMin, 600 + 2);
        EXPECT_NEAR((ink.uMax + ink.uMin) / 2, 0.0, 8.0);
        // Across it: one row of letters, centred too.
        EXPECT_LT(ink.vMax - ink.vMin, 0.15 * 600);
        EXPECT_GT(ink.vMax - ink.vMin, 0.03 * 600);
        EXPECT_NEAR((ink.vMax + ink.vMin) / 2, 0.0, 8.0);
    }
}

TEST_F(WatermarkTest, TextWithHangulBeforeAnyIdeographNeedsOnlyTheKoreanTemplate)
{
    SKIP_WITHOUT_TEMPLATES();
    for (const char *name : {"watermark_kor.pdf", "watermark_chn.pdf"}) {
        // The folder holds just one of the two templates, so stamp can succeed only if the text
        // selects that one. The result thus shows which file was asked for.
        QTemporaryDir folder;
        ASSERT_TRUE(QFile::copy(QDir(generatedTemplates()).filePath(QLatin1String(name)),
                                folder.filePath(QLatin1String(name))));
        const bool korean = QLatin1String(name) == QLatin1String("watermark_kor.pdf");
        fz_pixmap *page = whitePage(300, 400);
        // Both texts mix the scripts, so only their order differs. They share one page because
        // only the return values matter here.
        EXPECT_EQ(stamp(page, QString::fromUtf16(u"Seoul \uC11C\uC6B8 \u4E2D"), 315, 0.3f, folder.path()), korean)
            << name;
        EXPECT_EQ(stamp(page, QString::fromUtf16(u"Beijing \u5317\u4EAC \uC11C"), 315, 0.3f, folder.path()), !korean)
            << name;
    }
    // And the Korean template draws the Hangul.
    fz_pixmap *page = whitePage(300, 400);
    ASSERT_TRUE(stamp(page, QString::fromUtf16(u"\uC11C\uC6B8")));
    EXPECT_GT(inkOf(page, 315).pixels, 500);
}

TEST_F(WatermarkTest, CharacterOutsideTheTableKeepsTheTemplateGlyph)
{
    SKIP_WITHOUT_TEMPLATES();
    // The templates show "?" at every position.
    fz_pixmap *unmapped = whitePage(300, 400);
    fz_pixmap *question = whitePage(300, 400);
    fz_pixmap *letter = whitePage(300, 400);
    // U+0416 is in none of the mapped ranges, so its place keeps the template's own glyph and must
    // look exactly like a typed question mark.
    ASSERT_TRUE(stamp(unmapped, QString::fromUtf16(u"A\u0416B")));
    ASSERT_TRUE(stamp(question, QStringLiteral("A?B")));
    ASSERT_TRUE(stamp(letter, QStringLiteral("AXB")));
    EXPECT_EQ(samples(unmapped), samples(question));
    // Shows that the middle letter does change the pixels; without this, the equality above could
    // hold for any character.
    EXPECT_NE(samples(unmapped), samples(letter));
}

TEST_F(WatermarkTest, EmptyTextOrStopStampsNothing)
{
    SKIP_WITHOUT_TEMPLATES();
    fz_pixmap *page = whitePage(200, 300);
    const QByteArray before = samples(page);
    // Nothing to draw, and a stop in the next step, both count as success: the result is true and
    // the page keeps every byte.
    EXPECT_TRUE(stamp(page, QString()));
    EXPECT_EQ(samples(page), before);
    conv::stopRequested = 1;
    EXPECT_TRUE(stamp(page, QStringLiteral("DRAFT")));
    EXPECT_EQ(samples(page), before);
}

TEST_F(WatermarkTest, MissingOrTextlessTemplateFails)
{
    QTemporaryDir folder;
    // The generated templates are not needed here, so the test does not skip. "DRAFT" selects the
    // Chinese template, the name used for the file built below.
    fz_pixmap *page = whitePage(200, 300);
    const QByteArray before = samples(page);
    EXPECT_FALSE(stamp(page, QStringLiteral("DRAFT"), 315, 0.3f, folder.path()));
    EXPECT_EQ(m_context.lastError(), QStringLiteral("cannot load page in watermark file"));

    // Both failures give the same message, so the first must be cleared or it could pass for the
    // second.
    m_context.clearLastError();
    // A valid page that holds only a filled rectangle: the file opens, but has no text to replace.
    ASSERT_TRUE(PdfBuilder().addPage("0 0 1 rg 10 10 100 100 re f").save(folder.filePath("watermark_chn.pdf")));
    EXPECT_FALSE(stamp(page, QStringLiteral("DRAFT"), 315, 0.3f, folder.path()));
    EXPECT_EQ(m_context.lastError(), QStringLiteral("cannot load page in watermark file"));
    // Compared after both failures, so neither may have left a partial stamp.
    EXPECT_EQ(samples(page), before);
}
