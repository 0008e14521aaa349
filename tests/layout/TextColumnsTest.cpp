// Columns of a text band: which strips a band's lines are cut into, and
// which lines each column of a strip holds.

#include "LineBuilder.h"
#include "TextColumns.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Lines are described by a letter and a top edge, built into page lines, passed with the band to
// layout::splitTextColumns, and the strips that come back are flattened to text for comparison.
// The letter fixes the horizontal extent, so a case reads as a sketch of the page. Where one box
// edge or one line height matters, the tests look at the boxes or add lines by hand instead. The
// expected order carries the meaning: a strip with columns lists one side after the other, a strip
// without them lists its lines as they came.
const PixelBox kBand{0, 0, 2480, 3000};

// Lines named by their text, 50 px high: "L<top>" in a left column at
// x 300..1200, "R<top>" in a right column at x 1280..2180, "M<top>" in a
// middle column at x 900..1500 (three columns: left 300..800, right
// 1600..2180), "W<top>" across the page at x 300..2180.
PageLine line(char kind, int top)
{
    // The top edge is part of the text, so two lines of one kind stay distinct in an expected
    // string as long as their tops differ.
    const QString text = QLatin1Char(kind) + QString::number(top);
    switch (kind) {
    case 'L': return makeLine(text, {300, top, 1200, top + 50});
    // Leaves a gutter of 80 px, from 1200 to 1280, beside an 'L' line. The three-column kinds
    // below leave 100 px on both sides of 'M'.
    case 'R': return makeLine(text, {1280, top, 2180, top + 50});
    case 'l': return makeLine(text, {300, top, 800, top + 50});
    case 'M': return makeLine(text, {900, top, 1500, top + 50});
    case 'r': return makeLine(text, {1600, top, 2180, top + 50});
    default: return makeLine(text, {300, top, 2180, top + 50});
    }
}

QList<PageLine> lines(const std::vector<std::pair<char, int>> &kinds)
{
    QList<PageLine> out;
    for (const auto &[kind, top] : kinds)
        out.append(line(kind, top));
    return out;
}

// Each strip as its columns' texts: "L300 L360 | R300 R360".
QStringList describe(const QList<layout::TextStrip> &strips)
{
    QStringList out;
    for (const layout::TextStrip &strip : strips) {
        QStringList columns;
        for (const layout::TextColumn &column : strip.columns) {
            QStringList texts;
            for (const PageLine &l : column.lines)
                texts.append(l.spans.first().text);
            columns.append(texts.join(QLatin1Char(' ')));
        }
        // The bar stands between columns, so a strip of one column shows none: "L300 R300" is one
        // column read across, "L300 | R300" is two.
        out.append(columns.join(QStringLiteral(" | ")));
    }
    return out;
}

} // namespace

TEST(TextColumns, BandIsCutIntoStripsAtLinesAcrossTheGutter)
{
    const struct {
        const char *name;
        std::vector<std::pair<char, int>> lines;
        // Three lines on each side make columns here; two do not, even when the other side has
        // four. Tops 200 px apart leave 150 px of white between 50 px lines, and such rows are
        // read across as well.
        QStringList strips;
    } cases[] = {
        {"heading, two columns, caption, too few lines per side below",
         {{'W', 100}, {'L', 300}, {'R', 300}, {'L', 360}, {'R', 360}, {'L', 420}, {'R', 420}, {'W', 700},
          {'L', 800}, {'R', 800}, {'L', 860}, {'R', 860}},
         {"W100", "L300 L360 L420 | R300 R360 R420", "W700 L800 R800 L860 R860"}},
        {"right column starting lower and longer",
         {{'L', 300}, {'L', 360}, {'L', 420}, {'R', 500}, {'R', 560}, {'R', 620}, {'R', 680}},
         {"L300 L360 L420 | R500 R560 R620 R680"}},
        {"three columns", {{'l', 300}, {'M', 300}, {'r', 300}, {'l', 360}, {'M', 360}, {'r', 360}, {'l', 420},
                           {'M', 420}, {'r', 420}},
         {"l300 l360 l420 | M300 M360 M420 | r300 r360 r420"}},
        {"two lines on one side are no column",
         {{'L', 300}, {'R', 300}, {'L', 360}, {'R', 360}, {'L', 420}, {'L', 480}},
         {"L300 R300 L360 R360 L420 L480"}},
        {"rows far apart",
         {{'L', 300}, {'R', 300}, {'L', 500}, {'R', 500}, {'L', 700}, {'R', 700}},
         {"L300 R300 L500 R500 L700 R700"}},
        {"a line across in every third row",
         {{'L', 300}, {'R', 300}, {'W', 360}, {'L', 420}, {'R', 420}, {'W', 480}, {'L', 540}, {'R', 540}},
         {"L300 R300 W360 L420 R420 W480 L540 R540"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describe(layout::splitTextColumns(lines(c.lines), kBand)), c.strips);
    }
}

TEST(TextColumns, StripsCoverTheBandAndColumnsMeetAtTheRightColumnsLeftEdge)
{
    const QList<layout::TextStrip> strips = layout::splitTextColumns(
        lines({{'W', 100}, {'L', 300}, {'R', 300}, {'L', 360}, {'R', 360}, {'L', 420}, {'R', 420}, {'W', 700}}),
        kBand);
    ASSERT_EQ(strips.size(), 3);
    // The heading ends at 150, yet its strip runs on to 300, the top of the first column line. The
    // white space belongs to the strip above, which leaves no gap between strips.
    EXPECT_EQ(strips[0].columns.first().box, (PixelBox{0, 0, 2480, 300}));
    ASSERT_EQ(strips[1].columns.size(), 2);
    // The columns meet at 1280 and not at 1240, the middle of the gutter.
    EXPECT_EQ(strips[1].columns[0].box, (PixelBox{0, 300, 1280, 700}));
    EXPECT_EQ(strips[1].columns[1].box, (PixelBox{1280, 300, 2480, 700}));
    EXPECT_EQ(strips[2].columns.first().box, (PixelBox{0, 700, 2480, 3000}));
}

TEST(TextColumns, BandWithoutColumnsKeepsItsLinesAsTheyCame)
{
    // Out of order on purpose: the lines are handed back untouched.
    const QList<PageLine> band = lines({{'L', 420}, {'W', 100}, {'L', 300}, {'L', 360}});
    const QList<layout::TextStrip> strips = layout::splitTextColumns(QList<PageLine>(band), kBand);
    ASSERT_EQ(strips.size(), 1);
    ASSERT_EQ(strips[0].columns.size(), 1);
    EXPECT_EQ(strips[0].columns[0].box, kBand);
    // Sorting by top would give "W100 L300 L360 L420", so this order shows that the lines were not
    // rearranged.
    EXPECT_EQ(describe(strips), QStringList{QStringLiteral("L420 W100 L300 L360")});
}

TEST(TextColumns, ColumnsSharingARowWithTheLineBelowAreReadAcross)
{
    // The last right-column line reaches down into the caption's row.
    QList<PageLine> band = lines({{'L', 300}, {'R', 300}, {'L', 360}, {'R', 360}, {'L', 420}, {'R', 420}});
    // Built by hand because line() fixes the height at 50 px. This one covers 480..560 and the
    // caption starts at 540, so they share 20 px and no horizontal cut fits between them.
    band.append(makeLine(QStringLiteral("R480"), {1280, 480, 2180, 560}));
    band.append(makeLine(QStringLiteral("W540"), {300, 540, 2180, 590}));
    const QList<layout::TextStrip> strips = layout::splitTextColumns(std::move(band), kBand);
    ASSERT_EQ(strips.size(), 1);
    EXPECT_EQ(strips[0].columns.size(), 1);
    EXPECT_EQ(strips[0].columns[0].lines.size(), 8);
}
