// The word-processing writer: the exact XML of its parts for small models
// built in code, the package's parts and relationships, and failed saves.

#include "DocFixtures.h"
#include "DocxParts.h"
#include "DocxWriter.h"
#include "PackageReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A writer with its temporary folder and the first page set to A4.
struct A4Writer
{
    // Declared before the writer, so the folder is removed only after the writer has been
    // destroyed.
    QTemporaryDir temp;
    CDocxWriter writer;
    explicit A4Writer(int pages = 1)
    {
        // The fatal ASSERT macros return from the enclosing function and cannot be used in a
        // constructor, so a failure here is recorded and the test runs on.
        EXPECT_TRUE(writer.Begin(pages, temp.path()));
        // At 300 dots per inch a pixel is 1440 / 300 = 4.8 twips, so 2480 x 3508 pixels become
        // 11904 x 16838 twips, the size in sectionA4. The same factor links the pixel and twip
        // figures in the tests below.
        EXPECT_TRUE(writer.SetPageSize(1, 300, 2480, 3508));
    }
};

// Owns the folder the package was saved in together with the entries read back from it. result
// starts at 0, which differs from the 1 of a successful save.
struct SavedDocx
{
    QTemporaryDir temp;
    QList<ZipEntry> entries;
    int result = 0;
    QByteArray part(const char *name) const { return entryBytes(entries, QString::fromLatin1(name)); }
    QStringList names() const
    {
        QStringList list;
        for (const ZipEntry &e : entries)
            list << e.name;
        return list;
    }
};

// Saves the writer into a fresh folder and reads the package back.
void save(CDocxWriter &writer, SavedDocx &saved)
{
    // The result is stored and not asserted here, so a test has to check saved.result itself
    // before it trusts the entries.
    const QString path = saved.temp.filePath(QStringLiteral("out.docx"));
    saved.result = writer.Save(path);
    saved.entries = readZipEntries(path);
}

// The text between the first start tag of element and its end tag.
QByteArray firstElement(const QByteArray &xml, const QByteArray &element)
{
    // Looks for the bare tag first and then for the tag with attributes. The closing bracket or
    // the space is part of the search, so "w:tbl" does not match "w:tblPr". A bare tag is
    // preferred even if one with attributes stands earlier.
    const int start = xml.indexOf("<" + element + ">") >= 0 ? xml.indexOf("<" + element + ">")
                                                              : xml.indexOf("<" + element + " ");
    if (start < 0)
        return {};
    // The first end tag after the start closes the result, so the function suits elements that do
    // not contain another of the same name. The returned bytes include both tags; an element
    // without a start or end tag gives an empty array.
    const QByteArray end = "</" + element + ">";
    const int stop = xml.indexOf(end, start);
    return stop < 0 ? QByteArray() : xml.mid(start, stop + end.size() - start);
}

// Returns what stands between the body tags, without the tags themselves. Both must be present,
// and the start tag must have no attributes. The last page's section properties are part of the
// result, because they are a direct child of the body.
QByteArray body(const QByteArray &document)
{
    const QByteArray open = "<w:body>";
    const int start = document.indexOf(open);
    const int stop = document.indexOf("</w:body>");
    return document.mid(start + open.size(), stop - start - open.size());
}

} // namespace

namespace {

// One line of one span at the top left of the page, so no tab run or filler
// comes before it.
void addLine(CDocxWriter &writer, const QString &text, float size = 12.0f, std::uint8_t red = 0)
{
    // The box is 200 x 50 pixels whatever the text is. The tests that compare whole runs mostly
    // pass 10 points, a size for which no w:sz is written; the default of 12 points adds one.
    DocSpan span = makeSpan(text, 0, 0, 200, 50, size);
    span.red = red;
    const QList<DocLine> lines{makeLine({span})};
    // A fatal failure returns from this helper only, and the calling test goes on with a page that
    // lacks the line.
    ASSERT_TRUE(writer.AddTextFlow(lines, cellPerLine(lines), DocBox{0, 0, 2480, 3508}, true));
}

// The whole document body is compared byte for byte, so the order of attributes and the space
// before "/>" matter here. The width and height are the A4 pixels of A4Writer in twips.
const char sectionA4[] = "<w:sectPr><w:pgSz w:w=\"11904\" w:h=\"16838\" w:orient=\"portrait\" w:code=\"9\" />"
                         "<w:pgMar w:top=\"0\" w:right=\"0\" w:bottom=\"0\" w:left=\"0\" w:header=\"851\" "
                         "w:footer=\"992\" w:gutter=\"0\" /><w:docGrid w:linePitch=\"360\" w:charSpace=\"200\" />"
                         "</w:sectPr>";
// For a page of 3300 x 2550 pixels at 300 dots per inch: 3300 * 4.8 = 15840 and 2550 * 4.8 = 12240
// twips.
const char sectionLetterLandscape[] =
    "<w:sectPr><w:pgSz w:w=\"15840\" w:h=\"12240\" w:orient=\"portrait\" w:code=\"9\" />"
    "<w:pgMar w:top=\"0\" w:right=\"0\" w:bottom=\"0\" w:left=\"0\" w:header=\"851\" "
    "w:footer=\"992\" w:gutter=\"0\" /><w:docGrid w:linePitch=\"360\" w:charSpace=\"200\" /></w:sectPr>";

// Expected XML of one run in the flow: a reference to the numbered character style, the colour
// black, then the inner content. extra is placed after the colour, where the writer puts sizes and
// character spacing, so its position is part of what is checked.
QByteArray runXml(int attr, const QByteArray &inner, const QByteArray &extra = {})
{
    return "<w:r><w:rPr><w:rStyle w:val=\"Character" + QByteArray::number(attr) + "\" /><w:color w:val=\"000000\" />" +
           extra + "</w:rPr>" + inner + "</w:r>";
}

} // namespace

TEST(DocxWriter, EveryPageIsASectionOfItsOwnSize)
{
    QTemporaryDir temp;
    CDocxWriter writer;
    ASSERT_TRUE(writer.Begin(2, temp.path()));
    // Content added from here on belongs to page 1, until the next SetPageSize call moves on to
    // page 2.
    ASSERT_TRUE(writer.SetPageSize(1, 300, 2480, 3508));
    addLine(writer, QStringLiteral("one"), 10.0f);
    ASSERT_TRUE(writer.SetPageSize(2, 300, 3300, 2550));
    addLine(writer, QStringLiteral("two"), 10.0f);
    SavedDocx saved;
    save(writer, saved);
    ASSERT_EQ(saved.result, 1);
    // The section of a page that is not the last sits in the properties of that page's final
    // paragraph, while the last section stands alone at the end of the body. Both pages use Para0
    // and Character1, which shows that styles are shared across the document and not numbered per
    // page.
    EXPECT_EQ(body(saved.part("word/document.xml")),
              QByteArray("<w:p><w:pPr><w:pStyle w:val=\"Para0\" />") + sectionA4 + "</w:pPr>" +
                  runXml(1, "<w:t>one</w:t>") + "</w:p><w:p><w:pPr><w:pStyle w:val=\"Para0\" /></w:pPr>" +
                  runXml(1, "<w:t>two</w:t>") + "</w:p>" + sectionLetterLandscape);
}

TEST(DocxWriter, RunTextsSpacesTabsAndSizes)
{
    // One text with its font size and the runs it must be split into. The paragraph and section
    // around the runs are the same for each case and are added in the loop.
    struct Case
    {
        QString text;
        float size;
        QByteArray runs; // for character style 1
    };
    // Sizes are written in half points, so 12 points become 24, once for ordinary and once for
    // complex scripts.
    const QByteArray size12 = "<w:sz w:val=\"24\" /><w:szCs w:val=\"24\" />";
    // A space at the start needs xml:space="preserve", or a reader may drop it; the single space
    // inside "a b" does not. Each change between text and tabs starts a new run, so "a\tb" gives
    // three runs and "\ta\t\tb\t" gives five.
    const Case cases[] = {
        {QStringLiteral("  "), 10.0f, runXml(1, "<w:t xml:space=\"preserve\">  </w:t>")},
        {QStringLiteral(" lead"), 10.0f, runXml(1, "<w:t xml:space=\"preserve\"> lead</w:t>")},
        {QStringLiteral("a b"), 10.0f, runXml(1, "<w:t>a b</w:t>")},
        {QStringLiteral("a<&>\"b"), 10.0f, runXml(1, "<w:t>a&lt;&amp;&gt;&quot;b</w:t>")},
        // A stretch of tabs is one run.
        {QStringLiteral("\t\t\t"), 10.0f, runXml(1, "<w:tab /><w:tab /><w:tab />")},
        {QStringLiteral("a\tb"), 10.0f, runXml(1, "<w:t>a</w:t>") + runXml(1, "<w:tab />") + runXml(1, "<w:t>b</w:t>")},
        {QStringLiteral("\ta\t\tb\t"), 10.0f,
         runXml(1, "<w:tab />") + runXml(1, "<w:t>a</w:t>") + runXml(1, "<w:tab /><w:tab />") +
             runXml(1, "<w:t>b</w:t>") + runXml(1, "<w:tab />")},
        {QStringLiteral("big"), 12.0f, runXml(1, "<w:t>big</w:t>", size12)},
    };
    for (const Case &c : cases) {
        // A fresh writer for each case restarts the style numbers, so the runs can name Character1
        // throughout and the text is alone on its page.
        A4Writer a4;
        CDocxWriter &writer = a4.writer;
        addLine(writer, c.text, c.size);
        SavedDocx saved;
        save(writer, saved);
        ASSERT_EQ(saved.result, 1);
        EXPECT_EQ(body(saved.part("word/document.xml")),
                  "<w:p><w:pPr><w:pStyle w:val=\"Para0\" /></w:pPr>" + c.runs + "</w:p>" + sectionA4)
            << qPrintable(c.text);
    }
}

TEST(DocxWriter, EqualParagraphAndCharacterAttributesShareOneStyle)
{
    A4Writer a4;
    CDocxWriter &writer = a4.writer;
    // Differs from its neighbours in colour and weight only, at the same size. The plain lines
    // before and after it show that a style is found again even when another one was registered in
    // between.
    DocSpan red = makeSpan(QStringLiteral("second"), 0, 50, 200, 100, 10.0f);
    red.red = 0xFF;
    red.bold = true;
    const QList<DocLine> lines{makeLine({makeSpan(QStringLiteral("first"), 0, 0, 200, 50, 10.0f)}), makeLine({red}),
                               makeLine({makeSpan(QStringLiteral("third"), 0, 100, 200, 150, 10.0f)})};
    ASSERT_TRUE(writer.AddTextFlow(lines, cellPerLine(lines), DocBox{0, 0, 2480, 3508}, true));
    SavedDocx saved;
    save(writer, saved);
    ASSERT_EQ(saved.result, 1);
    const QByteArray document = saved.part("word/document.xml");
    // Three paragraphs with equal attributes refer to one paragraph style, and two of the three
    // runs to the first character style.
    EXPECT_EQ(document.count("<w:pStyle w:val=\"Para0\" />"), 3);
    EXPECT_EQ(document.count("<w:rStyle w:val=\"Character1\" />"), 2);
    // The search text ends the run properties directly after the colour, so it also checks that
    // bold is left to the style and not repeated on the run.
    EXPECT_EQ(document.count("<w:rStyle w:val=\"Character2\" /><w:color w:val=\"FF0000\" /></w:rPr>"), 1);

    const QByteArray styles = saved.part("word/styles.xml");
    // With one distinct set of paragraph attributes, Para0 is the only number that may be used.
    EXPECT_FALSE(styles.contains("Para1"));
    EXPECT_TRUE(styles.contains(
        "<w:style w:type=\"paragraph\" w:customStyle=\"1\" w:styleId=\"Para0\"><w:name w:val=\"ParaAttribute0\" />"
        "<w:pPr><w:widowControl w:val=\"false\" /><w:wordWrap w:val=\"false\" />"
        "<w:spacing w:line=\"240\" w:lineRule=\"exact\" /><w:ind w:left=\"0\" w:right=\"0\" w:firstLine=\"0\" />"
        "<w:jc w:val=\"left\" /></w:pPr><w:rPr></w:rPr></w:style>"));
    // Character0 is the builder's default set (Arial 9.5 points).
    EXPECT_TRUE(styles.contains(
        "<w:style w:type=\"character\" w:customStyle=\"1\" w:styleId=\"Character0\"><w:name w:val=\"CharAttribute0\" />"
        "<w:rPr><w:rFonts w:ascii=\"Arial\" w:eastAsia=\"Arial\" w:hAnsi=\"Arial\" /><w:sz w:val=\"19\" /></w:rPr>"
        "</w:style>"));
    // The spans of 10 points give a style without w:sz, unlike Character0, whose 9.5 points are
    // written as 19 half points.
    EXPECT_TRUE(styles.contains(
        "<w:style w:type=\"character\" w:customStyle=\"1\" w:styleId=\"Character1\"><w:name w:val=\"CharAttribute1\" />"
        "<w:rPr><w:rFonts w:ascii=\"Arial\" w:eastAsia=\"Arial\" w:hAnsi=\"Arial\" /></w:rPr></w:style>"));
    EXPECT_TRUE(styles.contains("w:styleId=\"Character2\"><w:name w:val=\"CharAttribute2\" /><w:rPr><w:rFonts "
                                "w:ascii=\"Arial\" w:eastAsia=\"Arial\" w:hAnsi=\"Arial\" /><w:b /><w:color "
                                "w:val=\"FF0000\" /></w:rPr></w:style>"));
    // Two distinct character sets plus the default one end the numbering at Character2.
    EXPECT_FALSE(styles.contains("Character3"));
    // One font entry per font, however many attribute sets use it.
    EXPECT_EQ(saved.part("word/fontTable.xml").count("<w:font "), 1);
}

// Character spacing is an attribute of the set like any other (equal sets
// still share one style) and is written on the runs of text, in twentieths
// of a point; a run of tabs in the same set takes none, so its tabs still
// end at their stops.
TEST(DocxWriter, CharacterSpacingGoesOnTextRunsOnly)
{
    A4Writer a4;
    CDocxWriter &writer = a4.writer;
    DocSpan wide = makeSpan(QStringLiteral("Wide"), 0, 0, 200, 50, 10.0f);
    // 1.5 points are 1.5 * 20 = 30 twips, the value expected on both runs of "Wide".
    wide.letterSpacing = 1.5f;
    // A copy with equal attributes, moved so that it starts at x = 400 while the first span ends
    // at x = 200. The gap has to be filled with tabs, which puts a tab run between two spaced text
    // runs of the same style.
    DocSpan wideAgain = wide;
    wideAgain.box = DocBox{400, 0, 600, 50};
    DocSpan narrow = makeSpan(QStringLiteral("Narrow"), 0, 50, 200, 100, 10.0f);
    // -0.72 * 20 is -14.4, so the expected -14 also covers rounding of negative spacing.
    narrow.letterSpacing = -0.72f; // rounds to -14 twips
    const QList<DocLine> lines{makeLine({wide, wideAgain}), makeLine({narrow}),
                               makeLine({makeSpan(QStringLiteral("Plain"), 0, 100, 200, 150, 10.0f)})};
    ASSERT_TRUE(writer.AddTextFlow(lines, cellPerLine(lines), DocBox{0, 0, 2480, 3508}, true));
    SavedDocx saved;
    save(writer, saved);
    ASSERT_EQ(saved.result, 1);
    const QByteArray spaced = "<w:spacing w:val=\"30\" />";
    const QByteArray condensed = "<w:spacing w:val=\"-14\" />";
    // 200 pixels of gap are 40 default tab stops.
    const QByteArray expected =
        "<w:p><w:pPr><w:pStyle w:val=\"Para0\" /></w:pPr>" + runXml(1, "<w:t>Wide</w:t>", spaced) +
        runXml(1, QByteArray("<w:tab />").repeated(40)) + runXml(1, "<w:t>Wide</w:t>", spaced) +
        "</w:p><w:p><w:pPr><w:pStyle w:val=\"Para0\" /></w:pPr>" + runXml(2, "<w:t>Narrow</w:t>", condensed) +
        "</w:p><w:p><w:pPr><w:pStyle w:val=\"Para0\" /></w:pPr>" + runXml(3, "<w:t>Plain</w:t>") + "</w:p>" +
        sectionA4;
    // The 200-pixel gap is 960 twips, so each of the 40 tabs stands for 24 twips. The tab run
    // names Character1 like its neighbours but has no w:spacing, since extra width on each tab
    // would move the text after it.
    EXPECT_EQ(body(saved.part("word/document.xml")), expected);
    // The spans with spacing 1.5, spacing -0.72 and none take the numbers 1 to 3. A fourth would
    // mean that the two equal "Wide" spans were registered separately.
    EXPECT_FALSE(saved.part("word/styles.xml").contains("Character4"));
}

TEST(DocxWriter, PartsAndRelationshipsWithoutPictures)
{
    A4Writer a4;
    CDocxWriter &writer = a4.writer;
    addLine(writer, QStringLiteral("text"));
    SavedDocx saved;
    save(writer, saved);
    ASSERT_EQ(saved.result, 1);
    // The list is compared in order, so it fixes the sequence in which parts are written, with the
    // content types last, once the other parts are known.
    EXPECT_EQ(saved.names(), QStringList({"_rels/.rels", "docProps/app.xml", "docProps/core.xml",
                                          "docProps/custom.xml", "word/webSettings.xml", "word/fontTable.xml",
                                          "word/document.xml", "word/settings.xml", "word/styles.xml",
                                          "word/_rels/document.xml.rels", "[Content_Types].xml"}));
    const QByteArray relations = saved.part("word/_rels/document.xml.rels");
    // These four take the first identifiers, which is why the first picture in the test with
    // pictures is embedded as rId5.
    EXPECT_EQ(relations.count("<Relationship "), 4);
    EXPECT_FALSE(relations.contains("theme"));
    const QByteArray types = saved.part("[Content_Types].xml");
    // Image types and the theme appear only with pictures; the test with pictures checks the
    // opposite of these absences.
    EXPECT_FALSE(types.contains("image/"));
    EXPECT_FALSE(types.contains("theme"));
    EXPECT_TRUE(types.contains("<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                               "<Default Extension=\"rels\""));
    // Every part is well-formed and carries its declaration.
    for (const ZipEntry &entry : saved.entries) {
        // The declaration is compared with its line ending, carriage return and line feed, so a
        // bare line feed would fail here.
        EXPECT_TRUE(entry.bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n")) << qPrintable(entry.name);
        EXPECT_EQ(xmlProblem(entry.bytes), QString()) << qPrintable(entry.name);
    }
}

TEST(DocxWriter, TextBoxIsAnAbsoluteVmlShapeInPoints)
{
    A4Writer a4;
    CDocxWriter &writer = a4.writer;
    addLine(writer, QStringLiteral("flow"), 10.0f);
    const QList<DocLine> boxLines{makeLine({makeSpan(QStringLiteral("boxed"), 0, 0, 200, 50, 10.0f)})};
    // Coordinates are left, top, right and bottom in twips. At 20 twips to a point this box starts
    // at 72 points and measures 144 x 36. Its left edge of 0 leaves margin-left out of the
    // expected style.
    ASSERT_TRUE(writer.AddTextBox(boxLines, cellPerLine(boxLines), 0, 1440, 2880, 2160));
    // Added second but higher on the page, so it must be written first. It measures 40 x 40 twips,
    // which is 2 x 2 points.
    ASSERT_TRUE(writer.AddTextBox(boxLines, cellPerLine(boxLines), 30, 50, 70, 90));
    SavedDocx saved;
    save(writer, saved);
    ASSERT_EQ(saved.result, 1);
    // Both boxes hold the same line, whose attributes equal those of the flow text, so the boxes
    // refer to Para0 and Character1 as well.
    const QByteArray paragraph = "<w:p><w:pPr><w:pStyle w:val=\"Para0\" /></w:pPr>" + runXml(1, "<w:t>boxed</w:t>") +
                                 "</w:p>";
    // Both boxes lie below the flow's only line: they follow its text, from
    // the top of the page down, the first written carrying the shape type.
    const QByteArray expected =
        "<w:p><w:pPr><w:pStyle w:val=\"Para0\" /></w:pPr>" + runXml(1, "<w:t>flow</w:t>") +
        "<w:r><w:rPr><w:noProof /></w:rPr><w:pict>"
        "<v:shapetype id=\"_x0000_t202\" coordsize=\"21600,21600\" o:spt=\"202\" path=\"m,l,21600r21600,l21600,xe\">"
        "<v:stroke joinstyle=\"miter\" /><v:path gradientshapeok=\"t\" o:connecttype=\"rect\" /></v:shapetype>"
        // 30 and 50 twips round to 2 and 3 points (halves away from zero)
        "<v:shape id=\"_x0000_s4\" type=\"#_x0000_t202\" style=\"position:absolute;"
        "mso-position-horizontal-relative:page;mso-position-vertical-relative:page;margin-left:2pt;margin-top:3pt;"
        "width:2pt;height:2pt;z-index:251624961;mso-wrap-style:none\" filled=\"f\" stroked=\"f\">"
        "<v:textbox inset=\"0,0,0,0\"><w:txbxContent>" + paragraph + "</w:txbxContent></v:textbox></v:shape>"
        "</w:pict></w:r>"
        // the lower box: no second shape type
        "<w:r><w:rPr><w:noProof /></w:rPr><w:pict>"
        "<v:shape id=\"_x0000_s3\" type=\"#_x0000_t202\" style=\"position:absolute;"
        "mso-position-horizontal-relative:page;mso-position-vertical-relative:page;margin-top:72pt;width:144pt;"
        "height:36pt;z-index:251624962;mso-wrap-style:none\" filled=\"f\" stroked=\"f\">"
        "<v:textbox inset=\"0,0,0,0\"><w:txbxContent>" + paragraph + "</w:txbxContent></v:textbox></v:shape>"
        "</w:pict></w:r></w:p>" + sectionA4;
    // Shape identifiers follow the order of adding and z-index the order of writing: the box added
    // second is _x0000_s4 yet has the lower z-index, 251624961. The shape type must come before
    // the first shape, because both shapes refer to it by its id.
    EXPECT_EQ(body(saved.part("word/document.xml")), expected);
}

TEST(DocxWriter, PicturesAreAnchoredToThePageWithTheirOwnRelationship)
{
    A4Writer a4;
    CDocxWriter &writer = a4.writer;
    const QString png = a4.temp.filePath(QStringLiteral("region.png"));
    ASSERT_TRUE(writePng(png));
    // 300 x 150 px at (100, 200): 1440 x 720 twips at (480, 960).
    ASSERT_TRUE(writer.AddPicture(png, DocBox{100, 200, 400, 350}, 300, true));
    // The same file again, but in front of the text. It is expected to get its own media part and
    // relationship; the two pictures are not merged into one.
    ASSERT_TRUE(writer.AddPicture(png, DocBox{0, 0, 10, 10}, 300, false));
    SavedDocx saved;
    save(writer, saved);
    ASSERT_EQ(saved.result, 1);
    const QByteArray document = saved.part("word/document.xml");
    // The first anchor belongs to the first picture added, the one behind the text.
    const QByteArray anchor = firstElement(document, "wp:anchor");
    // Positions and sizes are in EMU, 635 to a twip: 480 * 635 = 304800 and 960 * 635 = 609600 for
    // the offsets, 1440 * 635 = 914400 and 720 * 635 = 457200 for the extent. The extent appears
    // twice, on the anchor and on the picture's own transform, and the two must agree.
    EXPECT_EQ(anchor,
              "<wp:anchor distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\" simplePos=\"0\" relativeHeight=\"251624961\" "
              "behindDoc=\"1\" locked=\"0\" layoutInCell=\"1\" allowOverlap=\"1\"><wp:simplePos x=\"0\" y=\"0\" />"
              "<wp:positionH relativeFrom=\"page\"><wp:posOffset>304800</wp:posOffset></wp:positionH>"
              "<wp:positionV relativeFrom=\"page\"><wp:posOffset>609600</wp:posOffset></wp:positionV>"
              "<wp:extent cx=\"914400\" cy=\"457200\" /><wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\" />"
              "<wp:wrapNone /><wp:docPr id=\"1\" name=\"Picture 1\" /><wp:cNvGraphicFramePr>"
              "<a:graphicFrameLocks xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
              "noChangeAspect=\"1\" /></wp:cNvGraphicFramePr>"
              "<a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
              "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
              "<pic:pic xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:nvPicPr>"
              "<pic:cNvPr id=\"0\" name=\"Picture 1\" /><pic:cNvPicPr><a:picLocks noChangeAspect=\"1\" "
              "noChangeArrowheads=\"1\" /></pic:cNvPicPr></pic:nvPicPr><pic:blipFill><a:blip r:embed=\"rId5\" />"
              "<a:stretch><a:fillRect /></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\" />"
              "<a:ext cx=\"914400\" cy=\"457200\" /></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst /></a:prstGeom>"
              "<a:noFill /></pic:spPr></pic:pic></a:graphicData></a:graphic></wp:anchor>");
    // The second picture takes the next stacking height, and its last AddPicture argument of false
    // becomes behindDoc 0.
    EXPECT_TRUE(document.contains("relativeHeight=\"251624962\" behindDoc=\"0\""));
    EXPECT_TRUE(document.contains("<a:blip r:embed=\"rId6\" />"));
    // No flow paragraph on the page: the pictures get one of their own.
    EXPECT_TRUE(body(document).startsWith("<w:p><w:pPr></w:pPr><w:r><w:rPr><w:noProof /></w:rPr><w:drawing>"));

    const QByteArray relations = saved.part("word/_rels/document.xml.rels");
    const QByteArray officeRelations = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    // Pictures are numbered directly after the four fixed relationships, and the theme follows
    // them, so its identifier depends on the number of pictures: two pictures make it rId7.
    EXPECT_TRUE(relations.contains("<Relationship Id=\"rId5\" Type=\"" + officeRelations +
                                   "image\" Target=\"media/fImage1.png\" /><Relationship Id=\"rId6\" Type=\"" +
                                   officeRelations + "image\" Target=\"media/fImage2.png\" />"
                                   "<Relationship Id=\"rId7\" Type=\"" + officeRelations +
                                   "theme\" Target=\"theme/theme1.xml\" /></Relationships>"));
    const QByteArray types = saved.part("[Content_Types].xml");
    // The content type is declared per file extension, so two PNG parts still need a single entry.
    // A repeated extension would make the package invalid.
    EXPECT_EQ(types.count("<Default Extension=\"png\" ContentType=\"image/png\" />"), 1);
    EXPECT_TRUE(types.contains("<Override PartName=\"/word/theme/theme1.xml\" "
                               "ContentType=\"application/vnd.openxmlformats-officedocument.theme+xml\" />"));
    // The picture file goes into the package byte for byte, without being encoded again.
    EXPECT_EQ(saved.part("word/media/fImage1.png"), readFile(png));
    EXPECT_TRUE(saved.part("word/theme/theme1.xml").contains("<a:theme "));
    const QStringList names = saved.names();
    // Only the tail of the list is compared, from the styles on, since the parts before it are
    // covered by the test without pictures.
    EXPECT_EQ(names.mid(names.indexOf(QStringLiteral("word/styles.xml"))),
              QStringList({"word/styles.xml", "word/media/fImage1.png", "word/media/fImage2.png",
                           "word/theme/theme1.xml", "word/_rels/document.xml.rels", "[Content_Types].xml"}));
}

namespace {

// A 2 x 2 table: column 0 merged over both rows with a thin black top rule
// and a blue fill; the cell at row 0, column 1 centred in both directions;
// the one below it empty and without rules.
DocTableInput mergedTable()
{
    DocTableInput input;
    // The band is in page pixels and is as wide as the columns together, 250 + 350 = 600, and as
    // high as the rows, 100 + 100 = 200. The boxes of lines and cells below count from the band's
    // top left corner instead.
    input.band = DocBox{300, 0, 900, 200};
    input.columnWidths = {250, 350};
    input.rowHeights = {100, 100};
    DocSpan bold = makeSpan(QStringLiteral("Left"), 0, 0, 100, 50, 11.0f, QStringLiteral("Liberation Serif"));
    bold.bold = true;
    // "Mid" spans x 375 to 475 and y 25 to 75. Its centre (425, 50) is also the centre of its
    // cell, which runs from 250 to 600 and 0 to 100, and this is what makes it centred both ways.
    input.lines = {makeLine({bold}), makeLine({makeSpan(QStringLiteral("Mid"), 375, 25, 475, 75, 10.0f)})};
    DocRuledCell left;
    left.box = DocBox{0, 0, 250, 200};
    // Side 0 is the top rule. Colours here have the alpha in the highest byte and blue in the
    // lowest, so the fill 0xFF0000FF is written as 0000FF.
    left.borderColor[0] = 0xFF000000;
    left.fill = 0xFF0000FF;
    input.ruledCells = {left};
    input.gridCells = {makeGridCell(0, 0, DocBox{0, 0, 250, 200}, 0, 0, 1),
                       makeGridCell(0, 1, DocBox{250, 0, 600, 100}, 1)};
    return input;
}

} // namespace

// The texts of the w:t elements in document order.
QStringList textsInOrder(const QByteArray &xml)
{
    QStringList texts;
    // The search text is only a prefix, so it also stops at tabs and tables; the check on the
    // character after its four bytes sorts those out. Advancing by one byte is enough to get past
    // the current match.
    for (qsizetype at = xml.indexOf("<w:t"); at >= 0; at = xml.indexOf("<w:t", at + 1)) {
        const qsizetype open = xml.indexOf('>', at);
        if (xml.at(at + 4) != '>' && xml.at(at + 4) != ' ')
            continue; // <w:tab />, <w:tbl>, ...
        // Takes the bytes between the start tag's closing bracket and the end tag. Entities such
        // as &amp; stay as they are, so the function suits texts without escaped characters.
        texts.append(QString::fromUtf8(xml.mid(open + 1, xml.indexOf("</w:t>", open) - open - 1)));
    }
    return texts;
}

TEST(DocxWriter, TextBoxesAreReadWhereTheyStandOnThePage)
{
    A4Writer a4;
    CDocxWriter &writer = a4.writer;
    // Lines at 0 and 600 px (0 and 2880 twips), a table band from 1000 px
    // (4800 twips).
    const QList<DocLine> lines{makeLine({makeSpan(QStringLiteral("alpha"), 0, 0, 200, 50, 10.0f)}),
                               makeLine({makeSpan(QStringLiteral("beta"), 0, 600, 200, 650, 10.0f)})};
    // The flow area ends at y = 1000, exactly where the table's band begins, so lines and table do
    // not overlap.
    ASSERT_TRUE(writer.AddTextFlow(lines, cellPerLine(lines), DocBox{0, 0, 2480, 1000}, false));
    DocTableInput table = mergedTable();
    // Only the band moves. The cells and lines of the table are relative to it and keep their
    // coordinates.
    table.band = DocBox{300, 1000, 900, 1200};
    ASSERT_TRUE(writer.AddTable(table));
    // Each box is 2880 twips wide and 400 high, and only its top varies. The assertion returns
    // from the lambda alone, so a rejected box would show up later as a missing text.
    const auto addBox = [&](const QString &text, int top) {
        const QList<DocLine> boxLines{makeLine({makeSpan(text, 0, 0, 200, 50, 10.0f)})};
        ASSERT_TRUE(writer.AddTextBox(boxLines, cellPerLine(boxLines), 1440, top, 4320, top + 400));
    };
    // The boxes are added in an order that differs from their order on the page, so the expected
    // sequence can come only from their positions.
    addBox(QStringLiteral("lower"), 9000); // below everything: after the table
    addBox(QStringLiteral("middle"), 1440); // between the lines
    addBox(QStringLiteral("upper"), 0); // level with the first line
    addBox(QStringLiteral("above-table"), 3600); // between the second line and the table
    SavedDocx saved;
    save(writer, saved);
    ASSERT_EQ(saved.result, 1);
    const QByteArray document = saved.part("word/document.xml");
    // "upper" and "alpha" both start at 0, and the box comes first on such a tie. "middle" at 1440
    // falls between the lines at 0 and 2880, "above-table" at 3600 between 2880 and the table at
    // 4800.
    EXPECT_EQ(textsInOrder(body(document)), QStringList({"upper", "alpha", "middle", "beta", "above-table", "Left",
                                                         "Mid", "lower"}));
    // The box before the table stays out of it; the one below ends the page.
    const QByteArray tableXml = firstElement(document, "w:tbl");
    EXPECT_FALSE(tableXml.contains("<w:pict>"));
    // The space in the second search keeps "<v:shape " from matching the shape type itself. One
    // definition serves the four boxes even though they are spread over several paragraphs.
    EXPECT_EQ(document.count("<v:shapetype "), 1);
    EXPECT_LT(document.indexOf("<v:shapetype "), document.indexOf("<v:shape "));
    EXPECT_EQ(xmlProblem(document), QString());
}

TEST(DocxWriter, TablesWithMergesBordersShadingAndAlignment)
{
    A4Writer a4;
    CDocxWriter &writer = a4.writer;
    ASSERT_TRUE(writer.AddTable(mergedTable()));
    SavedDocx saved;
    save(writer, saved);
    ASSERT_EQ(saved.result, 1);
    // The common tail of a border without a line, including the end of its tag. Each use puts the
    // name of the side in front.
    const QByteArray noRule = "w:val=\"none\" w:sz=\"0\" w:space=\"0\" w:color=\"auto\" />";
    // Both rows are 100 pixels high, 100 * 4.8 = 480 twips, and exact, so text cannot stretch
    // them.
    const QByteArray rowHeight = "<w:trPr><w:trHeight w:val=\"480\" w:hRule=\"exact\" /></w:trPr>";
    // The band's left edge of 300 pixels gives the indent of 1440 twips, and the columns of 250
    // and 350 pixels give 1200 and 1680, together the table width of 2880. Unlike flow text, the
    // runs in these cells name their font and size directly: 11 points as 22 and 10 points as 20
    // half points.
    const QByteArray expected =
        "<w:tbl><w:tblPr><w:tblStyle w:val=\"TableGrid\" /><w:tblW w:w=\"2880\" w:type=\"dxa\" />"
        "<w:tblInd w:w=\"1440\" w:type=\"dxa\" /><w:tblBorders><w:top " + noRule + "<w:left " + noRule +
        "<w:bottom " + noRule + "<w:right " + noRule + "<w:insideH " + noRule + "<w:insideV " + noRule +
        "</w:tblBorders><w:tblLayout w:type=\"fixed\" /><w:tblLook w:val=\"04A0\" /></w:tblPr>"
        "<w:tblGrid><w:gridCol w:w=\"1200\" /><w:gridCol w:w=\"1680\" /></w:tblGrid>"
        "<w:tr>" + rowHeight +
        "<w:tc><w:tcPr><w:tcW w:w=\"1200\" w:type=\"dxa\" /><w:vMerge w:val=\"restart\" /><w:tcBorders>"
        "<w:top w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\" /></w:tcBorders>"
        "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"0000FF\" /></w:tcPr>"
        "<w:p><w:pPr><w:spacing w:line=\"240\" w:lineRule=\"exact\" /><w:jc w:val=\"left\" /><w:rPr>"
        "<w:rFonts w:ascii=\"Liberation Serif\" w:hAnsi=\"Liberation Serif\" w:cs=\"Liberation Serif\" /><w:b />"
        "</w:rPr></w:pPr><w:r><w:rPr><w:rFonts w:ascii=\"Liberation Serif\" w:hAnsi=\"Liberation Serif\" "
        "w:cs=\"Liberation Serif\" /><w:b /><w:sz w:val=\"22\" /></w:rPr><w:t>Left</w:t></w:r></w:p></w:tc>"
        "<w:tc><w:tcPr><w:tcW w:w=\"1680\" w:type=\"dxa\" /><w:vAlign w:val=\"center\" /></w:tcPr>"
        "<w:p><w:pPr><w:spacing w:line=\"360\" w:lineRule=\"exact\" /><w:jc w:val=\"center\" /><w:rPr>"
        "<w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\" w:cs=\"Arial\" /></w:rPr></w:pPr><w:r><w:rPr>"
        "<w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\" w:cs=\"Arial\" /><w:sz w:val=\"20\" /></w:rPr>"
        "<w:t>Mid</w:t></w:r></w:p></w:tc></w:tr>"
        "<w:tr>" + rowHeight +
        // the merge goes on; its top rule is not drawn again inside it
        "<w:tc><w:tcPr><w:tcW w:w=\"1200\" w:type=\"dxa\" /><w:vMerge /><w:tcBorders></w:tcBorders>"
        "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"0000FF\" /></w:tcPr><w:p><w:pPr></w:pPr></w:p></w:tc>"
        "<w:tc><w:tcPr><w:tcW w:w=\"1680\" w:type=\"dxa\" /></w:tcPr><w:p><w:pPr></w:pPr></w:p></w:tc></w:tr>"
        "</w:tbl>";
    const QByteArray document = saved.part("word/document.xml");
    EXPECT_EQ(firstElement(document, "w:tbl"), expected);
    // The page's only item is a table: an empty paragraph follows it.
    EXPECT_TRUE(body(document).endsWith("</w:tbl><w:p><w:pPr></w:pPr></w:p>" + QByteArray(sectionA4)));
}

TEST(DocxWriter, TableColumnMergeWritesOneCellWithGridSpan)
{
    A4Writer a4;
    CDocxWriter &writer = a4.writer;
    DocTableInput input = mergedTable();
    // Turns the merge over two rows into one over two columns. The second grid cell has to go,
    // because the wider first cell now covers its place, and the table shrinks to the single row
    // that is left.
    input.gridCells[0].extraRows = 0;
    input.gridCells[0].extraColumns = 1;
    input.gridCells.removeLast();
    input.rowHeights = {100};
    ASSERT_TRUE(writer.AddTable(input));
    SavedDocx saved;
    save(writer, saved);
    ASSERT_EQ(saved.result, 1);
    const QByteArray table = firstElement(saved.part("word/document.xml"), "w:tbl");
    // A column merge leaves out the covered cell altogether, whereas a row merge still writes a
    // cell in each row it crosses. The remaining cell is as wide as both columns, 1200 + 1680 =
    // 2880.
    EXPECT_EQ(table.count("<w:tc>"), 1);
    EXPECT_TRUE(table.contains("<w:tcPr><w:tcW w:w=\"2880\" w:type=\"dxa\" /><w:gridSpan w:val=\"2\" />"
                               "<w:tcBorders>"));
    // Without extra rows neither the start nor the continuation of a vertical merge may appear.
    EXPECT_FALSE(table.contains("w:vMerge"));
}

TEST(DocxWriter, ColumnsAreATableOfOneRowWithoutBordersOrMarginsAndACellPerColumn)
{
    A4Writer a4;
    CDocxWriter &writer = a4.writer;
    // Two columns from the page's top: x 0..1280 (6144 twips) and
    // 1280..2480 (5760), each line at its column's left edge.
    const QList<DocLine> left{makeLine({makeSpan(QStringLiteral("Left"), 0, 0, 200, 50, 10.0f)})};
    // The line's box is in page coordinates, not relative to its column: it starts at 1280 like
    // the column itself, so nothing has to fill a gap before the text.
    const QList<DocLine> right{makeLine({makeSpan(QStringLiteral("Right"), 1280, 0, 1500, 50, 10.0f)})};
    const DocTextStrip strip{{DocTextColumn{DocBox{0, 0, 1280, 3508}, left, cellPerLine(left)},
                              DocTextColumn{DocBox{1280, 0, 2480, 3508}, right, cellPerLine(right)}}};
    // This form of the call takes strips of columns. The strip's two columns must come out side by
    // side in one table row.
    ASSERT_TRUE(writer.AddTextFlow({strip}, DocBox{0, 0, 2480, 3508}, true));
    SavedDocx saved;
    save(writer, saved);
    ASSERT_EQ(saved.result, 1);
    const QByteArray noRule = "w:val=\"none\" w:sz=\"0\" w:space=\"0\" w:color=\"auto\" />";
    // The tail of a cell margin of zero. Without it a reader applies its default margins at the
    // left and right, which would shift the text away from its column's edge.
    const QByteArray noMargin = "w:w=\"0\" w:type=\"dxa\" />";
    // The table starts at the page's left edge and therefore has no indent. Its width is 6144 +
    // 5760 = 11904 twips, the full page. The cells use the numbered styles of the flow, unlike the
    // cells written by AddTable.
    const QByteArray expected =
        "<w:tbl><w:tblPr><w:tblW w:w=\"11904\" w:type=\"dxa\" /><w:tblBorders><w:top " + noRule + "<w:left " +
        noRule + "<w:bottom " + noRule + "<w:right " + noRule + "<w:insideH " + noRule + "<w:insideV " + noRule +
        "</w:tblBorders><w:tblLayout w:type=\"fixed\" /><w:tblCellMar><w:top " + noMargin + "<w:left " + noMargin +
        "<w:bottom " + noMargin + "<w:right " + noMargin + "</w:tblCellMar></w:tblPr>"
        "<w:tblGrid><w:gridCol w:w=\"6144\" /><w:gridCol w:w=\"5760\" /></w:tblGrid><w:tr>"
        "<w:tc><w:tcPr><w:tcW w:w=\"6144\" w:type=\"dxa\" /></w:tcPr><w:p><w:pPr><w:pStyle w:val=\"Para0\" />"
        "</w:pPr>" + runXml(1, "<w:t>Left</w:t>") + "</w:p></w:tc>"
        "<w:tc><w:tcPr><w:tcW w:w=\"5760\" w:type=\"dxa\" /></w:tcPr><w:p><w:pPr><w:pStyle w:val=\"Para0\" />"
        "</w:pPr>" + runXml(1, "<w:t>Right</w:t>") + "</w:p></w:tc></w:tr></w:tbl>";
    const QByteArray document = saved.part("word/document.xml");
    EXPECT_EQ(firstElement(document, "w:tbl"), expected);
    // The columns end the page: an empty paragraph follows them.
    EXPECT_TRUE(body(document).endsWith("</w:tbl><w:p><w:pPr></w:pPr></w:p>" + QByteArray(sectionA4)));
}

TEST(DocxWriter, ColumnsRightOfThePageEdgeAreIndented)
{
    A4Writer a4;
    CDocxWriter &writer = a4.writer;
    QList<DocTextColumn> columns;
    // The columns cover x 300 to 1000 and 1000 to 1700, so the second begins where the first ends.
    // Each line starts at its own column's left edge.
    for (int x : {300, 1000}) {
        const QList<DocLine> lines{makeLine({makeSpan(QStringLiteral("x"), x, 0, x + 100, 50, 10.0f)})};
        columns.append(DocTextColumn{DocBox{x, 0, x + 700, 3508}, lines, cellPerLine(lines)});
    }
    ASSERT_TRUE(writer.AddTextFlow({DocTextStrip{columns}}, DocBox{0, 0, 2480, 3508}, true));
    SavedDocx saved;
    save(writer, saved);
    ASSERT_EQ(saved.result, 1);
    // The indent is 300 * 4.8 = 1440 twips and the width 1400 * 4.8 = 6720. Only the start of the
    // table is compared, since the previous test covers the rest.
    EXPECT_TRUE(firstElement(saved.part("word/document.xml"), "w:tbl")
                    .startsWith("<w:tbl><w:tblPr><w:tblW w:w=\"6720\" w:type=\"dxa\" />"
                                "<w:tblInd w:w=\"1440\" w:type=\"dxa\" /><w:tblBorders>"));
}

namespace {

// The grid columns each row of a written table covers (the sum of its
// cells' spans).
QList<int> rowGridWidths(const QByteArray &table)
{
    // Works on the written text by position: rows are bounded by their end tag, cells by theirs.
    // The full tags are searched, so "<w:tr>" does not stop at "<w:trPr>" nor "<w:tc>" at
    // "<w:tcPr>". A table nested in a cell would upset the count.
    QList<int> widths;
    for (int row = table.indexOf("<w:tr>"); row >= 0; row = table.indexOf("<w:tr>", row + 1)) {
        const QByteArray spanKey = "<w:gridSpan w:val=\"";
        const int end = table.indexOf("</w:tr>", row);
        int columns = 0;
        for (int cell = table.indexOf("<w:tc>", row); cell >= 0 && cell < end; cell = table.indexOf("<w:tc>", cell + 1)) {
            const int cellEnd = table.indexOf("</w:tc>", cell);
            const int span = table.indexOf(spanKey, cell);
            const int value = span + int(spanKey.size());
            // The span search runs on to the end of the table, so a hit counts only if it lies
            // before the end of this cell; otherwise it belongs to a later one and this cell
            // covers one column. A row with a cell of span 2 and a plain cell gives 3.
            columns += span >= 0 && span < cellEnd ? table.mid(value, table.indexOf('"', value) - value).toInt() : 1;
        }
        widths.append(columns);
    }
    return widths;
}

} // namespace

// A grid cell reaching across cells an earlier merge covers (a line of text
// running over a shaded column three rows high) ends before them: every row
// keeps the table's three columns, and the shaded column stays one merge.
// Overlapping merges gave the middle row a fourth, shaded cell past the
// table's right edge.
TEST(DocxWriter, MergeOverCellsAnEarlierMergeCoversEndsBeforeThem)
{
    A4Writer a4;
    CDocxWriter &writer = a4.writer;
    DocTableInput input;
    input.band = DocBox{300, 0, 900, 300};
    input.columnWidths = {200, 200, 200};
    input.rowHeights = {100, 100, 100};
    input.lines = {makeLine({makeSpan(QStringLiteral("Runs across"), 10, 110, 300, 190, 10.0f)})};
    // The shaded column is the third one, x 400 to 600, over the full height of 300.
    input.ruledCells = {ruledCell(400, 0, 600, 300, 0xFFB2B2B2)};
    // The third entry covers column 2 in the three rows. The fourth, in row 1, asks for two extra
    // columns and so reaches into that column, while the last one stops before it. The entry from
    // the earlier row must win.
    input.gridCells = {makeGridCell(0, 0, DocBox{0, 0, 200, 100}, -1), makeGridCell(0, 1, DocBox{200, 0, 400, 100}, -1),
                       makeGridCell(0, 2, DocBox{400, 0, 600, 300}, -1, 0, 2, 0),
                       makeGridCell(1, 0, DocBox{0, 100, 600, 200}, 0, -1, 0, 2),
                       makeGridCell(2, 0, DocBox{0, 200, 400, 300}, -1, -1, 0, 1)};
    ASSERT_TRUE(writer.AddTable(input));
    SavedDocx saved;
    save(writer, saved);
    ASSERT_EQ(saved.result, 1);
    const QByteArray table = firstElement(saved.part("word/document.xml"), "w:tbl");
    // Row 0 has three single cells; rows 1 and 2 each have a cell of two columns and the shaded
    // one.
    EXPECT_EQ(rowGridWidths(table), QList<int>({3, 3, 3}));
    EXPECT_EQ(table.count("<w:shd "), 3); // the shaded column, in each of its rows
    // One start and two continuations make a single merge over three rows. A second start would
    // mean that the shaded column had been split at the line of text.
    EXPECT_EQ(table.count("<w:vMerge w:val=\"restart\" />"), 1);
    EXPECT_EQ(table.count("<w:vMerge />"), 2);
    // The text keeps its cell, now two columns wide.
    const int text = table.indexOf("Runs across");
    ASSERT_GT(text, 0);
    // Both searches run backwards from the text. If the nearest span of 2 lies after the nearest
    // row start, it belongs to the text's own row and not to an earlier one.
    EXPECT_GT(table.lastIndexOf("<w:gridSpan w:val=\"2\" />", text), table.lastIndexOf("<w:tr>", text));
}

TEST(DocxWriter, PagesWithoutParagraphsStillEndTheirSections)
{
    QTemporaryDir temp;
    CDocxWriter writer;
    ASSERT_TRUE(writer.Begin(3, temp.path()));
    // An empty page still has to appear in the document, so it needs a paragraph of its own to
    // hold its section.
    ASSERT_TRUE(writer.SetPageSize(1, 300, 2480, 3508)); // nothing on it
    ASSERT_TRUE(writer.SetPageSize(2, 300, 2480, 3508));
    // A table cannot hold section properties, so the section of page 2 must go into a paragraph
    // written after the table.
    ASSERT_TRUE(writer.AddTable(mergedTable()));
    // The last page is empty too, but its section is a child of the body, and the paragraph before
    // it stays without one.
    ASSERT_TRUE(writer.SetPageSize(3, 300, 3300, 2550));
    SavedDocx saved;
    save(writer, saved);
    ASSERT_EQ(saved.result, 1);
    const QByteArray section = "<w:p><w:pPr>" + QByteArray(sectionA4) + "</w:pPr></w:p>";
    const QByteArray text = body(saved.part("word/document.xml"));
    // The table follows the first section directly, so no stray paragraph may be written at the
    // top of page 2, where it would push the table down.
    EXPECT_TRUE(text.startsWith(section + "<w:tbl>"));
    EXPECT_TRUE(text.endsWith("</w:tbl>" + section + "<w:p><w:pPr></w:pPr></w:p>" + sectionLetterLandscape));
    // Exactly one section per page; one more would show as an additional page.
    EXPECT_EQ(text.count("<w:sectPr>"), 3);
}

TEST(DocxWriter, ParagraphStyleCarriesIndentsTabsBordersAndShading)
{
    A4Writer a4;
    CDocxWriter &writer = a4.writer;
    CParaAtt att;
    // Sets the defaults first. Fields that the test does not touch, such as the alignment of the
    // second tab stop, are compared with the values they have after this call.
    att.Reset();
    // The low four bits hold the horizontal alignment and are cleared before the new value goes
    // in. With the highest bit set, the style has no w:wordWrap element, which the default
    // attributes do write as false.
    att.alignWord = (att.alignWord & ~0x0Fu) | AlignRight | 0x80000000u; // wrapping allowed
    // Bits 8 to 15 hold the vertical alignment; the value 2 there is written as the text alignment
    // "center".
    att.alignWord = (att.alignWord & ~0xFF00u) | 2u << 8; // centred vertically
    // A negative first line becomes a hanging indent, and the left indent grows by the same
    // amount: 720 + 360 = 1080, with 360 hanging.
    att.firstLineIndent = -360;
    att.leftIndent = 720;
    att.rightIndent = 100;
    att.lineRule = LineAtLeast;
    // Written as whole twips, so 300.4 becomes 300.
    att.lineSpacing = 300.4;
    att.spaceBefore = 120;
    att.tabPositions[0] = 1440;
    att.tabAlignments[0] = AlignCenter;
    att.tabPositions[1] = 2880;
    att.borderSides = 1 | 2; // top and bottom
    att.borderStyle = 0x201; // double
    att.borderWidth = 40;
    // Entry 0 is the top side. 40 twips are written as 2 points, while the bottom border, whose
    // entry is not set, gets 0.
    att.borderSpacing[0] = 40;
    // Red is in the lowest byte here, so 0x0000FF comes out as FF0000. This is the reverse of the
    // cell colours in DocTableInput.
    att.borderColor = 0x0000FF;
    att.barColor = 0x00FF00;
    // Together with ParaRightToLeft the AlignRight set above is expected as "left".
    // ParaWidowControl removes the w:widowControl element that the default attributes write as
    // false.
    att.flags = ParaKeepNext | ParaRightToLeft | ParaWidowControl;
    // The returned index is the number in the style's name, so 0 means Para0. No text is added: a
    // registered set is written to the styles even if no paragraph uses it.
    ASSERT_EQ(writer.AddParaAtt(att), 0);
    SavedDocx saved;
    save(writer, saved);
    ASSERT_EQ(saved.result, 1);
    EXPECT_TRUE(saved.part("word/styles.xml")
                    .contains("w:styleId=\"Para0\"><w:name w:val=\"ParaAttribute0\" /><w:pPr><w:keepNext />"
                              "<w:pBdr><w:top w:val=\"double\" w:sz=\"4\" w:space=\"2\" w:color=\"FF0000\" />"
                              "<w:bottom w:val=\"double\" w:sz=\"4\" w:space=\"0\" w:color=\"FF0000\" /></w:pBdr>"
                              "<w:shd w:val=\"solid\" w:color=\"auto\" w:fill=\"00FF00\" />"
                              "<w:tabs><w:tab w:val=\"center\" w:pos=\"1440\" /><w:tab w:val=\"left\" w:pos=\"2880\" />"
                              "</w:tabs><w:spacing w:before=\"120\" w:line=\"300\" w:lineRule=\"atLeast\" />"
                              "<w:ind w:left=\"1080\" w:right=\"100\" w:hanging=\"360\" /><w:jc w:val=\"left\" />"
                              "<w:textAlignment w:val=\"center\" /></w:pPr><w:rPr></w:rPr></w:style>"))
        << saved.part("word/styles.xml").constData();
}

TEST(DocxWriter, BorderStyleAndShadingPatternNames)
{
    // 257 is 0x101 and gives the same name as 1. The code 3 has no name of its own and falls back
    // to "nil", as 0 does.
    const struct { int code; const char *name; } borders[] = {
        {0, "nil"}, {1, "single"}, {2, "dotted"}, {4, "dashed"}, {5, "dotDash"}, {9, "dotDotDash"}, {3, "nil"},
        {0x201, "double"}, {0x301, "thickThinSmallGap"}, {0x401, "thinThickSmallGap"},
        {0x501, "thinThickThinSmallGap"}, {257, "single"}};
    // Compares the characters of the names and not the pointers. The code is printed on failure,
    // since the cases share one line.
    for (const auto &b : borders)
        EXPECT_STREQ(DocxBorderStyleName(b.code), b.name) << b.code;
    // A pattern of -1 selects the name by the alpha value: 38 gives "pct37", and 200 gives
    // "solid". With a pattern number the cases keep alpha at 255. The numbers 9 and 99 both give
    // "pct12", and 7 and 26 share "pct60".
    const struct { int pattern, alpha; const char *name; } patterns[] = {
        {0, 255, "solid"}, {1, 255, "pct5"}, {7, 255, "pct60"}, {26, 255, "pct60"}, {21, 255, "thinDiagCross"},
        {40, 255, "diagStripe"}, {-1, 35, "pct35"}, {-1, 38, "pct37"}, {-1, 85, "pct85"}, {-1, 200, "solid"},
        {9, 255, "pct12"}, {99, 255, "pct12"}};
    for (const auto &p : patterns)
        EXPECT_STREQ(DocxShadingPatternName(p.pattern, p.alpha), p.name) << p.pattern << " " << p.alpha;
}
