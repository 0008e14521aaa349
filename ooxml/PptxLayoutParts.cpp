// The eleven standard slide layouts of a master, written from one table.
//
// Example, layout 6 ("titleOnly"):
//   <p:sldLayout xmlns:a xmlns:r xmlns:p type="titleOnly" preserve="1">
//     <p:cSld name="Title Only"><p:spTree>(group)
//       title placeholder id 2 "Title1" with the title prompt,
//       then the footer group with the next identifiers: 3 "Date Placeholder 2"
//       (dt, half, idx 10), 4 "Footer Placeholder 3" (ftr, quarter, idx 11),
//       5 "Slide Number Placeholder 4" (sldNum, quarter, idx 12)
//     </p:spTree></p:cSld><p:clrMapOvr><a:masterClrMapping /></p:clrMapOvr></p:sldLayout>
// A placeholder without a rectangle inherits the master's (empty p:spPr).

#include "PptxParts.h"

#include "BrXmlElement.h"
#include "BrXmlWriter.h"
#include "PackageParts.h"

#include <algorithm>

namespace {

// One pair of identifiers, handed to every AddPlaceholder call below, for the table's placeholders
// and the footer group alike.
constexpr PlaceholderFields layoutFields{"{4E2A0640-D55D-49AB-BE71-95CE015E007B}",
                                         "{0A2ECFA0-BEA7-45D1-BB8F-060EF80CCB2E}"};

// How a placeholder's a:lstStyle is filled.
enum class ListKind {
    Empty,
    Stepped, // nine levels, marL 0, 457200, ..., indent 0, a:buNone
    Flat, // nine levels, marL 0, defTabSz 0
    SectionTitle, // level 1: left, no bullet, 40 points bold capitals
    ComparisonTitle, // level 1: marL 0, defTabSz 0, empty run defaults
    CaptionTitle, // level 1: left, 20 points bold
};

// Describes the list style of one placeholder. Only the Stepped and Flat kinds read the fields
// after kind; the three title kinds have their values fixed in addListStyle, so setting a size or
// bold for them changes nothing.
struct ListSpec
{
    ListKind kind = ListKind::Empty;
    int sizes[4] = {}; // hundredths of a point per level, the last repeating; 0: none
    // Puts b="1" on the run defaults of all nine levels.
    bool bold = false;
    bool blackFill = false;
    // Read for Stepped lists only; a Flat list ignores it.
    bool centred = false;
};

// One row of a layout: the shape given to AddPlaceholder, plus what is added to the body it
// returns.
struct LayoutPlaceholder
{
    PlaceholderShape shape;
    // Null leaves the attribute off the a:bodyPr; the same holds for vert.
    const char *anchor;
    const char *vert;
    ListSpec list;
};

// One layout of the table. The placeholders must stand in ascending order of id, because the
// footer group continues from the id of the last one.
struct LayoutSpec
{
    const char *type;
    const char *name;
    // Number of filled entries in placeholders, at most 5. It has to be kept in step by hand: too
    // small drops shapes and lets the footer identifiers repeat theirs, too large writes entries
    // that were never filled.
    int count;
    LayoutPlaceholder placeholders[5];
    const char *footerNames[3];
};

// Marks a placeholder that takes its position from the master.
constexpr PlaceholderRect noRect{};
constexpr ListSpec plain{};
// No sizes, so no sz is written; every level is centred, without bullet and filled black.
constexpr ListSpec subtitleList{ListKind::Stepped, {}, false, true, true};
constexpr ListSpec sectionTitle{ListKind::SectionTitle, {}, false, false, false};
// Levels 1 to 3 get 20, 18 and 16 points, levels 4 to 9 all get 14.
constexpr ListSpec sectionText{ListKind::Stepped, {2000, 1800, 1600, 1400}, false, true, false};
constexpr ListSpec twoContent{ListKind::Flat, {2800, 2400, 2000, 1800}, false, false, false};
constexpr ListSpec comparisonTitle{ListKind::ComparisonTitle, {}, false, false, false};
constexpr ListSpec comparisonText{ListKind::Stepped, {2400, 2000, 1800, 1600}, true, false, false};
constexpr ListSpec comparisonContent{ListKind::Flat, {2400, 2000, 1800, 1600}, false, false, false};
constexpr ListSpec captionTitle{ListKind::CaptionTitle, {}, false, false, false};
constexpr ListSpec captionContent{ListKind::Flat, {3200, 2800, 2400, 2000}, false, false, false};
constexpr ListSpec captionText{ListKind::Stepped, {1400, 1200, 1000, 900}, false, false, false};
constexpr ListSpec captionPicture{ListKind::Stepped, {3200, 2800, 2400, 2000}, false, false, false};

// Turns each number into text and joins it to the name, so FOOTER_NAMES(2, 3, 4) starts with "Date
// Placeholder 2". The first argument is the id of the layout's last placeholder, which makes each
// name end in one less than its own id; the blank layout, with no placeholders, starts at 1 for id
// 2.
#define FOOTER_NAMES(d, f, n) {"Date Placeholder " #d, "Footer Placeholder " #f, "Slide Number Placeholder " #n}

// WritePptxSlideLayout picks the row by kind - 1, so the order is part of the interface: moving a
// row changes what a kind number means. Rectangles are left, top, width and height in EMU, 914400
// to the inch. In "twoObj" the left half ends at 457200 + 4038600 = 4495800, and the right half
// starts 152400 further on, at 4648200. The idx values here stay at 4 or below, clear of the
// footer group's 10 to 12.
const LayoutSpec layouts[StandardLayoutCount] = {
    {"title", "Title Slide", 2,
     {{{2, "Title 1", "ctrTitle", nullptr, nullptr, -1, {685800, 2130425, 7772400, 1470025}, Prompt::Title},
       nullptr, nullptr, plain},
      {{3, "Subtitle 2", "subTitle", nullptr, nullptr, 1, {1371600, 3886200, 6400800, 1752600}, Prompt::Subtitle},
       nullptr, nullptr, subtitleList}},
     {"Date Placeholder 3", "Date Placeholder 4", "Slide Number Placeholder 5"}},
    {"obj", "Title and Content", 2,
     {{{2, "Title 1", "title", nullptr, nullptr, -1, noRect, Prompt::Title}, nullptr, nullptr, plain},
      {{3, "Content Placeholder 2", nullptr, nullptr, nullptr, 1, noRect, Prompt::FiveLevels}, nullptr, nullptr,
       plain}},
     FOOTER_NAMES(3, 4, 5)},
    {"secHead", "Section Header", 2,
     {{{2, "Title 1", "title", nullptr, nullptr, -1, {722313, 4406900, 7772400, 1362075}, Prompt::Title}, "t",
       nullptr, sectionTitle},
      {{3, "Text Placeholder 2", "body", nullptr, nullptr, 1, {722313, 2906713, 7772400, 1500187}, Prompt::OneLevel},
       "b", nullptr, sectionText}},
     FOOTER_NAMES(3, 4, 5)},
    {"twoObj", "Two Content", 3,
     {{{2, "Title 1", "title", nullptr, nullptr, -1, noRect, Prompt::Title}, nullptr, nullptr, plain},
      {{3, "Content Placeholder 2", nullptr, "half", nullptr, 1, {457200, 1600200, 4038600, 4525963},
        Prompt::FiveLevels},
       nullptr, nullptr, twoContent},
      {{4, "Content Placeholder 3", nullptr, "half", nullptr, 2, {4648200, 1600200, 4038600, 4525963},
        Prompt::FiveLevels},
       nullptr, nullptr, twoContent}},
     FOOTER_NAMES(4, 5, 6)},
    {"twoTxTwoObj", "Comparison", 5,
     {{{2, "Title 1", "title", nullptr, nullptr, 0, noRect, Prompt::Title}, nullptr, nullptr, comparisonTitle},
      {{3, "Text Placeholder 2", "body", nullptr, nullptr, 1, {457200, 1535113, 4040188, 639762}, Prompt::OneLevel},
       "b", nullptr, comparisonText},
      {{4, "Content Placeholder 3", nullptr, "half", nullptr, 2, {457200, 2174875, 4040188, 3951288},
        Prompt::FiveLevels},
       nullptr, nullptr, comparisonContent},
      {{5, "Text Placeholder 4", "body", "quarter", nullptr, 3, {4645025, 1535113, 4041775, 639762},
        Prompt::OneLevel},
       "b", nullptr, comparisonText},
      {{6, "Content Placeholder 5", nullptr, "quarter", nullptr, 4, {4645025, 2174875, 4041775, 3951288},
        Prompt::FiveLevels},
       nullptr, nullptr, comparisonContent}},
     FOOTER_NAMES(6, 7, 8)},
    {"titleOnly", "Title Only", 1,
     {{{2, "Title1", "title", nullptr, nullptr, -1, noRect, Prompt::Title}, nullptr, nullptr, plain}},
     FOOTER_NAMES(2, 3, 4)},
    {"blank", "Blank", 0, {}, FOOTER_NAMES(1, 2, 3)},
    {"objTx", "Content with Caption", 3,
     {{{2, "Title1", "title", nullptr, nullptr, 0, {457200, 273050, 3008313, 1162050}, Prompt::Title}, "b", nullptr,
       captionTitle},
      {{3, "Content Placeholder 2", "pic", nullptr, nullptr, 1, {3575050, 273050, 5111750, 5853113},
        Prompt::FiveLevels},
       nullptr, nullptr, captionContent},
      {{4, "Text Placeholder 3", "body", "half", nullptr, 2, {457200, 1435100, 3008313, 4691063}, Prompt::OneLevel},
       nullptr, nullptr, captionText}},
     FOOTER_NAMES(4, 5, 6)},
    {"picTx", "Picture with Caption", 3,
     {{{2, "Title1", "title", nullptr, nullptr, 0, {1792288, 4800600, 5486400, 566738}, Prompt::Title}, "b",
       nullptr, captionTitle},
      {{3, "Picture PlaceHolder 2", "pic", nullptr, nullptr, 1, {1792288, 612775, 5486400, 4114800}, Prompt::Empty},
       nullptr, nullptr, captionPicture},
      {{4, "Text Placeholder 3", "body", "half", nullptr, 2, {1792288, 5367338, 5486400, 804862}, Prompt::OneLevel},
       nullptr, nullptr, captionText}},
     FOOTER_NAMES(4, 5, 6)},
    {"vertTx", "Title and Vertical Text", 2,
     {{{2, "Title1", "title", nullptr, nullptr, -1, noRect, Prompt::Title}, nullptr, nullptr, plain},
      {{3, "Vertical Text Placeholder 2", "body", nullptr, "vert", 1, noRect, Prompt::FiveLevels}, nullptr,
       "eaVert", plain}},
     FOOTER_NAMES(3, 4, 5)},
    {"vertTitleAndTx", "Vertical Title and Text", 2,
     {{{2, "Vertical Title1", "title", nullptr, "vert", 0, {6629400, 274638, 2057400, 5851525}, Prompt::Title},
       nullptr, "eaVert", plain},
      {{3, "Vertical Text Placeholder 2", "body", nullptr, "vert", 1, {457200, 274638, 6019800, 5851525},
        Prompt::FiveLevels},
       nullptr, "eaVert", plain}},
     FOOTER_NAMES(3, 4, 5)},
};

#undef FOOTER_NAMES

void addListLevels(CBrXmlElement *lstStyle, const ListSpec &list)
{
    for (int level = 1; level <= 9; ++level) {
        // Four sizes serve nine levels: level 2 reads sizes[1], and levels 4 to 9 all read
        // sizes[3].
        const int size = list.sizes[std::min(level, 4) - 1];
        CBrXmlElement *pPr = nullptr;
        if (list.kind == ListKind::Stepped) {
            // Each level moves in by 457200, half an inch: level 1 gets marL 0, level 3 gets
            // 914400.
            pPr = AddLevelProperties(lstStyle, level, list.centred ? "ctr" : nullptr,
                                     QByteArray::number(457200 * (level - 1)).constData(), "0", nullptr);
            pPr->AddChild("a:buNone", true);
        } else {
            pPr = AddLevelProperties(lstStyle, level, nullptr, "0", nullptr, "0");
        }
        const bool fill = list.blackFill;
        // The flag is true for elements that stay without children, as with a:buNone; here it must
        // turn false when a fill is to be added inside.
        CBrXmlElement *run = pPr->AddChild("a:defRPr", !fill);
        // A size of 0 writes no sz at all, which leaves the size to the inherited style.
        if (size > 0)
            run->AddAttribute("sz", size);
        if (list.bold)
            run->AddAttribute("b", "1");
        if (fill)
            AddSolidFill(run, "000000");
    }
}

// Fills the a:lstStyle that AddPlaceholder created. The switch has no default, so a new ListKind
// needs a case of its own; without one the list style would stay empty.
void addListStyle(CBrXmlElement *lstStyle, const ListSpec &list)
{
    switch (list.kind) {
    case ListKind::Empty:
        return;
    case ListKind::Stepped:
    case ListKind::Flat:
        addListLevels(lstStyle, list);
        return;
    // Only level 1 is written, as in the other title kinds; sz counts hundredths of a point, so
    // 4000 is 40 points.
    case ListKind::SectionTitle: {
        CBrXmlElement *level = AddLevelProperties(lstStyle, 1, "l", nullptr, nullptr, nullptr);
        level->AddChild("a:buNone", true);
        CBrXmlElement *run = level->AddChild("a:defRPr", true);
        run->AddAttribute("sz", "4000");
        run->AddAttribute("b", "1");
        run->AddAttribute("cap", "all");
        return;
    }
    case ListKind::ComparisonTitle:
        AddLevelProperties(lstStyle, 1, nullptr, "0", nullptr, "0")->AddChild("a:defRPr", true);
        return;
    case ListKind::CaptionTitle: {
        CBrXmlElement *run = AddLevelProperties(lstStyle, 1, "l", nullptr, nullptr, nullptr)->AddChild("a:defRPr", true);
        run->AddAttribute("sz", "2000");
        run->AddAttribute("b", "1");
        return;
    }
    }
}

// Adds the shape first, then completes the a:bodyPr and a:lstStyle that AddPlaceholder returns
// pointers to.
void addLayoutPlaceholder(CBrXmlElement *spTree, const LayoutPlaceholder &placeholder)
{
    const PlaceholderBody body = AddPlaceholder(spTree, placeholder.shape, false, layoutFields);
    if (placeholder.anchor)
        body.bodyPr->AddAttribute("anchor", placeholder.anchor);
    if (placeholder.vert)
        body.bodyPr->AddAttribute("vert", placeholder.vert);
    addListStyle(body.lstStyle, placeholder.list);
}

void addFooterGroup(CBrXmlElement *spTree, const LayoutSpec &layout)
{
    // Continues from the last placeholder: "Comparison" ends at id 6, so its footer shapes get 7,
    // 8 and 9. The blank layout has no last entry to look at and starts at 2, the id the first
    // placeholder has in the other layouts.
    const int firstId = layout.count > 0 ? layout.placeholders[layout.count - 1].shape.id + 1 : 2;
    const PlaceholderShape footer[3] = {
        {firstId, layout.footerNames[0], "dt", "half", nullptr, 10, noRect, Prompt::Date},
        {firstId + 1, layout.footerNames[1], "ftr", "quarter", nullptr, 11, noRect, Prompt::Empty},
        {firstId + 2, layout.footerNames[2], "sldNum", "quarter", nullptr, 12, noRect, Prompt::SlideNumber},
    };
    for (const PlaceholderShape &shape : footer)
        AddPlaceholder(spTree, shape, false, layoutFields);
}

} // namespace

// Here layoutNumber only names the part, while kind (1 to StandardLayoutCount) selects the
// content: number 17 with kind 6 writes "Title Only" to slideLayout17.xml. A kind out of range
// returns false before anything is added to the package.
bool WritePptxSlideLayout(CBrXmlPackage &package, CBrXmlWriter &writer, int layoutNumber, int kind)
{
    if (kind < 1 || kind > StandardLayoutCount)
        return false;
    const LayoutSpec &layout = layouts[kind - 1];
    const QByteArray partName = "ppt/slideLayouts/slideLayout" + QByteArray::number(layoutNumber) + ".xml";
    return WriteXmlPart(package, writer, partName.constData(), [&](CBrXmlWriter &w) {
        CBrXmlElement *root = CreatePresentationRoot(w, "p:sldLayout");
        root->AddAttribute("type", layout.type);
        root->AddAttribute("preserve", "1");
        CBrXmlElement *cSld = root->AddChild("p:cSld");
        cSld->AddAttribute("name", layout.name);
        CBrXmlElement *spTree = cSld->AddChild("p:spTree");
        AddShapeTreeGroup(spTree);
        // Document order is also stacking order, so the footer group, added after this loop, lies
        // above the layout's own placeholders.
        for (int i = 0; i < layout.count; ++i)
            addLayoutPlaceholder(spTree, layout.placeholders[i]);
        addFooterGroup(spTree, layout);
        // Has to follow p:cSld, since the schema fixes the order of the children of p:sldLayout.
        root->AddChild("p:clrMapOvr")->AddChild("a:masterClrMapping", true);
        return true;
    });
}
