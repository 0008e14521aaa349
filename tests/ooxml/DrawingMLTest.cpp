// The DrawingML writer in its two flavours and the default theme part.

#include "BrXmlPackage.h"
#include "BrXmlStream.h"
#include "BrXmlWriter.h"
#include "DefaultTheme.h"
#include "DrawingMLWriter.h"
#include "OoxmlNames.h"
#include "PackageReader.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks the DrawingML writer by building small element trees in memory, serialising the element
// under test and comparing the bytes with literal XML, so attribute order, spacing and the form of
// empty elements all count. Each shape, picture or frame test fills a plain description struct,
// passes it with a parent element to the writer, and serialises what was added under that parent.
// The theme tests take a longer path: they write the part into a package, zip it, read the entry
// back and pick out attribute values. A null element is recorded here as a failure instead of
// being dereferenced, and the stream is returned with nothing written to it.
QByteArray written(const CBrXmlElement *element)
{
    CBrXmlStream stream;
    EXPECT_NE(element, nullptr);
    if (element) {
        EXPECT_TRUE(element->Write(stream));
    }
    return stream.GetBytes();
}

// The rectangle text frame of a slide, as the presentation writer fills it.
void fillTextFrame(CBrDMLShape &shape)
{
    shape.id = 6;
    shape.name = QStringLiteral("Rect 3");
    shape.lockGrouping = true;
    shape.lockArrowheads = true;
    // The order is x, y, width, height. The width is above 2147483647, so it comes out right only
    // if extents stay 64-bit all the way to the text.
    shape.transform = {1000, 2000, 3000000000LL, 4000};
    // For colours -1 means none, while 0 is black. A fill of -1 still produces an explicit
    // a:noFill.
    shape.fillColor = -1;
    shape.hasLine = true;
    // A width of -1 leaves out the w attribute, but a:ln itself is still written because hasLine
    // is set.
    shape.lineWidth = -1;
    shape.lineColor = -1;
}

// Leaves hasLine and compressionState at their defaults, so the first expected picture has neither
// a:ln nor cstate until the test sets them.
void fillPicture(CBrDMLPicture &picture)
{
    picture.id = 1;
    picture.name = QStringLiteral("Picture 2");
    picture.blipId = "rId5";
    picture.transform = {0, 0, 100, 50};
}

} // namespace

// Compares the whole element, which also pins the two forms of empty element: a:avLst closes
// itself, while p:nvPr gets a start and an end tag.
TEST(DrawingML, ShapeWithoutFillOrLineWidthExactly)
{
    CBrXmlWriter xml;
    CBrDMLWriter writer(xml, nullptr, DmlFlavour::Presentation);
    CBrXmlElement tree("p:spTree");
    CBrDMLShape shape;
    fillTextFrame(shape);
    EXPECT_EQ(written(writer.WriteShape(&tree, shape)),
              QByteArray("<p:sp><p:nvSpPr><p:cNvPr id=\"6\" name=\"Rect 3\" />"
                         "<p:cNvSpPr><a:spLocks noGrp=\"1\" noChangeArrowheads=\"1\" /></p:cNvSpPr><p:nvPr></p:nvPr>"
                         "</p:nvSpPr><p:spPr><a:xfrm><a:off x=\"1000\" y=\"2000\" /><a:ext cx=\"3000000000\" "
                         "cy=\"4000\" /></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst /></a:prstGeom><a:noFill />"
                         "<a:ln><a:noFill /></a:ln></p:spPr></p:sp>"));
}

TEST(DrawingML, FillAndLineByValue)
{
    // One combination of fill colour, line width and line colour, with the XML it must give.
    struct Case
    {
        std::int32_t fill;
        std::int32_t width;
        std::int32_t line;
        QByteArray properties; // what follows a:prstGeom in p:spPr
    };
    // Colours hold red in the lowest byte, so the writer has to swap the bytes: 0x00FF8000 has red
    // 00, green 80 and blue FF and becomes 0080FF, and 0x000000FF becomes FF0000. The rows also
    // separate 0 from -1: colour 0 is solid black and width 0 is written as w="0".
    const Case cases[] = {
        {-1, -1, -1, "<a:noFill /><a:ln><a:noFill /></a:ln>"},
        {0x00FF8000, 0, -1, "<a:solidFill><a:srgbClr val=\"0080FF\" /></a:solidFill><a:ln w=\"0\"><a:noFill /></a:ln>"},
        {0, 12700, 0x000000FF,
         "<a:solidFill><a:srgbClr val=\"000000\" /></a:solidFill><a:ln w=\"12700\"><a:solidFill>"
         "<a:srgbClr val=\"FF0000\" /></a:solidFill></a:ln>"},
    };
    for (const Case &c : cases) {
        CBrXmlWriter xml;
        CBrDMLWriter writer(xml, nullptr, DmlFlavour::Presentation);
        CBrXmlElement tree("p:spTree");
        CBrDMLShape shape;
        shape.fillColor = c.fill;
        // Without this flag no a:ln is expected at all, whatever the width and colour say. hasFill
        // needs no such line, as it is on by default.
        shape.hasLine = true;
        shape.lineWidth = c.width;
        shape.lineColor = c.line;
        const QByteArray xmlBytes = written(writer.WriteShape(&tree, shape));
        const QByteArray geometry = "<a:prstGeom prst=\"rect\"><a:avLst /></a:prstGeom>";
        // Anchoring the match between the geometry and the closing p:spPr proves that fill comes
        // before line and that nothing else is written around them.
        EXPECT_TRUE(xmlBytes.contains(geometry + c.properties + "</p:spPr>")) << xmlBytes.constData();
    }
}

// Writes one description through both flavours. The Picture flavour declares the pic namespace on
// its root and adds noChangeArrowheads; the Presentation flavour has neither, but needs a p:nvPr
// after p:cNvPicPr.
TEST(DrawingML, PictureInBothFlavours)
{
    CBrDMLPicture picture;
    fillPicture(picture);

    CBrXmlWriter xml;
    CBrXmlElement data("a:graphicData");
    CBrDMLWriter wordWriter(xml, nullptr, DmlFlavour::Picture);
    EXPECT_EQ(written(wordWriter.WritePicture(&data, picture)),
              QByteArray("<pic:pic xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
                         "<pic:nvPicPr><pic:cNvPr id=\"1\" name=\"Picture 2\" /><pic:cNvPicPr>"
                         "<a:picLocks noChangeAspect=\"1\" noChangeArrowheads=\"1\" /></pic:cNvPicPr></pic:nvPicPr>"
                         "<pic:blipFill><a:blip r:embed=\"rId5\" /><a:stretch><a:fillRect /></a:stretch>"
                         "</pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\" /><a:ext cx=\"100\" cy=\"50\" />"
                         "</a:xfrm><a:prstGeom prst=\"rect\"><a:avLst /></a:prstGeom><a:noFill /></pic:spPr>"
                         "</pic:pic>"));

    // These settings apply only to the second write. The line colour is left unset, so the
    // zero-width line is expected to contain a:noFill.
    picture.compressionState = "print";
    picture.hasLine = true;
    picture.lineWidth = 0;
    CBrXmlElement tree("p:spTree");
    CBrDMLWriter slideWriter(xml, nullptr, DmlFlavour::Presentation);
    EXPECT_EQ(written(slideWriter.WritePicture(&tree, picture)),
              QByteArray("<p:pic><p:nvPicPr><p:cNvPr id=\"1\" name=\"Picture 2\" /><p:cNvPicPr>"
                         "<a:picLocks noChangeAspect=\"1\" /></p:cNvPicPr><p:nvPr></p:nvPr></p:nvPicPr>"
                         "<p:blipFill><a:blip r:embed=\"rId5\" cstate=\"print\" /><a:stretch><a:fillRect />"
                         "</a:stretch></p:blipFill><p:spPr><a:xfrm><a:off x=\"0\" y=\"0\" /><a:ext cx=\"100\" "
                         "cy=\"50\" /></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst /></a:prstGeom><a:noFill />"
                         "<a:ln w=\"0\"><a:noFill /></a:ln></p:spPr></p:pic>"));
}

// A shape in the Picture flavour gives a null result and must leave the parent untouched, so
// callers have to test the pointer before using it.
TEST(DrawingML, PictureFlavourHasNoShapes)
{
    CBrXmlWriter xml;
    CBrDMLWriter writer(xml, nullptr, DmlFlavour::Picture);
    CBrXmlElement parent("a:graphicData");
    CBrDMLShape shape;
    EXPECT_EQ(writer.WriteShape(&parent, shape), nullptr);
    EXPECT_EQ(parent.GetChildCount(), 0);
}

TEST(DrawingML, HyperlinkAndPlaceholder)
{
    CBrXmlWriter xml;
    CBrDMLWriter writer(xml, nullptr, DmlFlavour::Presentation);
    CBrXmlElement tree("p:spTree");
    CBrDMLShape shape;
    shape.id = 2;
    // The angle brackets check that attribute values are escaped.
    shape.name = QStringLiteral("Title <1>");
    shape.hyperlinkId = "rId7";
    shape.isPlaceholder = true;
    shape.placeholder.type = "title";
    shape.placeholder.index = 1;
    // Each of the next three settings removes one part of p:spPr: the transform, the preset
    // geometry and the fill. Turning hasFill off writes no fill element, unlike a colour of -1,
    // which writes a:noFill. The result is an empty p:spPr, which lets a placeholder take these
    // properties from its layout.
    shape.hasTransform = false;
    shape.preset.clear();
    shape.hasFill = false;
    EXPECT_EQ(written(writer.WriteShape(&tree, shape)),
              QByteArray("<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"Title &lt;1&gt;\"><a:hlinkClick r:id=\"rId7\" />"
                         "</p:cNvPr><p:cNvSpPr></p:cNvSpPr><p:nvPr><p:ph type=\"title\" idx=\"1\" /></p:nvPr>"
                         "</p:nvSpPr><p:spPr></p:spPr></p:sp>"));
}

TEST(DrawingML, TextBodyWithRunsExactly)
{
    CBrXmlWriter xml;
    CBrDMLWriter writer(xml, nullptr, DmlFlavour::Presentation);
    CBrXmlElement sp("p:sp");
    CBrDMLShape shape;
    shape.bodyProperties.wrap = "none";
    // Zero insets must be written out, because a missing inset attribute means the format's own
    // non-zero default margin.
    shape.bodyProperties.leftInset = shape.bodyProperties.topInset = 0;
    shape.bodyProperties.rightInset = shape.bodyProperties.bottomInset = 0;
    shape.bodyProperties.anchor = "t";
    auto *paragraph = new CBrDMLParagraph;
    auto *run = new CBrDMLTextRun;
    run->properties.language = "en-US";
    run->properties.alternativeLanguage = "ko-KR";
    // Sizes are in hundredths of a point, so 1200 is 12 pt.
    run->properties.size = 1200;
    run->properties.underline = "sng";
    run->properties.italic = true;
    run->properties.bold = true;
    run->properties.color = 0x00336699; // Windows order: red 0x99, green 0x66, blue 0x33
    run->properties.latinTypeface = QStringLiteral("Arial");
    run->properties.eastAsianTypeface = QStringLiteral("Arial");
    // Covers the three characters to be escaped; the quotes become &quot; even though this is
    // element text and not an attribute.
    run->text = QStringLiteral("a < b & \"c\"");
    paragraph->runs.Add(run);
    // Turns on a:endParaRPr, which follows the runs. Its unset underline, italic, bold and colour
    // must leave no trace in the output.
    paragraph->hasEndProperties = true;
    paragraph->endProperties.language = "zh-TW";
    paragraph->endProperties.alternativeLanguage = "en-US";
    paragraph->endProperties.size = 1200;
    shape.paragraphs.Add(paragraph);
    EXPECT_EQ(written(writer.WriteTextBody(&sp, shape)),
              QByteArray("<p:txBody><a:bodyPr wrap=\"none\" lIns=\"0\" tIns=\"0\" rIns=\"0\" bIns=\"0\" anchor=\"t\" />"
                         "<a:lstStyle /><a:p><a:r><a:rPr lang=\"en-US\" altLang=\"ko-KR\" sz=\"1200\" u=\"sng\" "
                         "i=\"1\" b=\"1\"><a:solidFill><a:srgbClr val=\"996633\" /></a:solidFill>"
                         "<a:latin typeface=\"Arial\" /><a:ea typeface=\"Arial\" /></a:rPr>"
                         "<a:t>a &lt; b &amp; &quot;c&quot;</a:t></a:r>"
                         "<a:endParaRPr lang=\"zh-TW\" altLang=\"en-US\" sz=\"1200\" /></a:p></p:txBody>"));
}

// The writer returns the inner a:graphicData and not the frame, so the caller can add its content
// after the call. That is why the test serialises the parent's first child instead of the returned
// element.
TEST(DrawingML, GraphicFrameReturnsTheDataToFill)
{
    CBrDMLGraphicData frame;
    frame.id = 5;
    frame.name = QStringLiteral("table");
    frame.lockGrouping = true;
    frame.uri = GraphicDataTable;
    frame.transform = {0, 0, 7000, 8000};

    CBrXmlWriter xml;
    CBrXmlElement tree("p:spTree");
    CBrDMLWriter slideWriter(xml, nullptr, DmlFlavour::Presentation);
    CBrXmlElement *data = slideWriter.WriteGraphicFrame(&tree, frame);
    ASSERT_NE(data, nullptr);
    data->AddChild("a:tbl");
    EXPECT_EQ(written(tree.GetChild(0)),
              QByteArray("<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"5\" name=\"table\" />"
                         "<p:cNvGraphicFramePr><a:graphicFrameLocks noGrp=\"1\" /></p:cNvGraphicFramePr>"
                         "<p:nvPr></p:nvPr></p:nvGraphicFramePr><p:xfrm><a:off x=\"0\" y=\"0\" />"
                         "<a:ext cx=\"7000\" cy=\"8000\" /></p:xfrm><a:graphic><a:graphicData "
                         "uri=\"http://schemas.openxmlformats.org/drawingml/2006/table\"><a:tbl></a:tbl>"
                         "</a:graphicData></a:graphic></p:graphicFrame>"));

    // With the same frame, the Picture flavour writes only a:graphic, with its own declaration of
    // the a namespace; the id, name, lock and transform do not appear.
    frame.uri = GraphicDataPicture;
    CBrXmlElement anchor("wp:anchor");
    CBrDMLWriter wordWriter(xml, nullptr, DmlFlavour::Picture);
    ASSERT_NE(wordWriter.WriteGraphicFrame(&anchor, frame), nullptr);
    EXPECT_EQ(written(anchor.GetChild(0)),
              QByteArray("<a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
                         "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
                         "</a:graphicData></a:graphic>"));
}

// The preset keeps its default here, which gives a rectangle in the other shape tests. Adding a
// path must suppress it, since a shape has either preset or custom geometry.
TEST(DrawingML, CustomGeometryReplacesThePreset)
{
    CBrXmlWriter xml;
    CBrDMLWriter writer(xml, nullptr, DmlFlavour::Presentation);
    CBrXmlElement tree("p:spTree");
    CBrDMLShape shape;
    shape.hasFill = false;
    auto *path = new CBrDMLShapePath;
    // Width and height set the coordinate space of the path's points, so (0, 20) and (10, 20) are
    // its two bottom corners.
    path->width = 10;
    path->height = 20;
    for (auto command : {CBrDMLPathChildItem::MoveTo, CBrDMLPathChildItem::LineTo, CBrDMLPathChildItem::Close}) {
        auto *item = new CBrDMLPathChildItem;
        item->command = command;
        // Close takes no point and is expected as an empty a:close.
        if (command != CBrDMLPathChildItem::Close) {
            auto *point = new BPoint;
            point->x = command == CBrDMLPathChildItem::LineTo ? 10 : 0;
            point->y = 20;
            item->points.Add(point);
        }
        path->items.Add(item);
    }
    shape.paths.Add(path);
    const QByteArray bytes = written(writer.WriteShape(&tree, shape));
    EXPECT_FALSE(bytes.contains("a:prstGeom"));
    EXPECT_TRUE(bytes.contains("<a:pathLst><a:path w=\"10\" h=\"20\"><a:moveTo><a:pt x=\"0\" y=\"20\" /></a:moveTo>"
                               "<a:lnTo><a:pt x=\"10\" y=\"20\" /></a:lnTo><a:close /></a:path></a:pathLst>"))
        << bytes.constData();
}

namespace {

// The part name stays theme1.xml whatever the number is, so the number can show only in the
// content. The zip has to be read before returning, because the temporary directory is deleted
// with its object.
QByteArray themePart(int number)
{
    QTemporaryDir temp;
    CBrXmlPackage package(temp.path());
    CBrXmlWriter writer;
    // EXPECT is used because the ASSERT macros return without a value and do not compile in a
    // function that returns one.
    EXPECT_TRUE(WriteTheme(package, writer, "ppt/theme/theme1.xml", number));
    const QString zipPath = temp.filePath(QStringLiteral("theme.zip"));
    EXPECT_TRUE(package.WriteZip(zipPath));
    return entryBytes(readZipEntries(zipPath), QStringLiteral("ppt/theme/theme1.xml"));
}

QStringList valuesOf(const QByteArray &xml, const char *element, const char *attribute)
{
    return attributeValues(xml, QLatin1String(element), QLatin1String(attribute));
}

} // namespace

// Number 1 gives the Office name and later ones count from one less than their number: 2 becomes
// "Converted Theme 1" and 4 becomes "Converted Theme 3".
TEST(DefaultTheme, FirstThemeIsOfficeThemeAndLaterOnesNumbered)
{
    const QByteArray first = themePart(1);
    EXPECT_EQ(xmlProblem(first), QString());
    EXPECT_TRUE(first.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<a:theme xmlns:a=\"http://schemas."
                                 "openxmlformats.org/drawingml/2006/main\" name=\"Office Theme\"><a:themeElements>"
                                 "<a:clrScheme name=\"Office\"><a:dk1><a:sysClr val=\"windowText\" lastClr=\"000000\" />"
                                 "</a:dk1><a:lt1><a:sysClr val=\"window\" lastClr=\"FFFFFF\" /></a:lt1>"));
    EXPECT_TRUE(first.endsWith("</a:themeElements><a:objectDefaults></a:objectDefaults>"
                               "<a:extraClrSchemeLst></a:extraClrSchemeLst></a:theme>"));
    EXPECT_EQ(valuesOf(themePart(2), "a:theme", "name"), QStringList{"Converted Theme 1"});
    EXPECT_EQ(valuesOf(themePart(4), "a:theme", "name"), QStringList{"Converted Theme 3"});
}

TEST(DefaultTheme, ColoursFontsAndFormats)
{
    const QByteArray theme = themePart(1);
    // Takes the first ten explicit colours, which are those of the colour scheme after dk1 and
    // lt1. Those two are a:sysClr elements and so are not in this list.
    EXPECT_EQ(valuesOf(theme, "a:srgbClr", "val").mid(0, 10),
              (QStringList{"1F497D", "EEECE1", "4F81BD", "C0504D", "9BBB59", "8064A2", "4BACC6", "F79646", "0000FF",
                           "800080"}));
    EXPECT_EQ(valuesOf(theme, "a:latin", "typeface"), (QStringList{"Gulim", "Gulim"}));
    const QStringList scripts = valuesOf(theme, "a:font", "script");
    const QStringList faces = valuesOf(theme, "a:font", "typeface");
    // There are 28 scripts for the major font and 28 for the minor one. ASSERT ends the test on
    // another count, since the loop below indexes by that split, up to 55.
    ASSERT_EQ(scripts.size(), 56);
    // Both halves must list the scripts in the same order, or comparing entry i with entry 28 + i
    // would pair different scripts.
    EXPECT_EQ(scripts.mid(0, 28), scripts.mid(28));
    EXPECT_EQ(scripts.first(), "Jpan");
    EXPECT_EQ(scripts.last(), "Uigh");
    // Collects the scripts whose face differs between the two fonts, each with the face from the
    // second half.
    QStringList differences;
    for (int i = 0; i < 28; ++i) {
        if (faces[i] != faces[28 + i])
            differences << scripts[i] + "=" + faces[28 + i];
    }
    EXPECT_EQ(differences, (QStringList{"Arab=Arial", "Hebr=Arial", "Thai=Cordia New", "Khmr=DaunPenh", "Viet=Arial"}));

    // Modifiers keep the order tint, shade, satMod.
    EXPECT_TRUE(theme.contains("<a:gs pos=\"40000\"><a:schemeClr val=\"phClr\"><a:tint val=\"45000\" />"
                               "<a:shade val=\"99000\" /><a:satMod val=\"350000\" /></a:schemeClr></a:gs>"));
    // Line widths are in EMU at 12700 to the point, so these are 0.75, 2 and 3 pt.
    EXPECT_EQ(valuesOf(theme, "a:ln", "w"), (QStringList{"9525", "25400", "38100"}));
    EXPECT_EQ(valuesOf(theme, "a:outerShdw", "dist"), (QStringList{"20000", "23000", "23000"}));
    // Percentages are in thousandths, so 38000 is 38% opacity.
    EXPECT_EQ(valuesOf(theme, "a:alpha", "val"), (QStringList{"38000", "35000", "35000"}));
    EXPECT_EQ(valuesOf(theme, "a:lin", "scaled"), (QStringList{"1", "0"}));
    // The first value is negative, so the offsets have to be written as signed numbers.
    EXPECT_EQ(valuesOf(theme, "a:fillToRect", "t"), (QStringList{"-80000", "50000"}));
    // Angles are in 60000ths of a degree, so 1200000 is 20 degrees.
    EXPECT_EQ(valuesOf(theme, "a:rot", "rev"), (QStringList{"0", "1200000"}));
    EXPECT_TRUE(theme.contains("<a:sp3d><a:bevelT w=\"63500\" h=\"25400\" /></a:sp3d>"));
    // The eleven stops belong to four gradients, three with three stops and the last with two;
    // each starts at 0 and ends at 100000.
    EXPECT_EQ(valuesOf(theme, "a:gs", "pos"),
              (QStringList{"0", "35000", "100000", "0", "80000", "100000", "0", "40000", "100000", "0", "100000"}));
}
