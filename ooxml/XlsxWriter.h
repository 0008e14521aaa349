#pragma once
// The spreadsheet writer: worksheets built from layout grids, saved as an
// .xlsx package.
//
//   CXlsxWriter writer;
//   writer.Begin("C:/out/a.xlsx", pageCount, eachPage, withoutFormatting, onlyTables, tempFolder);
//   per page: writer.AddPage(ordinal, pageNumber, grid, "<temp>/page.jpg");
//             writer.FinishPage(ordinal);
//   writer.Save();        // SaveSucceeded (1), -18 (no package) or -17
//
// One sheet per page ("Page 3") or one sheet for all pages ("All Page").
// Every grid cell becomes a range of sheet cells (merged when it spans
// several), styled with a de-duplicated font, fill, border set and cell
// format; its text becomes a shared string. Fonts, fills, borders, cell
// formats, shared strings and pictures are workbook-wide lists in which equal
// entries are stored once, with the defaults at index 0. Row heights and
// column widths are twips.
//
// With one sheet per page, FinishPage(n) writes the sheets of pages 1..n
// out at once as their worksheet parts (files in a private folder inside
// the temporary folder) and frees their rows, columns, cells and merges,
// keeping the name and the picture index; the pictures known by then go to
// files too, freed from memory but still found again when a later page has
// an equal one. Memory holds one page's sheet and picture whatever the page
// count; the shared strings and the style lists stay for the whole
// workbook. A sheet part depends only on the sheet, its number and indexes
// into the workbook lists, which never change once given, so the stored
// bytes are final; Save takes those files into the package as they are.
// The shared "All Page" sheet is laid out once, from the last page, and
// stays in memory until the save. The stored files go with the writer,
// however the save ended.

#include "BArray.h"
#include "DocBuilderInput.h"
#include "OOXImage.h"

#include <QHash>
#include <QMultiHash>
#include <QSet>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class XlsxStoredSheets;

namespace xlsx {

constexpr int MaxRowIndex = 1048575; // 0-based
constexpr int MaxColumnIndex = 16383;
constexpr int DefaultRowHeight = 300; // twips
constexpr int DefaultColumnWidth = 1080; // twips

// Border sides, in the order the border records keep them.
enum Side : int { LeftSide = 0, TopSide = 1, RightSide = 2, BottomSide = 3 };
// Border style codes the builder uses ("thin", "thick").
enum BorderStyleCode : int { BorderNone = 0, BorderThin = 1, BorderThick = 5 };
enum FillPatternCode : int { PatternNone = 0, PatternSolid = 1, PatternGray125 = 17 };
// Horizontal codes: 0 not written, 1 left, 2 center, 3 right; vertical: 0
// top, 1 center, 2 bottom.
enum HorizontalCode : int { HorizontalNone = 0, HorizontalLeft = 1, HorizontalCenter = 2, HorizontalRight = 3 };
enum VerticalCode : int { VerticalTop = 0, VerticalCenter = 1, VerticalBottom = 2 };

} // namespace xlsx

class CFontInfo : public BrBase
{
public:
    QString name;
    float size = 10.0f; // points
    std::uint32_t color = 0; // 0xRRGGBB
    bool bold = false;
    bool italic = false;
    bool strikeOut = false;
    bool underline = false;
    bool operator==(const CFontInfo &other) const;
};

// The plain records below have no padding: the lists compare them byte for
// byte.
struct CFillInfo
{
    std::uint32_t color = 0; // 0xAARRGGBB
    std::int32_t pattern = xlsx::PatternNone;
};

struct CBorderInfo
{
    std::uint32_t color[4] = {}; // by Side, 0xAARRGGBB
    std::int32_t style[4] = {}; // by Side, border style codes
};

struct CCellStyle
{
    std::int32_t font = 0;
    std::int32_t fill = 0;
    std::int32_t border = 0;
    std::uint8_t applyFill = 0;
    std::uint8_t applyBorder = 0;
    std::uint8_t applyAlignment = 1;
    std::uint8_t wrap = 0;
    std::int32_t horizontal = xlsx::HorizontalNone;
    std::int32_t vertical = xlsx::VerticalCenter;
    std::int32_t indent = 0; // points
};

struct CSharedRun
{
    QString text;
    QString fontName;
    float size = 10.0f;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::uint8_t red = 0, green = 0, blue = 0;
};

class CSharedString : public BrBase
{
public:
    QList<CSharedRun> runs;
};

struct CRowInfo
{
    std::int32_t height = xlsx::DefaultRowHeight;
    std::uint8_t hasCells = 0;
};

struct CColInfo
{
    std::int32_t width = xlsx::DefaultColumnWidth;
};

struct CCellRef
{
    std::int32_t style = 0;
    std::int32_t text = -1; // shared string index
};

struct tagCellRange
{
    std::int32_t firstColumn = 0;
    std::int32_t lastColumn = 0;
    std::int32_t firstRow = 0;
    std::int32_t lastRow = 0;
};

class CSheet : public BrBase
{
public:
    QString name;
    BArray<CRowInfo> rows;
    BArray<CColInfo> columns;
    BArray<tagCellRange> merges;
    BArray<CCellRef> cells; // row-major, rows x columns
    std::int32_t defaultRowHeight = xlsx::DefaultRowHeight;
    std::int32_t defaultColumnWidth = xlsx::DefaultColumnWidth;
    bool customColumns = false;
    std::int32_t picture = -1; // index into the pictures
    BArray<std::int32_t> rowBreaks; // 0-based rows that end a printed page, ascending

    int RowCount() const { return rows.GetSize(); }
    int ColumnCount() const { return columns.GetSize(); }
    const CCellRef &Cell(int row, int column) const { return cells[row * ColumnCount() + column]; }
};

// How SetCellRange styles a range of cells.
struct CCellRangeStyle
{
    std::int32_t font = 0;
    std::int32_t fill = 0;
    std::uint32_t borderColor[4] = {}; // by Side
    std::int32_t borderStyle[4] = {}; // by Side; 0 none
    std::int32_t horizontal = xlsx::HorizontalLeft;
    std::int32_t vertical = xlsx::VerticalCenter;
    std::int32_t indent = 0;
    std::int32_t text = -1;
};

static_assert(sizeof(CFillInfo) == 8 && sizeof(CBorderInfo) == 32 && sizeof(CCellStyle) == 28);

class CXlsxWriter
{
public:
    CXlsxWriter();
    CXlsxWriter(const CXlsxWriter &) = delete;
    CXlsxWriter &operator=(const CXlsxWriter &) = delete;
    ~CXlsxWriter();

    // One sheet per page with eachPageIntoSheet, else one; the lists get
    // their defaults. The three option bytes are kept as given.
    bool Begin(const QString &destination, int pageCount, bool eachPageIntoSheet, bool retainWithoutFormatting,
               bool retainOnlyTableContent, const QString &tempFolder);

    // Fills the page's sheet (the shared sheet without eachPageIntoSheet)
    // from a layout grid: names it, sizes its rows and columns from pixels at
    // grid.resolution, makes the page picture (a JPEG file; none when the
    // path is empty) its background and turns every grid cell into a styled
    // range. False, adding nothing, when the picture cannot be loaded or the
    // grid is unusable.
    bool AddPage(int ordinal, int pageNumber, const DocTableInput &grid, const QString &backgroundFile);

    // Replaces the sheet's grid by rows x columns empty cells (clamped to
    // the sheet's limits).
    bool SetSheetGrid(int sheet, int rows, int columns);
    void SetRowHeight(int sheet, int row, int twips); // ignored out of range
    void SetColumnWidth(int sheet, int column, int twips);
    void SetSheetName(int sheet, const QString &name);

    // De-duplicating insertions: the index of an equal entry, or of the new
    // one; -1 when memory runs out.
    int AddFont(const CFontInfo &font);
    int AddFill(const CFillInfo &fill);
    int AddBorder(const CBorderInfo &border);
    int AddCellStyle(const CCellStyle &style);
    int AddSharedString(const CSharedString &text);
    // Takes the picture; equal pictures are stored once. A picture stored by
    // FinishPage keeps its record, without its bytes.
    int AddPicture(std::unique_ptr<COOXImage> picture);

    void AddMerge(int sheet, int firstColumn, int firstRow, int lastColumn, int lastRow);
    // A manual page break below the row (0-based): the stacked sheet ends
    // each PDF page's rows with one, so that it prints page by page. Rows
    // outside the sheet, the last row and repeated breaks are ignored.
    void AddRowBreak(int sheet, int row);
    // Styles every cell of the range: the borders go on the range's outer
    // edges only, the text to its top-left cell.
    bool SetCellRange(int sheet, int firstRow, int firstColumn, int lastRow, int lastColumn,
                      const CCellRangeStyle &style);

    // Marks pages 1..ordinal complete (built, or given up by the driver).
    // With one sheet per page, each complete sheet not yet stored is written
    // out and freed, in order, and takes no more changes (but its name). False
    // when a sheet could not be stored; the workbook then cannot be saved.
    bool FinishPage(int ordinal);
    int FinishedPageCount() const { return m_finishedPages; }
    // Sheets whose rows, columns or merges are in memory.
    int HeldSheetCount() const;
    bool PageStoreFailed() const { return m_pageStoreFailed; }

    // Polled while sheets and shared strings are written; true cancels.
    void SetStopCheck(std::function<bool()> stopRequested) { m_stopRequested = std::move(stopRequested); }
    // Receives the share (0..1) of the save done.
    void SetProgress(std::function<void(double)> progress) { m_progress = std::move(progress); }
    int Save();

    int SheetCount() const { return m_sheets.GetSize(); }
    const CSheet *Sheet(int i) const { return i >= 0 && i < m_sheets.GetSize() ? m_sheets[i] : nullptr; }
    const BArray<CFontInfo *> &Fonts() const { return m_fonts; }
    const BArray<CFillInfo> &Fills() const { return m_fills; }
    const BArray<CBorderInfo> &Borders() const { return m_borders; }
    const BArray<CCellStyle> &CellStyles() const { return m_styles; }
    const BArray<CSharedString *> &SharedStrings() const { return m_strings; }
    const BArray<COOXImage *> &Pictures() const { return m_pictures; }
    const QString &TempFolder() const { return m_tempFolder; }
    bool EachPageIntoSheet() const { return m_eachPage; }

private:
    void Clear();
    void DropStoredSheets();
    // The sheet, while it takes changes: null out of range and once stored.
    CSheet *SheetAt(int sheet) const
    {
        return sheet >= StoredSheetCount() && sheet < m_sheets.GetSize() ? m_sheets[sheet] : nullptr;
    }
    int StoredSheetCount() const;
    // The picture, stored and freed, with the picture's bytes, or -1.
    int FindStoredPicture(const COOXImage &picture) const;

    QString m_destination;
    QString m_tempFolder;
    bool m_eachPage = true;
    bool m_withoutFormatting = false;
    bool m_onlyTables = false;
    BArray<COOXImage *> m_pictures;
    BArray<CSheet *> m_sheets;
    BArray<CFontInfo *> m_fonts;
    BArray<CFillInfo> m_fills;
    BArray<CBorderInfo> m_borders;
    BArray<CCellStyle> m_styles;
    BArray<CSharedString *> m_strings;
    QHash<QByteArray, int> m_styleIndex; // bytes of a CCellStyle -> index
    QMultiHash<size_t, int> m_stringIndex; // hash of a CSharedString's key -> index
    QSet<QString> m_runFontNames; // the one copy of each font name of the shared strings' runs
    std::function<bool()> m_stopRequested;
    std::function<void(double)> m_progress;
    std::unique_ptr<XlsxStoredSheets> m_storedSheets;
    int m_finishedPages = 0;
    bool m_pageStoreFailed = false;
};
