// The workbook's lists and sheets: de-duplicating insertions and the sheet
// grid operations of CXlsxWriter.

#include "XlsxWriter.h"

#include <algorithm>
#include <climits>

namespace {

// The object's raw bytes as a copied array. Equal values give equal bytes only for types without
// pointers or padding, which is why fonts and strings are not compared this way.
template <typename T>
QByteArray bytesOf(const T &value)
{
    return QByteArray(reinterpret_cast<const char *>(&value), sizeof(T));
}

// Records without padding compare byte for byte.
template <typename T>
int addUniqueValue(BArray<T> &list, const T &value)
{
    // The position in the list is the value's identity in the workbook, so an equal value gets its
    // old index back. A negative result of Add goes on to the caller.
    const int found = list.Find(value);
    return found >= 0 ? found : list.Add(value);
}

// Equal run lists give equal keys: every field, with separators that no
// text can fake (the texts' lengths come first).
QByteArray stringKey(const CSharedString &text)
{
    // A run "Total" in Arial 9, bold only, gives 5:Total|5:Arial|9|100, then three colour bytes
    // and a semicolon. A colour byte may equal a separator, but the flags and colours have a fixed
    // length, so the runs stay distinct.
    QByteArray key;
    for (const CSharedRun &run : text.runs) {
        key += QByteArray::number(run.text.size()) + ':' + run.text.toUtf8() + '|' +
               QByteArray::number(run.fontName.size()) + ':' + run.fontName.toUtf8() + '|' +
               QByteArray::number(double(run.size)) + '|' + char('0' + run.bold) + char('0' + run.italic) +
               char('0' + run.underline) + bytesOf(run.red) + bytesOf(run.green) + bytesOf(run.blue) + ';';
    }
    return key;
}

} // namespace

// AddFont merges fonts that compare equal here. A new field of CFontInfo must be compared too, or
// fonts differing only in it would become one.
bool CFontInfo::operator==(const CFontInfo &other) const
{
    return name == other.name && size == other.size && color == other.color && bold == other.bold &&
           italic == other.italic && strikeOut == other.strikeOut && underline == other.underline;
}

// The two index tables hold positions in m_styles and m_strings and have to be emptied together
// with them; an old entry would point into the next workbook's lists.
void CXlsxWriter::Clear()
{
    DropStoredSheets();
    DeleteAll(m_pictures);
    DeleteAll(m_sheets);
    DeleteAll(m_fonts);
    DeleteAll(m_strings);
    m_fills.SetSize(0);
    m_borders.SetSize(0);
    m_styles.SetSize(0);
    m_styleIndex.clear();
    m_stringIndex.clear();
    m_runFontNames.clear();
}

// Starts a new workbook. The previous content is dropped before the page count is checked, so a
// refused call leaves the writer empty as well.
bool CXlsxWriter::Begin(const QString &destination, int pageCount, bool eachPageIntoSheet,
                        bool retainWithoutFormatting, bool retainOnlyTableContent, const QString &tempFolder)
{
    Clear();
    if (pageCount < 1)
        return false;
    m_destination = destination;
    m_tempFolder = tempFolder;
    m_eachPage = eachPageIntoSheet;
    m_withoutFormatting = retainWithoutFormatting;
    m_onlyTables = retainOnlyTableContent;

    // In single-sheet mode all pages share sheet 0. The names set here are placeholders that
    // AddPage replaces, for example by "Page 4".
    const int sheets = eachPageIntoSheet ? pageCount : 1;
    for (int i = 0; i < sheets; ++i) {
        auto *sheet = new CSheet;
        sheet->name = QStringLiteral("Sheet%1").arg(i + 1);
        if (m_sheets.Add(sheet) < 0) {
            delete sheet;
            return false;
        }
    }

    CFontInfo font;
    font.name = QStringLiteral("Calibri");
    CFillInfo gray;
    gray.pattern = xlsx::PatternGray125;
    CCellStyle style;
    style.applyAlignment = 1;
    style.horizontal = xlsx::HorizontalNone;
    style.vertical = xlsx::VerticalCenter;
    // The spreadsheet format reserves fill 0 for no fill and fill 1 for the gray pattern, so the
    // order of these calls matters. SetCellRange also relies on index 0 being the empty fill and
    // border. The comparisons confirm that each entry landed where it must.
    return AddFont(font) == 0 && AddFill(CFillInfo()) == 0 && AddFill(gray) == 1 && AddBorder(CBorderInfo()) == 0 &&
           AddCellStyle(style) == 0;
}

// Gives the sheet a new, empty grid: sizes, cells, merges and row breaks set before are gone, so
// this call comes before the ones that fill rows, columns and cells.
bool CXlsxWriter::SetSheetGrid(int sheetIndex, int rows, int columns)
{
    CSheet *sheet = SheetAt(sheetIndex);
    if (!sheet || rows < 0 || columns < 0)
        return false;
    // A sheet has no more rows and columns than a spreadsheet can show.
    rows = std::min(rows, xlsx::MaxRowIndex + 1);
    // The constants are the last zero-based indexes, hence the + 1 for a count.
    columns = std::min(columns, xlsx::MaxColumnIndex + 1);
    // The cell array's size in bytes has to fit an int. The product is taken in 64 bits because
    // 200000 rows by 16000 columns, 3200000000 cells, would already overflow 32.
    if (qint64(rows) * columns > (INT_MAX - 100) / qint64(sizeof(CCellRef)))
        return false;
    sheet->customColumns = false;
    sheet->merges.SetSize(0);
    sheet->rowBreaks.SetSize(0);
    if (!sheet->rows.SetSize(rows) || !sheet->columns.SetSize(columns) || !sheet->cells.SetSize(rows * columns))
        return false;
    for (int i = 0; i < rows; ++i)
        sheet->rows[i] = CRowInfo();
    for (int i = 0; i < columns; ++i)
        sheet->columns[i] = CColInfo();
    for (int i = 0; i < rows * columns; ++i)
        sheet->cells[i] = CCellRef();
    return true;
}

// An index outside the grid is ignored, so the grid must be set first.
void CXlsxWriter::SetRowHeight(int sheetIndex, int row, int twips)
{
    CSheet *sheet = SheetAt(sheetIndex);
    if (sheet && row >= 0 && row < sheet->RowCount())
        sheet->rows[row].height = twips;
}

void CXlsxWriter::SetColumnWidth(int sheetIndex, int column, int twips)
{
    CSheet *sheet = SheetAt(sheetIndex);
    if (!sheet || column < 0 || column >= sheet->ColumnCount())
        return;
    sheet->columns[column].width = twips;
    // The flag stays set even when the width later returns to the default; only SetSheetGrid
    // clears it.
    if (twips != sheet->defaultColumnWidth)
        sheet->customColumns = true;
}

void CXlsxWriter::SetSheetName(int sheetIndex, const QString &name)
{
    // The name is written in the workbook part, so a stored sheet takes it too.
    if (sheetIndex >= 0 && sheetIndex < m_sheets.GetSize())
        m_sheets[sheetIndex]->name = name;
}

// Fonts hold a string and are compared field by field with operator==. The result is the index of
// an equal font or of the new copy, and negative when the list could not grow.
int CXlsxWriter::AddFont(const CFontInfo &font)
{
    for (int i = 0; i < m_fonts.GetSize(); ++i) {
        if (*m_fonts[i] == font)
            return i;
    }
    auto *copy = new CFontInfo(font);
    const int index = m_fonts.Add(copy);
    if (index < 0)
        delete copy;
    return index;
}

int CXlsxWriter::AddFill(const CFillInfo &fill)
{
    return addUniqueValue(m_fills, fill);
}

int CXlsxWriter::AddBorder(const CBorderInfo &border)
{
    return addUniqueValue(m_borders, border);
}

int CXlsxWriter::AddCellStyle(const CCellStyle &style)
{
    // SetCellRange asks for a style for each cell it writes, so the lookup goes through a hash of
    // the record's bytes and not through the whole list.
    const QByteArray key = bytesOf(style);
    const auto found = m_styleIndex.constFind(key);
    if (found != m_styleIndex.constEnd())
        return found.value();
    const int index = m_styles.Add(style);
    if (index >= 0)
        m_styleIndex.insert(key, index);
    return index;
}

int CXlsxWriter::AddSharedString(const CSharedString &text)
{
    // The table keeps a hash of each key, not the key (as long as the
    // string's text): a string under the same hash is compared by its key.
    const QByteArray key = stringKey(text);
    const size_t hash = qHash(key);
    // Different texts can share a hash. Their entries follow one another in the table, so the loop
    // walks them until the hash changes, and rebuilds the key of each candidate for the real
    // comparison.
    for (auto found = m_stringIndex.constFind(hash); found != m_stringIndex.constEnd() && found.key() == hash;
         ++found) {
        if (stringKey(*m_strings[found.value()]) == key)
            return found.value();
    }
    auto *copy = new CSharedString(text);
    // A workbook uses a handful of font names over thousands of runs: the
    // runs share one copy of each.
    for (CSharedRun &run : copy->runs)
        run.fontName = *m_runFontNames.insert(run.fontName);
    const int index = m_strings.Add(copy);
    if (index < 0) {
        delete copy;
        return -1;
    }
    // Entered only after the list has taken the string, so that the table names no position that
    // does not exist.
    m_stringIndex.insert(hash, index);
    return index;
}

// Takes over the picture. When an equal one is already known its index is returned and the passed
// picture is freed on return.
int CXlsxWriter::AddPicture(std::unique_ptr<COOXImage> picture)
{
    if (!picture)
        return -1;
    // The pictures are distinct: one stored by FinishPage, or one in memory.
    const int stored = FindStoredPicture(*picture);
    if (stored >= 0)
        return stored;
    for (int i = 0; i < m_pictures.GetSize(); ++i) {
        if (m_pictures[i]->IsSameAs(*picture))
            return i;
    }
    // The pointer is released only after a successful Add; on failure the unique_ptr still frees
    // the picture.
    const int index = m_pictures.Add(picture.get());
    if (index >= 0)
        picture.release();
    return index;
}

// Columns come before rows here, the reverse of SetCellRange. Both ends are inclusive and start at
// 0, so A1:B1 is 0, 0, 1, 0. The range is stored as given; AddPage keeps its merges apart through
// MergeCoverage.
void CXlsxWriter::AddMerge(int sheetIndex, int firstColumn, int firstRow, int lastColumn, int lastRow)
{
    CSheet *sheet = SheetAt(sheetIndex);
    if (!sheet)
        return;
    tagCellRange range;
    range.firstColumn = firstColumn;
    range.lastColumn = lastColumn;
    range.firstRow = firstRow;
    range.lastRow = lastRow;
    sheet->merges.Add(range);
}

void CXlsxWriter::AddRowBreak(int sheetIndex, int row)
{
    CSheet *sheet = SheetAt(sheetIndex);
    // The last row takes no break, since no row follows it: with 10 rows, 0 to 8 are accepted.
    if (!sheet || row < 0 || row + 1 >= sheet->RowCount())
        return;
    const int count = sheet->rowBreaks.GetSize();
    for (int i = 0; i < count; ++i)
        if (sheet->rowBreaks[i] == row)
            return;
    // Keeps the breaks in ascending order: with 3 and 8 present, row 5 moves at from 2 to 1 and
    // the list becomes 3, 5, 8.
    int at = count;
    while (at > 0 && sheet->rowBreaks[at - 1] > row)
        --at;
    sheet->rowBreaks.InsertAt(at, row);
}

// Writes one style per cell of an inclusive range, so that the borders run around the range as a
// whole.
bool CXlsxWriter::SetCellRange(int sheetIndex, int firstRow, int firstColumn, int lastRow, int lastColumn,
                               const CCellRangeStyle &rangeStyle)
{
    CSheet *sheet = SheetAt(sheetIndex);
    if (!sheet || firstRow < 0 || firstColumn < 0 || lastRow < firstRow || lastColumn < firstColumn)
        return false;
    // The part beyond the grid is cut off. A range that starts below the last row writes nothing
    // and still returns true.
    lastRow = std::min(lastRow, sheet->RowCount() - 1);
    lastColumn = std::min(lastColumn, sheet->ColumnCount() - 1);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            CBorderInfo border;
            // The order is left, top, right, bottom, as in the border arrays. In A1:B1, A1 has the
            // left, top and bottom edges and B1 the top, right and bottom ones; a single cell has
            // all four.
            const bool outer[4] = {column == firstColumn, row == firstRow, column == lastColumn, row == lastRow};
            for (int side = 0; side < 4; ++side) {
                if (outer[side] && rangeStyle.borderStyle[side] != xlsx::BorderNone) {
                    border.style[side] = rangeStyle.borderStyle[side];
                    border.color[side] = rangeStyle.borderColor[side];
                }
            }
            CCellStyle style;
            style.font = rangeStyle.font;
            style.fill = rangeStyle.fill;
            // A cell with no ruled side yields the empty border and thus index 0, which leaves
            // applyBorder off below.
            style.border = AddBorder(border);
            style.applyFill = style.fill > 0;
            style.applyBorder = style.border > 0;
            style.applyAlignment = 1;
            style.horizontal = rangeStyle.horizontal;
            style.vertical = rangeStyle.vertical;
            style.indent = rangeStyle.indent;
            const int index = style.border < 0 ? -1 : AddCellStyle(style);
            if (index < 0)
                return false;
            // Cells lie row after row: in a grid of 4 columns, row 2, column 1 is cell 2 * 4 + 1 =
            // 9.
            CCellRef &cell = sheet->cells[row * sheet->ColumnCount() + column];
            cell.style = index;
            // A merged range shows the content of its top left cell, so only that cell gets the
            // string's index; -1 means no text.
            cell.text = row == firstRow && column == firstColumn ? rangeStyle.text : -1;
        }
        sheet->rows[row].hasCells = 1;
    }
    return true;
}
