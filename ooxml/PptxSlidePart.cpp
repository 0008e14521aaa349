// One slide per page: the page's background picture, its pictures, its text
// flow and text boxes as DrawingML shapes, and its tables.
//
// Example, a Letter page (12240 x 15840 twips) with a background picture, one
// picture at 1440, 1440 .. 4320, 2880 twips and one line "Hello" in 12 point
// Arial at the top of the page:
//   <p:bg> blipFill of the background (rId2 -> ../media/fImage1.png)
//   <p:spTree> group, then
//     p:pic id 2 at 914400, 914400, 1828800 x 914400 EMU (rId3)
//     p:sp id 3, the text flow: the whole page, 25400 EMU (40 twips) wider so
//       the last glyph of a full line never wraps, one a:p per paragraph with
//       its exact line height (a:lnSpc/a:spcPts, twips x 5) and runs of equal
//       attributes merged: <a:r><a:rPr lang="en-US" altLang="ko-KR" sz="1200">
//       .. <a:latin typeface="Arial" /><a:ea typeface="Arial" /></a:rPr><a:t>Hello</a:t></a:r>
// Shape identifiers count from 2 in each slide (1 is the shape tree) so they
// are unique within it. A run of tabs becomes one tab to an explicit stop
// where the page had the text after it (see PptxSlideText.cpp).
//
// Only the background depends on more than the page: its picture becomes
// the slide background when the page has the slide's size, known when the
// last page is. A slide stored before that (PptxStoredSlides) is written
// both ways when its page has a background candidate, and the save takes
// the one that fits. Both ways give the slide the same relationships and
// media, in the same order: the candidate is the page's first picture, and
// placed as a picture it is again the first to get one.

#include "PptxParts.h"

#include "BrXmlElement.h"
#include "BrXmlWriter.h"
#include "DocModel.h"
#include "DrawingMLWriter.h"
#include "OoxmlNames.h"
#include "PackageParts.h"
#include "PptxSlideText.h"
#include "XmlRelations.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int TextFrameExtraWidth = 40; // twips

struct SlideContext
{
    const CDocModel &model;
    const CPageInfo &page;
    CXmlRelItemArray &relations;
    BArray<DMLImgInfo *> &media;
    CBrDMLWriter &dml;
    int nextShapeId = 2;
};

// The picture's relationship from the slide and its media part; the
// relationship identifier, or empty when out of memory.
QByteArray addPictureRelation(SlideContext &slide, const CDocPicture &picture)
{
    const CXmlRelItem *item = slide.relations.Add(RelImage, QStringLiteral("../media/") + picture.targetName);
    if (!item)
        return {};
    auto info = std::make_unique<DMLImgInfo>();
    info->partName = QByteArrayLiteral("ppt/media/") + picture.targetName.toUtf8();
    info->sourcePath = picture.tempFilePath;
    info->relationshipId = item->id;
    if (slide.media.Add(info.get()) < 0)
        return {};
    return info.release()->relationshipId;
}

bool hasPlacement(const CDocPicture &picture)
{
    return picture.right > picture.left && picture.bottom > picture.top;
}

// The page's background: its first picture when that lies behind the text
// over the whole page and the page fills the slide (a smaller page's picture
// would be stretched beyond the page, so it stays a picture at its place). A
// page without a background picture may start with a smaller one, which
// stays at its place too.
const CDocPicture *backgroundPicture(const CPageInfo &page, const SlideSize &slideSize)
{
    return PageFillsSlide(page, slideSize) ? SlideBackgroundCandidate(page) : nullptr;
}

// p:bg: the background picture stretched over the slide, or white.
bool addBackground(CBrXmlElement *cSld, SlideContext &slide, const CDocPicture *background)
{
    CBrXmlElement *bgPr = cSld->AddChild("p:bg")->AddChild("p:bgPr");
    if (!background) {
        AddSolidFill(bgPr, "FFFFFF");
    } else {
        const QByteArray id = addPictureRelation(slide, *background);
        if (id.isEmpty())
            return false;
        CBrXmlElement *fill = bgPr->AddChild("a:blipFill");
        fill->AddAttribute("dpi", "0");
        fill->AddAttribute("rotWithShape", "1");
        fill->AddChild("a:blip", true)->AddAttribute("r:embed", id.constData());
        fill->AddChild("a:srcRect", true);
        fill->AddChild("a:stretch")->AddChild("a:fillRect", true);
    }
    bgPr->AddChild("a:effectLst", true);
    return true;
}

bool addPicture(CBrXmlElement *spTree, SlideContext &slide, const CDocPicture &picture)
{
    if (!hasPlacement(picture))
        return true; // nowhere to show it
    CBrDMLPicture shape;
    shape.id = slide.nextShapeId++;
    shape.name = QStringLiteral("Picture 8");
    shape.blipId = addPictureRelation(slide, picture);
    if (shape.blipId.isEmpty())
        return false;
    shape.compressionState = "print";
    shape.transform.x = TwipsToEmu(picture.left);
    shape.transform.y = TwipsToEmu(picture.top);
    shape.transform.cx = TwipsToEmu(picture.right) - shape.transform.x;
    shape.transform.cy = TwipsToEmu(picture.bottom) - shape.transform.y;
    shape.hasLine = true;
    shape.lineWidth = 0;
    return slide.dml.WritePicture(spTree, shape) != nullptr;
}

// The shape of a text frame, or of one of its column shapes: placed origin
// twips right of the frame's left, from top down to the frame's bottom, text
// not wrapped.
std::unique_ptr<CBrDMLShape> newTextShape(SlideContext &slide, const CFrameInfo &frame, int top, int origin = 0)
{
    auto shape = std::make_unique<CBrDMLShape>();
    shape->id = slide.nextShapeId++;
    shape->name = QStringLiteral("Rect 3");
    shape->lockGrouping = true;
    shape->lockArrowheads = true;
    shape->transform.x = TwipsToEmu(frame.left + origin);
    shape->transform.y = TwipsToEmu(top);
    shape->transform.cx = TwipsToEmu(frame.right + TextFrameExtraWidth) - shape->transform.x;
    shape->transform.cy = TwipsToEmu(std::max(frame.bottom, top)) - shape->transform.y;
    shape->hasLine = true;
    shape->lineWidth = 0;
    shape->hasTextBody = true;
    shape->bodyProperties.wrap = "none";
    shape->bodyProperties.leftInset = shape->bodyProperties.topInset = 0;
    shape->bodyProperties.rightInset = shape->bodyProperties.bottomInset = 0;
    shape->bodyProperties.anchor = "t";
    return shape;
}

// The text after a tab run inside a line goes to a column shape of its own,
// since some readers ignore a paragraph's tab stops and would put it at their
// own default stop. A column shape starts at its first piece's tab target and
// places each later piece by its left margin from there: LibreOffice draws a
// paragraph whose margin reaches far across a wide slide at the shape's left
// edge instead. A column shape holds one such piece per line, one line after
// the other, with empty paragraphs of exact height over the lines it skips:
// the right-hand column of a two-column page becomes one shape that reads on
// from line to line.
//
// Example: lines "Name\tAge" (0-240 twips, "Age" at 4800 twips) and
// "Ann\t42" (240-480, "42" at 4800) give the frame's shape "Name", "Ann" and
// one column shape at 4800 twips with "Age" and "42", each paragraph without
// a margin.
class SlideColumns
{
public:
    SlideColumns(SlideContext &slide, const CFrameInfo &frame, SlideTextBuilder &text)
        : m_slide(slide), m_frame(frame), m_text(text) {}
    ~SlideColumns()
    {
        for (int i = 0; i < m_shapes.GetSize(); ++i)
            delete m_shapes[i];
    }
    SlideColumns(const SlideColumns &) = delete;
    SlideColumns &operator=(const SlideColumns &) = delete;

    // The runs [firstRun, endRun) of a line that starts at top and is height
    // high; the first run is the tab run, tabOrdinal its tab target's index.
    bool Add(const CLineInfo &line, int firstRun, int endRun, int tabOrdinal, int top, int height)
    {
        const int target = tabOrdinal < line.tabTargets.GetSize() ? line.tabTargets[tabOrdinal] : -1;
        const int column = pick(top, target);
        if (column < 0)
            return false;
        Column &c = m_columns[column];
        if (top > c.end && !m_text.AddSpacer(*m_shapes[column], top - c.end))
            return false;
        if (!m_text.AddParagraph(*m_shapes[column], line, firstRun, endRun, tabOrdinal, c.origin))
            return false;
        c.end = top + height;
        c.lastTarget = target;
        return true;
    }

    bool Write(CBrXmlElement *spTree)
    {
        for (int i = 0; i < m_shapes.GetSize(); ++i) {
            if (!m_slide.dml.WriteShape(spTree, *m_shapes[i]))
                return false;
        }
        return true;
    }

private:
    struct Column
    {
        int end = 0; // twips: where its last paragraph ends
        int lastTarget = -1;
        int origin = 0; // twips right of the frame's left
    };

    // A column free at top that starts at or left of the target, the one
    // whose last piece started at the same target first; a new one at the
    // target when none is.
    int pick(int top, int target)
    {
        int free = -1;
        for (int i = 0; i < m_columns.GetSize(); ++i) {
            if (m_columns[i].end > top || m_columns[i].origin > std::max(target, 0))
                continue;
            if (m_columns[i].lastTarget == target)
                return i;
            if (free < 0)
                free = i;
        }
        if (free >= 0)
            return free;
        const int origin = std::max(target, 0);
        std::unique_ptr<CBrDMLShape> shape = newTextShape(m_slide, m_frame, top, origin);
        if (m_shapes.Add(shape.get()) < 0)
            return -1;
        shape.release();
        Column column;
        column.end = top;
        column.origin = origin;
        return m_columns.Add(column) < 0 ? -1 : m_columns.GetSize() - 1;
    }

    SlideContext &m_slide;
    const CFrameInfo &m_frame;
    SlideTextBuilder &m_text;
    BArray<CBrDMLShape *> m_shapes; // owned
    BArray<Column> m_columns;
};

// Whether every paragraph of the frame has an exact height, so that the top
// of each is known and pieces of a line can be placed in other shapes.
bool allHeightsExact(const CDocModel &model, const CFrameInfo &frame)
{
    for (int i = 0; i < frame.items.GetSize(); ++i) {
        const CLineInfo &item = *frame.items[i];
        if (!item.table && !item.columns && SlideParagraphHeight(model, item) <= 0)
            return false;
    }
    return true;
}

// Where the runs of a line split: the index of each tab run after the
// first run, with the ordinal of that tab run among the line's tab runs.
struct LinePiece
{
    int firstRun;
    int tabOrdinal;
};

BArray<LinePiece> piecesOf(const CDocModel &model, const CLineInfo &line)
{
    BArray<LinePiece> pieces;
    int ordinal = 0;
    const int runs = std::min(int(line.runTexts.size()), line.runAttrs.GetSize());
    for (int i = 0; i < runs; ++i) {
        const int attr = line.runAttrs[i];
        if (attr < 0 || attr >= model.TextAttrCount() || !IsSlideTabRun(line.runTexts[i]))
            continue;
        if (i > 0 && i + 1 < runs && ordinal < line.tabTargets.GetSize())
            pieces.Add(LinePiece{i, ordinal});
        ++ordinal;
    }
    return pieces;
}

// Whether a line's text starts in the right half of its frame (its first run
// is a tab run to there). Such a line goes to a column shape at its start:
// LibreOffice draws a paragraph whose margin reaches that far across a wide
// slide at the shape's left edge.
bool startsFarRight(const CDocModel &model, const CLineInfo &line, const CFrameInfo &frame)
{
    if (line.runTexts.isEmpty() || line.runAttrs.GetSize() == 0 || line.tabTargets.GetSize() == 0)
        return false;
    const int attr = line.runAttrs[0];
    return attr >= 0 && attr < model.TextAttrCount() && IsSlideTabRun(line.runTexts[0]) &&
           line.tabTargets[0] > (frame.right - frame.left) / 2;
}

// A text frame as p:sp; a table among its items becomes a graphic frame
// where the text flow reaches it (every paragraph has an exact height), with
// an empty paragraph of its height keeping the text below it in place; so
// does a column set, each column a text frame of its own.
bool addTextFrame(CBrXmlElement *spTree, SlideContext &slide, const CFrameInfo &frame)
{
    if (frame.items.GetSize() == 0)
        return true;
    const std::unique_ptr<CBrDMLShape> shape = newTextShape(slide, frame, frame.top);

    struct PlacedTable
    {
        const CTableInfo *table;
        int top; // twips
    };
    BArray<PlacedTable> tables;
    BArray<const CFrameInfo *> columnFrames;
    SlideTextBuilder text(slide.model);
    SlideColumns columns(slide, frame, text);
    const bool splitLines = allHeightsExact(slide.model, frame);
    int position = frame.top;
    for (int i = 0; i < frame.items.GetSize(); ++i) {
        const CLineInfo &item = *frame.items[i];
        if (item.table) {
            const int height = SlideTableHeight(*item.table);
            if (tables.Add(PlacedTable{item.table, position}) < 0 || !text.AddSpacer(*shape, height))
                return false;
            position += height;
            continue;
        }
        if (item.columns) {
            // Each column a text shape of its own where the columns start.
            const int height = std::max(0, item.bottom - item.top);
            for (int c = 0; c < item.columns->columns.GetSize(); ++c) {
                if (columnFrames.Add(item.columns->columns[c]) < 0)
                    return false;
            }
            if (!text.AddSpacer(*shape, height))
                return false;
            position += height;
            continue;
        }
        const int height = SlideParagraphHeight(slide.model, item);
        const BArray<LinePiece> pieces = splitLines ? piecesOf(slide.model, item) : BArray<LinePiece>();
        const int lineEnd = int(item.runTexts.size());
        const int headEnd = pieces.GetSize() > 0 ? pieces[0].firstRun : lineEnd;
        if (splitLines && startsFarRight(slide.model, item, frame)) {
            // Placed by a shape of its own at its start, an empty paragraph
            // keeping its height here.
            if (!text.AddSpacer(*shape, height) || !columns.Add(item, 0, headEnd, 0, position, height))
                return false;
        } else if (!text.AddParagraph(*shape, item, 0, headEnd, 0)) {
            return false;
        }
        for (int p = 0; p < pieces.GetSize(); ++p) {
            const int end = p + 1 < pieces.GetSize() ? pieces[p + 1].firstRun : lineEnd;
            if (!columns.Add(item, pieces[p].firstRun, end, pieces[p].tabOrdinal, position, height))
                return false;
        }
        position += height;
    }
    if (!slide.dml.WriteShape(spTree, *shape) || !columns.Write(spTree))
        return false;
    for (int i = 0; i < columnFrames.GetSize(); ++i) {
        if (!addTextFrame(spTree, slide, *columnFrames[i]))
            return false;
    }
    for (int i = 0; i < tables.GetSize(); ++i) {
        if (!AddSlideTable(spTree, slide.dml, *tables[i].table, slide.nextShapeId++, tables[i].top))
            return false;
    }
    return true;
}

bool addShapeTree(CBrXmlElement *spTree, SlideContext &slide, const CDocPicture *background)
{
    AddShapeTreeGroup(spTree);
    for (int f = 0; f < slide.page.frames.GetSize(); ++f) {
        const CFrameInfo &frame = *slide.page.frames[f];
        if (frame.kind == FramePictures) {
            for (int i = 0; i < frame.pictures.GetSize(); ++i) {
                if (frame.pictures[i] != background && !addPicture(spTree, slide, *frame.pictures[i]))
                    return false;
            }
        } else if (!addTextFrame(spTree, slide, frame)) {
            return false;
        }
    }
    return true;
}

bool buildSlide(CBrXmlWriter &w, CBrXmlPackage *package, const CDocModel &model, const CPageInfo &page,
                const CDocPicture *background, CXmlRelItemArray &relations, BArray<DMLImgInfo *> &media)
{
    CBrDMLWriter dml(w, package, DmlFlavour::Presentation);
    SlideContext slide{model, page, relations, media, dml};
    CBrXmlElement *root = CreatePresentationRoot(w, "p:sld");
    CBrXmlElement *cSld = root->AddChild("p:cSld");
    if (!addBackground(cSld, slide, background) || !addShapeTree(cSld->AddChild("p:spTree"), slide, background))
        return false;
    root->AddChild("p:clrMapOvr")->AddChild("a:masterClrMapping", true);
    return true;
}

} // namespace

const CDocPicture *SlideBackgroundCandidate(const CPageInfo &page)
{
    const CFrameInfo *layer = page.PictureLayer();
    if (!layer || layer->pictures.GetSize() == 0)
        return nullptr;
    const CDocPicture *first = layer->pictures[0];
    const bool coversPage =
        first->left <= 0 && first->top <= 0 && first->right >= page.width && first->bottom >= page.height;
    return first->behindText && coversPage && hasPlacement(*first) ? first : nullptr;
}

bool PageFillsSlide(const CPageInfo &page, const SlideSize &slideSize)
{
    return TwipsToEmu(page.width) == slideSize.cx && TwipsToEmu(page.height) == slideSize.cy;
}

bool WritePptxSlide(CBrXmlPackage &package, CBrXmlWriter &writer, const CDocModel &model, int pageIndex,
                    const SlideSize &slideSize, CXmlRelItemArray &relations, BArray<DMLImgInfo *> &media)
{
    if (pageIndex < 0 || pageIndex >= model.PageCount())
        return false;
    const CPageInfo &page = *model.Page(pageIndex);
    const QByteArray partName = "ppt/slides/slide" + QByteArray::number(pageIndex + 1) + ".xml";
    return WriteXmlPart(package, writer, partName.constData(), [&](CBrXmlWriter &w) {
        return buildSlide(w, &package, model, page, backgroundPicture(page, slideSize), relations, media);
    });
}

bool WritePptxSlideFile(const QString &path, CBrXmlWriter &writer, const CDocModel &model, int pageIndex,
                        bool candidateAsBackground, CXmlRelItemArray &relations, BArray<DMLImgInfo *> &media)
{
    if (pageIndex < 0 || pageIndex >= model.PageCount())
        return false;
    const CPageInfo &page = *model.Page(pageIndex);
    const CDocPicture *background = candidateAsBackground ? SlideBackgroundCandidate(page) : nullptr;
    return WriteXmlFile(path, writer, [&](CBrXmlWriter &w) {
        return buildSlide(w, nullptr, model, page, background, relations, media);
    });
}
