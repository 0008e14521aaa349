// The family a Word document names for the fonts of PDF pages.

#include "LineBuilder.h"
#include "OfficeFonts.h"
#include "OfficePagePlan.h"

#include <gtest/gtest.h>

TEST(OfficeFonts, UnknownLatinFamiliesAreNamedByTheirLookAndOthersKept)
{
    const struct {
        const char *family;
        bool monospace;
        const char *expected;
    } cases[] = {
        // Families every reader has keep their name (and its usual spelling).
        {"Arial", false, "Arial"},
        {"TimesNewRoman", false, "Times New Roman"},
        {"calibri", false, "Calibri"},
        {"Verdana", false, "Verdana"},
        {"LiberationSerif", false, "Liberation Serif"},
        // Embedded families a reader lacks, by their look.
        {"CMR10", false, "Times New Roman"},
        {"TimesLTStd", false, "Times New Roman"},
        {"HelveticaNeueLTStd", false, "Arial"},
        {"ITCFranklinGothicStd", false, "Arial"},
        {"CMSS10", false, "Arial"},
        {"Helvetica-Condensed", false, "Arial Narrow"},
        {"UniversLTStd-Narrow", false, "Arial Narrow"},
        {"CMTT10", false, "Courier New"},
        {"NimbusMonoPS", false, "Courier New"},
        {"CMR10", true, "Courier New"}, // the recogniser saw fixed pitch
        // Windows families with no metric-compatible font elsewhere, by their
        // look: a reader without them would draw them wider and wrap.
        {"Garamond", false, "Times New Roman"},
        {"Georgia", false, "Times New Roman"},
        {"Tahoma", false, "Arial"},
        {"Century Gothic", false, "Arial"},
        {"Trebuchet MS", false, "Arial"},
        {"Consolas", false, "Courier New"},
        // Symbols, dingbats and East Asian families keep their characters' font.
        {"ZapfDingbatsStd", false, "ZapfDingbatsStd"},
        {"Symbol", false, "Symbol"},
        {"MS Mincho", false, "MS Mincho"},
        {"MS Gothic", false, "MS Gothic"},
        // Japanese faces named by their PostScript names get their families'.
        {"HiraKakuPro", false, "Hiragino Kaku Gothic Pro"},
        {"HiraMinProN", false, "Hiragino Mincho ProN"},
        {"KozGoPr6N", false, "Kozuka Gothic Pr6N"},
        {"HiraMinimal", false, "Times New Roman"}, // not an edition of a Japanese face
        {"\xe5\xae\x8b\xe4\xbd\x93", false, "\xe5\xae\x8b\xe4\xbd\x93"}, // SimSun's own name
        {"", false, ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(layout::officeFontName(QString::fromUtf8(c.family), c.monospace).toStdString(),
                  std::string(c.expected))
            << c.family;
    }
}

// The writers' line record names each span's font by a family the reader has
// and leaves out glyphs the PDF gives no text for: a reader would draw a
// replacement mark over the page's glyph.
TEST(OfficeFonts, WritersLinesNameReadersFontsAndDropCharactersWithoutText)
{
    const QChar unknown = QChar::ReplacementCharacter;
    const PageLine line = makeLine({makeSpan(QStringLiteral("ab") + unknown + QStringLiteral("c"), {0, 0, 40, 10}),
                                    makeSpan(QString(2, unknown) + QStringLiteral(" ") + unknown, {40, 0, 80, 10},
                                             SpanStyle{"HiraKakuPro"}),
                                    makeSpan(QStringLiteral(" x"), {80, 0, 100, 10}, SpanStyle{"CMR10"})});
    const DocLine out = layout::docLine(line);
    ASSERT_EQ(out.spans.size(), 2);
    EXPECT_EQ(out.spans[0].text, QStringLiteral("abc"));
    EXPECT_EQ(out.spans[0].fontName, QStringLiteral("Arial"));
    EXPECT_EQ(out.spans[1].text, QStringLiteral(" x"));
    EXPECT_EQ(out.spans[1].fontName, QStringLiteral("Times New Roman"));
}

// A span in a family whose widths the reader's fonts share gets the spacing
// that makes it as wide as the page set it; in another family it keeps the
// spacing measured between its glyphs on the page.
TEST(OfficeFonts, WritersLinesSpaceTextToThePagesWidth)
{
    // Two Courier characters at 10 points are 12 points wide; the page gives
    // them 60 pixels at 300 dots per inch, 14.4 points.
    PageSpan courier = makeSpan(QStringLiteral("HH"), {0, 0, 60, 40}, SpanStyle{"Courier", 10.0f});
    courier.letterSpacing = 0.5f;
    PageSpan calibri = makeSpan(QStringLiteral("HH"), {100, 0, 160, 40}, SpanStyle{"Calibri", 10.0f});
    calibri.letterSpacing = 0.5f;
    // Characters set far apart are not spaced text.
    PageSpan apart = makeSpan(QStringLiteral("HH"), {200, 0, 400, 40}, SpanStyle{"Courier", 10.0f});
    const DocLine out = layout::docLine(makeLine({courier, calibri, apart}));
    ASSERT_EQ(out.spans.size(), 3);
    EXPECT_EQ(out.spans[0].fontName, QStringLiteral("Courier New"));
    EXPECT_FLOAT_EQ(out.spans[0].letterSpacing, 2.4f);
    EXPECT_EQ(out.spans[1].fontName, QStringLiteral("Calibri"));
    EXPECT_FLOAT_EQ(out.spans[1].letterSpacing, 0.5f);
    EXPECT_FLOAT_EQ(out.spans[2].letterSpacing, 0.0f);
}
