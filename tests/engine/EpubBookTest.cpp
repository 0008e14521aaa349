// The EPUB book: its parts built from a book made in code, and the archive
// written from it, read back and validated.

#include "epub/EpubBook.h"
#include "EpubCheck.h"
#include "epub/EpubPackage.h"
#include "epub/EpubParts.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// The values of one attribute in document order.
QStringList attributeValues(const QByteArray &xml, const QString &element, const QString &attribute)
{
    // An element without the attribute adds an empty string, so the list has one entry for each
    // matching element. Tests rely on that to count elements by passing an empty attribute name.
    // An exact match of the list also proves that no further element of that name exists.
    QStringList values;
    QXmlStreamReader reader(xml);
    // atEnd() also turns true on a parse error, so broken XML ends the loop and returns just the
    // values read before the error. Use xmlError() where well-formedness itself matters.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == element)
            values.append(reader.attributes().value(attribute).toString());
    }
    return values;
}

// Reads the document to its end and returns the parser's message, or an empty string when it is
// well formed. Comparing with QString() makes a failing test print the reason.
QString xmlError(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() : QString();
}

// Gives each test its own temporary folder. GoogleTest builds a new fixture object for each test,
// so pictures and books saved under the same names in two tests cannot meet.
class EpubBookTest : public ::testing::Test {
protected:
    // A JPEG picture file of the given size in the test folder.
    QString picture(const QString &name, int width = 40, int height = 30)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = m_dir.filePath(name);
        // EXPECT and not ASSERT, because the fatal macros return without a value and so do not
        // compile in a function that returns a QString.
        EXPECT_TRUE(image.save(path, "JPEG"));
        return path;
    }
    // A book of count Letter pages at 300 dpi, each with its background.
    void addPages(epub::Book &book, int count)
    {
        // Counting starts at 1 because the number goes into the picture name, and the expected
        // names in the tests start at 001.
        for (int k = 1; k <= count; ++k) {
            // 2550 x 3300 pixels at 300 dpi are 8.5 x 11 inches, which is 612 x 792 points.
            book.beginPage(300, 2550, 3300);
            // Page 1 gives "bg001" + "00001.jpg" = "bg00100001.jpg". The tail is joined after
            // arg() because in one literal the digits behind %1 would be read as part of the place
            // marker, as %10.
            const QString name = QStringLiteral("bg%1").arg(k, 3, 10, QLatin1Char('0')) + QStringLiteral("00001.jpg");
            // The frame starts at the corner and has the size of the page, so the background
            // covers it fully. The picture file itself is only 40 x 30 pixels, which keeps the
            // tests quick.
            book.addPictureFrame(0, 0, 2550, 3300, 300, picture(name), name, true);
        }
    }
    QString bookPath() const { return m_dir.filePath(QStringLiteral("Book.epub")); }

    // Deleted with its contents when the fixture is destroyed, so no test has to clean up.
    QTemporaryDir m_dir;
};

TEST_F(EpubBookTest, ThreePagesWithACoverListPagesPicturesThenTheTitlePage)
{
    epub::Book book;
    book.setBaseName(QStringLiteral("Report"));
    addPages(book, 3);
    // The title page is added after the pages, yet it must come first in the reading order below.
    // The source name differs from the expected images/cover.jpg, which shows that the book
    // chooses the cover's name.
    book.addTitlePage(picture(QStringLiteral("cover-source.jpg"), 600, 800), 600, 800);

    const QByteArray opf = epub::packageDocument(book);
    // The manifest order is fixed: pages, their pictures, the cover picture, the title page, then
    // the style sheet and the contents.
    EXPECT_EQ(attributeValues(opf, QStringLiteral("item"), QStringLiteral("href")),
              (QStringList{"page-001.html", "page-002.html", "page-003.html", "images/bg00100001.jpg",
                           "images/bg00200001.jpg", "images/bg00300001.jpg", "images/cover.jpg", "titlepage.html",
                           "css/style.css", "fb.ncx"}));
    // Picture ids count through the whole book and not per page, so the cover is img-004 after
    // three backgrounds.
    EXPECT_EQ(attributeValues(opf, QStringLiteral("item"), QStringLiteral("id")),
              (QStringList{"page-001", "page-002", "page-003", "img-001", "img-002", "img-003", "img-004",
                           "titlepage", "style", "ncx"}));
    // The spine sets the reading order on its own: the title page leads here although the manifest
    // lists it near the end.
    EXPECT_EQ(attributeValues(opf, QStringLiteral("itemref"), QStringLiteral("idref")),
              (QStringList{"titlepage", "page-001", "page-002", "page-003"}));

    // The contents list numbers the pages from 1 and has no entry for the title page.
    const QByteArray ncx = epub::tableOfContents(book);
    EXPECT_EQ(attributeValues(ncx, QStringLiteral("navPoint"), QStringLiteral("id")),
              (QStringList{"navpoint-1", "navpoint-2", "navpoint-3"}));
    EXPECT_EQ(attributeValues(ncx, QStringLiteral("content"), QStringLiteral("src")),
              (QStringList{"page-001.html", "page-002.html", "page-003.html"}));
    // No title was set, so the base name stands in for it.
    EXPECT_TRUE(ncx.contains("<docTitle><text>Report</text></docTitle>"));

    // The style sheet links nothing the book does not hold.
    EXPECT_FALSE(epub::styleSheet().contains("url("));
    EXPECT_TRUE(epub::styleSheet().contains("table {\nborder-collapse: collapse;\ntable-layout: fixed;\n}"));

    QString error;
    // Fatal on failure, since the checks below read the file back.
    ASSERT_TRUE(epub::saveBook(book, bookPath(), &error)) << qPrintable(error);
    // The order in the archive differs from the manifest: each page is followed directly by its
    // picture, and the title page and its cover close the book.
    EXPECT_EQ(bookEntryNames(bookPath()),
              (QStringList{"mimetype", "OPS/css/style.css", "META-INF/container.xml", "OPS/fb.ncx", "OPS/fb.opf",
                           "OPS/page-001.html", "OPS/images/bg00100001.jpg", "OPS/page-002.html",
                           "OPS/images/bg00200001.jpg", "OPS/page-003.html", "OPS/images/bg00300001.jpg",
                           "OPS/titlepage.html", "OPS/images/cover.jpg"}));
    EXPECT_BOOK_VALID(bookPath());
}

TEST_F(EpubBookTest, WithoutACoverThereIsNoTitlePage)
{
    // The counterpart of the test above: without addTitlePage() the title page has to be missing
    // from the manifest, the spine and the archive alike, as a leftover entry in one of them would
    // point at nothing.
    epub::Book book;
    addPages(book, 2);
    const QByteArray opf = epub::packageDocument(book);
    EXPECT_FALSE(attributeValues(opf, QStringLiteral("item"), QStringLiteral("id")).contains("titlepage"));
    EXPECT_EQ(attributeValues(opf, QStringLiteral("itemref"), QStringLiteral("idref")),
              (QStringList{"page-001", "page-002"}));
    QString error;
    ASSERT_TRUE(epub::saveBook(book, bookPath(), &error)) << qPrintable(error);
    EXPECT_FALSE(bookEntryNames(bookPath()).contains("OPS/titlepage.html"));
    EXPECT_BOOK_VALID(bookPath());
}

TEST_F(EpubBookTest, MimetypeIsTheFirstEntryStoredWithoutExtraField)
{
    epub::Book book;
    addPages(book, 1);
    QString error;
    ASSERT_TRUE(epub::saveBook(book, bookPath(), &error)) << qPrintable(error);
    QFile file(bookPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A ZIP local header has 30 fixed bytes, followed by the name (8 bytes for "mimetype") and,
    // with no extra field, at once by the data (20 bytes for the media type): 58 in all.
    const QByteArray head = file.read(30 + 8 + 20);
    ASSERT_EQ(head.size(), 58);
    // The signature of a local file header, so the archive starts with an entry and nothing stands
    // before it.
    EXPECT_EQ(head.left(4), QByteArray("PK\x03\x04"));
    // ZIP numbers are little-endian, low byte first. Method 0 means stored, which keeps the media
    // type readable as plain bytes.
    EXPECT_EQ(head.at(8) | (head.at(9) << 8), 0) << "compression method";
    EXPECT_EQ(head.at(26) | (head.at(27) << 8), 8) << "name length";
    // An extra field would push the data away from offset 38, where the last check and programs
    // that sniff the file type look for it.
    EXPECT_EQ(head.at(28) | (head.at(29) << 8), 0) << "extra field length";
    EXPECT_EQ(head.mid(30, 8), QByteArray("mimetype"));
    EXPECT_EQ(head.mid(38), QByteArray("application/epub+zip"));
}

TEST_F(EpubBookTest, LetterPageIsMeasuredInEmOfSixteenPoints)
{
    epub::Book book;
    addPages(book, 1);
    // 2550 * 72 / 300 = 612 and 3300 * 72 / 300 = 792, so the page keeps its size in points and
    // not in pixels.
    EXPECT_EQ(book.pages().at(0).width, 612);
    EXPECT_EQ(book.pages().at(0).height, 792);
    const QByteArray page = epub::pageDocument(book, 0);
    // Lengths are points divided by 16: 612 / 16 = 38.25 and 792 / 16 = 49.5. The list has one
    // entry, so the page holds this one picture and no other.
    EXPECT_EQ(attributeValues(page, QStringLiteral("img"), QStringLiteral("style")),
              QStringList{"width:38.250000em;height:49.500000em;min-height:49.500000em;"});
    // The negative z-index puts the background behind the text of the page.
    EXPECT_EQ(attributeValues(page, QStringLiteral("div"), QStringLiteral("style")),
              QStringList{"position:absolute; top:0.000000em; left:0.000000em; padding-top:6px; z-index:-1;"});
    // No attribute has an empty name, so this yields one empty string for each title element and
    // the size is their count.
    EXPECT_EQ(attributeValues(page, QStringLiteral("title"), QString()).size(), 1);
}

TEST_F(EpubBookTest, MetadataComesFromTheDocumentInformationAndAMissingDateIsLeftOut)
{
    epub::Book book;
    book.setBaseName(QStringLiteral("Quarterly"));
    // The ampersand checks that values are escaped on their way into the package.
    book.setMetadata(QStringLiteral("Author"), QStringLiteral("Ana & Bo"));
    book.setMetadata(QStringLiteral("Subject"), QStringLiteral("Figures"));
    // A key that the package has no element for; its value must not turn up anywhere.
    book.setMetadata(QStringLiteral("Producer"), QStringLiteral("ignored"));
    addPages(book, 1);
    const QByteArray opf = epub::packageDocument(book);
    // An empty date is no valid date: the element is left out.
    EXPECT_FALSE(opf.contains("dc:date"));
    // A missing description is still written, as an empty element, unlike the missing date.
    EXPECT_TRUE(opf.contains("<dc:description></dc:description>"));
    EXPECT_TRUE(opf.contains("<dc:creator>Ana &amp; Bo</dc:creator>"));
    EXPECT_TRUE(opf.contains("<dc:subject>Figures</dc:subject>"));
    EXPECT_FALSE(opf.contains("ignored"));
    // Without a title the book is named after its file.
    EXPECT_TRUE(opf.contains("<dc:title>Quarterly</dc:title>"));

    // The identifier is a UUID URN, the same in the package and the contents.
    const QRegularExpression urn(QStringLiteral("^urn:uuid:[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    EXPECT_TRUE(urn.match(book.identifier()).hasMatch()) << qPrintable(book.identifier());
    EXPECT_TRUE(opf.contains("<dc:identifier id=\"EPB-UUID\">" + book.identifier().toUtf8() + "</dc:identifier>"));
    // value(0) gives an empty string when there is no meta element, so the check fails instead of
    // reading past the end. The identifier has to be the first meta of the contents.
    EXPECT_EQ(attributeValues(epub::tableOfContents(book), QStringLiteral("meta"), QStringLiteral("content")).value(0),
              book.identifier());

    // The package text is built anew on each call, so a date set after the first call shows up in
    // the second. The date is given in the form in which it is written.
    book.setMetadata(QStringLiteral("CreationDate"), QStringLiteral("2024-03-05"));
    EXPECT_TRUE(epub::packageDocument(book).contains("<dc:date>2024-03-05</dc:date>"));
    QString error;
    ASSERT_TRUE(epub::saveBook(book, bookPath(), &error)) << qPrintable(error);
    EXPECT_BOOK_VALID(bookPath());
}

TEST_F(EpubBookTest, PagesAreWellFormedWhateverTheText)
{
    epub::Book book;
    addPages(book, 1);
    epub::FontEntry bold;
    bold.size = 12.0f;
    bold.color = 0x336699;
    bold.bold = true;
    bold.underline = true;
    const int font = book.fontIndex(bold);
    // Asking again with an equal entry returns the index handed out before, so runs with the same
    // look refer to one font.
    EXPECT_EQ(book.fontIndex(bold), font) << "equal entries are shared";
    EXPECT_EQ(book.fonts().at(0).family, QStringLiteral("Arial"));

    epub::FlowItem line;
    // 14.5 / 16 = 0.90625, the paragraph height expected below.
    line.line.height = 14.5f;
    // Markup characters, the end mark of a CDATA section and an incomplete character reference,
    // then a bell character, which XML 1.0 does not allow at all, and a surrogate pair, which has
    // to stay together as one character (U+1F600).
    const QString awkward = QStringLiteral("a<b & \"c\" ]]> &#x; ") + QChar(0x7) + QChar(0xD83D) + QChar(0xDE00);
    // The run names its font by index, so fontIndex() has to be called first. The last value is
    // the gap before the run, in points.
    line.line.runs.append({awkward, font, 6.0f});
    book.currentPage()->flow.append(line);
    epub::TextBox box;
    box.left = 100;
    box.top = 200;
    // The same line goes into the flow and into a text box, so both ways of writing it meet the
    // awkward text.
    box.lines.append(line.line);
    book.currentPage()->textBoxes.append(box);

    const QByteArray page = epub::pageDocument(book, 0);
    EXPECT_EQ(xmlError(page), QString()) << page.constData();
    // The font size is relative to the page's 16 points: 12 / 16 = 0.75em. The padding is relative
    // to the span's own font size, so the gap of 6 points becomes 6 / 12 = 0.5em and not 6 / 16.
    EXPECT_EQ(attributeValues(page, QStringLiteral("span"), QStringLiteral("style")).value(0),
              QStringLiteral("text-decoration:underline;font-weight: bold;font-size:0.750000em;color:#336699;"
                             "padding-left:0.500000em;vertical-align: top;"));
    EXPECT_EQ(attributeValues(page, QStringLiteral("p"), QStringLiteral("style")).value(0),
              QStringLiteral("height:0.906250em;"));
    // 200 / 16 = 12.5 and 100 / 16 = 6.25. The high z-index keeps text boxes above the background,
    // which has -1.
    EXPECT_TRUE(attributeValues(page, QStringLiteral("div"), QStringLiteral("style"))
                    .contains(QStringLiteral("position:absolute; top:12.500000em; left:6.250000em; "
                                             "padding-top:6px; z-index:20000;")));
    QString error;
    ASSERT_TRUE(epub::saveBook(book, bookPath(), &error)) << qPrintable(error);
    EXPECT_BOOK_VALID(bookPath());
}

TEST_F(EpubBookTest, TablesBecomeRowsOfStyledCells)
{
    epub::Book book;
    addPages(book, 1);
    epub::FlowItem item;
    item.isTable = true;
    // 320 / 16 = 20em for the width and 32 / 16 = 2em for the margin.
    item.table.width = 320.0f;
    item.table.indent = 32.0f;
    item.table.rowCount = 2;
    epub::TableCellInfo wide;
    // The cell covers both columns, so the first row has one cell and the second row two, each
    // half as wide.
    wide.columnSpan = 2;
    wide.width = 320.0f;
    wide.height = 16.0f;
    // Black is the number 0 and must still be written as a border. Cells that leave the border
    // unset get none, so zero cannot stand for "no border".
    wide.borderTop = 0x000000;
    wide.background = 0xFFEE00;
    wide.align = epub::HorizontalAlign::Left;
    wide.padding = 8.0f;
    wide.runs.append({QStringLiteral("Head"), 0, 0.0f});
    epub::TableCellInfo left;
    left.row = 1;
    left.width = 160.0f;
    left.height = 32.0f;
    left.align = epub::HorizontalAlign::Right;
    left.verticalAlign = epub::VerticalAlign::Middle;
    // Copied once left is filled in, so row, width and height carry over and only the column and
    // the alignments change.
    epub::TableCellInfo right = left;
    right.column = 1;
    right.align = epub::HorizontalAlign::Center;
    right.verticalAlign = epub::VerticalAlign::Bottom;
    item.table.cells = {wide, left, right};
    book.currentPage()->flow.append(item);

    const QByteArray page = epub::pageDocument(book, 0);
    EXPECT_EQ(xmlError(page), QString());
    EXPECT_EQ(attributeValues(page, QStringLiteral("table"), QStringLiteral("style")),
              QStringList{"width:20.000000em;margin-left:2.000000em"});
    // Counts the rows through the empty attribute name: three cells in two rows.
    EXPECT_EQ(attributeValues(page, QStringLiteral("tr"), QString()).size(), 2);
    // Only the spanning cell carries a colspan; the empty strings are cells without the attribute.
    EXPECT_EQ(attributeValues(page, QStringLiteral("td"), QStringLiteral("colspan")), (QStringList{"2", "", ""}));
    // The padding of 8 points goes to the left side alone, 8 / 16 = 0.5em. The first cell sets no
    // vertical alignment and gets top; the others have neither border nor background and so write
    // nothing for them.
    EXPECT_EQ(attributeValues(page, QStringLiteral("td"), QStringLiteral("style")),
              (QStringList{"width:20.000000em; height:1.000000em;border-top:1px solid #000000;"
                           "background-color:#FFEE00;text-align:left;padding:0em 0em 0em 0.500000em;"
                           "vertical-align:top;",
                           "width:10.000000em; height:2.000000em;text-align:right;vertical-align:middle;",
                           "width:10.000000em; height:2.000000em;text-align:center;vertical-align:bottom;"}));
    QString error;
    ASSERT_TRUE(epub::saveBook(book, bookPath(), &error)) << qPrintable(error);
    EXPECT_BOOK_VALID(bookPath());
}

TEST_F(EpubBookTest, AFailedSaveLeavesThePreviousFileAndNoTemporary)
{
    // A lambda without a result, because ASSERT_TRUE needs a void function. A failure in it leaves
    // the lambda, not the test.
    auto writePrevious = [this] {
        QFile previous(bookPath());
        ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
        previous.write("previous book");
    };
    // Written once for both cases, so a first save that damaged the file would show in the second
    // case too.
    writePrevious();
    struct Case {
        const char *what;
        bool withPage;
        bool missingPicture;
    };
    const Case cases[] = {{"a book without pages", false, false}, {"a picture that is gone", true, true}};
    for (const Case &c : cases) {
        epub::Book book;
        if (c.withPage)
            addPages(book, 1);
        // The picture is deleted after the book has taken its path, so the failure comes during
        // the save and not while the book is built.
        if (c.missingPicture)
            QFile::remove(book.pages().at(0).pictures.at(0).path);
        QString error;
        EXPECT_FALSE(epub::saveBook(book, bookPath(), &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        QFile previous(bookPath());
        ASSERT_TRUE(previous.open(QIODevice::ReadOnly));
        EXPECT_EQ(previous.readAll(), QByteArray("previous book")) << c.what;
        // The Hidden flag is needed: on Unix a name with a leading dot is hidden, and without the
        // flag the list would be empty even if a temporary file were left.
        EXPECT_EQ(QDir(m_dir.path()).entryList({QStringLiteral(".*qbk*")}, QDir::Files | QDir::Hidden), QStringList())
            << c.what;
    }
}

TEST(EpubNames, NumberedNamesKeepThreeDigitsUpToNineHundredNinetyNine)
{
    // Three digits are the least width, not a limit: numbers from 1000 on keep all their digits.
    const std::pair<int, const char *> cases[] = {{1, "page-001"}, {42, "page-042"}, {999, "page-999"},
                                                  {1000, "page-1000"}, {12345, "page-12345"}};
    for (const auto &c : cases)
        EXPECT_EQ(epub::numberedName("page", c.first), QLatin1String(c.second));
    EXPECT_EQ(epub::em(612), QByteArray("38.250000em"));
    EXPECT_EQ(epub::pixelsToPoints(2550, 300), 612);
    // 1 * 72 / 300 = 0.24 gives 0 and 3 * 72 / 300 = 0.72 gives 1, so points are rounded and not
    // cut off.
    EXPECT_EQ(epub::pixelsToPoints(1, 300), 0);
    EXPECT_EQ(epub::pixelsToPoints(3, 300), 1);
}

} // namespace
