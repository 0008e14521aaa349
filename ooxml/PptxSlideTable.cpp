// A table of the model on a slide: a graphic frame holding a:tbl.
//
// Example: a table indented 720 twips, 80 twips below the page top, with
// columns 1440 and 2880 twips and rows 480 and 10 twips, whose first row is
// one merged cell "Total" centred, the second row without rules:
//   p:graphicFrame at 457200, 50800 EMU, 2743200 x 340800
//   <a:tblGrid><a:gridCol w="914400" /><a:gridCol w="1828800" /></a:tblGrid>
//   <a:tr h="304800"><a:tc gridSpan="2">..Total..</a:tc><a:tc hMerge="1">..</a:tc></a:tr>
//   <a:tr h="36000">..</a:tr>        (10 twips = 6350 EMU, raised to 36000)
// Each cell's a:tcPr has zero margins, its vertical anchor, the four sides
// (a 1-point rule in the side's colour or no line) and its fill; a cell
// without a fill says a:noFill, so the table style's own shading never shows
// where the page had none.

#include "PptxSlideText.h"

#include "BrXmlElement.h"
#include "DocModel.h"
#include "DrawingMLWriter.h"
#include "OoxmlNames.h"
#include "PptxParts.h"

#include <algorithm>
#include <memory>

namespace {

constexpr std::int64_t MinimumRowHeight = 36000; // EMU
constexpr std::int32_t BorderWidth = 12700; // EMU, 1 point
constexpr std::int32_t PointEmu = 12700;

std::int64_t rowHeight(const CTableInfo &table, int row)
{
    return std::max(TwipsToEmu(table.rowHeights[row]), MinimumRowHeight);
}

const char *anchorOf(int vAlign)
{
    switch (vAlign) {
    case CellMiddle: return "ctr";
    case CellBottom: return "b";
    default: return "t";
    }
}

void addLineEnd(CBrXmlElement *line, const char *name)
{
    CBrXmlElement *end = line->AddChild(name, true);
    end->AddAttribute("type", "none");
    end->AddAttribute("w", "med");
    end->AddAttribute("len", "med");
}

// a:lnL / a:lnR / a:lnT / a:lnB
void addBorder(CBrXmlElement *tcPr, const char *name, bool present, std::uint32_t color)
{
    CBrXmlElement *line = tcPr->AddChild(name);
    line->AddAttribute("w", BorderWidth);
    line->AddAttribute("cap", "flat");
    line->AddAttribute("cmpd", "sng");
    line->AddAttribute("algn", "ctr");
    if (present)
        line->AddChild("a:solidFill")->AddChild("a:srgbClr", true)->AddColorAttribute("val", color);
    else
        line->AddChild("a:noFill", true);
    line->AddChild("a:prstDash", true)->AddAttribute("val", "solid");
    line->AddChild("a:round", true);
    addLineEnd(line, "a:headEnd");
    addLineEnd(line, "a:tailEnd");
}

void addCellProperties(CBrXmlElement *tc, const CTableInfo &table, const CTableCellStyle *style)
{
    CBrXmlElement *tcPr = tc->AddChild("a:tcPr");
    for (const char *margin : {"marL", "marR", "marT", "marB"})
        tcPr->AddAttribute(margin, "0");
    tcPr->AddAttribute("anchor", anchorOf(style ? style->vAlign : CellTop));
    const CTableBorderSet *borders =
        style && style->borderIndex >= 0 && style->borderIndex < table.borders.GetSize() ? &table.borders[style->borderIndex]
                                                                                       : nullptr;
    // Border sets run top, left, bottom, right.
    static const struct
    {
        const char *name;
        int side;
    } sides[] = {{"a:lnL", 1}, {"a:lnR", 3}, {"a:lnT", 0}, {"a:lnB", 2}};
    for (const auto &side : sides)
        addBorder(tcPr, side.name, borders && borders->present[side.side], borders ? borders->color[side.side] : 0);
    if (style && style->fillIndex >= 0 && style->fillIndex < table.fills.GetSize())
        tcPr->AddChild("a:solidFill")->AddChild("a:srgbClr", true)->AddColorAttribute("val", table.fills[style->fillIndex]);
    else
        tcPr->AddChild("a:noFill", true);
}

// The cell's one paragraph in a:txBody.
bool addCellText(CBrXmlElement *tc, CBrDMLWriter &dml, const CTableInfo &table, const CTableCellRef &ref,
                 const CTableCellStyle *style)
{
    CBrDMLShape body;
    auto paragraph = std::make_unique<CBrDMLParagraph>();
    if (style && style->indent > 0)
        paragraph->properties.indent = style->indent * PointEmu;
    if (style && style->hAlign == CellCenter)
        paragraph->properties.alignment = "ctr";
    else if (style && style->hAlign == CellRight)
        paragraph->properties.alignment = "r";
    SlideRunJoiner runs(*paragraph);
    if (ref.textIndex >= 0 && ref.textIndex < table.texts.size()) {
        for (const CTableRun &run : table.texts[ref.textIndex]) {
            if (!runs.Add(run.text, run.attr))
                return false;
        }
    }
    runs.End(100);
    if (body.paragraphs.Add(paragraph.get()) < 0)
        return false;
    paragraph.release();
    return dml.WriteTextBody(tc, body, "a:txBody") != nullptr;
}

bool addCell(CBrXmlElement *tr, CBrDMLWriter &dml, const CTableInfo &table, int row, int column)
{
    CBrXmlElement *tc = tr->AddChild("a:tc");
    if (const CTableMerge *merge = table.MergeAt(row, column)) {
        if (row == merge->firstRow && column == merge->firstColumn) {
            if (merge->lastRow > merge->firstRow)
                tc->AddAttribute("rowSpan", merge->lastRow - merge->firstRow + 1);
            if (merge->lastColumn > merge->firstColumn)
                tc->AddAttribute("gridSpan", merge->lastColumn - merge->firstColumn + 1);
        }
        if (row > merge->firstRow)
            tc->AddAttribute("vMerge", "1");
        if (column > merge->firstColumn)
            tc->AddAttribute("hMerge", "1");
    }
    const CTableCellRef &ref = table.CellAt(row, column);
    const CTableCellStyle *style =
        ref.styleIndex >= 0 && ref.styleIndex < table.styles.GetSize() ? &table.styles[ref.styleIndex] : nullptr;
    if (!addCellText(tc, dml, table, ref, style))
        return false;
    addCellProperties(tc, table, style);
    return true;
}

} // namespace

int SlideTableHeight(const CTableInfo &table)
{
    std::int64_t emu = 0;
    for (int row = 0; row < table.RowCount(); ++row)
        emu += rowHeight(table, row);
    return int((emu + 317) / 635);
}

bool AddSlideTable(CBrXmlElement *spTree, CBrDMLWriter &dml, const CTableInfo &table, int id, int top)
{
    if (table.RowCount() == 0 || table.ColumnCount() == 0 || table.cells.GetSize() != table.RowCount() * table.ColumnCount())
        return true; // nothing a reader could show
    CBrDMLGraphicData frame;
    frame.id = id;
    frame.name = QStringLiteral("table");
    frame.lockGrouping = true;
    frame.uri = GraphicDataTable;
    frame.transform.x = TwipsToEmu(table.indent);
    frame.transform.y = TwipsToEmu(top);
    for (int column = 0; column < table.ColumnCount(); ++column)
        frame.transform.cx += TwipsToEmu(table.columnWidths[column]);
    for (int row = 0; row < table.RowCount(); ++row)
        frame.transform.cy += rowHeight(table, row);
    CBrXmlElement *data = dml.WriteGraphicFrame(spTree, frame);
    if (!data)
        return false;

    CBrXmlElement *tbl = data->AddChild("a:tbl");
    CBrXmlElement *tblPr = tbl->AddChild("a:tblPr");
    tblPr->AddAttribute("firstRow", "1");
    tblPr->AddAttribute("bandRow", "1");
    tblPr->AddChild("a:tableStyleId")->SetText(DefaultTableStyleId);
    CBrXmlElement *grid = tbl->AddChild("a:tblGrid");
    for (int column = 0; column < table.ColumnCount(); ++column)
        AddWideAttribute(grid->AddChild("a:gridCol", true), "w", TwipsToEmu(table.columnWidths[column]));
    for (int row = 0; row < table.RowCount(); ++row) {
        CBrXmlElement *tr = tbl->AddChild("a:tr");
        AddWideAttribute(tr, "h", rowHeight(table, row));
        for (int column = 0; column < table.ColumnCount(); ++column) {
            if (!addCell(tr, dml, table, row, column))
                return false;
        }
    }
    return true;
}
