// The workbook part, its relationships and the worksheet parts.

#include "BrXmlPackage.h"
#include "BrXmlWriter.h"
#include "OoxmlNames.h"
#include "PackageParts.h"
#include "XlsxParts.h"
#include "XlsxWriter.h"
#include "XmlRelations.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

// Sets the attributes in the order listed, for elements whose values are fixed text. Values that
// are computed go through AddAttribute directly.
void addAttributes(CBrXmlElement *element, std::initializer_list<std::pair<const char *, const char *>> attributes)
{
    for (const auto &[name, value] : attributes)
        element->AddAttribute(name, value);
}

// Only the first sheet gets tabSelected, in step with activeTab 0 in the workbook part.
// workbookViewId 0 refers to the single workbookView that WriteXlsxWorkbook writes.
CBrXmlElement *addSheetView(CBrXmlElement *root, bool first)
{
    CBrXmlElement *view = root->AddChild("sheetViews")->AddChild("sheetView");
    if (first)
        view->AddAttribute("tabSelected", 1);
    view->AddAttribute("workbookViewId", 0);
    addAttributes(view->AddChild("selection", true), {{"activeCell", "A1"}, {"sqref", "A1"}});
    return view;
}

// Without custom columns no "cols" element is written, and the defaults in sheetFormatPr apply to
// the whole sheet.
void addColumns(CBrXmlElement *root, const CSheet &sheet)
{
    if (!sheet.customColumns)
        return;
    CBrXmlElement *cols = root->AddChild("cols");
    for (int c = 0; c < sheet.ColumnCount(); ++c) {
        CBrXmlElement *col = cols->AddChild("col", true);
        // min and max are 1-based and equal, so each element covers one column; neighbours of
        // equal width are not joined into a range.
        col->AddAttribute("min", c + 1);
        col->AddAttribute("max", c + 1);
        col->AddAttribute("width", ColumnWidthInCharacters(sheet.columns[c].width));
        col->AddAttribute("customWidth", 1);
    }
}

// The row element is written even when it holds no cells, so a height that differs from the
// default is kept. Requires r to be below sheet.RowCount().
void addRow(CBrXmlElement *sheetData, const CSheet &sheet, int r)
{
    const CRowInfo &info = sheet.rows[r];
    CBrXmlElement *row = sheetData->AddChild("row");
    row->AddAttribute("r", r + 1);
    row->AddAttribute("spans", (QByteArrayLiteral("1:") + QByteArray::number(sheet.ColumnCount())).constData());
    if (info.height != sheet.defaultRowHeight) {
        // Heights are held in twips and written in points, 20 twips to the point: 450 becomes
        // "22.500000".
        row->AddAttribute("ht", SixDecimals(info.height / 20.0).constData());
        row->AddAttribute("customHeight", 1);
    }
    if (!info.hasCells)
        return;
    for (int c = 0; c < sheet.ColumnCount(); ++c) {
        const CCellRef &cell = sheet.Cell(r, c);
        // A cell is left out only when both indexes are negative. A default cell (style 0, text
        // -1) is still written, as an element with just its reference.
        if (cell.style < 0 && cell.text < 0)
            continue;
        CBrXmlElement *element = row->AddChild("c");
        element->AddAttribute("r", CellReference(r, c).constData());
        // Format 0 is what a cell without "s" takes, so it is not spelled out; a negative style
        // that comes with text falls back to it too.
        if (cell.style > 0)
            element->AddAttribute("s", cell.style);
        if (cell.text >= 0) {
            // Type "s" makes the value an index into the shared strings, not the text itself. It
            // holds because WriteXlsxSharedStrings writes the list in index order.
            element->AddAttribute("t", "s");
            element->AddChild("v")->SetNumber(cell.text);
        }
    }
}

void addMerges(CBrXmlElement *root, const CSheet &sheet)
{
    if (sheet.merges.GetSize() == 0)
        return;
    CBrXmlElement *list = root->AddChild("mergeCells");
    list->AddAttribute("count", sheet.merges.GetSize());
    for (int i = 0; i < sheet.merges.GetSize(); ++i) {
        const tagCellRange &range = sheet.merges[i];
        // The last row and column are clamped to the sheet's limits: rows 0 to 1 and columns 0 to
        // 2 give "A1:C2", and a last column of 20000 is written as "XFD".
        const QByteArray ref = CellReference(range.firstRow, range.firstColumn) + ':' +
                               CellReference(std::min(range.lastRow, xlsx::MaxRowIndex),
                                             std::min(range.lastColumn, xlsx::MaxColumnIndex));
        list->AddChild("mergeCell", true)->AddAttribute("ref", ref.constData());
    }
}

// These elements follow the merges in the fixed order the worksheet schema asks for: phonetic
// settings, margins, row breaks, picture. A new element has to go in at its schema position.
void addPageEnd(CBrXmlElement *root, const CSheet &sheet)
{
    addAttributes(root->AddChild("phoneticPr", true), {{"fontId", "1"}, {"type", "noConversion"}});
    CBrXmlElement *margins = root->AddChild("pageMargins", true);
    for (const char *name : {"left", "right", "top", "bottom", "header", "footer"})
        margins->AddAttribute(name, 0);
    const int breaks = sheet.rowBreaks.GetSize();
    if (breaks > 0) {
        CBrXmlElement *list = root->AddChild("rowBreaks");
        list->AddAttribute("count", breaks);
        // Both counts are equal because every break written here is marked manual.
        list->AddAttribute("manualBreakCount", breaks);
        for (int i = 0; i < breaks; ++i) {
            // id is the 1-based row above the break; max the last column.
            CBrXmlElement *brk = list->AddChild("brk", true);
            // A stored value of 41 is the 42nd row, so id 42 puts the break below that row.
            brk->AddAttribute("id", sheet.rowBreaks[i] + 1);
            brk->AddAttribute("max", xlsx::MaxColumnIndex);
            brk->AddAttribute("man", 1);
        }
    }
    // The id resolves in the sheet's own relationship part, where writeSheetPictures adds the
    // picture as the single entry; it has nothing to do with the "rId1" of the workbook part.
    if (sheet.picture >= 0)
        root->AddChild("picture", true)->AddAttribute("r:id", "rId1");
}

} // namespace

QByteArray CellReference(int row, int column)
{
    QByteArray letters;
    // The letters have no zero digit, so 1 is taken off before each division. Column 27 starts as
    // c = 28: 27 % 26 gives "B", then c = 1 gives "A", hence "AB"; column 25 stays the single
    // letter "Z".
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(char('A' + (c - 1) % 26));
    return letters + QByteArray::number(row + 1);
}

int ColumnWidthInCharacters(int twips)
{
    // The width is first rounded to whole pixels, 15 twips each. The default 1080 gives 72 pixels,
    // then about 10.85 below, which the added 0.5 and the truncation turn into 11; a width of 0
    // stays 0.
    const int pixels = int(std::lround(twips / 15.0)); // at 96 per inch
    return int((pixels * 32.0 - 16.0) / 256.0 * 14.57 / 12.0 + 0.5);
}

bool WriteXlsxWorkbook(CBrXmlPackage &package, CBrXmlWriter &writer, const CXlsxWriter &book)
{
    return WriteXmlPart(package, writer, "xl/workbook.xml", [&book](CBrXmlWriter &w) {
        CBrXmlElement *root = w.CreateRoot("workbook");
        w.AddNamespace(root, "xmlns", 102);
        w.AddNamespace(root, "xmlns:r");
        addAttributes(root->AddChild("fileVersion", true),
                      {{"appName", "xl"}, {"lastEdited", "4"}, {"lowestEdited", "4"}, {"rupBuild", "4506"}});
        root->AddChild("workbookPr", true)->AddAttribute("defaultThemeVersion", "124226");
        addAttributes(root->AddChild("bookViews")->AddChild("workbookView", true),
                      {{"xWindow", "360"},
                       {"yWindow", "30"},
                       {"windowWidth", "25755"},
                       {"windowHeight", "11595"},
                       {"activeTab", "0"}});
        CBrXmlElement *sheets = root->AddChild("sheets");
        for (int i = 0; i < book.SheetCount(); ++i) {
            CBrXmlElement *sheet = sheets->AddChild("sheet", true);
            sheet->AddAttribute("name", book.Sheet(i)->name);
            sheet->AddAttribute("sheetId", i + 1);
            // The id must equal the one the sheet gets in WriteXlsxWorkbookRelationships, so both
            // walk the sheets from 1 in the same order.
            sheet->AddAttribute("r:id", (QByteArrayLiteral("rId") + QByteArray::number(i + 1)).constData());
        }
        root->AddChild("definedNames");
        root->AddChild("calcPr", true)->AddAttribute("calcId", "125725");
        return true;
    });
}

bool WriteXlsxWorkbookRelationships(CBrXmlPackage &package, CBrXmlWriter &writer, int sheetCount)
{
    CXmlRelItemArray relations("xl/_rels/workbook.xml.rels");
    // The sheets go in before the other parts, because the workbook part counts on "rId1" being
    // the first sheet. Targets are relative to the "xl" folder.
    for (int n = 1; n <= sheetCount; ++n) {
        if (!relations.Add(RelWorksheet, QStringLiteral("worksheets/sheet%1.xml").arg(n)))
            return false;
    }
    // The first failed Add ends the chain, so an incomplete list is never written.
    return relations.Add(RelSheetStyles, QStringLiteral("styles.xml")) &&
           relations.Add(RelSharedStrings, QStringLiteral("sharedStrings.xml")) &&
           relations.Add(RelSheetTheme, QStringLiteral("theme/theme1.xml")) &&
           WriteRelationshipsPart(package, writer, relations);
}

namespace {

// The worksheet's XML, streamed row by row; the same whether it goes into
// the package or into a stored file.
bool buildWorksheet(CBrXmlWriter &w, const CSheet &sheet, int n, const XlsxSaveHooks &hooks)
{
    // The children are added in schema order, with views, format and columns ahead of sheetData,
    // because rows are flushed during the loop and nothing can be put in front of them afterwards.
    CBrXmlElement *root = w.CreateRoot("worksheet");
    w.AddNamespace(root, "xmlns", 102);
    w.AddNamespace(root, "xmlns:r");
    addSheetView(root, n == 1);
    CBrXmlElement *format = root->AddChild("sheetFormatPr", true);
    if (sheet.defaultColumnWidth == 0)
        format->AddAttribute("defaultColWidth", 0);
    format->AddAttribute("defaultRowHeight", SixDecimals(sheet.defaultRowHeight / 20.0).constData());
    addColumns(root, sheet);

    CBrXmlElement *sheetData = root->AddChild("sheetData");
    const int rows = sheet.RowCount();
    for (int r = 0; r < rows; ++r) {
        // Polled before each row, so a cancelled save stops within one row's work; the false
        // result is reported like a write failure.
        if (hooks.stopRequested && hooks.stopRequested())
            return false;
        addRow(sheetData, sheet, r);
        if (!w.FlushElement(sheetData, false))
            return false;
        if (hooks.progress)
            hooks.progress(double(r + 1) / rows);
    }
    // A sheet without rows never enters the loop, so this is what completes its share of the
    // progress. With rows, 1.0 is simply reported twice.
    if (hooks.progress)
        hooks.progress(1.0);
    addMerges(root, sheet);
    addPageEnd(root, sheet);
    return true;
}

} // namespace

// Also names the parts of stored sheets in buildPackage. It has to agree with the target
// "worksheets/sheet%1.xml" in the workbook's relationships.
QByteArray WorksheetPartName(int n)
{
    return "xl/worksheets/sheet" + QByteArray::number(n) + ".xml";
}

bool WriteXlsxWorksheet(CBrXmlPackage &package, CBrXmlWriter &writer, const CSheet &sheet, int n,
                        const XlsxSaveHooks &hooks)
{
    return WriteXmlPart(package, writer, WorksheetPartName(n).constData(),
                        [&](CBrXmlWriter &w) { return buildWorksheet(w, sheet, n, hooks); });
}

bool WriteXlsxWorksheetFile(const QString &path, CBrXmlWriter &writer, const CSheet &sheet, int n)
{
    // Empty hooks mean no stop check and no progress, so storing a page cannot be cancelled
    // halfway.
    return WriteXmlFile(path, writer, [&](CBrXmlWriter &w) { return buildWorksheet(w, sheet, n, XlsxSaveHooks{}); });
}
