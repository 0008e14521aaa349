// The Excel output end to end through the Converter, read back by openpyxl
// (and opened by LibreOffice Calc when it is installed): one sheet per page
// with and without formatting, all pages stacked into one sheet, table-only
// mode, and a stopped file. Plus the option rule and the table-only filter.

#include "ConvProgress.h"
#include "Converter.h"
#include "PackageChecker.h"
#include "PageTables.h"
#include "PdfBuilder.h"
#include "TestPaths.h"
#include "XlsxPageDriver.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

// Page 1: "Heading" in Helvetica-Bold 18 above a ruled 2 x 2 table (rules
// 0.5 pt wide, x 72..222..372, y 700..650..600 in PDF points) holding
// "Name", "Qty" / "Apple", "12", with "12" near its cell's right edge.
// Page 2: the line "Second page" and no table.
bool writeFixture(const QString &path)
{
    // "12" starts at x 350, 128 points into a cell 150 points wide, which is what lets a test
    // expect right alignment for it. The baselines lie 30 points below the top of their row.
    const std::string table = "0.5 w 0 0 0 RG "
                              "72 700 m 372 700 l S 72 650 m 372 650 l S 72 600 m 372 600 l S "
                              "72 600 m 72 700 l S 222 600 m 222 700 l S 372 600 m 372 700 l S "
                              "BT /F2 18 Tf 72 740 Td (Heading) Tj ET "
                              "BT /F1 12 Tf 80 670 Td (Name) Tj ET BT /F1 12 Tf 230 670 Td (Qty) Tj ET "
                              "BT /F1 12 Tf 80 620 Td (Apple) Tj ET BT /F1 12 Tf 350 620 Td (12) Tj ET";
    return PdfBuilder().addPage(table).addTextPage("Second page").save(path);
}

struct SheetCell {
    int row = 0;
    // Distances to whatever follows are measured from here and not from row, since a merged cell
    // occupies the rows in between.
    int lastRow = 0; // of its merged range
    int column = 0;
    QStringList borders; // left, top, right, bottom; empty strings for none
    QString horizontal;
};

struct Sheet {
    QString name;
    // A second cell with the same text replaces the first, so the texts on one sheet have to
    // differ for a lookup to mean anything.
    QMap<QString, SheetCell> cells; // by value
    QMap<int, double> heights;      // custom row heights, points
    int borderedCells = 0;
    QList<int> busyRows;  // holding a value, a border or part of a merged range with a value
    QList<int> rowBreaks; // rows above a manual page break
    // Sum of the heights of the rows above row (15 points unless custom).
    double heightAbove(int row) const
    {
        double sum = 0;
        // Rows count from 1 and the given row is left out, so row 1 has 0 points above it. With
        // row 1 set to 50 points and row 2 not custom, row 3 has 50 + 15 = 65 points above it.
        // Pass row + 1 to include the row itself.
        for (int r = 1; r < row; ++r)
            sum += heights.value(r, 15.0);
        return sum;
    }
};

// The workbook as openpyxl reads it; skipped (false) when openpyxl is missing.
bool readWorkbook(const QString &path, QList<Sheet> &sheets, QString &problem)
{
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(LAYOUT_TEST_DIR "/xlsx_cells.py"), path});
    // An interpreter that cannot be started also ends up here, so it is reported as a problem and
    // not as a reason to skip. Problems return true; callers must look at the problem text before
    // they use the sheets.
    if (!reader.waitForFinished(120000)) {
        problem = QStringLiteral("reader did not finish");
        return true;
    }
    // Exit code 3 is how the script reports that openpyxl is missing. It has to be tested before
    // the general non-zero check, which would turn the skip into a failure.
    if (reader.exitCode() == 3)
        return false;
    if (reader.exitCode() != 0) {
        problem = QString::fromUtf8(reader.readAllStandardError());
        return true;
    }
    // Output that is not valid JSON gives an empty list and no problem text. The tests notice it
    // through their check of the number of sheets.
    const QJsonArray list = QJsonDocument::fromJson(reader.readAllStandardOutput()).object()["sheets"].toArray();
    for (const QJsonValue &value : list) {
        const QJsonObject object = value.toObject();
        Sheet sheet;
        sheet.name = object["name"].toString();
        sheet.borderedCells = object["borderedCells"].toInt();
        for (const QJsonValue &c : object["cells"].toArray()) {
            const QJsonObject o = c.toObject();
            SheetCell cell;
            cell.row = o["row"].toInt();
            cell.lastRow = o["lastRow"].toInt();
            cell.column = o["column"].toInt();
            for (const QJsonValue &b : o["borders"].toArray())
                cell.borders << b.toString();
            cell.horizontal = o["horizontal"].toString();
            sheet.cells.insert(o["value"].toString(), cell);
        }
        for (const QJsonValue &row : object["busyRows"].toArray())
            sheet.busyRows << row.toInt();
        for (const QJsonValue &row : object["rowBreaks"].toArray())
            sheet.rowBreaks << row.toInt();
        const QJsonObject heights = object["heights"].toObject();
        // JSON object keys are strings, so the row numbers arrive as text and are converted back
        // here.
        for (auto it = heights.begin(); it != heights.end(); ++it)
            sheet.heights.insert(it.key().toInt(), it.value().toDouble());
        sheets.append(sheet);
    }
    return true;
}

// Requests a stop from inside a running conversion, after a page has gone through, so that the
// driver already has work in hand when the stop is noticed.
class StoppingConverter : public Converter {
public:
    StoppingConverter() : Converter(QString()) {}

protected:
    bool convertPage(const ConvFileInfo &file, int ordinal, int pageNumber, const ConversionOptions &options) override
    {
        const bool converted = Converter::convertPage(file, ordinal, pageNumber, options);
        // Set after the base call: set earlier, the request would already be pending while the
        // page itself is converted.
        conv::stopRequested = 1;
        return converted;
    }
};

// Gives each test a temporary folder of its own with the two-page PDF in it, and the steps from
// options to a workbook read back: fileRecord() and options() describe the job, convertAndRead()
// runs and checks it.
class XlsxPageDriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The stop request is global to the process, so one left behind by another test would stop
        // the first conversion here.
        conv::stopRequested = 0;
        layout::installTableDetection();
        layout::installXlsxDriver();
        // A fatal failure in SetUp keeps the test body from running, so no test converts a PDF
        // that was not written.
        ASSERT_TRUE(writeFixture(source()));
    }
    void TearDown() override { conv::stopRequested = 0; }

    QString source() const { return m_dir.filePath(QStringLiteral("two.pdf")); }
    QString output() const { return m_dir.filePath(QStringLiteral("two.xlsx")); }

    // An empty pdf stands for the two-page fixture. Pass the page count along with any other PDF,
    // as it is not read from the file here. The output path is the same for every record, so a
    // later conversion in one test replaces the earlier workbook.
    ConvFileInfo fileRecord(const char *pages, const QString &pdf = QString(), int pageCount = 2) const
    {
        ConvFileInfo file = makeConvFileInfo(pdf.isEmpty() ? source() : pdf);
        file.pageCount = pageCount;
        file.format = std::uint8_t(OutputFormat::Excel);
        setField(file.pageRange, QByteArray(pages));
        setField(file.outputPath, QDir::toNativeSeparators(output()));
        return file;
    }
    static ConversionOptions options(bool eachPage, bool withoutFormatting, bool onlyTables)
    {
        ConversionOptions o = makeConversionOptions();
        o.eachPageIntoExcelSheet = eachPage;
        o.retainWithoutFormatting = withoutFormatting;
        o.retainOnlyTableContent = onlyTables;
        return o;
    }
    // Converts, checks the package and reads it back; false when openpyxl
    // is missing (the caller skips).
    bool convertAndRead(const char *pages, const ConversionOptions &o, QList<Sheet> &sheets,
                        const QString &pdf = QString(), int pageCount = 2)
    {
        Converter converter{QString()};
        // The checks in this helper are non-fatal and do not end the calling test. Callers look at
        // HasFailure() afterwards, before they index into sheets that may not be there.
        EXPECT_EQ(converter.convertPdf(fileRecord(pages, pdf, pageCount), o), ConvSucceeded);
        // checkPackage() returns a list of complaints; an empty list means it found none. It runs
        // even when openpyxl is missing, so a skipped test has still checked the package.
        EXPECT_EQ(checkPackage(output()), QStringList());
        QString problem;
        const bool read = readWorkbook(output(), sheets, problem);
        EXPECT_EQ(problem, QString());
        return read;
    }

    QTemporaryDir m_dir;
};

// A macro because the skip and the return have to leave the test body; inside a function they
// would leave just that function. It fits tests on the two-page fixture, while tests with a PDF of
// their own spell the same steps out.
#define READ_OR_SKIP(pages, opts, sheets)                                   \
    do {                                                                    \
        if (!convertAndRead(pages, opts, sheets))                           \
            GTEST_SKIP() << "python3-openpyxl is not installed";           \
        if (HasFailure())                                                   \
            return;                                                         \
    } while (0)

} // namespace

TEST(XlsxOptions, TableDetectionFollowsTheSheetChoice)
{
    const struct {
        bool eachPage, withoutFormatting, onlyTables, detect;
    } cases[] = {
        {true, false, false, true},  {true, true, false, false},  {true, false, true, true},
        {true, true, true, false},   {false, false, false, false}, {false, true, false, false},
        {false, false, true, true},  {false, true, true, true},
    };
    // The eight cases are all combinations of the three options. With a sheet per page, detection
    // depends on formatting being kept and "only tables" changes nothing; with one sheet for all
    // pages it follows "only tables" and formatting changes nothing.
    for (const auto &c : cases) {
        ConversionOptions o = makeConversionOptions();
        o.eachPageIntoExcelSheet = c.eachPage;
        o.retainWithoutFormatting = c.withoutFormatting;
        o.retainOnlyTableContent = c.onlyTables;
        EXPECT_EQ(layout::sheetTableDetection(o), c.detect) << c.eachPage << c.withoutFormatting << c.onlyTables;
    }
}

// Touching is not overlapping: the cell covers 100..200, so a line starting at x 200 or ending at
// y 100 goes, while one reaching to x 101 shares a pixel column and stays.
TEST(XlsxOptions, OnlyLinesOverlappingATableCellStay)
{
    TableCell cell;
    cell.left = 100;
    cell.top = 100;
    cell.right = 200;
    cell.bottom = 200;
    const auto lineAt = [](int x0, int y0, int x1, int y1) {
        PageLine line;
        line.box = {x0, y0, x1, y1};
        return line;
    };
    QList<PageLine> lines = {lineAt(120, 120, 180, 140), lineAt(200, 120, 260, 140), // touches the right edge
                             lineAt(50, 190, 101, 210),                               // one pixel inside
                             lineAt(120, 20, 180, 100)};                              // touches the top
    // The list is changed in place and the return value counts the lines removed, not those left.
    EXPECT_EQ(layout::dropLinesOutsideTables(lines, {cell}), 2);
    ASSERT_EQ(lines.size(), 2);
    // The lines that stay keep their order.
    EXPECT_EQ(lines[0].box.x0, 120);
    EXPECT_EQ(lines[1].box.x0, 50);
    QList<PageLine> none = {lineAt(0, 0, 10, 10)};
    // Without any cell there is nothing to overlap, so a page without tables loses all its lines.
    EXPECT_EQ(layout::dropLinesOutsideTables(none, {}), 1);
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(XlsxPageDriverTest, EachPageWithFormattingGivesBorderedTableCells)
{
    QList<Sheet> sheets;
    READ_OR_SKIP("1,2", options(true, false, false), sheets);
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[0].name, QStringLiteral("Page 1"));
    EXPECT_EQ(sheets[1].name, QStringLiteral("Page 2"));
    const Sheet &page = sheets[0];
    // Fatal on purpose: the lookups below go through a const map, where a missing key yields a
    // default cell with an empty border list, and borders[0] would then read past its end.
    for (const char *text : {"Heading", "Name", "Qty", "Apple", "12"})
        ASSERT_TRUE(page.cells.contains(QString::fromLatin1(text))) << text;
    const SheetCell name = page.cells["Name"];
    EXPECT_EQ(page.cells["Qty"].row, name.row);
    EXPECT_GT(page.cells["Qty"].column, name.column);
    EXPECT_GT(page.cells["Apple"].row, name.row);
    EXPECT_EQ(page.cells["Apple"].column, name.column);
    // "Name" sits in the table's top left corner and "12" in the bottom right one, so these checks
    // look at the table's outer rules.
    EXPECT_EQ(name.borders[0], QStringLiteral("thin"));
    EXPECT_EQ(name.borders[1], QStringLiteral("thin"));
    EXPECT_EQ(page.cells["12"].borders[3], QStringLiteral("thin"));
    EXPECT_EQ(page.cells["12"].horizontal, QStringLiteral("right"));
    EXPECT_EQ(page.cells["Heading"].borders, QStringList({"", "", "", ""}));
    EXPECT_LT(page.cells["Heading"].row, name.row);
    EXPECT_TRUE(sheets[1].cells.contains(QStringLiteral("Second page")));
}

TEST_F(XlsxPageDriverTest, WithoutFormattingDetectsNoTables)
{
    QList<Sheet> sheets;
    READ_OR_SKIP("1", options(true, true, false), sheets);
    ASSERT_EQ(sheets.size(), 1);
    for (const char *text : {"Heading", "Name", "Qty", "Apple", "12"})
        EXPECT_TRUE(sheets[0].cells.contains(QString::fromLatin1(text))) << text;
    // The words inside the ruled table are still written, but its rules leave no borders.
    EXPECT_EQ(sheets[0].borderedCells, 0);
}

TEST_F(XlsxPageDriverTest, AllPagesStackIntoOneSheetWhoseRowsContinue)
{
    QList<Sheet> sheets;
    READ_OR_SKIP("1,2", options(false, true, false), sheets);
    ASSERT_EQ(sheets.size(), 1);
    const Sheet &sheet = sheets[0];
    EXPECT_EQ(sheet.name, QStringLiteral("All Page"));
    ASSERT_TRUE(sheet.cells.contains(QStringLiteral("Apple")));
    ASSERT_TRUE(sheet.cells.contains(QStringLiteral("Second page")));
    const SheetCell second = sheet.cells["Second page"];
    EXPECT_GT(second.row, sheet.cells["Apple"].row);
    // The second page's line (72 pt below its top) starts below the whole
    // first page (792 pt).
    EXPECT_GE(sheet.heightAbove(second.row), 792.0 - 1.0);
    EXPECT_EQ(sheet.borderedCells, 0); // no table detection without "only table content"
}

TEST_F(XlsxPageDriverTest, OnlyTableContentDropsLinesOutsideTables)
{
    QList<Sheet> sheets;
    READ_OR_SKIP("1,2", options(false, false, true), sheets);
    ASSERT_EQ(sheets.size(), 1);
    const Sheet &sheet = sheets[0];
    for (const char *text : {"Name", "Qty", "Apple", "12"})
        EXPECT_TRUE(sheet.cells.contains(QString::fromLatin1(text))) << text;
    EXPECT_FALSE(sheet.cells.contains(QStringLiteral("Heading")));
    // Page 2 has no table, so with this option it adds no text to the shared sheet.
    EXPECT_FALSE(sheet.cells.contains(QStringLiteral("Second page")));
    EXPECT_GT(sheet.borderedCells, 0);
}

TEST_F(XlsxPageDriverTest, StackedSheetBreaksWhereEachPageEnds)
{
    QList<Sheet> sheets;
    READ_OR_SKIP("1,2", options(false, false, false), sheets);
    ASSERT_EQ(sheets.size(), 1);
    const Sheet &sheet = sheets[0];
    ASSERT_EQ(sheet.rowBreaks.size(), 1);
    // A break is recorded by the row above it, which makes this the last row of page 1. A break at
    // row 10 means that rows 1 to 10 add up to the page height, hence the + 1 in the sums.
    const int lastRowOfPage1 = sheet.rowBreaks[0];
    EXPECT_NEAR(sheet.heightAbove(lastRowOfPage1 + 1), 792.0, 1.0);
    EXPECT_LT(sheet.cells["Apple"].lastRow, lastRowOfPage1 + 1);
    EXPECT_GT(sheet.cells["Second page"].row, lastRowOfPage1);
}

namespace {

// A ruled 2 x 2 table, columns 150 points wide from left, with its top at
// the given height (PDF points from the page's bottom) and rows 50 points
// high.
std::string ruledTable(int left, int top, const char *a, const char *b, const char *c, const char *d)
{
    const auto n = [](int v) { return std::to_string(v); };
    // With left 72 and top 700 this gives vertical rules at 72, 222 and 372 and horizontal ones at
    // 700, 650 and 600, the same table as in writeFixture().
    const int middle = left + 150, right = left + 300;
    std::string rules = "0.5 w 0 0 0 RG ";
    for (int y : {top, top - 50, top - 100})
        rules += n(left) + " " + n(y) + " m " + n(right) + " " + n(y) + " l S ";
    for (int x : {left, middle, right})
        rules += n(x) + " " + n(top - 100) + " m " + n(x) + " " + n(top) + " l S ";
    const auto text = [&](int x, int y, const char *t) {
        // The text goes into the PDF string unescaped, so it must not contain a backslash or an
        // unbalanced parenthesis.
        return "BT /F1 12 Tf " + n(x) + " " + n(y) + " Td (" + t + ") Tj ET ";
    };
    return rules + text(left + 8, top - 30, a) + text(middle + 8, top - 30, b) + text(left + 8, top - 80, c) +
           text(middle + 8, top - 80, d);
}

std::string textLine(int baseline, const char *text)
{
    return "BT /F1 12 Tf 72 " + std::to_string(baseline) + " Td (" + text + ") Tj ET ";
}

struct SeparationCase {
    const char *name;
    std::string content;
    const char *tableText; // in the first table's first row
    int tableTop;          // of that table, PDF points from the page's bottom
    // Texts top to bottom, in groups: each group keeps its rows together
    // and an empty row separates it from the next.
    std::vector<std::vector<const char *>> groups;
};

} // namespace

// Three things are checked for each page: no empty row inside a group, at least one between
// groups, and the table still at its true height on the page. The last one rules out gaps made by
// pushing the table down.
TEST_F(XlsxPageDriverTest, TablesStandApartFromCaptionsTextAndEachOther)
{
    const SeparationCase cases[] = {
        {"caption, table, paragraph",
         textLine(712, "Table 1: Fruit") + ruledTable(72, 700, "Name", "Qty", "Apple", "12") +
             textLine(585, "Prices include tax."),
         "Name",
         700,
         {{"Table 1: Fruit"}, {"Name", "Qty", "Apple", "12"}, {"Prices include tax."}}},
        // (The second table's columns differ: two tables whose rules line up
        // are one table with an empty ruled row to the table detection.)
        {"two tables stacked",
         ruledTable(72, 700, "Name", "Qty", "Apple", "12") + ruledTable(120, 580, "Pear", "7", "Plum", "3"),
         "Name",
         700,
         {{"Name", "Apple"}, {"Pear", "Plum"}}},
    };
    for (const SeparationCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = m_dir.filePath(QStringLiteral("separation.pdf"));
        ASSERT_TRUE(PdfBuilder().addPage(c.content).save(pdf));
        QList<Sheet> sheets;
        if (!convertAndRead("1", options(true, false, false), sheets, pdf, 1))
            GTEST_SKIP() << "python3-openpyxl is not installed";
        // HasFailure() covers the whole test so far, so a failed check in the first case also ends
        // the test at this point in the second.
        ASSERT_FALSE(HasFailure());
        ASSERT_EQ(sheets.size(), 1);
        const Sheet &sheet = sheets[0];
        // Rows count from 1, so 0 can stand for "no group above yet" and the first group is not
        // asked for a gap.
        int previousLast = 0;
        for (const auto &group : c.groups) {
            int first = INT_MAX, last = 0;
            for (const char *text : group) {
                ASSERT_TRUE(sheet.cells.contains(QString::fromLatin1(text))) << text;
                // The sheet is const, so the lookup returns a temporary; binding it to a const
                // reference keeps it alive until the end of the loop body.
                const SheetCell &cell = sheet.cells[QString::fromLatin1(text)];
                first = std::min(first, cell.row);
                last = std::max(last, cell.lastRow);
            }
            // From the first row of the group to the last row of any merged cell in it, each row
            // must be in use. A spacer row between two table rows would fail here.
            for (int row = first; row <= last; ++row)
                EXPECT_TRUE(sheet.busyRows.contains(row)) << "row " << row << " inside " << group.front();
            if (previousLast > 0) {
                bool gap = false;
                // Groups in adjacent rows give this loop nothing to visit, so gap stays false and
                // the check fails, as it should.
                for (int row = previousLast + 1; row < first; ++row)
                    gap = gap || !sheet.busyRows.contains(row);
                EXPECT_TRUE(gap) << "no empty row above " << group.front();
            }
            previousLast = last;
        }
        // The spacer rows take the real gaps: the table still starts at its
        // distance from the page's top.
        const int tableRow = sheet.cells[QString::fromLatin1(c.tableText)].row;
        // For a table top at 700 the rows above must add up to 792 - 700 = 92 points. A spacer row
        // of the default 15 points on top of the real distance would break this.
        EXPECT_NEAR(sheet.heightAbove(tableRow), 792.0 - c.tableTop, 1.0);
    }
}

// Text beside a table could share its rows and be read as part of it. The expected layout puts the
// whole paragraph above the table, with an empty row between, and the line below the table after
// it.
TEST_F(XlsxPageDriverTest, ParagraphBesideATableTakesRowsOfItsOwn)
{
    // A ruled table at x 300..600, y 700..600 points; a paragraph at x 72
    // wraps around it, every 14 points from baseline 690 down to 620, and
    // goes on below it at 570.
    const char *paragraph[] = {"Lorem ipsum dolor", "sit amet, consectetur", "adipiscing elit, sed",
                               "do eiusmod tempor", "incididunt ut labore", "et dolore magna"};
    std::string content = ruledTable(300, 700, "Name", "Qty", "Apple", "12") + textLine(570, "After the table.");
    for (int i = 0; i < 6; ++i)
        content += textLine(690 - 14 * i, paragraph[i]);
    const QString pdf = m_dir.filePath(QStringLiteral("side.pdf"));
    ASSERT_TRUE(PdfBuilder().addPage(content).save(pdf));
    QList<Sheet> sheets;
    if (!convertAndRead("1", options(true, false, false), sheets, pdf, 1))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(sheets.size(), 1);
    const Sheet &sheet = sheets[0];
    for (const char *text : {"Name", "12", "After the table."})
        ASSERT_TRUE(sheet.cells.contains(QString::fromLatin1(text))) << text;
    // "Name" is in the table's first row and "12" in its last, so the two give the table's extent
    // in rows.
    const int tableTop = sheet.cells["Name"].row, tableBottom = sheet.cells["12"].lastRow;
    int paragraphBottom = 0;
    for (const char *text : paragraph) {
        ASSERT_TRUE(sheet.cells.contains(QString::fromLatin1(text))) << text;
        const SheetCell &cell = sheet.cells[QString::fromLatin1(text)];
        // The baselines 690 to 620 all lie between the table's top at 700 and its bottom at 600,
        // so without rows of its own the paragraph would land among the table's rows.
        EXPECT_LT(cell.lastRow, tableTop) << text;
        paragraphBottom = std::max(paragraphBottom, cell.lastRow);
    }
    bool gap = false;
    for (int row = paragraphBottom + 1; row < tableTop; ++row)
        gap = gap || !sheet.busyRows.contains(row);
    EXPECT_TRUE(gap) << "no empty row between the paragraph and the table";
    EXPECT_GT(sheet.cells["After the table."].row, tableBottom);
}

// True when some row strictly between the two holds nothing.
bool emptyRowBetween(const Sheet &sheet, int above, int below)
{
    // Both ends are left out: for rows 4 and 5 the loop does not run and the answer is false, for
    // 4 and 6 it depends on row 5 alone.
    for (int row = above + 1; row < below; ++row)
        if (!sheet.busyRows.contains(row))
            return true;
    return false;
}

// These options leave table detection off, as the option test above shows, so the cells expected
// here have to come from how the text is arranged.
TEST_F(XlsxPageDriverTest, StackedFreeTextTableGetsCellsAndEmptyRowsAround)
{
    // A table drawn without rules in 10-point text: a label wrapped over
    // two lines 12 points apart beside "11", then "Germany" beside "7"; a
    // caption 30 points above it and a paragraph 30 points below. Page 2
    // holds one line.
    const auto text = [](int x, int baseline, const char *t) {
        return "BT /F1 10 Tf " + std::to_string(x) + " " + std::to_string(baseline) + " Td (" + t + ") Tj ET ";
    };
    const std::string page = text(72, 740, "Table 1: Members") + text(72, 700, "Number of member states") +
                             text(300, 700, "11") + text(72, 688, "where one or more") +
                             text(72, 670, "Germany") + text(300, 670, "7") + text(72, 630, "Prices include tax.");
    const QString pdf = m_dir.filePath(QStringLiteral("freetext.pdf"));
    ASSERT_TRUE(PdfBuilder().addPage(page).addTextPage("Second page").save(pdf));
    QList<Sheet> sheets;
    if (!convertAndRead("1,2", options(false, false, false), sheets, pdf, 2))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(sheets.size(), 1);
    const Sheet &sheet = sheets[0];
    // The two lines of the label are expected in one cell, joined by a single space. Finding this
    // key is what proves the merge, since separate cells would have separate keys.
    const QString wrapped = QStringLiteral("Number of member states where one or more");
    for (const QString &value : {QStringLiteral("Table 1: Members"), wrapped, QStringLiteral("11"),
                                 QStringLiteral("Germany"), QStringLiteral("7"),
                                 QStringLiteral("Prices include tax."), QStringLiteral("Second page")})
        ASSERT_TRUE(sheet.cells.contains(value)) << qPrintable(value);
    const SheetCell label = sheet.cells[wrapped];
    const SheetCell germany = sheet.cells["Germany"];
    // "11" stands beside the first line of the label, so it has to start in the row where the
    // label starts.
    EXPECT_EQ(sheet.cells["11"].row, label.row);
    EXPECT_GT(sheet.cells["11"].column, label.column);
    EXPECT_EQ(sheet.cells["7"].row, germany.row);
    EXPECT_GT(germany.row, label.lastRow);
    // "Germany" is 18 points below the label's second line, against 12 points within the label:
    // enough for a new table row, not for an empty one. The caption and the closing paragraph, 40
    // points away by baseline, do get an empty row.
    EXPECT_FALSE(emptyRowBetween(sheet, label.lastRow, germany.row));
    EXPECT_TRUE(emptyRowBetween(sheet, sheet.cells["Table 1: Members"].lastRow, label.row));
    EXPECT_TRUE(emptyRowBetween(sheet, germany.lastRow, sheet.cells["Prices include tax."].row));
    // The page break stays, and the rows go on into page 2.
    ASSERT_EQ(sheet.rowBreaks.size(), 1);
    EXPECT_LT(sheet.cells["Prices include tax."].lastRow, sheet.rowBreaks[0] + 1);
    EXPECT_GT(sheet.cells["Second page"].row, sheet.rowBreaks[0]);
    // The empty rows have to come out of the page's own white space; added on top, they would push
    // the break beyond 792 points.
    EXPECT_NEAR(sheet.heightAbove(sheet.rowBreaks[0] + 1), 792.0, 1.0);
}

TEST_F(XlsxPageDriverTest, StoppedFileKeepsThePreviousWorkbook)
{
    QFile previous(output());
    ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
    // Any bytes will do, since the file is compared and not opened as a workbook.
    previous.write("previous");
    previous.close();
    StoppingConverter converter;
    // Page 1 is converted before the stop is requested, so this covers abandoning a workbook
    // already begun and not just refusing to start.
    EXPECT_EQ(converter.convertPdf(fileRecord("1,2"), options(true, false, false)), ConvStopped);
    ASSERT_TRUE(previous.open(QIODevice::ReadOnly));
    EXPECT_EQ(previous.readAll(), QByteArray("previous"));
    // Hidden files are listed too, so a temporary file left beside the output would show up. The
    // listing is sorted by name, which fixes the order of the two expected entries.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"two.pdf", "two.xlsx"}));
}

TEST_F(XlsxPageDriverTest, LibreOfficeCalcOpensTheWorkbook)
{
    const QString render = corpusPath(QStringLiteral("tools/fidelity/render.sh"));
    // Both the render script and LibreOffice itself are needed; a machine lacking either skips the
    // test instead of failing it.
    if (!QFile::exists(render) || QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "LibreOffice or the corpus render tool is missing";
    Converter converter{QString()};
    ASSERT_EQ(converter.convertPdf(fileRecord("1,2"), options(true, false, false)), ConvSucceeded);
    QProcess lo;
    lo.start(QStringLiteral("bash"), {render, output(), m_dir.filePath(QStringLiteral("rendered"))});
    // The limit is in milliseconds, ten minutes in all.
    ASSERT_TRUE(lo.waitForFinished(600000));
    // The exit code is the whole check; what the rendered pages look like is not compared.
    EXPECT_EQ(lo.exitCode(), 0) << lo.readAllStandardError().constData();
}
