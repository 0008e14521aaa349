#pragma once
// The parts of a workbook package, one writer function per part; used by
// CXlsxWriter::Save only.

#include <QByteArray>
#include <QString>

#include <functional>

class CBrXmlPackage;
class CBrXmlWriter;
class CXlsxWriter;
class CSheet;

struct XlsxSaveHooks
{
    std::function<bool()> stopRequested; // may be empty
    std::function<void(double)> progress; // share 0..1 of this step; may be empty
};

// "xl/workbook.xml"
bool WriteXlsxWorkbook(CBrXmlPackage &package, CBrXmlWriter &writer, const CXlsxWriter &book);
// "xl/_rels/workbook.xml.rels": the sheets "rId1".."rIdN", then styles,
// shared strings and the theme.
bool WriteXlsxWorkbookRelationships(CBrXmlPackage &package, CBrXmlWriter &writer, int sheetCount);
// "xl/styles.xml"
bool WriteXlsxStyles(CBrXmlPackage &package, CBrXmlWriter &writer, const CXlsxWriter &book);
// "xl/sharedStrings.xml", streamed ten strings at a time.
bool WriteXlsxSharedStrings(CBrXmlPackage &package, CBrXmlWriter &writer, const CXlsxWriter &book,
                            const XlsxSaveHooks &hooks);
// "xl/worksheets/sheet<n>.xml" (n from 1), streamed row by row.
bool WriteXlsxWorksheet(CBrXmlPackage &package, CBrXmlWriter &writer, const CSheet &sheet, int n,
                        const XlsxSaveHooks &hooks);
// The same bytes into a file of its own (a stored page's sheet), which the
// package takes as it is.
bool WriteXlsxWorksheetFile(const QString &path, CBrXmlWriter &writer, const CSheet &sheet, int n);
QByteArray WorksheetPartName(int n);

// "A1" style reference of a 0-based cell: column letters A..Z, AA.., then
// the row number from 1.
QByteArray CellReference(int row, int column);
// Character width of a column of the given twips, as the sheet part writes it.
int ColumnWidthInCharacters(int twips);
// Six decimals, as sizes and heights are written: 10 -> "10.000000".
QByteArray SixDecimals(double value);
// Names of the codes as written.
const char *FillPatternName(int code);
const char *BorderStyleName(int code); // null for "none"
const char *HorizontalAlignmentName(int code); // null for 0
const char *VerticalAlignmentName(int code);
