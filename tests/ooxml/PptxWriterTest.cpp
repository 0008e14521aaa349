// The presentation writer: the exact XML of its slides, master, layouts and
// presentation parts for small models built in code, the relationships, and
// failed or cancelled saves.

#include "DocFixtures.h"
#include "PackageChecker.h"
#include "PackageReader.h"
#include "PptxWriter.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct SavedPptx
{
    QTemporaryDir temp;
    QString path;
    QList<ZipEntry> entries;
    int result = 0;
    QByteArray part(const QString &name) const { return entryBytes(entries, name); }
    QByteArray slide(int n) const { return part(QStringLiteral("ppt/slides/slide%1.xml").arg(n)); }
};

void save(CPptxWriter &writer, SavedPptx &saved)
{
    saved.path = saved.temp.filePath(QStringLiteral("out.pptx"));
    saved.result = writer.Save(saved.path);
    saved.entries = readZipEntries(saved.path);
}

// Letter pages at 300 dots per inch: 12240 x 15840 twips.
constexpr int LetterWidth = 2550;
constexpr int LetterHeight = 3300;

void addTextLine(CPptxWriter &writer, const QList<DocSpan> &spans)
{
    DocLine line;
    line.spans = spans;
    line.box = spans.front().box;
    const QList<DocLine> lines{line};
    ASSERT_TRUE(writer.AddTextFlow(lines, cellPerLine(lines), DocBox{0, 0, LetterWidth, LetterHeight}, true));
}

QByteArray runProperties(int size, const QByteArray &extra = {}, const QByteArray &font = "Arial",
                         const QByteArray &color = "000000")
{
    return "<a:rPr lang=\"en-US\" altLang=\"ko-KR\" sz=\"" + QByteArray::number(size) + "\"" + extra +
           "><a:solidFill><a:srgbClr val=\"" + color + "\" /></a:solidFill><a:latin typeface=\"" + font +
           "\" /><a:ea typeface=\"" + font + "\" /></a:rPr>";
}

QByteArray cellLine(const char *name, const QByteArray &color)
{
    const QByteArray fill =
        color.isEmpty() ? QByteArray("<a:noFill />") : "<a:solidFill><a:srgbClr val=\"" + color + "\" /></a:solidFill>";
    return QByteArray("<") + name + " w=\"12700\" cap=\"flat\" cmpd=\"sng\" algn=\"ctr\">" + fill +
           "<a:prstDash val=\"solid\" /><a:round /><a:headEnd type=\"none\" w=\"med\" len=\"med\" />"
           "<a:tailEnd type=\"none\" w=\"med\" len=\"med\" /></" + name + ">";
}

} // namespace

TEST(PptxWriter, SlideSizeIsTheLargestPageWidthAndHeight)
{
    QTemporaryDir temp;
    CPptxWriter writer;
    ASSERT_TRUE(writer.Begin(2, temp.path()));
    ASSERT_TRUE(writer.SetPageSize(1, 72, 612, 792));
    ASSERT_TRUE(writer.SetPageSize(2, 72, 842, 595));
    SavedPptx saved;
    save(writer, saved);
    ASSERT_EQ(saved.result, 1);
    // 842 points = 16840 twips = 10693400 EMU; 792 points = 10058400 EMU.
    EXPECT_EQ(elementsNamed(saved.part(QStringLiteral("ppt/presentation.xml")), "p:sldSz"),
              QList<QByteArray>({"<p:sldSz cx=\"10693400\" cy=\"10058400\" type=\"custom\" />"}));
}

TEST(PptxWriter, SlideSizeIgnoresUnsizedPagesAndKeepsWithinTheFormatsLimits)
{
    struct Case
    {
        int pages;
        QList<QList<int>> sizes; // page, resolution, width, height
        QByteArray expected;
    };
    const QList<Case> cases = {
        // Page 2 was never sized (a failed page): the A4 default must not count.
        {2, {{1, 72, 300, 200}}, "<p:sldSz cx=\"3810000\" cy=\"2540000\" type=\"custom\" />"},
        // A strip 0.5 inch high and 100 inches wide is raised and cut to 1 .. 56 inches.
        {1, {{1, 72, 7200, 36}}, "<p:sldSz cx=\"51206400\" cy=\"914400\" type=\"custom\" />"},
    };
    for (const Case &c : cases) {
        QTemporaryDir temp;
        CPptxWriter writer;
        ASSERT_TRUE(writer.Begin(c.pages, temp.path()));
        for (const QList<int> &s : c.sizes)
            ASSERT_TRUE(writer.SetPageSize(s[0], s[1], s[2], s[3]));
        SavedPptx saved;
        save(writer, saved);
        ASSERT_EQ(saved.result, 1);
        EXPECT_EQ(elementsNamed(saved.part(QStringLiteral("ppt/presentation.xml")), "p:sldSz"),
                  QList<QByteArray>({c.expected}));
    }
}

TEST(PptxWriter, MasterLayoutAndSlideIdentifiers)
{
    QTemporaryDir temp;
    CPptxWriter writer;
    ASSERT_TRUE(writer.Begin(3, temp.path()));
    for (int page = 1; page <= 3; ++page)
        ASSERT_TRUE(writer.SetPageSize(page, 300, LetterWidth, LetterHeight));
    SavedPptx saved;
    save(writer, saved);
    ASSERT_EQ(saved.result, 1);

    const QByteArray presentation = saved.part(QStringLiteral("ppt/presentation.xml"));
    EXPECT_EQ(elementsNamed(presentation, "p:sldMasterIdLst"),
              QList<QByteArray>({"<p:sldMasterIdLst><p:sldMasterId id=\"2147483648\" r:id=\"rId1\" />"
                                 "</p:sldMasterIdLst>"}));
    EXPECT_EQ(elementsNamed(presentation, "p:sldIdLst"),
              QList<QByteArray>({"<p:sldIdLst><p:sldId id=\"256\" r:id=\"rId2\" /><p:sldId id=\"257\" r:id=\"rId3\" />"
                                 "<p:sldId id=\"258\" r:id=\"rId4\" /></p:sldIdLst>"}));
    // The r:id values name what the presentation's relationships say.
    const QByteArray relations = saved.part(QStringLiteral("ppt/_rels/presentation.xml.rels"));
    EXPECT_EQ(attributeValues(relations, QStringLiteral("Relationship"), QStringLiteral("Target")),
              QStringList({"slideMasters/slideMaster1.xml", "slides/slide1.xml", "slides/slide2.xml",
                           "slides/slide3.xml", "theme/theme1.xml", "presProps.xml", "viewProps.xml",
                           "tableStyles.xml"}));
    EXPECT_EQ(attributeValues(relations, QStringLiteral("Relationship"), QStringLiteral("Id")),
              QStringList({"rId1", "rId2", "rId3", "rId4", "rId5", "rId6", "rId7", "rId8"}));

    const QByteArray master = saved.part(QStringLiteral("ppt/slideMasters/slideMaster1.xml"));
    QStringList layoutIds;
    QStringList layoutRelations;
    for (int i = 0; i < 11; ++i) {
        layoutIds << QString::number(2147483649LL + i);
        layoutRelations << QStringLiteral("rId%1").arg(i + 1);
    }
    EXPECT_EQ(attributeValues(master, QStringLiteral("p:sldLayoutId"), QStringLiteral("id")), layoutIds);
    EXPECT_EQ(attributeValues(master, QStringLiteral("p:sldLayoutId"), QStringLiteral("r:id")), layoutRelations);
    const QByteArray masterRelations = saved.part(QStringLiteral("ppt/slideMasters/_rels/slideMaster1.xml.rels"));
    QStringList targets;
    for (int n = 1; n <= 11; ++n)
        targets << QStringLiteral("../slideLayouts/slideLayout%1.xml").arg(n);
    targets << QStringLiteral("../theme/theme1.xml");
    EXPECT_EQ(attributeValues(masterRelations, QStringLiteral("Relationship"), QStringLiteral("Target")), targets);
}

TEST(PptxWriter, EverySlideStartsWithTheBlankLayout)
{
    QTemporaryDir temp;
    CPptxWriter writer;
    ASSERT_TRUE(writer.Begin(2, temp.path()));
    ASSERT_TRUE(writer.SetPageSize(1, 300, LetterWidth, LetterHeight));
    const QString png = temp.filePath(QStringLiteral("p.png"));
    ASSERT_TRUE(writePng(png));
    ASSERT_TRUE(writer.AddPicture(png, DocBox{300, 300, 600, 500}, 300, false));
    ASSERT_TRUE(writer.SetPageSize(2, 300, LetterWidth, LetterHeight));
    SavedPptx saved;
    save(writer, saved);
    ASSERT_EQ(saved.result, 1);
    const QByteArray layout7 = "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
                               "2006/relationships/slideLayout\" Target=\"../slideLayouts/slideLayout7.xml\" "
                               "TargetMode=\"Internal\" />";
    for (int n = 1; n <= 2; ++n) {
        const QByteArray relations = saved.part(QStringLiteral("ppt/slides/_rels/slide%1.xml.rels").arg(n));
        ASSERT_FALSE(relations.isEmpty()) << n;
        EXPECT_EQ(elementsNamed(relations, "Relationship").value(0), layout7) << n;
    }
    EXPECT_EQ(attributeValues(saved.part(QStringLiteral("ppt/slides/_rels/slide1.xml.rels")),
                              QStringLiteral("Relationship"), QStringLiteral("Target")),
              QStringList({"../slideLayouts/slideLayout7.xml", "../media/fImage1.png"}));
    const QByteArray blank = saved.part(QStringLiteral("ppt/slideLayouts/slideLayout7.xml"));
    EXPECT_TRUE(blank.contains("<p:sldLayout xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
                               "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
                               "xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\" "
                               "type=\"blank\" preserve=\"1\"><p:cSld name=\"Blank\">"));
    EXPECT_EQ(attributeValues(blank, QStringLiteral("p:cNvPr"), QStringLiteral("name")),
              QStringList({"", "Date Placeholder 1", "Footer Placeholder 2", "Slide Number Placeholder 3"}));
    EXPECT_EQ(checkPackage(saved.path), QStringList());
}

TEST(PptxWriter, TextBoxIsFortyTwipsWiderThanItsFrame)
{
    QTemporaryDir temp;
    CPptxWriter writer;
    ASSERT_TRUE(writer.Begin(1, temp.path()));
    ASSERT_TRUE(writer.SetPageSize(1, 300, LetterWidth, LetterHeight));
    const QList<DocLine> lines{makeLine({makeSpan(QStringLiteral("Boxed"), 0, 0, 200, 50)})};
    ASSERT_TRUE(writer.AddTextBox(lines, cellPerLine(lines), 1440, 1440, 4320, 2160));
    SavedPptx saved;
    save(writer, saved);
    ASSERT_EQ(saved.result, 1);
    // 1440 twips = 914400 EMU; width (4320 + 40 - 1440) x 635 = 1854200; the
    // line is 50 pixels = 240 twips = 12 points high.
    EXPECT_EQ(elementsNamed(saved.slide(1), "p:sp"),
              QList<QByteArray>(
                  {"<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"Rect 3\" /><p:cNvSpPr><a:spLocks noGrp=\"1\" "
                   "noChangeArrowheads=\"1\" /></p:cNvSpPr><p:nvPr></p:nvPr></p:nvSpPr><p:spPr><a:xfrm>"
                   "<a:off x=\"914400\" y=\"914400\" /><a:ext cx=\"1854200\" cy=\"457200\" /></a:xfrm>"
                   "<a:prstGeom prst=\"rect\"><a:avLst /></a:prstGeom><a:noFill /><a:ln w=\"0\"><a:noFill /></a:ln>"
                   "</p:spPr><p:txBody><a:bodyPr wrap=\"none\" lIns=\"0\" tIns=\"0\" rIns=\"0\" bIns=\"0\" "
                   "anchor=\"t\" /><a:lstStyle /><a:p><a:pPr defTabSz=\"15240\"><a:lnSpc><a:spcPts val=\"1200\" />"
                   "</a:lnSpc></a:pPr><a:r>" +
                   runProperties(1200) +
                   "<a:t>Boxed</a:t></a:r><a:endParaRPr lang=\"zh-TW\" altLang=\"en-US\" sz=\"1200\" /></a:p>"
                   "</p:txBody></p:sp>"}));
}

TEST(PptxWriter, AdjacentRunsWithEqualAttributesShareOneRun)
{
    QTemporaryDir temp;
    CPptxWriter writer;
    ASSERT_TRUE(writer.Begin(1, temp.path()));
    ASSERT_TRUE(writer.SetPageSize(1, 300, LetterWidth, LetterHeight));
    DocSpan bang = makeSpan(QStringLiteral("!"), 300, 0, 320, 50);
    bang.bold = true;
    DocSpan far = makeSpan(QStringLiteral("far"), 400, 0, 500, 50);
    far.bold = true;
    far.red = 0xC0;
    DocSpan tail = makeSpan(QStringLiteral("tail"), 500, 0, 600, 50);
    tail.bold = true;
    tail.red = 0xC0;
    // The first span starts 100 pixels (480 twips, 20 default tab stops)
    // right of the page's edge: the tab run the line starts with becomes the
    // paragraph's left margin.
    addTextLine(writer, {makeSpan(QStringLiteral("Net "), 100, 0, 200, 50), makeSpan(QStringLiteral("sales"), 200, 0, 300, 50),
                         bang, far, tail});
    SavedPptx saved;
    save(writer, saved);
    ASSERT_EQ(saved.result, 1);
    const QByteArray slide = saved.slide(1);
    const QList<QByteArray> texts = elementsNamed(slide, "a:t");
    // "far" follows "!" 80 pixels later, after a tab run: it goes to a
    // column shape of its own (see the next test), joined with "tail", which
    // has the same attributes and no gap.
    EXPECT_EQ(texts, QList<QByteArray>({"<a:t>Net sales</a:t>", "<a:t>!</a:t>", "<a:t>fartail</a:t>"}));
    // The margin: 480 twips; the column shape starts where its text does,
    // 1920 twips (400 pixels, 1219200 EMU) right, and needs none.
    EXPECT_EQ(elementsNamed(slide, "a:pPr"),
              QList<QByteArray>({"<a:pPr marL=\"304800\" defTabSz=\"15240\"><a:lnSpc><a:spcPts val=\"1200\" /></a:lnSpc>"
                                 "</a:pPr>",
                                 "<a:pPr defTabSz=\"15240\"><a:lnSpc><a:spcPts val=\"1200\" /></a:lnSpc></a:pPr>"}));
    EXPECT_EQ(elementsNamed(elementsNamed(slide, "p:sp").value(1), "a:off"),
              QList<QByteArray>({"<a:off x=\"1219200\" y=\"0\" />"}));
    const QList<QByteArray> properties = elementsNamed(slide, "a:rPr");
    ASSERT_EQ(properties.size(), 3);
    EXPECT_EQ(properties[0], runProperties(1200));
    EXPECT_EQ(properties[1], runProperties(1200, " b=\"1\""));
    EXPECT_EQ(properties[2], runProperties(1200, " b=\"1\"", "Arial", "C00000"));
    const QByteArray boldEnd = "<a:endParaRPr lang=\"zh-TW\" altLang=\"en-US\" sz=\"1200\" b=\"1\" />";
    EXPECT_EQ(elementsNamed(slide, "a:endParaRPr"), QList<QByteArray>({boldEnd, boldEnd}));
}

// Text after a tab inside a line is placed by a paragraph margin in a column
// shape, since LibreOffice ignores a paragraph's tab stops: the pieces of
// one column follow each other in one shape, a line without a piece leaves
// an empty paragraph of its height, and the column starts at its first
// line's top.
TEST(PptxWriter, TextAfterATabInsideALineGoesToAColumnShape)
{
    QTemporaryDir temp;
    CPptxWriter writer;
    ASSERT_TRUE(writer.Begin(1, temp.path()));
    ASSERT_TRUE(writer.SetPageSize(1, 300, LetterWidth, LetterHeight));
    const QList<DocLine> lines{
        makeLine({makeSpan(QStringLiteral("Heading"), 0, 0, 300, 50)}),
        makeLine({makeSpan(QStringLiteral("Name"), 0, 50, 200, 100), makeSpan(QStringLiteral("Age"), 1000, 50, 1200, 100)}),
        makeLine({makeSpan(QStringLiteral("Note"), 0, 100, 200, 150)}),
        makeLine({makeSpan(QStringLiteral("Ann"), 0, 150, 200, 200), makeSpan(QStringLiteral("42"), 1000, 150, 1100, 200)})};
    ASSERT_TRUE(writer.AddTextFlow(lines, cellPerLine(lines), DocBox{0, 0, LetterWidth, LetterHeight}, true));
    SavedPptx saved;
    save(writer, saved);
    ASSERT_EQ(saved.result, 1);
    const QByteArray slide = saved.slide(1);
    const QList<QByteArray> shapes = elementsNamed(slide, "p:sp");
    ASSERT_EQ(shapes.size(), 2);
    EXPECT_EQ(elementsNamed(shapes[0], "a:t"),
              QList<QByteArray>({"<a:t>Heading</a:t>", "<a:t>Name</a:t>", "<a:t>Note</a:t>", "<a:t>Ann</a:t>"}));
    EXPECT_EQ(elementsNamed(shapes[1], "a:t"), QList<QByteArray>({"<a:t>Age</a:t>", "<a:t>42</a:t>"}));
    // Lines of 240 twips: the column starts at the second line, 240 twips
    // (152400 EMU) down, and skips the third with an empty paragraph. Both
    // pieces start 1000 pixels (4800 twips, 3048000 EMU) from the frame's
    // left, where the shape starts, so they need no margin.
    EXPECT_EQ(elementsNamed(shapes[1], "a:off"), QList<QByteArray>({"<a:off x=\"3048000\" y=\"152400\" />"}));
    EXPECT_EQ(elementsNamed(shapes[1], "a:spcPts"), QList<QByteArray>(3, "<a:spcPts val=\"1200\" />"));
    EXPECT_EQ(elementsNamed(shapes[1], "a:t").size() + 1, elementsNamed(shapes[1], "a:p").size());
    EXPECT_EQ(shapes[1].count("marL="), 0);
    EXPECT_EQ(slide.count("<a:tab "), 0);
}

// A line that starts in the right half of the slide gets a shape of its own
// at its start, and a later piece further right is placed by its margin
// from there: LibreOffice draws a paragraph whose margin reaches across most
// of a wide slide at the shape's left edge.
TEST(PptxWriter, LinesStartingFarRightGetAShapeAtTheirStart)
{
    QTemporaryDir temp;
    CPptxWriter writer;
    ASSERT_TRUE(writer.Begin(1, temp.path()));
    ASSERT_TRUE(writer.SetPageSize(1, 300, LetterWidth, LetterHeight));
    const QList<DocLine> lines{
        makeLine({makeSpan(QStringLiteral("Title"), 100, 0, 600, 50)}),
        makeLine({makeSpan(QStringLiteral("Author"), 1800, 50, 2200, 100)}),
        makeLine({makeSpan(QStringLiteral("Page"), 1900, 100, 2100, 150)})};
    ASSERT_TRUE(writer.AddTextFlow(lines, cellPerLine(lines), DocBox{0, 0, LetterWidth, LetterHeight}, true));
    SavedPptx saved;
    save(writer, saved);
    ASSERT_EQ(saved.result, 1);
    const QList<QByteArray> shapes = elementsNamed(saved.slide(1), "p:sp");
    ASSERT_EQ(shapes.size(), 2);
    // The frame keeps the title and an empty paragraph for each moved line.
    EXPECT_EQ(elementsNamed(shapes[0], "a:t"), QList<QByteArray>({"<a:t>Title</a:t>"}));
    EXPECT_EQ(elementsNamed(shapes[0], "a:p").size(), 3);
    // 1800 pixels = 8640 twips = 5486400 EMU; "Page" 100 pixels (480 twips,
    // 304800 EMU) further right.
    EXPECT_EQ(elementsNamed(shapes[1], "a:off"), QList<QByteArray>({"<a:off x=\"5486400\" y=\"152400\" />"}));
    EXPECT_EQ(elementsNamed(shapes[1], "a:t"), QList<QByteArray>({"<a:t>Author</a:t>", "<a:t>Page</a:t>"}));
    const QList<QByteArray> paragraphs = elementsNamed(shapes[1], "a:pPr");
    ASSERT_EQ(paragraphs.size(), 2);
    EXPECT_EQ(paragraphs[0].count("marL="), 0);
    EXPECT_EQ(paragraphs[1].count("marL=\"304800\""), 1);
}

TEST(PptxWriter, TableRowsColumnsMergesBordersAndFill)
{
    QTemporaryDir temp;
    CPptxWriter writer;
    ASSERT_TRUE(writer.Begin(1, temp.path()));
    ASSERT_TRUE(writer.SetPageSize(1, 300, LetterWidth, LetterHeight));
    // A text band 0..50 pixels above the table: its line is 48 twips high and
    // a filler takes the flow to 20 twips above the band's end, 220 twips,
    // where the table comes.
    const QList<DocLine> above{makeLine({makeSpan(QStringLiteral("Above"), 0, 0, 50, 10)})};
    ASSERT_TRUE(writer.AddTextFlow(above, cellPerLine(above), DocBox{0, 0, LetterWidth, 50}, false));
    // At 1440 dots per inch pixels are twips: indent 720, columns 1440 and
    // 2880, rows 480 and 10.
    DocTableInput table;
    table.resolution = 1440;
    table.band = DocBox{720, 80, 720 + 4320, 80 + 490};
    table.columnWidths = {1440, 2880};
    table.rowHeights = {480, 10};
    DocSpan total = makeSpan(QStringLiteral("Total"), 1960, 100, 2360, 380);
    table.lines = {makeLine({total})};
    DocRuledCell ruled;
    ruled.box = DocBox{0, 0, 4320, 480};
    ruled.borderColor[0] = 0xFF000000; // a rule on top only
    ruled.fill = 0xFFDDEEFF;
    table.ruledCells = {ruled};
    table.gridCells = {makeGridCell(0, 0, DocBox{0, 0, 4320, 480}, 0, 0, 0, 1),
                       makeGridCell(1, 0, DocBox{0, 480, 1440, 490}, -1),
                       makeGridCell(1, 1, DocBox{1440, 480, 4320, 490}, -1)};
    ASSERT_TRUE(writer.AddTable(table));
    SavedPptx saved;
    save(writer, saved);
    ASSERT_EQ(saved.result, 1);
    const QByteArray slide = saved.slide(1);

    EXPECT_EQ(elementsNamed(slide, "p:nvGraphicFramePr"),
              QList<QByteArray>({"<p:nvGraphicFramePr><p:cNvPr id=\"3\" name=\"table\" /><p:cNvGraphicFramePr>"
                                 "<a:graphicFrameLocks noGrp=\"1\" /></p:cNvGraphicFramePr><p:nvPr></p:nvPr>"
                                 "</p:nvGraphicFramePr>"}));
    // At 220 twips = 139700 EMU; rows 480 twips = 304800 EMU and 10 twips,
    // raised to 36000 EMU.
    EXPECT_EQ(elementsNamed(slide, "p:xfrm"),
              QList<QByteArray>({"<p:xfrm><a:off x=\"457200\" y=\"139700\" /><a:ext cx=\"2743200\" cy=\"340800\" />"
                                 "</p:xfrm>"}));
    EXPECT_EQ(elementsNamed(slide, "a:tblGrid"),
              QList<QByteArray>({"<a:tblGrid><a:gridCol w=\"914400\" /><a:gridCol w=\"1828800\" /></a:tblGrid>"}));
    EXPECT_EQ(attributeValues(slide, QStringLiteral("a:tr"), QStringLiteral("h")), QStringList({"304800", "36000"}));
    EXPECT_EQ(attributeValues(slide, QStringLiteral("a:tc"), QStringLiteral("gridSpan")), QStringList({"2", "", "", ""}));
    EXPECT_EQ(attributeValues(slide, QStringLiteral("a:tc"), QStringLiteral("hMerge")), QStringList({"", "1", "", ""}));

    const QList<QByteArray> cells = elementsNamed(slide, "a:tc");
    ASSERT_EQ(cells.size(), 4);
    EXPECT_EQ(cells[0], "<a:tc gridSpan=\"2\"><a:txBody><a:bodyPr /><a:lstStyle /><a:p><a:pPr algn=\"ctr\" /><a:r>" +
                            runProperties(1200) +
                            "<a:t>Total</a:t></a:r><a:endParaRPr lang=\"zh-TW\" altLang=\"en-US\" sz=\"1200\" /></a:p>"
                            "</a:txBody><a:tcPr marL=\"0\" marR=\"0\" marT=\"0\" marB=\"0\" anchor=\"ctr\">" +
                            cellLine("a:lnL", {}) + cellLine("a:lnR", {}) + cellLine("a:lnT", "000000") +
                            cellLine("a:lnB", {}) + "<a:solidFill><a:srgbClr val=\"DDEEFF\" /></a:solidFill></a:tcPr></a:tc>");
    // An empty cell without a fill: the smallest end size and no shading.
    EXPECT_TRUE(cells[3].contains("<a:p><a:endParaRPr lang=\"zh-TW\" altLang=\"en-US\" sz=\"100\" /></a:p>")) << cells[3].constData();
    EXPECT_TRUE(cells[3].endsWith("<a:noFill /></a:tcPr></a:tc>")) << cells[3].constData();
    // The text frame: the line, the filler, then the table's height kept
    // free (340800 EMU = 537 twips).
    EXPECT_EQ(attributeValues(slide, QStringLiteral("a:spcPts"), QStringLiteral("val")),
              QStringList({"240", "860", "2685"}));
}

TEST(PptxWriter, BackgroundAndPictures)
{
    struct Case
    {
        const char *name;
        bool behindText;
        int pageWidth; // the other page is Letter
        bool coversPage; // else the first picture is half the page wide
        bool background;
    };
    const Case cases[] = {
        {"behind the text on a slide-sized page", true, LetterWidth, true, true},
        {"in front of the text", false, LetterWidth, true, false},
        {"on a page narrower than the slide", true, LetterWidth - 300, true, false},
        {"behind the text on part of the page", true, LetterWidth, false, false},
    };
    for (const Case &c : cases) {
        QTemporaryDir temp;
        CPptxWriter writer;
        ASSERT_TRUE(writer.Begin(2, temp.path()));
        ASSERT_TRUE(writer.SetPageSize(1, 300, c.pageWidth, LetterHeight));
        const QString png = temp.filePath(QStringLiteral("p.png"));
        ASSERT_TRUE(writePng(png));
        const int firstWidth = c.coversPage ? c.pageWidth : c.pageWidth / 2;
        ASSERT_TRUE(writer.AddPicture(png, DocBox{0, 0, firstWidth, LetterHeight}, 300, c.behindText));
        ASSERT_TRUE(writer.AddPicture(png, DocBox{300, 300, 600, 500}, 300, false));
        ASSERT_TRUE(writer.SetPageSize(2, 300, LetterWidth, LetterHeight));
        SavedPptx saved;
        save(writer, saved);
        ASSERT_EQ(saved.result, 1) << c.name;
        const QByteArray slide = saved.slide(1);
        const QList<QByteArray> background = elementsNamed(slide, "p:bg");
        ASSERT_EQ(background.size(), 1) << c.name;
        if (c.background) {
            EXPECT_EQ(background[0], "<p:bg><p:bgPr><a:blipFill dpi=\"0\" rotWithShape=\"1\"><a:blip r:embed=\"rId2\" />"
                                     "<a:srcRect /><a:stretch><a:fillRect /></a:stretch></a:blipFill><a:effectLst />"
                                     "</p:bgPr></p:bg>")
                << c.name;
            EXPECT_EQ(attributeValues(slide, QStringLiteral("a:blip"), QStringLiteral("r:embed")),
                      QStringList({"rId2", "rId3"}))
                << c.name;
        } else {
            EXPECT_EQ(background[0], "<p:bg><p:bgPr><a:solidFill><a:srgbClr val=\"FFFFFF\" /></a:solidFill>"
                                     "<a:effectLst /></p:bgPr></p:bg>")
                << c.name;
        }
        // Every picture shape has an identifier of its own on the slide.
        EXPECT_EQ(attributeValues(slide, QStringLiteral("p:cNvPr"), QStringLiteral("id")),
                  c.background ? QStringList({"1", "2"}) : QStringList({"1", "2", "3"}))
            << c.name;
        const QList<QByteArray> pictures = elementsNamed(slide, "p:pic");
        ASSERT_FALSE(pictures.isEmpty()) << c.name;
        // 300, 300 .. 600, 500 pixels = 1440, 1440 .. 2880, 2400 twips.
        EXPECT_EQ(pictures.last(),
                  "<p:pic><p:nvPicPr><p:cNvPr id=\"" + QByteArray(c.background ? "2" : "3") +
                      "\" name=\"Picture 8\" /><p:cNvPicPr><a:picLocks noChangeAspect=\"1\" /></p:cNvPicPr>"
                      "<p:nvPr></p:nvPr></p:nvPicPr><p:blipFill><a:blip r:embed=\"rId3\" cstate=\"print\" />"
                      "<a:stretch><a:fillRect /></a:stretch></p:blipFill><p:spPr><a:xfrm><a:off x=\"914400\" "
                      "y=\"914400\" /><a:ext cx=\"914400\" cy=\"609600\" /></a:xfrm><a:prstGeom prst=\"rect\">"
                      "<a:avLst /></a:prstGeom><a:noFill /><a:ln w=\"0\"><a:noFill /></a:ln></p:spPr></p:pic>")
            << c.name;
        EXPECT_FALSE(saved.part(QStringLiteral("ppt/media/fImage1.png")).isEmpty()) << c.name;
        EXPECT_FALSE(saved.part(QStringLiteral("ppt/media/fImage2.png")).isEmpty()) << c.name;
        EXPECT_EQ(checkPackage(saved.path), QStringList()) << c.name;
    }
}

TEST(PptxWriter, SlideTextUsesTheShorterLineStepOfSlides)
{
    // Two lines 10 twips apart: a gap as large as the slides' line step (10
    // twips, where documents use 14) gets an empty paragraph of its own.
    QTemporaryDir temp;
    CPptxWriter writer;
    ASSERT_TRUE(writer.Begin(1, temp.path()));
    ASSERT_TRUE(writer.SetPageSize(1, 300, LetterWidth, LetterHeight));
    const QList<DocLine> lines{makeLine({makeSpan(QStringLiteral("one"), 0, 0, 100, 50)}),
                               makeLine({makeSpan(QStringLiteral("two"), 0, 52, 100, 102)})};
    ASSERT_TRUE(writer.AddTextFlow(lines, cellPerLine(lines), DocBox{0, 0, LetterWidth, LetterHeight}, true));
    SavedPptx saved;
    save(writer, saved);
    ASSERT_EQ(saved.result, 1);
    // "one" 0..240 twips, a 10-twip spacer, "two" 250..490.
    EXPECT_EQ(attributeValues(saved.slide(1), QStringLiteral("a:spcPts"), QStringLiteral("val")),
              QStringList({"1200", "50", "1200"}));
}
