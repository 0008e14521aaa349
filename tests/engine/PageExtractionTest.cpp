// Page content extraction on small fixtures: styled spans, fake-bold and
// spaces-only dropping, underlines, picture regions and their files, font
// name normalisation, characters outside the Basic Multilingual Plane.

#include "ConvProgress.h"
#include "ConvRecords.h"
#include "PageExtraction.h"
#include "PdfDocument.h"

#include "PdfBuilder.h"
#include "TestPaths.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using pagelist::DisplayNode;
using pagelist::NodeKind;

namespace {

// A 2 x 2 RGB inline picture (ASCII hex) placed with the given matrix.
std::string inlinePicture(const std::string &matrix)
{
    // The 12 bytes are red and green in the upper row, blue and white in the lower. The matrix
    // scales a unit square: "100 0 0 100 100 500" covers x 100 to 200 and y 500 to 600. q and Q
    // keep it from affecting what follows, and the trailing blank lets pieces be joined.
    return "q " + matrix + " cm BI /W 2 /H 2 /CS /RGB /BPC 8 /F /AHx ID FF0000 00FF00 0000FF FFFF00> EI Q ";
}

// Shared fixture: a content stream is written as a one-page PDF, opened and extracted, and the
// tests then read the lines, regions and tables in m_model and the display list and background in
// m_data. Regions point to nodes of that display list, so both results have to be released
// together.
class PageExtractionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The flag is global. Left set by an earlier test, it would make the extraction of the
        // next page fail.
        conv::stopRequested = 0;
    }

    // Writes a one-page fixture and extracts it at 300 dpi.
    bool extract(const std::string &content, ExtractRequest request = ExtractRequest())
    {
        const QString path = m_dir.filePath(QStringLiteral("page.pdf"));
        if (!PdfBuilder().addPage(content).save(path))
            return false;
        return extractFile(path, request);
    }

    // False means either that the document could not be opened or that the extraction failed;
    // tests that care which read m_context.lastError().
    bool extractFile(const QString &path, ExtractRequest request)
    {
        bool needsPassword = false;
        if (!pdf::openDocument(m_context, path, QByteArray(), needsPassword, m_document))
            return false;
        // Unless the test names a folder, temporary files go to the fixture's own, which is
        // deleted with its content at the end.
        if (request.temporaryFolder.isEmpty())
            request.temporaryFolder = m_dir.path();
        // m_data is reset but m_model is not. A vertical offset set beforehand therefore survives,
        // and a test that extracts repeatedly has to clear the model itself.
        m_data.reset(m_context.get());
        return extractPageData(m_context.get(), m_document.get(), request, m_fonts, m_data, m_model);
    }

    ExtractRequest withPictures() const
    {
        ExtractRequest request;
        request.processPictures = true;
        return request;
    }

    // Each span ends in "|" and each line in a line break, so "Bold|\n" also asserts that there is
    // exactly one line with one span.
    QString allText() const
    {
        QString text;
        for (const PageLine &line : m_model.lines) {
            for (const PageSpan &span : line.spans)
                text += span.text + u'|';
            text += u'\n';
        }
        return text;
    }

    // Background pixel at a point of the page (PDF coordinates, y upwards).
    QColor backgroundAt(float x, float y, float pageHeight = 792) const
    {
        // Converts points to pixels at 300 dpi and turns y around: (150, 150) on a 792-point page
        // becomes pixel (625, 2675), from which the pixmap's origin is subtracted. Nothing is
        // range-checked, so the background must have been rendered, at full size, and the point
        // must lie on the page.
        fz_pixmap *pix = m_data.pagePixmap;
        const int px = int(x * 300 / 72) - pix->x;
        const int py = int((pageHeight - y) * 300 / 72) - pix->y;
        const unsigned char *p = pix->samples + size_t(py) * size_t(pix->stride) + size_t(px) * size_t(pix->n);
        return QColor(p[0], p[1], p[2]);
    }

    // The first match in list order, or null when there is none. The pointer goes into m_data.list
    // and must not be used once that list has been released or reset.
    const DisplayNode *firstNode(NodeKind kind) const
    {
        for (const DisplayNode &node : m_data.list->nodes())
            if (node.kind == kind)
                return &node;
        return nullptr;
    }

    // Declared first and thus destroyed last: the document handle is gone before its file is
    // deleted.
    QTemporaryDir m_dir;
    pdf::PdfContext m_context;
    pdf::PdfDocumentHandle m_document;
    // The families that PDF font names are matched against, independent of what the machine has
    // installed.
    FontFamilyIndex m_fonts{QStringList{QStringLiteral("Helvetica"), QStringLiteral("Times New Roman")}};
    // Declared after the context: released before it.
    PageModel m_model;
    PageData m_data;

    // GoogleTest calls this even after a failed assertion and before the members are destroyed, so
    // the context is still alive when the results are released.
    void TearDown() override { releasePageData(m_data, m_model, true); }
};

TEST_F(PageExtractionTest, SpansCarryStyleBoxesAndFontSize)
{
    // Two changes of font cut the line into three spans. /F2 is read as bold and /F3 as italic,
    // and the red set before the third string applies to that span alone.
    ASSERT_TRUE(extract("BT /F1 12 Tf 100 700 Td (Plain ) Tj /F2 12 Tf (Bold) Tj 1 0 0 rg /F3 18 Tf ( Red) Tj ET"));
    ASSERT_EQ(m_model.lines.size(), 1);
    const PageLine &line = m_model.lines.first();
    ASSERT_EQ(line.spans.size(), 3);
    EXPECT_EQ(line.spans[0].text, QStringLiteral("Plain "));
    EXPECT_STREQ(line.spans[0].fontName, "Helvetica");
    EXPECT_FLOAT_EQ(line.spans[0].fontSize, 12.0f);
    EXPECT_EQ(line.spans[0].bold, 0);
    EXPECT_EQ(line.spans[1].text, QStringLiteral("Bold"));
    EXPECT_EQ(line.spans[1].bold, 1);
    EXPECT_EQ(line.spans[2].italic, 1);
    EXPECT_EQ(line.spans[2].red, 255);
    EXPECT_EQ(line.spans[2].green, 0);
    EXPECT_EQ(m_model.largestFontSize, 18);
    // 300 dpi: x = 100 pt is pixel 417; the line box spans its spans.
    EXPECT_EQ(line.spans[0].box.x0, 417);
    EXPECT_EQ(line.box.x0, line.spans[0].box.x0);
    EXPECT_EQ(line.box.x1, line.spans[2].box.x1);
    // One box per UTF-16 unit of the text, so an index into the text is also an index into the
    // boxes.
    EXPECT_EQ(line.spans[0].charBoxes.size(), line.spans[0].text.size());
    // The text is not in the background.
    EXPECT_EQ(backgroundAt(103, 703), QColor(255, 255, 255));
}

// Spacing is reported in points and only where it runs through the text. A TJ offset of -125 at
// size 24 adds 125 / 1000 * 24 = 3 points after a letter. A few kerned pairs, wider word gaps or
// 0.2 points of noise count as none.
TEST_F(PageExtractionTest, SpanCarriesTheLetterSpacingThePageSetsItWith)
{
    // Helvetica 24: the space advances 6.672 points.
    const struct {
        const char *name;
        const char *shown;
        float spacing; // points
    } cases[] = {
        {"plain", "(Plain text) Tj", 0.0f},
        {"letter-spaced", "3 Tc (Tracked text) Tj", 3.0f},
        {"condensed", "-1.5 Tc (Condensed text) Tj", -1.5f},
        // Gaps this wide get a space each from the extraction: "H e l l o".
        // Spacing (10 - 6.672) / 2 after each letter and each space keeps
        // the letters 10 points apart.
        {"spaced wide", "10 Tc (Hello) Tj", 1.664f},
        {"tracked by offsets", "[(T) -125 (r) -125 (a) -125 (c) -125 (k)] TJ", 3.0f},
        {"kerned pairs", "[(W) 120 (ave) 80 (Tower)] TJ", 0.0f},
        {"wide word gaps", "8 Tw (Hello big world) Tj", 0.0f},
        {"rounding noise", "0.2 Tc (Almost plain) Tj", 0.0f},
        // Slanted glyphs: the boxes round their quads overlap, the advances do not.
        {"slanted", "1 0 0.3 1 72 700 Tm (Slanted text) Tj", 0.0f},
        {"slanted and spaced", "1 0 0.3 1 72 700 Tm 2 Tc (Slanted text) Tj", 2.0f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // In the slanted cases Tm replaces the position set by Td, with the same 72 700 as its
        // origin.
        ASSERT_TRUE(extract(std::string("BT /F1 24 Tf 72 700 Td ") + c.shown + " ET"));
        ASSERT_EQ(m_model.lines.size(), 1);
        ASSERT_EQ(m_model.lines.first().spans.size(), 1);
        EXPECT_NEAR(m_model.lines.first().spans.first().letterSpacing, c.spacing, 0.01f);
        // Clears the result for the next case. If an assertion leaves the loop early, TearDown
        // does it instead.
        releasePageData(m_data, m_model, true);
    }
}

TEST_F(PageExtractionTest, IntegerFontSizesAndVerticalOffset)
{
    // Must be set before the extraction, which reads it from the model. extractFile leaves the
    // model as it is, so the value arrives.
    m_model.verticalOffset = 1000;
    ExtractRequest request;
    request.integerFontSizes = true;
    ASSERT_TRUE(extract("BT /F1 10.6 Tf 100 700 Td (Size) Tj ET", request));
    ASSERT_EQ(m_model.lines.size(), 1);
    const PageSpan &span = m_model.lines.first().spans.first();
    // The fraction is cut off: 10.6 gives 10, where rounding would give 11.
    EXPECT_FLOAT_EQ(span.fontSize, 10.0f);
    // y of a 92-point top is about 383 pixels; the offset moves every y.
    EXPECT_GT(span.box.y0, 1000 + 300);
    EXPECT_LT(span.box.y1, 1000 + 400);
    EXPECT_GT(m_model.lines.first().box.y0, 1000);
}

// Helvetica's B is 667 units wide. Moving back 642 leaves 25 units, and 25 / 1000 * 12 points is
// the offset of 0.3 points. The widths of o, l and d less their kerning leave 25 as well.
TEST_F(PageExtractionTest, GlyphPaintedTwiceIsKeptOnce)
{
    // Fake bold: each glyph painted again 0.3 points to the right of itself
    // (the kerning moves back by the glyph's width less 0.3 points).
    ASSERT_TRUE(extract("BT /F1 12 Tf 100 700 Td [(B) 642 (B) (o) 531 (o) (l) 197 (l) (d) 531 (d)] TJ ET"));
    EXPECT_EQ(allText(), QStringLiteral("Bold|\n"));
}

TEST_F(PageExtractionTest, RotatedLinesKeepEveryCharacterAndDropOnlyRepaintedOnes)
{
    // The repaint test runs along each line's own direction: the characters
    // of a line turned upright share one x range and are not repaints.
    struct Case {
        const char *name;
        // The first two numbers of the text matrix give the reading direction: (1, 0) to the
        // right, (0, 1) up, (0, -1) down, (-1, 0) to the left.
        const char *matrix;
        const char *shown;
        const char *text;
    };
    const Case cases[] = {
        {"left to right", "1 0 0 1 100 400", "(Rotated) Tj", "Rotated|\n"},
        {"upwards", "0 1 -1 0 300 200", "(Rotated) Tj", "Rotated|\n"},
        {"downwards", "0 -1 1 0 300 700", "(Rotated) Tj", "Rotated|\n"},
        {"upside down", "-1 0 0 -1 400 400", "(Rotated) Tj", "Rotated|\n"},
        {"upwards, each glyph painted twice", "0 1 -1 0 300 200", "[(B) 642 (B) (o) 531 (o) (l) 197 (l) (d) 531 (d)] TJ",
         "Bold|\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's lines, which the next extraction would otherwise find still in
        // the model.
        releasePageData(m_data, m_model, true);
        ASSERT_TRUE(extract(std::string("BT /F1 12 Tf ") + c.matrix + " Tm " + c.shown + " ET"));
        EXPECT_EQ(allText(), QString::fromLatin1(c.text));
    }
}

// Two characters at one place are a repaint only if they are the same character. An accent drawn
// over a letter, before or after it, is merged with it, and different letters drawn over each
// other are both kept.
TEST_F(PageExtractionTest, OnlyARepeatOfTheSameCharacterCountsAsRepaintedAndAccentsJoinTheirLetters)
{
    // Helvetica widths: a 556, e 556, c 500; the accents (WinAnsi
    // dieresis 250, acute 264, cedilla 270) are 333 wide and are drawn back
    // over their letter, as a PDF without precomposed glyphs draws them.
    struct Case {
        const char *name;
        const char *shown;
        const char *text;
    };
    // In the acute case both the e's 556 and the accent's 333 are taken back, so "te" starts at
    // the first e's origin. It is kept: t is another letter, and its e lies 278 units further on.
    // In "Wirtschaftsuniversität" the accent has to join the a that follows it and not the t
    // before it.
    const Case cases[] = {
        // The accent joins its letter: one composed character.
        {"dieresis over a", "[(a) 556 (\\250)]", "\u00e4|\n"},
        {"acute over e, then more text", "[(e) 556 (\\264) 333 (te)]", "\u00e9te|\n"},
        {"cedilla over c", "[(c) 500 (\\270)]", "\u00e7|\n"},
        {"dieresis drawn before its letter", "[(Wirtschaftsuniversit) (\\250) 333 (at)]",
         "Wirtschaftsuniversit\u00e4t|\n"},
        {"dieresis over no letter stays", "[(a \\250 b)]", "a \u00a8 b|\n"},
        {"next word drawn back over the last letter", "[(update) 556 (safe)]", "updatesafe|\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        releasePageData(m_data, m_model, true);
        ASSERT_TRUE(extract(std::string("BT /F1 12 Tf 100 700 Td ") + c.shown + " TJ ET"));
        // The expected texts contain characters beyond ASCII, hence UTF-8 here.
        EXPECT_EQ(allText(), QString::fromUtf8(c.text));
    }
}

TEST_F(PageExtractionTest, AnAccentInAFontOfItsOwnJoinsTheLetterItIsDrawnOver)
{
    // Math sets the tilde of "X-tilde" in another font than the X: the mark
    // is a span of its own, drawn before or after its letter.
    struct Case {
        const char *name;
        const char *content;
        const char *text;
    };
    // Td counts from the start of the current text line. The tilde at 101 is followed by an X at
    // 101 - 1 = 100, and the dieresis at 100 + 9 = 109 falls on the a, which begins about 8 points
    // after the K. X with tilde has no single code point, so it stays a letter plus the combining
    // mark U+0303; the a does become one character.
    const Case cases[] = {
        {"tilde drawn before its letter", "BT /F3 12 Tf 101 700 Td (\\230) Tj /F1 12 Tf -1 0 Td (X = 1) Tj ET",
         "X\u0303 = 1|\n"},
        {"dieresis drawn after its letter", "BT /F1 12 Tf 100 700 Td (Ka) Tj /F3 12 Tf 9 0 Td (\\250) Tj ET",
         "K\u00e4|\n"},
        {"a mark beside its neighbours stays", "BT /F1 12 Tf 100 700 Td (a ) Tj /F3 12 Tf (\\250) Tj /F1 12 Tf ( b) Tj ET",
         "a |\u00a8| b|\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        releasePageData(m_data, m_model, true);
        ASSERT_TRUE(extract(c.content));
        // A joined mark also loses its own span: the first two cases expect one span, the last one
        // three.
        EXPECT_EQ(allText(), QString::fromUtf8(c.text));
    }
}

TEST_F(PageExtractionTest, SpacesOnlySpanAndLineAreDropped)
{
    // The blanks after "Word" are in another font and would form a span of their own; those at y =
    // 500 would form a line of their own.
    ASSERT_TRUE(extract("BT /F1 12 Tf 100 700 Td (Word) Tj /F2 12 Tf (   ) Tj ET "
                        "BT /F1 12 Tf 100 500 Td (    ) Tj ET"));
    EXPECT_EQ(allText(), QStringLiteral("Word|\n"));
}

TEST_F(PageExtractionTest, OverprintedCorpusTextAppearsOnce)
{
    SKIP_WITHOUT_CORPUS("overprint/issue-71-duplicate-chars.pdf");
    ASSERT_TRUE(extractFile(corpusPath("overprint/issue-71-duplicate-chars.pdf"), ExtractRequest()));
    const QString text = allText();
    EXPECT_FALSE(text.contains(QStringLiteral("CCoo"))) << qPrintable(text);
    // Without this check an extraction that finds no text at all would pass the one above.
    EXPECT_FALSE(text.isEmpty());
}

// One bar below black text and whether it should be taken for an underline.
struct UnderlineCase {
    const char *bar;      // colour operator of the bar
    float height;         // points
    bool underlined;
};

// GoogleTest finds this overload by the argument's type and prints it for a failed case instead of
// the raw bytes.
void PrintTo(const UnderlineCase &c, std::ostream *os) { *os << c.bar << " bar " << c.height << " pt"; }

// PageExtractionTest already derives from ::testing::Test, so only the parameter interface is
// added; TestWithParam would bring in a second Test base.
class UnderlineTest : public PageExtractionTest, public ::testing::WithParamInterface<UnderlineCase> {};

TEST_P(UnderlineTest, ThinBarUnderBlackText)
{
    const UnderlineCase c = GetParam();
    // re takes the lower left corner, so subtracting the height keeps the bar's top at 697.8, 2.2
    // points below the baseline, for every case. At 0.8 points it starts at y = 697.0. Its 60
    // points cover the word, which is about 58 wide.
    const std::string content = std::string("0 g BT /F1 12 Tf 100 700 Td (Underlined) Tj ET ") + c.bar + " 100 " +
                                std::to_string(697.8 - c.height) + " 60 " + std::to_string(c.height) + " re f";
    ASSERT_TRUE(extract(content, withPictures()));
    ASSERT_EQ(m_model.lines.size(), 1);
    EXPECT_EQ(m_model.lines.first().spans.first().underline, c.underlined ? 1 : 0);
    const DisplayNode *bar = firstNode(NodeKind::FillPath);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->disposition, c.underlined ? int(pagelist::Underline) : int(pagelist::DrawnInBackground));
    // An underline is left out of the background; anything else is drawn.
    const QColor pixel = backgroundAt(130, 697.8f - c.height / 2);
    EXPECT_EQ(pixel == QColor(255, 255, 255), c.underlined) << pixel.name().toStdString();
    // A bar that fails as an underline must not turn into a picture region either.
    EXPECT_TRUE(m_model.regions.isEmpty());
}

// Black bars up to 1.4 points pass and one of 2.5 does not. The red bar has a height that passes
// in black, so its colour alone rules it out.
INSTANTIATE_TEST_SUITE_P(Bars, UnderlineTest,
                         ::testing::Values(UnderlineCase{"0 g", 0.8f, true}, UnderlineCase{"0 g", 0.5f, true},
                                           UnderlineCase{"0 g", 1.4f, true}, UnderlineCase{"1 0 0 rg", 0.8f, false},
                                           UnderlineCase{"0 g", 2.5f, false}));

// 76.5 rounds to 77, which is 4d in hex, and 127.5 to 128, which is 80; cutting off the fraction
// would give 4c and 7f. If text and bar were rounded differently, their colours would differ and
// the underline would be missed.
TEST_F(PageExtractionTest, GreyTextAndItsGreyBarShareOneRoundedColour)
{
    // 0.3 grey is 76.5 of 255: both the text and the bar must read #4d4d4d.
    ASSERT_TRUE(extract("0.3 g BT /F1 12 Tf 100 700 Td (Grey) Tj ET 0.3 g 100 697 60 0.8 re f "
                        "0.5 0 1 rg BT /F1 12 Tf 100 600 Td (Violet) Tj ET",
                        withPictures()));
    ASSERT_EQ(m_model.lines.size(), 2);
    const PageSpan &grey = m_model.lines[0].spans.first();
    EXPECT_EQ(QColor(grey.red, grey.green, grey.blue).name(), QStringLiteral("#4d4d4d"));
    EXPECT_EQ(grey.underline, 1);
    const PageSpan &violet = m_model.lines[1].spans.first(); // red 127.5
    EXPECT_EQ(QColor(violet.red, violet.green, violet.blue).name(), QStringLiteral("#8000ff"));
}

TEST_F(PageExtractionTest, StrokedSegmentUnderlines)
{
    // A stroked line counts like a filled bar: 0.6 points thick, 2.5 below the baseline and
    // reaching slightly past the text on both sides.
    ASSERT_TRUE(extract("0 g BT /F1 12 Tf 100 700 Td (Underlined) Tj ET 0 G 0.6 w 99 697.5 m 161 697.5 l S",
                        withPictures()));
    EXPECT_EQ(m_model.lines.first().spans.first().underline, 1);
}

TEST_F(PageExtractionTest, TextPlacedBeyondAnyPixelNumberEndsAtTheLimit)
{
    // A damaged page (found by fuzzing) moves its text 4e10 points away.
    ASSERT_TRUE(extract("BT /F1 12 Tf 100 700 Td (Near) Tj 0 -42949672960 Td (Far) Tj ET", withPictures()));
    // At 300 dpi the distance is about 1.8e11 pixels, far beyond an int, and converting such a
    // float to int is undefined in C++. The coordinates are held within plus and minus 1e9
    // instead, and the box must not come out upside down.
    ASSERT_EQ(m_model.lines.size(), 2);
    for (const PageLine &line : m_model.lines) {
        EXPECT_LE(line.box.y0, line.box.y1);
        EXPECT_GE(line.box.y0, -1000000000);
        EXPECT_LE(line.box.y1, 1000000000);
    }
}

TEST_F(PageExtractionTest, FullPageRectangleStaysInTheBackground)
{
    // The rectangle covers the whole 612 x 792 page. As a region it would turn the page's shade
    // into a picture.
    ASSERT_TRUE(extract("1 1 0 rg 0 0 612 792 re f BT /F1 12 Tf 100 700 Td (On yellow) Tj ET", withPictures()));
    EXPECT_TRUE(m_model.regions.isEmpty());
    EXPECT_EQ(firstNode(NodeKind::FillPath)->disposition, int(pagelist::DrawnInBackground));
    EXPECT_EQ(backgroundAt(300, 300), QColor(255, 255, 0));
}

TEST_F(PageExtractionTest, NarrowPathStaysInTheBackground)
{
    // A bar 3 points wide and 400 high is too narrow for a region, however long it is.
    ASSERT_TRUE(extract("0 0 1 rg 300 100 3 400 re f", withPictures()));
    EXPECT_TRUE(m_model.regions.isEmpty());
    EXPECT_EQ(firstNode(NodeKind::FillPath)->disposition, int(pagelist::DrawnInBackground));
    EXPECT_EQ(backgroundAt(301.5, 300), QColor(0, 0, 255));
}

TEST_F(PageExtractionTest, OverlappingPicturesBecomeOnePictureRegion)
{
    // The squares cover 100 to 200 by 500 to 600 and 150 to 250 by 550 to 650, so the merged box
    // is 100 to 250 by 500 to 650.
    ASSERT_TRUE(extract(inlinePicture("100 0 0 100 100 500") + inlinePicture("100 0 0 100 150 550"),
                        withPictures()));
    ASSERT_EQ(m_model.regions.size(), 1);
    const PictureRegion &region = m_model.regions.first();
    EXPECT_EQ(region.kind, int(Picture));
    EXPECT_EQ(region.nodes.size(), 2);
    // A merged region keeps its nodes in drawing order, so that the later picture still covers the
    // earlier one.
    EXPECT_LT(region.nodes[0]->sequence, region.nodes[1]->sequence);
    EXPECT_EQ(region.usable, 1);
    EXPECT_FLOAT_EQ(region.box.x0, 100.0f);
    EXPECT_FLOAT_EQ(region.box.x1, 250.0f);
    // Page 1 as three digits, then a five-digit number. That number is 2 although one region is
    // left after merging.
    EXPECT_EQ(region.imageName, QStringLiteral("bg00100002.jpg"));
    // 150 points at 150 dpi.
    EXPECT_EQ(region.width, 313);
    EXPECT_EQ(region.height, 313);
    EXPECT_EQ(region.pixelBox.x0, 416); // 416.7 rounded outwards
    // 250 points are 1041.7 pixels, rounded up. The pixel box is in page pixels at 300 dpi and is
    // 626 wide, twice the 313 of the picture saved at 150 dpi.
    EXPECT_EQ(region.pixelBox.x1, 1042);
    const QImage saved(QDir::fromNativeSeparators(region.imagePath));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.width(), 313);
    // Both pictures are kept out of the background.
    for (const DisplayNode *node : region.nodes)
        EXPECT_EQ(node->disposition, int(pagelist::PictureKeptOut));
    // This point lies where the two pictures overlap, so either one would show if it had been
    // drawn.
    EXPECT_EQ(backgroundAt(175, 575), QColor(255, 255, 255));
}

TEST_F(PageExtractionTest, PicturesStayInTheBackgroundWhenAsked)
{
    ExtractRequest request = withPictures();
    // The region is still found and listed; the flag just decides whether the picture is also
    // painted into the background.
    request.keepPicturesOutOfBackground = false;
    ASSERT_TRUE(extract(inlinePicture("100 0 0 100 100 500"), request));
    ASSERT_EQ(m_model.regions.size(), 1);
    EXPECT_NE(backgroundAt(150, 550), QColor(255, 255, 255));
}

TEST_F(PageExtractionTest, FramedBoxAndVectorGraphics)
{
    // B fills and strokes the grey box, which makes it a frame and not usable as a picture. The
    // filled triangle lies well apart from it, so the two are not merged.
    ASSERT_TRUE(extract("0.9 g 0 G 100 100 200 100 re B  0 0 1 rg 400 400 m 500 400 l 450 480 l f", withPictures()));
    ASSERT_EQ(m_model.regions.size(), 2);
    EXPECT_EQ(m_model.regions[0].kind, int(FramedBox));
    EXPECT_EQ(m_model.regions[0].usable, 0);
    EXPECT_EQ(m_model.regions[1].kind, int(VectorGraphics));
    EXPECT_EQ(m_model.regions[1].usable, 1);
}

TEST_F(PageExtractionTest, PicturesOnlySavesEachPictureUnderTheOutputName)
{
    ConvFileInfo file = makeConvFileInfo(QStringLiteral("/tmp/source.pdf"));
    setField(file.outputPath, QDir::toNativeSeparators(m_dir.path()));
    setField(file.outputName, QStringLiteral("report"));
    ExtractRequest request;
    request.picturesOnly = true;
    request.processPictures = true;
    // The request holds a pointer to this local record, which therefore has to outlive the
    // extraction.
    request.file = &file;
    request.pictureExtension = "png";
    request.renderBackground = false;
    ASSERT_TRUE(extract(inlinePicture("100 0 0 100 100 500") + inlinePicture("100 0 0 100 150 550") +
                            "BT /F1 12 Tf 100 700 Td (ignored) Tj ET",
                        request));
    ASSERT_EQ(m_model.regions.size(), 2); // not merged with picturesOnly
    EXPECT_TRUE(m_model.lines.isEmpty());
    // With an output name the file is called after it, followed by the page in four digits and the
    // picture's number counted from 1.
    EXPECT_EQ(m_model.regions[1].imageName, QStringLiteral("report-0001(2).png"));
    EXPECT_TRUE(QFileInfo::exists(m_dir.filePath(QStringLiteral("report-0001(2).png"))));
    EXPECT_EQ(m_data.pagePixmap, nullptr);
}

TEST_F(PageExtractionTest, UnknownPictureExtensionFails)
{
    ConvFileInfo file = makeConvFileInfo(QStringLiteral("/tmp/source.pdf"));
    setField(file.outputPath, m_dir.path());
    setField(file.outputName, QStringLiteral("report"));
    ExtractRequest request;
    request.picturesOnly = true;
    request.processPictures = true;
    request.file = &file;
    request.pictureExtension = "xyz";
    EXPECT_FALSE(extract(inlinePicture("100 0 0 100 100 500"), request));
    // The reason for the failure is left in the context, where the caller can read it after the
    // false result.
    EXPECT_EQ(m_context.lastError(), QStringLiteral("cannot save image"));
}

TEST_F(PageExtractionTest, StopRequestFailsThePage)
{
    conv::stopRequested = 1;
    EXPECT_FALSE(extract("BT /F1 12 Tf 100 700 Td (Stop) Tj ET"));
    // Compared literally, so a change to the message's wording has to be made here too.
    EXPECT_EQ(m_context.lastError(), QStringLiteral("extractPageData stoped."));
    // SetUp clears the flag for this fixture, but other tests in the same program do not go
    // through it.
    conv::stopRequested = 0;
}

TEST_F(PageExtractionTest, BrokenContentStreamDoesNotBreakTheExtraction)
{
    // An unknown font, unbalanced saves, operators without operands and a
    // truncated inline picture: the interpreter skips what it cannot use.
    ASSERT_TRUE(extract("BT /F9 12 Tf 100 700 Td (lost) Tj ET q q q 1 0 0 rg 0 0 m l l f re W n "
                        "BT /F1 12 Tf 100 600 Td (kept) Tj ET BI /W 4 /H 4 /CS /RGB /BPC 8 ID \x01",
                        withPictures()));
    // Only the readable text is required. What becomes of the rest is left open, hence contains
    // and not a comparison of the whole text.
    EXPECT_TRUE(allText().contains(QStringLiteral("kept|")));
}

TEST_F(PageExtractionTest, CidFontWithoutDescriptorIsReadAndSoIsTheRestOfThePage)
{
    // /CJK's CID font has no font descriptor: refused as it stands, the font
    // would take its text and every line after it with it.
    ASSERT_TRUE(extract("BT /CJK 24 Tf 72 700 Td <304230443046304830 4A> Tj ET "
                        "BT /F1 24 Tf 72 600 Td (after) Tj ET"));
    // The string holds five two-byte codes, each equal to the Unicode value expected below; the
    // blank before the last 4A is skipped in a PDF hex string.
    const QString text = allText();
    EXPECT_TRUE(text.contains(QStringLiteral("\u3042\u3044\u3046\u3048\u304A"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("after|"))) << qPrintable(text);
}

TEST_F(PageExtractionTest, CorpusCidFontWithoutDescriptorKeepsItsJapaneseText)
{
    SKIP_WITHOUT_CORPUS("text/pdfminer/simple3.pdf");
    ASSERT_TRUE(extractFile(corpusPath("text/pdfminer/simple3.pdf"), ExtractRequest()));
    const QString text = allText();
    // Both scripts are checked: losing the Japanese font must not go unnoticed, nor may it take
    // the Latin text with it.
    EXPECT_TRUE(text.contains(QStringLiteral("\u3042\u3044\u3046\u3048\u304A"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("World"))) << qPrintable(text);
}

TEST_F(PageExtractionTest, MissingPageFails)
{
    ExtractRequest request;
    // The fixture has a single page, so asking for page 3 must fail and not succeed with an empty
    // result.
    request.pageNumber = 3;
    EXPECT_FALSE(extract("BT /F1 12 Tf 100 700 Td (One page) Tj ET", request));
}

TEST_F(PageExtractionTest, WholePageRenderingForPictureOutput)
{
    ExtractRequest request;
    request.picturesOnly = true;
    request.renderWholePage = true;
    ASSERT_TRUE(extract("0 0 1 rg 100 100 100 100 re f BT /F1 48 Tf 300 600 Td (MMM) Tj ET", request));
    EXPECT_EQ(backgroundAt(150, 150), QColor(0, 0, 255));
    // The text is rendered too: MMM's first stem, in the page's fill colour.
    int textPixels = 0;
    // Samples 40 points along y = 610, 10 above the baseline. A step of 0.25 points is about one
    // pixel, so a stem gives a run of hits. Softened edge pixels do not match the exact blue,
    // hence a minimum count.
    for (float x = 300; x < 310; x += 0.25f)
        textPixels += backgroundAt(x, 610) == QColor(0, 0, 255) ? 1 : 0;
    EXPECT_GT(textPixels, 8);
    EXPECT_TRUE(m_model.lines.isEmpty());
    EXPECT_TRUE(m_model.regions.isEmpty());
}

// A driver that drops a background without ink gets none for a page that
// would draw nothing on it, and the rendered background otherwise.
TEST_F(PageExtractionTest, InklessBackgroundIsNotRenderedWhenTheDriverDropsIt)
{
    const std::string text = "BT /F1 12 Tf 100 700 Td (Some text) Tj ET ";
    struct Case {
        const char *name;
        std::string content;
        bool skipInkless;
        // True has pictures processed and kept out of the background, false leaves them in it. The
        // last two cases differ in nothing else and expect opposite results.
        bool pictures;
        bool rendered;
    };
    const Case cases[] = {
        {"text alone", text, true, true, false},
        {"text alone, background always wanted", text, false, true, true},
        {"a filled shape", text + "0 0 1 rg 100 100 200 150 re f", true, false, true},
        {"a picture left in the background", text + inlinePicture("100 0 0 100 100 500"), true, false, true},
        {"a picture kept out of the background", text + inlinePicture("100 0 0 100 100 500"), true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ExtractRequest request = c.pictures ? withPictures() : ExtractRequest();
        request.skipInklessBackground = c.skipInkless;
        // Starts each case with an empty model, so that allText sees the lines of this page alone.
        m_model = PageModel();
        ASSERT_TRUE(extract(c.content, request));
        EXPECT_EQ(m_data.pagePixmap != nullptr, c.rendered);
        EXPECT_EQ(allText(), QStringLiteral("Some text|\n"));
    }
    // The shape is drawn in the background as before.
    ExtractRequest request;
    request.skipInklessBackground = true;
    ASSERT_TRUE(extract(text + "0 0 1 rg 100 100 200 150 re f", request));
    ASSERT_NE(m_data.pagePixmap, nullptr);
    EXPECT_EQ(backgroundAt(150, 150), QColor(0, 0, 255));
}

TEST_F(PageExtractionTest, TextDriverSkipsTheBackground)
{
    ExtractRequest request;
    request.renderBackground = false;
    ASSERT_TRUE(extract("BT /F1 12 Tf 100 700 Td (Only text) Tj ET", request));
    // Without a background there is no pixmap at all, so backgroundAt must not be called here.
    EXPECT_EQ(m_data.pagePixmap, nullptr);
    EXPECT_EQ(allText(), QStringLiteral("Only text|\n"));
}

TEST_F(PageExtractionTest, SoftMaskContentIsNeitherTextNorRegion)
{
    const QString path = m_dir.filePath(QStringLiteral("mask.pdf"));
    // The page paints a blue square from 100 to 400 through a mask whose white square, 150 to 250,
    // is the part let through. The mask also contains text, which must not be read as page text.
    ASSERT_TRUE(PdfBuilder()
                    .addPageWithSoftMask("q /SM gs 0 0 1 rg 100 100 300 300 re f Q BT /F1 12 Tf 100 700 Td (Seen) Tj ET",
                                         "1 g 150 150 100 100 re f BT /F1 48 Tf 100 500 Td (Mask) Tj ET")
                    .save(path));
    ASSERT_TRUE(extractFile(path, withPictures()));
    EXPECT_EQ(allText(), QStringLiteral("Seen|\n"));
    ASSERT_EQ(m_model.regions.size(), 1);
    ASSERT_EQ(m_model.regions.first().nodes.size(), 1);
    // The region's one node is the page's own square; the shapes inside the mask are not counted
    // as content.
    EXPECT_FALSE(m_model.regions.first().nodes.first()->nested);
    // The saved picture shows the square only where the mask lets it through.
    const QImage saved(QDir::fromNativeSeparators(m_model.regions.first().imagePath));
    ASSERT_FALSE(saved.isNull());
    // 300 points at 150 dpi are 625 pixels. Column 625 / 4 + 10 = 166 is about 80 points in and
    // row 458 about 220 points down, which is page point (180, 180), inside the mask's square. The
    // other sample is near the top right corner, outside it.
    const QColor inside = saved.pixelColor(saved.width() / 4 + 10, saved.height() * 3 / 4 - 10);
    const QColor outside = saved.pixelColor(saved.width() - 10, 10);
    // The picture is saved as JPEG, which does not keep colours exactly, so limits are tested and
    // not equal values.
    EXPECT_LT(inside.red(), 160) << inside.name().toStdString();
    EXPECT_GT(outside.red(), 240) << outside.name().toStdString();
}

// A table detector standing in for the layout module: marks the rule and
// reports text.
void markFirstFillAsRule(fz_context *, pagelist::DisplayList &list, QList<TableCell> &cells, float resolution,
                         int verticalOffset, bool &hasText)
{
    for (DisplayNode &node : list.nodes()) {
        if (node.kind == NodeKind::FillPath) {
            node.disposition = pagelist::TableRule;
            break;
        }
    }
    TableCell cell;
    // Combines both arguments, so the test can see that they arrive: at 300 dpi without an offset
    // the top is 300.
    cell.top = verticalOffset + int(resolution);
    cells.append(cell);
    // Reporting no text makes the extraction give up the rule marked above and treat it as an
    // ordinary path.
    hasText = false;
}

// The layout module's detector hands every path that is no rule to the
// picture pass.
void markEveryPathAsNoRule(fz_context *, pagelist::DisplayList &list, QList<TableCell> &, float, int, bool &hasText)
{
    for (DisplayNode &node : list.nodes()) {
        if (node.isPath())
            node.disposition = pagelist::PathKeptOut;
    }
    // Reports text, so the case differs from a page whose rules are given up for lack of it.
    hasText = true;
}

TEST_F(PageExtractionTest, FullPageShadeLeftByTheTableDetectorIsDrawnInTheBackground)
{
    setTableDetector(markEveryPathAsNoRule);
    ExtractRequest request = withPictures();
    request.detectTables = true;
    // The result is kept and checked after the detector has been removed. An ASSERT around this
    // call could leave the test with the global detector still installed.
    const bool ok = extract("1 1 0 rg 0 0 612 792 re f BT /F1 12 Tf 100 700 Td (On yellow) Tj ET", request);
    setTableDetector(nullptr);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(m_model.regions.isEmpty());
    // The detector had marked the path as kept out. Staying that way it would be missing from the
    // page, as it is no region either.
    EXPECT_EQ(firstNode(NodeKind::FillPath)->disposition, int(pagelist::DrawnInBackground));
    EXPECT_EQ(backgroundAt(300, 300), QColor(255, 255, 0));
}

TEST_F(PageExtractionTest, TableDetectorSeam)
{
    setTableDetector(markFirstFillAsRule);
    ExtractRequest request = withPictures();
    request.detectTables = true;
    // The blue bar, 1 point high, is the first fill and gets marked as the rule; the green 200 x
    // 100 rectangle is the region expected at the end.
    const bool ok = extract("0 0 1 rg 100 100 200 1 re f 0 1 0 rg 100 300 200 100 re f", request);
    setTableDetector(nullptr);
    ASSERT_TRUE(ok);
    ASSERT_EQ(m_model.tables.size(), 1);
    EXPECT_EQ(m_model.tables.first().top, 300);
    // Without text on the page the rule is no table rule: it joins the regions.
    EXPECT_EQ(firstNode(NodeKind::FillPath)->disposition, int(pagelist::DrawnInBackground)); // dissolved: 1 pt high
    EXPECT_EQ(m_model.regions.size(), 1);
}

// ---------------------------------------------------------------------------

TEST(RegionPictureName, FollowsPageNumberAndPrefix)
{
    // Without a prefix the page has at least three digits and the index is counted one up, so 2
    // becomes 00003. With a prefix the page has at least four digits and the number is used as
    // given. Longer page numbers are written out in full.
    EXPECT_EQ(regionPictureName(QByteArray(), 7, 2, "jpg"), QStringLiteral("bg00700003.jpg"));
    EXPECT_EQ(regionPictureName(QByteArray(), 1234, 2, "jpg"), QStringLiteral("bg123400003.jpg"));
    EXPECT_EQ(regionPictureName("book", 7, 1, "png"), QStringLiteral("book-0007(1).png"));
    EXPECT_EQ(regionPictureName("book", 12345, 3, "gif"), QStringLiteral("book-12345(3).gif"));
}

struct FontNameCase {
    // The name as it stands in the PDF, possibly with a subset prefix and a style suffix.
    const char *pdfName;
    const char *family;
    bool bold;
    bool italic;
};

void PrintTo(const FontNameCase &c, std::ostream *os) { *os << c.pdfName; }

TEST(FontFamilySourceTest, IndexReadsTheInstalledSourceOnceAndKeepsPdfNamesWithoutOne)
{
    // No source is installed at this point, so the index stays empty: the name loses its subset
    // prefix and style but keeps the spelling of the PDF.
    FontFamilyIndex withoutSource;
    withoutSource.load();
    EXPECT_EQ(normaliseFontName("ABCDEF+DejaVuSans-Bold", withoutSource).family, QByteArray("DejaVuSans"));

    // Static, so that the lambda can count without capturing anything.
    static int calls = 0;
    setFontFamilySource([] {
        ++calls;
        return QStringList{QStringLiteral("DejaVu Sans")};
    });
    FontFamilyIndex fonts;
    fonts.load();
    // The second load must not ask the source again; the count of 1 below depends on it.
    fonts.load();
    // The source is global and has to be removed for the tests that follow. The index already
    // holds its list and goes on working.
    setFontFamilySource(nullptr);
    EXPECT_EQ(calls, 1);
    // DejaVuSans finds "DejaVu Sans" although the spaces differ, and the installed spelling is the
    // one returned.
    EXPECT_EQ(normaliseFontName("ABCDEF+DejaVuSans-Bold", fonts).family, QByteArray("DejaVu Sans"));
}

class FontNameTest : public ::testing::TestWithParam<FontNameCase> {};

TEST_P(FontNameTest, Normalises)
{
    const FontNameCase c = GetParam();
    // Families missing from this list, such as SimSun, come back under their own name.
    const FontFamilyIndex fonts(QStringList{QStringLiteral("Arial"), QStringLiteral("Times New Roman"),
                                            QStringLiteral("Courier New")});
    const NormalisedFont font = normaliseFontName(c.pdfName, fonts);
    EXPECT_EQ(font.family, QByteArray(c.family));
    EXPECT_EQ(font.bold, c.bold);
    EXPECT_EQ(font.italic, c.italic);
}

// A weight counts as bold from its meaning: W6 and Black do, W3 and Light do not. In the last
// example 17 two-byte characters make 34 bytes; a cut at 31 would split the sixteenth, so 15
// characters or 30 bytes remain.
INSTANTIATE_TEST_SUITE_P(
    Examples, FontNameTest,
    ::testing::Values(FontNameCase{"ABCDEF+TimesNewRomanPS-BoldMT", "Times New Roman", true, false},
                      FontNameCase{"Arial,Italic", "Arial", false, true},
                      FontNameCase{"SimSun", "SimSun", false, false},
                      FontNameCase{"Times-Roman", "Times New Roman", false, false},
                      FontNameCase{"Arial,BoldItalic", "Arial", true, true},
                      FontNameCase{"CourierNewPSMT", "Courier New", false, false},
                      FontNameCase{"AdobeSongStd-Light", "SongStd", false, false},
                      FontNameCase{"Custom-Bold+FPEF", "Custom-Bold", false, false},
                      FontNameCase{"ABC+MTExtra", "MTExtra", false, false},
                      // Japanese weights and Windows' East Asian families.
                      FontNameCase{"DAFPJF+HiraKakuPro-W6", "HiraKakuPro", true, false},
                      FontNameCase{"HiraMinPro-W3", "HiraMinPro", false, false},
                      FontNameCase{"MyriadPro-Black", "MyriadPro", true, false},
                      FontNameCase{"MS-PGothic", "MS PGothic", false, false},
                      FontNameCase{"ABCDEF+MS-Mincho,Bold", "MS Mincho", true, false},
                      // A long family is cut at 31 bytes on a character boundary.
                      FontNameCase{"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
                                   "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
                                   "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
                                   "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
                                   false, false}));

// ---------------------------------------------------------------------------

// Builds a text page holding one line of the given characters (Unicode
// values), each 10 pixels wide.
fz_stext_page *textPageOf(fz_context *ctx, const std::vector<int> &codes)
{
    fz_stext_page *page = nullptr;
    fz_font *font = nullptr;
    fz_text *text = nullptr;
    fz_device *dev = nullptr;
    // MuPDF's fz_try is built on setjmp. Without fz_var, locals changed inside the block could
    // have lost their values when the cleanup runs after an error.
    fz_var(page);
    fz_var(font);
    fz_var(text);
    fz_var(dev);
    fz_try(ctx)
    {
        page = fz_new_stext_page(ctx, fz_make_rect(0, 0, 1000, 1000));
        font = fz_new_base14_font(ctx, "Helvetica");
        text = fz_new_text(ctx);
        for (size_t i = 0; i < codes.size(); ++i) {
            // Size 20, with y negated because the text page counts downwards. Glyphs start 20
            // apart.
            const fz_matrix trm = fz_make_matrix(20, 0, 0, -20, 100 + 20 * float(i), 100);
            // Draws the glyph of "A" every time but records codes[i] as its character, so the font
            // need not contain the characters under test.
            fz_show_glyph(ctx, text, font, trm, fz_encode_character(ctx, font, 'A'), codes[i], 0, 0,
                          FZ_BIDI_LTR, FZ_LANG_UNSET);
        }
        fz_stext_options options = {};
        // The A is 13.3 wide and the step 20, and the device could fill the remaining gap with a
        // space of its own.
        options.flags = FZ_STEXT_INHIBIT_SPACES;
        dev = fz_new_stext_device(ctx, page, &options);
        const float black[3] = {0, 0, 0};
        fz_fill_text(ctx, dev, text, fz_identity, fz_device_rgb(ctx), black, 1, fz_default_color_params);
        // Closing finishes the text page. Dropping the device without closing it is meant for the
        // error path.
        fz_close_device(ctx, dev);
    }
    fz_always(ctx)
    {
        fz_drop_device(ctx, dev);
        fz_drop_text(ctx, text);
        fz_drop_font(ctx, font);
    }
    // On an error the half-built page is freed and null returned. Otherwise the caller owns the
    // page and has to drop it.
    fz_catch(ctx)
    {
        fz_drop_stext_page(ctx, page);
        page = nullptr;
    }
    return page;
}

TEST(BuildPageLines, CharacterOutsideTheBasicPlaneKeepsItsSurrogatePair)
{
    pdf::PdfContext context;
    fz_stext_page *page = textPageOf(context.get(), {'a', 0x1D400, 'b'});
    ASSERT_NE(page, nullptr);
    PageModel model;
    buildPageLines(context.get(), page, 72, false, FontFamilyIndex(QStringList()), model);
    // Dropped before the model is examined, as the spans hold their own text and boxes.
    fz_drop_stext_page(context.get(), page);
    ASSERT_EQ(model.lines.size(), 1);
    const PageSpan &span = model.lines.first().spans.first();
    EXPECT_EQ(span.text, QStringLiteral("a") + QString::fromUcs4(U"\U0001D400") + QStringLiteral("b"));
    // Three characters but four UTF-16 units: the middle one takes two, and both carry the same
    // box so that text and boxes stay in step.
    ASSERT_EQ(span.charBoxes.size(), 4);
    EXPECT_EQ(span.charBoxes[1], span.charBoxes[2]);
    EXPECT_NE(span.charBoxes[0], span.charBoxes[1]);
    EXPECT_EQ(span.text.toUcs4().size(), 3);
}

} // namespace

namespace {

// Merging as the rule defines it: while two regions meet, the later joins
// the earlier; the reference for the sweep of mergeOverlappingRegions.
void mergeEveryMeetingPair(QList<PictureRegion> &regions)
{
    // The comparisons are strict, so boxes that merely touch count as meeting: x1 = 50 meets x0 =
    // 50.
    const auto meet = [](const fz_rect &a, const fz_rect &b) {
        return !(a.x1 < b.x0 || a.x0 > b.x1 || a.y1 < b.y0 || a.y0 > b.y1);
    };
    // The search starts over after each merge, because the larger box may now reach regions that
    // were apart before. It ends because every merge removes one region.
    for (bool merged = true; merged;) {
        merged = false;
        for (qsizetype later = regions.size() - 1; later > 0 && !merged; --later) {
            for (qsizetype earlier = 0; earlier < later && !merged; ++earlier) {
                if (!meet(regions[earlier].box, regions[later].box))
                    continue;
                regions[earlier].nodes += regions[later].nodes;
                // Restores drawing order, which appending the later region's nodes may have
                // broken.
                std::sort(regions[earlier].nodes.begin(), regions[earlier].nodes.end(),
                          [](const DisplayNode *a, const DisplayNode *b) { return a->sequence < b->sequence; });
                regions[earlier].box = fz_union_rect(regions[earlier].box, regions[later].box);
                // Must come last: nodes and box of the later region are read above. The earlier
                // region keeps its place and its kind.
                regions.removeAt(later);
                merged = true;
            }
        }
    }
}

} // namespace

TEST(MergeOverlappingRegions, GivesWhatMergingEveryMeetingPairGives)
{
    // Crowded random pages: chains of boxes that meet only once united,
    // touching edges, boxes inside others.
    std::srand(11);
    for (int round = 0; round < 200; ++round) {
        const int count = 1 + std::rand() % 40;
        // Given its full size up front because the regions hold pointers to its elements; growing
        // it later would leave them dangling.
        std::vector<DisplayNode> nodes(static_cast<size_t>(count));
        QList<PictureRegion> regions;
        for (int i = 0; i < count; ++i) {
            nodes[size_t(i)].sequence = i;
            PictureRegion region;
            const float x = float(std::rand() % 500);
            const float y = float(std::rand() % 700);
            region.box = fz_make_rect(x, y, x + float(1 + std::rand() % 60), y + float(1 + std::rand() % 60));
            region.kind = std::rand() % 3 ? VectorGraphics : Picture;
            region.nodes.append(&nodes[size_t(i)]);
            regions.append(region);
        }
        // Both functions change their list in place, so each gets its own. The nodes are shared
        // and can be compared by pointer.
        QList<PictureRegion> swept = regions;
        mergeOverlappingRegions(swept);
        mergeEveryMeetingPair(regions);
        // Has to stop the test on a mismatch, as the loop below indexes both lists with the same
        // number.
        ASSERT_EQ(swept.size(), regions.size()) << "round " << round;
        for (qsizetype r = 0; r < regions.size(); ++r) {
            EXPECT_EQ(swept[r].nodes, regions[r].nodes) << "round " << round << " region " << r;
            EXPECT_EQ(swept[r].kind, regions[r].kind);
            // Exact comparison is fine for these floats: a union only picks minima and maxima and
            // computes nothing new.
            EXPECT_EQ(swept[r].box.x0, regions[r].box.x0);
            EXPECT_EQ(swept[r].box.y0, regions[r].box.y0);
            EXPECT_EQ(swept[r].box.x1, regions[r].box.x1);
            EXPECT_EQ(swept[r].box.y1, regions[r].box.y1);
        }
    }
}

TEST_F(PageExtractionTest, IllustrationOfManyCurvedShapesInNestedClipsIsGrouped)
{
    // The shape of a vector illustration: 1,500 filled curved shapes, each
    // under two nested clips, in 30 clusters that do not meet each other.
    std::string content = "BT /F1 12 Tf 40 760 Td (Figure) Tj ET ";
    for (int i = 0; i < 1500; ++i) {
        const int cluster = i % 30;
        // Clusters lie 90 points apart across and 130 up, while a shape ends at most 6 + 45 = 51
        // and 10 + 40 = 50 points from its cluster's origin. Clusters thus stay apart, while the
        // 50 shapes of one overlap.
        const float x = 40.0f + float(cluster % 6) * 90.0f + float(i % 7);
        const float y = 60.0f + float(cluster / 6) * 130.0f + float(i % 11);
        char shape[400];
        std::snprintf(shape, sizeof shape,
                      "q %.1f %.1f 60 60 re W n q %.1f %.1f 50 50 re W n 0.%d 0.4 0.6 rg "
                      "%.1f %.1f m %.1f %.1f %.1f %.1f %.1f %.1f c %.1f %.1f l h f Q Q ",
                      x, y, x + 2, y + 2, i % 10, x + 5, y + 5, x + 20, y + 40, x + 40, y + 40, x + 45, y + 5,
                      x + 25, y + 2);
        content += shape;
    }
    ASSERT_TRUE(extract(content, withPictures()));
    ASSERT_EQ(m_model.regions.size(), 30);
    int nodes = 0;
    for (const PictureRegion &region : m_model.regions) {
        nodes += int(region.nodes.size());
        EXPECT_EQ(region.kind, int(VectorGraphics));
        EXPECT_TRUE(std::is_sorted(region.nodes.begin(), region.nodes.end(),
                                   [](const DisplayNode *a, const DisplayNode *b) { return a->sequence < b->sequence; }));
        EXPECT_FALSE(region.imagePath.isEmpty());
    }
    // The regions together hold as many nodes as shapes were drawn, so none was lost or counted
    // twice in merging.
    EXPECT_EQ(nodes, 1500);
}

TEST_F(PageExtractionTest, PicturesOverThePixelCapAreDrawnSmallerInsteadOfFailing)
{
    // With a cap of 40,000 pixels: the 8.5 x 11 inch background would have
    // 8.4 million at 300 dpi, the 400 x 400 point picture region 694,444 at
    // 150 dpi. Both come out scaled down within the cap, sides alike.
    ExtractRequest request = withPictures();
    request.maxPicturePixels = 40000;
    ASSERT_TRUE(extract(inlinePicture("400 0 0 400 100 200") + "BT /F1 12 Tf 100 700 Td (Text) Tj ET", request));
    ASSERT_NE(m_data.pagePixmap, nullptr);
    const fz_pixmap *background = m_data.pagePixmap;
    EXPECT_LE(double(background->w) * background->h, 40000.0);
    // The lower bound shows that the cap is nearly used up: a scale of about 0.069 takes 2550 x
    // 3300 to roughly 175 x 227 pixels.
    EXPECT_GT(double(background->w) * background->h, 30000.0);
    EXPECT_NEAR(double(background->w) / background->h, 612.0 / 792.0, 0.01);
    EXPECT_LT(m_data.backgroundScale, 1.0f);
    // The text keeps the page's own pixel coordinates.
    EXPECT_EQ(m_model.pagePixelBox.x1, 2550);

    ASSERT_EQ(m_model.regions.size(), 1);
    const PictureRegion &region = m_model.regions.first();
    EXPECT_LE(double(region.width) * region.height, 40000.0);
    // A square region stays square, so neither side can exceed 200 pixels under this cap.
    EXPECT_EQ(region.width, region.height);
    // The place on the page is unaffected by the cap: 100 points round down to 416 and 500 points
    // up to 2084.
    EXPECT_EQ(region.pixelBox.x1 - region.pixelBox.x0, 1668); // 400 points at 300 dpi, rounded outwards
    const QImage saved(QDir::fromNativeSeparators(region.imagePath));
    EXPECT_EQ(saved.width(), region.width);
}

TEST_F(PageExtractionTest, GapBetweenCjkTextAndDigitsKeepsItsSpace)
{
    // Half an em of 12 points (6 points) after the last character, twice the
    // width of a space: the line reads with a space there, whatever script
    // comes before the gap.
    struct Case {
        const char *name;
        const char *shown;
        const char *text;
    };
    // In TJ, -500 at size 12 moves 6 points forward. The last case has no such gap and must not
    // gain a space just because the script changes.
    const Case cases[] = {
        {"Latin then digits", "/F1 12 Tf (See) Tj /F1 12 Tf [-500 (1.1.6)] TJ", "See 1.1.6"},
        {"CJK then digits", "/CJK 12 Tf <53C3898B7BC0> Tj /F1 12 Tf [-500 (1.1.6)] TJ",
         "\u53c3\u898b\u7bc0 1.1.6"},
        {"digits then CJK", "/F1 12 Tf (1.1.6) Tj /CJK 12 Tf [-500 <53C3898B>] TJ", "1.1.6 \u53c3\u898b"},
        {"CJK without a gap", "/CJK 12 Tf <53C3898B7BC0> Tj /F1 12 Tf (1.1.6) Tj", "\u53c3\u898b\u7bc01.1.6"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        releasePageData(m_data, m_model, true);
        ASSERT_TRUE(extract(std::string("BT 100 700 Td ") + c.shown + " ET"));
        // Joined without allText's separators: the font change splits the line into spans, and
        // which of them holds the space is not what is tested here.
        QString text;
        for (const PageLine &line : m_model.lines)
            for (const PageSpan &span : line.spans)
                text += span.text;
        EXPECT_EQ(text, QString::fromUtf8(c.text));
    }
}
