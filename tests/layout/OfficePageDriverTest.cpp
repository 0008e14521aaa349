// The Word output: pages of a code-built PDF converted into the document
// model (what each page becomes: background, pictures in front of or behind
// the text, tables with their border styles, text boxes of recognised
// pictures) and end to end into .docx packages that pass the package checks
// and open in LibreOffice; a failed page keeps the others, a stopped or
// failed file leaves a previous document untouched.

#include "ConvProgress.h"
#include "Converter.h"
#include "DocxWriter.h"
#include "OfficePageDriver.h"
#include "OfficeReaders.h"
#include "OOXImage.h"
#include "OoxmlNames.h"
#include "PackageChecker.h"
#include "PackageReader.h"
#include "PageTables.h"
#include "PdfBuilder.h"
#include "SentencePicture.h"
#include "TestPaths.h"
#include "TextRecognizer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// A 3 x 2 table with columns at x = 100, 200, 300, 400 and rows at
// y = 692, 642, 592 (page y 100..200 points), a label in every cell.
const char *kCellTexts = "BT /F1 10 Tf 110 660 Td (A1) Tj ET BT /F1 10 Tf 210 660 Td (B1) Tj ET "
                         "BT /F1 10 Tf 310 660 Td (C1) Tj ET BT /F1 10 Tf 110 610 Td (A2) Tj ET "
                         "BT /F1 10 Tf 210 610 Td (B2) Tj ET BT /F1 10 Tf 310 610 Td (C2) Tj ET\n";
// Its rules as hairline strokes (width 0)...
const char *kStrokedRules = "0 0 0 RG 0 w 100 692 m 400 692 l S 100 642 m 400 642 l S 100 592 m 400 592 l S "
                            "100 692 m 100 592 l S 200 692 m 200 592 l S 300 692 m 300 592 l S "
                            "400 692 m 400 592 l S\n";
// ...or as filled bars one point thick.
const char *kBarRules = "0 0 0 rg 100 691.5 300 1 re f 100 641.5 300 1 re f 100 591.5 300 1 re f "
                        "99.5 592 1 100 re f 199.5 592 1 100 re f 299.5 592 1 100 re f 399.5 592 1 100 re f\n";
const char *kNoteBeside = "BT /F1 10 Tf 450 660 Td (Note) Tj ET\n";

std::string inlinePicture(const std::string &matrix)
{
    return "q " + matrix + " cm BI /W 2 /H 2 /CS /RGB /BPC 8 /F /AHx ID FF0000 00FF00 0000FF FFFF00> EI Q ";
}

enum FixturePage : int {
    ShadedPage = 1,
    StrokedTablePage,
    BarTablePage,
    TableWithNotePage,
    PicturesPage,
    LandscapePage,
    TwoColumnPage,
    OneColumnPage,
    FixturePages = OneColumnPage
};

// Four lines in a column at x from y 680 down, 14 points apart.
std::string columnLines(int x, const char *side)
{
    std::string content;
    const char *numbers[] = {"one", "two", "three", "four"};
    for (int i = 0; i < 4; ++i)
        content += "BT /F1 10 Tf " + std::to_string(x) + " " + std::to_string(680 - 14 * i) + " Td (" + side + " " +
                   numbers[i] + ") Tj ET ";
    return content;
}

// A heading across both columns, the columns side by side (each line of the
// left one level with one of the right one), a closing line across.
const std::string kTwoColumns = "BT /F2 14 Tf 72 720 Td (Heading across both columns of the page) Tj ET " +
                                columnLines(72, "Left") + columnLines(320, "Right") +
                                "BT /F1 10 Tf 72 600 Td (A closing line that runs across the whole width of the "
                                "page below both columns) Tj ET\n";

bool writeFixture(const QString &path)
{
    return PdfBuilder()
        // No text, only a thin blue bar across the middle of the page.
        .addPage("0.2 0.4 0.8 rg 106 394.5 400 3 re f\n")
        .addPage(std::string(kCellTexts) + kStrokedRules)
        .addPage(std::string(kCellTexts) + kBarRules)
        .addPage(std::string(kCellTexts) + kStrokedRules + kNoteBeside)
        // A picture under the line "Over" (x 72..172, y 500..600 points)
        // and one far from any text (x 400..500, y 100..200).
        .addPage(inlinePicture("100 0 0 100 72 500") + inlinePicture("100 0 0 100 400 100") +
                 "BT /F1 12 Tf 80 550 Td (Over the picture) Tj ET BT /F1 12 Tf 72 720 Td (Heading) Tj ET")
        .addPage("BT /F1 12 Tf 72 500 Td (Landscape) Tj ET", 842, 595)
        .addPage(kTwoColumns)
        .addPage(columnLines(72, "Only"))
        .save(path);
}

ConvFileInfo fileRecord(const QString &source, const QString &output, const char *pages, int pageCount)
{
    ConvFileInfo file = makeConvFileInfo(source);
    file.pageCount = pageCount;
    file.format = std::uint8_t(OutputFormat::Word);
    setField(file.pageRange, QByteArray(pages));
    setField(file.outputPath, QDir::toNativeSeparators(output));
    return file;
}

// Converts the selected pages into a document model the test keeps.
class ModelConverter : public Converter {
public:
    explicit ModelConverter(const QString &folder) : Converter(QString()), m_folder(folder) {}
    CDocxWriter document;

protected:
    bool beginOutput(const ConvFileInfo &, const ConversionOptions &) override
    {
        return document.Begin(int(selectedPages().size()), m_folder);
    }
    bool convertPage(const ConvFileInfo &, int ordinal, int pageNumber, const ConversionOptions &options) override
    {
        return layout::convertOfficePage(*this, document, m_folder, ordinal, pageNumber, options, false);
    }
    bool finishOutput(const ConvFileInfo &) override { return true; }
    void abandonOutput(const ConvFileInfo &) override {}

private:
    QString m_folder;
};

// The text of a frame's paragraphs, tabs left out, one entry per paragraph
// with text.
QStringList paragraphTexts(const CFrameInfo &frame)
{
    QStringList out;
    for (int i = 0; i < frame.items.GetSize(); ++i) {
        const QString text = frame.items[i]->runTexts.join(QString()).remove(u'\t');
        if (!text.isEmpty())
            out.append(text);
    }
    return out;
}

QString cellText(const CTableInfo &table, int row, int column)
{
    const CTableCellRef &ref = table.CellAt(row, column);
    QString text;
    if (ref.textIndex >= 0)
        for (const CTableRun &run : table.texts.at(ref.textIndex))
            text += run.text;
    return text.trimmed();
}

const CTableBorderSet *cellBorders(const CTableInfo &table, int row, int column)
{
    const CTableCellRef &ref = table.CellAt(row, column);
    if (ref.styleIndex < 0)
        return nullptr;
    const int index = table.styles[ref.styleIndex].borderIndex;
    return index >= 0 ? &table.borders[index] : nullptr;
}

QList<const CTableInfo *> tablesOf(const CPageInfo &page)
{
    QList<const CTableInfo *> out;
    const CFrameInfo *flow = page.TextFlow();
    for (int i = 0; flow && i < flow->items.GetSize(); ++i) {
        if (flow->items[i]->table)
            out.append(flow->items[i]->table);
    }
    return out;
}

QList<const CFrameInfo *> textBoxesOf(const CPageInfo &page)
{
    QList<const CFrameInfo *> out;
    for (int f = 0; f < page.frames.GetSize(); ++f) {
        if (page.frames[f]->kind == FrameTextBox)
            out.append(page.frames[f]);
    }
    return out;
}

class OfficePageDriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        conv::stopRequested = 0;
        layout::installTableDetection();
        layout::installOfficeDriver();
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir().mkpath(work()));
        ASSERT_TRUE(writeFixture(source()));
    }
    void TearDown() override { conv::stopRequested = 0; }

    QString source() const { return m_dir.filePath(QStringLiteral("fixture.pdf")); }
    QString output() const { return m_dir.filePath(QStringLiteral("fixture.docx")); }
    QString work() const { return m_dir.filePath(QStringLiteral("work")); }

    // Converts one page into a model; the model's first page.
    const CPageInfo &convertToModel(ModelConverter &converter, int page,
                                    const ConversionOptions &options = makeConversionOptions())
    {
        const QByteArray pages = QByteArray::number(page);
        EXPECT_EQ(converter.convertPdf(fileRecord(source(), output(), pages.constData(), FixturePages), options),
                  ConvSucceeded)
            << qPrintable(converter.lastError());
        EXPECT_EQ(converter.document.PageCount(), 1);
        return *converter.document.Page(0);
    }

    int convertToDocx(const char *pages, Converter &converter)
    {
        return converter.convertPdf(fileRecord(source(), output(), pages, FixturePages), makeConversionOptions());
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(OfficePageDriverTest, PageWithoutTextIsItsBackgroundAlone)
{
    ModelConverter converter(work());
    const CPageInfo &page = convertToModel(converter, ShadedPage);
    EXPECT_EQ(page.width, 12240); // 612 points
    EXPECT_EQ(page.height, 15840);
    ASSERT_EQ(page.frames.GetSize(), 2) << "picture layer and text flow, no text box";
    const CFrameInfo &pictures = *page.PictureLayer();
    ASSERT_EQ(pictures.pictures.GetSize(), 1);
    const CDocPicture &background = *pictures.pictures[0];
    EXPECT_TRUE(background.behindText);
    EXPECT_EQ(background.left, 0);
    EXPECT_EQ(background.top, 0);
    EXPECT_EQ(background.right, 12240);
    EXPECT_EQ(background.bottom, 15840);
    EXPECT_EQ(background.type, PictureJpeg);
    // Made at the size the writer keeps pictures at, not at 300 dpi
    // (2550 x 3300), and stored as it was made.
    const KeptSize kept = KeptPictureSize(2550, 3300, 24);
    EXPECT_LT(kept.width, 2550);
    EXPECT_EQ(QImageReader(background.tempFilePath).size(), QSize(kept.width, kept.height));
    const QColor bar = QImage(background.tempFilePath).pixelColor(kept.width / 2, kept.height / 2);
    EXPECT_LT(bar.red(), 150);
    EXPECT_GT(bar.blue(), bar.red());
    EXPECT_TRUE(tablesOf(page).isEmpty());
    EXPECT_TRUE(paragraphTexts(*page.TextFlow()).isEmpty());
    // The page's working files are gone; only the model's own copy is left.
    EXPECT_EQ(QDir(work()).entryList(QDir::Files), QStringList{QFileInfo(background.tempFilePath).fileName()});
}

// Text, table rules and underlines are the document's own: a page of them
// alone has nothing left for a background picture, in either format (slides
// detect no tables, so their pages are the text page alone).
TEST_F(OfficePageDriverTest, PagesOfTextAndRulesAloneHaveNoBackgroundPicture)
{
    const struct {
        OutputFormat format;
        const char *extension;
        const char *pages;
        const char *mediaFolder;
    } cases[] = {{OutputFormat::Word, "docx", "2,4,6", "word/media/"},
                 {OutputFormat::PowerPoint, "pptx", "6", "ppt/media/"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.extension);
        const QString path = m_dir.filePath(QStringLiteral("text.") + QLatin1String(c.extension));
        ConvFileInfo file = fileRecord(source(), path, c.pages, FixturePages);
        file.format = std::uint8_t(c.format);
        Converter converter{QString()};
        ASSERT_EQ(converter.convertPdf(file, makeConversionOptions()), ConvSucceeded)
            << qPrintable(converter.lastError());
        EXPECT_EQ(checkPackage(path), QStringList());
        const QList<ZipEntry> entries = readZipEntries(path);
        ASSERT_FALSE(entries.isEmpty());
        for (const ZipEntry &entry : entries)
            EXPECT_FALSE(entry.name.startsWith(QLatin1String(c.mediaFolder))) << qPrintable(entry.name);
    }
    // The same pages in the model: no picture at all.
    for (const int pageNumber : {int(StrokedTablePage), int(TableWithNotePage), int(LandscapePage)}) {
        ModelConverter converter(work());
        const CPageInfo &page = convertToModel(converter, pageNumber);
        EXPECT_EQ(page.PictureLayer()->pictures.GetSize(), 0) << pageNumber;
    }
}

TEST_F(OfficePageDriverTest, RuledTableBecomesOneThreeByTwoTableWithTheRulesBorderStyle)
{
    // Hairline strokes are thin borders (style 1), filled bars thick ones (5).
    const struct {
        int page;
        int style;
    } cases[] = {{StrokedTablePage, 1}, {BarTablePage, 5}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        ModelConverter converter(work());
        const CPageInfo &page = convertToModel(converter, c.page);
        const QList<const CTableInfo *> tables = tablesOf(page);
        ASSERT_EQ(tables.size(), 1);
        const CTableInfo &table = *tables.first();
        ASSERT_EQ(table.ColumnCount(), 3);
        ASSERT_EQ(table.RowCount(), 2);
        const char *labels[2][3] = {{"A1", "B1", "C1"}, {"A2", "B2", "C2"}};
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 3; ++column) {
                EXPECT_EQ(cellText(table, row, column), QString::fromLatin1(labels[row][column])) << row << column;
                const CTableBorderSet *borders = cellBorders(table, row, column);
                ASSERT_NE(borders, nullptr) << row << column;
                for (int side = 0; side < 4; ++side) {
                    EXPECT_EQ(borders->present[side], 1) << row << column << side;
                    EXPECT_EQ(borders->style[side], c.style) << row << column << side;
                    EXPECT_EQ(borders->color[side], 0u) << row << column << side;
                }
            }
        }
        // Columns of 100 points, indented by the table's left edge.
        EXPECT_NEAR(table.indent, 2000, 10);
        for (int column = 0; column < 3; ++column)
            EXPECT_NEAR(table.columnWidths[column], 2000, 10) << column;
        // The labels are in the table, not repeated in the text flow.
        EXPECT_TRUE(paragraphTexts(*page.TextFlow()).isEmpty());
        EXPECT_TRUE(textBoxesOf(page).isEmpty());
    }
}

TEST_F(OfficePageDriverTest, TextBesideATableBecomesExtraColumnsWithoutBorders)
{
    ModelConverter converter(work());
    const CPageInfo &page = convertToModel(converter, TableWithNotePage);
    const QList<const CTableInfo *> tables = tablesOf(page);
    ASSERT_EQ(tables.size(), 1);
    const CTableInfo &table = *tables.first();
    ASSERT_GT(table.ColumnCount(), 3);
    int noteColumn = -1, noteRow = -1, a1Column = -1;
    for (int row = 0; row < table.RowCount(); ++row) {
        for (int column = 0; column < table.ColumnCount(); ++column) {
            const QString text = cellText(table, row, column);
            if (text == QLatin1String("Note")) {
                noteColumn = column;
                noteRow = row;
            } else if (text == QLatin1String("A1")) {
                a1Column = column;
            }
        }
    }
    ASSERT_GE(noteColumn, 0) << "the note is a cell of the table";
    ASSERT_GE(a1Column, 0);
    EXPECT_GT(noteColumn, a1Column);
    const CTableBorderSet *noteBorders = cellBorders(table, noteRow, noteColumn);
    for (int side = 0; noteBorders && side < 4; ++side)
        EXPECT_EQ(noteBorders->present[side], 0) << side;
    const CTableBorderSet *ruled = cellBorders(table, 0, a1Column);
    ASSERT_NE(ruled, nullptr);
    for (int side = 0; side < 4; ++side)
        EXPECT_EQ(ruled->present[side], 1) << side;
    EXPECT_FALSE(paragraphTexts(*page.TextFlow()).join(u' ').contains(QLatin1String("Note")));
}

TEST_F(OfficePageDriverTest, PictureMeetingTextGoesBehindItAndALonePictureInFront)
{
    ModelConverter converter(work());
    const CPageInfo &page = convertToModel(converter, PicturesPage);
    const CFrameInfo &layer = *page.PictureLayer();
    // Nothing else is drawn, so there is no background picture.
    ASSERT_EQ(layer.pictures.GetSize(), 2) << "the two pictures alone";
    const struct {
        int left, top; // twips
        bool behind;
    } expected[] = {{1440, 3840, true}, {8000, 11840, false}};
    for (const auto &e : expected) {
        bool found = false;
        for (int i = 0; i < layer.pictures.GetSize(); ++i) {
            const CDocPicture &picture = *layer.pictures[i];
            if (std::abs(picture.left - e.left) > 30 || std::abs(picture.top - e.top) > 30)
                continue;
            found = true;
            EXPECT_EQ(picture.behindText, e.behind) << e.left;
            EXPECT_NEAR(picture.right - picture.left, 2000, 30);
            EXPECT_NEAR(picture.bottom - picture.top, 2000, 30);
        }
        EXPECT_TRUE(found) << "no picture at " << e.left << ", " << e.top;
    }
    EXPECT_EQ(paragraphTexts(*page.TextFlow()), (QStringList{"Heading", "Over the picture"}));
}

TEST_F(OfficePageDriverTest, RecognisedPictureBecomesATextBoxOverThePicture)
{
    if (ocr::languageDataFolder(QString(), "eng").isEmpty())
        GTEST_SKIP() << "no recognition data for \"eng\" in " << qPrintable(ocr::systemLanguageDataFolder());
    const QString scanned = m_dir.filePath(QStringLiteral("scanned.pdf"));
    ASSERT_TRUE(PdfBuilder().addPage(sentencePicturePage(QStringLiteral("The quick brown fox jumps"))).save(scanned));
    for (const bool recognise : {true, false}) {
        SCOPED_TRACE(recognise);
        ConversionOptions options = makeConversionOptions();
        options.applyOCRInPDF = recognise ? 1 : 0;
        setField(options.documentLanguage, QByteArray("eng"));
        ModelConverter converter(work());
        ASSERT_EQ(converter.convertPdf(fileRecord(scanned, output(), "1", 1), options), ConvSucceeded);
        const CPageInfo &page = *converter.document.Page(0);
        ASSERT_EQ(page.PictureLayer()->pictures.GetSize(), 1) << "the picture, no blank background";
        const CDocPicture &picture = *page.PictureLayer()->pictures[0];
        EXPECT_NEAR(picture.left, 1440, 30);
        EXPECT_NEAR(picture.top, 2688, 30);
        EXPECT_EQ(paragraphTexts(*page.TextFlow()), QStringList{"Caption"});
        const QList<const CFrameInfo *> boxes = textBoxesOf(page);
        if (!recognise) {
            EXPECT_TRUE(boxes.isEmpty());
            continue;
        }
        ASSERT_EQ(boxes.size(), 1);
        const CFrameInfo &box = *boxes.first();
        // The box lies on the picture.
        EXPECT_EQ(box.left, picture.left);
        EXPECT_EQ(box.top, picture.top);
        EXPECT_EQ(box.right, picture.right);
        EXPECT_EQ(box.bottom, picture.bottom);
        const QString text = paragraphTexts(box).join(u' ');
        for (const char *word : {"quick", "brown", "fox", "jumps"})
            EXPECT_TRUE(text.contains(QLatin1String(word))) << qPrintable(text);
    }
}

TEST_F(OfficePageDriverTest, ColumnsOfATextBandAreFlowsOfTheirOwnBetweenTheLinesAcross)
{
    ModelConverter converter(work());
    const CPageInfo &page = convertToModel(converter, TwoColumnPage);
    EXPECT_TRUE(textBoxesOf(page).isEmpty());
    const CFrameInfo *flow = page.TextFlow();
    ASSERT_NE(flow, nullptr);
    QStringList order; // the flow's paragraphs, a column set's column by column
    const CColumnSet *set = nullptr;
    for (int i = 0; i < flow->items.GetSize(); ++i) {
        const CLineInfo *item = flow->items[i];
        if (!item->columns) {
            const QString text = item->runTexts.join(QString()).remove(u'\t');
            if (!text.isEmpty())
                order.append(text);
            continue;
        }
        set = item->columns;
        for (int c = 0; c < set->columns.GetSize(); ++c)
            order.append(paragraphTexts(*set->columns[c]));
    }
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->columns.GetSize(), 2);
    EXPECT_EQ(paragraphTexts(*set->columns[0]), QStringList({QStringLiteral("Left one"), QStringLiteral("Left two"),
                                                            QStringLiteral("Left three"), QStringLiteral("Left four")}));
    EXPECT_EQ(order.first(), QStringLiteral("Heading across both columns of the page"));
    EXPECT_EQ(order.indexOf(QStringLiteral("Right one")), order.indexOf(QStringLiteral("Left four")) + 1);
    EXPECT_TRUE(order.last().startsWith(QStringLiteral("A closing line"))) << qPrintable(order.join(u'|'));
    // The right column starts at its first line's left edge (320 points).
    EXPECT_NEAR(set->columns[1]->left, 320 * 20, 20);

    // The document reads the same way.
    Converter docx{QString()};
    ASSERT_EQ(convertToDocx(QByteArray::number(TwoColumnPage).constData(), docx), ConvSucceeded);
    const QByteArray body = entryBytes(readZipEntries(output()), QStringLiteral("word/document.xml"));
    QList<qsizetype> positions;
    for (const char *text : {"Heading across", "Left one", "Left four", "Right one", "Right four", "A closing line"})
        positions.append(body.indexOf(text));
    EXPECT_GE(positions.first(), 0);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end())) << body.constData();
}

TEST_F(OfficePageDriverTest, OneColumnPageIsParagraphsOfTheFlowAlone)
{
    ModelConverter converter(work());
    const CPageInfo &page = convertToModel(converter, OneColumnPage);
    const CFrameInfo *flow = page.TextFlow();
    ASSERT_NE(flow, nullptr);
    for (int i = 0; i < flow->items.GetSize(); ++i)
        EXPECT_EQ(flow->items[i]->columns, nullptr) << i;
    EXPECT_EQ(paragraphTexts(*flow), QStringList({QStringLiteral("Only one"), QStringLiteral("Only two"),
                                                 QStringLiteral("Only three"), QStringLiteral("Only four")}));
}

TEST_F(OfficePageDriverTest, DocumentOfEveryPagePassesThePackageChecksAndOpensInLibreOffice)
{
    Converter converter{QString()};
    ASSERT_EQ(convertToDocx("All", converter), ConvSucceeded) << qPrintable(converter.lastError());
    EXPECT_EQ(checkPackage(output()), QStringList());
    const QList<ZipEntry> entries = readZipEntries(output());
    const QByteArray body = entryBytes(entries, QStringLiteral("word/document.xml"));
    EXPECT_EQ(xmlProblem(body), QString());
    // One section per page, each of its page's size (portrait letter, then
    // the landscape page last; whole pixels at 300 dpi, so within a pixel).
    const QStringList widths = attributeValues(body, QStringLiteral("w:pgSz"), QStringLiteral("w:w"));
    const QStringList heights = attributeValues(body, QStringLiteral("w:pgSz"), QStringLiteral("w:h"));
    ASSERT_EQ(widths.size(), FixturePages);
    ASSERT_EQ(heights.size(), FixturePages);
    for (int page = 0; page < FixturePages; ++page) {
        const bool landscape = page + 1 == LandscapePage;
        EXPECT_NEAR(widths[page].toInt(), landscape ? 16840 : 12240, 5) << page;
        EXPECT_NEAR(heights[page].toInt(), landscape ? 11900 : 15840, 5) << page;
    }
    EXPECT_EQ(body.count("<w:tbl>"), 4); // three ruled tables, the two columns
    // No working folder of the document is left.
    EXPECT_TRUE(QDir(Converter::temporaryFolder()).entryList({QStringLiteral("office-*")}, QDir::AllEntries).isEmpty());

    const QString missing = libreOfficeMissing();
    if (!missing.isEmpty())
        GTEST_SKIP() << "not opened in LibreOffice: " << qPrintable(missing);
    QTemporaryDir temp;
    QString pdf;
    const ToolRun run = convertWithLibreOffice(output(), QStringLiteral("MS Word 2007 XML"), temp.path(), &pdf);
    ASSERT_TRUE(run.ok) << qPrintable(run.output);
    EXPECT_EQ(pdfPageCount(pdf), FixturePages);
    const QString text = pdfText(pdf);
    for (const char *word : {"A1", "C2", "Note", "Over the picture", "Heading", "Landscape", "Left four",
                             "Right one", "Only three"})
        EXPECT_TRUE(text.contains(QLatin1String(word))) << word << "\n" << qPrintable(text);
    // LibreOffice lays the columns out side by side where they were.
    const qsizetype leftFour = text.indexOf(QLatin1String("Left four"));
    ASSERT_GE(leftFour, 0);
    const QString leftFourLine = text.mid(text.lastIndexOf(QLatin1Char('\n'), leftFour) + 1);
    EXPECT_TRUE(leftFourLine.section(QLatin1Char('\n'), 0, 0).contains(QLatin1String("Right four")))
        << qPrintable(text);
}

namespace {

// The XML of the run (from its start tag to its text) whose text starts
// with `text`; empty when there is none.
QByteArray runBefore(const QByteArray &xml, const QByteArray &runTag, const QByteArray &text)
{
    const int at = int(xml.indexOf(">" + text));
    if (at < 0)
        return {};
    const int start = int(xml.lastIndexOf(runTag, at));
    return start < 0 ? QByteArray() : xml.mid(start, at - start);
}

} // namespace

// Letter-spaced lines keep their width: the character spacing of the page
// (Tc, here at 24 points) becomes the run's, in twentieths of a point in
// Word and hundredths in PowerPoint; a line set plainly gets none.
TEST_F(OfficePageDriverTest, LetterSpacedLinesKeepTheirSpacingInWordAndPowerPoint)
{
    const QString spaced = m_dir.filePath(QStringLiteral("spaced.pdf"));
    ASSERT_TRUE(PdfBuilder()
                    .addPage("BT /F1 24 Tf 72 700 Td 3 Tc (Spaced out) Tj ET "
                             "BT /F1 24 Tf 72 600 Td -1 Tc (Condensed text) Tj ET "
                             "BT /F1 24 Tf 72 500 Td 0 Tc (Plain line) Tj ET")
                    .save(spaced));
    const struct {
        OutputFormat format;
        const char *extension;
        const char *part;
        QByteArray runTag;
        QByteArray spacedRun; // properties of the run, exactly
        QByteArray condensedRun;
        QByteArray plainRun;
    } cases[] = {
        {OutputFormat::Word, "docx", "word/document.xml", "<w:r>",
         "<w:color w:val=\"000000\" /><w:spacing w:val=\"60\" /><w:sz w:val=\"48\" />",
         "<w:color w:val=\"000000\" /><w:spacing w:val=\"-20\" /><w:sz w:val=\"48\" />",
         "<w:color w:val=\"000000\" /><w:sz w:val=\"48\" />"},
        {OutputFormat::PowerPoint, "pptx", "ppt/slides/slide1.xml", "<a:r>",
         "<a:rPr lang=\"en-US\" altLang=\"ko-KR\" sz=\"2400\" spc=\"300\">",
         "<a:rPr lang=\"en-US\" altLang=\"ko-KR\" sz=\"2400\" spc=\"-100\">",
         "<a:rPr lang=\"en-US\" altLang=\"ko-KR\" sz=\"2400\">"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.extension);
        const QString path = m_dir.filePath(QStringLiteral("spaced.") + QLatin1String(c.extension));
        ConvFileInfo file = fileRecord(spaced, path, "All", 1);
        file.format = std::uint8_t(c.format);
        Converter converter{QString()};
        ASSERT_EQ(converter.convertPdf(file, makeConversionOptions()), ConvSucceeded)
            << qPrintable(converter.lastError());
        EXPECT_EQ(checkPackage(path), QStringList());
        const QByteArray xml = entryBytes(readZipEntries(path), QLatin1String(c.part));
        EXPECT_TRUE(runBefore(xml, c.runTag, "Spaced out").contains(c.spacedRun))
            << runBefore(xml, c.runTag, "Spaced out").constData();
        EXPECT_TRUE(runBefore(xml, c.runTag, "Condensed text").contains(c.condensedRun))
            << runBefore(xml, c.runTag, "Condensed text").constData();
        EXPECT_TRUE(runBefore(xml, c.runTag, "Plain line").contains(c.plainRun))
            << runBefore(xml, c.runTag, "Plain line").constData();
    }
}

// A word set in two sizes stays one word in its table cell, the smaller
// run keeping its size: small capitals after a big initial, a number raised
// right after "2010." (a run of the word's line) and one drawn over the
// blank after "Act" (a line of its own). A label beside a big figure with a
// real gap is still cut from it.
TEST_F(OfficePageDriverTest, RunsOfAnotherSizeTouchingTheirWordStayInItsCell)
{
    const QString marks = m_dir.filePath(QStringLiteral("marks.pdf"));
    ASSERT_TRUE(PdfBuilder()
                    .addPage("BT /F2 10 Tf 110 660 Td (T) Tj /F2 8 Tf (HRESHOLD) Tj ET "
                             "BT /F1 10 Tf 210 660 Td (In 2010.) Tj /F1 6 Tf 4 Ts (12) Tj /F1 10 Tf 0 Ts ( more) Tj ET "
                             "BT /F1 10 Tf 310 660 Td (C1) Tj ET BT /F1 10 Tf 110 610 Td (A2) Tj ET "
                             "BT /F1 10 Tf 210 610 Td (Act  was) Tj ET BT /F1 6 Tf 224.45 614 Td (1) Tj ET "
                             "BT /F1 10 Tf 310 610 Td (C2) Tj ET "
                             "BT /F1 10 Tf 100 740 Td (Total) Tj /F1 24 Tf 32 0 Td (1234) Tj ET\n" +
                             std::string(kStrokedRules))
                    .save(marks));
    ModelConverter converter(work());
    ASSERT_EQ(converter.convertPdf(fileRecord(marks, output(), "1", 1), makeConversionOptions()), ConvSucceeded)
        << qPrintable(converter.lastError());
    const CPageInfo &page = *converter.document.Page(0);
    const QList<const CTableInfo *> tables = tablesOf(page);
    ASSERT_EQ(tables.size(), 1);
    const CTableInfo &table = *tables.first();
    QStringList texts;
    float markSize = 0;
    for (int row = 0; row < table.RowCount(); ++row) {
        for (int column = 0; column < table.ColumnCount(); ++column) {
            texts.append(cellText(table, row, column));
            const CTableCellRef &ref = table.CellAt(row, column);
            for (int r = 0; ref.textIndex >= 0 && r < table.texts.at(ref.textIndex).size(); ++r) {
                if (table.texts.at(ref.textIndex).at(r).text == QLatin1String("12"))
                    markSize = table.texts.at(ref.textIndex).at(r).attr.size;
            }
        }
    }
    for (const char *word : {"THRESHOLD", "In 2010.12 more", "Act1 was"})
        EXPECT_TRUE(texts.contains(QLatin1String(word))) << word << " in " << qPrintable(texts.join(u'|'));
    for (const char *piece : {"T", "HRESHOLD", "12", "1", "In 2010."})
        EXPECT_FALSE(texts.contains(QLatin1String(piece))) << piece << " in " << qPrintable(texts.join(u'|'));
    EXPECT_EQ(markSize, 6.0f);
    // The label and the figure are cut apart: the figure is not a run of
    // the label's paragraph.
    const QString path = m_dir.filePath(QStringLiteral("marks.docx"));
    Converter writer{QString()};
    ASSERT_EQ(writer.convertPdf(fileRecord(marks, path, "1", 1), makeConversionOptions()), ConvSucceeded)
        << qPrintable(writer.lastError());
    const QByteArray document = entryBytes(readZipEntries(path), QStringLiteral("word/document.xml"));
    // The paragraph's own runs: a text box anchored in it is not one.
    QByteArray xml = document;
    for (qsizetype box = xml.indexOf("<w:pict>"); box >= 0; box = xml.indexOf("<w:pict>", box))
        xml.remove(box, xml.indexOf("</w:pict>", box) + 9 - box);
    const qsizetype label = xml.indexOf(">Total<");
    ASSERT_GE(label, 0);
    const qsizetype start = xml.lastIndexOf("<w:p>", label);
    const QByteArray paragraph = xml.mid(start, xml.indexOf("</w:p>", label) - start);
    EXPECT_FALSE(paragraph.contains("1234")) << paragraph.constData();
    EXPECT_TRUE(document.contains(">Total<") && document.contains("1234</w:t>"));
}

// The presentation mode of the same driver: one slide per page, the slide
// the size of the largest page, opened by LibreOffice Impress.
TEST_F(OfficePageDriverTest, PresentationHasASlidePerPageOfTheLargestPageSize)
{
    const QString presentation = m_dir.filePath(QStringLiteral("fixture.pptx"));
    ConvFileInfo file = fileRecord(source(), presentation, "All", FixturePages);
    file.format = std::uint8_t(OutputFormat::PowerPoint);
    Converter converter{QString()};
    ASSERT_EQ(converter.convertPdf(file, makeConversionOptions()), ConvSucceeded) << qPrintable(converter.lastError());
    EXPECT_EQ(checkPackage(presentation), QStringList());
    const QList<ZipEntry> entries = readZipEntries(presentation);
    // Letter portrait pages and one landscape A4 page: 842 x 792 points
    // (10693400 x 10058400 EMU), from whole pixels at 300 dpi, so within a
    // pixel (3048 EMU).
    const QByteArray presentationXml = entryBytes(entries, QStringLiteral("ppt/presentation.xml"));
    const QStringList cx = attributeValues(presentationXml, QStringLiteral("p:sldSz"), QStringLiteral("cx"));
    const QStringList cy = attributeValues(presentationXml, QStringLiteral("p:sldSz"), QStringLiteral("cy"));
    ASSERT_EQ(cx.size(), 1);
    ASSERT_EQ(cy.size(), 1);
    EXPECT_NEAR(cx.first().toLongLong(), 10693400, 3048);
    EXPECT_NEAR(cy.first().toLongLong(), 10058400, 3048);
    for (int slide = 1; slide <= FixturePages; ++slide) {
        const QString part = QStringLiteral("ppt/slides/slide%1.xml").arg(slide);
        EXPECT_EQ(xmlProblem(entryBytes(entries, part)), QString()) << qPrintable(part);
    }
    EXPECT_TRUE(entryBytes(entries, QStringLiteral("ppt/slides/slide%1.xml").arg(FixturePages + 1)).isEmpty());

    const QString missing = libreOfficeMissing();
    if (!missing.isEmpty())
        GTEST_SKIP() << "not opened in LibreOffice: " << qPrintable(missing);
    const QString render = corpusPath(QStringLiteral("tools/fidelity/render.sh"));
    if (!QFileInfo::exists(render))
        GTEST_SKIP() << "the corpus tools are missing: " << qPrintable(render);
    QTemporaryDir temp;
    const ToolRun rendered = runProgram(QStringLiteral("bash"), {render, presentation, temp.path()});
    ASSERT_TRUE(rendered.ok) << qPrintable(rendered.output);
    const QString pdf = rendered.output.trimmed().split(QLatin1Char('\n')).last();
    EXPECT_EQ(pdfPageCount(pdf), FixturePages);
    const QString text = pdfText(pdf);
    for (const char *word : {"A1", "C2", "Note", "Heading", "Landscape"})
        EXPECT_TRUE(text.contains(QLatin1String(word))) << word << "\n" << qPrintable(text);
}

namespace {

// Hands the driver page 99 in place of page `missing`: loading it fails, as
// a damaged page would; or asks to stop after converting page `stopAfter`.
class TroubledConverter : public Converter {
public:
    TroubledConverter(int missing, int stopAfter) : Converter(QString()), m_missing(missing), m_stopAfter(stopAfter) {}

protected:
    bool convertPage(const ConvFileInfo &file, int ordinal, int pageNumber, const ConversionOptions &options) override
    {
        const bool converted =
            Converter::convertPage(file, ordinal, pageNumber == m_missing ? 99 : pageNumber, options);
        if (pageNumber == m_stopAfter)
            conv::stopRequested = 1;
        return converted;
    }

private:
    int m_missing;
    int m_stopAfter;
};

} // namespace

TEST_F(OfficePageDriverTest, FailedPageKeepsItsPlaceAndTheOtherPages)
{
    TroubledConverter converter(StrokedTablePage, -1);
    ASSERT_EQ(convertToDocx("2,6", converter), ConvSucceeded);
    ASSERT_EQ(converter.failedPages().size(), 1);
    EXPECT_EQ(converter.failedPages().first().pageNumber, int(StrokedTablePage));
    EXPECT_EQ(checkPackage(output()), QStringList());
    const QByteArray body = entryBytes(readZipEntries(output()), QStringLiteral("word/document.xml"));
    EXPECT_EQ(attributeValues(body, QStringLiteral("w:pgSz"), QStringLiteral("w:w")).size(), 2);
    EXPECT_TRUE(body.contains("Landscape"));
    EXPECT_FALSE(body.contains("<w:tbl>"));
}

TEST_F(OfficePageDriverTest, StoppedOrFailedFileLeavesNoPackageAndKeepsAPreviousOne)
{
    Converter first{QString()};
    ASSERT_EQ(convertToDocx("6", first), ConvSucceeded);
    const QByteArray previous = readFile(output());
    ASSERT_FALSE(previous.isEmpty());
    const QStringList besideOutput = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    const struct {
        const char *pages;
        int missing;
        int stopAfter;
        int result;
    } cases[] = {
        {"2,3,6", -1, 3, ConvStopped}, // stopped after two pages were built
        {"2", StrokedTablePage, -1, ConvFailed}, // the only page fails
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pages);
        TroubledConverter converter(c.missing, c.stopAfter);
        EXPECT_EQ(convertToDocx(c.pages, converter), c.result);
        conv::stopRequested = 0;
        EXPECT_EQ(readFile(output()), previous);
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), besideOutput);
        EXPECT_TRUE(
            QDir(Converter::temporaryFolder()).entryList({QStringLiteral("office-*")}, QDir::AllEntries).isEmpty());
    }
}

// A ruled frame holding a column of entry boxes, each with its line number,
// and a description beside each box whose text reaches a little below the
// box's bottom rule, as the credits of a tax form. The grid cuts each
// description's block around the boxes, and thin strips left between the
// rules run across the boxes of the next rows: every description and every
// number still reaches the written document, in Word as on slides.
TEST_F(OfficePageDriverTest, FormFrameWithEntryBoxesKeepsEveryDescriptionAndNumber)
{
    const char *descriptions[] = {"Credit for child care expenses. Attach Form 2441",
                                  "Residential energy credits. Attach Form 5695",
                                  "Foreign tax credit. Attach Form 1116", "Child tax credit. Attach Form 8901"};
    const char *numbers[] = {"44", "45", "46", "47"};
    std::string content = "0 0 0 RG 0 w 40 560 520 140 re S ";
    for (int row = 0; row < 4; ++row) {
        const std::string bottom = std::to_string(668 - 12 * row);
        content += "420 " + bottom + " 30 12 re S 450 " + bottom + " 70 12 re S ";
        // The description's baseline half a point above the box's bottom:
        // its descenders run below the rule.
        content += "BT /F1 9 Tf 60 " + bottom + ".5 Td (" + descriptions[row] + ") Tj ET ";
        content += "BT /F2 8 Tf 428 " + std::to_string(671 - 12 * row) + " Td (" + numbers[row] + ") Tj ET ";
    }
    const QString form = m_dir.filePath(QStringLiteral("form.pdf"));
    ASSERT_TRUE(PdfBuilder().addPage(content).save(form));

    const struct {
        OutputFormat format;
        const char *extension;
        const char *part;
        const char *textTag;
    } cases[] = {{OutputFormat::Word, "docx", "word/document.xml", "w:t"},
                 {OutputFormat::PowerPoint, "pptx", "ppt/slides/slide1.xml", "a:t"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.extension);
        const QString path = m_dir.filePath(QStringLiteral("form.") + QLatin1String(c.extension));
        ConvFileInfo file = fileRecord(form, path, "All", 1);
        file.format = std::uint8_t(c.format);
        Converter converter{QString()};
        ASSERT_EQ(converter.convertPdf(file, makeConversionOptions()), ConvSucceeded)
            << qPrintable(converter.lastError());
        const QString xml = QString::fromUtf8(entryBytes(readZipEntries(path), QLatin1String(c.part)));
        QString text;
        const QRegularExpression run(QStringLiteral("<%1(?: [^>]*)?>([^<]*)</%1>").arg(QLatin1String(c.textTag)));
        for (auto match = run.globalMatch(xml); match.hasNext();)
            text += match.next().captured(1) + QLatin1Char(' ');
        text = text.simplified();
        const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (int row = 0; row < 4; ++row) {
            EXPECT_TRUE(text.contains(QLatin1String(descriptions[row]))) << descriptions[row] << "\n"
                                                                         << qPrintable(text);
            EXPECT_EQ(words.count(QLatin1String(numbers[row])), 1) << numbers[row] << "\n" << qPrintable(text);
        }
    }
}
