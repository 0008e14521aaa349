// The presentation-wide parts: the presentation itself (master and slide
// lists, slide size, default text style), its properties, view properties
// and table styles.
//
// Example, two slides under master 2147483648:
//   <p:sldMasterIdLst><p:sldMasterId id="2147483648" r:id="rId1" /></p:sldMasterIdLst>
//   <p:sldIdLst><p:sldId id="256" r:id="rId2" /><p:sldId id="257" r:id="rId3" /></p:sldIdLst>
//   <p:sldSz cx="9144000" cy="6858000" type="custom" />
// r:id values follow the order of ppt/_rels/presentation.xml.rels: masters,
// then slides.

#include "PptxParts.h"

#include "BrXmlElement.h"
#include "BrXmlWriter.h"
#include "DocModel.h"
#include "PackageParts.h"

#include <algorithm>

namespace {

// Writes four parts, each by handing WriteXmlPart a callback that creates a root and fills it.
// PresentationSlideSize derives the slide size from the model's pages beforehand, and
// WritePptxPresentation writes the size it is given without checking it again. Its identifiers and
// r:id values are simply counted, so they hold only while the relationships are added in the same
// order. The other three parts consist of constants and do not look at the model.
void addDefaultTextStyle(CBrXmlElement *presentation)
{
    CBrXmlElement *style = presentation->AddChild("p:defaultTextStyle");
    style->AddChild("a:defPPr")->AddChild("a:defRPr", true)->AddAttribute("lang", "ko-KR");
    CBrXmlElement *first = AddLevelProperties(style, 1, "l", "0", "0", "914400");
    first->AddChild("a:buNone", true);
    AddKoreanDefaultRun(first, "1800", true);
    // Level 1 alone is written in full. The others leave out alignment, margin and size, and carry
    // a lvl one below the number in their name: a:lvl2pPr has lvl="1".
    for (int level = 2; level <= 5; ++level) {
        CBrXmlElement *pPr = AddLevelProperties(style, level, nullptr, nullptr, "0", "914400");
        pPr->AddAttribute("lvl", level - 1);
        AddKoreanDefaultRun(pPr, nullptr, false);
    }
}

void addScale(CBrXmlElement *viewPr, const char *n, const char *d)
{
    CBrXmlElement *scale = viewPr->AddChild("p:scale");
    // Both axes get the same ratio n/d, so 51 and 100 show the slide at 51 percent.
    for (const char *name : {"a:sx", "a:sy"}) {
        CBrXmlElement *ratio = scale->AddChild(name, true);
        ratio->AddAttribute("n", n);
        ratio->AddAttribute("d", d);
    }
}

void addOrigin(CBrXmlElement *viewPr, const char *x, const char *y)
{
    CBrXmlElement *origin = viewPr->AddChild("p:origin", true);
    origin->AddAttribute("x", x);
    origin->AddAttribute("y", y);
}

// In twips the limits are 1440 and 80640. A page outside them no longer equals the slide in
// PageFillsSlide, so its background candidate is placed as an ordinary picture.
std::int64_t clampExtent(std::int64_t emu) { return std::clamp(emu, MinimumSlideExtent, MaximumSlideExtent); }

} // namespace

SlideSize PresentationSlideSize(const CDocModel &model)
{
    // Pages the builder sized carry paper code 11; the others still hold the
    // default section and would only enlarge the slides.
    SlideSize size;
    // A first pass over all pages is needed because one sized page anywhere decides whether the
    // unsized ones count.
    bool anySized = false;
    for (int i = 0; i < model.PageCount(); ++i)
        anySized = anySized || model.Page(i)->paperCode == 11;
    for (int i = 0; i < model.PageCount(); ++i) {
        const CPageInfo *page = model.Page(i);
        if (anySized && page->paperCode != 11)
            continue;
        // Width and height grow independently: a 12240 x 15840 page and a 15840 x 12240 page give
        // a slide of 15840 x 15840 twips, 10058400 EMU each way, which neither page fills.
        size.cx = std::max(size.cx, TwipsToEmu(page->width));
        size.cy = std::max(size.cy, TwipsToEmu(page->height));
    }
    // A model without pages arrives here with 0 x 0 and leaves with the minimum, 914400 x 914400.
    size.cx = clampExtent(size.cx);
    size.cy = clampExtent(size.cy);
    return size;
}

bool WritePptxPresentation(CBrXmlPackage &package, CBrXmlWriter &writer, std::uint32_t masterId, int slideCount,
                           const SlideSize &slideSize)
{
    return WriteXmlPart(package, writer, "ppt/presentation.xml", [&](CBrXmlWriter &w) {
        CBrXmlElement *root = CreatePresentationRoot(w, "p:presentation");
        root->AddAttribute("saveSubsetFonts", "1");
        CBrXmlElement *master = root->AddChild("p:sldMasterIdLst")->AddChild("p:sldMasterId", true);
        AddWideAttribute(master, "id", masterId);
        master->AddAttribute("r:id", "rId1");
        CBrXmlElement *slides = root->AddChild("p:sldIdLst");
        // Relationship 1 is the master's, so slide i takes number i + 2: the third slide gets id
        // 258 and rId4. With no slides the list stays empty.
        for (int i = 0; i < slideCount; ++i) {
            CBrXmlElement *slide = slides->AddChild("p:sldId", true);
            AddWideAttribute(slide, "id", std::int64_t(FirstSlideId) + i);
            slide->AddAttribute("r:id", ("rId" + QByteArray::number(2 + i)).constData());
        }
        CBrXmlElement *size = root->AddChild("p:sldSz", true);
        AddWideAttribute(size, "cx", slideSize.cx);
        AddWideAttribute(size, "cy", slideSize.cy);
        size->AddAttribute("type", "custom");
        // The schema requires a notes size; this one is a portrait page of 7.5 by 10 inches.
        CBrXmlElement *notes = root->AddChild("p:notesSz", true);
        notes->AddAttribute("cx", "6858000");
        notes->AddAttribute("cy", "9144000");
        addDefaultTextStyle(root);
        return true;
    });
}

bool WritePptxPresProps(CBrXmlPackage &package, CBrXmlWriter &writer)
{
    return WriteXmlPart(package, writer, "ppt/presProps.xml", [](CBrXmlWriter &w) {
        // The root's children are all optional, so an empty root makes a complete part.
        CreatePresentationRoot(w, "p:presentationPr");
        return true;
    });
}

bool WritePptxViewProps(CBrXmlPackage &package, CBrXmlWriter &writer)
{
    return WriteXmlPart(package, writer, "ppt/viewProps.xml", [](CBrXmlWriter &w) {
        CBrXmlElement *root = CreatePresentationRoot(w, "p:viewPr");
        CBrXmlElement *normal = root->AddChild("p:normalViewPr");
        normal->AddAttribute("showOutlineIcons", "0");
        // Pane sizes count thousandths of a percent: 15620 is 15.62 percent and 94660 is 94.66
        // percent.
        normal->AddChild("p:restoredLeft", true)->AddAttribute("sz", "15620");
        normal->AddChild("p:restoredTop", true)->AddAttribute("sz", "94660");
        CBrXmlElement *slideView = root->AddChild("p:slideViewPr")->AddChild("p:cSldViewPr");
        CBrXmlElement *view = slideView->AddChild("p:cViewPr");
        // With varScale set the application fits the slide to its window, so the scale below is
        // just a starting value.
        view->AddAttribute("varScale", "1");
        addScale(view, "51", "100");
        addOrigin(view, "-660", "-84");
        CBrXmlElement *guides = slideView->AddChild("p:guideLst");
        // Guide positions count 576 to the inch: 2160 is 3.75 inches and 2880 is 5 inches, the
        // centre of a 10 by 7.5 inch slide. The second guide has no orient because vertical is the
        // default.
        CBrXmlElement *horizontal = guides->AddChild("p:guide", true);
        horizontal->AddAttribute("orient", "horz");
        horizontal->AddAttribute("pos", "2160");
        guides->AddChild("p:guide", true)->AddAttribute("pos", "2880");
        CBrXmlElement *notesView = root->AddChild("p:notesTextViewPr")->AddChild("p:cViewPr");
        addScale(notesView, "100", "100");
        addOrigin(notesView, "0", "0");
        CBrXmlElement *grid = root->AddChild("p:gridSpacing", true);
        grid->AddAttribute("cx", "73736200");
        grid->AddAttribute("cy", "73736200");
        return true;
    });
}

bool WritePptxTableStyles(CBrXmlPackage &package, CBrXmlWriter &writer)
{
    return WriteXmlPart(package, writer, "ppt/tableStyles.xml", [](CBrXmlWriter &w) {
        // This root is a DrawingML element that needs the a prefix alone, so
        // CreatePresentationRoot is not used.
        CBrXmlElement *root = w.CreateRoot("a:tblStyleLst");
        w.AddNamespace(root, "xmlns:a");
        // Tables on the slides refer to the same constant. The list names the default style by
        // identifier and holds no style definition.
        root->AddAttribute("def", DefaultTableStyleId);
        return true;
    });
}
