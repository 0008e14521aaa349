// The XML tree and part writer: exact bytes of elements, whole parts and
// parts streamed in slices.

#include "BrXmlStream.h"
#include "BrXmlWriter.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The line break after the declaration is CR LF, and it is part of the bytes compared below.
const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

// Writes one element straight to a memory stream. No writer takes part, so the result has no XML
// declaration.
QByteArray written(const CBrXmlElement &element)
{
    CBrXmlStream stream;
    // EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
    // returns one.
    EXPECT_TRUE(element.Write(stream));
    return stream.GetBytes();
}

bool wellFormed(const QByteArray &xml, QString *error = nullptr)
{
    QXmlStreamReader reader(xml);
    // An error also ends this loop. An element left open is noticed only at the end of the input,
    // so the whole text must be read before the result is judged.
    while (!reader.atEnd())
        reader.readNext();
    if (error)
        *error = reader.errorString();
    return !reader.hasError();
}

// Adds three paragraphs, each with an empty tag, a number attribute and text that needs escaping.
// Page 1 starts with the text "page 1 <0> & 'x'". Every streamed slice therefore exercises all
// these forms.
void addPage(CBrXmlElement *body, int page)
{
    for (int p = 0; p < 3; ++p) {
        CBrXmlElement *run = body->AddChild("w:p")->AddChild("w:r");
        run->AddChild("w:rPr")->AddChild("w:b", true)->AddAttribute("w:val", 1);
        run->AddChild("w:t")->SetText(QStringLiteral("page %1 <%2> & 'x'").arg(page).arg(p));
    }
}

// The same document built whole, or streamed page by page.
QByteArray buildDocument(bool streamed)
{
    // Declared before the writer, which keeps a pointer to it, so the stream is destroyed after
    // the writer.
    CBrXmlStream stream;
    CBrXmlWriter writer;
    writer.SetStream(&stream);
    CBrXmlElement *root = writer.CreateRoot("w:document");
    writer.AddNamespace(root, "xmlns:w");
    root->AddChild("w:background")->AddAttribute("w:color", "FFFFFF");
    CBrXmlElement *body = root->AddChild("w:body");
    for (int page = 1; page <= 4; ++page) {
        addPage(body, page);
        if (streamed) {
            // With false the end tag of the body is held back, so the next page can still be added
            // to the same element. The body pointer stays usable, but pointers to its written
            // children do not.
            EXPECT_TRUE(writer.FlushElement(body, false));
            EXPECT_EQ(body->GetChildCount(), 0) << "written elements leave memory";
        }
    }
    body->AddChild("w:sectPr", true);
    if (streamed) {
        // True writes what is left, here the section properties, and then the end tag of the body.
        // Nothing may be added to the body afterwards; later content goes to the root.
        EXPECT_TRUE(writer.FlushElement(body, true));
    }
    root->AddChild("w:trailer")->SetText("end");
    EXPECT_TRUE(writer.Flush());
    // Flush gives up the tree, so root and body must not be used from here on.
    EXPECT_EQ(writer.GetRoot(), nullptr);
    return stream.GetBytes();
}

// A sheet whose streamed element is not the last child of the root.
QByteArray buildSheet(bool streamed)
{
    CBrXmlStream stream;
    CBrXmlWriter writer;
    writer.SetStream(&stream);
    CBrXmlElement *root = writer.CreateRoot("worksheet");
    writer.AddNamespace(root, "xmlns", 102);
    root->AddChild("dimension", true)->AddAttribute("ref", "A1:C9");
    CBrXmlElement *data = root->AddChild("sheetData");
    for (int row = 1; row <= 9; ++row) {
        CBrXmlElement *r = data->AddChild("row");
        r->AddAttribute("r", row);
        r->AddChild("c")->AddChild("v")->SetNumber(row * 7);
        // Slices go out after rows 3, 6 and 9. The last one also closes the element, which lets
        // mergeCells follow it as a sibling.
        if (streamed && row % 3 == 0) {
            EXPECT_TRUE(writer.FlushElement(data, row == 9));
        }
    }
    root->AddChild("mergeCells")->AddChild("mergeCell", true)->AddAttribute("ref", "A1:B1");
    EXPECT_TRUE(writer.Flush());
    return stream.GetBytes();
}

} // namespace

TEST(XmlWriter, EmptyElementWithAttributesIsOneTag)
{
    CBrXmlElement element("a:off", true);
    element.AddAttribute("x", 0);
    element.AddAttribute("y", QStringLiteral("1\"2"));
    EXPECT_EQ(written(element), QByteArray("<a:off x=\"0\" y=\"1&quot;2\" />"));
    // The result is null here, so calls can be chained on AddChild only when the parent was not
    // created as an empty element.
    EXPECT_EQ(element.AddChild("a:child"), nullptr) << "an empty element takes no children";
}

TEST(XmlWriter, ElementWithoutContentIsStartAndEndTag)
{
    // The short form depends on the flag given at construction, not on whether the element happens
    // to have content.
    EXPECT_EQ(written(CBrXmlElement("dc:title")), QByteArray("<dc:title></dc:title>"));
}

TEST(XmlWriter, TextIsEscapedAndChildrenComeBeforeText)
{
    CBrXmlElement text("w:t");
    text.SetText(QStringLiteral("a<b & \"c\" 'd'"));
    EXPECT_EQ(written(text), QByteArray("<w:t>a&lt;b &amp; &quot;c&quot; 'd'</w:t>"));

    CBrXmlElement parent("p");
    // Text on an element that also has children is left out of the output, even when it was set
    // before the first child was added.
    parent.SetText("ignored");
    parent.AddChild("q");
    EXPECT_EQ(written(parent), QByteArray("<p><q></q></p>"));
}

TEST(XmlWriter, AttributeValuesByKind)
{
    CBrXmlElement element("e", true);
    element.AddAttribute("raw", "a&b");
    element.AddAttribute("text", QStringLiteral("a&b"));
    element.AddAttribute("hex", 255, 16);
    element.AddAttribute("all", -1, 16);
    element.AddAttribute("neg", -5);
    // The value is red in the low byte. It is written with red first, so 0x000000FF comes out as
    // FF0000.
    element.AddColorAttribute("color", 0x000000FFu);
    // The returned node lets a value grow piece by piece. Each piece is escaped as it is added,
    // and the invalid byte FF in the last one is dropped while the quotes around it become
    // entities.
    CBrXmlAttNode *list = element.AddAttribute("list", "a");
    list->AppendSemicolon();
    list->AppendValue(QStringLiteral("<b>"));
    list->AppendChar(QChar(u'&'));
    list->AppendValue("\"c\xFF\"");
    // Eight-bit values are escaped and checked as UTF-8 like the 16-bit ones.
    EXPECT_EQ(written(element), QByteArray("<e raw=\"a&amp;b\" text=\"a&amp;b\" hex=\"0000FF\" all=\"FFFFFFFF\" "
                                           "neg=\"-5\" color=\"FF0000\" list=\"a;&lt;b&gt;&amp;&quot;c&quot;\" />"));
}

TEST(XmlWriter, FourByteSequenceForCharacterOutsideBasicPlane)
{
    CBrXmlElement text("w:t");
    // In the string this character is the surrogate pair D834 DD1E. Encoding each half by itself
    // would give two three-byte sequences, which is not valid UTF-8.
    text.SetText(QString::fromUcs4(U"x\U0001D11Ey"));
    EXPECT_EQ(written(text), QByteArray("<w:t>x\xF0\x9D\x84\x9Ey</w:t>"));
}

TEST(XmlWriter, ForbiddenCharactersNeverReachThePart)
{
    CBrXmlStream stream;
    CBrXmlWriter writer;
    writer.SetStream(&stream);
    CBrXmlElement *root = writer.CreateRoot("r");
    const QString dirty = QString::fromUtf16(u"a\u0001b\u000Bc") + QChar(0xD800) + QChar(0xFFFF) + QStringLiteral("d");
    root->AddAttribute("v", dirty);
    root->AddAttribute("raw", "x\x02y");
    root->AddChild("t")->SetText(dirty);
    // C3 announces a two-byte sequence, but q cannot continue it, so C3 is dropped and q is kept.
    root->AddChild("u")->SetText("p\x03\xC3q"); // a control character and a cut-short sequence
    ASSERT_TRUE(writer.Flush());
    EXPECT_EQ(stream.GetBytes(), declaration + "<r v=\"abcd\" raw=\"xy\"><t>abcd</t><u>pq</u></r>");
    QString error;
    EXPECT_TRUE(wellFormed(stream.GetBytes(), &error)) << qPrintable(error);
}

TEST(XmlWriter, FlushWritesDeclarationThenRootOnOneLine)
{
    CBrXmlStream stream;
    CBrXmlWriter writer;
    writer.SetStream(&stream);
    CBrXmlElement *root = writer.CreateRoot("Types");
    // For the plain name "xmlns" the number picks the namespace. A name that is not known adds no
    // attribute and returns null, and the expected bytes below show no trace of it.
    EXPECT_NE(writer.AddNamespace(root, "xmlns", 0), nullptr);
    EXPECT_EQ(writer.AddNamespace(root, "xmlns:unknown"), nullptr);
    writer.AddChild(root, "Default", true)->AddAttribute("Extension", "xml");
    // A null parent is accepted and gives null back.
    EXPECT_EQ(writer.AddChild(nullptr, "x"), nullptr);
    ASSERT_TRUE(writer.Flush());
    EXPECT_EQ(stream.GetBytes(),
              declaration + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                            "<Default Extension=\"xml\" /></Types>");
    EXPECT_FALSE(writer.Flush()) << "nothing left to write";
}

TEST(XmlWriter, StreamingInSlicesGivesTheBytesOfOneFlush)
{
    const QByteArray whole = buildDocument(false);
    EXPECT_EQ(buildDocument(true), whole);
    // Equal results alone would also pass if both ways of building were wrong alike, so the start
    // and end are compared with fixed bytes too.
    EXPECT_TRUE(whole.startsWith(declaration + "<w:document xmlns:w=\"http://schemas.openxmlformats.org/"
                                               "wordprocessingml/2006/main\"><w:background w:color=\"FFFFFF\">"
                                               "</w:background><w:body><w:p>"));
    EXPECT_TRUE(whole.endsWith("<w:sectPr /></w:body><w:trailer>end</w:trailer></w:document>"));
    QString error;
    EXPECT_TRUE(wellFormed(whole, &error)) << qPrintable(error);

    const QByteArray sheet = buildSheet(false);
    EXPECT_EQ(buildSheet(true), sheet);
    EXPECT_TRUE(wellFormed(sheet, &error)) << qPrintable(error);
}

TEST(XmlWriter, StreamingTheRootItself)
{
    CBrXmlStream stream;
    CBrXmlWriter writer;
    writer.SetStream(&stream);
    CBrXmlElement *root = writer.CreateRoot("sst");
    for (int i = 0; i < 3; ++i) {
        root->AddChild("si")->AddChild("t")->SetNumber(i);
        // The first slice also carries the declaration and the start tag of the root; later slices
        // add only the new children. The end tag waits for Flush, which therefore still succeeds
        // with no children left.
        ASSERT_TRUE(writer.FlushElement(root, false));
    }
    ASSERT_TRUE(writer.Flush());
    EXPECT_EQ(stream.GetBytes(), declaration + "<sst><si><t>0</t></si><si><t>1</t></si><si><t>2</t></si></sst>");
}

TEST(XmlWriter, FlushElementRefusesElementsOutsideTheTree)
{
    CBrXmlStream stream;
    CBrXmlWriter writer;
    writer.SetStream(&stream);
    writer.CreateRoot("root");
    // With false the element is not made the root of the writer's tree, so the test owns it and
    // deletes it.
    CBrXmlElement *detached = writer.CreateRoot("other", false);
    EXPECT_FALSE(writer.FlushElement(detached, false));
    delete detached;
}

TEST(XmlWriter, FailedStreamFailsTheFlush)
{
    CBrXmlFile file;
    // On Linux this device opens normally but fails each write as if the disk were full.
    ASSERT_TRUE(file.Open(QStringLiteral("/dev/full"), "wb"));
    CBrXmlStream stream(&file, false);
    CBrXmlWriter writer;
    writer.SetStream(&stream);
    CBrXmlElement *root = writer.CreateRoot("root");
    root->SetText(QString(70000, QLatin1Char('x'))); // more than the C stream buffers
    EXPECT_FALSE(writer.Flush());
    // Close reports the failure as well, after the flush has already done so.
    EXPECT_FALSE(file.Close());
}
