// The workbook-wide parts: "xl/styles.xml" and "xl/sharedStrings.xml".

#include "BrXmlPackage.h"
#include "BrXmlWriter.h"
#include "PackageParts.h"
#include "XlsxParts.h"
#include "XlsxWriter.h"

#include <cmath>
#include <iterator>

namespace {

// Indexed by fill pattern code, so the order matters: 1 (PatternSolid) is "solid" and 17
// (PatternGray125) is "gray125". Inserting a name would shift the codes after it.
const char *const fillPatternNames[] = {
    "none",           "solid",         "mediumGray",     "darkGray",      "lightGray",
    "darkHorizontal", "darkVertical",  "darkDown",       "darkUp",        "darkGrid",
    "darkTrellis",    "lightHorizontal", "lightVertical", "lightDown",     "lightUp",
    "lightGrid",      "lightTrellis",  "gray125",        "gray0625",
};

// Indexed by border style code: 1 (BorderThin) is "thin", 5 (BorderThick) is "thick". The null at
// 0 stands for no line.
const char *const borderStyleNames[] = {
    nullptr,  "thin",   "medium", "dashed",       "dotted",        "thick",           "double",
    "hair",   "mediumDashed", "dashDot", "mediumDashDot", "dashDotDot", "mediumDashDotDot",
};

QByteArray hex8(std::uint32_t value)
{
    // Padding keeps leading zeros that the number conversion drops: 0x00FF8000 comes out as
    // "ff8000" and becomes "00FF8000", so the alpha digits are present.
    return QByteArray::number(value, 16).rightJustified(8, '0').toUpper();
}

// "FF" + RRGGBB, the opaque colour of a font or run.
QByteArray opaqueRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    // Shifts bind tighter than the bitwise or, so each channel lands in its own byte: 0x12, 0x34,
    // 0x56 give "FF123456".
    return hex8(0xFF000000u | std::uint32_t(red) << 16 | std::uint32_t(green) << 8 | blue);
}

void addValue(CBrXmlElement *parent, const char *name, const QByteArray &value)
{
    parent->AddChild(name, true)->AddAttribute("val", value.constData());
}

// A flag that is off writes nothing, since a missing element means off. Shared by the font list
// and the runs of shared strings.
void addFlags(CBrXmlElement *parent, bool bold, bool italic, bool underline)
{
    if (bold)
        parent->AddChild("b", true);
    if (italic)
        parent->AddChild("i", true);
    if (underline)
        parent->AddChild("u", true);
}

// An empty font name takes the first non-empty one of the list.
QString fontName(const BArray<CFontInfo *> &fonts, int i)
{
    if (!fonts[i]->name.isEmpty())
        return fonts[i]->name;
    for (int j = 0; j < fonts.GetSize(); ++j) {
        if (!fonts[j]->name.isEmpty())
            return fonts[j]->name;
    }
    // Reached when no font in the list has a name; the name attribute is then written empty.
    return QString();
}

void addFonts(CBrXmlElement *root, const CXlsxWriter &book)
{
    const BArray<CFontInfo *> &fonts = book.Fonts();
    CBrXmlElement *list = root->AddChild("fonts");
    list->AddAttribute("count", fonts.GetSize());
    // Written in list order, because the fontId of a cell format is the position in this list. The
    // same holds for fills and borders.
    for (int i = 0; i < fonts.GetSize(); ++i) {
        const CFontInfo &font = *fonts[i];
        CBrXmlElement *element = list->AddChild("font");
        addFlags(element, font.bold, font.italic, font.underline);
        if (font.strikeOut)
            element->AddChild("strike", true);
        addValue(element, "sz", SixDecimals(font.size));
        element->AddChild("name", true)->AddAttribute("val", fontName(fonts, i));
        // The colour is unpacked from 0xRRGGBB, dropping whatever is in the top byte, and gets
        // full alpha: 0x1F497D becomes "FF1F497D".
        element->AddChild("color", true)
            ->AddAttribute("rgb", opaqueRgb(font.color >> 16 & 0xFF, font.color >> 8 & 0xFF, font.color & 0xFF)
                                      .constData());
    }
}

void addFills(CBrXmlElement *root, const CXlsxWriter &book)
{
    const BArray<CFillInfo> &fills = book.Fills();
    CBrXmlElement *list = root->AddChild("fills");
    list->AddAttribute("count", fills.GetSize());
    for (int i = 0; i < fills.GetSize(); ++i) {
        CBrXmlElement *pattern = list->AddChild("fill")->AddChild("patternFill");
        pattern->AddAttribute("patternType", FillPatternName(fills[i].pattern));
        // A colour of 0 counts as not set and is left out. Opaque black is 0xFF000000, so it is
        // not mistaken for that and is written.
        if (fills[i].pattern == xlsx::PatternSolid && fills[i].color != 0)
            pattern->AddChild("fgColor", true)->AddAttribute("rgb", hex8(fills[i].color).constData());
    }
}

void addBorders(CBrXmlElement *root, const CXlsxWriter &book)
{
    const BArray<CBorderInfo> &borders = book.Borders();
    CBrXmlElement *list = root->AddChild("borders");
    list->AddAttribute("count", borders.GetSize());
    // Written left, right, top, bottom, as the schema orders them.
    const int order[4] = {xlsx::LeftSide, xlsx::RightSide, xlsx::TopSide, xlsx::BottomSide};
    // Matches order entry by entry. The records keep top before right, so k = 1 writes "right"
    // from record index 2, and k = 2 writes "top" from index 1.
    const char *const names[4] = {"left", "right", "top", "bottom"};
    for (int i = 0; i < borders.GetSize(); ++i) {
        CBrXmlElement *border = list->AddChild("border");
        for (int k = 0; k < 4; ++k) {
            const int side = order[k];
            const char *style = BorderStyleName(borders[i].style[side]);
            // A side without a line still gets its empty element, and its stored colour is
            // ignored.
            if (!style) {
                border->AddChild(names[k], true);
                continue;
            }
            CBrXmlElement *element = border->AddChild(names[k]);
            element->AddAttribute("style", style);
            element->AddChild("color", true)->AddAttribute("rgb", hex8(borders[i].color[side]).constData());
        }
        border->AddChild("diagonal", true);
    }
}

void addCellFormats(CBrXmlElement *root, const CXlsxWriter &book)
{
    // The one master format, which every cell format below refers to through xfId 0.
    CBrXmlElement *master = root->AddChild("cellStyleXfs");
    master->AddAttribute("count", 1);
    CBrXmlElement *xf = master->AddChild("xf");
    for (const char *name : {"numFmtId", "fontId", "fillId", "borderId"})
        xf->AddAttribute(name, 0);
    xf->AddChild("alignment", true)->AddAttribute("vertical", "center");

    const BArray<CCellStyle> &styles = book.CellStyles();
    CBrXmlElement *list = root->AddChild("cellXfs");
    list->AddAttribute("count", styles.GetSize());
    // The position in this list is the number that addRow writes as a cell's "s", so entries must
    // keep their order and none may be skipped.
    for (int i = 0; i < styles.GetSize(); ++i) {
        const CCellStyle &style = styles[i];
        CBrXmlElement *format = list->AddChild("xf");
        format->AddAttribute("fontId", style.font);
        format->AddAttribute("fillId", style.fill);
        format->AddAttribute("borderId", style.border);
        format->AddAttribute("xfId", 0);
        if (style.applyFill)
            format->AddAttribute("applyFill", 1);
        if (style.applyBorder)
            format->AddAttribute("applyBorder", 1);
        if (style.applyAlignment)
            format->AddAttribute("applyAlignment", 1);
        CBrXmlElement *alignment = format->AddChild("alignment", true);
        // Code 0 has no name, so the attribute is left out and the application's general alignment
        // applies.
        if (const char *horizontal = HorizontalAlignmentName(style.horizontal))
            alignment->AddAttribute("horizontal", horizontal);
        alignment->AddAttribute("vertical", VerticalAlignmentName(style.vertical));
        // Converts points to whole indent levels, dropping the fraction: 20 points give 3.06, so
        // 3, while 6 points give 0.92, so 0. Centred text gets no indent.
        if (style.horizontal != xlsx::HorizontalCenter)
            alignment->AddAttribute("indent", int(style.indent * 0.15294117647058825));
        if (style.wrap)
            alignment->AddAttribute("wrapText", 1);
    }
}

bool startsOrEndsWithSpace(const QString &text)
{
    // The empty test comes first because front() and back() need at least one character.
    return text.isEmpty() || text.front() == u' ' || text.back() == u' ';
}

void addSharedString(CBrXmlElement *sst, const CSharedString &text)
{
    CBrXmlElement *si = sst->AddChild("si");
    // A string without runs still writes an entry with empty text. Skipping it would shift the
    // index of every later string, and cells would show the wrong text.
    if (text.runs.isEmpty()) {
        si->AddChild("t")->SetText("");
        return;
    }
    for (const CSharedRun &run : text.runs) {
        CBrXmlElement *r = si->AddChild("r");
        CBrXmlElement *properties = r->AddChild("rPr");
        addFlags(properties, run.bold, run.italic, run.underline);
        addValue(properties, "sz", SixDecimals(run.size));
        properties->AddChild("color", true)->AddAttribute("rgb", opaqueRgb(run.red, run.green, run.blue).constData());
        properties->AddChild("rFont", true)->AddAttribute("val", run.fontName);
        CBrXmlElement *t = r->AddChild("t");
        // Without this attribute a reader may drop spaces at the ends of a run, so "Total "
        // followed by "sum" could join into one word.
        if (startsOrEndsWithSpace(run.text))
            t->AddAttribute("xml:space", "preserve");
        t->SetText(run.text);
    }
}

} // namespace

QByteArray SixDecimals(double value)
{
    // Fixed notation with a point as separator whatever the locale, and never an exponent: 12.5
    // becomes "12.500000".
    return QByteArray::number(value, 'f', 6);
}

const char *FillPatternName(int code)
{
    // A code outside the table, negative ones included, is written as "none", so the result is
    // never null and can go straight into an attribute.
    return code >= 0 && code < int(std::size(fillPatternNames)) ? fillPatternNames[code] : "none";
}

// Codes outside the table give null just as 0 does, and addBorders treats that as a side without a
// line.
const char *BorderStyleName(int code)
{
    return code > 0 && code < int(std::size(borderStyleNames)) ? borderStyleNames[code] : nullptr;
}

// Code 1 and any code not listed, such as 5, give "left"; null is kept for 0 alone.
const char *HorizontalAlignmentName(int code)
{
    switch (code) {
    case 0: return nullptr;
    case 2: return "center";
    case 3: return "right";
    case 4: return "fill";
    case 6: return "centerContinuous";
    default: return "left";
    }
}

// Code 1 and unlisted codes give "center", so unlike the horizontal name this is never null.
const char *VerticalAlignmentName(int code)
{
    switch (code) {
    case 0: return "top";
    case 2: return "bottom";
    default: return "center";
    }
}

bool WriteXlsxStyles(CBrXmlPackage &package, CBrXmlWriter &writer, const CXlsxWriter &book)
{
    return WriteXmlPart(package, writer, "xl/styles.xml", [&book](CBrXmlWriter &w) {
        CBrXmlElement *root = w.CreateRoot("styleSheet");
        w.AddNamespace(root, "xmlns", 102);
        // The styleSheet schema fixes this order: fonts, fills and borders, then the cell formats
        // that refer to them by index.
        addFonts(root, book);
        addFills(root, book);
        addBorders(root, book);
        addCellFormats(root, book);
        return true;
    });
}

bool WriteXlsxSharedStrings(CBrXmlPackage &package, CBrXmlWriter &writer, const CXlsxWriter &book,
                            const XlsxSaveHooks &hooks)
{
    const BArray<CSharedString *> &strings = book.SharedStrings();
    return WriteXmlPart(package, writer, "xl/sharedStrings.xml", [&](CBrXmlWriter &w) {
        CBrXmlElement *sst = w.CreateRoot("sst");
        w.AddNamespace(sst, "xmlns", 102);
        sst->AddAttribute("count", strings.GetSize());
        sst->AddAttribute("uniqueCount", strings.GetSize());
        const int n = strings.GetSize();
        for (int i = 0; i < n; ++i) {
            // Polled before each string; returning false gives up the part.
            if (hooks.stopRequested && hooks.stopRequested())
                return false;
            addSharedString(sst, *strings[i]);
            // Flushing in tens limits how many strings are held as elements. With 25 strings it
            // happens after the 10th and 20th, and the last five are still in sst when the
            // function returns.
            if ((i + 1) % 10 == 0 && !w.FlushElement(sst, false))
                return false;
            // The share is of this part alone; buildPackage maps it to the first half of the save,
            // so 5 of 10 strings shows as 0.25.
            if (hooks.progress)
                hooks.progress(double(i + 1) / n);
        }
        // Completes the step for an empty list too, where the loop reports nothing.
        if (hooks.progress)
            hooks.progress(1.0);
        return true;
    });
}
