// The recorded display list replays a page pixel for pixel as running the
// page straight into the drawing device does; the splitting device keeps text
// out of the drawing; dispositions keep nodes out of a replay.

#include "DisplayList.h"
#include "PdfDocument.h"
#include "SplitDevice.h"

#include "PdfBuilder.h"
#include "TestPaths.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

using pagelist::DisplayList;
using pagelist::DisplayNode;
using pagelist::NodeKind;
using pagelist::ReplayFilter;

namespace {

// An RGB rendering of one page, as bytes.
struct Rendering {
    // Starts false and becomes true only at the end of copyOut, so a default Rendering stands for
    // a failed one.
    bool ok = false;
    int width = 0;
    int height = 0;
    std::vector<unsigned char> samples;
};

// Takes a deep copy of the rows, so the pixmap can be dropped straight afterwards. The buffer is
// sized from the stride, while the pixel lookups below step by width * 3; the two agree because
// these pixmaps are RGB without alpha, with no padding between rows.
void copyOut(fz_pixmap *pix, Rendering &out)
{
    out.width = pix->w;
    out.height = pix->h;
    out.samples.resize(size_t(pix->stride) * size_t(pix->h));
    std::memcpy(out.samples.data(), pix->samples, out.samples.size());
    out.ok = true;
}

// Chooses what feeds the drawing device in renderPage. The pixmap, page box and scale are worked
// out the same way for all three, so differing bytes come from the feeding alone.
enum class Source { RunPage, ReplayList, LibraryList };

// The library's own display list, recorded and replayed.
void runLibraryList(fz_context *ctx, fz_page *page, fz_device *dev, fz_matrix ctm, fz_rect scissor)
{
    // Created before fz_try: if this throws, there is no list to release and the exception goes
    // directly to the caller's own fz_try.
    fz_display_list *list = fz_new_display_list_from_page(ctx, page);
    fz_try(ctx)
        fz_run_display_list(ctx, list, dev, ctm, scissor, nullptr);
    fz_always(ctx)
        fz_drop_display_list(ctx, list);
    // Passes the failure on after the list is dropped, so that renderPage's fz_catch turns it into
    // a false result.
    fz_catch(ctx)
        fz_rethrow(ctx);
}

// Renders page `index` at `dpi` either straight from the page or from a
// recorded list replayed with the All filter.
bool renderPage(fz_context *ctx, fz_document *doc, int index, float dpi, Source source, const DisplayList *list,
                fz_pixmap **out)
{
    // MuPDF reports errors by longjmp. Locals that are changed inside fz_try and read after it
    // must be named in fz_var, or their values may be stale in the cleanup. They start null
    // because the drop functions accept null, which covers a failure at any step.
    fz_page *page = nullptr;
    fz_pixmap *pix = nullptr;
    fz_device *dev = nullptr;
    bool ok = true;
    fz_var(page);
    fz_var(pix);
    fz_var(dev);
    fz_var(ok);
    fz_try(ctx)
    {
        page = fz_load_page(ctx, doc, index);
        const fz_matrix ctm = fz_scale(dpi / 72.0f, dpi / 72.0f);
        // Whole pixel bounds of the scaled page: 612 x 792 points at 100 dpi give 850 x 1100
        // pixels. The same box serves as the scissor for both list replays.
        const fz_irect box = fz_round_rect(fz_transform_rect(fz_bound_page(ctx, page), ctm));
        pix = fz_new_pixmap_with_bbox(ctx, fz_device_rgb(ctx), box, nullptr, 0);
        // A new pixmap's samples are not initialised. White gives unpainted areas a known value,
        // which both the byte comparison and the tests for 255 depend on.
        fz_clear_pixmap_with_value(ctx, pix, 255);
        // The device transform is the identity because the dpi scale is already passed with each
        // run or replay; setting it here too would scale the page twice.
        dev = fz_new_draw_device(ctx, fz_identity, pix);
        if (source == Source::RunPage) {
            fz_run_page(ctx, page, dev, ctm, nullptr);
        } else if (source == Source::LibraryList) {
            runLibraryList(ctx, page, dev, ctm, fz_rect_from_irect(box));
        } else
            list->replay(dev, ctm, fz_rect_from_irect(box), ReplayFilter::All);
        // Closing finishes the drawing and may still throw, so it belongs inside fz_try. Dropping
        // the device in fz_always only frees it.
        fz_close_device(ctx, dev);
    }
    fz_always(ctx)
    {
        fz_drop_device(ctx, dev);
        fz_drop_page(ctx, page);
    }
    // On failure the half-drawn pixmap is released here and the caller receives null with false.
    // On success the caller owns the pixmap and must drop it.
    fz_catch(ctx)
    {
        ok = false;
        fz_drop_pixmap(ctx, pix);
        pix = nullptr;
    }
    *out = pix;
    return ok;
}

// Turns a MuPDF exception into a null return, so tests can use plain assertions. The caller owns
// the returned page. The volatile pointer does the job of fz_var here: its value survives the
// longjmp.
fz_page *loadPage(fz_context *ctx, fz_document *doc, int index)
{
    fz_page *volatile page = nullptr;
    fz_try(ctx)
        page = fz_load_page(ctx, doc, index);
    fz_catch(ctx)
        page = nullptr;
    return page;
}

// Keeps a context and the document opened in it together. Members are destroyed in reverse order,
// so the document goes before the context; swapping the declarations would reverse that.
struct OpenPdf {
    pdf::PdfContext context;
    pdf::PdfDocumentHandle document;
    bool open(const QString &path)
    {
        bool needsPassword = false;
        // Success is judged by the return value alone; the needsPassword output is required by the
        // call but dropped here.
        return pdf::openDocument(context, path, QByteArray(), needsPassword, document);
    }
    fz_context *ctx() const { return context.get(); }
};

// Wraps renderPage and owns its pixmap for the short time needed to copy it. A failed render
// returns with ok false and no samples. The list is used only for ReplayList, so other sources may
// pass null.
Rendering render(OpenPdf &pdf, int index, float dpi, Source source, const DisplayList *list)
{
    Rendering rendering;
    fz_pixmap *pix = nullptr;
    if (renderPage(pdf.ctx(), pdf.document.get(), index, dpi, source, list, &pix)) {
        copyOut(pix, rendering);
        fz_drop_pixmap(pdf.ctx(), pix);
    }
    return rendering;
}

// Counts differing channel bytes, not pixels: a black pixel against a white one adds 3. Only the
// length common to both is compared, so the result says nothing about a difference in size.
int countDifferentBytes(const Rendering &a, const Rendering &b)
{
    int count = 0;
    for (size_t i = 0; i < a.samples.size() && i < b.samples.size(); ++i)
        count += a.samples[i] != b.samples[i];
    return count;
}

struct CorpusPage {
    const char *file;
    int page; // 1-based
    const char *what;
};

// Text, pictures, clips, groups and transparency, shades, tiles, image masks.
const CorpusPage kCorpusPages[] = {
    {"text/pypdf/jpeg.pdf", 1, "picture under clip and group, image-mask clip"},
    {"tables/icdar2013/competition-dataset-eu/eu-002.pdf", 1, "many clips, pictures, a group"},
    {"tables/icdar2013/competition-dataset-us/us-028.pdf", 1, "shading"},
    {"tables/icdar2013/competition-dataset-us/us-007.pdf", 3, "tiled patterns"},
    {"text/sample-files/024-annotations/annotated_pdf.pdf", 1, "annotations with transparency groups"},
    {"text/sample-files/009-pdflatex-geotopo/GeoTopo-komprimiert.pdf", 24, "image-mask clips"},
    {"text/sample-files/009-pdflatex-geotopo/GeoTopo-komprimiert.pdf", 3, "shadings"},
    {"forms/f1040.pdf", 1, "dense text and rules"},
    {"text/pdfminer/contrib/issue_566_test_2.pdf", 1, "groups"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CorpusPage. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const CorpusPage &page, std::ostream *os) { *os << page.file << " page " << page.page; }

class ReplayMatchesRunPage : public ::testing::TestWithParam<CorpusPage> {};

TEST_P(ReplayMatchesRunPage, SamePixels)
{
    const CorpusPage page = GetParam();
    SKIP_WITHOUT_CORPUS(page.file);
    OpenPdf pdf;
    ASSERT_TRUE(pdf.open(corpusPath(page.file)));
    // The table counts pages from 1, MuPDF from 0.
    fz_page *fzPage = loadPage(pdf.ctx(), pdf.document.get(), page.page - 1);
    ASSERT_NE(fzPage, nullptr);
    // Declared after pdf, so it is destroyed before the context it was given.
    DisplayList list(pdf.ctx());
    const bool recorded = list.record(fzPage);
    // Dropped before the assertion so that a failed recording does not leak the page. It also
    // means that the replay below has to work from the list without this page object.
    fz_drop_page(pdf.ctx(), fzPage);
    ASSERT_TRUE(recorded);
    ASSERT_FALSE(list.nodes().empty());

    const Rendering direct = render(pdf, page.page - 1, 100.0f, Source::RunPage, nullptr);
    const Rendering replayed = render(pdf, page.page - 1, 100.0f, Source::ReplayList, &list);
    ASSERT_TRUE(direct.ok);
    ASSERT_TRUE(replayed.ok);
    ASSERT_EQ(direct.width, replayed.width);
    ASSERT_EQ(direct.height, replayed.height);
    // The library's own display list is the exact reference: same nodes,
    // same transform composition, same pixels.
    const Rendering library = render(pdf, page.page - 1, 100.0f, Source::LibraryList, nullptr);
    EXPECT_EQ(countDifferentBytes(library, replayed), 0) << page.what;
    // Against the straight run, a recorded list composes each node's matrix
    // with the page transform in the other order (node x (page x scale)
    // against (node x page) x scale); the float rounding moves a handful of
    // anti-aliased edge samples by one level, as it does for the library's
    // own list. Anything more would be a fault of the recording.
    const int allowed = int(direct.samples.size() / 20000) + 1;
    // The limit grows with the image: 850 x 1100 x 3 is 2,805,000 bytes, which allows 140 + 1 =
    // 141 differing bytes. The + 1 keeps the limit above zero for tiny pages.
    EXPECT_LE(countDifferentBytes(direct, replayed), allowed) << page.what;
    EXPECT_EQ(countDifferentBytes(library, direct), countDifferentBytes(replayed, direct)) << page.what;
}

INSTANTIATE_TEST_SUITE_P(CorpusPages, ReplayMatchesRunPage, ::testing::ValuesIn(kCorpusPages));

// ---------------------------------------------------------------------------

class DisplayListFixture : public ::testing::Test {
protected:
    // Records page 1 of a one-page fixture.
    bool recordContent(const std::string &content)
    {
        // Each call writes the same file name inside the test's own temporary folder, so tests
        // cannot collide with one another.
        const QString path = m_dir.filePath(QStringLiteral("fixture.pdf"));
        if (!PdfBuilder().addPage(content).save(path) || !m_pdf.open(path))
            return false;
        fz_page *page = loadPage(m_pdf.ctx(), m_pdf.document.get(), 0);
        if (!page)
            return false;
        // Each call replaces the list, so node pointers taken from an earlier recording are no
        // longer valid.
        m_list = std::make_unique<DisplayList>(m_pdf.ctx());
        const bool ok = m_list->record(page);
        fz_drop_page(m_pdf.ctx(), page);
        return ok;
    }

    // Returns the first match in recorded order, or null if the kind does not occur. The pointer
    // refers to the list's own storage, so it lasts only as long as the list's nodes do.
    const DisplayNode *firstOf(NodeKind kind) const
    {
        for (const DisplayNode &node : m_list->nodes())
            if (node.kind == kind)
                return &node;
        return nullptr;
    }

    // Pixel (x, y) of a 72-dpi replay of the list with the given filter.
    Rendering replay(ReplayFilter filter)
    {
        Rendering out;
        fz_context *ctx = m_pdf.ctx();
        fz_pixmap *pix = nullptr;
        fz_device *dev = nullptr;
        fz_var(pix);
        fz_var(dev);
        fz_try(ctx)
        {
            // One pixel per point on a 612 x 792 page, so tests can read page coordinates as pixel
            // positions after flipping y: PDF height 150 is row 792 - 150 = 642.
            pix = fz_new_pixmap_with_bbox(ctx, fz_device_rgb(ctx), fz_make_irect(0, 0, 612, 792), nullptr, 0);
            fz_clear_pixmap_with_value(ctx, pix, 255);
            dev = fz_new_draw_device(ctx, fz_identity, pix);
            // The infinite scissor keeps culling out of these tests; a node missing from the
            // result was left out by the filter or its disposition.
            m_list->replay(dev, fz_identity, fz_infinite_rect, filter);
            fz_close_device(ctx, dev);
            // Must happen before fz_always, which drops the pixmap on success as well. An
            // exception before this point leaves ok false.
            copyOut(pix, out);
        }
        fz_always(ctx)
        {
            fz_drop_device(ctx, dev);
            fz_drop_pixmap(ctx, pix);
        }
        fz_catch(ctx)
            out.ok = false;
        return out;
    }

    // Rows run from the top, three bytes per pixel. For width 612, pixel (150, 642), channel 1 is
    // byte 642 * 1836 + 450 + 1 = 1,179,163. There is no range check, so callers assert ok first
    // and keep to the page.
    static int pixel(const Rendering &r, int x, int y, int channel)
    {
        return r.samples[size_t(y) * size_t(r.width) * 3 + size_t(x) * 3 + size_t(channel)];
    }

    // The order of these three matters on destruction: the list goes first, then the document and
    // its context, and last the folder that holds the open file.
    QTemporaryDir m_dir;
    OpenPdf m_pdf;
    std::unique_ptr<DisplayList> m_list;
};

TEST_F(DisplayListFixture, NodesCarryKindBoxItemsAndColour)
{
    ASSERT_TRUE(recordContent("1 0 0 rg 100 200 50 20 re f  0 0 1 RG 2 w 10 10 m 300 10 l S "
                              "BT /F1 12 Tf 72 700 Td (Hi) Tj ET"));
    const DisplayNode *fill = firstOf(NodeKind::FillPath);
    ASSERT_NE(fill, nullptr);
    // Page space: y runs downwards from the top of the 792-point page.
    EXPECT_FLOAT_EQ(fill->box.x0, 100.0f);
    EXPECT_FLOAT_EQ(fill->box.x1, 150.0f);
    // The rectangle spans PDF heights 200 to 220. Flipping swaps the edges, so the upper one gives
    // y0 = 572 and the lower one y1 = 592.
    EXPECT_FLOAT_EQ(fill->box.y0, 792.0f - 220.0f);
    EXPECT_FLOAT_EQ(fill->box.y1, 792.0f - 200.0f);
    // move, three lines, close
    ASSERT_EQ(fill->items.size(), 13u);
    // Items form one flat array in which an operation code is followed by its coordinates. The
    // move takes slots 0 to 2, the three lines start at 3, 6 and 9, and the close, which has no
    // coordinates, is slot 12: 3 + 9 + 1 = 13.
    EXPECT_EQ(int(fill->items[0]), pagelist::ItemMove);
    EXPECT_EQ(int(fill->items[3]), pagelist::ItemLine);
    EXPECT_EQ(int(fill->items[12]), pagelist::ItemClose);
    EXPECT_EQ(fill->colorCount, 3);
    EXPECT_FLOAT_EQ(fill->color[0], 1.0f);

    const DisplayNode *stroke = firstOf(NodeKind::StrokePath);
    ASSERT_NE(stroke, nullptr);
    // One move and one line, each a code with x and y.
    EXPECT_EQ(stroke->items.size(), 6u);
    EXPECT_NEAR(stroke->box.y1 - stroke->box.y0, 2.0f, 0.01f); // the line width, not the miter allowance
    // The line starts at x = 10, and the box is widened by half the line width of 2, giving 9. The
    // horizontal line is likewise 2 high instead of flat.
    EXPECT_NEAR(stroke->box.x0, 9.0f, 0.01f);
    ASSERT_NE(firstOf(NodeKind::FillText), nullptr);

    for (size_t i = 0; i < m_list->nodes().size(); ++i) {
        // After recording, sequence equals the index in the list and each disposition is 0, the
        // state in which a node is replayed.
        EXPECT_EQ(m_list->nodes()[i].sequence, int(i));
        EXPECT_EQ(m_list->nodes()[i].disposition, 0);
    }
}

TEST_F(DisplayListFixture, DispositionKeepsANodeOutOfTheReplay)
{
    ASSERT_TRUE(recordContent("1 0 0 rg 100 100 100 100 re f"));
    // firstOf returns a pointer to const, but the list itself is not const, so writing through the
    // cast is allowed.
    DisplayNode &fill = *const_cast<DisplayNode *>(firstOf(NodeKind::FillPath));
    const Rendering drawn = replay(ReplayFilter::All);
    ASSERT_TRUE(drawn.ok);
    // Samples the middle of the square. The green channel tells red (0) from the white background
    // (255).
    EXPECT_EQ(pixel(drawn, 150, 792 - 150, 1), 0); // red: no green

    // The mark is read at replay time, so the same recording gives a different picture without
    // being recorded again. It works even with the All filter.
    fill.disposition = pagelist::Underline;
    const Rendering skipped = replay(ReplayFilter::All);
    ASSERT_TRUE(skipped.ok);
    EXPECT_EQ(pixel(skipped, 150, 792 - 150, 1), 255);
}

TEST_F(DisplayListFixture, ClipNestingSurvivesASkippedNode)
{
    // A clip around two fills; the first is skipped, the second must still be
    // clipped to the left half.
    ASSERT_TRUE(recordContent("q 0 0 200 792 re W n 0 1 0 rg 0 0 100 100 re f 0 0 1 rg 0 300 400 100 re f Q"));
    // Picks the green fill by its second colour component; the blue fill has 0 there. The clip
    // node is left alone, so its matching pop still has a partner.
    for (DisplayNode &node : m_list->nodes())
        if (node.kind == NodeKind::FillPath && node.color[1] == 1.0f)
            node.disposition = pagelist::PathKeptOut;
    const Rendering r = replay(ReplayFilter::All);
    ASSERT_TRUE(r.ok);
    // The red channel is 0 under both green and blue paint and 255 on white, so one channel
    // answers all three checks. The bar reaches x = 400 but the clip ends at 200: x = 100 is
    // painted, x = 300 is not.
    EXPECT_EQ(pixel(r, 50, 792 - 50, 0), 255);     // green square skipped
    EXPECT_EQ(pixel(r, 100, 792 - 350, 0), 0);     // blue bar inside the clip
    EXPECT_EQ(pixel(r, 300, 792 - 350, 0), 255);   // ... and clipped outside it
}

TEST_F(DisplayListFixture, NonTextReplayLeavesTextOut)
{
    ASSERT_TRUE(recordContent("BT /F1 72 Tf 100 600 Td (MMMM) Tj ET"));
    const Rendering all = replay(ReplayFilter::All);
    const Rendering background = replay(ReplayFilter::NonText);
    ASSERT_TRUE(all.ok);
    ASSERT_TRUE(background.ok);
    // Compares against an all-white image of equal length, whose zero width and height do not
    // matter because only samples are read. This proves the text really draws; otherwise the blank
    // background below would prove nothing.
    EXPECT_GT(countDifferentBytes(all, Rendering{true, 0, 0, std::vector<unsigned char>(all.samples.size(), 255)}), 0);
    EXPECT_EQ(std::count(background.samples.begin(), background.samples.end(), 255),
              std::ptrdiff_t(background.samples.size()));
}

TEST_F(DisplayListFixture, SplitDeviceSendsTextToTheTextDeviceOnly)
{
    ASSERT_TRUE(recordContent("0 0 1 rg 100 100 100 100 re f BT /F1 24 Tf 300 600 Td (Split) Tj ET"));
    fz_context *ctx = m_pdf.ctx();
    fz_stext_page *text = nullptr;
    fz_pixmap *pix = nullptr;
    fz_device *textDev = nullptr;
    fz_device *drawDev = nullptr;
    fz_device *split = nullptr;
    bool ok = true;
    fz_var(text);
    fz_var(pix);
    fz_var(textDev);
    fz_var(drawDev);
    fz_var(split);
    fz_var(ok);
    fz_try(ctx)
    {
        // The text page and the pixmap are results read after the replay, so they are not dropped
        // in fz_always with the devices.
        text = fz_new_stext_page(ctx, fz_make_rect(0, 0, 612, 792));
        pix = fz_new_pixmap_with_bbox(ctx, fz_device_rgb(ctx), fz_make_irect(0, 0, 612, 792), nullptr, 0);
        fz_clear_pixmap_with_value(ctx, pix, 255);
        textDev = fz_new_stext_device(ctx, text, nullptr);
        drawDev = fz_new_draw_device(ctx, fz_identity, pix);
        // The recorded list is replayed once into this single device, which passes text to textDev
        // and the drawing to drawDev.
        split = pagelist::newSplitDevice(ctx, textDev, drawDev);
        m_list->replay(split, fz_identity, fz_infinite_rect, ReplayFilter::All);
        fz_close_device(ctx, split);
    }
    fz_always(ctx)
    {
        // The splitting device is dropped before the two devices it was built on.
        fz_drop_device(ctx, split);
        fz_drop_device(ctx, drawDev);
        fz_drop_device(ctx, textDev);
    }
    fz_catch(ctx)
        ok = false;
    ASSERT_TRUE(ok);
    std::string extracted;
    // Walks blocks, lines and characters in order and joins them without separators. Narrowing
    // each code point to char is enough because the expected word is ASCII.
    for (fz_stext_block *b = text->first_block; b; b = b->next)
        if (b->type == FZ_STEXT_BLOCK_TEXT)
            for (fz_stext_line *l = b->u.t.first_line; l; l = l->next)
                for (fz_stext_char *c = l->first_char; c; c = c->next)
                    extracted += char(c->c);
    EXPECT_EQ(extracted, "Split");
    // The square is drawn, the text is not.
    bool textPixels = false;
    // The window covers rows 172 to 201 and columns 300 to 399, around the start of the 24-point
    // word on baseline 600 (row 192). The square lies in columns 100 to 199, so it cannot affect
    // the result. Black text would lower the red byte below 255.
    for (int y = 792 - 620; y < 792 - 590; ++y)
        for (int x = 300; x < 400; ++x)
            textPixels = textPixels || pix->samples[size_t(y) * size_t(pix->stride) + size_t(x) * 3] != 255;
    EXPECT_FALSE(textPixels);
    // Blue paint has a red byte of 0. This shows that the drawing device did receive the path and
    // the missing text is not just an empty picture.
    EXPECT_EQ(pix->samples[size_t(792 - 150) * size_t(pix->stride) + 150 * 3], 0);
    fz_drop_pixmap(ctx, pix);
    fz_drop_stext_page(ctx, text);
}

} // namespace

namespace {

TEST(DisplayListSoftMask, MaskDefinitionIsNestedAndReplaysLikeTheLibrary)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mask.pdf"));
    ASSERT_TRUE(PdfBuilder()
                    .addPageWithSoftMask("q /SM gs 0 0 1 rg 100 100 300 300 re f Q 1 0 0 rg 450 450 50 50 re f",
                                         "1 g 150 150 100 100 re f BT /F1 48 Tf 100 500 Td (Mask) Tj ET")
                    .save(path));
    OpenPdf pdf;
    ASSERT_TRUE(pdf.open(path));
    fz_page *page = loadPage(pdf.ctx(), pdf.document.get(), 0);
    ASSERT_NE(page, nullptr);
    DisplayList list(pdf.ctx());
    const bool recorded = list.record(page);
    fz_drop_page(pdf.ctx(), page);
    ASSERT_TRUE(recorded);

    int inMask = 0;
    int topLevelFills = 0;
    bool insideDefinition = false;
    // Follows the mask's begin and end nodes to work out independently which fills belong to its
    // definition, then compares that with each node's nested flag. A single bool suffices because
    // the page has one mask. The flag also counts as 0 or 1 in the sums.
    for (const DisplayNode &node : list.nodes()) {
        if (node.kind == NodeKind::BeginMask)
            insideDefinition = true;
        else if (node.kind == NodeKind::EndMask)
            insideDefinition = false;
        else if (node.kind == NodeKind::FillPath || node.kind == NodeKind::FillText) {
            EXPECT_EQ(node.nested, insideDefinition) << int(node.kind);
            inMask += node.nested;
            topLevelFills += !node.nested;
        }
    }
    EXPECT_EQ(inMask, 2);        // the mask's rectangle and text
    EXPECT_EQ(topLevelFills, 2); // the masked blue square and the red one

    // All three are rendered before any disposition is changed, so the replay is compared while
    // the list is complete.
    const Rendering library = render(pdf, 0, 100.0f, Source::LibraryList, nullptr);
    const Rendering replayed = render(pdf, 0, 100.0f, Source::ReplayList, &list);
    const Rendering direct = render(pdf, 0, 100.0f, Source::RunPage, nullptr);
    ASSERT_TRUE(library.ok && replayed.ok && direct.ok);
    EXPECT_EQ(countDifferentBytes(library, replayed), 0);
    EXPECT_LE(countDifferentBytes(direct, replayed), int(direct.samples.size() / 20000) + 1);

    // Keeping the masked square out of a replay leaves the mask balanced:
    // the red square after it is still drawn.
    for (DisplayNode &node : list.nodes())
        if (node.kind == NodeKind::FillPath && !node.nested && node.color[2] == 1.0f)
            node.disposition = pagelist::PathKeptOut;
    // Only the blue square is marked: the red one has no blue component, and the fills inside the
    // mask are excluded by nested.
    const Rendering without = render(pdf, 0, 100.0f, Source::ReplayList, &list);
    ASSERT_TRUE(without.ok);
    const auto at = [&](int x, int y, int c) {
        return without.samples[size_t(y) * size_t(without.width) * 3 + size_t(x) * 3 + size_t(c)];
    };
    // Points to pixels at 100 dpi. PDF position (200, 200) becomes column 277, row 822, which lies
    // inside both the blue square and the mask's rectangle, so it is a telling place to look for
    // leftover paint.
    const float z = 100.0f / 72.0f;
    // The red channel decides here, since blue paint would give 0. The blue channel is 255 for
    // blue and for white alike and adds that nothing darker was drawn.
    EXPECT_EQ(at(int(200 * z), int((792 - 200) * z), 0), 255); // no blue square
    EXPECT_EQ(at(int(200 * z), int((792 - 200) * z), 2), 255);
    EXPECT_EQ(at(int(475 * z), int((792 - 475) * z), 1), 0);   // red square drawn
}

} // namespace

namespace {

// Counts the calls a replay makes instead of drawing. super must stay the first member: MuPDF
// handles only the fz_device pointer, and the callbacks cast it back to this struct. The counters
// start at zero because the library allocates derived devices cleared.
struct CountingDevice {
    fz_device super;
    int clips;
    int pops;
    int fills;
    int groups;
    int groupEnds;
};

// The unnamed parameters are there only to match MuPDF's callback type. Groups end through their
// own callback, so they are counted apart from clips and pops.
void countGroup(fz_context *, fz_device *dev, fz_rect, fz_colorspace *, int, int, int, float)
{
    reinterpret_cast<CountingDevice *>(dev)->groups++;
}
void countGroupEnd(fz_context *, fz_device *dev) { reinterpret_cast<CountingDevice *>(dev)->groupEnds++; }

void countClip(fz_context *, fz_device *dev, const fz_path *, int, fz_matrix, fz_rect)
{
    reinterpret_cast<CountingDevice *>(dev)->clips++;
}
void countPop(fz_context *, fz_device *dev) { reinterpret_cast<CountingDevice *>(dev)->pops++; }
void countFill(fz_context *, fz_device *dev, const fz_path *, int, fz_matrix, fz_colorspace *, const float *, float,
               fz_color_params)
{
    reinterpret_cast<CountingDevice *>(dev)->fills++;
}

// Three clips, each with one fill, are recorded: one at 400 to 500, another nested in it, and one
// at 10 to 110. With the view ending at x = 300, only the last clip may reach the device.
TEST_F(DisplayListFixture, ClipOutsideTheScissorIsSkippedWithItsContent)
{
    ASSERT_TRUE(recordContent("q 400 400 100 100 re W n 1 0 0 rg 400 400 100 100 re f "
                              "q 420 420 10 10 re W n 420 420 10 10 re f Q Q "
                              "q 10 10 100 100 re W n 0 0 1 rg 10 10 100 100 re f Q"));
    fz_context *ctx = m_pdf.ctx();
    CountingDevice *dev = nullptr;
    bool ok = true;
    fz_var(dev);
    fz_var(ok);
    fz_try(ctx)
    {
        dev = fz_new_derived_device(ctx, CountingDevice);
        dev->super.clip_path = countClip;
        dev->super.pop_clip = countPop;
        dev->super.fill_path = countFill;
        // Only the left part of the page is in view.
        m_list->replay(&dev->super, fz_identity, fz_make_rect(0, 0, 300, 792), ReplayFilter::All);
        fz_close_device(ctx, &dev->super);
    }
    // No fz_always here: the device holds the counts and must outlive the block on success.
    fz_catch(ctx)
        ok = false;
    ASSERT_TRUE(ok);
    EXPECT_EQ(dev->clips, 1);
    // A skipped clip must take its own pop with it, and the nested clip's pop must not be mistaken
    // for it. Either slip would leave clips and pops unequal.
    EXPECT_EQ(dev->pops, 1);
    EXPECT_EQ(dev->fills, 1);
    fz_drop_device(ctx, &dev->super);
}

// Feeds the recording device by hand instead of going through a PDF, which gives exact control
// over the group boxes and the nesting.
TEST(DisplayListGroups, GroupOutsideTheScissorIsSkippedWithItsContent)
{
    pdf::PdfContext context;
    fz_context *ctx = context.get();
    DisplayList list(ctx);
    fz_device *recorder = nullptr;
    fz_path *square = nullptr;
    CountingDevice *dev = nullptr;
    bool ok = true;
    fz_var(recorder);
    fz_var(square);
    fz_var(dev);
    fz_var(ok);
    fz_try(ctx)
    {
        // One 10 x 10 path is reused for all fills and the clip; the translation passed with each
        // call puts it in place.
        square = fz_new_path(ctx);
        fz_rectto(ctx, square, 0, 0, 10, 10);
        const float black[1] = {0};
        recorder = pagelist::newRecordingDevice(ctx, list);
        // A group far right of the view holding a nested group and a clip,
        // then a group inside the view.
        fz_begin_group(ctx, recorder, fz_make_rect(400, 0, 500, 100), nullptr, 1, 0, 0, 1);
        fz_begin_group(ctx, recorder, fz_make_rect(410, 0, 450, 50), nullptr, 1, 0, 0, 1);
        fz_fill_path(ctx, recorder, square, 0, fz_translate(410, 0), fz_device_gray(ctx), black, 1,
                     fz_default_color_params);
        fz_end_group(ctx, recorder);
        fz_clip_path(ctx, recorder, square, 0, fz_translate(420, 0), fz_infinite_rect);
        fz_fill_path(ctx, recorder, square, 0, fz_translate(420, 0), fz_device_gray(ctx), black, 1,
                     fz_default_color_params);
        fz_pop_clip(ctx, recorder);
        fz_end_group(ctx, recorder);
        fz_begin_group(ctx, recorder, fz_make_rect(0, 0, 100, 100), nullptr, 1, 0, 0, 1);
        fz_fill_path(ctx, recorder, square, 0, fz_identity, fz_device_gray(ctx), black, 1, fz_default_color_params);
        fz_end_group(ctx, recorder);
        // Recording is finished before the list is replayed into the counting device.
        fz_close_device(ctx, recorder);

        dev = fz_new_derived_device(ctx, CountingDevice);
        dev->super.clip_path = countClip;
        dev->super.pop_clip = countPop;
        dev->super.fill_path = countFill;
        dev->super.begin_group = countGroup;
        dev->super.end_group = countGroupEnd;
        list.replay(&dev->super, fz_identity, fz_make_rect(0, 0, 300, 300), ReplayFilter::All);
        fz_close_device(ctx, &dev->super);
    }
    fz_always(ctx)
    {
        // The recorder and the path are temporary, while the list and the counting device are
        // still needed for the checks.
        fz_drop_device(ctx, recorder);
        fz_drop_path(ctx, square);
    }
    fz_catch(ctx)
        ok = false;
    ASSERT_TRUE(ok);
    // Three groups, three fills and one clip were recorded. Skipping must run to the outer group's
    // own end, past the nested group's end and the clip's pop; stopping at the first end would let
    // the clip and a second fill through.
    EXPECT_EQ(dev->groups, 1);
    EXPECT_EQ(dev->groupEnds, 1);
    EXPECT_EQ(dev->fills, 1);
    EXPECT_EQ(dev->clips, 0);
    EXPECT_EQ(dev->pops, 0);
    fz_drop_device(ctx, &dev->super);
}

} // namespace
