// Line clean-up on hand-built lines: empty spans, marks joining their line,
// overprinted copies and merges, splits by height (and the runs glued to
// their word that stay), overlapping lines, lines and spans fitted to table
// cells, and a stop request in the middle of the work.

#include "LineCleanup.h"

#include "ConvProgress.h"
#include "LineBuilder.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace pagelayout;

namespace {

// Texts and boxes of all lines, for comparing whole lists.
QString describe(const QList<PageLine> &lines)
{
    // Two lists compare equal here only as far as the printed values go: character boxes, fonts,
    // sizes and line flags are not in the text, so a difference in those alone goes unseen. A
    // change of state or of the bold flag does show.
    QString out;
    for (const PageLine &line : lines) {
        // The line's own box is printed apart from its spans' boxes, so a box left stale after its
        // spans changed makes the strings differ even when the spans agree.
        out += QStringLiteral("[%1 %2 %3 %4]").arg(line.box.x0).arg(line.box.y0).arg(line.box.x1).arg(line.box.y1);
        for (const PageSpan &span : line.spans)
            out += QStringLiteral(" %1(%2 %3 %4 %5 s%6 b%7)")
                       .arg(span.text)
                       .arg(span.box.x0)
                       .arg(span.box.y0)
                       .arg(span.box.x1)
                       .arg(span.box.y1)
                       .arg(span.state)
                       .arg(span.bold);
        out += u'\n';
    }
    return out;
}

// The stop flag is a global that outlives a test. Clearing it on both sides keeps a test that ends
// with the flag set, for instance after a failed assertion, from making the next test's operations
// return without doing their work.
class LineCleanupTest : public ::testing::Test {
protected:
    void SetUp() override { conv::stopRequested = 0; }
    void TearDown() override { conv::stopRequested = 0; }
};

// Blank means made of white space, tabs included, not just of zero length. The first line loses
// one span and stays; the second loses its only span, so the line goes too and "Next" moves up to
// index 1.
TEST_F(LineCleanupTest, DropEmptySpansRemovesBlankSpansAndEmptyLines)
{
    QList<PageLine> lines{
        makeLine({makeSpan(QStringLiteral("  "), {50, 100, 90, 140}), makeSpan(QStringLiteral("Word"), {100, 100, 200, 140})}),
        makeLine(QStringLiteral(" \t "), {100, 200, 200, 240}),
        makeLine(QStringLiteral("Next"), {100, 300, 200, 340}),
    };
    // Before this call the first line's box starts at x 50, where the blank span begins.
    // Afterwards it has to start at 100, which shows that the box is computed again once the span
    // is gone.
    dropEmptySpans(lines);
    EXPECT_EQ(lineTexts(lines), (QStringList{QStringLiteral("Word"), QStringLiteral("Next")}));
    EXPECT_EQ(lines[0].box, (PixelBox{100, 100, 200, 140})); // shrunk to the word
}

// One pair of lines and what should be left of it. The expected box is compared with the first
// span and with the first line as well, so a new case must leave a single span in its first
// surviving line.
struct OverprintCase {
    const char *name;
    QList<PageLine> lines;
    QStringList texts;    // surviving lines
    PixelBox firstBox;    // box of the first surviving span
    std::uint8_t bold;    // its bold flag
};

// An overlap ends in one of three ways here: the spans become one, the second keeps just the
// characters it adds, or both keep their text and the earlier box is trimmed. Which way is taken
// depends on whether the text repeats, on the style and on the direction of the overlap.
TEST_F(LineCleanupTest, RemoveOverprintsResolvesEachKindOfOverlap)
{
    // Only the font name differs from the default style; size and colour stay at 12 and 0. The
    // cases using it therefore show that the font alone is enough to keep two spans from merging.
    const SpanStyle times{"Times"};
    // Trimming narrows a box without dropping characters: "Hello" goes from x 300 back to 270 or
    // 290, where "World" starts, and the path from 460 to 400. For rows the upper box ends one
    // pixel above the lower, 140 - 1 = 139. When the earlier "lo!" merges into the later "Hello",
    // the result starts at y 102, the top of "Hello", and not at 100, the top of "lo!".
    const QList<OverprintCase> cases{
        {"copy 1 px apart is one bold span",
         {makeLine(QStringLiteral("Word"), {100, 100, 300, 150}), makeLine(QStringLiteral("Word"), {101, 100, 300, 150})},
         {QStringLiteral("Word")}, {100, 100, 300, 150}, 1},
        {"copy at the same place is one plain span",
         {makeLine(QStringLiteral("Word"), {100, 100, 300, 150}), makeLine(QStringLiteral("Word"), {100, 100, 300, 150})},
         {QStringLiteral("Word")}, {100, 100, 300, 150}, 0},
        {"other text inside is kept",
         {makeLine(QStringLiteral("Word"), {100, 100, 300, 150}), makeLine(QStringLiteral("x"), {150, 110, 170, 140})},
         {QStringLiteral("Word"), QStringLiteral("x")}, {100, 100, 300, 150}, 0},
        // "Hello" has 40 px characters: "lo!" drawn from x 220 repeats "lo".
        {"same style repeating the covered characters merges",
         {makeLine(QStringLiteral("Hello"), {100, 100, 300, 150}), makeLine(QStringLiteral("lo!"), {220, 102, 340, 150})},
         {QStringLiteral("Hello!")}, {100, 100, 340, 150}, 0},
        {"other style repeating the covered characters keeps what it adds",
         {makeLine(QStringLiteral("Hello"), {100, 100, 300, 150}), makeLine(QStringLiteral("lo!"), {220, 102, 340, 150}, times)},
         {QStringLiteral("Hello"), QStringLiteral("!")}, {100, 100, 300, 150}, 0},
        {"later line starting left and repeating merges the earlier into it",
         {makeLine(QStringLiteral("lo!"), {220, 100, 340, 150}), makeLine(QStringLiteral("Hello"), {100, 102, 300, 150})},
         {QStringLiteral("Hello!")}, {100, 102, 340, 150}, 0},
        {"other text overlapping by 30 px keeps every character",
         {makeLine(QStringLiteral("Hello"), {100, 100, 300, 150}), makeLine(QStringLiteral("World"), {270, 102, 470, 150})},
         {QStringLiteral("Hello"), QStringLiteral("World")}, {100, 100, 270, 150}, 0},
        {"other text in another style keeps every character",
         {makeLine(QStringLiteral("Hello"), {100, 100, 300, 150}), makeLine(QStringLiteral("World"), {270, 102, 470, 150}, times)},
         {QStringLiteral("Hello"), QStringLiteral("World")}, {100, 100, 270, 150}, 0},
        {"a long path run into the next cell's word keeps both",
         {makeLine(QStringLiteral("/usr/share/package"), {100, 100, 460, 150}),
          makeLine(QStringLiteral("update-alternatives"), {400, 100, 780, 150})},
         {QStringLiteral("/usr/share/package"), QStringLiteral("update-alternatives")}, {100, 100, 400, 150}, 0},
        {"an accent drawn over its letter is kept",
         {makeLine(QStringLiteral("a"), {100, 100, 130, 150}), makeLine(QStringLiteral("\u00a8"), {105, 100, 125, 120})},
         {QStringLiteral("a"), QStringLiteral("\u00a8")}, {100, 100, 130, 150}, 0},
        {"overlap of 10 px trims the earlier box",
         {makeLine(QStringLiteral("Hello"), {100, 100, 300, 150}), makeLine(QStringLiteral("World"), {290, 100, 490, 150})},
         {QStringLiteral("Hello"), QStringLiteral("World")}, {100, 100, 290, 150}, 0},
        {"rows apart: the upper box stops above the lower",
         {makeLine(QStringLiteral("Up"), {100, 100, 300, 150}), makeLine(QStringLiteral("Down"), {120, 140, 320, 190})},
         {QStringLiteral("Up"), QStringLiteral("Down")}, {100, 100, 300, 139}, 0},
    };
    for (const OverprintCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases are constant, and the clean-up edits its list in place, so each case works on
        // a copy.
        QList<PageLine> lines = c.lines;
        removeOverprints(lines);
        EXPECT_EQ(lineTexts(lines), c.texts);
        // The checks below index the first line, so an empty result has to end the test here
        // instead of reading past the list.
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines[0].spans[0].box, c.firstBox);
        EXPECT_EQ(lines[0].spans[0].bold, c.bold);
        EXPECT_EQ(lines[0].box, c.firstBox); // line box follows its spans
        for (const PageLine &line : lines) {
            for (const PageSpan &span : line.spans) {
                // A span marked as merged has handed its text to another one. If it stayed in the
                // list, the same text would appear twice.
                EXPECT_NE(span.state, SpanMerged);
                // Character n of the text belongs to box n, so every cut or merge has to change
                // both lists together. A trimmed span such as "Hello" still needs five boxes.
                EXPECT_EQ(span.text.size(), span.charBoxes.size());
            }
        }
    }
}

// Every pair of lines through resolveOverprint, as the clean-up is defined,
// without skipping any pair: the reference for the pruned removeOverprints.
void removeOverprintsAllPairs(QList<PageLine> &lines)
{
    // Pairs are taken in list order, each once, with the earlier line as the first argument. The
    // order matters because a merge can widen a span, and the widened span is what the later lines
    // are compared with.
    for (int j = 0; j < lines.size(); ++j) {
        for (int k = j + 1; k < lines.size(); ++k) {
            // Only the later line's flag is looked at: a flagged line is passed over as a partner
            // for the lines before it, but it still takes its own turn as the earlier line.
            if (lines[k].flag == 1)
                continue;
            // Both spans are taken by reference, since resolving a pair changes their boxes, text
            // and state in place. What one pair leaves behind is what the next pair sees.
            for (PageSpan &p : lines[j].spans) {
                if (p.state != SpanKept)
                    continue;
                for (PageSpan &q : lines[k].spans) {
                    // The state is tested for each partner anew, because an earlier pair may
                    // already have merged this span away.
                    if (q.state == SpanKept)
                        resolveOverprint(p, q);
                    // The pair can also end with the first span merged into the second. Its text
                    // then lives on in the other span, so comparing it further would use the same
                    // characters twice.
                    if (p.state == SpanMerged)
                        break;
                }
            }
        }
    }
    // Removal waits until all pairs are done, so the loops above never lose a span or line they
    // are walking over. Going backwards keeps the indices still to be visited valid when a line is
    // taken out.
    for (int i = int(lines.size()) - 1; i >= 0; --i) {
        lines[i].spans.removeIf([](const PageSpan &span) { return span.state == SpanMerged; });
        // A line whose last span was merged away has nothing left to draw. The others may have
        // lost or widened spans, so their boxes are computed again.
        if (lines[i].spans.isEmpty())
            lines.removeAt(i);
        else
            recomputeLineBox(lines[i]);
    }
}

// The pruned version may skip pairs only if that changes nothing. A skipped pair that would have
// mattered, such as one reached only after a merge has widened a span, shows up as a difference
// between the two results.
TEST_F(LineCleanupTest, RemoveOverprintsGivesWhatComparingEveryPairGives)
{
    // Crowded random pages: copies, near copies, touching and reversed boxes,
    // merges that widen a span towards lines further on.
    std::srand(7);
    // "Rep" and "ort" are the two ends of "Report", so besides full copies the pages also get
    // partial repeats.
    const QStringList words{QStringLiteral("Report"), QStringLiteral("Rep"), QStringLiteral("ort"),
                            QStringLiteral("Total"), QStringLiteral("12")};
    for (int round = 0; round < 300; ++round) {
        QList<PageLine> lines;
        // Between 2 and 13 lines, so there is at least one pair to compare.
        const int lineCount = 2 + std::rand() % 12;
        for (int i = 0; i < lineCount; ++i) {
            QList<PageSpan> spans;
            int x = std::rand() % 300;
            // Rows start at multiples of 25 from 0 to 175, while spans are 37 to 43 px high.
            // Neighbouring rows therefore overlap by 12 to 18 px, and with at most 13 lines on 8
            // rows several often share one.
            const int y = (std::rand() % 8) * 25;
            const int spanCount = 1 + std::rand() % 3;
            for (int s = 0; s < spanCount; ++s) {
                const QString text = words[std::rand() % words.size()];
                const int width = 20 + std::rand() % 120;
                // Top and bottom each shift by 0 to 3 px on their own, so spans of one row agree
                // nearly but not always exactly.
                PixelBox box{x, y + std::rand() % 4, x + width, y + 40 + std::rand() % 4};
                // About one box in twenty has its left and right sides exchanged. This happens
                // before the span is built, so its character boxes run from right to left as well.
                if (std::rand() % 20 == 0)
                    std::swap(box.x0, box.x1);
                // About two spans in three are Arial and the rest Times, so pairs of one style and
                // of mixed style both occur often.
                spans.append(makeSpan(text, box, SpanStyle{std::rand() % 3 ? "Arial" : "Times", 12.0f, 0}));
                // The next span starts between 15 px before and 14 px after the end of this one,
                // which gives overlaps, exact touches and small gaps within a line.
                x += width - 15 + std::rand() % 30;
            }
            PageLine line;
            line.spans = spans;
            recomputeLineBox(line);
            // About one line in fifteen carries the flag, so the skipping of flagged lines is
            // compared too.
            line.flag = std::rand() % 15 == 0 ? 1 : 0;
            lines.append(line);
        }
        // Both versions must start from the same page. The copy is taken before either runs, as
        // each edits its list in place.
        QList<PageLine> pruned = lines;
        removeOverprints(pruned);
        removeOverprintsAllPairs(lines);
        // The first page that differs ends the test and names its round. The fixed seed gives the
        // same sequence on the same C library, so that round can be reached again.
        ASSERT_EQ(describe(pruned), describe(lines)) << "round " << round;
    }
}

// These are exact copies, which the overprint cases reduce to one span. With the flag on the
// second, neither is merged, and the flagged line itself is not deleted here either.
TEST_F(LineCleanupTest, RemoveOverprintsSkipsLinesFlaggedForDropping)
{
    QList<PageLine> lines{makeLine(QStringLiteral("Word"), {100, 100, 300, 150}),
                          makeLine(QStringLiteral("Word"), {100, 100, 300, 150})};
    lines[1].flag = 1;
    removeOverprints(lines);
    EXPECT_EQ(lines.size(), 2);
}

TEST_F(LineCleanupTest, MergeKeepsCharactersLeftOfTheMergedSpan)
{
    // "Hello" has 40 px characters from x 100; "lo!" starts where "l" does.
    PageSpan into = makeSpan(QStringLiteral("Hello"), {100, 0, 300, 10});
    // The cut falls at the left edge of the span being merged in. "H", "e" and "l" start at 100,
    // 140 and 180, left of 220, and are kept; "lo!" then replaces everything from 220 on, which
    // gives "Hel" and "lo!", six characters.
    PageSpan from = makeSpan(QStringLiteral("lo!"), {220, 0, 340, 10});
    mergeSpanInto(into, from);
    EXPECT_EQ(into.text, QStringLiteral("Hello!"));
    ASSERT_EQ(into.charBoxes.size(), 6);
    // Index 3 is the first character taken over. Its box must be the one at 220, right after the
    // three that were kept.
    EXPECT_EQ(into.charBoxes[3].x0, 220);

    // The reverse extreme: "ab" starts at x 500, right of the whole span merged into it, so
    // nothing of its own text is left.
    PageSpan none = makeSpan(QStringLiteral("ab"), {500, 0, 520, 10});
    mergeSpanInto(none, from); // no character left of x 220: taken whole
    EXPECT_EQ(none.text, QStringLiteral("lo!"));
}

// The first piece stays at its line's index and the later ones go to the end of the list. So
// "even|near" keeps index 1, and "BIG" and "again" follow it at 2 and 3. Code that relies on
// reading order cannot take it from the list after this step.
TEST_F(LineCleanupTest, SplitLinesByHeightAppendsThePieces)
{
    QList<PageLine> lines{
        makeLine({makeSpan(QStringLiteral("small"), {100, 100, 200, 112}),
                  makeSpan(QStringLiteral("BIG"), {210, 90, 300, 114}),
                  makeSpan(QStringLiteral("again"), {310, 100, 400, 112})}),
        makeLine({makeSpan(QStringLiteral("even"), {100, 200, 200, 212}),
                  makeSpan(QStringLiteral("near"), {210, 197, 300, 215})}), // within 5 px
    };
    // "again" has the same height as "small", but "BIG" stands between them, so it becomes a piece
    // of its own and does not rejoin the first.
    splitLinesByHeight(lines);
    EXPECT_EQ(lineTexts(lines), (QStringList{QStringLiteral("small"), QStringLiteral("even|near"),
                                             QStringLiteral("BIG"), QStringLiteral("again")}));
    EXPECT_EQ(lines[0].box, (PixelBox{100, 100, 200, 112}));
    EXPECT_EQ(lines[2].box, (PixelBox{210, 90, 300, 114}));
}

// A run of another height that touches its neighbour belongs to its word
// (a footnote mark, small capitals after a big initial) and keeps the line
// whole, as does a footnote's text one blank after its raised number; a
// real gap, a label on the figure's baseline or rows barely shared still
// cut.
TEST_F(LineCleanupTest, SplitLinesByHeightKeepsRunsGluedToTheirWord)
{
    // The size ratios matter as well as the boxes: a mark is well below the text's size, 5.25
    // against 9, while the small capitals at 8 are close to their initial at 10.
    const SpanStyle text{"Arial", 9.0f}, mark{"Arial", 5.25f}, initial{"Verdana", 10.0f}, caps{"Verdana", 8.0f};
    // The two footnote cases differ in the width of the blank that leads " Age": 36 px over four
    // characters gives 9 px, while 123 px gives about 30, so the text starts too far from its
    // number. "No." also stands one blank before its figure, but its bottom is at 340 against 344,
    // whereas the raised "1" ends 12 px above its text. "low" and "HIGH" touch at x 200 yet share
    // just the 3 rows from 409 to 412.
    const struct {
        const char *name;
        PageLine line;
        QStringList texts;
    } cases[] = {
        {"raised mark glued after its word, the sentence going on",
         makeLine({makeSpan(QStringLiteral("2010."), {100, 100, 200, 137}, text),
                   makeSpan(QStringLiteral("12"), {200, 100, 214, 121}, mark),
                   makeSpan(QStringLiteral(" About"), {214, 100, 330, 137}, text)}),
         {QStringLiteral("2010.|12| About")}},
        {"sentence going on after a gap past the mark",
         makeLine({makeSpan(QStringLiteral("2010."), {100, 100, 200, 137}, text),
                   makeSpan(QStringLiteral("12"), {200, 100, 214, 121}, mark),
                   makeSpan(QStringLiteral("About"), {230, 100, 330, 137}, text)}),
         {QStringLiteral("2010.|12|About")}},
        {"small capitals after a big initial",
         makeLine({makeSpan(QStringLiteral("T"), {100, 200, 128, 251}, initial),
                   makeSpan(QStringLiteral("HRESHOLD"), {128, 209, 400, 249}, caps)}),
         {QStringLiteral("T|HRESHOLD")}},
        {"label beside a big figure with a gap",
         makeLine({makeSpan(QStringLiteral("Total"), {100, 300, 200, 312}),
                   makeSpan(QStringLiteral("24"), {230, 290, 330, 314})}),
         {QStringLiteral("Total"), QStringLiteral("24")}},
        {"a mark glued to the label, then a big figure with a gap",
         makeLine({makeSpan(QStringLiteral("Total"), {100, 300, 200, 324}),
                   makeSpan(QStringLiteral("1"), {200, 300, 210, 314}, mark),
                   makeSpan(QStringLiteral("24"), {260, 280, 400, 330})}),
         {QStringLiteral("Total|1"), QStringLiteral("24")}},
        {"a footnote's raised number, its text one blank after it",
         makeLine({makeSpan(QStringLiteral("1"), {268, 1203, 277, 1219}, mark),
                   makeSpan(QStringLiteral(" Age"), {277, 1204, 313, 1231}, text)}),
         {QStringLiteral("1| Age")}},
        {"a raised number far before the text",
         makeLine({makeSpan(QStringLiteral("1"), {268, 1203, 277, 1219}, mark),
                   makeSpan(QStringLiteral(" Age"), {277, 1204, 400, 1231}, text)}),
         {QStringLiteral("1"), QStringLiteral(" Age")}},
        {"a short label on the figure's baseline, one blank before it",
         makeLine({makeSpan(QStringLiteral("No."), {100, 300, 160, 340}),
                   makeSpan(QStringLiteral(" 24"), {160, 280, 220, 344})}),
         {QStringLiteral("No."), QStringLiteral(" 24")}},
        {"touching, but sharing too few rows",
         makeLine({makeSpan(QStringLiteral("low"), {100, 400, 200, 412}),
                   makeSpan(QStringLiteral("HIGH"), {200, 409, 260, 440})}),
         {QStringLiteral("low"), QStringLiteral("HIGH")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QList<PageLine> lines{c.line};
        splitLinesByHeight(lines);
        EXPECT_EQ(lineTexts(lines), c.texts);
        // Every span keeps its own box.
        for (const PageLine &line : lines) {
            for (const PageSpan &span : line.spans)
                EXPECT_TRUE(boxInside(span.box, line.box));
        }
    }
}

// A raised number reaching a few pixels above its text stays within the
// text's rows (it keeps its size), so its line does not reach into the line
// above; the same holds for a mark joining a line.
TEST_F(LineCleanupTest, RunsStayingWithTheirTextKeepWithinItsRows)
{
    const SpanStyle text{"Times", 12.0f}, mark{"Times", 8.0f};
    // "rd" starts at row 1002, 5 px above its text at 1007. Only its top is moved down; the bottom
    // stays at 1046, since that is already within the rows of the text.
    QList<PageLine> lines{makeLine({makeSpan(QStringLiteral("and 3"), {300, 1007, 545, 1074}, text),
                                    makeSpan(QStringLiteral("rd"), {546, 1002, 573, 1046}, mark),
                                    makeSpan(QStringLiteral(" grade"), {574, 1007, 900, 1074}, text)})};
    splitLinesByHeight(lines);
    ASSERT_EQ(lineTexts(lines), QStringList{QStringLiteral("and 3|rd| grade")});
    EXPECT_EQ(lines[0].box, (PixelBox{300, 1007, 900, 1074}));
    EXPECT_EQ(lines[0].spans[1].box, (PixelBox{546, 1007, 573, 1046}));
    // The character boxes are cut together with the span's box. Otherwise computing anything from
    // the characters later would bring the old top back.
    EXPECT_EQ(lines[0].spans[1].charBoxes.first().y0, 1007);
    EXPECT_EQ(lines[0].spans[1].fontSize, 8.0f);

    // Here the mark begins as a line of its own, at row 95 against 100. Joining has to apply the
    // same limit, or the joined line would start at 95.
    QList<PageLine> joined{makeLine(QStringLiteral("1998"), {100, 100, 200, 167}, text),
                           makeLine(QStringLiteral("12"), {201, 95, 225, 135}, mark)};
    joinMarksToLines(joined);
    ASSERT_EQ(lineTexts(joined), QStringList{QStringLiteral("1998|12")});
    EXPECT_EQ(joined[0].box, (PixelBox{100, 100, 225, 167}));
    EXPECT_EQ(joined[0].spans[1].box, (PixelBox{201, 100, 225, 135}));
}

// A small mark the extraction left on a line of its own joins the line it
// was drawn in: over a blank of that line, touching a word's end or the
// start of a footnote's text. A mark over a letter, of the text's own size,
// apart from the text or above its rows stays where it is.
TEST_F(LineCleanupTest, JoinMarksToLinesMovesSmallMarksIntoTheirLine)
{
    // The mark has 60 percent of the text's size. The case with two spans of the same style shows
    // that touching alone does not make a run a mark.
    const SpanStyle text{"Garamond", 12.0f}, mark{"Garamond", 7.2f};
    // "(DMCA)  was" has 20 px characters from x 100: blanks at 220 and 240.
    const PageLine host = makeLine(QStringLiteral("(DMCA)  was"), {100, 100, 320, 167}, text);
    // In the case of the two blanks the mark covers x 220 to 240, so the first blank gives way and
    // the second leads the rest, " was". At 160 to 180 the same mark would cover the "C", which
    // must not be lost. A gap of 1 px, 200 to 201, still counts as touching; one of 20 px does
    // not. The mark above the rows shares just 10 of its 40 px with the text.
    const struct {
        const char *name;
        QList<PageLine> lines;
        QStringList texts;
    } cases[] = {
        {"mark over the first of two blanks takes its place",
         {host, makeLine(QStringLiteral("1"), {220, 102, 240, 142}, mark)},
         {QStringLiteral("(DMCA)|1| was")}},
        {"mark touching a word's end follows it",
         {makeLine(QStringLiteral("1998"), {100, 100, 200, 167}, text),
          makeLine(QStringLiteral("12"), {201, 100, 225, 140}, mark)},
         {QStringLiteral("1998|12")}},
        {"mark touching the start of a footnote's text leads it",
         {makeLine(QStringLiteral("1"), {600, 831, 614, 871}, mark),
          makeLine(QStringLiteral("Pub."), {614, 834, 700, 895}, text)},
         {QStringLiteral("1|Pub.")}},
        {"mark over a letter stays",
         {host, makeLine(QStringLiteral("1"), {160, 102, 180, 142}, mark)},
         {QStringLiteral("(DMCA)  was"), QStringLiteral("1")}},
        {"mark of the text's own size stays",
         {makeLine(QStringLiteral("1998"), {100, 100, 200, 167}, text),
          makeLine(QStringLiteral("12"), {200, 100, 240, 167}, text)},
         {QStringLiteral("1998"), QStringLiteral("12")}},
        {"mark apart from the text stays",
         {makeLine(QStringLiteral("1998"), {100, 100, 200, 167}, text),
          makeLine(QStringLiteral("12"), {220, 100, 244, 140}, mark)},
         {QStringLiteral("1998"), QStringLiteral("12")}},
        {"mark above the text's rows stays",
         {makeLine(QStringLiteral("1998"), {100, 100, 200, 167}, text),
          makeLine(QStringLiteral("12"), {200, 70, 224, 110}, mark)},
         {QStringLiteral("1998"), QStringLiteral("12")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QList<PageLine> lines = c.lines;
        joinMarksToLines(lines);
        EXPECT_EQ(lineTexts(lines), c.texts);
        for (const PageLine &line : lines) {
            // Computing the box again on a copy gives the value it ought to have. This covers the
            // lines that took in a mark and those that were left as they were.
            PageLine fresh = line;
            recomputeLineBox(fresh);
            EXPECT_EQ(line.box, fresh.box); // the line box follows its spans
            for (const PageSpan &span : line.spans)
                EXPECT_EQ(span.text.size(), span.charBoxes.size());
        }
    }
    // The mark keeps its own size and box beside the blank after it.
    QList<PageLine> lines{host, makeLine(QStringLiteral("1"), {220, 102, 240, 142}, mark)};
    joinMarksToLines(lines);
    // The span checks below need one joined line with three spans, so a failed join has to stop
    // the test here.
    ASSERT_EQ(lines.size(), 1);
    ASSERT_EQ(lines[0].spanCount(), 3);
    EXPECT_EQ(lines[0].spans[1].fontSize, 7.2f);
    EXPECT_EQ(lines[0].spans[1].box, (PixelBox{220, 102, 240, 142}));
    // The blank's 20 px now belong to the mark: the text before it ends at 220 and the rest starts
    // at 240, so the three spans meet without overlapping.
    EXPECT_EQ(lines[0].spans[0].box.x1, 220);
    EXPECT_EQ(lines[0].spans[2].box.x0, 240);
    EXPECT_EQ(lines[0].box, (PixelBox{100, 100, 320, 167}));
}

TEST_F(LineCleanupTest, SplitLineAtUsesOnlyIndicesInsideTheLine)
{
    // Three spans leave just two places to cut, before index 1 and before index 2. An index names
    // the span that starts a new piece.
    const PageLine abc = makeLine({makeSpan(QStringLiteral("a"), {0, 0, 10, 10}),
                                   makeSpan(QStringLiteral("b"), {20, 0, 30, 10}),
                                   makeSpan(QStringLiteral("c"), {40, 0, 50, 10})});
    // An index of 0 would leave an empty piece in front. Whatever follows an unusable index is
    // ignored too: in the third case the 1 would be valid by itself, but the line stays whole.
    const struct {
        QList<int> indices;
        QStringList texts;
    } cases[] = {
        {{1, 2}, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {{2}, {QStringLiteral("a|b"), QStringLiteral("c")}},
        {{0, 1}, {QStringLiteral("a|b|c")}},            // stops at the first index below 1
        {{1, 3}, {QStringLiteral("a"), QStringLiteral("b|c")}}, // 3 is past the end
        {{2, 1}, {QStringLiteral("a|b"), QStringLiteral("c")}}, // not ascending
        {{}, {QStringLiteral("a|b|c")}},
    };
    for (const auto &c : cases) {
        QList<PageLine> lines{abc};
        splitLineAt(lines, 0, c.indices);
        EXPECT_EQ(lineTexts(lines), c.texts);
    }
}

// The lines share the rows from 134 to 140. Both edges move to the middle, 134 + 3 = 137, so the
// lines touch and neither gives up more than the other.
TEST_F(LineCleanupTest, SmallOverlapMeetsInTheMiddle)
{
    QList<PageLine> lines{makeLine(QStringLiteral("upper"), {100, 100, 500, 140}),
                          makeLine(QStringLiteral("lower"), {120, 134, 520, 174})};
    separateOverlappingLines(lines);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].box.y1, 137);
    EXPECT_EQ(lines[1].box.y0, 137);

    // The same with the lower line first in the list.
    QList<PageLine> swapped{lines[1], lines[0]};
    // The first call already moved the edges to 137, so they are set back to overlap again. Only
    // the line boxes are restored, and only they are checked.
    swapped[0].box.y0 = 134;
    swapped[1].box.y1 = 140;
    separateOverlappingLines(swapped);
    EXPECT_EQ(swapped[1].box.y1, 137);
    EXPECT_EQ(swapped[0].box.y0, 137);
}

// The 10 px shared here are too many to trim away, and the lines also overlap sideways. From left
// to right the spans alternate as A, C, B, D, so each line is cut in two and the pieces are put in
// that order.
TEST_F(LineCleanupTest, LargeOverlapSplitsWhereSpansInterleave)
{
    QList<PageLine> lines{
        makeLine({makeSpan(QStringLiteral("A"), {100, 100, 300, 140}), makeSpan(QStringLiteral("B"), {400, 100, 600, 140})}),
        makeLine({makeSpan(QStringLiteral("C"), {150, 130, 350, 170}), makeSpan(QStringLiteral("D"), {450, 130, 650, 170})}),
    };
    separateOverlappingLines(lines);
    EXPECT_EQ(lineTexts(lines),
              (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("D")}));
    // The pieces keep their full height: "A" still ends at 140 although "C" starts at 130.
    // Splitting replaces the trimming and is not added to it.
    EXPECT_EQ(lines[0].box, (PixelBox{100, 100, 300, 140}));
    EXPECT_EQ(lines[3].box, (PixelBox{450, 130, 650, 170}));
}

// Sharing an edge is not an overlap: "one" ends at row 140 where "two" starts, and "left" ends at
// x 300 where "right" starts, even though their rows overlap. A line that lies inside another is
// left as it is, too.
TEST_F(LineCleanupTest, ContainedOrSeparateLinesAreLeftAlone)
{
    const QList<PageLine> cases[] = {
        {makeLine(QStringLiteral("inner"), {120, 110, 200, 130}), makeLine(QStringLiteral("outer"), {100, 100, 500, 140})},
        {makeLine(QStringLiteral("one"), {100, 100, 500, 140}), makeLine(QStringLiteral("two"), {100, 140, 500, 180})},
        {makeLine(QStringLiteral("left"), {100, 100, 300, 140}), makeLine(QStringLiteral("right"), {300, 110, 500, 150})},
    };
    for (const QList<PageLine> &input : cases) {
        QList<PageLine> lines = input;
        separateOverlappingLines(lines);
        EXPECT_EQ(describe(lines), describe(input));
    }
}

TEST_F(LineCleanupTest, FitLinesToCellsSnapsAndSplits)
{
    // All cases use this one cell. Lines that miss a border by a few pixels, from 3 to 8 here, are
    // snapped to it; one that crosses further is cut if a gap between two spans lies around the
    // border, as from 250 to 320 around 300.
    const TableCell cell = makeCell(300, 100, 900, 400);
    const struct {
        const char *name;
        PageLine line;
        QList<PixelBox> boxes; // of the resulting lines
    } cases[] = {
        {"entering the left by 4 px is cut back", makeLine(QStringLiteral("a"), {100, 200, 304, 240}),
         {{100, 200, 300, 240}}},
        {"entering the right by 4 px is cut back", makeLine(QStringLiteral("a"), {896, 200, 1200, 240}),
         {{900, 200, 1200, 240}}},
        {"reaching 8 px above the top is pulled in", makeLine(QStringLiteral("a"), {400, 92, 800, 140}),
         {{400, 100, 800, 140}}},
        {"sticking out 3 px left is pulled in", makeLine(QStringLiteral("a"), {297, 200, 800, 240}),
         {{300, 200, 800, 240}}},
        {"inside stays", makeLine(QStringLiteral("a"), {400, 200, 800, 240}), {{400, 200, 800, 240}}},
        {"crossing the left border is split between spans",
         makeLine({makeSpan(QStringLiteral("Name"), {100, 200, 250, 240}), makeSpan(QStringLiteral("Value"), {320, 200, 500, 240})}),
         {{100, 200, 250, 240}, {320, 200, 500, 240}}},
        {"crossing a border inside one span stays whole", makeLine(QStringLiteral("long"), {100, 200, 500, 240}),
         {{100, 200, 500, 240}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QList<PageLine> lines{c.line};
        fitLinesToCells(lines, {cell});
        // The loop below indexes the expected boxes by line, so the counts must agree first.
        ASSERT_EQ(lines.size(), c.boxes.size());
        for (int i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].box, c.boxes[i]);
    }
}

// A span of 30 px characters from x0 whose characters from `jumpAt` on are
// drawn again from x `jumpTo` (text drawn back into the run).
PageSpan spanDrawnBack(const QString &text, int x0, int jumpAt, int jumpTo)
{
    // The rows are fixed at 200 to 240, inside the cell the tests use. The text must not be empty,
    // because the last character box is read below.
    PageSpan span = makeSpan(text, {x0, 200, x0 + 30 * int(text.size()), 240});
    for (int c = jumpAt; c < span.charBoxes.size(); ++c) {
        span.charBoxes[c].x0 = jumpTo + 30 * (c - jumpAt);
        span.charBoxes[c].x1 = span.charBoxes[c].x0 + 30;
    }
    // The box ends where the last character ends, even if earlier ones reach further right. In
    // "safe-upgradeupgrade" from x 570, the first twelve characters end at 930 and the other seven
    // run from 905 to 1115.
    span.box.x1 = span.charBoxes.last().x1;
    return span;
}

TEST_F(LineCleanupTest, FitSpansToCellsCutsWhereTheNextCellsTextStarts)
{
    // Cell from x 300 to 900; 30 px characters. No character is ever lost.
    const TableCell cell = makeCell(300, 100, 900, 400);
    // "D" ends at 920, already 20 px past the border at 900, and "E" is moved to 930. The 10 px
    // between them mark the place where the other cell's text starts, so the cut goes there and
    // not through "D" at the border.
    PageSpan gap = makeSpan(QStringLiteral("ABCDEFGHIJ"), {800, 200, 1100, 240});
    for (int c = 4; c < 10; ++c) { // "EFGHIJ" starts 10 px after the border
        gap.charBoxes[c].x0 += 10;
        gap.charBoxes[c].x1 += 10;
    }
    // The span's box has to follow its last character, from 1100 to 1110, or it would no longer
    // enclose its characters.
    gap.box.x1 += 10;
    // A blank that lies across the border is dropped, since it separates the two texts: in "ABC
    // DEFGHI" from x 200 it covers 290 to 320, so the pieces end at 290 and start at 320. With
    // neither a blank nor a jump near the border, as in "ABCDEFGHIJ", the word is kept whole.
    const struct {
        const char *name;
        PageLine line;
        QStringList texts;
        QList<PixelBox> spanBoxes; // first span of each line
    } cases[] = {
        {"a blank on the left border goes", makeLine(QStringLiteral("ABC DEFGHI"), {200, 200, 500, 240}),
         {QStringLiteral("ABC"), QStringLiteral("DEFGHI")}, {{200, 200, 290, 240}, {320, 200, 500, 240}}},
        {"a blank on the right border goes", makeLine(QStringLiteral("ABC DEFGHI"), {800, 200, 1100, 240}),
         {QStringLiteral("ABC"), QStringLiteral("DEFGHI")}, {{800, 200, 890, 240}, {920, 200, 1100, 240}}},
        {"text drawn back after running past the border",
         makeLine({spanDrawnBack(QStringLiteral("safe-upgradeupgrade"), 570, 12, 905)}),
         {QStringLiteral("safe-upgrade"), QStringLiteral("upgrade")}, {{570, 200, 930, 240}, {905, 200, 1115, 240}}},
        {"a gap after the border", makeLine({gap}), {QStringLiteral("ABCD"), QStringLiteral("EFGHIJ")},
         {{800, 200, 920, 240}, {930, 200, 1110, 240}}},
        {"a word running past the border stays whole", makeLine(QStringLiteral("ABCDEFGHIJ"), {800, 200, 1100, 240}),
         {QStringLiteral("ABCDEFGHIJ")}, {{800, 200, 1100, 240}}},
        {"spans around the cut follow their piece",
         makeLine({makeSpan(QStringLiteral("Key"), {0, 200, 100, 240}), makeSpan(QStringLiteral("ABC DEFGHI"), {200, 200, 500, 240}),
                   makeSpan(QStringLiteral("Tail"), {600, 200, 700, 240})}),
         {QStringLiteral("Key|ABC"), QStringLiteral("DEFGHI|Tail")}, {{0, 200, 100, 240}, {320, 200, 500, 240}}},
        {"a one-character span on the border stays",
         makeLine({makeSpan(QStringLiteral(")"), {290, 200, 320, 240}), makeSpan(QStringLiteral("Tail"), {600, 200, 700, 240})}),
         {QStringLiteral(")|Tail")}, {{290, 200, 320, 240}}},
        {"entering by 4 px is cut back",
         makeLine({makeSpan(QStringLiteral("Far"), {0, 200, 100, 240}), makeSpan(QStringLiteral("Edge"), {150, 200, 304, 240})}),
         {QStringLiteral("Far|Edge")}, {{0, 200, 100, 240}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QList<PageLine> lines{c.line};
        fitSpansToCells(lines, {cell});
        EXPECT_EQ(lineTexts(lines), c.texts);
        // There is one expected box for each resulting line, so this also guards the indexing
        // below.
        ASSERT_EQ(lines.size(), c.spanBoxes.size());
        for (int i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].spans[0].box, c.spanBoxes[i]);
            for (const PageSpan &span : lines[i].spans)
                EXPECT_EQ(span.text.size(), span.charBoxes.size());
        }
    }
    // The last case moves the second span, while the loop above compares just the first span of a
    // line. The index 7 depends on the order of the table and has to change if a case is inserted
    // before it.
    QList<PageLine> snapped{cases[7].line};
    fitSpansToCells(snapped, {cell});
    // The span entered the cell by 4 px, up to 304, and must end on the border.
    EXPECT_EQ(snapped[0].spans[1].box.x1, 300);
}

TEST_F(LineCleanupTest, TranslateMovesEveryBox)
{
    QList<PageLine> lines{makeLine(QStringLiteral("ab"), {100, 200, 120, 220})};
    // Offsets are added, so the negative corner of the box moves it to the origin. Line, span and
    // character boxes are stored separately, and each needs the shift; one left behind would no
    // longer fit the others.
    translateLines(lines, -100, -200);
    EXPECT_EQ(lines[0].box, (PixelBox{0, 0, 20, 20}));
    EXPECT_EQ(lines[0].spans[0].box, (PixelBox{0, 0, 20, 20}));
    EXPECT_EQ(lines[0].spans[0].charBoxes[1], (PixelBox{10, 0, 20, 20}));

    QList<TableCell> cells{makeCell(300, 100, 900, 400)};
    translateCells(cells, -300, -100);
    EXPECT_EQ(cells[0].left, 0);
    EXPECT_EQ(cells[0].top, 0);
    EXPECT_EQ(cells[0].right, 600);
    EXPECT_EQ(cells[0].bottom, 300);
}

// Every operation returns at its first check when a stop is requested and
// leaves the list intact (AddressSanitizer checks the ownership).
TEST_F(LineCleanupTest, StopRequestLeavesListsIntact)
{
    // The list gives the operations work to do: a blank span, a near copy 1 px away, spans of 40
    // and 80 px height and text across the cell's left border at 300. Without such input an
    // unchanged list would say little about the stop request.
    const QList<PageLine> input{
        makeLine({makeSpan(QStringLiteral(" "), {0, 0, 10, 10}), makeSpan(QStringLiteral("Word"), {100, 100, 300, 150})}),
        makeLine(QStringLiteral("Word"), {101, 100, 300, 150}),
        makeLine({makeSpan(QStringLiteral("A"), {100, 100, 300, 140}), makeSpan(QStringLiteral("B"), {400, 80, 600, 160})}),
        makeLine(QStringLiteral("ABCDEFGHIJ"), {200, 130, 500, 170}),
    };
    const QList<TableCell> cells{makeCell(300, 100, 900, 400)};
    const struct {
        const char *name;
        // One signature for all operations lets a plain table hold them; those that need no cells
        // ignore the second argument. The lambdas capture nothing, which is what allows them to
        // convert to function pointers.
        void (*run)(QList<PageLine> &, const QList<TableCell> &);
    } operations[] = {
        {"dropEmptySpans", [](QList<PageLine> &l, const QList<TableCell> &) { dropEmptySpans(l); }},
        {"removeOverprints", [](QList<PageLine> &l, const QList<TableCell> &) { removeOverprints(l); }},
        {"joinMarksToLines", [](QList<PageLine> &l, const QList<TableCell> &) { joinMarksToLines(l); }},
        {"splitLinesByHeight", [](QList<PageLine> &l, const QList<TableCell> &) { splitLinesByHeight(l); }},
        {"separateOverlappingLines", [](QList<PageLine> &l, const QList<TableCell> &) { separateOverlappingLines(l); }},
        {"fitLinesToCells", [](QList<PageLine> &l, const QList<TableCell> &c) { fitLinesToCells(l, c); }},
        {"fitSpansToCells", [](QList<PageLine> &l, const QList<TableCell> &c) { fitSpansToCells(l, c); }},
        {"translateLines", [](QList<PageLine> &l, const QList<TableCell> &) { translateLines(l, 5, 5); }},
    };
    for (const auto &op : operations) {
        SCOPED_TRACE(op.name);
        // Each operation gets a fresh copy, so whatever the second run of one changes does not
        // reach the next.
        QList<PageLine> lines = input;
        conv::stopRequested = 1;
        op.run(lines, cells);
        // The flag is cleared before the second run, which would otherwise return early as well
        // and show nothing about the state of the list.
        conv::stopRequested = 0;
        EXPECT_EQ(describe(lines), describe(input));
        // The same list can still be cleaned afterwards.
        op.run(lines, cells);
    }
}

} // namespace
