// The markup tree's exact bytes: tab indentation, CR LF, self-closed empty
// elements, texts before children, escaping at storage time, and tag texts
// with their own attributes.

#include "xml/MarkupDocument.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using markup::Document;
using markup::Element;

TEST(MarkupDocumentTest, EmptyElementWithAttributesIsOneSelfClosedLine)
{
    Element meta("<meta/>");
    meta.setAttribute("http-equiv", "content-type");
    meta.setAttribute("content", "text/html;charset=UTF-8");
    QByteArray out;
    // serialise() appends to the buffer; the second argument is the depth, which sets the number
    // of leading tabs.
    meta.serialise(out, 0);
    EXPECT_EQ(out, QByteArray("<meta http-equiv=\"content-type\" content=\"text/html;charset=UTF-8\"/>\r\n"));
}

TEST(MarkupDocumentTest, EscapingReplacesMarkupBytesAndKeepsNumericReferences)
{
    const struct {
        const char *stored;
        const char *written;
    } cases[] = {
        {"a < b & c", "a &lt; b &amp; c"},
        {"&#169; 2024", "&#169; 2024"},         // numeric reference passes
        {"\"q\" 'a' >", "&quot;q&quot; &apos;a&apos; &gt;"},
        {"&amp;", "&amp;amp;"},                 // named entities are text like any other
        {"tail &", "tail &amp;"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},         // UTF-8 bytes kept
    };
    // Each text goes three ways: through escape() directly, as element text and as an attribute
    // value. All must give the same bytes, so storing escapes exactly once; a second pass would
    // turn &lt; into &amp;lt;.
    for (const auto &c : cases) {
        EXPECT_EQ(markup::escape(c.stored), QByteArray(c.written)) << c.stored;
        Element element("<p>");
        element.addText(c.stored);
        element.setAttribute("title", c.stored);
        QByteArray out;
        element.serialise(out, 0);
        EXPECT_EQ(out, "<p title=\"" + QByteArray(c.written) + "\">\r\n\t" + c.written + "\r\n</p>\r\n") << c.stored;
    }
}

TEST(MarkupDocumentTest, AttributeNamesLoseTrailingBlanksAndAreEscaped)
{
    Element element("<x>");
    // The trailing blanks go, since otherwise they would stand between the name and the equals
    // sign.
    element.setAttribute("class  ", "a");
    element.setAttribute("a<b", "c");
    QByteArray out;
    element.serialise(out, 0);
    EXPECT_EQ(out, QByteArray("<x class=\"a\" a&lt;b=\"c\"/>\r\n"));
}

TEST(MarkupDocumentTest, TextsComeBeforeChildrenAndDepthIsTabs)
{
    Document document;
    // setRoot() and appendChild() return a pointer to the element now in the tree, so the tree can
    // be built from the top down and its elements still changed afterwards.
    Element *html = document.setRoot(Element::create("<html>"));
    Element *body = html->appendChild(Element::create("<body>"));
    Element *div = body->appendChild(Element::create("<div>"));
    Element *span = div->appendChild(Element::create("<span>"));
    span->setAttribute("style", "top:1px");
    span->addText("Hello");
    // Both texts are added after the span and must still be written before it. Texts and children
    // are kept in their own order, but how they were mixed is not remembered.
    div->addText("first");
    div->addText("second");
    EXPECT_EQ(span->parent(), div);
    EXPECT_EQ(document.toBytes(), QByteArray("<html>\r\n"
                                             "\t<body>\r\n"
                                             "\t\t<div>\r\n"
                                             "\t\t\tfirst\r\n"
                                             "\t\t\tsecond\r\n"
                                             "\t\t\t<span style=\"top:1px\">\r\n"
                                             "\t\t\t\tHello\r\n"
                                             "\t\t\t</span>\r\n"
                                             "\t\t</div>\r\n"
                                             "\t</body>\r\n"
                                             "</html>\r\n"));
}

TEST(MarkupDocumentTest, TagTextGivesNameAndUnescapedAttributes)
{
    // Attributes inside a tag text are taken as they stand, so the bare ampersand stays, while
    // setAttribute() would escape it. Callers must pass tag texts that are already escaped. A
    // blank before the slash is dropped, and a tab separates the name from the attributes as a
    // space does.
    const struct {
        const char *tag;
        const char *written;
    } cases[] = {
        {"<div>", "<div/>\r\n"},
        {"<meta/>", "<meta/>\r\n"},
        {"<br />", "<br/>\r\n"},
        {"<a href=\"x?a=1&b=2\">", "<a href=\"x?a=1&b=2\"/>\r\n"}, // kept as it stands
        {"<img\tsrc=\"a.jpg\" alt=\"\"/>", "<img src=\"a.jpg\" alt=\"\"/>\r\n"},
    };
    for (const auto &c : cases) {
        QByteArray out;
        Element(c.tag).serialise(out, 0);
        EXPECT_EQ(out, QByteArray(c.written)) << c.tag;
    }
    // An element made without a tag text still has a name, so it can be written.
    EXPECT_EQ(Element().name(), QByteArray("root"));
}

TEST(MarkupDocumentTest, DeclarationOnlyWhenSetAndNewRootReplacesOld)
{
    Document document;
    // A document without a root or a declaration gives no bytes at all.
    EXPECT_EQ(document.toBytes(), QByteArray());
    document.setRoot(Element::create("<a>"));
    // The second root takes the place of the first, so <a> is gone from the output and not a
    // sibling.
    document.setRoot(Element::create("<b>"));
    EXPECT_EQ(document.toBytes(), QByteArray("<b/>\r\n"));
    // The declaration gets its own line before the root and can be set after it.
    document.setDeclaration("<?xml version=\"1.0\"?>");
    EXPECT_EQ(document.toBytes(), QByteArray("<?xml version=\"1.0\"?>\r\n<b/>\r\n"));
}

TEST(MarkupDocumentTest, SaveWritesTheBytesAndReportsAnUnopenableFile)
{
    QTemporaryDir dir;
    Document document;
    // addText() is called on the root that setRoot() returns, and the text ends up in the
    // document.
    document.setRoot(Element::create("<html>"))->addText("x");
    const QString path = dir.filePath(QStringLiteral("out.html"));
    ASSERT_TRUE(document.save(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("<html>\r\n\tx\r\n</html>\r\n"));
    // The folder "missing" does not exist and save() does not create it, so the file cannot be
    // opened and the result is false.
    EXPECT_FALSE(document.save(dir.filePath(QStringLiteral("missing/out.html"))));
}
