// The HTML output's files as exact bytes (frameset, menu, a page with and
// without its background), span styles at 120 dpi, which link addresses are
// carried, how link areas meet span boxes, and the staged output folder.

#include "HtmlWriter.h"
#include "StagedFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The opening that all the HTML documents here share. It is a QByteArray and not a plain literal
// so that + can join it with the rest. Line ends are CR LF, and the tests compare them byte for
// byte.
const QByteArray kHead = "<html>\r\n"
                         "\t<head>\r\n"
                         "\t\t<meta http-equiv=\"content-type\" content=\"text/html;charset=UTF-8\"/>\r\n"
                         "\t</head>\r\n";

// A plain span in 12 point Arial, which the tests then vary. The font name is a fixed char array,
// so snprintf cuts a longer name to fit and still ends it with a zero.
PageSpan spanAt(const PixelBox &box, const QString &text)
{
    PageSpan span;
    span.box = box;
    span.text = text;
    std::snprintf(span.fontName, sizeof span.fontName, "%s", "Arial");
    span.fontSize = 12.0f;
    return span;
}

// A file that cannot be opened reads as empty, so a missing file shows up as a failed comparison
// in the calling test.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(HtmlWriterTest, FramesetShowsMenuBesideTheFirstSelectedPage)
{
    // The argument is a page number and not an index: a conversion that starts at page 2 opens
    // page00002.html.
    EXPECT_EQ(html::framesetDocument(2).toBytes(),
              kHead + "\t<frameset cols=\"150, *\" border=\"0\">\r\n"
                      "\t\t<frame name=\"menu\" src=\"paging.html\" noresize=\"noresize\"/>\r\n"
                      "\t\t<frame name=\"content\" src=\"page00002.html\" noresize=\"noresize\"/>\r\n"
                      "\t</frameset>\r\n"
                      "</html>\r\n");
}

TEST(HtmlWriterTest, MenuLinksEveryPageInConversionOrder)
{
    // Only the pages passed in get a link, under their own numbers. The gap from 2 to 5 shows that
    // nothing is renumbered, and the target names the content frame of the frameset.
    EXPECT_EQ(html::pagingDocument({2, 5}).toBytes(),
              kHead + "\t<body>\r\n"
                      "\t\t<p>\r\n"
                      "\t\t\t<a href=\"page00002.html\" target=\"content\">\r\n"
                      "\t\t\t\tPage 2\r\n"
                      "\t\t\t</a>\r\n"
                      "\t\t</p>\r\n"
                      "\t\t<p>\r\n"
                      "\t\t\t<a href=\"page00005.html\" target=\"content\">\r\n"
                      "\t\t\t\tPage 5\r\n"
                      "\t\t\t</a>\r\n"
                      "\t\t</p>\r\n"
                      "\t</body>\r\n"
                      "</html>\r\n");
    // Five digits are the least width: 7 is padded to 00007, while 123456 keeps all six.
    EXPECT_EQ(html::pageFileName(123456), QStringLiteral("page123456.html"));
    EXPECT_EQ(html::backgroundFileName(7), QStringLiteral("bg00007.jpg"));
}

TEST(HtmlWriterTest, SpanStyleCarriesPositionColourAndFontAt120Dpi)
{
    PageSpan plain = spanAt({30, 40, 90, 60}, QStringLiteral("x"));
    // Green stays 0, so the colour is #1200AB: two upper-case digits per channel, with leading
    // zeros kept.
    plain.red = 0x12;
    plain.blue = 0xAB;
    EXPECT_EQ(html::spanStyle(plain),
              QByteArray("position:absolute; top:40px; left:30px; color:#1200AB; font:20px Arial")); // 12 pt -> 20px

    PageSpan styled = plain;
    // Copied from plain, so the position stays the same and only the look differs.
    styled.italic = styled.smallCaps = styled.bold = styled.underline = 1;
    // 9.5 * 120 / 72 = 15.83, and the fraction is dropped, not rounded up to 16.
    styled.fontSize = 9.5f; // 15.83 -> 15
    styled.red = styled.green = styled.blue = 0;
    std::snprintf(styled.fontName, sizeof styled.fontName, "%s", "Times New Roman");
    // The order of the words matters in CSS: in the font shorthand, style, variant and weight have
    // to come before the size, and the family comes last. Underline is not part of it and gets its
    // own declaration.
    EXPECT_EQ(html::spanStyle(styled), QByteArray("position:absolute; top:40px; left:30px; color:#000000; "
                                                  "font:italic small-caps bold 15px Times New Roman; "
                                                  "text-decoration:underline"));

    // A family name from the PDF cannot end the declaration or open a url().
    std::snprintf(styled.fontName, sizeof styled.fontName, "%s", "A;background:url(x)");
    // Semicolon, colon and brackets are dropped and the letters stay, so the whole name remains
    // one harmless-looking word inside the font declaration.
    EXPECT_TRUE(html::spanStyle(styled).contains("15px Abackgroundurlx;"));
}

TEST(HtmlWriterTest, PageWritesSpansAndLinksIntoThePageSizedDiv)
{
    PageLine line;
    line.spans.append(spanAt({10, 20, 50, 40}, QStringLiteral("a<b")));
    // One character outside ASCII, which must come out as the two UTF-8 bytes C3 A9, matching the
    // charset in the head.
    PageSpan linked = spanAt({60, 20, 90, 40}, QStringLiteral("caf\u00e9"));
    linked.hasLink = 1;
    // The ampersand is written as &amp; in the href.
    linked.linkUri = "https://example.com/?a=1&b=2";
    line.spans.append(linked);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page00003.html"));
    // Page 3 with a background. The box of 1020 x 1320 pixels is a Letter page at 120 dpi (8.5 *
    // 120 and 11 * 120) and gives the size of the div.
    html::PageDocument page(3, {0, 0, 1020, 1320}, true);
    page.addLine(line);
    ASSERT_TRUE(page.save(path));
    // A linked span becomes an a element in place of the span element and carries the same style,
    // so links need no box of their own.
    EXPECT_EQ(readAll(path),
              kHead + "\t<body background=\"bgimg/bg00003.jpg\" style=\"background-repeat:no-repeat;\">\r\n"
                      "\t\t<div style=\"width:1020px;height:1320px;\">\r\n"
                      "\t\t\t<span style=\"position:absolute; top:20px; left:10px; color:#000000; font:20px Arial\">\r\n"
                      "\t\t\t\ta&lt;b\r\n"
                      "\t\t\t</span>\r\n"
                      "\t\t\t<a href=\"https://example.com/?a=1&amp;b=2\" "
                      "style=\"position:absolute; top:20px; left:60px; color:#000000; font:20px Arial\">\r\n"
                      "\t\t\t\tcaf\xc3\xa9\r\n"
                      "\t\t\t</a>\r\n"
                      "\t\t</div>\r\n"
                      "\t</body>\r\n"
                      "</html>\r\n");

    // Without a background the body has no attributes, and a page without lines still writes its
    // div, closed in itself. It is saved over the first file.
    html::PageDocument bare(3, {0, 0, 1020, 1320}, false);
    ASSERT_TRUE(bare.save(path));
    EXPECT_TRUE(readAll(path).contains("\t<body>\r\n\t\t<div style=\"width:1020px;height:1320px;\"/>\r\n"));
}

TEST(HtmlWriterTest, OnlyWebAndMailAddressesAreCarried)
{
    // The scheme is compared without regard to case. A leading blank or a tab inside the scheme
    // does not get an address through, and neither does one without a scheme, such as a relative
    // file name or an empty string.
    const struct {
        const char *uri;
        bool carried;
    } cases[] = {
        {"http://example.com", true},
        {"HTTPS://example.com/a", true},
        {"mailto:someone@example.com", true},
        {"ftp://files.example.com/x", true},
        {"javascript:alert(1)", false},
        {"JavaScript:alert(1)", false},
        {" javascript:alert(1)", false},
        {"java\tscript:alert(1)", false},
        {"data:text/html,<script>x</script>", false},
        {"file:///etc/passwd", false},
        {"vbscript:x", false},
        {"page2.html", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(html::isCarriedLinkUri(c.uri), c.carried) << c.uri;
}

TEST(HtmlWriterTest, LinkAreaMatchesBoxByContainmentOrEdges)
{
    // Read as left, top, right, bottom, with the edges counted as inside: x from 100 to 200 and y
    // from 100 to 120.
    const PixelBox box{100, 100, 200, 120};
    const struct {
        PixelBox area;
        bool matches;
        const char *why;
    } cases[] = {
        {{90, 95, 210, 125}, true, "area contains the box"},
        {{120, 105, 150, 115}, true, "box contains the area"},
        {{100, 100, 200, 120}, true, "equal"},
        {{150, 110, 260, 140}, true, "area's left and top edges inside the box"},
        {{40, 80, 100, 100}, true, "corners touch (inclusive)"},
        {{201, 100, 260, 120}, false, "right of the box"},
        {{100, 121, 200, 140}, false, "below the box"},
        {{150, 50, 160, 300}, false, "crosses without an edge inside"},
    };
    // Overlap alone is no match. The last area, 150 to 160 across and 50 to 300 down, crosses the
    // box, but its top and bottom both lie outside 100 to 120. The touching area counts because
    // its right and bottom edges, both 100, fall on the box's corner.
    for (const auto &c : cases)
        EXPECT_EQ(html::linkAreaMatches(c.area, box), c.matches) << c.why;
}

TEST(HtmlWriterTest, EachSpanTakesTheFirstMatchingLink)
{
    PageLine line;
    line.spans.append(spanAt({10, 10, 50, 30}, QStringLiteral("one")));
    line.spans.append(spanAt({60, 10, 100, 30}, QStringLiteral("two")));
    line.spans.append(spanAt({300, 10, 340, 30}, QStringLiteral("none")));
    // The third span lies outside all the links, so it shows that assignLinks() also clears an old
    // link and does not just set new ones.
    line.spans[2].hasLink = 1; // left from an earlier assignment
    line.spans[2].linkUri = "http://old";
    // The wide area contains the first two spans as well, but it stands last in the list, so the
    // earlier links win.
    const QList<html::PageLink> links = {{{5, 5, 55, 35}, "http://a"},
                                         {{55, 5, 105, 35}, "http://b"},
                                         {{0, 0, 200, 40}, "http://wide"}};
    // Changes the spans of the line in place.
    html::assignLinks(line, links);
    EXPECT_EQ(line.spans[0].linkUri, QByteArray("http://a"));
    EXPECT_EQ(line.spans[1].linkUri, QByteArray("http://b"));
    EXPECT_EQ(line.spans[2].hasLink, 0);
    EXPECT_TRUE(line.spans[2].linkUri.isEmpty());
}

TEST(HtmlWriterTest, StagedFolderAppearsOnlyOnCommit)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Report"));
    {
        // The inner block sets the moment when the object is destroyed, which is when an
        // uncommitted folder has to vanish.
        StagedFolder staged(target);
        ASSERT_TRUE(staged.isValid());
        // The unnamed QFile creates an empty file and closes it at the end of the statement, so no
        // open handle is left on the folder.
        ASSERT_TRUE(QFile(staged.path() + QStringLiteral("/a.html")).open(QIODevice::WriteOnly));
        EXPECT_FALSE(QFileInfo::exists(target));
    } // not committed: gone
    // Hidden entries are listed too, so a leftover staging folder beside the target would be seen
    // even under a dotted name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

    // The empty folder of the naming step is replaced.
    ASSERT_TRUE(QDir().mkdir(target));
    {
        StagedFolder staged(target);
        ASSERT_TRUE(QFile(staged.path() + QStringLiteral("/a.html")).open(QIODevice::WriteOnly));
        // After the commit the files are found under the target path, and the staging name is
        // gone, as the list below shows.
        ASSERT_TRUE(staged.commit()) << qPrintable(staged.errorString());
    }
    EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("/a.html")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Report")});

    // A folder with contents is never replaced.
    {
        StagedFolder staged(target);
        ASSERT_TRUE(QFile(staged.path() + QStringLiteral("/b.html")).open(QIODevice::WriteOnly));
        // The target now holds a.html from the commit before, so this one has to refuse and leave
        // that file as it is.
        EXPECT_FALSE(staged.commit());
    }
    EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("/a.html")));
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("/b.html")));
    // One entry, the target itself: the refused staging folder was removed as well.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
}
