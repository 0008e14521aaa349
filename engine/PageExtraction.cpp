#include "PageExtraction.h"

#include "AccentMarks.h"
#include "LetterSpacing.h"

#include "ConvProgress.h"
#include "ConvRecords.h"
#include "FontRepair.h"
#include "PictureSavers.h"
#include "SplitDevice.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <cstring>
#include <vector>

using pagelist::DisplayList;
using pagelist::DisplayNode;
using pagelist::NodeKind;
using pagelist::ReplayFilter;

// ---------------------------------------------------------------------------
// Font names

namespace {
std::atomic<FontFamilySource> g_fontFamilySource{nullptr};
}

void setFontFamilySource(FontFamilySource source)
{
    g_fontFamilySource = source;
}

void FontFamilyIndex::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    if (const FontFamilySource source = g_fontFamilySource.load())
        setFamilies(source());
}

void FontFamilyIndex::setFamilies(const QStringList &families)
{
    m_loaded = true;
    m_families = families;
    m_compact.clear();
    for (const QString &family : families) {
        QString compact = family;
        compact.remove(u' ');
        m_compact.append(compact);
    }
}

QString FontFamilyIndex::match(const QString &name) const
{
    for (int i = 0; i < m_families.size(); ++i) {
        if (m_families.at(i) == name || m_compact.at(i) == name)
            return m_families.at(i);
    }
    return QString();
}

namespace {

// Drops a suffix when its first occurrence is at the very end of the name.
bool dropTrailing(QByteArray &name, const char *suffix)
{
    const int length = int(std::strlen(suffix));
    const int first = name.indexOf(suffix);
    if (first < 0 || first != name.size() - length)
        return false;
    name.chop(length);
    return true;
}

// A style part of a font name that names a bold weight: "Bold" (also in
// "SemiBold"), "Heavy", "Black", or a Japanese weight from W6 ("W3" is the
// regular face of such a family, "W6" its bold one).
bool isBoldStyle(const QByteArray &lowerStyle)
{
    if (lowerStyle.contains("bold") || lowerStyle.contains("heavy") || lowerStyle.contains("black"))
        return true;
    return lowerStyle.size() == 2 && lowerStyle.at(0) == 'w' && lowerStyle.at(1) >= '6' && lowerStyle.at(1) <= '9';
}

// The longest prefix of at most 31 bytes that ends on a character boundary.
QByteArray fitFontName(const QByteArray &utf8)
{
    if (utf8.size() <= 31)
        return utf8;
    int end = 31;
    while (end > 0 && (static_cast<unsigned char>(utf8.at(end)) & 0xC0) == 0x80)
        --end;
    return utf8.left(end);
}

} // namespace

NormalisedFont normaliseFontName(const QByteArray &pdfName, const FontFamilyIndex &fonts)
{
    NormalisedFont result;
    QByteArray name = pdfName;
    if (dropTrailing(name, "+FPEF")) {
        result.family = fitFontName(name);
        return result;
    }
    const int plus = name.indexOf('+');
    if (plus >= 0)
        name = name.mid(plus + 1);
    if (name.startsWith("Adobe"))
        name = name.mid(5);
    dropTrailing(name, "MT");
    if (name == "Times-Roman") {
        result.family = "Times New Roman";
        return result;
    }
    // "MS-PGothic": the hyphen belongs to the family's name, "MS PGothic".
    const bool windowsEastAsian = name.startsWith("MS-") && name.size() > 3;
    if (windowsEastAsian)
        name = name.mid(3);
    for (const char separator : {'-', ',', ' '}) {
        const int last = name.lastIndexOf(separator);
        if (last < 0)
            continue;
        const QByteArray style = name.mid(last + 1).toLower();
        name = name.left(last);
        result.bold = result.bold || isBoldStyle(style);
        result.italic = result.italic || style.contains("italic");
    }
    dropTrailing(name, "PS");
    if (windowsEastAsian)
        name.prepend("MS ");
    const QString installed = fonts.match(QString::fromUtf8(name));
    result.family = fitFontName(installed.isEmpty() ? name : installed.toUtf8());
    return result;
}

// ---------------------------------------------------------------------------
// Table detection seam

namespace {
TableDetector g_tableDetector = nullptr;
}

void setTableDetector(TableDetector detector) { g_tableDetector = detector; }
TableDetector tableDetector() { return g_tableDetector; }

// ---------------------------------------------------------------------------
// Page objects

void PageData::reset(fz_context *ctx)
{
    release();
    m_ctx = ctx;
}

void PageData::release()
{
    list.reset();
    if (!m_ctx)
        return;
    fz_drop_pixmap(m_ctx, regionPixmap);
    fz_drop_pixmap(m_ctx, pagePixmap);
    fz_drop_stext_page(m_ctx, textPage);
    fz_drop_page(m_ctx, page);
    regionPixmap = nullptr;
    pagePixmap = nullptr;
    textPage = nullptr;
    page = nullptr;
    bounds = fz_empty_rect;
    backgroundScale = 1.0f;
}

void releasePageData(PageData &data, PageModel &model, bool clearLines)
{
    model.regions.clear();
    model.extraRegions.clear();
    if (clearLines) {
        model.lines.clear();
        model.tables.clear();
    }
    data.release();
}

// ---------------------------------------------------------------------------
// Text lines

namespace {

constexpr float kNoMin = 100000000.0f;

// To whole pixels; a damaged page can place text billions of points away
// (or at no number at all), which no int holds: such places end at the limit.
int roundHalfUp(float value)
{
    constexpr float kLimit = 1.0e9f;
    const float rounded = value + 0.5f;
    if (!(rounded > -kLimit))
        return -int(kLimit);
    return rounded < kLimit ? int(rounded) : int(kLimit);
}

struct SpanExtent {
    float minX0 = kNoMin;
    float minY0 = kNoMin;
    float maxX1 = 0.0f;
    float maxY1 = 0.0f;
};

bool sameSpanStyle(const fz_stext_char *a, const fz_stext_char *b)
{
    return a->font == b->font && a->size == b->size && a->color == b->color;
}

void appendCode(PageSpan &span, int code, const PixelBox &box)
{
    if (code > 0xFFFF && code <= 0x10FFFF) {
        // Both units of the surrogate pair share the character's box.
        const char32_t ucs4 = char32_t(code);
        span.text.append(QString::fromUcs4(&ucs4, 1));
        span.charBoxes.append(box);
        span.charBoxes.append(box);
        return;
    }
    span.text.append(QChar(char16_t(code > 0x10FFFF || code < 0 ? 0xFFFD : code)));
    span.charBoxes.append(box);
}

// Where a character starts and ends along its line's writing direction: x
// for left-to-right lines; for vertical writing and rotated lines y, or
// the coordinate turned round, so that "later in the line" is always
// "larger". (Characters of a vertical line all share one x range.)
struct LineExtent {
    float start;
    float end;
};

LineExtent alongLine(const fz_rect &r, fz_point dir)
{
    if (std::fabs(dir.y) > std::fabs(dir.x))
        return dir.y > 0 ? LineExtent{r.y0, r.y1} : LineExtent{-r.y1, -r.y0};
    return dir.x >= 0 ? LineExtent{r.x0, r.x1} : LineExtent{-r.x1, -r.x0};
}

// A glyph drawn over the previous one: it ends before the previous one
// does, or starts more than 70 % of its own length back inside it.
bool paintedOverPrevious(float previousEnd, LineExtent extent)
{
    return previousEnd > extent.end
           || (previousEnd > extent.start && previousEnd - extent.start > 0.7f * (extent.end - extent.start));
}

// A character already taken into the span, for the repaint test.
struct TakenCharacter {
    int code;
    LineExtent extent;
};

// Fake bold paints the same glyph again a little offset, glyph by glyph or
// as a whole run: a character drawn over earlier ones is a repaint only when
// one of them (the last few taken) is the same character at nearly the same
// place. A different character at that place is real text (an accent drawn
// over its letter, a combining mark, text run into its neighbour) and stays.
bool repaintsTakenCharacter(const std::vector<TakenCharacter> &taken, int code, LineExtent extent)
{
    constexpr size_t kLookBack = 64;
    const size_t stop = taken.size() > kLookBack ? taken.size() - kLookBack : 0;
    for (size_t i = taken.size(); i > stop; --i) {
        const TakenCharacter &other = taken[i - 1];
        if (other.code != code)
            continue;
        const float overlap = std::min(other.extent.end, extent.end) - std::max(other.extent.start, extent.start);
        if (overlap > 0.7f * (extent.end - extent.start))
            return true;
    }
    return false;
}

bool isLeftToRight(fz_point dir) { return dir.x > 0 && std::fabs(dir.y) < 0.1f * dir.x; }

// The advance of the font's space (pixels at the font's size in pixels); a
// quarter em when the font has no space glyph.
float spaceAdvanceOf(fz_context *ctx, fz_font *font, float size)
{
    float advance = 0.25f;
    if (!font)
        return advance * size;
    fz_var(advance);
    fz_try(ctx)
    {
        const int glyph = fz_encode_character(ctx, font, ' ');
        if (glyph > 0)
            advance = fz_advance_glyph(ctx, font, glyph, 0);
    }
    fz_catch(ctx)
        advance = 0.25f;
    if (!(advance > 0.0f && advance < 2.0f))
        advance = 0.25f;
    return advance * size;
}

// Where a glyph's advance runs along the line: its quad's lower edge, taken
// onto the writing direction. (The box round a slanted glyph's quad is
// wider than the advance, so neighbouring boxes of italic text overlap.)
textmarks::GlyphAdvance advanceOf(const fz_stext_char &ch, fz_point dir)
{
    const auto along = [&](fz_point p) { return p.x * dir.x + p.y * dir.y; };
    return {char32_t(ch.c), along(ch.quad.ll), along(ch.quad.lr)};
}

// The span's letter spacing in points, from the advances of its characters
// taken in order (see LetterSpacing.cpp).
float letterSpacingOf(fz_context *ctx, const fz_stext_char *first, const std::vector<textmarks::GlyphAdvance> &glyphs,
                      int resolution)
{
    const float spacing =
        textmarks::measureLetterSpacing(glyphs, first->size, spaceAdvanceOf(ctx, first->font, first->size));
    return spacing * 72.0f / float(resolution);
}

// Walks the characters [first, end) of one style; false when the span is
// dropped (nothing accepted, or spaces only).
bool collectSpan(fz_context *ctx, fz_stext_char *first, fz_stext_char *end, fz_point dir, int resolution,
                 int verticalOffset, PageSpan &span, SpanExtent &extent)
{
    std::vector<TakenCharacter> taken;
    std::vector<textmarks::GlyphAdvance> advances;
    for (fz_stext_char *ch = first; ch != end; ch = ch->next) {
        const fz_rect r = fz_rect_from_quad(ch->quad);
        const LineExtent along = alongLine(r, dir);
        if (!taken.empty() && paintedOverPrevious(taken.back().extent.end, along)
            && repaintsTakenCharacter(taken, ch->c, along))
            continue;
        extent.minX0 = std::min(extent.minX0, r.x0);
        extent.maxX1 = std::max(extent.maxX1, r.x1);
        if (ch->c != 32) {
            extent.minY0 = std::min(extent.minY0, r.y0);
            extent.maxY1 = std::max(extent.maxY1, r.y1);
        }
        appendCode(span, ch->c,
                   {roundHalfUp(r.x0), roundHalfUp(r.y0 + float(verticalOffset)), roundHalfUp(r.x1),
                    roundHalfUp(r.y1 + float(verticalOffset))});
        taken.push_back({ch->c, along});
        advances.push_back(advanceOf(*ch, dir));
    }
    if (span.text.isEmpty() || (extent.minY0 == kNoMin && extent.maxY1 == 0.0f))
        return false;
    if (isLeftToRight(dir)) {
        span.letterSpacing = letterSpacingOf(ctx, first, advances, resolution);
        textmarks::attachAccentMarks(span.text, span.charBoxes);
    }
    span.box = {roundHalfUp(extent.minX0), roundHalfUp(extent.minY0 + float(verticalOffset)),
                roundHalfUp(extent.maxX1), roundHalfUp(extent.maxY1 + float(verticalOffset))};
    return true;
}

void styleSpan(fz_context *ctx, const fz_stext_char *first, int resolution, bool integerFontSizes,
               const FontFamilyIndex &fonts, PageSpan &span)
{
    const char *fontName = first->font ? fz_font_name(ctx, first->font) : "";
    const QByteArray pdfName = QByteArray(fontName ? fontName : "").left(31);
    const NormalisedFont normalised = normaliseFontName(pdfName, fonts);
    std::memcpy(span.fontName, normalised.family.constData(), size_t(normalised.family.size()));
    span.fontName[normalised.family.size()] = '\0';
    const fz_font_flags_t *flags = first->font ? fz_font_flags(first->font) : nullptr;
    span.bold = (flags && flags->fake_bold) || normalised.bold ? 1 : 0;
    span.italic = (flags && flags->fake_italic) || normalised.italic ? 1 : 0;
    span.fontSize = first->size * 72.0f / float(resolution);
    if (integerFontSizes)
        span.fontSize = float(int(span.fontSize));
    span.red = std::uint8_t((first->color >> 16) & 0xFF);
    span.green = std::uint8_t((first->color >> 8) & 0xFF);
    span.blue = std::uint8_t(first->color & 0xFF);
}

} // namespace

bool PageSpan::sameStyle(const PageSpan &other) const
{
    return std::strcmp(fontName, other.fontName) == 0 && fontSize == other.fontSize && red == other.red
           && green == other.green && blue == other.blue;
}

void PageModel::clear()
{
    lines.clear();
    tables.clear();
    regions.clear();
    extraRegions.clear();
    verticalOffset = 0;
    largestFontSize = 0;
}

void buildPageLines(fz_context *ctx, fz_stext_page *textPage, int resolution, bool integerFontSizes,
                    const FontFamilyIndex &fonts, PageModel &model)
{
    model.largestFontSize = 0;
    if (!textPage || resolution <= 0)
        return;
    for (fz_stext_block *block = textPage->first_block; block; block = block->next) {
        if (block->type != FZ_STEXT_BLOCK_TEXT)
            continue;
        for (fz_stext_line *line = block->u.t.first_line; line; line = line->next) {
            if (conv::stopIsRequested())
                return;
            PageLine pageLine;
            SpanExtent lineExtent;
            for (fz_stext_char *first = line->first_char; first;) {
                fz_stext_char *end = first->next;
                while (end && sameSpanStyle(first, end))
                    end = end->next;
                PageSpan span;
                SpanExtent extent;
                if (collectSpan(ctx, first, end, line->dir, resolution, model.verticalOffset, span, extent)) {
                    styleSpan(ctx, first, resolution, integerFontSizes, fonts, span);
                    if (float(model.largestFontSize) < span.fontSize)
                        model.largestFontSize = int(span.fontSize);
                    lineExtent.minX0 = std::min(lineExtent.minX0, extent.minX0);
                    lineExtent.minY0 = std::min(lineExtent.minY0, extent.minY0);
                    lineExtent.maxX1 = std::max(lineExtent.maxX1, extent.maxX1);
                    lineExtent.maxY1 = std::max(lineExtent.maxY1, extent.maxY1);
                    pageLine.spans.append(std::move(span));
                }
                first = end;
            }
            if (pageLine.spans.isEmpty())
                continue;
            if (isLeftToRight(line->dir))
                textmarks::attachAccentSpans(pageLine.spans);
            const float offset = float(model.verticalOffset);
            pageLine.box = {roundHalfUp(lineExtent.minX0), roundHalfUp(lineExtent.minY0 + offset),
                            roundHalfUp(lineExtent.maxX1), roundHalfUp(lineExtent.maxY1 + offset)};
            model.lines.append(std::move(pageLine));
        }
    }
}

// ---------------------------------------------------------------------------
// Underlines

namespace {

bool hasItemPattern(const std::vector<float> &items, std::initializer_list<int> kinds)
{
    size_t at = 0;
    for (const int kind : kinds) {
        if (at >= items.size() || int(items[at]) != kind)
            return false;
        at += kind == pagelist::ItemMove || kind == pagelist::ItemLine ? 3 : kind == pagelist::ItemCurve ? 7 : 1;
    }
    return at == items.size();
}

bool isRectangleFill(const DisplayNode &node)
{
    using namespace pagelist;
    return node.kind == NodeKind::FillPath
           && hasItemPattern(node.items, {ItemMove, ItemLine, ItemLine, ItemLine, ItemClose});
}

bool isSegmentStroke(const DisplayNode &node)
{
    using namespace pagelist;
    return node.kind == NodeKind::StrokePath && hasItemPattern(node.items, {ItemMove, ItemLine});
}

// The node's colour as 0..255 RGB; false when it has none or cannot be converted.
bool nodeRgb(fz_context *ctx, const DisplayNode &node, int rgb[3])
{
    if (!node.colorspace)
        return false;
    bool ok = true;
    fz_var(ok);
    fz_try(ctx)
        pagelist::roundedRgb(ctx, node.colorspace, node.color, node.colorParams, rgb);
    fz_catch(ctx)
        ok = false;
    return ok;
}

struct UnderlineCandidate {
    DisplayNode *node;
    PixelBox box;  // pixels
    float height;  // points
    int rgb[3];
};

} // namespace

void detectUnderlines(fz_context *ctx, DisplayList &list, int resolution, PageModel &model)
{
    const float z = float(resolution) / 72.0f;
    const float maxHeight = 0.1f * float(model.largestFontSize) + 0.3f;
    QList<UnderlineCandidate> candidates;
    for (DisplayNode &node : list.nodes()) {
        if (node.nested || (node.disposition != pagelist::DrawnInBackground && node.disposition != pagelist::PathKeptOut))
            continue;
        if (!isRectangleFill(node) && !isSegmentStroke(node))
            continue;
        const float height = node.box.y1 - node.box.y0;
        if (height > maxHeight)
            continue;
        UnderlineCandidate candidate{&node, {}, height, {0, 0, 0}};
        if (!nodeRgb(ctx, node, candidate.rgb))
            continue;
        const int offset = model.verticalOffset;
        candidate.box = {int(node.box.x0 * z + 0.5f - 1.0f), int(node.box.y0 * z + 0.5f - 1.0f) + offset,
                         int(node.box.x1 * z + 0.5f + 1.0f), int(node.box.y1 * z + 0.5f) + offset};
        candidates.append(candidate);
    }
    if (candidates.isEmpty())
        return;
    for (PageLine &line : model.lines) {
        for (PageSpan &span : line.spans) {
            if (conv::stopIsRequested())
                return;
            int x0 = span.box.x0;
            int x1 = span.box.x1;
            const int count = span.charCount();
            if (count >= 2) {
                if (span.text.at(0) == u' ')
                    x0 = span.charBoxes.at(1).x0;
                if (span.text.at(count - 1) == u' ')
                    x1 = span.charBoxes.at(count - 2).x1;
            }
            const int spanMiddle = span.box.y0 + (span.box.y1 - span.box.y0) / 2;
            for (const UnderlineCandidate &candidate : candidates) {
                const PixelBox &c = candidate.box;
                if (candidate.height < 0.04f * span.fontSize || candidate.height > 0.1f * span.fontSize + 0.3f)
                    continue;
                if (c.x0 > x0 || c.x1 < x1)
                    continue;
                if (c.y0 > span.box.y1 || c.y0 + (c.y1 - c.y0) / 2 < spanMiddle)
                    continue;
                if (candidate.rgb[0] != span.red || candidate.rgb[1] != span.green || candidate.rgb[2] != span.blue)
                    continue;
                span.underline = 1;
                candidate.node->disposition = pagelist::Underline;
                break;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Picture regions

namespace {

bool boxesIntersect(const fz_rect &a, const fz_rect &b)
{
    return !(a.x1 < b.x0 || a.x0 > b.x1 || a.y1 < b.y0 || a.y0 > b.y1);
}

PictureRegion pictureRegionOf(DisplayNode &node)
{
    node.disposition = pagelist::PictureKeptOut;
    PictureRegion region;
    region.kind = Picture;
    region.box = node.box; // the unit square through the picture's matrix
    region.nodes.append(&node);
    return region;
}

// Disjoint sets over region indices; a set's root is its smallest index.
class RegionSets {
public:
    explicit RegionSets(qsizetype count) : m_parent(size_t(count))
    {
        for (size_t i = 0; i < m_parent.size(); ++i)
            m_parent[i] = qsizetype(i);
    }
    qsizetype root(qsizetype i)
    {
        while (m_parent[size_t(i)] != i) {
            m_parent[size_t(i)] = m_parent[size_t(m_parent[size_t(i)])];
            i = m_parent[size_t(i)];
        }
        return i;
    }
    // False when both were in one set already.
    bool join(qsizetype a, qsizetype b)
    {
        a = root(a);
        b = root(b);
        if (a == b)
            return false;
        m_parent[size_t(std::max(a, b))] = std::min(a, b);
        return true;
    }

private:
    std::vector<qsizetype> m_parent;
};

// One pass over the sets' boxes sorted by left edge: joins every two sets
// whose boxes meet. True when any were joined.
bool joinMeetingBoxes(RegionSets &sets, const std::vector<std::pair<fz_rect, qsizetype>> &boxes)
{
    bool joined = false;
    std::vector<size_t> active; // boxes whose right edge the sweep has not passed
    for (size_t i = 0; i < boxes.size(); ++i) {
        const fz_rect &box = boxes[i].first;
        active.erase(std::remove_if(active.begin(), active.end(),
                                    [&](size_t a) { return boxes[a].first.x1 < box.x0; }),
                     active.end());
        for (size_t a : active) {
            if (boxesIntersect(boxes[a].first, box) && sets.join(boxes[a].second, boxes[i].second))
                joined = true;
        }
        active.push_back(i);
    }
    return joined;
}

} // namespace

// Merging is repeated until no two region boxes meet; since boxes only grow,
// the result does not depend on the order the pairs are found in: the
// regions whose united boxes meet become one, at the place of its earliest
// member, with its nodes in drawing order. Sweeping the boxes sorted by left
// edge finds the meeting pairs without comparing every region with every
// other, so a page of a thousand shapes merges in a few passes.
void mergeOverlappingRegions(QList<PictureRegion> &regions)
{
    const qsizetype n = regions.size();
    if (n < 2)
        return;
    RegionSets sets(n);
    std::vector<fz_rect> united(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i)
        united[size_t(i)] = regions[i].box;
    for (;;) {
        std::vector<std::pair<fz_rect, qsizetype>> boxes;
        for (qsizetype i = 0; i < n; ++i) {
            if (sets.root(i) == i)
                boxes.emplace_back(united[size_t(i)], i);
        }
        std::sort(boxes.begin(), boxes.end(), [](const auto &a, const auto &b) { return a.first.x0 < b.first.x0; });
        if (!joinMeetingBoxes(sets, boxes))
            break;
        for (const auto &[box, i] : boxes) {
            const qsizetype root = sets.root(i);
            if (root != i)
                united[size_t(root)] = fz_union_rect(united[size_t(root)], box);
        }
    }
    QList<PictureRegion> merged;
    std::vector<qsizetype> mergedIndex(size_t(n), -1);
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype root = sets.root(i);
        if (root == i) {
            mergedIndex[size_t(i)] = merged.size();
            merged.append(std::move(regions[i]));
            merged.last().box = united[size_t(i)];
        } else {
            merged[mergedIndex[size_t(root)]].nodes += regions[i].nodes;
        }
    }
    for (PictureRegion &region : merged) {
        std::stable_sort(region.nodes.begin(), region.nodes.end(),
                         [](const DisplayNode *a, const DisplayNode *b) { return a->sequence < b->sequence; });
    }
    regions = std::move(merged);
}

void groupPictureRegions(DisplayList &list, fz_rect pageBounds, bool picturesOnly, bool pageHasText,
                         QList<PictureRegion> &regions)
{
    const float pageArea = (pageBounds.x1 - pageBounds.x0) * (pageBounds.y1 - pageBounds.y0);
    for (DisplayNode &node : list.nodes()) {
        if (node.nested)
            continue;
        if (!pageHasText && node.disposition == pagelist::TableRule)
            node.disposition = pagelist::PathKeptOut; // no tables without text
        if (node.disposition == pagelist::TableRule || node.disposition == pagelist::Underline)
            continue;
        if (node.isPicture()) {
            regions.append(pictureRegionOf(node));
            continue;
        }
        if (picturesOnly || !node.isPath())
            continue;
        const float area = (node.box.x1 - node.box.x0) * (node.box.y1 - node.box.y0);
        if (area >= pageArea * 2.0f / 3.0f) {
            // A page background stays in the background, also when the
            // table detector left it to this pass as no rule.
            node.disposition = pagelist::DrawnInBackground;
            continue;
        }
        // Every path starts a region of its own; the merge joins the paths
        // and pictures that meet.
        node.disposition = pagelist::PathKeptOut;
        PictureRegion region;
        region.kind = VectorGraphics;
        region.box = node.box;
        region.nodes.append(&node);
        regions.append(region);
    }
    if (picturesOnly)
        return;
    mergeOverlappingRegions(regions);
    for (qsizetype i = regions.size() - 1; i >= 0; --i) {
        PictureRegion &region = regions[i];
        if (region.box.x1 - region.box.x0 <= 5.0f || region.box.y1 - region.box.y0 <= 5.0f) {
            for (DisplayNode *node : region.nodes)
                node->disposition = pagelist::DrawnInBackground;
            regions.removeAt(i);
            continue;
        }
        if (region.nodes.size() == 2 && region.nodes[0]->kind == NodeKind::FillPath
            && region.nodes[1]->kind == NodeKind::StrokePath
            && region.nodes[1]->sequence == region.nodes[0]->sequence + 1)
            region.kind = FramedBox;
    }
}

// ---------------------------------------------------------------------------
// Picture files

QString regionPictureName(const QByteArray &namePrefix, int pageNumber, int n, const QByteArray &extension)
{
    const QString ext = QString::fromUtf8(extension);
    if (!namePrefix.isEmpty()) {
        const QString prefix = QString::fromUtf8(namePrefix);
        if (pageNumber <= 9999)
            return QStringLiteral("%1-%2(%3).%4").arg(prefix).arg(pageNumber, 4, 10, QChar(u'0')).arg(n).arg(ext);
        return QStringLiteral("%1-%2(%3).%4").arg(prefix).arg(pageNumber).arg(n).arg(ext);
    }
    const QString number = QStringLiteral("%1").arg(n + 1, 5, 10, QChar(u'0'));
    if (pageNumber <= 999)
        return QStringLiteral("bg%1%2.%3").arg(pageNumber, 3, 10, QChar(u'0')).arg(number, ext);
    return QStringLiteral("bg%1%2.%3").arg(pageNumber).arg(number, ext);
}

void savePixmap(fz_context *ctx, fz_pixmap *pixmap, const char *path, const QByteArray &extension)
{
    if (extension == "jpg")
        SavePixmapAsJpeg(ctx, pixmap, path);
    else if (extension == "bmp")
        SavePixmapAsBmp(ctx, pixmap, path);
    else if (extension == "tiff")
        SavePixmapAsTiff(ctx, pixmap, path);
    else if (extension == "gif")
        SavePixmapAsGif(ctx, pixmap, path);
    else if (extension == "png")
        fz_save_pixmap_as_png(ctx, pixmap, path);
    else
        fz_throw(ctx, FZ_ERROR_GENERIC, "cannot save image");
}

namespace {

// The scale (at most 1) that brings a picture of this many pixels within
// the cap; the sides shrink alike.
float scaleWithin(double pixels, double maxPixels)
{
    if (!(pixels > maxPixels) || maxPixels <= 0)
        return 1.0f;
    // A little below the exact root: rounding the scaled box outwards must
    // not bring it back over the cap.
    return float(std::sqrt(maxPixels / pixels)) * 0.999f;
}

fz_rect renderBoxOf(const PictureRegion &region, fz_rect pageBounds)
{
    // Parts outside the page are never visible.
    const fz_rect clipped = fz_intersect_rect(region.box, pageBounds);
    return fz_is_empty_rect(clipped) ? region.box : clipped;
}

// Renders the selected nodes at 150 dpi into data.regionPixmap and writes it.
bool renderAndSave(fz_context *ctx, PageData &data, fz_rect box, const std::vector<char> *selected, const char *path,
                   const QByteArray *extension, int *width, int *height)
{
    // 150 dpi, or less for a region that would exceed the pixel cap (an A0
    // sheet is about 17.5 million pixels at 150 dpi).
    float zoom = 150.0f / 72.0f;
    const double fullPixels = double(box.x1 - box.x0) * zoom * double(box.y1 - box.y0) * zoom;
    zoom *= scaleWithin(fullPixels, data.maxPicturePixels);
    const fz_matrix ctm = fz_concat(fz_translate(-box.x0, -box.y0), fz_scale(zoom, zoom));
    const fz_irect area = fz_round_rect(fz_transform_rect(box, ctm));
    fz_device *dev = nullptr;
    bool ok = true;
    fz_var(dev);
    fz_var(ok);
    fz_try(ctx)
    {
        if (area.x1 <= area.x0 || area.y1 <= area.y0)
            fz_throw(ctx, FZ_ERROR_GENERIC, "picture region has no area: %s", path);
        data.regionPixmap = fz_new_pixmap_with_bbox(ctx, fz_device_rgb(ctx), area, nullptr, 0);
        fz_clear_pixmap_with_value(ctx, data.regionPixmap, 255);
        dev = fz_new_draw_device(ctx, fz_identity, data.regionPixmap);
        data.list->replay(dev, ctm, fz_rect_from_irect(area), ReplayFilter::Selected, selected);
        fz_close_device(ctx, dev);
        savePixmap(ctx, data.regionPixmap, path, *extension);
        *width = data.regionPixmap->w;
        *height = data.regionPixmap->h;
    }
    fz_always(ctx)
    {
        fz_drop_device(ctx, dev);
        fz_drop_pixmap(ctx, data.regionPixmap);
        data.regionPixmap = nullptr;
    }
    fz_catch(ctx)
        ok = false;
    return ok;
}

void raiseMessage(fz_context *ctx, const char *message)
{
    fz_try(ctx)
        fz_throw(ctx, FZ_ERROR_GENERIC, "%s", message);
    fz_catch(ctx)
    {
    }
}

} // namespace

bool extractImageInPage(fz_context *ctx, PageData &data, QList<PictureRegion> &regions, int resolution,
                        const QString &folder, const QByteArray &namePrefix, const QByteArray &extension,
                        int pageNumber, bool keepPicturesOutOfBackground)
{
    const size_t nodeCount = data.list ? data.list->nodes().size() : 0;
    std::vector<char> selected(nodeCount, 0);
    const QString base = QDir::fromNativeSeparators(folder);
    for (qsizetype i = 0; i < regions.size(); ++i) {
        if (conv::stopIsRequested()) {
            raiseMessage(ctx, "extractImageInPage stoped.");
            return false;
        }
        PictureRegion &region = regions[i];
        const int n = int(i) + 1;
        const float w = region.box.x1 - region.box.x0;
        const float h = region.box.y1 - region.box.y0;
        region.usable = (region.kind == VectorGraphics || region.kind == Picture) && w > 10.0f && h > 10.0f ? 1 : 0;

        std::fill(selected.begin(), selected.end(), 0);
        for (DisplayNode *node : region.nodes) {
            selected[size_t(node->sequence)] = 1;
            if (!keepPicturesOutOfBackground)
                node->disposition = pagelist::DrawnInBackground;
        }
        const QString name = regionPictureName(namePrefix, pageNumber, n, extension);
        const QString path = base.endsWith(u'/') ? base + name : base + u'/' + name;
        const QByteArray file = QFile::encodeName(path);
        const fz_rect box = renderBoxOf(region, data.bounds);
        int width = 0;
        int height = 0;
        if (!renderAndSave(ctx, data, box, &selected, file.constData(), &extension, &width, &height))
            return false;
        const float z = float(resolution) / 72.0f;
        const fz_irect pixels = fz_round_rect(fz_transform_rect(box, fz_scale(z, z)));
        region.pixelBox = {pixels.x0, pixels.y0, pixels.x1, pixels.y1};
        region.width = width;
        region.height = height;
        region.imagePath = QDir::toNativeSeparators(path);
        region.imageName = name;
    }
    return true;
}

// ---------------------------------------------------------------------------
// The whole extraction

namespace {

bool loadPage(fz_context *ctx, fz_document *doc, int index, PageData &data)
{
    bool ok = true;
    fz_var(ok);
    addMissingCidFontDescriptors(ctx, doc, index);
    fz_try(ctx)
    {
        data.page = fz_load_page(ctx, doc, index);
        data.bounds = fz_bound_page(ctx, data.page);
    }
    fz_catch(ctx)
        ok = false;
    return ok;
}

bool newTextPage(fz_context *ctx, fz_rect mediabox, PageData &data)
{
    bool ok = true;
    fz_var(ok);
    fz_try(ctx)
        data.textPage = fz_new_stext_page(ctx, mediabox);
    fz_catch(ctx)
        ok = false;
    return ok;
}

bool newWhitePixmap(fz_context *ctx, fz_irect box, PageData &data)
{
    bool ok = true;
    fz_var(ok);
    fz_try(ctx)
    {
        data.pagePixmap = fz_new_pixmap_with_bbox(ctx, fz_device_rgb(ctx), box, nullptr, 0);
        fz_clear_pixmap_with_value(ctx, data.pagePixmap, 255);
    }
    fz_catch(ctx)
        ok = false;
    return ok;
}

// Replays the list through a splitting device made of a text device on the
// page's text page (when there is one and text is wanted) and a drawing device
// on the page pixmap (when there is one and drawing is wanted).
bool replaySplit(fz_context *ctx, PageData &data, fz_matrix ctm, fz_rect scissor, ReplayFilter filter)
{
    const bool wantText = filter != ReplayFilter::NonText && data.textPage;
    const bool wantDraw = filter != ReplayFilter::TextOnly && data.pagePixmap;
    fz_device *text = nullptr;
    fz_device *draw = nullptr;
    fz_device *split = nullptr;
    bool ok = true;
    fz_var(text);
    fz_var(draw);
    fz_var(split);
    fz_var(ok);
    fz_try(ctx)
    {
        if (wantText) {
            fz_stext_options options = {};
            options.flags = FZ_STEXT_MEDIABOX_CLIP;
            text = fz_new_stext_device(ctx, data.textPage, &options);
        }
        if (wantDraw)
            draw = fz_new_draw_device(ctx, fz_identity, data.pagePixmap);
        split = pagelist::newSplitDevice(ctx, text, draw);
        data.list->replay(split, ctm, scissor, filter);
        fz_close_device(ctx, split);
    }
    fz_always(ctx)
    {
        fz_drop_device(ctx, split);
        fz_drop_device(ctx, draw);
        fz_drop_device(ctx, text);
    }
    fz_catch(ctx)
        ok = false;
    return ok;
}

// Draws every node, text included, into the page pixmap: the whole-page
// render of the picture output.
bool renderWholePage(fz_context *ctx, PageData &data, fz_matrix ctm, fz_rect scissor)
{
    fz_device *draw = nullptr;
    bool ok = true;
    fz_var(draw);
    fz_var(ok);
    fz_try(ctx)
    {
        draw = fz_new_draw_device(ctx, fz_identity, data.pagePixmap);
        data.list->replay(draw, ctm, scissor, ReplayFilter::All);
        fz_close_device(ctx, draw);
    }
    fz_always(ctx)
        fz_drop_device(ctx, draw);
    fz_catch(ctx)
        ok = false;
    return ok;
}

// Whether a replay of the background (everything but the page's text) would
// draw anything: a path, shading or picture left to the background, or one
// nested in a tile or mask that may draw with its container.
bool backgroundHasDrawing(const DisplayList &list)
{
    return std::any_of(list.nodes().begin(), list.nodes().end(), [](const DisplayNode &node) {
        const bool draws = node.isPath() || node.kind == NodeKind::FillShade || node.kind == NodeKind::FillImage ||
                           node.kind == NodeKind::FillImageMask;
        return draws && (node.nested || node.disposition == pagelist::DrawnInBackground);
    });
}

bool pageHasTextNodes(const DisplayList &list)
{
    return std::any_of(list.nodes().begin(), list.nodes().end(),
                       [](const DisplayNode &node) { return !node.nested && node.isText(); });
}

} // namespace

bool extractPageData(fz_context *ctx, fz_document *doc, const ExtractRequest &request, const FontFamilyIndex &fonts,
                     PageData &data, PageModel &model)
{
    // Regions point into the previous page's display list.
    model.regions.clear();
    model.extraRegions.clear();
    data.reset(ctx);
    if (!ctx || !doc || request.resolution <= 0)
        return false;
    if (!loadPage(ctx, doc, request.pageNumber - 1, data))
        return false;

    const float z = float(request.resolution) / 72.0f;
    const fz_matrix transform = fz_scale(z, z);
    const fz_rect pageRect = fz_transform_rect(data.bounds, transform);
    const fz_irect pixelBox = fz_round_rect(pageRect);
    model.pagePixelBox = {pixelBox.x0, pixelBox.y0, pixelBox.x1, pixelBox.y1};
    const fz_rect scissor = fz_rect_from_irect(pixelBox);
    // The background picture at the page resolution or the smaller size the
    // driver asks for, and smaller still when that would exceed the pixel cap
    // (a 200-inch page would need 10 GB).
    const int pageWidth = pixelBox.x1 - pixelBox.x0;
    const int pageHeight = pixelBox.y1 - pixelBox.y0;
    float wantedX = 1.0f;
    float wantedY = 1.0f;
    if (request.backgroundSize && pageWidth > 0 && pageHeight > 0) {
        const QSize wanted = request.backgroundSize(pageWidth, pageHeight);
        if (wanted.width() > 0 && wanted.height() > 0) {
            wantedX = std::min(1.0f, float(wanted.width()) / float(pageWidth));
            wantedY = std::min(1.0f, float(wanted.height()) / float(pageHeight));
        }
    }
    const auto backgroundTransformOf = [&](float scale) {
        return fz_scale(z * wantedX * scale, z * wantedY * scale);
    };
    data.maxPicturePixels = request.maxPicturePixels;
    data.backgroundScale =
        scaleWithin(double(pageWidth) * wantedX * double(pageHeight) * wantedY, request.maxPicturePixels);
    fz_matrix backgroundTransform = backgroundTransformOf(data.backgroundScale);
    fz_irect backgroundBox = fz_round_rect(fz_transform_rect(data.bounds, backgroundTransform));
    // Rounding the box outwards may add a row and a column: shrink until within the cap.
    while (data.backgroundScale < 1.0f
           && double(backgroundBox.x1 - backgroundBox.x0) * double(backgroundBox.y1 - backgroundBox.y0)
                  > request.maxPicturePixels) {
        data.backgroundScale *= 0.99f;
        backgroundTransform = backgroundTransformOf(data.backgroundScale);
        backgroundBox = fz_round_rect(fz_transform_rect(data.bounds, backgroundTransform));
    }
    const fz_rect backgroundScissor = fz_rect_from_irect(backgroundBox);

    if (!request.picturesOnly && !newTextPage(ctx, pageRect, data))
        return false;
    const bool wholePage = request.picturesOnly && request.renderWholePage;
    // Whether the background waits until the list shows it would have ink.
    const bool backgroundOnlyWithDrawing = request.renderBackground && request.skipInklessBackground && !wholePage;
    if ((request.renderBackground || wholePage) && !backgroundOnlyWithDrawing &&
        !newWhitePixmap(ctx, backgroundBox, data))
        return false;

    data.list = std::make_unique<DisplayList>(ctx);
    if (!data.list->record(data.page))
        return false;

    if (wholePage)
        return renderWholePage(ctx, data, backgroundTransform, backgroundScissor);

    bool tablesRan = false;
    bool pageHasText = false;
    if (request.detectTables) {
        tablesRan = true;
        if (TableDetector detect = tableDetector())
            detect(ctx, *data.list, model.tables, float(request.resolution), model.verticalOffset, pageHasText);
        else
            pageHasText = pageHasTextNodes(*data.list);
    }

    if (data.textPage && !replaySplit(ctx, data, transform, scissor, ReplayFilter::TextOnly))
        return false;

    if (!request.picturesOnly) {
        buildPageLines(ctx, data.textPage, request.resolution, request.integerFontSizes, fonts, model);
        detectUnderlines(ctx, *data.list, request.resolution, model);
    }

    if (request.processPictures) {
        groupPictureRegions(*data.list, data.bounds, request.picturesOnly, tablesRan && pageHasText, model.regions);
        bool saved = false;
        if (request.picturesOnly) {
            const QString folder = request.file ? fieldText(request.file->outputPath) : QString();
            const QByteArray prefix = request.file ? fieldText(request.file->outputName).toUtf8() : QByteArray();
            saved = extractImageInPage(ctx, data, model.regions, request.resolution, folder, prefix,
                                       request.pictureExtension, request.pageNumber,
                                       request.keepPicturesOutOfBackground);
        } else {
            saved = extractImageInPage(ctx, data, model.regions, request.resolution, request.temporaryFolder,
                                       QByteArray(), QByteArrayLiteral("jpg"), request.pageNumber,
                                       request.keepPicturesOutOfBackground);
        }
        if (!saved)
            return false;
    }

    if (conv::stopIsRequested()) {
        raiseMessage(ctx, "extractPageData stoped.");
        return false;
    }
    if (backgroundOnlyWithDrawing && backgroundHasDrawing(*data.list) && !newWhitePixmap(ctx, backgroundBox, data))
        return false;
    if (data.pagePixmap && !replaySplit(ctx, data, backgroundTransform, backgroundScissor, ReplayFilter::NonText))
        return false;
    if (conv::stopIsRequested()) {
        raiseMessage(ctx, "extractPageData stoped.");
        return false;
    }
    return true;
}
