// The document model's builder: attribute de-duplication, paragraphs, tab
// runs, fillers, text boxes, pictures and tables.

#include "DocFixtures.h"
#include "DocModel.h"
#include "OoxmlNames.h"
#include "PackageReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A one-page model of A4 at 300 dots per inch.
struct OnePage
{
    // Declared before the model so that it is destroyed after it: the model removes its picture
    // copies while the directory still exists.
    QTemporaryDir temp;
    CDocModel model;
    // Uses EXPECT because the ASSERT macros return from the function, which a constructor doesn't
    // allow. Begin takes the page count, SetPageSize a page number from 1, and Page() an index
    // from 0.
    OnePage()
    {
        EXPECT_TRUE(model.Begin(1, temp.path()));
        EXPECT_TRUE(model.SetPageSize(1, 300, 2480, 3508));
    }
    CFrameInfo *flow() const { return model.Page(0)->TextFlow(); }
    const CParaAtt &att(const CLineInfo *line) const { return model.ParaAtt(line->paraAttIndex); }
    // Works for paragraph items. A table item has paraAttIndex -1 and so no attribute set to look
    // up.
    double lineHeight(int item) const { return att(flow()->items[item]).lineSpacing; }
};

} // namespace

// AddParaAtt returns the index of an equal set if there is one and appends otherwise. Comparing
// bytes means every byte of the struct counts, so the test relies on Reset leaving both sets
// identical.
TEST(DocModel, ParagraphAttributeSetsAreComparedByteForByte)
{
    CDocModel model;
    CParaAtt a;
    a.Reset();
    CParaAtt b;
    b.Reset();
    EXPECT_EQ(model.AddParaAtt(a), 0);
    EXPECT_EQ(model.AddParaAtt(b), 0);
    b.spaceAfter = 1;
    EXPECT_EQ(model.AddParaAtt(b), 1);
    // Back to the value of set 0, so that the tab slot alone makes the difference. If the
    // comparison stopped short of the last slot, this would return 0 instead of 2.
    b.spaceAfter = 0;
    b.tabPositions[9] = 7; // the last tab slot counts too
    EXPECT_EQ(model.AddParaAtt(b), 2);
    EXPECT_EQ(model.ParaAttCount(), 3);
}

TEST(DocModel, TextAttributeSetsAreDeduplicatedOnEveryField)
{
    CDocModel model;
    ASSERT_TRUE(model.Begin(1, QDir::tempPath()));
    // Begin puts the default text attributes in slot 0, so an equal set added later, Arial at 9.5,
    // gets index 0 back instead of a new entry.
    EXPECT_EQ(model.DefaultTextAttr(), 0);
    EXPECT_EQ(model.TextAttr(0).fontName, QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(model.TextAttr(0).size, 9.5f);

    CTextAttrInfo attr;
    attr.fontName = QStringLiteral("Arial");
    attr.size = 9.5f;
    EXPECT_EQ(model.AddTextAttr(attr), 0);
    attr.underline = 1;
    EXPECT_EQ(model.AddTextAttr(attr), 1);
    // Underline is cleared again so that colour is the one field that differs from set 0.
    attr.underline = 0;
    attr.color = 0x0000FF;
    EXPECT_EQ(model.AddTextAttr(attr), 2);
    EXPECT_EQ(model.AddTextAttr(attr), 2);
}

TEST(DocModel, BeginAndPageSizeRejectBadArguments)
{
    CDocModel model;
    // A refused Begin leaves the model unstarted, so the next call can still succeed. Once
    // started, a further Begin is refused.
    EXPECT_FALSE(model.Begin(0, QDir::tempPath()));
    ASSERT_TRUE(model.Begin(2, QDir::tempPath()));
    EXPECT_FALSE(model.Begin(2, QDir::tempPath()));
    // The model has two pages, so page 3 is out of range. A resolution of 0 is refused too, as
    // pixels couldn't be converted to twips with it.
    EXPECT_FALSE(model.SetPageSize(3, 300, 100, 100));
    EXPECT_FALSE(model.SetPageSize(1, 0, 100, 100));
    EXPECT_FALSE(model.AddTextFlow({}, {}, DocBox{0, 0, 10, 10}, true)); // no current page yet
    // At 300 dots per inch a pixel is 1440 / 300 = 4.8 twips, so 2480 gives 11904 and 3508 gives
    // 16838.4, rounded to 16838. Page number 2 is Page(1).
    ASSERT_TRUE(model.SetPageSize(2, 300, 2480, 3508));
    EXPECT_EQ(model.Page(1)->width, 11904);
    EXPECT_EQ(model.Page(1)->height, 16838);
    EXPECT_EQ(model.Page(1)->paperCode, 11);
    EXPECT_EQ(model.Page(0)->width, 11906); // default A4 until set
}

// A gap becomes a run of tabs, one per 5 pixels or 24 twips. The gap before the first span, 300
// pixels, gives 60 tabs in the default attributes. The next gap is measured from the end of
// "Name", 900 - 420 = 480 pixels, and gives 96 tabs in the attributes of "Total".
TEST(DocModel, TabRunsFillGapsInDefaultThenOwnAttributes)
{
    OnePage page;
    // "Name" 300 px from the left edge, "Total" 480 px after "Name" ends.
    const QList<DocLine> lines{makeLine({makeSpan(QStringLiteral("Name"), 300, 600, 420, 650),
                                         makeSpan(QStringLiteral("Total"), 900, 600, 1040, 650, 14.0f)})};
    ASSERT_TRUE(page.model.AddTextFlow(lines, cellPerLine(lines), DocBox{0, 0, 2480, 3508}, true));
    const CFrameInfo *flow = page.flow();
    ASSERT_EQ(flow->items.GetSize(), 2); // filler from the band top, then the line
    const CLineInfo *line = flow->items[1];
    ASSERT_EQ(line->runTexts.size(), 4);
    EXPECT_EQ(line->runTexts[0], QString(60, QLatin1Char('\t')));
    EXPECT_EQ(line->runTexts[1], QStringLiteral("Name"));
    EXPECT_EQ(line->runTexts[2], QString(96, QLatin1Char('\t')));
    EXPECT_EQ(line->runTexts[3], QStringLiteral("Total"));
    EXPECT_EQ(line->runAttrs[0], page.model.DefaultTextAttr());
    EXPECT_EQ(line->runAttrs[2], line->runAttrs[3]); // the tab run takes the span's attributes
    // The two spans differ in size, 12 against 14, so they can't share an attribute set.
    EXPECT_NE(line->runAttrs[1], line->runAttrs[3]);
}

// Vertical positions are kept by exact line heights: a paragraph is as high as its line, and an
// empty filler paragraph takes up the gap above it. Positions are turned into twips first, so y
// 711 is 3412.8 and counts as 3413.
TEST(DocModel, ParagraphsGetExactHeightsAndFillersForTheGapsAbove)
{
    OnePage page;
    // Band from y 400 (1920 twips); lines at 2880..3120, 3168..3408 and
    // 3413..3413 twips (the last closer than the 14-twip step).
    const QList<DocLine> lines{makeLine({makeSpan(QStringLiteral("a"), 0, 600, 50, 650)}),
                               makeLine({makeSpan(QStringLiteral("b"), 0, 660, 50, 710)}),
                               makeLine({makeSpan(QStringLiteral("c"), 0, 711, 50, 711)})};
    ASSERT_TRUE(page.model.AddTextFlow(lines, cellPerLine(lines), DocBox{0, 400, 2480, 800}, true));
    const CFrameInfo *flow = page.flow();
    ASSERT_EQ(flow->items.GetSize(), 5);
    // In order: filler 2880 - 1920, line "a", filler 3168 - 3120, line "b", line "c". The 5 twips
    // above "c" are below the step and get no filler, and its own height of 0 is raised to 14.
    const double expected[] = {960, 240, 48, 240, 14};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(page.att(flow->items[i]).lineRule, LineExact) << i;
        EXPECT_DOUBLE_EQ(page.lineHeight(i), expected[i]) << i;
    }
    EXPECT_TRUE(flow->items[0]->runTexts.isEmpty());
    EXPECT_EQ(flow->items[1]->paraAttIndex, flow->items[3]->paraAttIndex); // equal sets, one style
}

TEST(DocModel, SpansOfOneGridRowShareAParagraph)
{
    OnePage page;
    QList<DocLine> lines{makeLine({makeSpan(QStringLiteral("left"), 0, 100, 100, 150)}),
                         makeLine({makeSpan(QStringLiteral("right"), 600, 100, 700, 150)})};
    QList<DocGridCell> cells = cellPerLine(lines);
    // cellPerLine puts each line in a row of its own. Moving the second cell to row 0 is what
    // joins the two lines in one paragraph, with "right" in column 1.
    cells[1].row = 0;
    cells[1].column = 1;
    ASSERT_TRUE(page.model.AddTextFlow(lines, cells, DocBox{0, 0, 2480, 400}, true));
    const CFrameInfo *flow = page.flow();
    ASSERT_EQ(flow->items.GetSize(), 2);
    // The gap runs from the end of "left" at 100 to 600, so 500 / 5 = 100 tabs. "left" itself
    // starts at the band's edge and needs none.
    EXPECT_EQ(flow->items[1]->runTexts,
              QStringList({QStringLiteral("left"), QString(100, QLatin1Char('\t')), QStringLiteral("right")}));
}

// After the lines of a band that isn't the last, an empty paragraph fills the rest so that the
// next band starts where it should. It is 20 twips shorter than the space left: 3840 - 480 - 20 =
// 3340 below the line, or 3820 in an empty band. The last band has nothing to hold in place and
// gets no filler.
TEST(DocModel, BandFillerKeepsTheNextBandInPlace)
{
    struct Case
    {
        const char *name;
        bool withLine;
        bool lastBand;
        int items;
        double fillerHeight; // of the last item, 0 when no filler
    };
    const Case cases[] = {
        // band 0..800 px = 0..3840 twips; the line ends at 480
        {"line, not last band", true, false, 2, 3840 - 20 - 480},
        {"line, last band", true, true, 1, 0},
        {"empty band", false, false, 1, 3840 - 20},
        {"empty last band", false, true, 0, 0},
    };
    for (const Case &c : cases) {
        // Bands add their paragraphs to the same flow, so each case needs a fresh model for its
        // item count to hold.
        OnePage page;
        QList<DocLine> lines;
        if (c.withLine)
            lines.append(makeLine({makeSpan(QStringLiteral("x"), 0, 0, 50, 100)}));
        ASSERT_TRUE(page.model.AddTextFlow(lines, cellPerLine(lines), DocBox{0, 0, 2480, 800}, c.lastBand));
        ASSERT_EQ(page.flow()->items.GetSize(), c.items) << c.name;
        if (c.fillerHeight > 0) {
            EXPECT_TRUE(page.flow()->items[c.items - 1]->runTexts.isEmpty()) << c.name;
            EXPECT_DOUBLE_EQ(page.lineHeight(c.items - 1), c.fillerHeight) << c.name;
        }
    }
}

namespace {

// The cells refer to lines by their index in this column's own list, so each column counts its
// lines from 0.
DocTextColumn textColumn(const DocBox &box, const QList<DocLine> &lines)
{
    return DocTextColumn{box, lines, cellPerLine(lines)};
}

// Drops the tab runs, so that a line can be recognised by its text wherever it is indented.
QString textOf(const CLineInfo *line) { return line->runTexts.join(QString()).remove(u'\t'); }

} // namespace

TEST(DocModel, ColumnsOfAStripStartTogetherAndTheFlowGoesOnBelowTheLongest)
{
    OnePage page;
    const QList<DocLine> heading{makeLine({makeSpan(QStringLiteral("Heading"), 300, 100, 900, 150)})};
    // Left column x 0..1280: lines at 300..350 and 360..410 (1440..1680,
    // 1728..1968 twips). Right column x 1280..2480: its first line 100 px in
    // from the column's edge, then three lines down to 530 (2544 twips).
    const QList<DocLine> left{makeLine({makeSpan(QStringLiteral("L1"), 300, 300, 600, 350)}),
                              makeLine({makeSpan(QStringLiteral("L2"), 300, 360, 600, 410)})};
    const QList<DocLine> right{makeLine({makeSpan(QStringLiteral("R1"), 1380, 300, 1600, 350)}),
                               makeLine({makeSpan(QStringLiteral("R2"), 1280, 360, 1500, 410)}),
                               makeLine({makeSpan(QStringLiteral("R3"), 1280, 420, 1500, 470)}),
                               makeLine({makeSpan(QStringLiteral("R4"), 1280, 480, 1500, 530)})};
    const QList<DocLine> below{makeLine({makeSpan(QStringLiteral("Below"), 300, 800, 900, 850)})};
    // The three strips cover the band from top to bottom, and the column boxes are in page pixels.
    // The middle strip alone has two columns, so it alone becomes a column set; the others turn
    // into ordinary paragraphs of the flow.
    const QList<DocTextStrip> strips{
        DocTextStrip{{textColumn(DocBox{0, 0, 2480, 300}, heading)}},
        DocTextStrip{{textColumn(DocBox{0, 300, 1280, 700}, left), textColumn(DocBox{1280, 300, 2480, 700}, right)}},
        DocTextStrip{{textColumn(DocBox{0, 700, 2480, 3508}, below)}}};
    ASSERT_TRUE(page.model.AddTextFlow(strips, DocBox{0, 0, 2480, 3508}, true));

    const CFrameInfo *flow = page.flow();
    // filler, heading, filler down to the columns, columns, filler, "Below"
    ASSERT_EQ(flow->items.GetSize(), 6);
    EXPECT_EQ(textOf(flow->items[1]), QStringLiteral("Heading"));
    // The heading ends at 150 pixels, or 720 twips, and the columns start at 300 pixels, or 1440.
    // The filler makes up the difference, so neither column needs one at its top.
    EXPECT_DOUBLE_EQ(page.lineHeight(2), 1440 - 720);
    // The flow holds the whole strip as one item. Its text sits in the column frames, each with
    // its own list of items.
    const CColumnSet *set = flow->items[3]->columns;
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->columns.GetSize(), 2);
    const CFrameInfo &leftColumn = *set->columns[0];
    const CFrameInfo &rightColumn = *set->columns[1];
    EXPECT_EQ(leftColumn.left, 0);
    // The columns meet at 1280 pixels, 6144 twips, and the second ends at the page width of 2480
    // pixels, 11904 twips.
    EXPECT_EQ(leftColumn.right, 6144);
    EXPECT_EQ(rightColumn.left, 6144);
    EXPECT_EQ(rightColumn.right, 11904);
    // Both frames get the same top and bottom although the text of the left one ends at 1968
    // twips. The flow can then go on from a single position below them.
    for (const CFrameInfo *column : {&leftColumn, &rightColumn}) {
        EXPECT_EQ(column->top, 1440);
        EXPECT_EQ(column->bottom, 2544); // where the longer column ends
    }
    // Left: L1 at once (it starts where the columns do), a filler, L2.
    ASSERT_EQ(leftColumn.items.GetSize(), 3);
    EXPECT_EQ(textOf(leftColumn.items[0]), QStringLiteral("L1"));
    EXPECT_EQ(leftColumn.items[0]->runTexts.first(), QString(60, QLatin1Char('\t'))); // 300 px from the page edge
    EXPECT_EQ(textOf(leftColumn.items[2]), QStringLiteral("L2"));
    // Right: tab runs count from the column's own edge.
    ASSERT_EQ(rightColumn.items.GetSize(), 7);
    // "R1" starts at 1380, 100 pixels from the column's edge at 1280, hence 20 tabs and a tab
    // target of 480 twips. Counted from the page's edge it would be 276 tabs.
    EXPECT_EQ(rightColumn.items[0]->runTexts, QStringList({QString(20, QLatin1Char('\t')), QStringLiteral("R1")}));
    ASSERT_EQ(rightColumn.items[0]->tabTargets.GetSize(), 1);
    EXPECT_EQ(rightColumn.items[0]->tabTargets[0], 480);
    // "R2" starts on the column's edge, so there is no tab run before its text.
    EXPECT_EQ(rightColumn.items[2]->runTexts, QStringList{QStringLiteral("R2")});
    // The flow goes on from 2544 twips: "Below" starts at 3840.
    EXPECT_DOUBLE_EQ(page.lineHeight(4), 3840 - 2544);
    EXPECT_EQ(textOf(flow->items[5]), QStringLiteral("Below"));
}

// The two forms of AddTextFlow must agree when no strip is divided: same texts, same heights and
// no column set. The band isn't the last one, so the filler at its end is compared as well.
TEST(DocModel, StripsOfOneColumnGiveTheParagraphsOfTheWholeBand)
{
    const QList<DocLine> lines{makeLine({makeSpan(QStringLiteral("a"), 300, 600, 350, 650),
                                         makeSpan(QStringLiteral("b"), 900, 600, 950, 650)}),
                               makeLine({makeSpan(QStringLiteral("c"), 0, 700, 50, 750)})};
    const DocBox band{0, 400, 2480, 1200};
    OnePage whole;
    ASSERT_TRUE(whole.model.AddTextFlow(lines, cellPerLine(lines), band, false));
    OnePage stripped;
    ASSERT_TRUE(stripped.model.AddTextFlow({DocTextStrip{{textColumn(band, lines)}}}, band, false));
    // Stops the test when the counts differ, since the loop below indexes both flows by the same
    // position.
    ASSERT_EQ(stripped.flow()->items.GetSize(), whole.flow()->items.GetSize());
    for (int i = 0; i < whole.flow()->items.GetSize(); ++i) {
        EXPECT_EQ(stripped.flow()->items[i]->runTexts, whole.flow()->items[i]->runTexts) << i;
        EXPECT_DOUBLE_EQ(stripped.lineHeight(i), whole.lineHeight(i)) << i;
        EXPECT_EQ(stripped.flow()->items[i]->columns, nullptr) << i;
    }
}

// An empty paragraph must stand between a table and a column set on either side. It is needed even
// where the positions leave no gap, so it can't be left to the fillers.
TEST(DocModel, ColumnsAreKeptApartFromATableBeforeAndAfterThem)
{
    OnePage page;
    ASSERT_TRUE(page.model.AddTable(sampleTable()));
    const QList<DocLine> left{makeLine({makeSpan(QStringLiteral("L"), 0, 500, 200, 550)})};
    const QList<DocLine> right{makeLine({makeSpan(QStringLiteral("R"), 1280, 500, 1500, 550)})};
    // The columns start at the band's top and fill it: no gap for a filler.
    const DocBox band{0, 500, 2480, 555};
    ASSERT_TRUE(page.model.AddTextFlow(
        {DocTextStrip{{textColumn(DocBox{0, 500, 1280, 555}, left), textColumn(DocBox{1280, 500, 2480, 555}, right)}}},
        band, false));
    ASSERT_TRUE(page.model.AddTable(sampleTable()));
    const CFrameInfo *flow = page.flow();
    ASSERT_EQ(flow->items.GetSize(), 5); // table, spacer, columns, spacer, table
    EXPECT_TRUE(flow->items[1]->runTexts.isEmpty());
    EXPECT_NE(flow->items[2]->columns, nullptr);
    EXPECT_TRUE(flow->items[3]->runTexts.isEmpty());
    // The separator has neither text nor table, which tells it apart from the table item that
    // follows.
    EXPECT_EQ(flow->items[3]->table, nullptr);
}

TEST(DocModel, WingdingsArrowsAndCellsWithoutOneLineAreSkipped)
{
    OnePage page;
    // The arrow is a span of its own in the Wingdings font. It is dropped from the text, and the
    // gap before "item" is then counted from the band's edge: 40 / 5 = 8 tabs, not the 4 that
    // would follow the arrow's end at 20.
    QList<DocLine> lines{makeLine({makeSpan(QString(QChar(131)), 0, 0, 20, 40, 12, QStringLiteral("Wingdings")),
                                   makeSpan(QStringLiteral("item"), 40, 0, 100, 40)}),
                         makeLine({makeSpan(QStringLiteral("block"), 0, 100, 100, 140)})};
    QList<DocGridCell> cells = cellPerLine(lines);
    // A text flow takes its lines from cells that hold exactly one, so "block" is left out. As
    // this is the last band, no filler follows and one item remains.
    cells[1].contentKind = DocGridCell::SeveralLines;
    ASSERT_TRUE(page.model.AddTextFlow(lines, cells, DocBox{0, 0, 2480, 400}, true));
    const CFrameInfo *flow = page.flow();
    ASSERT_EQ(flow->items.GetSize(), 1);
    EXPECT_EQ(flow->items[0]->runTexts, QStringList({QString(8, QLatin1Char('\t')), QStringLiteral("item")}));
}

TEST(DocModel, TextBoxesAreFramesOfTheirOwn)
{
    OnePage page;
    // An empty box is accepted but adds nothing: the page keeps the two frames it has from the
    // start.
    ASSERT_TRUE(page.model.AddTextBox({}, {}, 0, 1440, 2880, 2160));
    EXPECT_EQ(page.model.Page(0)->frames.GetSize(), 2); // nothing to show: no frame

    const QList<DocLine> lines{makeLine({makeSpan(QStringLiteral("boxed"), 0, 0, 100, 50)})};
    // The box's edges are in twips on the page, while its lines are in pixels from the box's own
    // corner. A line at y 0 therefore needs no filler even though the box starts at 1440.
    ASSERT_TRUE(page.model.AddTextBox(lines, cellPerLine(lines), 0, 1440, 2880, 2160));
    ASSERT_EQ(page.model.Page(0)->frames.GetSize(), 3);
    const CFrameInfo *box = page.model.Page(0)->frames[2];
    EXPECT_EQ(box->kind, FrameTextBox);
    EXPECT_EQ(box->top, 1440);
    EXPECT_EQ(box->right, 2880);
    ASSERT_EQ(box->items.GetSize(), 1); // starts at its top: no filler
    EXPECT_EQ(box->items[0]->runTexts, QStringList({QStringLiteral("boxed")}));
    // Frames need distinct ids, also between a text box and the text flow.
    EXPECT_NE(box->id, page.flow()->id);
}

// AddPicture copies the file into the directory given to Begin, under a numbered name, and the
// model keeps the path instead of the bytes. The box is converted with the resolution passed
// along: 300 pixels become 1440 twips and 1200 become 5760.
TEST(DocModel, PicturesAreCopiedAndUnknownFilesRefused)
{
    OnePage page;
    const QString png = page.temp.filePath(QStringLiteral("region.png"));
    ASSERT_TRUE(writePng(png));
    ASSERT_TRUE(page.model.AddPicture(png, DocBox{300, 600, 900, 1200}, 300, true));
    ASSERT_TRUE(QFile::remove(png)); // the caller may drop its file at once

    const QString text = page.temp.filePath(QStringLiteral("notes.png"));
    // The name says PNG but the content is plain text, so a check of the extension alone would let
    // it through.
    ASSERT_TRUE(writeFile(text, "not a picture"));
    EXPECT_FALSE(page.model.AddPicture(text, DocBox{0, 0, 10, 10}, 300, false));
    EXPECT_FALSE(page.model.AddPicture(page.temp.filePath(QStringLiteral("missing.png")), DocBox{0, 0, 10, 10}, 300,
                                       false));

    const CFrameInfo *layer = page.model.Page(0)->PictureLayer();
    // The two refused files must leave no entry behind in the layer.
    ASSERT_EQ(layer->pictures.GetSize(), 1);
    const CDocPicture *picture = layer->pictures[0];
    EXPECT_TRUE(picture->behindText);
    EXPECT_EQ(picture->type, PicturePng);
    EXPECT_EQ(picture->left, 1440);
    EXPECT_EQ(picture->bottom, 5760);
    EXPECT_EQ(picture->targetName, QStringLiteral("fImage1.png"));
    EXPECT_EQ(picture->tempFilePath, page.temp.filePath(QStringLiteral("fImage1.png")));
    // The source is gone by now, so this reads the model's own copy.
    EXPECT_EQ(readFile(picture->tempFilePath).size(), picture->length);
    EXPECT_EQ(picture->bytes, nullptr); // the file holds them, not memory
}

TEST(DocModel, JpegPicturesGoThroughThePictureLoader)
{
    OnePage page;
    const QString jpeg = page.temp.filePath(QStringLiteral("photo.jpg"));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(jpeg, "JPG"));
    // A picture file of the same name is there already: the copy takes the next one.
    ASSERT_TRUE(writeFile(page.temp.filePath(QStringLiteral("fImage1.jpg")), "taken"));
    ASSERT_TRUE(page.model.AddPicture(jpeg, DocBox{0, 0, 40, 30}, 300, false));
    // The same file added again gets a copy of its own: pictures aren't de-duplicated, and the
    // number moves on to 3.
    ASSERT_TRUE(page.model.AddPicture(jpeg, DocBox{0, 0, 40, 30}, 300, false));
    const CFrameInfo *layer = page.model.Page(0)->PictureLayer();
    ASSERT_EQ(layer->pictures.GetSize(), 2);
    EXPECT_EQ(layer->pictures[0]->type, PictureJpeg);
    EXPECT_EQ(layer->pictures[0]->targetName, QStringLiteral("fImage2.jpg"));
    EXPECT_EQ(layer->pictures[1]->targetName, QStringLiteral("fImage3.jpg"));
    // The JPEG is copied byte for byte and not encoded again.
    EXPECT_EQ(readFile(layer->pictures[1]->tempFilePath), readFile(jpeg));
    // A file that was there before the model must not be overwritten, even if its name fits the
    // pattern of the copies.
    EXPECT_EQ(readFile(page.temp.filePath(QStringLiteral("fImage1.jpg"))), QByteArray("taken"));
}

TEST(DocModel, PictureCopiesGoWithTheModel)
{
    QTemporaryDir temp;
    const QString png = temp.filePath(QStringLiteral("region.png"));
    ASSERT_TRUE(writePng(png));
    {
        CDocModel model;
        ASSERT_TRUE(model.Begin(1, temp.path()));
        ASSERT_TRUE(model.SetPageSize(1, 300, 100, 100));
        ASSERT_TRUE(model.AddPicture(png, DocBox{0, 0, 10, 10}, 300, false));
        // The source and its one copy. When the model goes it removes the copy and leaves the
        // caller's file alone.
        EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files).size(), 2);
    }
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files), QStringList({QStringLiteral("region.png")}));
}

namespace {

// The example of the table builder: 3 x 2 grid, band at x 150, the first
// cell spanning two columns.
DocTableInput exampleTable()
{
    DocTableInput input;
    // Only the band is in page coordinates. The lines and cells below count from the band's
    // corner, so "Total" at x 100 is 100 pixels inside the first cell.
    input.band = DocBox{150, 1000, 1350, 1200};
    input.columnWidths = {300, 600, 300};
    input.rowHeights = {100, 100};
    input.lines = {makeLine({makeSpan(QStringLiteral("Total"), 100, 20, 400, 80)}),
                   makeLine({makeSpan(QStringLiteral("9"), 1000, 130, 1100, 170)})};
    // Sides 1 and 3 are left unset and must come out without a border. The top has a colour but no
    // width set here, the bottom a width of 2, and this decides between a thin and a thick line.
    DocRuledCell wide;
    wide.box = DocBox{0, 0, 900, 100};
    wide.borderColor[0] = 0xFF000000; // black stroke on top
    wide.borderColor[2] = 0xFFFF0000; // red bar at the bottom
    wide.borderWidth[2] = 2;
    wide.fill = 0xFF00FF00;
    input.ruledCells = {wide};
    // The first cell points to ruled cell 0 and takes in one extra column. The second names no
    // ruled cell, so it ends up without border or fill.
    input.gridCells = {makeGridCell(0, 0, DocBox{0, 0, 900, 100}, 0, 0, 0, 1),
                       makeGridCell(1, 2, DocBox{900, 100, 1200, 200}, 1)};
    return input;
}

} // namespace

TEST(DocModel, TablesKeepSizesMergesBordersFillsAndAlignment)
{
    OnePage page;
    ASSERT_TRUE(page.model.AddTable(exampleTable()));
    EXPECT_EQ(page.flow()->kind, FrameTable);
    ASSERT_EQ(page.flow()->items.GetSize(), 1);
    const CLineInfo *item = page.flow()->items[0];
    // A table isn't a paragraph and has no paragraph attributes, so -1 stands in the index.
    EXPECT_EQ(item->paraAttIndex, -1);
    ASSERT_NE(item->table, nullptr);
    const CTableInfo &table = *item->table;
    // The band starts at 150 pixels, and 150 * 4.8 = 720 twips.
    EXPECT_EQ(table.indent, 720);
    ASSERT_EQ(table.ColumnCount(), 3);
    ASSERT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.columnWidths[1], 2880);
    EXPECT_EQ(table.rowHeights[0], 480);
    ASSERT_EQ(table.merges.GetSize(), 1);
    EXPECT_EQ(table.merges[0].lastColumn, 1);
    EXPECT_EQ(table.merges[0].lastRow, 0);
    // MergeAt finds the range from any cell it covers, not just from its first one: column 1
    // belongs to the range that starts at column 0.
    EXPECT_NE(table.MergeAt(0, 1), nullptr);
    EXPECT_EQ(table.MergeAt(1, 1), nullptr);

    // Cells hold indexes into lists of the table. A cell leads to its style, and the style to its
    // border set and fill, with -1 where there is none.
    const CTableCellStyle &style = table.styles[table.CellAt(0, 0).styleIndex];
    const CTableBorderSet &borders = table.borders[style.borderIndex];
    EXPECT_EQ(borders.style[0], 1); // stroke: thin
    EXPECT_EQ(borders.present[1], 0);
    EXPECT_EQ(borders.style[2], 5); // 2-point bar: thick
    // The input is 0xAARRGGBB and the table stores red in the low byte, so 0xFFFF0000 turns into
    // 0x0000FF. The green fill reads the same in either order.
    EXPECT_EQ(borders.color[2], 0x0000FFu); // red as a Windows colour value
    EXPECT_EQ(table.fills[style.fillIndex], 0x00FF00u);
    // The text leaves 100 pixels on its left and 500 on its right, so it is left-aligned with an
    // indent of 100 * 72 / 300 = 24 points. Above and below it are 20 pixels each, which makes it
    // centred vertically.
    EXPECT_EQ(style.hAlign, CellLeft);
    EXPECT_EQ(style.indent, 24);
    EXPECT_EQ(style.vAlign, CellMiddle);
    EXPECT_EQ(style.lineHeight, 19);
    EXPECT_EQ(table.texts[table.CellAt(0, 0).textIndex].front().text, QStringLiteral("Total"));

    const CTableCellStyle &plain = table.styles[table.CellAt(1, 2).styleIndex];
    EXPECT_EQ(plain.borderIndex, -1);
    EXPECT_EQ(plain.fillIndex, -1);
    // No grid cell starts here, so the place in the table has no text.
    EXPECT_EQ(table.CellAt(1, 0).textIndex, -1);
}

TEST(DocModel, TableCellAlignmentComparesTextWithCell)
{
    struct Case
    {
        DocBox text; // inside the cell 0..200 x 0..100
        int hAlign, indent, vAlign;
    };
    // Equal gaps on both sides centre the text. Otherwise it is left-aligned with its left gap as
    // indent in whole points, even in the third case where the right gap of 50 is the smaller one.
    // Vertically the smaller gap decides between top and bottom. An indent of 10 pixels is 2.4
    // points and becomes 2.
    const Case cases[] = {
        {{0, 0, 50, 40}, CellLeft, 0, CellTop},
        {{50, 30, 150, 70}, CellCenter, 0, CellMiddle}, // equal gaps both ways
        {{60, 60, 150, 100}, CellLeft, 14, CellBottom}, // 60 px = 14.4 pt; no bottom gap
        {{10, 10, 100, 40}, CellLeft, 2, CellTop}, // top gap smaller
        {{10, 50, 100, 90}, CellLeft, 2, CellBottom}, // bottom gap smaller
    };
    for (const Case &c : cases) {
        OnePage page;
        DocTableInput input;
        input.band = DocBox{0, 0, 200, 100};
        input.columnWidths = {200};
        input.rowHeights = {100};
        input.lines = {makeLine({makeSpan(QStringLiteral("t"), c.text.x0, c.text.y0, c.text.x1, c.text.y1)})};
        // No ruled cell is given, so the alignment has to come from the grid cell's box.
        input.gridCells = {makeGridCell(0, 0, DocBox{0, 0, 200, 100}, 0)};
        ASSERT_TRUE(page.model.AddTable(input));
        const CTableInfo &table = *page.flow()->items[0]->table;
        const CTableCellStyle &style = table.styles[table.CellAt(0, 0).styleIndex];
        EXPECT_EQ(style.hAlign, c.hAlign) << c.text.x0;
        EXPECT_EQ(style.indent, c.indent) << c.text.x0;
        EXPECT_EQ(style.vAlign, c.vAlign) << c.text.y0;
    }
}

// Grid cells may overlap; every line still shows in the table. A grid of
// 3 columns of 100 px and 2 rows of 50 px; lines "Credit" left in row 0,
// "45" right in row 1, "Taxable" left of "Credit".
TEST(DocModel, TableShowsEveryLineWhereGridCellsOverlap)
{
    struct Shown
    {
        int row, column;
        const char *text;
    };
    struct Case
    {
        const char *name;
        QList<DocGridCell> cells;
        QList<Shown> shown;
        int row, column, lastRow, lastColumn; // the range written from (row, column)
    };
    const DocGridCell credit = makeGridCell(0, 0, DocBox{0, 0, 100, 50}, 0);
    const DocGridCell entry = makeGridCell(1, 2, DocBox{200, 50, 300, 100}, 1);
    DocGridCell creditWithStray = credit;
    creditWithStray.strayLines = {2};
    const Case cases[] = {
        // An empty strip over row 1 ends before the entry's cell instead of
        // covering it.
        {"empty range over a text's first cell",
         {credit, makeGridCell(1, 0, DocBox{0, 50, 300, 100}, -1, -1, 0, 2), entry},
         {{0, 0, "Credit"}, {1, 2, "45"}},
         1, 0, 1, 1},
        // A text keeps its range over another text's first cell, and the
        // other text joins it.
        {"text range over a text's first cell",
         {makeGridCell(0, 0, DocBox{0, 0, 300, 100}, 0, -1, 1, 2), entry},
         {{0, 0, "Credit 45"}},
         0, 0, 1, 2},
        // Two grid cells starting at one place: both texts show there.
        {"two texts at one place", {credit, makeGridCell(0, 0, DocBox{0, 0, 100, 50}, 1)}, {{0, 0, "Credit 45"}}, 0,
         0, 0, 0},
        // A stray line shows with the cell's own line, in reading order.
        {"stray line", {creditWithStray, entry}, {{0, 0, "Taxable Credit"}, {1, 2, "45"}}, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OnePage page;
        DocTableInput input;
        input.band = DocBox{0, 0, 300, 100};
        input.columnWidths = {100, 100, 100};
        input.rowHeights = {50, 50};
        // The lines are the same in each case, but a line appears in the table just where a cell
        // refers to it. "Taxable" is therefore expected in the last case alone.
        input.lines = {makeLine({makeSpan(QStringLiteral("Credit"), 45, 10, 95, 40)}),
                       makeLine({makeSpan(QStringLiteral("45"), 210, 60, 250, 90)}),
                       makeLine({makeSpan(QStringLiteral("Taxable"), 5, 10, 40, 40)})};
        input.gridCells = c.cells;
        ASSERT_TRUE(page.model.AddTable(input));
        const CTableInfo &table = *page.flow()->items[0]->table;
        int texts = 0;
        for (const Shown &shown : c.shown) {
            const CTableCellRef &ref = table.CellAt(shown.row, shown.column);
            // A place without text has index -1, which must not be used on the list of texts.
            ASSERT_GE(ref.textIndex, 0) << shown.text;
            // A cell's text is a list of runs. Joined texts such as "Credit 45" are compared as a
            // whole, including the space between them.
            QString text;
            for (const CTableRun &run : table.texts[ref.textIndex])
                text += run.text;
            EXPECT_EQ(text, QLatin1String(shown.text));
            ++texts;
        }
        // Catches a text that was joined to another cell and also left at its own place.
        EXPECT_EQ(table.texts.size(), texts) << "no text elsewhere";
        const CTableMerge *range = table.MergeAt(c.row, c.column);
        // A range of a single cell isn't stored as a merge, so MergeAt has to return null there.
        if (c.lastRow == c.row && c.lastColumn == c.column) {
            EXPECT_EQ(range, nullptr);
        } else {
            ASSERT_NE(range, nullptr);
            EXPECT_EQ(range->firstRow, c.row);
            EXPECT_EQ(range->firstColumn, c.column);
            EXPECT_EQ(range->lastRow, c.lastRow);
            EXPECT_EQ(range->lastColumn, c.lastColumn);
        }
    }
}

TEST(DocModel, FinishedPagesTakeNoMoreChangesAndThePlainModelKeepsThem)
{
    // The plain model has nowhere to store pages: finishing marks them
    // complete, in order, and they stay whole for the caller to read.
    QTemporaryDir temp;
    CDocModel model;
    ASSERT_TRUE(model.Begin(3, temp.path()));
    ASSERT_TRUE(model.SetPageSize(1, 300, 2480, 3508));
    const QList<DocLine> lines{makeLine({makeSpan(QStringLiteral("kept"), 0, 0, 100, 50)})};
    ASSERT_TRUE(model.AddTextFlow(lines, cellPerLine(lines), DocBox{0, 0, 2480, 3508}, true));
    // Page numbers run from 1 to 3 here, so both 0 and 4 are refused and nothing gets finished.
    EXPECT_FALSE(model.FinishPage(0));
    EXPECT_FALSE(model.FinishPage(4));
    // Finishing a page also finishes those before it, so this one call completes page 1 as well
    // and the count goes to 2.
    ASSERT_TRUE(model.FinishPage(2)); // page 2, never built, is complete too
    EXPECT_EQ(model.FinishedPageCount(), 2);
    // Page 1 is the one page that was built, and it is still held after finishing.
    EXPECT_EQ(model.HeldPageCount(), 1);
    EXPECT_EQ(model.Page(0)->TextFlow()->items.GetSize(), 1);
    // Page 1 is still the current page, but it is finished, so its flow must not grow. Its size
    // can't be set again either.
    EXPECT_FALSE(model.AddTextFlow(lines, cellPerLine(lines), DocBox{0, 0, 2480, 3508}, true));
    EXPECT_FALSE(model.SetPageSize(1, 300, 2480, 3508));
    EXPECT_FALSE(model.SetPageSize(2, 300, 2480, 3508));
    // Page 3 comes after the finished ones and is still open for building.
    EXPECT_TRUE(model.SetPageSize(3, 300, 2480, 3508));
    EXPECT_TRUE(model.FinishPage(1)); // already complete
    // With no store there is nothing that could fail, so finishing pages must not set this flag.
    EXPECT_FALSE(model.PageStoreFailed());
}
