// Element helpers of the presentation parts and the placeholder shapes the
// slide master and the layouts share.
//
// Example: the master's date placeholder
//   {4, "Date Placeholder 3", "dt", "half", null, 2, {457200, 6356350, 2133600, 365125}, Prompt::Date}
// becomes
//   <p:sp><p:nvSpPr><p:cNvPr id="4" name="Date Placeholder 3" />
//     <p:cNvSpPr><a:spLocks noGrp="1" /></p:cNvSpPr>
//     <p:nvPr><p:ph type="dt" sz="half" idx="2" /></p:nvPr></p:nvSpPr>
//   <p:spPr><a:xfrm>..</a:xfrm><a:prstGeom prst="rect"><a:avLst /></a:prstGeom></p:spPr>
//   <p:txBody><a:bodyPr .. /><a:lstStyle>..</a:lstStyle>
//     <a:p><a:fld id="{GUID}" type="datetimeFigureOut"><a:rPr .. /><a:t>2007-07-13</a:t></a:fld>
//     <a:endParaRPr lang="ko-KR" altLang="en-US" /></a:p></p:txBody></p:sp>
// The caller fills a:bodyPr and a:lstStyle, which differ per placeholder.

#include "PptxParts.h"

#include "BrXmlElement.h"
#include "BrXmlWriter.h"

namespace {

// Appends fixed PresentationML and DrawingML fragments to an element tree whose root
// CreatePresentationRoot makes. Elements are added in the order the schema wants them, so moving
// an AddChild call changes the XML and can make it invalid. AddPlaceholder assembles a whole
// shape: identity, placeholder role, geometry, then a text body whose sample text addPrompt picks
// through the paragraph helpers. Optional attributes are left out when their value is a null
// pointer or a negative number, which lets the reader inherit them.
void addPromptRunProperties(CBrXmlElement *parent)
{
    CBrXmlElement *rPr = parent->AddChild("a:rPr", true);
    rPr->AddAttribute("lang", "ko-KR");
    rPr->AddAttribute("altLang", "en-US");
    rPr->AddAttribute("dirty", "0");
    rPr->AddAttribute("smtClean", "0");
}

void addPromptEnd(CBrXmlElement *paragraph)
{
    // The schema allows this element just once and as the last child of a paragraph, so it has to
    // follow the runs and fields.
    CBrXmlElement *end = paragraph->AddChild("a:endParaRPr", true);
    end->AddAttribute("lang", "ko-KR");
    end->AddAttribute("altLang", "en-US");
}

// <a:p>[<a:pPr lvl>]<a:r><a:rPr/><a:t>text</a:t></a:r>[end]</a:p>
void addPromptParagraph(CBrXmlElement *body, const char *text, int level, bool end)
{
    CBrXmlElement *paragraph = body->AddChild("a:p");
    // Zero is a real level and is written as lvl="0"; titles pass -1 to get no a:pPr. When
    // present, it must come before the run.
    if (level >= 0)
        paragraph->AddChild("a:pPr", true)->AddAttribute("lvl", level);
    CBrXmlElement *run = paragraph->AddChild("a:r");
    addPromptRunProperties(run);
    run->AddChild("a:t")->SetText(text);
    if (end)
        addPromptEnd(paragraph);
}

void addFieldParagraph(CBrXmlElement *body, const char *guid, const char *type, const QString &text)
{
    CBrXmlElement *paragraph = body->AddChild("a:p");
    CBrXmlElement *field = paragraph->AddChild("a:fld");
    field->AddAttribute("id", guid);
    field->AddAttribute("type", type);
    addPromptRunProperties(field);
    // This is the field's stored text, which an application replaces with the current value when
    // it updates the field.
    field->AddChild("a:t")->SetText(text);
    addPromptEnd(paragraph);
}

void addPrompt(CBrXmlElement *body, Prompt prompt, const PlaceholderFields &fields)
{
    static const char *const levels[] = {"Click to edit Master text styles", "Second level", "Third level",
                                         "Fourth level", "Fifth level"};
    // There is no default case, so a Prompt value without a case of its own would add no
    // paragraph.
    switch (prompt) {
    case Prompt::None:
        break;
    case Prompt::Title:
        addPromptParagraph(body, "Click to edit Master title style", -1, true);
        break;
    case Prompt::Subtitle:
        addPromptParagraph(body, "Click to edit Master subtitle style", -1, true);
        break;
    case Prompt::FiveLevels:
        // One paragraph per outline level, 0 to 4; the last alone gets the end properties.
        for (int level = 0; level < 5; ++level)
            addPromptParagraph(body, levels[level], level, level == 4);
        break;
    case Prompt::OneLevel:
        addPromptParagraph(body, levels[0], 0, false);
        break;
    case Prompt::Date:
        addFieldParagraph(body, fields.dateGuid, "datetimeFigureOut", QStringLiteral("2007-07-13"));
        break;
    case Prompt::Empty:
        // A text body needs at least one paragraph even when it shows no text, so the footer gets
        // one holding just its end properties.
        addPromptEnd(body->AddChild("a:p"));
        break;
    case Prompt::SlideNumber:
        // The two code points are single angle quotation marks, giving the sample text ‹#›.
        // Building them from numbers keeps the result independent of the source file's encoding.
        addFieldParagraph(body, fields.slideNumberGuid, "slidenum",
                          QString(QChar(0x2039)) + QLatin1Char('#') + QChar(0x203A));
        break;
    }
}

} // namespace

CBrXmlElement *CreatePresentationRoot(CBrXmlWriter &writer, const char *name)
{
    CBrXmlElement *root = writer.CreateRoot(name);
    // Declared once on the root, the three prefixes are in scope for every element and r:id
    // attribute below it.
    writer.AddNamespace(root, "xmlns:a");
    writer.AddNamespace(root, "xmlns:r");
    writer.AddNamespace(root, "xmlns:p");
    return root;
}

void AddWideAttribute(CBrXmlElement *element, const char *name, std::int64_t value)
{
    // Formatted from 64 bits because a master identifier such as 2147483648 does not fit a signed
    // 32-bit int. The temporary byte array lives until the end of the statement, so the pointer
    // stays valid during the call.
    element->AddAttribute(name, QByteArray::number(static_cast<qlonglong>(value)).constData());
}

void AddTransform(CBrXmlElement *parent, std::int64_t x, std::int64_t y, std::int64_t cx, std::int64_t cy)
{
    CBrXmlElement *xfrm = parent->AddChild("a:xfrm");
    CBrXmlElement *off = xfrm->AddChild("a:off", true);
    AddWideAttribute(off, "x", x);
    AddWideAttribute(off, "y", y);
    CBrXmlElement *ext = xfrm->AddChild("a:ext", true);
    AddWideAttribute(ext, "cx", cx);
    AddWideAttribute(ext, "cy", cy);
}

void AddShapeTreeGroup(CBrXmlElement *spTree)
{
    CBrXmlElement *nv = spTree->AddChild("p:nvGrpSpPr");
    CBrXmlElement *cNvPr = nv->AddChild("p:cNvPr", true);
    // Identifier 1 belongs to the group itself, which is why placeholders and slide shapes count
    // from 2.
    cNvPr->AddAttribute("id", "1");
    cNvPr->AddAttribute("name", "");
    nv->AddChild("p:cNvGrpSpPr", true);
    nv->AddChild("p:nvPr", true);
    CBrXmlElement *xfrm = spTree->AddChild("p:grpSpPr")->AddChild("a:xfrm");
    // The child offset and extent equal the group's own, so shapes in the tree keep plain slide
    // coordinates without shift or scaling.
    static const struct
    {
        const char *name;
        const char *first;
        const char *second;
    } parts[] = {{"a:off", "x", "y"}, {"a:ext", "cx", "cy"}, {"a:chOff", "x", "y"}, {"a:chExt", "cx", "cy"}};
    for (const auto &part : parts) {
        CBrXmlElement *element = xfrm->AddChild(part.name, true);
        element->AddAttribute(part.first, "0");
        element->AddAttribute(part.second, "0");
    }
}

void AddSolidFill(CBrXmlElement *parent, const char *rrggbb)
{
    parent->AddChild("a:solidFill")->AddChild("a:srgbClr", true)->AddAttribute("val", rrggbb);
}

CBrXmlElement *AddLevelProperties(CBrXmlElement *parent, int level, const char *algn, const char *marL,
                                  const char *indent, const char *defTabSz)
{
    const QByteArray name = "a:lvl" + QByteArray::number(level) + "pPr";
    CBrXmlElement *element = parent->AddChild(name.constData());
    // Null and "0" differ: null leaves the attribute out so the value is inherited, while "0" is
    // written and overrides an inherited one.
    if (algn)
        element->AddAttribute("algn", algn);
    if (marL)
        element->AddAttribute("marL", marL);
    if (indent)
        element->AddAttribute("indent", indent);
    if (defTabSz)
        element->AddAttribute("defTabSz", defTabSz);
    return element;
}

CBrXmlElement *AddKoreanDefaultRun(CBrXmlElement *parent, const char *size, bool full)
{
    // The short form has attributes only and is created as a childless element; the full form gets
    // a fill and fonts below it.
    CBrXmlElement *run = parent->AddChild("a:defRPr", !full);
    run->AddAttribute("lang", "ko-KR");
    run->AddAttribute("smtClean", "0");
    if (size)
        run->AddAttribute("sz", size);
    if (!full)
        return run;
    run->AddAttribute("baseline", "0");
    // The schema wants the fill before the fonts, and a:latin before a:ea.
    AddSolidFill(run, "000000");
    run->AddChild("a:latin", true)->AddAttribute("typeface", "SimSun");
    run->AddChild("a:ea", true)->AddAttribute("typeface", "SimSun");
    return run;
}

PlaceholderBody AddPlaceholder(CBrXmlElement *spTree, const PlaceholderShape &shape, bool withGeometry,
                               const PlaceholderFields &fields)
{
    CBrXmlElement *sp = spTree->AddChild("p:sp");
    CBrXmlElement *nv = sp->AddChild("p:nvSpPr");
    CBrXmlElement *cNvPr = nv->AddChild("p:cNvPr", true);
    cNvPr->AddAttribute("id", shape.id);
    cNvPr->AddAttribute("name", shape.name);
    nv->AddChild("p:cNvSpPr")->AddChild("a:spLocks", true)->AddAttribute("noGrp", "1");
    // The p:ph element ties a layout's placeholder to its counterpart on the master, so type and
    // idx have to agree between the two.
    CBrXmlElement *ph = nv->AddChild("p:nvPr")->AddChild("p:ph", true);
    if (shape.type)
        ph->AddAttribute("type", shape.type);
    if (shape.size)
        ph->AddAttribute("sz", shape.size);
    if (shape.orient)
        ph->AddAttribute("orient", shape.orient);
    // Index 0 is valid and gets written; -1 stands for none, as on the master's title.
    if (shape.index >= 0)
        ph->AddAttribute("idx", shape.index);

    // Only x decides: a rectangle at x = 0 is written, while -1 leaves out a:xfrm so that position
    // and size are inherited.
    const bool hasRect = shape.rect.x >= 0;
    // Childless only when neither a transform nor a geometry follows. When both do, a:xfrm has to
    // come first.
    CBrXmlElement *spPr = sp->AddChild("p:spPr", !hasRect && !withGeometry);
    if (hasRect)
        AddTransform(spPr, shape.rect.x, shape.rect.y, shape.rect.cx, shape.rect.cy);
    if (withGeometry) {
        CBrXmlElement *geometry = spPr->AddChild("a:prstGeom");
        geometry->AddAttribute("prst", "rect");
        geometry->AddChild("a:avLst", true);
    }

    CBrXmlElement *txBody = sp->AddChild("p:txBody");
    // Braced initialisation evaluates left to right, so a:bodyPr is certain to be added before
    // a:lstStyle. Ordinary function arguments would not guarantee that order.
    PlaceholderBody body{txBody->AddChild("a:bodyPr"), txBody->AddChild("a:lstStyle")};
    addPrompt(txBody, shape.prompt, fields);
    return body;
}
