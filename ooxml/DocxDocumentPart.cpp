// "word/document.xml": the body, streamed one page at a time.
//
// A page of the model with a picture, two paragraphs and a text box between
// them on the page becomes
//   <w:p>                       first paragraph of the page's text flow
//     <w:pPr><w:pStyle w:val="Para0"/></w:pPr>
//     <w:r>..<w:drawing><wp:anchor ..>   floating picture 1 (page-anchored)
//     <w:r>..<w:t>Title</w:t></w:r>
//   </w:p>
//   <w:p>..<w:pPr>..<w:sectPr>page size</w:sectPr></w:pPr>
//     <w:r>..<w:pict><v:shapetype ../><v:shape ..><v:textbox>..  text box 2
//     ..
//   </w:p>
// A text box is placed on the page wherever it is anchored; it is anchored
// in the first paragraph at or below its top (or after the paragraph before
// a table or columns there), so the document reads it where it stands on
// the page.
// so every page is a section of its own size; the last page's section is the
// body's closing w:sectPr. A page whose flow ends in a table, or has no
// paragraph at all, gets an empty paragraph to carry its floating objects
// and its section break.
//
// A page's elements depend only on the page, the document-wide attribute
// sets (whose indexes never change) and the pictures and relationships of
// the pages before it, so a finished page is written to the stored body at
// once (DocxStoredBody) and the save copies those bytes where the page's
// elements would go: the part is the same whichever way a page came.

#include "BrXmlElement.h"
#include "BrXmlWriter.h"
#include "DocModel.h"
#include "DocxParts.h"
#include "DrawingMLWriter.h"
#include "OoxmlNames.h"
#include "PackageParts.h"
#include "XmlRelations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr std::int32_t ZOrderBase = 251624960;
constexpr std::int64_t EmuPerTwip = 635;
constexpr char DrawingMain[] = "http://schemas.openxmlformats.org/drawingml/2006/main";

using ElementList = std::vector<std::unique_ptr<CBrXmlElement>>;

// Twips to whole points, halves away from zero.
int points(int twips) { return int(std::lround(twips / 20.0)); }

void addText(CBrXmlElement *run, const QString &text)
{
    CBrXmlElement *t = run->AddChild("w:t");
    if (text.isEmpty() || text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' ')))
        t->AddAttribute("xml:space", "preserve");
    t->SetText(text);
}

void addSectionProperties(CBrXmlElement *parent, const CPageInfo &page)
{
    CBrXmlElement *section = parent->AddChild("w:sectPr");
    CBrXmlElement *size = section->AddChild("w:pgSz", true);
    size->AddAttribute("w:w", page.width);
    size->AddAttribute("w:h", page.height);
    size->AddAttribute("w:orient", "portrait");
    size->AddAttribute("w:code", 9);
    CBrXmlElement *margins = section->AddChild("w:pgMar", true);
    margins->AddAttribute("w:top", page.marginTop);
    margins->AddAttribute("w:right", page.marginRight);
    margins->AddAttribute("w:bottom", page.marginBottom);
    margins->AddAttribute("w:left", page.marginLeft);
    margins->AddAttribute("w:header", 851);
    margins->AddAttribute("w:footer", 992);
    margins->AddAttribute("w:gutter", 0);
    CBrXmlElement *grid = section->AddChild("w:docGrid", true);
    grid->AddAttribute("w:linePitch", 360);
    grid->AddAttribute("w:charSpace", 200);
}

class BodyWriter
{
public:
    BodyWriter(CBrXmlWriter &xml, const CDocModel &model, CXmlRelItemArray &relations,
               BArray<const CDocPicture *> &pictures)
        : m_drawing(xml, nullptr, DmlFlavour::Picture), m_model(model), m_relations(relations), m_pictures(pictures)
    {
    }

    bool WritePage(CBrXmlElement *body, const CPageInfo &page, bool lastPage);

private:
    // The page's pictures, and its text boxes with their tops, in order.
    struct PlacedBox {
        int top = 0; // twips
        std::unique_ptr<CBrXmlElement> run;
    };
    ElementList Pictures(const CPageInfo &page, int *count);
    std::vector<PlacedBox> TextBoxes(const CPageInfo &page, int *count);
    std::unique_ptr<CBrXmlElement> PictureRun(const CDocPicture &picture, int count);
    std::unique_ptr<CBrXmlElement> TextBoxRun(const CFrameInfo &frame, int count, bool firstBox);
    CBrXmlElement *WriteParagraph(CBrXmlElement *parent, const CLineInfo &line, ElementList *floats);
    void WriteTable(CBrXmlElement *parent, const CTableInfo &table, ElementList *floats);
    void WriteColumns(CBrXmlElement *parent, const CColumnSet &columns, ElementList *floats);
    void WriteTableCell(CBrXmlElement *row, const CTableInfo &table, int r, int c, ElementList *floats);
    // The run a paragraph's latest tabs went into: a stretch of tabs in one
    // character style is one run (a line laid out on a grid is mostly tabs,
    // and a run each made most of the document's size).
    struct TabRun {
        CBrXmlElement *run = nullptr;
        int attrIndex = -1;
    };
    void AddRuns(CBrXmlElement *paragraph, const QString &text, int attrIndex, TabRun &tabs);

    CBrDMLWriter m_drawing;
    const CDocModel &m_model;
    CXmlRelItemArray &m_relations;
    BArray<const CDocPicture *> &m_pictures;
};

void takeFloats(CBrXmlElement *paragraph, ElementList *floats)
{
    if (!floats)
        return;
    for (auto &run : *floats)
        paragraph->AppendChild(run.release());
    floats->clear();
}

// Whether the flow item has a place on the page (a spacer has none).
bool hasPlace(const CLineInfo &item) { return item.table || item.columns || !item.runTexts.isEmpty(); }

void moveAll(ElementList &from, ElementList &to)
{
    for (auto &run : from)
        to.push_back(std::move(run));
    from.clear();
}

void appendRuns(CBrXmlElement *paragraph, ElementList &runs)
{
    for (auto &run : runs)
        paragraph->AppendChild(run.release());
    runs.clear();
}

bool BodyWriter::WritePage(CBrXmlElement *body, const CPageInfo &page, bool lastPage)
{
    const CFrameInfo *flow = page.frames.GetSize() == 1 ? page.frames[0] : page.TextFlow();
    int objects = 0;
    ElementList floats = Pictures(page, &objects);
    std::vector<PlacedBox> boxes = TextBoxes(page, &objects);
    // The boxes read before an item: those not taken yet whose tops lie at
    // or above it (all the rest with no item). The boxes come from the top
    // of the page down, so each is read before the first placed item at or
    // below its top.
    std::size_t nextBox = 0;
    const auto boxesBefore = [&](const CLineInfo *item) {
        ElementList runs;
        if (item && !hasPlace(*item))
            return runs;
        while (nextBox < boxes.size() && (!item || item->top >= boxes[nextBox].top))
            runs.push_back(std::move(boxes[nextBox++].run));
        return runs;
    };

    CBrXmlElement *lastParagraph = nullptr;
    const int count = flow ? flow->items.GetSize() : 0;
    for (int i = 0; i < count; ++i) {
        const CLineInfo *item = flow->items[i];
        ElementList before = boxesBefore(item);
        if (!item->table && !item->columns) {
            moveAll(before, floats);
            lastParagraph = WriteParagraph(body, *item, &floats);
            continue;
        }
        // A table or columns take the boxes before them at the end of the
        // paragraph above, or in their first paragraph when there is none.
        if (lastParagraph)
            appendRuns(lastParagraph, before);
        else
            moveAll(before, floats);
        if (item->table)
            WriteTable(body, *item->table, &floats);
        else
            WriteColumns(body, *item->columns, &floats);
        lastParagraph = nullptr;
    }
    ElementList after = boxesBefore(nullptr);
    // The section break and the floating objects need a paragraph of their own
    // when the flow has none, or ends in a table (which readers expect to be
    // followed by a paragraph).
    if (!lastParagraph) {
        lastParagraph = body->AddChild("w:p");
        lastParagraph->AddChild("w:pPr");
        takeFloats(lastParagraph, &floats);
    }
    appendRuns(lastParagraph, after);
    if (!lastPage && lastParagraph)
        addSectionProperties(lastParagraph->GetChild(0), page); // its w:pPr
    return true;
}

ElementList BodyWriter::Pictures(const CPageInfo &page, int *count)
{
    ElementList runs;
    for (int f = 0; f < page.frames.GetSize(); ++f) {
        const CFrameInfo *frame = page.frames[f];
        if (frame->kind == FramePictures) {
            for (int i = 0; i < frame->pictures.GetSize(); ++i)
                runs.push_back(PictureRun(*frame->pictures[i], ++*count));
        }
    }
    return runs;
}

std::vector<BodyWriter::PlacedBox> BodyWriter::TextBoxes(const CPageInfo &page, int *count)
{
    // From the top of the page down, as they are read; the first one written
    // carries the shape type the others refer to.
    std::vector<const CFrameInfo *> frames;
    for (int f = 0; f < page.frames.GetSize(); ++f) {
        if (page.frames[f]->kind == FrameTextBox)
            frames.push_back(page.frames[f]);
    }
    std::stable_sort(frames.begin(), frames.end(),
                     [](const CFrameInfo *a, const CFrameInfo *b) { return a->top < b->top; });
    std::vector<PlacedBox> boxes;
    for (const CFrameInfo *frame : frames)
        boxes.push_back(PlacedBox{frame->top, TextBoxRun(*frame, ++*count, boxes.empty())});
    return boxes;
}

std::unique_ptr<CBrXmlElement> BodyWriter::PictureRun(const CDocPicture &picture, int count)
{
    const int number = m_pictures.Add(&picture) + 1;
    const CXmlRelItem *relation = m_relations.Add(RelImage, QStringLiteral("media/") + picture.targetName);
    const std::int64_t cx = std::int64_t(picture.right - picture.left) * EmuPerTwip;
    const std::int64_t cy = std::int64_t(picture.bottom - picture.top) * EmuPerTwip;
    const QString name = QStringLiteral("Picture %1").arg(number);

    auto run = std::make_unique<CBrXmlElement>("w:r");
    run->AddChild("w:rPr")->AddChild("w:noProof", true);
    CBrXmlElement *anchor = run->AddChild("w:drawing")->AddChild("wp:anchor");
    for (const char *distance : {"distT", "distB", "distL", "distR"})
        anchor->AddAttribute(distance, 0);
    anchor->AddAttribute("simplePos", 0);
    anchor->AddAttribute("relativeHeight", ZOrderBase + count);
    anchor->AddAttribute("behindDoc", picture.behindText ? 1 : 0);
    anchor->AddAttribute("locked", 0);
    anchor->AddAttribute("layoutInCell", 1);
    anchor->AddAttribute("allowOverlap", 1);
    CBrXmlElement *simplePos = anchor->AddChild("wp:simplePos", true);
    simplePos->AddAttribute("x", 0);
    simplePos->AddAttribute("y", 0);
    const struct { const char *name; int twips; } positions[] = {{"wp:positionH", picture.left},
                                                                  {"wp:positionV", picture.top}};
    for (const auto &position : positions) {
        CBrXmlElement *element = anchor->AddChild(position.name);
        element->AddAttribute("relativeFrom", "page");
        element->AddChild("wp:posOffset")->SetText(QString::number(std::int64_t(position.twips) * EmuPerTwip));
    }
    CBrXmlElement *extent = anchor->AddChild("wp:extent", true);
    extent->AddAttribute("cx", QString::number(cx));
    extent->AddAttribute("cy", QString::number(cy));
    CBrXmlElement *effect = anchor->AddChild("wp:effectExtent", true);
    for (const char *side : {"l", "t", "r", "b"})
        effect->AddAttribute(side, 0);
    anchor->AddChild("wp:wrapNone", true);
    CBrXmlElement *docPr = anchor->AddChild("wp:docPr", true);
    docPr->AddAttribute("id", number);
    docPr->AddAttribute("name", name);
    CBrXmlElement *locks = anchor->AddChild("wp:cNvGraphicFramePr")->AddChild("a:graphicFrameLocks", true);
    locks->AddAttribute("xmlns:a", DrawingMain);
    locks->AddAttribute("noChangeAspect", 1);

    CBrDMLGraphicData frame;
    frame.uri = GraphicDataPicture;
    CBrDMLPicture pic;
    pic.id = number - 1;
    pic.name = name;
    pic.lockArrowheads = true;
    pic.blipId = relation ? QByteArray(relation->id) : QByteArray();
    pic.transform.cx = cx;
    pic.transform.cy = cy;
    m_drawing.WritePicture(m_drawing.WriteGraphicFrame(anchor, frame), pic);
    return run;
}

std::unique_ptr<CBrXmlElement> BodyWriter::TextBoxRun(const CFrameInfo &frame, int count, bool firstBox)
{
    auto run = std::make_unique<CBrXmlElement>("w:r");
    run->AddChild("w:rPr")->AddChild("w:noProof", true);
    CBrXmlElement *pict = run->AddChild("w:pict");
    if (firstBox) {
        CBrXmlElement *type = pict->AddChild("v:shapetype");
        type->AddAttribute("id", "_x0000_t202");
        type->AddAttribute("coordsize", "21600,21600");
        type->AddAttribute("o:spt", "202");
        type->AddAttribute("path", "m,l,21600r21600,l21600,xe");
        type->AddChild("v:stroke", true)->AddAttribute("joinstyle", "miter");
        CBrXmlElement *path = type->AddChild("v:path", true);
        path->AddAttribute("gradientshapeok", "t");
        path->AddAttribute("o:connecttype", "rect");
    }
    QStringList style{QStringLiteral("position:absolute")};
    // Placed on the page, not in the anchoring paragraph or table cell.
    style << QStringLiteral("mso-position-horizontal-relative:page")
          << QStringLiteral("mso-position-vertical-relative:page");
    if (points(frame.left) != 0)
        style << QStringLiteral("margin-left:%1pt").arg(points(frame.left));
    if (points(frame.top) != 0)
        style << QStringLiteral("margin-top:%1pt").arg(points(frame.top));
    style << QStringLiteral("width:%1pt").arg(points(frame.right - frame.left))
          << QStringLiteral("height:%1pt").arg(points(frame.bottom - frame.top))
          << QStringLiteral("z-index:%1").arg(ZOrderBase + count) << QStringLiteral("mso-wrap-style:none");

    CBrXmlElement *shape = pict->AddChild("v:shape");
    shape->AddAttribute("id", QStringLiteral("_x0000_s%1").arg(frame.id));
    shape->AddAttribute("type", "#_x0000_t202");
    shape->AddAttribute("style", style.join(QLatin1Char(';')));
    shape->AddAttribute("filled", "f");
    shape->AddAttribute("stroked", "f");
    CBrXmlElement *textbox = shape->AddChild("v:textbox");
    textbox->AddAttribute("inset", "0,0,0,0");
    CBrXmlElement *content = textbox->AddChild("w:txbxContent");
    for (int i = 0; i < frame.items.GetSize(); ++i) {
        if (!frame.items[i]->table)
            WriteParagraph(content, *frame.items[i], nullptr);
    }
    if (content->GetChildCount() == 0)
        content->AddChild("w:p"); // a text box holds at least one paragraph
    return run;
}

void BodyWriter::AddRuns(CBrXmlElement *paragraph, const QString &text, int attrIndex, TabRun &tabs)
{
    // A run of tabs takes no character spacing: its tabs end at their stops.
    const auto addRun = [&](bool tabRun = false) {
        CBrXmlElement *run = paragraph->AddChild("w:r");
        CBrXmlElement *rPr = run->AddChild("w:rPr");
        AddWordValue(rPr, "w:rStyle", QStringLiteral("Character%1").arg(attrIndex).toLatin1().constData());
        if (attrIndex >= 0 && attrIndex < m_model.TextAttrCount()) {
            const CTextAttrInfo &attr = m_model.TextAttr(attrIndex);
            rPr->AddChild("w:color", true)->AddColorAttribute("w:val", attr.color);
            if (attr.spacing != 0 && !tabRun)
                AddWordValue(rPr, "w:spacing", attr.spacing);
            if (attr.size != 10.0f) {
                const int halfPoints = int(std::lround(attr.size * 2));
                AddWordValue(rPr, "w:sz", halfPoints);
                AddWordValue(rPr, "w:szCs", halfPoints);
            }
        }
        return run;
    };
    if (!text.contains(QLatin1Char('\t'))) {
        tabs.run = nullptr;
        addText(addRun(), text);
        return;
    }
    // One run per stretch of tabs, and one per stretch of other text
    // between them.
    int start = 0;
    for (int i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != QLatin1Char('\t'))
            continue;
        if (i > start) {
            addText(addRun(), text.mid(start, i - start));
            tabs.run = nullptr;
        }
        if (i < text.size()) {
            if (!tabs.run || tabs.attrIndex != attrIndex) {
                tabs.run = addRun(true);
                tabs.attrIndex = attrIndex;
            }
            tabs.run->AddChild("w:tab", true);
        }
        start = i + 1;
    }
}

CBrXmlElement *BodyWriter::WriteParagraph(CBrXmlElement *parent, const CLineInfo &line, ElementList *floats)
{
    CBrXmlElement *paragraph = parent->AddChild("w:p");
    CBrXmlElement *pPr = paragraph->AddChild("w:pPr");
    if (line.paraAttIndex >= 0)
        AddWordValue(pPr, "w:pStyle", QStringLiteral("Para%1").arg(line.paraAttIndex).toLatin1().constData());
    takeFloats(paragraph, floats);
    TabRun tabs;
    for (int i = 0; i < line.runTexts.size() && i < line.runAttrs.GetSize(); ++i)
        AddRuns(paragraph, line.runTexts[i], line.runAttrs[i], tabs);
    return paragraph;
}

void BodyWriter::WriteTable(CBrXmlElement *parent, const CTableInfo &table, ElementList *floats)
{
    CBrXmlElement *tbl = parent->AddChild("w:tbl");
    CBrXmlElement *tblPr = tbl->AddChild("w:tblPr");
    AddWordValue(tblPr, "w:tblStyle", "TableGrid");
    int totalWidth = 0;
    for (int c = 0; c < table.ColumnCount(); ++c)
        totalWidth += table.columnWidths[c];
    CBrXmlElement *width = tblPr->AddChild("w:tblW", true);
    width->AddAttribute("w:w", totalWidth);
    width->AddAttribute("w:type", "dxa");
    if (table.indent > 0) {
        CBrXmlElement *indent = tblPr->AddChild("w:tblInd", true);
        indent->AddAttribute("w:w", table.indent);
        indent->AddAttribute("w:type", "dxa");
    }
    AddNoTableBorders(tblPr);
    tblPr->AddChild("w:tblLayout", true)->AddAttribute("w:type", "fixed");
    AddWordValue(tblPr, "w:tblLook", "04A0");
    CBrXmlElement *grid = tbl->AddChild("w:tblGrid");
    for (int c = 0; c < table.ColumnCount(); ++c)
        grid->AddChild("w:gridCol", true)->AddAttribute("w:w", table.columnWidths[c]);

    for (int r = 0; r < table.RowCount(); ++r) {
        CBrXmlElement *row = tbl->AddChild("w:tr");
        if (table.rowHeights[r] > 0) {
            CBrXmlElement *height = row->AddChild("w:trPr")->AddChild("w:trHeight", true);
            height->AddAttribute("w:val", table.rowHeights[r]);
            height->AddAttribute("w:hRule", "exact");
        }
        for (int c = 0; c < table.ColumnCount(); ++c) {
            const CTableMerge *merge = table.MergeAt(r, c);
            if (merge && c != merge->firstColumn)
                continue; // covered by the merge's first column
            WriteTableCell(row, table, r, c, floats);
        }
    }
}

// Columns side by side as a table of one row without borders or cell
// margins, a cell per column holding its paragraphs:
//   <w:tbl><w:tblPr>
//     <w:tblW w:w="11904" w:type="dxa"/>
//     <w:tblBorders>..none..</w:tblBorders>
//     <w:tblLayout w:type="fixed"/>
//     <w:tblCellMar>..0..</w:tblCellMar>
//   </w:tblPr>
//   <w:tblGrid><w:gridCol w:w="6144"/><w:gridCol w:w="5760"/></w:tblGrid>
//   <w:tr><w:tc><w:tcPr><w:tcW w:w="6144" w:type="dxa"/></w:tcPr><w:p>..</w:p>..</w:tc>..</w:tr>
// </w:tbl>
// (w:tblInd when the first column starts right of the page's edge).
void BodyWriter::WriteColumns(CBrXmlElement *parent, const CColumnSet &columns, ElementList *floats)
{
    const int count = columns.columns.GetSize();
    if (count == 0)
        return;
    CBrXmlElement *tbl = parent->AddChild("w:tbl");
    CBrXmlElement *tblPr = tbl->AddChild("w:tblPr");
    const auto widthOf = [&](int c) { return std::max(0, columns.columns[c]->right - columns.columns[c]->left); };
    int totalWidth = 0;
    for (int c = 0; c < count; ++c)
        totalWidth += widthOf(c);
    CBrXmlElement *width = tblPr->AddChild("w:tblW", true);
    width->AddAttribute("w:w", totalWidth);
    width->AddAttribute("w:type", "dxa");
    if (columns.columns[0]->left > 0) {
        CBrXmlElement *indent = tblPr->AddChild("w:tblInd", true);
        indent->AddAttribute("w:w", columns.columns[0]->left);
        indent->AddAttribute("w:type", "dxa");
    }
    AddNoTableBorders(tblPr);
    tblPr->AddChild("w:tblLayout", true)->AddAttribute("w:type", "fixed");
    CBrXmlElement *margins = tblPr->AddChild("w:tblCellMar");
    for (const char *side : {"w:top", "w:left", "w:bottom", "w:right"}) {
        CBrXmlElement *margin = margins->AddChild(side, true);
        margin->AddAttribute("w:w", 0);
        margin->AddAttribute("w:type", "dxa");
    }
    CBrXmlElement *grid = tbl->AddChild("w:tblGrid");
    for (int c = 0; c < count; ++c)
        grid->AddChild("w:gridCol", true)->AddAttribute("w:w", widthOf(c));
    CBrXmlElement *row = tbl->AddChild("w:tr");
    for (int c = 0; c < count; ++c) {
        const CFrameInfo &column = *columns.columns[c];
        CBrXmlElement *cell = row->AddChild("w:tc");
        CBrXmlElement *tcW = cell->AddChild("w:tcPr")->AddChild("w:tcW", true);
        tcW->AddAttribute("w:w", widthOf(c));
        tcW->AddAttribute("w:type", "dxa");
        bool hasParagraph = false;
        for (int i = 0; i < column.items.GetSize(); ++i) {
            if (column.items[i]->table || column.items[i]->columns)
                continue;
            WriteParagraph(cell, *column.items[i], floats);
            hasParagraph = true;
        }
        if (!hasParagraph) // a cell holds at least one paragraph
            WriteParagraph(cell, CLineInfo(), floats);
    }
}

void BodyWriter::WriteTableCell(CBrXmlElement *row, const CTableInfo &table, int r, int c, ElementList *floats)
{
    const CTableMerge *merge = table.MergeAt(r, c);
    const int lastColumn = merge ? merge->lastColumn : c;
    const CTableCellRef &ref = merge ? table.CellAt(merge->firstRow, merge->firstColumn) : table.CellAt(r, c);
    const bool continued = merge && r > merge->firstRow;
    const CTableCellStyle *style =
        ref.styleIndex >= 0 && ref.styleIndex < table.styles.GetSize() ? &table.styles[ref.styleIndex] : nullptr;

    CBrXmlElement *cell = row->AddChild("w:tc");
    CBrXmlElement *tcPr = cell->AddChild("w:tcPr");
    int width = 0;
    for (int k = c; k <= lastColumn; ++k)
        width += table.columnWidths[k];
    CBrXmlElement *tcW = tcPr->AddChild("w:tcW", true);
    tcW->AddAttribute("w:w", width);
    tcW->AddAttribute("w:type", "dxa");
    if (lastColumn > c)
        AddWordValue(tcPr, "w:gridSpan", lastColumn - c + 1);
    if (merge && merge->lastRow > merge->firstRow) {
        if (continued)
            tcPr->AddChild("w:vMerge", true);
        else
            AddWordValue(tcPr, "w:vMerge", "restart");
    }
    if (style && style->borderIndex >= 0 && style->borderIndex < table.borders.GetSize()) {
        const CTableBorderSet &set = table.borders[style->borderIndex];
        CBrXmlElement *tcBorders = tcPr->AddChild("w:tcBorders");
        const char *names[4] = {"w:top", "w:left", "w:bottom", "w:right"};
        // Inside a vertical merge only the first row draws the top rule and
        // only the last row the bottom one.
        const bool inner[4] = {continued, false, merge && r < merge->lastRow, false};
        for (int side = 0; side < 4; ++side) {
            if (!set.present[side] || inner[side])
                continue;
            CBrXmlElement *b = tcBorders->AddChild(names[side], true);
            b->AddAttribute("w:val", "single");
            b->AddAttribute("w:sz", "4");
            b->AddAttribute("w:space", "0");
            b->AddColorAttribute("w:color", set.color[side]);
        }
    }
    if (style && style->fillIndex >= 0 && style->fillIndex < table.fills.GetSize() &&
        (table.fills[style->fillIndex] & 0xFFFFFF) != 0xFFFFFF) {
        CBrXmlElement *shd = tcPr->AddChild("w:shd", true);
        shd->AddAttribute("w:val", "clear");
        shd->AddAttribute("w:color", "auto");
        shd->AddColorAttribute("w:fill", table.fills[style->fillIndex]);
    }
    if (style && style->vAlign == CellMiddle)
        AddWordValue(tcPr, "w:vAlign", "center");
    else if (style && style->vAlign == CellBottom)
        AddWordValue(tcPr, "w:vAlign", "bottom");

    CBrXmlElement *paragraph = cell->AddChild("w:p");
    CBrXmlElement *pPr = paragraph->AddChild("w:pPr");
    const CTableFont *font = style && style->fontIndex >= 0 && style->fontIndex < table.fonts.size()
                                 ? &table.fonts[style->fontIndex]
                                 : nullptr;
    if (style && !continued) {
        if (style->lineHeight > 0) {
            CBrXmlElement *spacing = pPr->AddChild("w:spacing", true);
            spacing->AddAttribute("w:line", style->lineHeight * 20);
            spacing->AddAttribute("w:lineRule", "exact");
        }
        if (style->indent > 0 && style->hAlign == CellLeft) {
            CBrXmlElement *ind = pPr->AddChild("w:ind", true);
            ind->AddAttribute("w:left", int(std::lround(style->indent * 20.084034)));
            ind->AddAttribute("w:right", -100);
        }
        AddWordValue(pPr, "w:jc", style->hAlign == CellCenter ? "center" : style->hAlign == CellRight ? "right" : "left");
        if (font) {
            CBrXmlElement *rPr = pPr->AddChild("w:rPr");
            CBrXmlElement *fonts = rPr->AddChild("w:rFonts", true);
            fonts->AddAttribute("w:ascii", font->name);
            fonts->AddAttribute("w:hAnsi", font->name);
            fonts->AddAttribute("w:cs", font->name);
            if (font->bold)
                rPr->AddChild("w:b", true);
            if (font->italic)
                rPr->AddChild("w:i", true);
        }
    }
    takeFloats(paragraph, floats);
    if (continued || ref.textIndex < 0 || ref.textIndex >= table.texts.size())
        return;
    for (const CTableRun &text : table.texts[ref.textIndex]) {
        CBrXmlElement *run = paragraph->AddChild("w:r");
        CBrXmlElement *rPr = run->AddChild("w:rPr");
        CBrXmlElement *fonts = rPr->AddChild("w:rFonts", true);
        fonts->AddAttribute("w:ascii", text.attr.fontName);
        fonts->AddAttribute("w:hAnsi", text.attr.fontName);
        fonts->AddAttribute("w:cs", text.attr.fontName);
        if (text.attr.bold)
            rPr->AddChild("w:b", true);
        if (text.attr.italic)
            rPr->AddChild("w:i", true);
        if (text.attr.color != 0)
            rPr->AddChild("w:color", true)->AddColorAttribute("w:val", text.attr.color);
        AddWordValue(rPr, "w:sz", int(std::lround(text.attr.size * 2)));
        if (text.attr.underline)
            AddWordValue(rPr, "w:u", "single");
        addText(run, text.text);
    }
}

} // namespace

bool AddDocumentRelations(CXmlRelItemArray &relations)
{
    return relations.Add(RelWebSettings, QStringLiteral("webSettings.xml")) &&
           relations.Add(RelFontTable, QStringLiteral("fontTable.xml")) &&
           relations.Add(RelSettings, QStringLiteral("settings.xml")) &&
           relations.Add(RelStyles, QStringLiteral("styles.xml"));
}

DocxStoredBody::DocxStoredBody(const QString &tempFolder)
    : m_folder(std::make_unique<QTemporaryDir>(QDir(tempFolder).filePath(QStringLiteral("pages-XXXXXX"))))
    , m_relations("word/_rels/document.xml.rels")
{
    m_failed = !m_folder->isValid() || !AddDocumentRelations(m_relations) ||
               !m_file.Open(QDir(m_folder->path()).filePath(QStringLiteral("body.xml")), "wb");
    if (!m_failed)
        m_stream = std::make_unique<CBrXmlStream>(&m_file, false);
}

DocxStoredBody::~DocxStoredBody()
{
    m_stream.reset();
    m_file.Close(); // before the folder goes with its file
}

bool DocxStoredBody::AppendPage(const CDocModel &model, int pageIndex)
{
    if (m_failed || pageIndex != m_pageCount || pageIndex >= model.PageCount())
        return false;
    CBrXmlWriter xml; // element factory only: the body goes straight to the file
    BodyWriter bodyWriter(xml, model, m_relations, m_pictures);
    CBrXmlElement body("w:body");
    const bool lastPage = pageIndex == model.PageCount() - 1;
    m_failed = !bodyWriter.WritePage(&body, *model.Page(pageIndex), lastPage) || !body.WriteChildren(*m_stream) ||
               m_stream->HasFailed();
    if (m_failed)
        return false;
    ++m_pageCount;
    return true;
}

bool DocxStoredBody::CopyTo(CBrXmlStream &stream)
{
    if (m_failed || !m_file.Flush())
        return false;
    QFile stored(m_file.GetPath());
    if (!stored.open(QIODevice::ReadOnly))
        return false;
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 read = stored.read(chunk.data(), chunk.size());
        if (read < 0)
            return false;
        if (read == 0)
            return true;
        if (!stream.Write(chunk.constData(), int(read)))
            return false;
    }
}

bool WriteDocxDocument(CBrXmlPackage &package, CBrXmlWriter &writer, const CDocModel &model,
                       DocxStoredBody *stored, CXmlRelItemArray &relations, BArray<const CDocPicture *> &pictures,
                       const DocxBodyHooks &hooks)
{
    return WriteXmlPart(package, writer, "word/document.xml", [&](CBrXmlWriter &w) {
        CBrXmlElement *root = w.CreateRoot("w:document");
        for (const char *ns : {"xmlns:ve", "xmlns:o", "xmlns:r", "xmlns:m", "xmlns:v", "xmlns:wp", "xmlns:w10",
                               "xmlns:w", "xmlns:wne"})
            w.AddNamespace(root, ns);
        CBrXmlElement *body = root->AddChild("w:body");
        BodyWriter bodyWriter(w, model, relations, pictures);
        const int pageCount = model.PageCount();
        const int storedPages = stored ? stored->PageCount() : 0;
        if (storedPages > 0) {
            if (hooks.stopRequested && hooks.stopRequested())
                return false;
            // The start tags first; the stored pages go inside w:body.
            if (!w.FlushElement(body, false) || !stored->CopyTo(*w.GetStream()))
                return false;
            if (hooks.progress)
                hooks.progress(double(storedPages) / pageCount);
        }
        for (int p = storedPages; p < pageCount; ++p) {
            if (hooks.stopRequested && hooks.stopRequested())
                return false;
            const bool lastPage = p == pageCount - 1;
            if (!bodyWriter.WritePage(body, *model.Page(p), lastPage) || !w.FlushElement(body, false))
                return false;
            if (hooks.progress)
                hooks.progress(double(p + 1) / pageCount);
        }
        addSectionProperties(body, *model.Page(pageCount - 1));
        return true;
    });
}
