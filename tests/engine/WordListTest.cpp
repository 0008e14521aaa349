/*
 * Checks the text format that carries recognised words, one per line, and the step that turns
 * those lines into boxes on a page. Lines are built by hand, so no picture or language data is
 * needed. Most placement tests share one region whose enlarged picture has the same size in pixels
 * as the region at 300 dots per inch, which keeps the expected numbers simple sums. A stop request
 * is a global flag, and the test that sets it must clear it again.
 */
#include "ConvProgress.h"
#include "WordList.h"

#include <gtest/gtest.h>

using namespace ocr;

namespace {

// The fixed 0 after the box is the page number. The tail holds six style flags, the point size,
// the font number and the font name.
QByteArray wordLine(const char *text, int left, int top, int right, int bottom, const char *tail = "0 0 0 0 0 0 0 0 x")
{
    return QByteArray(text) + ' ' + QByteArray::number(left) + ' ' + QByteArray::number(top) + ' '
        + QByteArray::number(right) + ' ' + QByteArray::number(bottom) + " 0 " + tail + '\n';
}

// A region of 600 x 300 page pixels at 300 dots per inch at (600, 900); its
// picture was saved at 150 dots per inch (300 x 150) and enlarged to 600 x 300.
RegionPicture region()
{
    RegionPicture r;
    r.x0 = 600;
    r.y0 = 900;
    r.x1 = 1200;
    r.y1 = 1200;
    r.width = 300;
    r.height = 150;
    return r;
}

// An expected box in page pixels, after clamping, scaling and moving.
struct Placed {
    int left, top, right, bottom;
};

} // namespace

TEST(WordList, FormatsAndParsesOneLine)
{
    WordListEntry entry;
    entry.text = "two words";
    entry.left = 1;
    entry.top = 2;
    entry.right = 30;
    entry.bottom = 40;
    entry.page = 3;
    entry.italic = true;
    entry.smallCaps = true;
    entry.pointSize = 12;
    entry.fontId = 7;
    const QByteArray line = formatWordLine(entry);
    // The blank in the text becomes a tilde, because blanks separate the fields. Parsing does not
    // turn it back, as the check on parsed.text shows.
    EXPECT_EQ(line, QByteArray("two~words 1 2 30 40 3 0 1 0 0 0 1 12 7 unknown\n"));

    WordListEntry parsed;
    // The parser gets a line without its newline, just as splitting a list at newlines would give
    // it.
    ASSERT_TRUE(parseWordLine(line.chopped(1), parsed));
    EXPECT_EQ(parsed.text, QByteArray("two~words"));
    EXPECT_EQ(parsed.right, 30);
    EXPECT_EQ(parsed.page, 3);
    EXPECT_TRUE(parsed.italic);
    EXPECT_FALSE(parsed.bold);
    EXPECT_TRUE(parsed.smallCaps);
    EXPECT_EQ(parsed.pointSize, 12);
    EXPECT_EQ(parsed.fontId, 7);
    EXPECT_EQ(parsed.fontName, QByteArray("unknown"));
}

TEST(WordList, RejectsLinesThatAreNotWords)
{
    // A line has 14 fields, the text and 13 numbers, and may have a font name as the 15th. The
    // fourth entry has a letter where a number belongs, and the last has a 16th field.
    const char *const lines[] = {
        "",
        "word",
        "word 1 2 3 4",
        "word 1 2 3 x 0 0 0 0 0 0 0 0 0 Font",
        "word 1 2 3 4 0 0 0 0 0 0 0 0 0 Font extra",
    };
    WordListEntry entry;
    for (const char *line : lines)
        EXPECT_FALSE(parseWordLine(line, entry)) << line;
    // The font name is optional.
    EXPECT_TRUE(parseWordLine("word 1 2 3 4 0 0 0 0 0 0 0 0 0", entry));
}

TEST(WordList, ClampsScalesAndPlacesWords)
{
    // Boxes are clamped to the 600 x 300 enlarged picture, scaled, then moved to (600, 900). At
    // 120 dots per inch the factor is 120 / 300 = 0.4, so left 40 becomes 16 and lands at 616; the
    // region's corner itself is not scaled.
    const struct {
        const char *name;
        QByteArray line;
        int resolution;
        Placed expected;
    } cases[] = {
        {"inside", wordLine("a", 40, 20, 100, 60), 300, {640, 920, 700, 960}},
        {"right edge of the enlarged picture", wordLine("a", 40, 20, 600, 60), 300, {640, 920, 1200, 960}},
        {"beyond the picture", wordLine("a", 40, 20, 700, 400), 300, {640, 920, 1200, 1200}},
        {"negative", wordLine("a", -5, -9, 10, 10), 300, {600, 900, 610, 910}},
        {"wrong way round", wordLine("a", 100, 60, 40, 20), 300, {640, 920, 700, 960}},
        {"scaled to 120 dpi", wordLine("a", 40, 20, 100, 60), 120, {616, 908, 640, 924}},
    };
    for (const auto &c : cases) {
        const QList<RecognizedWord> words = placeWords(c.line, region(), "eng", true, c.resolution, 0);
        ASSERT_EQ(words.size(), 1) << c.name;
        EXPECT_EQ(words[0].left, c.expected.left) << c.name;
        EXPECT_EQ(words[0].top, c.expected.top) << c.name;
        EXPECT_EQ(words[0].right, c.expected.right) << c.name;
        EXPECT_EQ(words[0].bottom, c.expected.bottom) << c.name;
    }
}

TEST(WordList, RightEdgeStaysInsideTheRegionWhenRoundingOvershoots)
{
    // A region one pixel narrower than its enlarged picture scales to.
    RegionPicture narrow = region();
    narrow.x1 = 1199;
    // The word lies wholly on the right edge at 600, while the region is only 599 wide. It is
    // pulled back to 599 and kept although it has no width.
    const QList<RecognizedWord> words = placeWords(wordLine("a", 600, 20, 600, 60), narrow, "eng", false, 300, 0);
    ASSERT_EQ(words.size(), 1);
    EXPECT_EQ(words[0].right, 599);
    EXPECT_LE(words[0].left, words[0].right);
}

TEST(WordList, DropsWordsWithoutHeightOrText)
{
    const QByteArray list = wordLine("flat", 10, 30, 50, 30)   // zero height
        + wordLine("thin", 10, 10, 50, 11)                       // 1 px: 0 px at 120 dpi
        + wordLine("~", 10, 10, 50, 40).replace('~', ' ')        // blank text
        + wordLine("below", 10, 400, 50, 500)                    // clamped to the bottom: no height
        + "garbage\n"
        + wordLine("kept", 10, 10, 50, 40);
    // At 120 dots per inch the last word still has height, from 4 to 16. The line that does not
    // parse is passed over without ending the list.
    const QList<RecognizedWord> words = placeWords(list, region(), "eng", false, 120, 0);
    ASSERT_EQ(words.size(), 1);
    EXPECT_EQ(words[0].text, QStringLiteral("kept"));
}

TEST(WordList, OnPageOffsetsAndSpanContent)
{
    // All six style flags are set, and the line names Arial to show that the font in the list is
    // not the one used.
    const QByteArray list = wordLine("Größe", 40, 20, 100, 60, "1 1 1 1 1 1 0 0 Arial");
    const QList<RecognizedWord> onPage = placeWords(list, region(), "rus", true, 300, 5000);
    // Without page placement the region's corner is left out, but the vertical offset still
    // counts: 20 + 5000 = 5020, against 900 + 20 + 5000 = 5920 on the page.
    const QList<RecognizedWord> inRegion = placeWords(list, region(), "rus", false, 300, 5000);
    ASSERT_EQ(onPage.size(), 1);
    ASSERT_EQ(inRegion.size(), 1);
    EXPECT_EQ(onPage[0].left, 640);
    EXPECT_EQ(onPage[0].top, 5920);
    EXPECT_EQ(inRegion[0].left, 40);
    EXPECT_EQ(inRegion[0].top, 5020);
    EXPECT_EQ(inRegion[0].bottom, 5060);

    const RecognizedWord &word = onPage[0];
    EXPECT_EQ(word.text, QString::fromUtf8("Größe"));
    EXPECT_EQ(word.fontName, QByteArray("Times New Roman"));
    // The size comes from the box height, not from the point size in the line, which is 0: 40
    // pixels at 300 dots per inch are 9.6 points.
    EXPECT_FLOAT_EQ(word.fontSize, 40.0f * 72.0f / 300.0f);
    EXPECT_TRUE(word.bold && word.italic && word.underline && word.monospace && word.smallCaps);
}

TEST(WordList, FontNameByLanguage)
{
    const struct {
        const char *language;
        const char *font;
    } cases[] = {
        {"chi_sim", "SimSun"}, {"chi_tra", "SimSun"},         {"kor", "Gulim"},
        {"jpn", "MS PGothic"}, {"rus", "Times New Roman"}, {"eng", "Times New Roman"},
    };
    for (const auto &c : cases) {
        const QList<RecognizedWord> words = placeWords(wordLine("w", 0, 0, 40, 40), region(), c.language, true, 300, 0);
        ASSERT_EQ(words.size(), 1) << c.language;
        EXPECT_EQ(words[0].fontName, QByteArray(c.font)) << c.language;
    }
}

TEST(WordList, KeepsWholeLinesUpToTheLimit)
{
    const QByteArray line = wordLine("word", 0, 0, 40, 40);
    // Leaves room for the line and one more byte, so both sides of the limit can be tried.
    QByteArray list(kMaxWordListBytes - line.size() - 1, 'x');
    EXPECT_TRUE(appendWithinLimit(list, line));
    EXPECT_EQ(list.size(), kMaxWordListBytes - 1);
    EXPECT_FALSE(appendWithinLimit(list, QByteArray("a 0 0 1 1 0 0 0 0 0 0 0 0 0 x\n")));
    EXPECT_TRUE(list.endsWith(line)); // nothing of the refused line was added
    // A single byte still fits, so a list of exactly kMaxWordListBytes is allowed.
    EXPECT_TRUE(appendWithinLimit(list, QByteArray("\n")));
    EXPECT_EQ(list.size(), kMaxWordListBytes);
}

TEST(WordList, StopRequestEndsPlacementEarly)
{
    conv::stopRequested = 1;
    const QList<RecognizedWord> words = placeWords(wordLine("a", 0, 0, 40, 40), region(), "eng", true, 300, 0);
    // There is no fixture here to clear the flag, so it is reset before the check; later
    // placements in this process would otherwise stop too.
    conv::stopRequested = 0;
    EXPECT_TRUE(words.isEmpty());
}
