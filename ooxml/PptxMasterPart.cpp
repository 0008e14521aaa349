// The slide master: a white background, the five placeholders every layout
// inherits (title, body, date, footer, slide number), the colour map, the
// identifiers of its layouts and the title, body and other text styles.
//
// Example, master 1 with identifier 2147483648 and eleven layouts:
//   <p:sldLayoutIdLst><p:sldLayoutId id="2147483649" r:id="rId1" /> ..
//     <p:sldLayoutId id="2147483659" r:id="rId11" /></p:sldLayoutIdLst>
// matching the master's relationships rId1..rId11 to slideLayout1..11.

#include "PptxParts.h"

#include "BrXmlElement.h"
#include "BrXmlWriter.h"
#include "PackageParts.h"

namespace {

// Appends the slide master to an element tree inside the callback given to WriteXmlPart, mostly
// through helpers shared with the other presentation parts. WritePptxSlideMaster adds the
// background, shape tree, colour map, layout list and text styles in the sequence PresentationML
// prescribes, so these calls cannot trade places. The placeholders come from a constant table
// walked by row number, and that number also selects each row's anchor, autofit and alignment. No
// state is kept between calls: each helper adds below the element it is handed.
constexpr PlaceholderFields masterFields{"{5C1A2B81-1DA3-497E-83CD-70D401AD2C06}",
                                         "{9CD56DC7-0AF8-4C3E-9120-C82FF52A6C0B}"};

// Row order matters: addMasterPlaceholder treats rows 0 and 1 as title and body and rows 2 to 4 as
// the footer group. Shape identifiers begin at 2 because the shape tree's group takes 1.
// Rectangles are constant EMU values: the body ends at 457200 + 8229600 = 8686800, as far from the
// right edge of a 9144000 wide slide as it starts from the left.
const PlaceholderShape masterPlaceholders[] = {
    {2, "Title 1", "title", nullptr, nullptr, -1, {457200, 274638, 8229600, 1143000}, Prompt::Title},
    {3, "Text Placeholder 2", "body", nullptr, nullptr, 1, {457200, 1600200, 8229600, 4525963}, Prompt::FiveLevels},
    {4, "Date Placeholder 3", "dt", "half", nullptr, 2, {457200, 6356350, 2133600, 365125}, Prompt::Date},
    {5, "Footer Placeholder 4", "ftr", "quarter", nullptr, 3, {3124200, 6356350, 2895600, 365125}, Prompt::Empty},
    {6, "Slide Number Placeholder 5", "sldNum", "quarter", nullptr, 4, {6553200, 6356350, 2133600, 365125},
     Prompt::SlideNumber},
};
// Paragraph alignment of the footer group's list style, by placeholder.
const char *const footerAlignments[] = {nullptr, nullptr, "l", "ctr", "r"};

void addMasterPlaceholder(CBrXmlElement *spTree, int i)
{
    // Both returned elements already stand ahead of the prompt paragraphs in p:txBody, so filling
    // them now leaves the child order intact.
    const PlaceholderBody body = AddPlaceholder(spTree, masterPlaceholders[i], true, masterFields);
    body.bodyPr->AddAttribute("vert", "horz");
    // At 914400 EMU to the inch, the side insets are 0.1 inch and the top and bottom ones 0.05
    // inch.
    body.bodyPr->AddAttribute("lIns", "91440");
    body.bodyPr->AddAttribute("tIns", "45720");
    body.bodyPr->AddAttribute("rIns", "91440");
    body.bodyPr->AddAttribute("bIns", "45720");
    body.bodyPr->AddAttribute("rtlCol", "0");
    if (i != 1)
        body.bodyPr->AddAttribute("anchor", "ctr");
    // Title and body keep an empty list style, since their formatting comes from p:titleStyle and
    // p:bodyStyle. Returning here also means the null entries of footerAlignments are not used.
    if (i <= 1) {
        body.bodyPr->AddChild("a:normAutofit", true);
        return;
    }
    CBrXmlElement *level = AddLevelProperties(body.lstStyle, 1, footerAlignments[i], nullptr, nullptr, nullptr);
    CBrXmlElement *run = level->AddChild("a:defRPr");
    // Sizes count hundredths of a point, so 1200 is 12 point.
    run->AddAttribute("sz", "1200");
    AddSolidFill(run, "000000");
}

void addColorMap(CBrXmlElement *master)
{
    CBrXmlElement *map = master->AddChild("p:clrMap", true);
    map->AddAttribute("bg1", "lt1");
    map->AddAttribute("tx1", "dk1");
    map->AddAttribute("bg2", "lt2");
    map->AddAttribute("tx2", "dk2");
    // Accents map to the theme slot of the same name. With the four background and text entries
    // and the two link entries this makes the twelve attributes the schema requires.
    for (const char *accent : {"accent1", "accent2", "accent3", "accent4", "accent5", "accent6"})
        map->AddAttribute(accent, accent);
    map->AddAttribute("hlink", "hlink");
    map->AddAttribute("folHlink", "folHlink");
}

void addTitleStyle(CBrXmlElement *styles)
{
    CBrXmlElement *level = AddLevelProperties(styles->AddChild("p:titleStyle"), 1, "ctr", "0", "0", "914400");
    // Bullet elements must precede a:defRPr within a level, so the default run is added last.
    level->AddChild("a:buNone", true);
    AddKoreanDefaultRun(level, "4400", true);
}

void addBodyStyle(CBrXmlElement *styles)
{
    struct BodyLevel
    {
        const char *marL;
        const char *indent;
        const char *bullet; // UTF-8
        const char *size;
    };
    // A negative indent hangs the bullet left of the text: on the second level the text starts at
    // 742950 and the bullet at 742950 - 285750 = 457200. The null size leaves sz out on the fifth
    // level.
    static const BodyLevel levels[] = {
        {"342900", "-342900", "\u25CF", "3200"}, {"742950", "-285750", "-", "2800"},
        {"1143000", "-228600", "\u25CF", "2400"}, {"1600200", "-228600", "-", "2000"},
        {"2057400", "-228600", "\u00BB", nullptr},
    };
    CBrXmlElement *body = styles->AddChild("p:bodyStyle");
    for (int i = 0; i < 5; ++i) {
        CBrXmlElement *level = AddLevelProperties(body, i + 1, "l", levels[i].marL, levels[i].indent, "914400");
        // The element name counts from 1 but lvl from 0: i = 1 gives a:lvl2pPr with lvl="1".
        if (i > 0)
            level->AddAttribute("lvl", i);
        // Percentages count thousandths, so 20000 is 20 percent of space before the paragraph.
        level->AddChild("a:spcBef")->AddChild("a:spcPct", true)->AddAttribute("val", "20000");
        level->AddChild("a:buFont", true)->AddAttribute("typeface", "SimSun");
        level->AddChild("a:buChar", true)->AddAttribute("char", levels[i].bullet);
        AddKoreanDefaultRun(level, levels[i].size, false);
    }
}

void addOtherStyle(CBrXmlElement *styles)
{
    static const char *const margins[] = {"0", "457200", "914400", "1371600", "1828800"};
    CBrXmlElement *other = styles->AddChild("p:otherStyle");
    for (int i = 0; i < 5; ++i) {
        CBrXmlElement *level = AddLevelProperties(other, i + 1, "l", margins[i], "0", "914400");
        if (i == 0) {
            level->AddChild("a:buNone", true);
            AddKoreanDefaultRun(level, "1800", true);
        } else {
            AddKoreanDefaultRun(level, nullptr, false);
        }
    }
}

} // namespace

bool WritePptxSlideMaster(CBrXmlPackage &package, CBrXmlWriter &writer, int masterNumber, std::uint32_t masterId,
                          int layoutCount)
{
    const QByteArray partName = "ppt/slideMasters/slideMaster" + QByteArray::number(masterNumber) + ".xml";
    return WriteXmlPart(package, writer, partName.constData(), [&](CBrXmlWriter &w) {
        CBrXmlElement *master = CreatePresentationRoot(w, "p:sldMaster");
        CBrXmlElement *cSld = master->AddChild("p:cSld");
        CBrXmlElement *bgPr = cSld->AddChild("p:bg")->AddChild("p:bgPr");
        AddSolidFill(bgPr, "ffffff");
        bgPr->AddChild("a:effectLst", true);
        CBrXmlElement *spTree = cSld->AddChild("p:spTree");
        AddShapeTreeGroup(spTree);
        for (int i = 0; i < 5; ++i)
            addMasterPlaceholder(spTree, i);
        addColorMap(master);
        CBrXmlElement *layouts = master->AddChild("p:sldLayoutIdLst");
        for (int i = 0; i < layoutCount; ++i) {
            CBrXmlElement *layout = layouts->AddChild("p:sldLayoutId", true);
            // Widened before adding, because these identifiers exceed the largest signed 32-bit
            // value, 2147483647. They start one above the master's, as masters and layouts must
            // not share an identifier.
            AddWideAttribute(layout, "id", std::int64_t(masterId) + 1 + i);
            // The number depends on position alone, so the master's relationships must list the
            // layouts first and in the same order.
            layout->AddAttribute("r:id", ("rId" + QByteArray::number(i + 1)).constData());
        }
        CBrXmlElement *styles = master->AddChild("p:txStyles");
        addTitleStyle(styles);
        addBodyStyle(styles);
        addOtherStyle(styles);
        return true;
    });
}
