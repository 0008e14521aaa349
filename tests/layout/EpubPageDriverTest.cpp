// The Epub output: the text flow of a page (spacer lines, gaps between
// runs, bullets left out), the book's picture names, and whole books made
// through the Converter from PDF fixtures built in code, each validated.

#include "ConvProgress.h"
#include "Converter.h"
#include "EpubCheck.h"
#include "EpubPageDriver.h"
#include "EpubTextFlow.h"
#include "LayoutGrid.h"
#include "PageTables.h"
#include "PdfBuilder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

PageSpan span(int x0, int y0, int x1, int y1, const QString &text, const char *font = "Arial")
{
    PageSpan s;
    s.box = {x0, y0, x1, y1};
    s.text = text;
    for (int i = 0; i < text.size(); ++i)
        s.charBoxes.append(s.box);
    qstrncpy(s.fontName, font, sizeof s.fontName);
    s.fontSize = 12.0f;
    return s;
}

PageLine line(const QList<PageSpan> &spans)
{
    PageLine l;
    l.spans = spans;
    l.box = spans.first().box;
    for (const PageSpan &s : spans) {
        l.box.x0 = std::min(l.box.x0, s.box.x0);
        l.box.y0 = std::min(l.box.y0, s.box.y0);
        l.box.x1 = std::max(l.box.x1, s.box.x1);
        l.box.y1 = std::max(l.box.y1, s.box.y1);
    }
    return l;
}

// The flow of lines laid out over a page of 2550 x 3300 px from the top.
QList<epub::TextLine> flowOf(epub::Book &book, const QList<PageLine> &lines, float start = 0.0f)
{
    layout::LayoutGrid grid;
    QList<layout::GridCell> cells;
    EXPECT_TRUE(layout::buildLayoutGrid(0, 0, 2550, 3300, &lines, nullptr, &grid, &cells));
    layout::EpubTextFlow flow(book, start);
    flow.addLines(lines, cells);
    return flow.lines();
}

TEST(EpubTextFlow, EachLineIsPrecededByASpacerOfTheGapAboveIt)
{
    // The first line spans 100..150 px (24..36 pt); the second starts
    // secondTop px below the top of the page (one pixel is 0.24 pt).
    struct Case {
        int secondTop;
        float spacer; // points; 0 for none
    };
    const Case cases[] = {{175, 6.0f}, {171, 5.04f}, {150, 0.0f}};
    for (const Case &c : cases) {
        epub::Book book;
        const QList<PageLine> lines{line({span(200, 100, 600, 150, QStringLiteral("First"))}),
                                    line({span(200, c.secondTop, 600, c.secondTop + 25, QStringLiteral("Second"))})};
        const QList<epub::TextLine> flow = flowOf(book, lines);
        ASSERT_EQ(flow.size(), c.spacer > 0.0f ? 4 : 3) << c.secondTop;
        EXPECT_FLOAT_EQ(flow[0].height, 24.0f); // from the top of the page to the first line
        EXPECT_TRUE(flow[0].runs.isEmpty());
        EXPECT_FLOAT_EQ(flow[1].height, 12.0f);
        if (c.spacer > 0.0f) {
            EXPECT_NEAR(flow[2].height, c.spacer, 1e-4) << c.secondTop;
            EXPECT_TRUE(flow[2].runs.isEmpty());
        }
        EXPECT_NEAR(flow.last().height, 6.0f, 1e-4) << c.secondTop;
        EXPECT_EQ(flow.last().runs.value(0).text, QStringLiteral("Second"));
    }
}

TEST(EpubTextFlow, FivePointGapGivesAFivePointSpacerAndATinyGapNone)
{
    epub::Book book;
    // The flow starts where the previous line ended: 31 pt; a line whose top
    // is 36 pt (150 px) lies 5 pt below it.
    QList<PageLine> lines{line({span(200, 150, 600, 200, QStringLiteral("Body"))})};
    QList<epub::TextLine> flow = flowOf(book, lines, 31.0f);
    ASSERT_EQ(flow.size(), 2);
    EXPECT_FLOAT_EQ(flow[0].height, 5.0f);
    EXPECT_TRUE(flow[0].runs.isEmpty());
    // 0.05 pt above the line: no spacer.
    flow = flowOf(book, lines, 35.95f);
    ASSERT_EQ(flow.size(), 1);
    EXPECT_EQ(flow[0].runs.size(), 1);
}

TEST(EpubTextFlow, ThirtyPixelsBetweenSpansAreSevenPointTwoPoints)
{
    epub::Book book;
    const QList<PageLine> lines{line({span(200, 100, 600, 150, QStringLiteral("Left")),
                                      span(630, 100, 900, 150, QStringLiteral("Right"))})};
    const QList<epub::TextLine> flow = flowOf(book, lines);
    ASSERT_EQ(flow.size(), 2);
    ASSERT_EQ(flow[1].runs.size(), 2);
    EXPECT_FLOAT_EQ(flow[1].runs[0].gap, 48.0f); // from the left edge
    EXPECT_FLOAT_EQ(flow[1].runs[1].gap, 7.2f);
}

TEST(EpubTextFlow, WingdingsBulletsAreLeftOut)
{
    struct Case {
        char16_t character;
        const char *font;
        bool kept;
    };
    const Case cases[] = {{131, "Wingdings", false}, {132, "Wingdings-Regular", false}, {131, "Arial", true},
                          {133, "Wingdings", true}};
    for (const Case &c : cases) {
        epub::Book book;
        const QList<PageLine> lines{line({span(200, 100, 240, 150, QString(QChar(c.character)), c.font),
                                          span(300, 100, 600, 150, QStringLiteral("Item"))})};
        const QList<epub::TextLine> flow = flowOf(book, lines);
        ASSERT_EQ(flow.size(), 2);
        EXPECT_EQ(flow[1].runs.size(), c.kept ? 2 : 1) << c.font << int(c.character);
        EXPECT_EQ(flow[1].runs.last().text, QStringLiteral("Item"));
    }
}

TEST(EpubTextFlow, AFillerLineReachesTheBandBottom)
{
    epub::Book book;
    layout::EpubTextFlow flow(book, 10.0f);
    flow.fillTo(96.0f);
    ASSERT_EQ(flow.lines().size(), 1);
    EXPECT_FLOAT_EQ(flow.lines()[0].height, 86.0f);
    EXPECT_FLOAT_EQ(flow.cursorY(), 96.0f);
}

TEST(EpubNames, BackgroundPicturesAreNamedByPageNumber)
{
    EXPECT_EQ(layout::bookPictureName(7, 1), QStringLiteral("bg00700001.jpg"));
    EXPECT_EQ(layout::bookPictureName(1234, 1), QStringLiteral("bg123400001.jpg"));
    EXPECT_EQ(layout::bookPictureName(12, 3), QStringLiteral("bg01200003.jpg"));
}

int countOf(const QByteArray &text, const char *what)
{
    return int(text.count(what));
}

class EpubPageDriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        conv::stopRequested = 0;
        layout::installEpubDriver();
        layout::installTableDetection();
    }
    void TearDown() override { conv::stopRequested = 0; }

    QString source() const { return m_dir.filePath(QStringLiteral("doc.pdf")); }
    QString output() const { return m_dir.filePath(QStringLiteral("doc.epub")); }

    int convert(int pageCount, const char *pages, bool textAndPictures, const QString &cover = QString())
    {
        ConvFileInfo file = makeConvFileInfo(source());
        file.pageCount = pageCount;
        file.format = std::uint8_t(OutputFormat::Epub);
        setField(file.pageRange, QByteArray(pages));
        setField(file.outputPath, QDir::toNativeSeparators(output()));
        ConversionOptions options = makeConversionOptions();
        options.textImage2EPUB = textAndPictures ? 1 : 0;
        options.noBookCover = cover.isEmpty() ? 1 : 0;
        setField(options.bookCoverFilePath, cover);
        Converter converter{QString()};
        return converter.convertPdf(file, options);
    }

    QTemporaryDir m_dir;
};

// Page 1: a heading and a paragraph line; a grey square no text touches,
// and a second square under a line of text. Page 2: one line of text.
bool writeFixture(const QString &path)
{
    PdfBuilder pdf;
    pdf.setInfo("Title", "Fixture <book>").setInfo("Author", "Ana");
    pdf.addPage("0.5 g 72 300 100 100 re f "
                "0.5 g 300 480 200 80 re f "
                "0 g BT /F1 24 Tf 72 720 Td (Heading) Tj ET "
                "BT /F1 12 Tf 72 650 Td (Body text line) Tj ET "
                "BT /F1 12 Tf 310 510 Td (Over the box) Tj ET");
    pdf.addTextPage("Second page");
    return pdf.save(path);
}

} // namespace

TEST_F(EpubPageDriverTest, TextModeWritesTextAndPicturesInFrontOrBehind)
{
    ASSERT_TRUE(writeFixture(source()));
    ASSERT_EQ(convert(2, "All", true), ConvSucceeded);
    EXPECT_BOOK_VALID(output());
    const QByteArray page = bookEntry(output(), QStringLiteral("OPS/page-001.html"));
    for (const char *text : {"Heading", "Body text line", "Over the box"})
        EXPECT_TRUE(page.contains(text)) << text << "\n" << page.constData();
    // The background behind everything, the free square in front of the
    // text, the square under a line behind it.
    EXPECT_EQ(countOf(page, "z-index:-1;"), 2) << page.constData();
    EXPECT_EQ(countOf(page, "z-index:10000;"), 1) << page.constData();
    EXPECT_TRUE(page.contains("images/bg00100001.jpg"));
    const QStringList names = bookEntryNames(output());
    EXPECT_TRUE(names.contains("OPS/images/bg00100001.jpg"));
    EXPECT_TRUE(names.contains("OPS/images/bg00200001.jpg"));
    EXPECT_TRUE(bookEntry(output(), QStringLiteral("OPS/page-002.html")).contains("Second page"));
    const QByteArray opf = bookEntry(output(), QStringLiteral("OPS/fb.opf"));
    EXPECT_TRUE(opf.contains("<dc:title>Fixture &lt;book&gt;</dc:title>")) << opf.constData();
    EXPECT_TRUE(opf.contains("<dc:creator>Ana</dc:creator>"));
    // Nothing is left beside the book.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"doc.epub", "doc.pdf"}));
}

TEST_F(EpubPageDriverTest, ImagesOnlyPagesHoldExactlyTheRenderedPage)
{
    ASSERT_TRUE(writeFixture(source()));
    ASSERT_EQ(convert(2, "2,1", false), ConvSucceeded);
    EXPECT_BOOK_VALID(output());
    for (const char *entry : {"OPS/page-001.html", "OPS/page-002.html"}) {
        const QByteArray page = bookEntry(output(), QString::fromLatin1(entry));
        EXPECT_EQ(countOf(page, "<img "), 1) << entry;
        EXPECT_EQ(countOf(page, "<span"), 0) << entry;
    }
    const QImage rendered = QImage::fromData(bookEntry(output(), QStringLiteral("OPS/images/bg00100001.jpg")));
    EXPECT_EQ(rendered.size(), QSize(2550, 3300)); // Letter at 300 dpi
}

TEST_F(EpubPageDriverTest, ACoverAddsTheTitlePageAndAnUnreadableOneFailsTheFile)
{
    ASSERT_TRUE(writeFixture(source()));
    QImage cover(300, 400, QImage::Format_ARGB32);
    cover.fill(QColor(200, 30, 30, 128));
    const QString coverPath = m_dir.filePath(QStringLiteral("cover.png"));
    ASSERT_TRUE(cover.save(coverPath));
    ASSERT_EQ(convert(2, "1", true, coverPath), ConvSucceeded);
    EXPECT_BOOK_VALID(output());
    const QStringList names = bookEntryNames(output());
    EXPECT_TRUE(names.contains("OPS/titlepage.html"));
    EXPECT_EQ(QImage::fromData(bookEntry(output(), QStringLiteral("OPS/images/cover.jpg"))).size(), QSize(300, 400));
    const QByteArray book = bookEntry(output(), QStringLiteral("OPS/fb.opf"));

    // A damaged cover fails the file before any page; the book written
    // before is untouched.
    const QString damaged = m_dir.filePath(QStringLiteral("damaged.png"));
    QFile bad(damaged);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("\x89PNG not really");
    bad.close();
    EXPECT_EQ(convert(2, "1", true, damaged), ConvFailed);
    EXPECT_EQ(bookEntry(output(), QStringLiteral("OPS/fb.opf")), book);
}

TEST_F(EpubPageDriverTest, AStoppedFileLeavesNoBook)
{
    ASSERT_TRUE(writeFixture(source()));
    conv::stopRequested = 1;
    EXPECT_EQ(convert(2, "All", true), ConvStopped);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"doc.pdf"});
}

// A ruled 2 x 2 table (red lines at x 100, 200, 300 and y 692, 642, 592)
// with a word in two cells, a heading above and a line below it: the table
// becomes a table of the flow between the text lines, with its borders.
TEST_F(EpubPageDriverTest, ARuledTableBecomesATableBetweenTheLines)
{
    PdfBuilder pdf;
    pdf.addPage("1 0 0 RG 0.5 w 100 692 m 300 692 l S 100 642 m 300 642 l S 100 592 m 300 592 l S\n"
                "100 692 m 100 592 l S 200 692 m 200 592 l S 300 692 m 300 592 l S\n"
                "0 g BT /F1 10 Tf 110 670 Td (North) Tj ET BT /F1 10 Tf 210 620 Td (South) Tj ET\n"
                "BT /F1 14 Tf 100 740 Td (Above) Tj ET BT /F1 12 Tf 100 500 Td (Below) Tj ET");
    ASSERT_TRUE(pdf.save(source()));
    ASSERT_EQ(convert(1, "All", true), ConvSucceeded);
    EXPECT_BOOK_VALID(output());
    const QByteArray page = bookEntry(output(), QStringLiteral("OPS/page-001.html"));
    const qsizetype above = page.indexOf("Above");
    const qsizetype table = page.indexOf("<table");
    const qsizetype north = page.indexOf("North");
    const qsizetype south = page.indexOf("South");
    const qsizetype below = page.indexOf("Below");
    ASSERT_GE(above, 0) << page.constData();
    EXPECT_LT(above, table) << page.constData();
    EXPECT_LT(table, north);
    EXPECT_LT(north, south);
    EXPECT_LT(south, below);
    EXPECT_EQ(countOf(page, "<td "), 4) << page.constData();
    EXPECT_EQ(countOf(page, "<tr>"), 2) << page.constData();
    EXPECT_TRUE(page.contains("border-top:1px solid #FF0000;")) << page.constData();
    // 200 pt wide, indented 100 pt, as the rules' pixels at 300 dpi give it
    // (417..1250 px: 100.08..199.92 pt).
    EXPECT_TRUE(page.contains("style=\"width:12.495000em;margin-left:6.255000em\"")) << page.constData();
}
