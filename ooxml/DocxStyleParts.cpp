// The fixed and formatting parts of a word-processing package: styles, font
// table, settings and web settings. Children are written in the order the
// WordprocessingML schema gives them, which strict readers require.

#include "BrXmlElement.h"
#include "BrXmlWriter.h"
#include "DocModel.h"
#include "DocxParts.h"
#include "PackageParts.h"

#include <QSet>

#include <cmath>

namespace {

// Starts a part's tree and declares on its root the namespace prefixes the part uses. A child or
// attribute whose prefix is not declared makes the part unreadable to a namespace-aware parser, so
// a new prefix in a part must also be added to the list at its call.
CBrXmlElement *createRoot(CBrXmlWriter &writer, const char *name, std::initializer_list<const char *> namespaces)
{
    CBrXmlElement *root = writer.CreateRoot(name);
    for (const char *ns : namespaces)
        writer.AddNamespace(root, ns);
    return root;
}

// Left and right trade places when rightToLeft is set, so AlignLeft then gives "right"; the other
// listed codes do not depend on direction. Codes 3 to 5 all become "both", 6 and 7 "distribute",
// and an unknown code is treated like AlignLeft.
const char *paragraphAlignment(int code, bool rightToLeft)
{
    switch (code) {
    case AlignLeft: return rightToLeft ? "right" : "left";
    case AlignRight: return rightToLeft ? "left" : "right";
    case AlignCenter: return "center";
    case 3:
    case 4:
    case 5: return "both";
    case 6:
    case 7: return "distribute";
    default: return rightToLeft ? "right" : "left";
    }
}

// Unlike paragraphAlignment, this takes no direction and mirrors nothing. A code other than right
// or center, known or not, gives a left tab.
const char *tabAlignment(int code)
{
    switch (code) {
    case AlignRight: return "right";
    case AlignCenter: return "center";
    default: return "left";
    }
}

// Code 1 has no case of its own and would give "baseline", as any unknown code does;
// addParagraphStyle leaves the element out for code 1 instead of asking.
const char *textAlignment(int code)
{
    switch (code) {
    case 0: return "bottom";
    case 2: return "center";
    case 3: return "top";
    default: return "baseline";
    }
}

// A custom style of the given type with its identifier and name.
CBrXmlElement *addCustomStyle(CBrXmlElement *styles, const char *type, const QString &id, const QString &name)
{
    CBrXmlElement *style = styles->AddChild("w:style");
    style->AddAttribute("w:type", type);
    style->AddAttribute("w:customStyle", "1");
    style->AddAttribute("w:styleId", id);
    // AddWordValue takes a C string or an int, so the QString name is attached by hand.
    style->AddChild("w:name", true)->AddAttribute("w:val", name);
    return style;
}

// A built-in style that is the default of its type.
CBrXmlElement *addDefaultStyle(CBrXmlElement *styles, const char *type, const char *id, const char *name)
{
    CBrXmlElement *style = styles->AddChild("w:style");
    style->AddAttribute("w:type", type);
    // Content that names no style of this type gets the one marked here. A type can have only one
    // default, so addCustomStyle must not set this attribute.
    style->AddAttribute("w:default", "1");
    style->AddAttribute("w:styleId", id);
    AddWordValue(style, "w:name", name);
    return style;
}

// Writes one default style for each of the four types. Their ids, "a" to "a2", cannot clash with
// the "Para0" or "Character0" form of the custom ones. The custom styles write no w:basedOn, so
// nothing set on Normal here reaches them: a change to Normal affects only paragraphs that use
// Normal itself.
void addBuiltInStyles(CBrXmlElement *styles)
{
    CBrXmlElement *normal = addDefaultStyle(styles, "paragraph", "a", "Normal");
    CBrXmlElement *pPr = normal->AddChild("w:pPr");
    AddWordValue(pPr, "w:widowControl", "off");
    AddWordValue(pPr, "w:wordWrap", "off");
    AddWordValue(pPr, "w:autoSpaceDE", "off");
    AddWordValue(pPr, "w:autoSpaceDN", "off");
    AddWordValue(pPr, "w:jc", "both");
    CBrXmlElement *rPr = normal->AddChild("w:rPr");
    CBrXmlElement *fonts = rPr->AddChild("w:rFonts", true);
    fonts->AddAttribute("w:ascii", "SimSun");
    fonts->AddAttribute("w:eastAsia", "SimSun");
    // Kerning and size are in half-points: 24 is 12 point text, and 2 turns kerning on from 1
    // point upwards.
    AddWordValue(rPr, "w:kern", 2);
    AddWordValue(rPr, "w:sz", 24);
    CBrXmlElement *lang = rPr->AddChild("w:lang", true);
    lang->AddAttribute("w:val", "en-US");
    lang->AddAttribute("w:eastAsia", "ko-KR");
    lang->AddAttribute("w:bidi", "ar-SA");

    CBrXmlElement *font = addDefaultStyle(styles, "character", "a0", "Default Paragraph Font");
    font->AddChild("w:rPr");

    CBrXmlElement *table = addDefaultStyle(styles, "table", "a1", "Default Table");
    CBrXmlElement *tblPr = table->AddChild("w:tblPr");
    AddNoTableBorders(tblPr);
    CBrXmlElement *margins = tblPr->AddChild("w:tblCellMar");
    // The zeros are written out because a reader may apply its own left and right cell padding
    // when a margin is missing.
    for (const char *side : {"w:top", "w:left", "w:bottom", "w:right"}) {
        CBrXmlElement *m = margins->AddChild(side, true);
        m->AddAttribute("w:w", 0);
        m->AddAttribute("w:type", "dxa");
    }

    CBrXmlElement *list = addDefaultStyle(styles, "numbering", "a2", "No List");
    AddWordValue(list, "w:uiPriority", 99);
    list->AddChild("w:semiHidden", true);
    list->AddChild("w:unhideWhenUsed", true);
}

// Adds w:pBdr only if at least one of the four side bits is set, so no empty element is left
// behind. With borderSides 5 (bits 0 and 2) the result is w:top followed by w:left.
void addParagraphBorders(CBrXmlElement *pPr, const CParaAtt &att)
{
    if ((att.borderSides & 0x0F) == 0)
        return;
    CBrXmlElement *pBdr = pPr->AddChild("w:pBdr");
    // Schema order top, left, bottom, right; flag bits top 0, bottom 1, left 2, right 3.
    const struct { const char *name; int bit; int spacing; } sides[] = {
        {"w:top", 0, 0}, {"w:left", 2, 2}, {"w:bottom", 1, 1}, {"w:right", 3, 3}};
    for (const auto &side : sides) {
        if (!(att.borderSides & (1 << side.bit)))
            continue;
        CBrXmlElement *b = pBdr->AddChild(side.name, true);
        b->AddAttribute("w:val", DocxBorderStyleName(att.borderStyle));
        // Code 0 is named "nil", and a side without a line needs no width, spacing or color. The
        // test is on the whole code, so another code that also maps to "nil" still gets those
        // attributes.
        if (att.borderStyle == 0)
            continue;
        b->AddAttribute("w:sz", att.borderWidth / 10);
        // w:space is in points while the model value is divided by 20, so a stored 80 becomes 4.
        b->AddAttribute("w:space", att.borderSpacing[side.spacing] / 20);
        b->AddColorAttribute("w:color", att.borderColor);
    }
}

// Turns one paragraph attribute set into the style "Para" plus its index in the model. Whatever
// refers to the style must build the same id from the same index. Most properties are written only
// where they differ from what a reader assumes when the element is missing; since the style is
// based on no other, those assumptions come from w:docDefaults and the format, not from Normal.
void addParagraphStyle(CBrXmlElement *styles, const CParaAtt &att, int index)
{
    CBrXmlElement *style = addCustomStyle(styles, "paragraph", QStringLiteral("Para%1").arg(index),
                                          QStringLiteral("ParaAttribute%1").arg(index));

    CBrXmlElement *pPr = style->AddChild("w:pPr");
    if (att.flags & ParaKeepNext)
        pPr->AddChild("w:keepNext", true);
    if (att.flags & ParaKeepLines)
        pPr->AddChild("w:keepLines", true);
    if (att.flags & ParaPageBreakBefore)
        pPr->AddChild("w:pageBreakBefore", true);
    // Widow control is on when the element is missing, so only the cleared flag has to be written.
    if (!(att.flags & ParaWidowControl))
        AddWordValue(pPr, "w:widowControl", "false");
    addParagraphBorders(pPr, att);
    // A barColor of -1 means no shading, which is why it is tested before the cast to an unsigned
    // color.
    if (att.barColor != -1) {
        CBrXmlElement *shd = pPr->AddChild("w:shd", true);
        // A stored 255 is passed as pattern -1, the case that looks at alpha; with alpha 255 that
        // gives "solid".
        shd->AddAttribute("w:val", DocxShadingPatternName(att.shadingPattern == 255 ? -1 : att.shadingPattern, 255));
        shd->AddAttribute("w:color", "auto");
        shd->AddColorAttribute("w:fill", std::uint32_t(att.barColor));
    }
    // The tab list ends at the first zero position or after ten entries: 720, 1440, 0 gives two
    // tabs, and anything behind the zero is ignored. Testing the first entry here avoids an empty
    // w:tabs.
    if (att.tabPositions[0] != 0) {
        CBrXmlElement *tabs = pPr->AddChild("w:tabs");
        for (int i = 0; i < 10 && att.tabPositions[i] != 0; ++i) {
            CBrXmlElement *tab = tabs->AddChild("w:tab", true);
            tab->AddAttribute("w:val", tabAlignment(att.tabAlignments[i]));
            tab->AddAttribute("w:pos", att.tabPositions[i]);
        }
    }
    if (!att.WrapAllowed())
        AddWordValue(pPr, "w:wordWrap", "false");

    CBrXmlElement *spacing = pPr->AddChild("w:spacing", true);
    if (att.spaceBefore != 0)
        spacing->AddAttribute("w:before", att.spaceBefore);
    if (att.spaceAfter != 0)
        spacing->AddAttribute("w:after", att.spaceAfter);
    // Only exact and at-least spacing write a line height, rounded to a whole number, so 239.6
    // becomes 240. For any other rule both attributes stay out.
    if (att.lineRule == LineExact || att.lineRule == LineAtLeast) {
        spacing->AddAttribute("w:line", int(std::lround(att.lineSpacing)));
        spacing->AddAttribute("w:lineRule", att.lineRule == LineExact ? "exact" : "atLeast");
    }

    CBrXmlElement *ind = pPr->AddChild("w:ind", true);
    // A negative first line indent is a hanging one. The format measures w:hanging back from
    // w:left, so its size is added to the left indent to keep the first line in place: leftIndent
    // 200 with firstLineIndent -300 gives left 500 and hanging 300, which starts the first line at
    // 200 and the rest at 500. Only one of w:hanging and w:firstLine is written, as w:firstLine
    // would be ignored beside the other.
    const int hanging = att.firstLineIndent < 0 ? -att.firstLineIndent : 0;
    ind->AddAttribute("w:left", att.leftIndent + hanging);
    ind->AddAttribute("w:right", att.rightIndent);
    if (hanging > 0)
        ind->AddAttribute("w:hanging", hanging);
    else
        ind->AddAttribute("w:firstLine", att.firstLineIndent);

    AddWordValue(pPr, "w:jc", paragraphAlignment(att.Alignment(), att.flags & ParaRightToLeft));
    if (att.VerticalAlignment() != 1)
        AddWordValue(pPr, "w:textAlignment", textAlignment(att.VerticalAlignment()));
    // Left empty: text formatting comes from the character styles, not from the paragraph style.
    style->AddChild("w:rPr");
}

// The character counterpart of addParagraphStyle, with the id "Character" plus the index. Switches
// that are off and values equal to the default are left out.
void addCharacterStyle(CBrXmlElement *styles, const CTextAttrInfo &attr, int index)
{
    CBrXmlElement *style = addCustomStyle(styles, "character", QStringLiteral("Character%1").arg(index),
                                          QStringLiteral("CharAttribute%1").arg(index));
    CBrXmlElement *rPr = style->AddChild("w:rPr");
    CBrXmlElement *fonts = rPr->AddChild("w:rFonts", true);
    // The same font serves Latin and East Asian text. No w:cs is written, so complex scripts keep
    // the font from w:docDefaults.
    fonts->AddAttribute("w:ascii", attr.fontName);
    fonts->AddAttribute("w:eastAsia", attr.fontName);
    fonts->AddAttribute("w:hAnsi", attr.fontName);
    if (attr.bold)
        rPr->AddChild("w:b", true);
    if (attr.italic)
        rPr->AddChild("w:i", true);
    if (attr.strikeOut)
        rPr->AddChild("w:strike", true);
    if (attr.color != 0)
        rPr->AddChild("w:color", true)->AddColorAttribute("w:val", attr.color);
    // w:sz counts half-points, so 10.5 becomes 21. Size 10 can be left out because it is what the
    // format assumes when neither the styles in use nor w:docDefaults give a size; adding a size
    // to w:docDefaults would change such text.
    if (attr.size != 10.0f)
        AddWordValue(rPr, "w:sz", int(std::lround(attr.size * 2)));
    if (attr.underline)
        AddWordValue(rPr, "w:u", "single");
}

} // namespace

void AddWordValue(CBrXmlElement *parent, const char *name, const char *value)
{
    parent->AddChild(name, true)->AddAttribute("w:val", value);
}

void AddWordValue(CBrXmlElement *parent, const char *name, int value)
{
    parent->AddChild(name, true)->AddAttribute("w:val", value);
}

// The rules are switched off explicitly, side by side. The default table style uses this, so a
// table that should show rules has to set its own borders.
void AddNoTableBorders(CBrXmlElement *tblPr)
{
    CBrXmlElement *borders = tblPr->AddChild("w:tblBorders");
    for (const char *side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
        CBrXmlElement *b = borders->AddChild(side, true);
        b->AddAttribute("w:val", "none");
        b->AddAttribute("w:sz", "0");
        b->AddAttribute("w:space", "0");
        b->AddAttribute("w:color", "auto");
    }
}

// Bits 8 to 11 are looked at first and win if they name a compound line: 0x0201 is "double"
// although its low bits say "single". Otherwise the low four bits decide, so 0x0105 gives
// "dotDash". Code 0 and unlisted codes give "nil".
const char *DocxBorderStyleName(int code)
{
    switch ((code >> 8) & 0x0F) {
    case 2: return "double";
    case 3: return "thickThinSmallGap";
    case 4: return "thinThickSmallGap";
    case 5: return "thinThickThinSmallGap";
    default: break;
    }
    switch (code & 0x0F) {
    case 1: return "single";
    case 2: return "dotted";
    case 4: return "dashed";
    case 5: return "dotDash";
    case 9: return "dotDotDash";
    default: return "nil";
    }
}

// alpha counts only for pattern -1, and only as an exact match: 35 gives "pct35" but 36 gives
// "solid". The format has no "pct38", so 38 becomes "pct37". A pattern without a case, such as 9,
// gives "pct12".
const char *DocxShadingPatternName(int pattern, int alpha)
{
    switch (pattern) {
    case -1:
        switch (alpha) {
        case 35: return "pct35";
        case 38: return "pct37";
        case 85: return "pct85";
        default: return "solid";
        }
    case 0: return "solid";
    case 1: return "pct5";
    case 2: return "pct10";
    case 3: return "pct20";
    case 4: return "pct25";
    case 5: return "pct30";
    case 6: return "pct40";
    case 7:
    case 26: return "pct60";
    case 8: return "pct70";
    case 10: return "horzStripe";
    case 11: return "vertStripe";
    case 14: return "horzCross";
    case 15: return "diagCross";
    case 16: return "thinHorzStripe";
    case 17: return "thinVertStripe";
    case 18: return "thinReverseDiagStripe";
    case 19: return "thinDiagStripe";
    case 20: return "thinHorzCross";
    case 21: return "thinDiagCross";
    case 27: return "pct75";
    case 28: return "pct80";
    case 29: return "pct90";
    case 39: return "reverseDiagStripe";
    case 40: return "diagStripe";
    default: return "pct12";
    }
}

bool WriteDocxStyles(CBrXmlPackage &package, CBrXmlWriter &writer, const CDocModel &model)
{
    // The builder captures by reference, so it may run only while this call lasts. It always
    // returns true, which leaves WriteXmlPart as the sole source of a false result; the other
    // parts here work the same way.
    return WriteXmlPart(package, writer, "word/styles.xml", [&](CBrXmlWriter &w) {
        CBrXmlElement *styles = createRoot(w, "w:styles", {"xmlns:r", "xmlns:w"});
        CBrXmlElement *defaults = styles->AddChild("w:docDefaults");
        defaults->AddChild("w:pPrDefault")->AddChild("w:pPr");
        CBrXmlElement *fonts = defaults->AddChild("w:rPrDefault")->AddChild("w:rPr")->AddChild("w:rFonts", true);
        fonts->AddAttribute("w:ascii", "Times New Roman");
        fonts->AddAttribute("w:eastAsia", "SimSun");
        fonts->AddAttribute("w:hAnsi", "Times New Roman");
        fonts->AddAttribute("w:cs", "Times New Roman");
        addBuiltInStyles(styles);
        // The loop index becomes part of the style id, so entries must not be skipped or reordered
        // here. An empty list simply leaves the built-in styles.
        for (int i = 0; i < model.ParaAttCount(); ++i)
            addParagraphStyle(styles, model.ParaAtt(i), i);
        for (int i = 0; i < model.TextAttrCount(); ++i)
            addCharacterStyle(styles, model.TextAttr(i), i);
        return true;
    });
}

bool WriteDocxFontTable(CBrXmlPackage &package, CBrXmlWriter &writer, const CDocModel &model)
{
    return WriteXmlPart(package, writer, "word/fontTable.xml", [&](CBrXmlWriter &w) {
        CBrXmlElement *root = createRoot(w, "w:fonts", {"xmlns:r", "xmlns:w"});
        // Fonts are listed in order of first use: attribute sets with fonts A, B, A give two
        // entries. The comparison is case-sensitive, so names that differ only in case are listed
        // separately.
        QSet<QString> listed; // several attribute sets share a font
        for (int i = 0; i < model.TextAttrCount(); ++i) {
            const QString &name = model.TextAttr(i).fontName;
            if (listed.contains(name))
                continue;
            listed.insert(name);
            CBrXmlElement *font = root->AddChild("w:font");
            font->AddAttribute("w:name", name);
            // The values from here to the signature are the same for every font; only the name
            // comes from the model.
            AddWordValue(font, "w:panose1", "020F0502020204030204");
            AddWordValue(font, "w:charset", "00");
            AddWordValue(font, "w:family", "modern");
            AddWordValue(font, "w:pitch", "variable");
            CBrXmlElement *sig = font->AddChild("w:sig", true);
            sig->AddAttribute("w:usb0", "A00002EF");
            sig->AddAttribute("w:usb1", "4000207B");
            sig->AddAttribute("w:usb2", "00000000");
            sig->AddAttribute("w:usb3", "00000000");
            sig->AddAttribute("w:csb0", "0000009F");
            sig->AddAttribute("w:csb1", "00000000");
        }
        return true;
    });
}

// Takes no model: the settings are the same for every document.
bool WriteDocxSettings(CBrXmlPackage &package, CBrXmlWriter &writer)
{
    return WriteXmlPart(package, writer, "word/settings.xml", [&](CBrXmlWriter &w) {
        CBrXmlElement *root =
            createRoot(w, "w:settings", {"xmlns:o", "xmlns:r", "xmlns:m", "xmlns:v", "xmlns:w10", "xmlns:w", "xmlns:sl"});
        root->AddChild("w:zoom", true)->AddAttribute("w:percent", "100");
        root->AddChild("w:bordersDoNotSurroundHeader", true);
        root->AddChild("w:bordersDoNotSurroundFooter", true);
        AddWordValue(root, "w:defaultTabStop", 24);
        root->AddChild("w:noPunctuationKerning", true);
        AddWordValue(root, "w:characterSpacingControl", "doNotCompress");
        root->AddChild("w:compat")->AddChild("w:useFELayout", true);
        CBrXmlElement *math = root->AddChild("m:mathPr");
        // A null value writes the element without m:val, which for an on/off property such as
        // m:dispDef means on. These need m:val, so AddWordValue, which writes w:val, cannot be
        // used.
        const struct { const char *name; const char *value; } mathSettings[] = {
            {"m:mathFont", "Cambria Math"}, {"m:brkBin", "before"}, {"m:brkBinSub", "--"}, {"m:smallFrac", "off"},
            {"m:dispDef", nullptr}, {"m:lMargin", "0"}, {"m:rMargin", "0"}, {"m:defJc", "centerGroup"},
            {"m:wrapIndent", "1440"}, {"m:intLim", "subSup"}, {"m:naryLim", "undOvr"}};
        for (const auto &setting : mathSettings) {
            CBrXmlElement *e = math->AddChild(setting.name, true);
            if (setting.value)
                e->AddAttribute("m:val", setting.value);
        }
        CBrXmlElement *lang = root->AddChild("w:themeFontLang", true);
        lang->AddAttribute("w:val", "en-US");
        lang->AddAttribute("w:eastAsia", "ko-KR");
        CBrXmlElement *colors = root->AddChild("w:clrSchemeMapping", true);
        const char *const mapping[][2] = {
            {"w:bg1", "light1"}, {"w:t1", "dark1"}, {"w:bg2", "light2"}, {"w:t2", "dark2"},
            {"w:accent1", "accent1"}, {"w:accent2", "accent2"}, {"w:accent3", "accent3"},
            {"w:accent4", "accent4"}, {"w:accent5", "accent5"}, {"w:accent6", "accent6"},
            {"w:hyperlink", "hyperlink"}, {"w:followedHyperlink", "followedHyperlink"}};
        // Each pair is an attribute name and the theme color it stands for; all of them go on the
        // single w:clrSchemeMapping element.
        for (const auto &pair : mapping)
            colors->AddAttribute(pair[0], pair[1]);
        root->AddChild("w:doNotIncludeSubdocsInStats", true);
        AddWordValue(root, "w:decimalSymbol", ".");
        AddWordValue(root, "w:listSeparator", ",");
        return true;
    });
}

bool WriteDocxWebSettings(CBrXmlPackage &package, CBrXmlWriter &writer)
{
    return WriteXmlPart(package, writer, "word/webSettings.xml", [&](CBrXmlWriter &w) {
        CBrXmlElement *root = createRoot(w, "w:webSettings", {"xmlns:r", "xmlns:w"});
        // An on/off element without a value counts as on.
        root->AddChild("w:optimizeForBrowser", true);
        return true;
    });
}
