// The spreadsheet writer: exact XML of its parts for small workbooks built in
// code, the de-duplicated lists, the page builder (grid to sheet cells),
// failed or cancelled saves and sheets stored as their pages are finished.

#include "GridCellText.h"
#include "OoxmlNames.h"
#include "PackageChecker.h"
#include "PackageReader.h"
#include "XlsxParts.h"
#include "XlsxWriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Builds small workbooks with CXlsxWriter, saves them and compares the resulting package with
// exact XML, entry names and attribute lists. Most tests create a Book, which starts the writer in
// its own temporary folder, fill sheets either cell by cell or through AddPage with a page grid,
// and call save, which reads the package back into a Saved. The order is Begin, then pages or
// cells, optionally FinishPage to move a sheet out of memory, then Save, which yields 1 on success
// and -17 when stopped or after a failed page store. Two small tests at the end cover text
// placement and relationship names without a writer.
const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
const QByteArray mainNs = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
// Kept apart from the main namespace because the parts differ: workbook and worksheets declare
// both, while the styles and shared strings parts declare just the main one.
const QByteArray relNs = "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

// A JPEG picture file of the given size and colour in the folder.
QString writeJpeg(const QString &folder, const QString &name, int width, int height, Qt::GlobalColor color)
{
    // The picture is one flat colour, so two calls with the same size and colour describe the same
    // image, which the tests of pictures stored once rely on.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    const QString path = folder + u'/' + name;
    // An EXPECT is used because the function returns a value; the ASSERT macros of GoogleTest
    // return without one and compile only in void functions.
    EXPECT_TRUE(image.save(path, "JPEG"));
    return path;
}

// A writer already begun on out.xlsx in a temporary folder that also serves as its folder for
// temporary files. With eachPage true there is one sheet per page; with false all pages share a
// single sheet.
struct Book
{
    // Declared before the writer so that it is destroyed after it: members go in reverse order,
    // and the writer may still have files in this folder to clear up when it is destroyed.
    QTemporaryDir temp;
    CXlsxWriter writer;
    QString path() const { return temp.filePath(QStringLiteral("out.xlsx")); }
    explicit Book(int pages = 1, bool eachPage = true)
    {
        // Begin runs in the constructor, so every Book is ready for cells at once. A constructor
        // cannot use ASSERT, so a failed Begin is reported but the test goes on.
        EXPECT_TRUE(writer.Begin(path(), pages, eachPage, false, false, temp.path()));
    }
};

// What one save left behind: the return value of Save, the entries read back from the package in
// their stored order, and the problems found by the package checker.
struct Saved
{
    int result = 0;
    QList<ZipEntry> entries;
    // Filled just for a save that returned 1, so an empty list means something only after the
    // result has been checked. That is why tests assert the result first.
    QStringList problems;
    QByteArray part(const char *name) const { return entryBytes(entries, QString::fromLatin1(name)); }
    QStringList names() const
    {
        QStringList list;
        for (const ZipEntry &e : entries)
            list << e.name;
        return list;
    }
};

// Saves and reads the file back in one step. It takes the Book by reference because the test still
// owns the writer and may look at its sheets afterwards.
Saved save(Book &book)
{
    Saved saved;
    saved.result = book.writer.Save();
    saved.entries = readZipEntries(book.path());
    // A failed save may leave no package or an older file at the path, so checking its structure
    // would say nothing about this writer.
    if (saved.result == 1)
        saved.problems = checkPackage(book.path());
    return saved;
}

// A one-span line at the box.
DocLine line(const QString &text, DocBox box, const QString &font = QStringLiteral("Arial"), float size = 9.0f)
{
    DocSpan span;
    span.box = box;
    span.text = text;
    span.fontName = font;
    span.fontSize = size;
    DocLine l;
    // The line and its single span share one box, so placing the line in a cell and placing its
    // text give the same gaps.
    l.box = box;
    l.spans.append(span);
    return l;
}

// Describes a cell at a zero-based row and column. The extra counts are what it covers beyond its
// first row and column: extraRows 1 and extraColumns 2 make a range of two rows by three columns.
// Content and ruled cell are left at their defaults for the test to set.
DocGridCell gridCell(int row, int column, DocBox box, int extraRows = 0, int extraColumns = 0)
{
    DocGridCell cell;
    cell.row = row;
    cell.column = column;
    cell.box = box;
    cell.extraRows = extraRows;
    cell.extraColumns = extraColumns;
    return cell;
}

} // namespace

// Sheets take the first relationship ids, so sheet n is rIdn, and styles, strings and theme
// follow. With three sheets these are rId4, rId5 and rId6; a new relationship placed ahead of the
// sheets would break the r:id values in the workbook part.
TEST(XlsxWriter, ThreeSheetsNumberTheirRelationshipsBeforeStylesAndStrings)
{
    Book book(3);
    const Saved saved = save(book);
    ASSERT_EQ(saved.result, 1);
    EXPECT_EQ(saved.problems, QStringList());
    const QByteArray rels = saved.part("xl/_rels/workbook.xml.rels");
    EXPECT_EQ(attributeValues(rels, QStringLiteral("Relationship"), QStringLiteral("Id")),
              QStringList({"rId1", "rId2", "rId3", "rId4", "rId5", "rId6"}));
    EXPECT_EQ(attributeValues(rels, QStringLiteral("Relationship"), QStringLiteral("Target")),
              QStringList({"worksheets/sheet1.xml", "worksheets/sheet2.xml", "worksheets/sheet3.xml", "styles.xml",
                           "sharedStrings.xml", "theme/theme1.xml"}));
    const QString office = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");
    EXPECT_EQ(attributeValues(rels, QStringLiteral("Relationship"), QStringLiteral("Type")),
              QStringList({office + "worksheet", office + "worksheet", office + "worksheet", office + "styles",
                           office + "sharedStrings", office + "theme"}));
    EXPECT_EQ(attributeValues(saved.part("xl/workbook.xml"), QStringLiteral("sheet"), QStringLiteral("r:id")),
              QStringList({"rId1", "rId2", "rId3"}));
    // The entry order in the package is not the relationship order: styles and strings are stored
    // before the sheets and the content types come last. The shared strings part exists even
    // though no string was added.
    EXPECT_EQ(saved.names(),
              QStringList({"_rels/.rels", "docProps/app.xml", "docProps/core.xml", "xl/workbook.xml",
                           "xl/_rels/workbook.xml.rels", "xl/styles.xml", "xl/sharedStrings.xml",
                           "xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml", "xl/worksheets/sheet3.xml",
                           "xl/theme/theme1.xml", "[Content_Types].xml"}));
}

TEST(XlsxWriter, WorkbookPartExactly)
{
    Book book(2);
    // Sheets are addressed from zero here, so this renames the second one. The name holds an
    // ampersand and angle brackets to prove that attribute text is escaped, while the first sheet
    // keeps its default name Sheet1.
    book.writer.SetSheetName(1, QStringLiteral("R&D <2>"));
    const Saved saved = save(book);
    ASSERT_EQ(saved.result, 1);
    // The part is compared as a whole, so attribute order, the blank before each closing slash and
    // the empty definedNames element are all fixed. Sheet ids count from 1 although the writer's
    // own index counts from 0.
    EXPECT_EQ(saved.part("xl/workbook.xml"),
              declaration + "<workbook " + mainNs + " " + relNs +
                  "><fileVersion appName=\"xl\" lastEdited=\"4\" lowestEdited=\"4\" rupBuild=\"4506\" />"
                  "<workbookPr defaultThemeVersion=\"124226\" /><bookViews><workbookView xWindow=\"360\" "
                  "yWindow=\"30\" windowWidth=\"25755\" windowHeight=\"11595\" activeTab=\"0\" /></bookViews>"
                  "<sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\" />"
                  "<sheet name=\"R&amp;D &lt;2&gt;\" sheetId=\"2\" r:id=\"rId2\" /></sheets>"
                  "<definedNames></definedNames><calcPr calcId=\"125725\" /></workbook>");
}

// Rows and columns go in from zero, and the letters count without a zero digit. The cases sit at
// the points where a letter is added: column 25 is Z and 26 is AA, 701 is ZZ and 702 is AAA. The
// last case is the bottom right cell a sheet can have.
TEST(XlsxWriter, CellReferences)
{
    const struct {
        int row, column;
        const char *reference;
    } cases[] = {
        {0, 0, "A1"},     {0, 25, "Z1"},      {0, 26, "AA1"},   {0, 27, "AB1"},
        {9, 701, "ZZ10"}, {0, 702, "AAA1"},   {1048575, 16383, "XFD1048576"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CellReference(c.row, c.column), QByteArray(c.reference)) << c.row << "," << c.column;
}

TEST(XlsxWriter, ColumnWidthsInCharacters)
{
    // Widths go in as twips, 1440 to the inch, and come out as whole characters. One inch gives
    // 14, three inches give 44 rather than 42, so the result is not a multiple of the rounded
    // one-inch width. A narrow 15 twips falls to 0.
    const struct {
        int twips, width;
    } cases[] = {{1080, 11}, {1440, 14}, {0, 0}, {15, 0}, {4320, 44}};
    for (const auto &c : cases)
        EXPECT_EQ(ColumnWidthInCharacters(c.twips), c.width) << c.twips;
}

// Covers a sheet with one default row, one sized row, a shared string and a merge, so that the
// order of the worksheet's child elements is pinned as well as their content.
TEST(XlsxWriter, WorksheetPartExactly)
{
    Book book(1);
    CXlsxWriter &w = book.writer;
    ASSERT_TRUE(w.SetSheetGrid(0, 2, 2));
    // Column A is left alone to show the default width, which is written as 11. Column B gets one
    // inch and is written as 14.
    w.SetColumnWidth(0, 1, 1440);
    // Heights are kept in twips and written in points, 20 twips to the point, so 480 becomes
    // 24.000000. The first row was given no height and therefore has no ht attribute.
    w.SetRowHeight(0, 1, 480);
    CSharedString text;
    text.runs.append(CSharedRun{QStringLiteral("x"), QStringLiteral("Arial"), 9.0f});
    CCellRangeStyle style;
    // A cell refers to its text by the index that AddSharedString returns. This is the first
    // string, so A2 carries the value 0 with type s.
    style.text = w.AddSharedString(text);
    // After the sheet, SetCellRange takes first row, first column, last row, last column, so this
    // is A2:B2. Both cells get style 1, as 0 is the default style, but just A2 gets the text.
    ASSERT_TRUE(w.SetCellRange(0, 1, 0, 1, 1, style));
    // AddMerge takes columns before rows, unlike SetCellRange: first column 0, first row 1, last
    // column 1, last row 1, again A2:B2. Swapping the order here would merge other cells than the
    // ones styled.
    w.AddMerge(0, 0, 1, 1, 1);
    const Saved saved = save(book);
    ASSERT_EQ(saved.result, 1);
    EXPECT_EQ(saved.part("xl/worksheets/sheet1.xml"),
              declaration + "<worksheet " + mainNs + " " + relNs +
                  "><sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"><selection activeCell=\"A1\" "
                  "sqref=\"A1\" /></sheetView></sheetViews><sheetFormatPr defaultRowHeight=\"15.000000\" />"
                  "<cols><col min=\"1\" max=\"1\" width=\"11\" customWidth=\"1\" />"
                  "<col min=\"2\" max=\"2\" width=\"14\" customWidth=\"1\" /></cols>"
                  "<sheetData><row r=\"1\" spans=\"1:2\"></row>"
                  "<row r=\"2\" spans=\"1:2\" ht=\"24.000000\" customHeight=\"1\">"
                  "<c r=\"A2\" s=\"1\" t=\"s\"><v>0</v></c><c r=\"B2\" s=\"1\"></c></row></sheetData>"
                  "<mergeCells count=\"1\"><mergeCell ref=\"A2:B2\" /></mergeCells>"
                  "<phoneticPr fontId=\"1\" type=\"noConversion\" />"
                  "<pageMargins left=\"0\" right=\"0\" top=\"0\" bottom=\"0\" header=\"0\" footer=\"0\" />"
                  "</worksheet>");
}

TEST(XlsxWriter, MergedRangesAreClampedToTheSheetLimits)
{
    Book book(1);
    ASSERT_TRUE(book.writer.SetSheetGrid(0, 1, 1));
    // The last row 2000000 is cut to the sheet's last row, 1048576 when counted from one, while
    // column 3 stays D. The grid has a single cell, so the limit applied is that of the sheet
    // format and not the size of the grid.
    book.writer.AddMerge(0, 0, 0, 3, 2000000);
    // Here the column is the one out of range: 20000 is cut to 16383, which is XFD. Row 1048575 is
    // the last valid zero-based row and stays as it is.
    book.writer.AddMerge(0, 2, 5, 20000, 1048575);
    const Saved saved = save(book);
    ASSERT_EQ(saved.result, 1);
    EXPECT_EQ(attributeValues(saved.part("xl/worksheets/sheet1.xml"), QStringLiteral("mergeCell"),
                              QStringLiteral("ref")),
              QStringList({"A1:D1048576", "C6:XFD1048576"}));
}

// A break is given by the zero-based row it follows and written with the number of that row
// counted from one: rows 1 and 3 become ids 2 and 4. They are added in the order 3, 1, 3 and must
// come out sorted and without the repeat.
TEST(XlsxWriter, RowBreaksFollowThePageMarginsInRowOrder)
{
    Book book(1);
    CXlsxWriter &w = book.writer;
    ASSERT_TRUE(w.SetSheetGrid(0, 6, 1));
    w.AddRowBreak(0, 2);
    ASSERT_TRUE(w.SetSheetGrid(0, 6, 1)); // a new grid starts without breaks
    EXPECT_EQ(w.Sheet(0)->rowBreaks.GetSize(), 0);
    w.AddRowBreak(0, 3);
    w.AddRowBreak(0, 1);
    w.AddRowBreak(0, 3);  // repeated
    w.AddRowBreak(0, 5);  // the last row: nothing follows it
    w.AddRowBreak(0, -1); // outside the sheet
    w.AddRowBreak(1, 2);  // no such sheet
    const Saved saved = save(book);
    ASSERT_EQ(saved.result, 1);
    EXPECT_EQ(saved.problems, QStringList());
    const QByteArray sheet = saved.part("xl/worksheets/sheet1.xml");
    // Checked against the end of the part because the position matters as well: the breaks come
    // after the page margins, and both counts must equal the number of brk elements.
    EXPECT_TRUE(sheet.endsWith("<pageMargins left=\"0\" right=\"0\" top=\"0\" bottom=\"0\" header=\"0\" "
                               "footer=\"0\" /><rowBreaks count=\"2\" manualBreakCount=\"2\">"
                               "<brk id=\"2\" max=\"16383\" man=\"1\" /><brk id=\"4\" max=\"16383\" man=\"1\" />"
                               "</rowBreaks></worksheet>"))
        << sheet.constData();
}

TEST(XlsxWriter, EqualEntriesAreStoredOnce)
{
    Book book(1);
    CXlsxWriter &w = book.writer;
    CFontInfo font;
    font.name = QStringLiteral("Arial");
    font.size = 12.5f;
    font.color = 0x112233;
    font.bold = true;
    const int first = w.AddFont(font);
    // The first added font is 1 because index 0 is taken by the default font, which cells without
    // a font of their own use.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(w.AddFont(font), first);
    // One changed field makes the font a different entry, so it gets the next index. The writer's
    // stored copy of the first font is not affected by this change.
    font.italic = true;
    EXPECT_EQ(w.AddFont(font), 2);
    CFillInfo fill{0xFFFF0000u, xlsx::PatternSolid};
    // Fills 0 and 1 are the built-in none and gray125 patterns seen in the styles part, so the
    // first added fill is 2 and the repeated call returns the same index.
    EXPECT_EQ(w.AddFill(fill), 2);
    EXPECT_EQ(w.AddFill(fill), 2);
    CSharedString a;
    a.runs.append(CSharedRun{QStringLiteral("ab"), QStringLiteral("Arial"), 9.0f});
    CSharedString b;
    // Both strings read ab, but here the text is split over two runs. Comparing the joined text
    // alone would merge them and lose where the formatting changes.
    b.runs.append(CSharedRun{QStringLiteral("a"), QStringLiteral("Arial"), 9.0f});
    b.runs.append(CSharedRun{QStringLiteral("b"), QStringLiteral("Arial"), 9.0f});
    EXPECT_EQ(w.AddSharedString(a), 0);
    EXPECT_EQ(w.AddSharedString(b), 1); // same text, other runs
    EXPECT_EQ(w.AddSharedString(a), 0);

    const Saved saved = save(book);
    ASSERT_EQ(saved.result, 1);
    const QByteArray styles = saved.part("xl/styles.xml");
    // Three fonts are the default and the two added ones; three fills are the two fixed patterns
    // and the red one. The repeated calls must not show up in these counts.
    EXPECT_EQ(attributeValues(styles, QStringLiteral("fonts"), QStringLiteral("count")), QStringList({"3"}));
    EXPECT_EQ(attributeValues(styles, QStringLiteral("fills"), QStringLiteral("count")), QStringList({"3"}));
    EXPECT_EQ(attributeValues(saved.part("xl/sharedStrings.xml"), QStringLiteral("sst"), QStringLiteral("count")),
              QStringList({"2"}));
}

// Follows one cell style through the whole styles part: its font, fill and border are stored in
// lists of their own, and the style entry refers to them by index.
TEST(XlsxWriter, StylesPartExactly)
{
    Book book(1);
    CXlsxWriter &w = book.writer;
    CFontInfo font;
    font.size = 9.0f;
    font.color = 0x0080FF;
    font.bold = true;
    font.underline = true;
    font.strikeOut = true;
    ASSERT_EQ(w.AddFont(font), 1); // no name: takes "Calibri"
    ASSERT_TRUE(w.SetSheetGrid(0, 1, 1));
    CCellRangeStyle style;
    style.font = 1;
    style.fill = w.AddFill(CFillInfo{0xFFC0C0C0u, xlsx::PatternSolid});
    // Top and left get different line styles and colours, so a mix-up of the sides shows in the
    // XML. Right and bottom are not set and come out as empty elements.
    style.borderStyle[xlsx::TopSide] = xlsx::BorderThin;
    style.borderColor[xlsx::TopSide] = 0xFF000000u;
    style.borderStyle[xlsx::LeftSide] = xlsx::BorderThick;
    style.borderColor[xlsx::LeftSide] = 0xFF0000FFu;
    style.horizontal = xlsx::HorizontalRight;
    style.vertical = xlsx::VerticalBottom;
    // The stored indent is not the number written: 20 here becomes indent 3 in the part, so the
    // conversion takes place when the styles are written.
    style.indent = 20;
    // SetCellRange registers the border and the combined style, each as index 1 after its default.
    // The range is one cell, so both sides asked for lie on its outer edge and are kept.
    ASSERT_TRUE(w.SetCellRange(0, 0, 0, 0, 0, style));
    const Saved saved = save(book);
    ASSERT_EQ(saved.result, 1);
    EXPECT_EQ(saved.part("xl/styles.xml"),
              declaration + "<styleSheet " + mainNs +
                  "><fonts count=\"2\">"
                  "<font><sz val=\"10.000000\" /><name val=\"Calibri\" /><color rgb=\"FF000000\" /></font>"
                  "<font><b /><u /><strike /><sz val=\"9.000000\" /><name val=\"Calibri\" />"
                  "<color rgb=\"FF0080FF\" /></font></fonts>"
                  "<fills count=\"3\"><fill><patternFill patternType=\"none\"></patternFill></fill>"
                  "<fill><patternFill patternType=\"gray125\"></patternFill></fill>"
                  "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FFC0C0C0\" /></patternFill></fill>"
                  "</fills><borders count=\"2\">"
                  "<border><left /><right /><top /><bottom /><diagonal /></border>"
                  "<border><left style=\"thick\"><color rgb=\"FF0000FF\" /></left><right />"
                  "<top style=\"thin\"><color rgb=\"FF000000\" /></top><bottom /><diagonal /></border></borders>"
                  "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\">"
                  "<alignment vertical=\"center\" /></xf></cellStyleXfs>"
                  "<cellXfs count=\"2\">"
                  "<xf fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyAlignment=\"1\">"
                  "<alignment vertical=\"center\" indent=\"0\" /></xf>"
                  "<xf fontId=\"1\" fillId=\"2\" borderId=\"1\" xfId=\"0\" applyFill=\"1\" applyBorder=\"1\" "
                  "applyAlignment=\"1\"><alignment horizontal=\"right\" vertical=\"bottom\" indent=\"3\" /></xf>"
                  "</cellXfs></styleSheet>");
}

TEST(XlsxWriter, SharedStringsKeepOuterBlanksAndStreamManyStrings)
{
    Book book(1);
    CXlsxWriter &w = book.writer;
    // The first and third flags come out as bold and underline, the second adds no element, and
    // the three bytes 0x12, 0x34, 0x56 are written as the colour FF123456.
    CSharedRun run{QStringLiteral(" lead"), QStringLiteral("Times"), 11.0f, true, false, true, 0x12, 0x34, 0x56};
    CSharedString first;
    first.runs.append(run);
    // A run given just text, font and size takes no flags and the colour FF000000. Its text holds
    // an angle bracket to check escaping inside a string.
    first.runs.append(CSharedRun{QStringLiteral("a<b"), QStringLiteral("Times"), 11.0f});
    ASSERT_EQ(w.AddSharedString(first), 0);
    // Adds enough strings to carry the part beyond a handful of entries. Each text is a different
    // number, so none is folded into another and the index returned equals i.
    for (int i = 1; i <= 24; ++i) {
        CSharedString text;
        text.runs.append(CSharedRun{QString::number(i), QStringLiteral("Arial"), 9.0f});
        ASSERT_EQ(w.AddSharedString(text), i);
    }
    const Saved saved = save(book);
    ASSERT_EQ(saved.result, 1);
    const QByteArray sst = saved.part("xl/sharedStrings.xml");
    EXPECT_EQ(xmlProblem(sst), QString());
    // The leading blank needs xml:space set to preserve, or a reader may drop it. The second run
    // has no outer blank and goes without the attribute.
    EXPECT_TRUE(sst.startsWith(declaration + "<sst " + mainNs + " count=\"25\" uniqueCount=\"25\"><si><r><rPr>"
                                   "<b /><u /><sz val=\"11.000000\" /><color rgb=\"FF123456\" />"
                                   "<rFont val=\"Times\" /></rPr><t xml:space=\"preserve\"> lead</t></r>"
                                   "<r><rPr><sz val=\"11.000000\" /><color rgb=\"FF000000\" /><rFont val=\"Times\" />"
                                   "</rPr><t>a&lt;b</t></r></si>"))
        << sst.left(600).constData();
    // Twenty-five strings hold 26 runs, since the first has two. The list has an entry for each t
    // element, including those without the attribute, so its size counts the runs written.
    EXPECT_EQ(attributeValues(sst, QStringLiteral("t"), QStringLiteral("xml:space")).size(), 26);
    EXPECT_TRUE(sst.endsWith("<t>24</t></r></si></sst>"));
}

TEST(XlsxWriter, CellRangeBordersOnlyOnItsOuterEdgesAndTextInItsFirstCell)
{
    Book book(1);
    CXlsxWriter &w = book.writer;
    ASSERT_TRUE(w.SetSheetGrid(0, 3, 3));
    CCellRangeStyle style;
    // Asks for a border on all four sides, so any side missing from a cell later was left out by
    // the range logic and not by the style.
    for (int side = 0; side < 4; ++side) {
        style.borderStyle[side] = xlsx::BorderThin;
        style.borderColor[side] = 0xFF000000u;
    }
    // No shared string is added in this test. The index is merely stored in the cell, and the
    // workbook is not saved, so nothing looks the string up.
    style.text = 0;
    ASSERT_TRUE(w.SetCellRange(0, 0, 0, 1, 1, style));
    const CSheet &sheet = *w.Sheet(0);
    // Follows the path from cell to style to border. The four values stand for left, top, right
    // and bottom, so the top left cell reads 1, 1, 0, 0 and the bottom right one 0, 0, 1, 1.
    const auto sides = [&](int row, int column) {
        const CBorderInfo &border = w.Borders()[w.CellStyles()[sheet.Cell(row, column).style].border];
        return QList<int>({border.style[0], border.style[1], border.style[2], border.style[3]});
    };
    EXPECT_EQ(sides(0, 0), QList<int>({1, 1, 0, 0}));
    EXPECT_EQ(sides(0, 1), QList<int>({0, 1, 1, 0}));
    EXPECT_EQ(sides(1, 0), QList<int>({1, 0, 0, 1}));
    EXPECT_EQ(sides(1, 1), QList<int>({0, 0, 1, 1}));
    EXPECT_EQ(sheet.Cell(0, 0).text, 0);
    // A text index of -1 means no text; 0 would be a real string. Cell styles differ here, as 0 is
    // the default style of a cell outside the range.
    EXPECT_EQ(sheet.Cell(0, 1).text, -1);
    EXPECT_EQ(sheet.Cell(2, 2).style, 0);
    // The flag marks rows that hold cells. Row 2 exists in the grid but was not reached by the
    // range, so its flag stays unset.
    EXPECT_TRUE(sheet.rows[0].hasCells && sheet.rows[1].hasCells);
    EXPECT_FALSE(sheet.rows[2].hasCells);
}

TEST(XlsxWriter, BackgroundPictureStoredOnceAndOnlySheetsWithOneGetRelationships)
{
    Book book(3);
    const QString red = writeJpeg(book.temp.path(), QStringLiteral("red.jpg"), 40, 30, Qt::red);
    DocTableInput grid;
    grid.columnWidths = {300};
    grid.rowHeights = {300};
    // The first number is the page's position in the workbook, from 1, and the second the page
    // number used in the sheet name. The call below fills the third sheet and names it Page 7; the
    // second sheet is not touched and stays Sheet2.
    ASSERT_TRUE(book.writer.AddPage(1, 1, grid, red));
    ASSERT_TRUE(book.writer.AddPage(3, 7, grid, red));
    EXPECT_TRUE(QFile::exists(red)); // the caller's file stays
    const Saved saved = save(book);
    ASSERT_EQ(saved.result, 1);
    EXPECT_EQ(saved.problems, QStringList());
    const QStringList names = saved.names();
    EXPECT_TRUE(names.contains("xl/worksheets/_rels/sheet1.xml.rels"));
    EXPECT_FALSE(names.contains("xl/worksheets/_rels/sheet2.xml.rels"));
    EXPECT_TRUE(names.contains("xl/worksheets/_rels/sheet3.xml.rels"));
    // Two pages use the picture, yet the package holds it once, and the relationship parts of both
    // sheets point to that entry.
    EXPECT_EQ(names.filter(QStringLiteral("xl/media/")), QStringList({"xl/media/image1.jpeg"}));
    EXPECT_EQ(attributeValues(saved.part("xl/worksheets/_rels/sheet3.xml.rels"), QStringLiteral("Relationship"),
                              QStringLiteral("Target")),
              QStringList({"../media/image1.jpeg"}));
    // The id is rId1 because relationship ids are counted per sheet part and the picture is this
    // sheet's single relationship. The same id in the workbook part refers to something else.
    EXPECT_TRUE(saved.part("xl/worksheets/sheet1.xml").endsWith("<picture r:id=\"rId1\" /></worksheet>"));
    EXPECT_FALSE(saved.part("xl/worksheets/sheet2.xml").contains("<picture"));
    EXPECT_EQ(attributeValues(saved.part("xl/workbook.xml"), QStringLiteral("sheet"), QStringLiteral("name")),
              QStringList({"Page 1", "Sheet2", "Page 7"}));
    EXPECT_EQ(attributeValues(saved.part("[Content_Types].xml"), QStringLiteral("Default"),
                              QStringLiteral("Extension")),
              QStringList({"jpeg", "rels", "xml"}));
}

TEST(XlsxWriter, PageThatCannotLoadItsPictureAddsNothingAndOneWithoutPictureHasNoRelationships)
{
    Book book(1);
    DocTableInput grid;
    grid.columnWidths = {300};
    grid.rowHeights = {300};
    // The grid has real text so that a page left half done would show up as a row or a shared
    // string after the failed calls.
    grid.lines.append(line(QStringLiteral("x"), {10, 10, 50, 40}));
    grid.gridCells.append(gridCell(0, 0, {0, 0, 300, 300}));
    grid.gridCells.last().contentKind = DocGridCell::OneLine;
    grid.gridCells.last().contentLine = 0;
    const QString broken = book.temp.filePath(QStringLiteral("broken.jpg"));
    ASSERT_TRUE(writeFile(broken, "not a jpeg"));
    // One file exists but cannot be read as a picture and the next does not exist at all. Both
    // must be refused before sheet, strings or pictures change, so that the same page can be added
    // again later.
    EXPECT_FALSE(book.writer.AddPage(1, 1, grid, broken));
    EXPECT_FALSE(book.writer.AddPage(1, 1, grid, book.temp.filePath(QStringLiteral("missing.jpg"))));
    EXPECT_EQ(book.writer.Sheet(0)->RowCount(), 0);
    EXPECT_EQ(book.writer.SharedStrings().GetSize(), 0);
    EXPECT_EQ(book.writer.Pictures().GetSize(), 0);

    // No picture asked for: the cells without a background.
    ASSERT_TRUE(book.writer.AddPage(1, 1, grid, QString()));
    // The picture index -1 means the sheet has no background, which also keeps the relationship
    // part and the picture element out of the package.
    EXPECT_EQ(book.writer.Sheet(0)->picture, -1);
    EXPECT_EQ(book.writer.SharedStrings().GetSize(), 1);
    const Saved saved = save(book);
    ASSERT_EQ(saved.result, 1);
    EXPECT_TRUE(saved.names().filter(QStringLiteral("xl/worksheets/_rels/")).isEmpty());
    EXPECT_FALSE(saved.part("xl/worksheets/sheet1.xml").contains("<picture"));
}

// One sheet cell holding several lines that arrive out of order (words of
// a justified line, then the line above them): its text reads top to
// bottom, each row left to right.
TEST(XlsxWriter, LinesOfOneCellAreReadRowByRow)
{
    Book book(1);
    DocTableInput grid;
    grid.columnWidths = {600};
    grid.rowHeights = {200};
    // The word at the right comes first in the list and starts at 62, while its neighbour starts
    // at 60. The two overlap vertically and so belong to one row, where the left edges 10 and 300
    // decide the order.
    grid.lines = {line(QStringLiteral("analysis"), {300, 62, 400, 98}), line(QStringLiteral("the"), {10, 60, 80, 100}),
                  line(QStringLiteral("Number of states in"), {10, 10, 500, 50}, QStringLiteral("Times"))};
    DocGridCell cell = gridCell(0, 0, {0, 0, 600, 200});
    cell.contentKind = DocGridCell::SeveralLines;
    grid.gridCells = {cell};
    ASSERT_TRUE(book.writer.AddPage(1, 1, grid, QString()));
    ASSERT_EQ(book.writer.SharedStrings().GetSize(), 1);
    QStringList runs;
    for (const CSharedRun &run : book.writer.SharedStrings()[0]->runs)
        runs << run.text;
    // The lines become separate runs of one shared string, which keeps their fonts apart. A blank
    // is put before the second and third so that the words do not run together.
    EXPECT_EQ(runs, QStringList({"Number of states in", " the", " analysis"}));
}

// A heading over columns 1..3 of rows 0..1 and a label over rows 1..2 of
// columns 0..1 (the grid of a page whose small-caps heading sits above a
// column label) ask for ranges that share the cell B2. The label's range ends
// before it, so the sheet has no overlapping merges (which spreadsheet
// readers report as damage), and both texts stay in their first cells.
TEST(XlsxWriter, MergedRangesNeverOverlap)
{
    Book book(1);
    DocTableInput grid;
    grid.columnWidths = {100, 100, 100, 100};
    grid.rowHeights = {50, 50, 50};
    grid.lines = {line(QStringLiteral("THRESHOLD"), {110, 10, 390, 40}), line(QStringLiteral("to air"), {10, 60, 190, 140})};
    DocGridCell heading = gridCell(0, 1, {100, 0, 400, 100}, 1, 2);
    heading.contentKind = DocGridCell::OneLine;
    heading.contentLine = 0;
    DocGridCell label = gridCell(1, 0, {0, 50, 200, 150}, 1, 1);
    label.contentKind = DocGridCell::OneLine;
    label.contentLine = 1;
    DocGridCell beyond = gridCell(2, 3, {300, 100, 400, 150}, 4, 0); // reaches past the grid
    grid.gridCells = {heading, label, beyond};
    ASSERT_TRUE(book.writer.AddPage(1, 1, grid, QString()));
    const CSheet &sheet = *book.writer.Sheet(0);
    // The third cell starts in the last row and asks for four more. Cut to the grid it covers a
    // single cell, which needs no merge, so two merges remain.
    ASSERT_EQ(sheet.merges.GetSize(), 2);
    const auto rangeOf = [](const tagCellRange &r) { return QList<int>{r.firstRow, r.lastRow, r.firstColumn, r.lastColumn}; };
    EXPECT_EQ(rangeOf(sheet.merges[0]), QList<int>({0, 1, 1, 3}));
    // The label asked for columns 0 to 1 and keeps column 0, with both of its rows. The heading
    // came first in the list and keeps its full range, B1:D2.
    EXPECT_EQ(rangeOf(sheet.merges[1]), QList<int>({1, 2, 0, 0}));
    ASSERT_GE(sheet.Cell(0, 1).text, 0);
    ASSERT_GE(sheet.Cell(1, 0).text, 0);
    EXPECT_EQ(book.writer.SharedStrings()[sheet.Cell(0, 1).text]->runs.first().text, QStringLiteral("THRESHOLD"));
    EXPECT_EQ(book.writer.SharedStrings()[sheet.Cell(1, 0).text]->runs.first().text, QStringLiteral("to air"));
    const Saved saved = save(book);
    ASSERT_EQ(saved.result, 1);
    EXPECT_TRUE(saved.part("xl/worksheets/sheet1.xml").contains("<mergeCells count=\"2\"><mergeCell ref=\"B1:D2\" />"
                                                                "<mergeCell ref=\"A2:A3\" /></mergeCells>"));
}

// A 2 x 2 grid at 300 dpi: columns 300 and 900 px, rows 100 and 60 px. The
// first row is one ruled cell over both columns; the second row holds a
// left, a centred and a right-aligned text.
TEST(XlsxWriter, PageGridBecomesMergedStyledCells)
{
    Book book(2);
    const QString picture = writeJpeg(book.temp.path(), QStringLiteral("page.jpg"), 20, 20, Qt::white);
    DocTableInput grid;
    grid.columnWidths = {300, 900};
    grid.rowHeights = {100, 60};
    grid.lines = {line(QStringLiteral("Total"), {1000, 20, 1180, 80}), line(QStringLiteral("left"), {0, 110, 100, 150}),
                  line(QStringLiteral("mid"), {350, 110, 1150, 150}, QStringLiteral("Times"), 12.0f)};
    // The ruled cell lists its sides as top, left, bottom and so on, whereas the sheet's sides run
    // left, top, right, bottom. The indices are therefore not interchangeable and have to be
    // mapped when borders are taken over.
    DocRuledCell ruled;
    ruled.box = {0, 0, 1200, 100};
    // Width 0 still counts as a rule and becomes a thin border, so an absent rule has to be told
    // apart by something other than zero. Width 3 becomes a thick one.
    ruled.borderWidth[0] = 0; // top: a stroke
    ruled.borderColor[0] = 0xFF000000u;
    ruled.borderWidth[2] = 3; // bottom: a bar
    ruled.borderColor[2] = 0xFF00FF00u;
    ruled.borderWidth[1] = 1; // left: a thin bar, but not shared by the block
    ruled.borderColor[1] = 0xFF000000u;
    ruled.fill = 0xFFFFFF00u;
    grid.ruledCells = {ruled};
    DocGridCell top = gridCell(0, 0, {0, 0, 1200, 100}, 0, 1);
    top.tableCell = 0;
    // A border needs both a rule on the ruled cell and a shared edge on the grid cell. Top and
    // bottom have both; left has a rule but no shared edge, and right has a shared edge but no
    // rule, so neither is drawn.
    top.sharedEdges[xlsx::TopSide] = 1;
    top.sharedEdges[xlsx::BottomSide] = 1;
    top.sharedEdges[xlsx::RightSide] = 1; // no rule there
    top.contentKind = DocGridCell::OneLine;
    top.contentLine = 0;
    DocGridCell left = gridCell(1, 0, {0, 100, 300, 160});
    left.contentKind = DocGridCell::OneLine;
    left.contentLine = 1;
    DocGridCell mid = gridCell(1, 1, {300, 100, 1200, 160});
    mid.contentKind = DocGridCell::OneLine;
    mid.contentLine = 2;
    grid.gridCells = {top, left, mid};

    ASSERT_TRUE(book.writer.AddPage(2, 4, grid, picture));
    const CXlsxWriter &w = book.writer;
    const CSheet &sheet = *w.Sheet(1);
    EXPECT_EQ(sheet.name, QStringLiteral("Page 4"));
    ASSERT_EQ(sheet.ColumnCount(), 2);
    ASSERT_EQ(sheet.RowCount(), 2);
    // Pixels become twips at 300 to the inch: 300 px is one inch or 1440 twips, 900 px is 4320. In
    // the same way rows of 100 and 60 px give 480 and 288.
    EXPECT_EQ(sheet.columns[0].width, 1440);
    EXPECT_EQ(sheet.columns[1].width, 4320);
    EXPECT_EQ(sheet.rows[0].height, 480);
    EXPECT_EQ(sheet.rows[1].height, 288);
    ASSERT_EQ(sheet.merges.GetSize(), 1);
    EXPECT_EQ(sheet.merges[0].lastColumn, 1);
    EXPECT_EQ(sheet.merges[0].lastRow, 0);

    const CCellStyle &a1 = w.CellStyles()[sheet.Cell(0, 0).style];
    // The text spans 1000 to 1180 in a cell from 0 to 1200. The left gap is 1000 and the right gap
    // 20, so it is aligned right and the indent is taken from the right side. Above and below the
    // gaps are 20 each, hence the vertical centre.
    EXPECT_EQ(a1.horizontal, xlsx::HorizontalRight);
    EXPECT_EQ(a1.indent, 5); // 20 px
    EXPECT_EQ(a1.vertical, xlsx::VerticalCenter);
    EXPECT_EQ(w.Fills()[a1.fill].color, 0xFFFFFF00u);
    EXPECT_EQ(w.Fills()[a1.fill].pattern, xlsx::PatternSolid);
    const CBorderInfo &a1Border = w.Borders()[a1.border];
    // In the order left, top, right, bottom: the stroke gives the thin top and the 3 px bar the
    // thick bottom.
    EXPECT_EQ(QList<int>({a1Border.style[0], a1Border.style[1], a1Border.style[2], a1Border.style[3]}),
              QList<int>({0, xlsx::BorderThin, 0, xlsx::BorderThick}));
    EXPECT_EQ(a1Border.color[xlsx::BottomSide], 0xFF00FF00u);
    EXPECT_EQ(w.Fonts()[a1.font]->name, QStringLiteral("Arial"));
    EXPECT_EQ(w.Fonts()[a1.font]->size, 9.0f);

    const CCellStyle &a2 = w.CellStyles()[sheet.Cell(1, 0).style];
    EXPECT_EQ(a2.horizontal, xlsx::HorizontalLeft);
    EXPECT_EQ(a2.indent, 0);
    const CCellStyle &b2 = w.CellStyles()[sheet.Cell(1, 1).style];
    // The text runs from 350 to 1150 in a column from 300 to 1200, which leaves 50 px on both
    // sides.
    EXPECT_EQ(b2.horizontal, xlsx::HorizontalCenter);
    EXPECT_EQ(w.Fonts()[b2.font]->name, QStringLiteral("Times"));

    ASSERT_EQ(w.SharedStrings().GetSize(), 3);
    EXPECT_EQ(sheet.Cell(0, 0).text, 0);
    // The second cell of the merged range is styled but carries no text, since a merged range
    // shows the text of its first cell.
    EXPECT_EQ(sheet.Cell(0, 1).text, -1);
    EXPECT_EQ(w.SharedStrings()[sheet.Cell(1, 1).text]->runs.first().text, QStringLiteral("mid"));

    const Saved saved = save(book);
    ASSERT_EQ(saved.result, 1);
    EXPECT_EQ(saved.problems, QStringList());
}

TEST(XlsxWriter, SharedSheetIsNamedAllPage)
{
    // Three pages are announced, but with one shared sheet the count stays 1, and page 3 lands in
    // sheet 0. The sheet takes a fixed name instead of the page number 9.
    Book book(3, false);
    EXPECT_EQ(book.writer.SheetCount(), 1);
    const QString picture = writeJpeg(book.temp.path(), QStringLiteral("page.jpg"), 20, 20, Qt::white);
    DocTableInput grid;
    grid.columnWidths = {100};
    grid.rowHeights = {100};
    ASSERT_TRUE(book.writer.AddPage(3, 9, grid, picture));
    EXPECT_EQ(book.writer.Sheet(0)->name, QStringLiteral("All Page"));
}

TEST(XlsxWriter, CancelledSaveFailsAndKeepsThePreviousFile)
{
    Book book(2);
    ASSERT_TRUE(book.writer.SetSheetGrid(1, 5, 1));
    ASSERT_TRUE(writeFile(book.path(), "previous"));
    int polls = 0;
    // The check is polled repeatedly during the save. Letting three polls pass stops it after it
    // has begun, so there may be partial output to clear away.
    book.writer.SetStopCheck([&polls] { return ++polls > 3; });
    // Cancelling returns -17. The earlier file at the destination must stay byte for byte, which
    // means that the new package may replace it just once it is complete.
    EXPECT_EQ(book.writer.Save(), -17);
    EXPECT_EQ(readFile(book.path()), QByteArray("previous"));
    QStringList left = QDir(book.temp.path()).entryList(QDir::Files);
    left.removeAll(QStringLiteral("out.xlsx"));
    EXPECT_EQ(left, QStringList());
}

TEST(XlsxWriter, ProgressRisesToTheEnd)
{
    Book book(2);
    ASSERT_TRUE(book.writer.SetSheetGrid(0, 4, 1));
    QList<double> seen;
    book.writer.SetProgress([&seen](double share) { seen.append(share); });
    ASSERT_EQ(save(book).result, 1);
    ASSERT_FALSE(seen.isEmpty());
    // Equal neighbours are allowed, as the sort check accepts them; a step back is not. The last
    // value must be 1.0, so the caller sees the end of the work.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_DOUBLE_EQ(seen.last(), 1.0);
}

namespace {

// Page n (from 1) of a varied workbook, as one grid: three columns, rows
// that grow with n, "Page n" in a merged first row, a "Total" shared by
// every page, a ruled and filled cell on every third page and a background
// picture on pages 1, 3 and 4 (red, blue, red: stored twice, not three
// times). Page 2 is left empty and only named, as a page given up.
void addVariedPage(CXlsxWriter &writer, const QString &folder, int page)
{
    if (page == 2) {
        // The index counts from zero, so 1 is the second sheet. Naming it creates no rows, so it
        // does not count as a held sheet.
        writer.SetSheetName(1, QStringLiteral("Page 2"));
        return;
    }
    DocTableInput grid;
    grid.resolution = 300;
    // The widths and row counts depend on the page so that no two sheets are alike, and a sheet
    // stored under the wrong number would be noticed. Page 3, for example, has a third column of
    // 180 px and five rows.
    grid.columnWidths = {300, 600, 150 + 10 * page};
    grid.rowHeights = {100, 60};
    for (int r = 0; r < page; ++r)
        grid.rowHeights.push_back(40 + r);
    grid.lines = {line(QStringLiteral("Page %1").arg(page), {10, 10, 400, 80}),
                  line(QStringLiteral("Total"), {320, 110, 700, 150}, QStringLiteral("Times"), 12.0f)};
    DocGridCell title = gridCell(0, 0, {0, 0, 900, 100}, 0, 1);
    title.contentKind = DocGridCell::OneLine;
    title.contentLine = 0;
    DocGridCell total = gridCell(1, 1, {300, 100, 900, 160});
    total.contentKind = DocGridCell::OneLine;
    total.contentLine = 1;
    grid.gridCells = {title, total};
    // Among five pages this is page 3. Its cell refers to the ruled cell by index and shares its
    // top edge, which has width 3, so it adds a border and a fill to the style lists.
    if (page % 3 == 0) {
        DocRuledCell ruled;
        ruled.box = {0, 100, 300, 160};
        ruled.borderColor[0] = 0xFF000000u;
        ruled.borderWidth[0] = 3;
        ruled.fill = 0xFF00FFFFu;
        grid.ruledCells = {ruled};
        DocGridCell cell = gridCell(1, 0, {0, 100, 300, 160});
        cell.tableCell = 0;
        cell.sharedEdges[xlsx::TopSide] = 1;
        grid.gridCells.append(cell);
    }
    QString picture;
    // Page 4 writes the same red file again, after page 3 has used another picture. Finding it
    // therefore takes a search through the earlier pictures and not just a look at the last one.
    if (page == 1 || page == 4)
        picture = writeJpeg(folder, QStringLiteral("red.jpg"), 40, 30, Qt::red);
    else if (page == 3)
        picture = writeJpeg(folder, QStringLiteral("blue.jpg"), 40, 30, Qt::blue);
    // A failed ASSERT here leaves just this helper; the calling test carries on with its next
    // statement.
    ASSERT_TRUE(writer.AddPage(page, page, grid, picture));
}

// Files and folders anywhere below the folder, relative to it.
QStringList filesBelow(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    // The order in which a directory is walked is not defined, so the names are sorted to make
    // comparisons with a fixed list stable.
    names.sort();
    return names;
}

} // namespace

TEST(XlsxWriter, FinishedPagesLeaveMemoryAndTheSavedWorkbookIsTheSame)
{
    // The same five pages saved by a writer that keeps every sheet and by
    // one that stores sheets as their pages are finished (all of them, or
    // the first three with the last two still held at the save): the
    // packages are the same entry for entry, byte for byte.
    constexpr int pageCount = 5;
    QTemporaryDir pictures;
    Book kept(pageCount);
    for (int page = 1; page <= pageCount; ++page)
        addVariedPage(kept.writer, pictures.path(), page);
    EXPECT_EQ(kept.writer.HeldSheetCount(), pageCount - 1); // page 2 is empty
    const Saved expected = save(kept);
    ASSERT_EQ(expected.result, 1);
    EXPECT_EQ(expected.problems, QStringList());
    EXPECT_EQ(expected.names().filter(QStringLiteral("xl/media/")).size(), 2);

    // With 5 each sheet is stored before the save; with 3 the last two are still in memory, so
    // Save has to combine stored and held sheets in the right order.
    for (const int finished : {pageCount, 3}) {
        Book book(pageCount);
        for (int page = 1; page <= pageCount; ++page) {
            addVariedPage(book.writer, pictures.path(), page);
            // At most one page's sheet in memory however many came before.
            EXPECT_LE(book.writer.HeldSheetCount(), page <= finished ? 1 : page - finished) << page;
            if (page <= finished) {
                // This includes page 2, which has a name but no cells: finishing an empty page
                // succeeds too.
                ASSERT_TRUE(book.writer.FinishPage(page));
                EXPECT_EQ(book.writer.HeldSheetCount(), 0) << page;
                EXPECT_EQ(book.writer.Sheet(page - 1)->RowCount(), 0) << page;
            }
        }
        EXPECT_EQ(book.writer.FinishedPageCount(), finished);
        // Page 4's red picture is found again among the stored ones, whose
        // bytes left memory.
        ASSERT_EQ(book.writer.Pictures().GetSize(), 2) << finished;
        for (int i = 0; i < 2; ++i)
            EXPECT_FALSE(book.writer.Pictures()[i]->bytes) << finished << " " << i;
        // A stored sheet takes no more changes but its name, which the
        // workbook part carries.
        EXPECT_FALSE(book.writer.SetSheetGrid(finished - 1, 2, 2));
        DocTableInput grid;
        grid.columnWidths = {300};
        grid.rowHeights = {300};
        EXPECT_FALSE(book.writer.AddPage(finished, finished, grid, QString()));
        // AddMerge has no result that is checked here. That it changed nothing shows in the held
        // count, which stays at 0 or 2, and in the byte comparison below.
        book.writer.AddMerge(finished - 1, 0, 0, 1, 1);
        EXPECT_EQ(book.writer.HeldSheetCount(), pageCount - finished);
        // Sets the name the sheet already has, long after it was stored. The call has to be
        // accepted, and the package can still equal the expected one.
        book.writer.SetSheetName(1, QStringLiteral("Page 2"));

        const Saved saved = save(book);
        ASSERT_EQ(saved.result, 1) << finished;
        // The names are asserted first, so that the loop below pairs entries of the same name and
        // does not run past the end of the expected list.
        ASSERT_EQ(saved.names(), expected.names()) << finished;
        for (int i = 0; i < saved.entries.size(); ++i)
            EXPECT_EQ(saved.entries[i].bytes, expected.entries[i].bytes)
                << finished << " " << saved.entries[i].name.toStdString();
    }
}

TEST(XlsxWriter, TheSharedSheetIsKeptUntilTheSave)
{
    // All pages in one sheet: it is laid out from the last page, so
    // finishing pages stores nothing and the sheet is saved from memory.
    Book book(2, false);
    ASSERT_TRUE(book.writer.FinishPage(1));
    DocTableInput grid;
    grid.columnWidths = {100};
    grid.rowHeights = {100, 50};
    ASSERT_TRUE(book.writer.AddPage(2, 2, grid, QString()));
    // The break follows the first of two rows, so it is not dropped as one after the last row. It
    // is added after the page and before FinishPage, and must still be in the saved sheet as id 1.
    book.writer.AddRowBreak(0, 0);
    ASSERT_TRUE(book.writer.FinishPage(2));
    EXPECT_EQ(book.writer.HeldSheetCount(), 1);
    EXPECT_TRUE(filesBelow(book.temp.path()).filter(QStringLiteral("sheets-")).isEmpty());
    const Saved saved = save(book);
    ASSERT_EQ(saved.result, 1);
    EXPECT_TRUE(saved.part("xl/worksheets/sheet1.xml").contains("<brk id=\"1\""));
}

TEST(XlsxWriter, StoredSheetsAreFilesThatGoWithTheWriterHoweverTheSaveEnds)
{
    enum class Ending { Saved, Stopped, StoredFileLost, NoSave };
    const struct {
        const char *name;
        Ending ending;
    } cases[] = {{"saved", Ending::Saved},
                 {"stopped during the save", Ending::Stopped},
                 {"a stored sheet lost before the save", Ending::StoredFileLost},
                 {"abandoned without a save", Ending::NoSave}};
    for (const auto &c : cases) {
        QTemporaryDir temp;
        const QString destination = temp.filePath(QStringLiteral("out.xlsx"));
        ASSERT_TRUE(writeFile(destination, "previous"));
        {
            CXlsxWriter writer;
            ASSERT_TRUE(writer.Begin(destination, 3, true, false, false, temp.path()));
            const QString picture = writeJpeg(temp.path(), QStringLiteral("page.jpg"), 20, 20, Qt::white);
            DocTableInput grid;
            grid.columnWidths = {300, 200};
            grid.rowHeights = {300};
            for (int page = 1; page <= 3; ++page) {
                grid.rowHeights.push_back(100);
                ASSERT_TRUE(writer.AddPage(page, page, grid, picture));
                // Finishing stores the sheet as a file at once, so the number of files grows by
                // one per page, while the shared picture is stored by the first page alone.
                ASSERT_TRUE(writer.FinishPage(page));
                // The finished sheets are files in a private folder of the
                // writer's temporary folder: the folder, one per sheet and
                // the one picture they share.
                EXPECT_EQ(filesBelow(temp.path()).filter(QStringLiteral("sheets-")).size(), 2 + page) << c.name;
            }
            // The writer has its own stored copy of the picture by now, so the save must work
            // without the original. Removing it also lets the final listing contain nothing but
            // the destination.
            ASSERT_TRUE(QFile::remove(picture));
            switch (c.ending) {
            case Ending::Saved:
                EXPECT_EQ(writer.Save(), 1) << c.name;
                break;
            case Ending::Stopped:
                // The check says stop from its very first poll, in contrast to the test that lets
                // three polls pass.
                writer.SetStopCheck([] { return true; });
                EXPECT_EQ(writer.Save(), -17) << c.name;
                break;
            // The braces give the list a scope of its own; without them the jump to the next case
            // would pass over its initialisation, which C++ does not allow.
            case Ending::StoredFileLost: {
                const QStringList stored = filesBelow(temp.path()).filter(QStringLiteral("sheet2.xml"));
                ASSERT_EQ(stored.size(), 1) << c.name;
                ASSERT_TRUE(QFile::remove(temp.filePath(stored.first())));
                // Any result other than success will do, as the point is that a missing sheet file
                // must not lead to a workbook with a gap.
                EXPECT_NE(writer.Save(), 1) << c.name;
                break;
            }
            case Ending::NoSave:
                break;
            }
        }
        // Checked after the inner block, when the writer is destroyed. Its private folder with the
        // stored sheets has to be gone in each of the four endings, including the one where Save
        // was not called.
        EXPECT_EQ(filesBelow(temp.path()), QStringList({"out.xlsx"})) << c.name;
        // Compares two truth values: the old content must be there exactly when the ending is not
        // the successful one.
        EXPECT_EQ(readFile(destination) == QByteArray("previous"), c.ending != Ending::Saved) << c.name;
    }
}

TEST(XlsxWriter, ASheetThatCannotBeStoredFailsTheWorkbook)
{
    // The temporary folder is missing while the pages are finished: the
    // sheet cannot be written out, so the workbook fails even when the
    // folder is back for the save, and nothing is left behind.
    QTemporaryDir temp;
    CXlsxWriter writer;
    // Begin succeeds although the temporary folder does not exist yet, so the lack of it first
    // shows when a sheet has to be written there.
    ASSERT_TRUE(writer.Begin(temp.filePath(QStringLiteral("out.xlsx")), 2, true, false, false,
                             temp.filePath(QStringLiteral("later"))));
    ASSERT_TRUE(writer.SetSheetGrid(0, 2, 2));
    EXPECT_FALSE(writer.FinishPage(1));
    EXPECT_TRUE(writer.PageStoreFailed());
    // The second page has no cells, yet finishing it fails too, since the failure of the first
    // page stays with the writer.
    EXPECT_FALSE(writer.FinishPage(2));
    ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("later")));
    EXPECT_EQ(writer.Save(), -17);
    // The folder is still empty and there is no out.xlsx beside it, so the failed save wrote
    // neither a package nor left-over files.
    EXPECT_EQ(filesBelow(temp.path()), QStringList({"later"}));
}

TEST(GridCellText, TextPlacementInItsCell)
{
    // The cell is 1000 wide and 100 high, so the gaps can be read off directly: the left gap is
    // x0, the right one 1000 minus x1, the bottom one 100 minus y1. The indent is measured from
    // the side the text is aligned to and is 0 for centred text.
    const DocBox cell{0, 0, 1000, 100};
    const struct {
        DocBox text;
        bool allowRight;
        int horizontal, vertical, indent;
    } cases[] = {
        {{0, 0, 300, 50}, true, gridcell::Left, gridcell::Top, 0},            // touches the left edge
        {{100, 20, 905, 80}, true, gridcell::Centre, gridcell::Middle, 0},   // gaps 100 and 95
        {{600, 30, 980, 100}, true, gridcell::Right, gridcell::Bottom, 20},  // right gap below 2/3 of the left
        {{600, 30, 980, 100}, false, gridcell::Left, gridcell::Bottom, 600}, // documents never right-align
        {{400, 10, 1000, 80}, true, gridcell::Right, gridcell::Top, 0},      // no right gap
        {{300, 10, 500, 60}, true, gridcell::Left, gridcell::Top, 300},      // right gap 500: left
        {{300, 40, 700, 70}, true, gridcell::Centre, gridcell::Bottom, 0},   // gaps 40 and 30 vertically
    };
    // Vertical placement uses the gaps in the same way but has no indent. Gaps of 20 and 20 give
    // the middle, 10 and 20 the top, and 40 and 30 the bottom, so the two must be closer than that
    // to count as equal.
    for (const auto &c : cases) {
        const gridcell::TextPlacement placement = gridcell::placeText(c.text, cell, c.allowRight);
        EXPECT_EQ(placement.horizontal, c.horizontal) << c.text.x0 << " " << c.allowRight;
        EXPECT_EQ(placement.vertical, c.vertical) << c.text.y0;
        EXPECT_EQ(placement.indentPixels, c.indent) << c.text.x0 << " " << c.allowRight;
    }
}

// The address of a relationship is the common office prefix and a short word. The word need not
// match the constant's name: RelSheetStyles ends in styles.
TEST(OoxmlNames, WorkbookRelationshipKinds)
{
    const QByteArray office = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    EXPECT_EQ(QByteArray(RelationshipType(RelWorksheet)), office + "worksheet");
    EXPECT_EQ(QByteArray(RelationshipType(RelDrawing)), office + "drawing");
    EXPECT_EQ(QByteArray(RelationshipType(RelSheetStyles)), office + "styles");
    EXPECT_EQ(QByteArray(RelationshipType(RelSharedStrings)), office + "sharedStrings");
}
