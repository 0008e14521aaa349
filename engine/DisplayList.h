#pragma once
// The page recorded once, as one node per device call, and replayed as often
// as the page needs: text extraction, table detection, region grouping,
// region pictures and the background picture all read the same nodes.
//
// A node keeps every argument of its call alive (paths, texts, images,
// shades, colour spaces), its box in page points (the list is recorded with
// the identity transform, so the box is the call's own bounds) and two words
// the analysis passes write: `disposition` (0 drawn into the background,
// 1 table rule, 2 underline, 4 path kept out of the background, 5 picture
// kept out of the background) and `areaMark` (used by table detection).
//
// Replaying concatenates the caller's transform to each node's transform, so
// a list recorded at identity and replayed at a 300-dpi scale draws the same
// pixels as running the page straight into the drawing device.

#include <QList>

#include <string>
#include <vector>

extern "C" {
#include <mupdf/fitz.h>
}

namespace pagelist {

// The kind of a node: one per device call, numbered as table detection reads
// them (0 fill path, 1 stroke path, 4 fill text, 5 stroke text).
enum class NodeKind : int {
    FillPath = 0,
    StrokePath = 1,
    ClipPath = 2,
    ClipStrokePath = 3,
    FillText = 4,
    StrokeText = 5,
    ClipText = 6,
    ClipStrokeText = 7,
    IgnoreText = 8,
    FillShade = 9,
    FillImage = 10,
    FillImageMask = 11,
    ClipImageMask = 12,
    PopClip = 13,
    BeginMask = 14,
    EndMask = 15,
    BeginGroup = 16,
    EndGroup = 17,
    BeginTile = 18,
    EndTile = 19,
    RenderFlags = 20,
    DefaultColorspaces = 21,
    BeginLayer = 22,
    EndLayer = 23,
};

// Path items: an item is its kind followed by its coordinates, all stored as
// floats: move (0, x, y), line (1, x, y), curve (2, six floats), close (3).
// A rectangle operator is stored as move, three lines and close. The item
// count of a path is items.size() (a move counts 3, a close 1).
enum PathItem : int { ItemMove = 0, ItemLine = 1, ItemCurve = 2, ItemClose = 3 };

enum Disposition : int {
    DrawnInBackground = 0,
    TableRule = 1,
    Underline = 2,
    PathKeptOut = 4,
    PictureKeptOut = 5,
};

struct DisplayNode {
    int sequence = 0;
    int disposition = DrawnInBackground;
    int areaMark = 0;
    NodeKind kind = NodeKind::FillPath;
    // Inside a soft-mask definition or a tile cell: the node is part of its
    // container, not a mark of its own on the page, so the analysis passes
    // leave it alone and it is always replayed with its container.
    bool nested = false;
    // Bounds in page points. A stroke's box is its path's box widened by
    // half the line width (the drawn extent the analysis wants); cullBox is
    // the library's conservative bound (miter spikes included) for culling.
    fz_rect box = fz_empty_rect;
    fz_rect cullBox = fz_empty_rect;
    std::vector<float> items;       // path items of path nodes
    fz_matrix transform = fz_identity;
    fz_colorspace *colorspace = nullptr;
    float color[FZ_MAX_COLORS] = {};
    int colorCount = 0;
    float alpha = 1.0f;
    fz_color_params colorParams = {};

    // Arguments of the call, kept alive by the list.
    fz_path *path = nullptr;
    fz_stroke_state *stroke = nullptr;
    fz_text *text = nullptr;
    fz_image *image = nullptr;
    fz_shade *shade = nullptr;
    fz_default_colorspaces *defaultColorspaces = nullptr;
    int evenOdd = 0;
    fz_rect area = fz_empty_rect;  // clip scissor, mask/group area, tile area
    fz_rect view = fz_empty_rect;  // tile view
    float xstep = 0.0f;
    float ystep = 0.0f;
    int tileId = 0;
    int luminosity = 0;
    int isolated = 0;
    int knockout = 0;
    int blendmode = 0;
    int flagsSet = 0;
    int flagsClear = 0;
    std::string layerName;

    bool isPath() const { return kind == NodeKind::FillPath || kind == NodeKind::StrokePath; }
    bool isText() const { return kind == NodeKind::FillText || kind == NodeKind::StrokeText; }
    bool isPicture() const { return kind == NodeKind::FillImage; }
};

// Which nodes a replay runs. Except for TextOnly, containers (clips, masks,
// groups, tiles, layers) always run so that the nesting stays intact.
enum class ReplayFilter {
    All,        // every node whose disposition is 0
    TextOnly,   // fill, stroke and ignored (invisible) text of the page itself, nothing else
    NonText,    // everything but those text nodes, disposition 0 only
    Selected,   // the nodes flagged in `selected` (by sequence), regardless of disposition
};

class DisplayList {
public:
    explicit DisplayList(fz_context *ctx) : m_ctx(ctx) {}
    ~DisplayList();
    DisplayList(const DisplayList &) = delete;
    DisplayList &operator=(const DisplayList &) = delete;

    // Runs the page once into a recording device at the identity transform.
    // False (with the library's message raised on its error channel) when the
    // page cannot be interpreted.
    bool record(fz_page *page);

    // Replays the nodes into dev with transform ctm. Nodes whose transformed
    // box lies outside scissor (device space) are skipped. With the Selected
    // filter, selected[sequence] tells which drawing nodes run. Raises the
    // library's errors (call it inside fz_try).
    void replay(fz_device *dev, fz_matrix ctm, fz_rect scissor, ReplayFilter filter,
                const std::vector<char> *selected = nullptr) const;

    std::vector<DisplayNode> &nodes() { return m_nodes; }
    const std::vector<DisplayNode> &nodes() const { return m_nodes; }
    fz_context *context() const { return m_ctx; }

    // Appends a node; used by the recording device. Takes the references the
    // node already holds. False when memory runs out (the node is released).
    bool append(DisplayNode &&node);

private:
    void release(DisplayNode &node);
    // For each group or clip node the index of the node that closes it
    // (end_group, pop_clip), -1 for every other node; worked out on first use.
    const std::vector<int> &containerEnds() const;

    fz_context *m_ctx;
    std::vector<DisplayNode> m_nodes;
    mutable std::vector<int> m_containerEnds;
};

// A recording device on the list; exposed for tests that record a device
// stream of their own.
fz_device *newRecordingDevice(fz_context *ctx, DisplayList &list);

} // namespace pagelist
