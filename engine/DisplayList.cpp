/*
 * Records a page as a flat list of nodes, one per device call, and plays any part of it back to
 * another device. The library's interpreter drives the recording device, whose callbacks measure
 * the object, fill a node with kept references and append it to the list, which owns them from
 * then on. Replay walks the nodes in order and calls the matching device function for those that
 * pass the filter. Containers such as clips, groups, masks and tiles are plain begin and end
 * nodes, so replay has to keep them balanced whenever it skips something.
 */
#include "DisplayList.h"

#include <cstring>
#include <new>

namespace pagelist {

// ---------------------------------------------------------------------------
// Ownership

DisplayList::~DisplayList()
{
    for (DisplayNode &node : m_nodes)
        release(node);
}

// Gives back the references a node holds. The library's drop functions accept null, so a node that
// uses only some of the fields needs no case of its own, and clearing the pointers makes a second
// release of the same node harmless.
void DisplayList::release(DisplayNode &node)
{
    fz_drop_colorspace(m_ctx, node.colorspace);
    fz_drop_path(m_ctx, node.path);
    fz_drop_stroke_state(m_ctx, node.stroke);
    fz_drop_text(m_ctx, node.text);
    fz_drop_image(m_ctx, node.image);
    fz_drop_shade(m_ctx, node.shade);
    fz_drop_default_colorspaces(m_ctx, node.defaultColorspaces);
    node.colorspace = nullptr;
    node.path = nullptr;
    node.stroke = nullptr;
    node.text = nullptr;
    node.image = nullptr;
    node.shade = nullptr;
    node.defaultColorspaces = nullptr;
}

// Takes over the references of the node whether or not it succeeds: on failure they are dropped
// here, so callers have nothing to clean up.
bool DisplayList::append(DisplayNode &&node)
{
    try {
        // The sequence equals the node's index in the list; passes() relies on this when it looks
        // a node up in the selection.
        node.sequence = int(m_nodes.size());
        m_nodes.push_back(std::move(node));
        return true;
    } catch (...) {
        release(node);
        return false;
    }
}

// ---------------------------------------------------------------------------
// Recording device. Every callback builds a node in a C++ helper that cannot
// throw, and raises the library's error only after that helper has returned,
// so no C++ object is alive when the error unwinds through the interpreter.

namespace {

// The library sees only the embedded fz_device, which must stay the first member: recorder() casts
// the device pointer straight back to this struct. The list is borrowed and has to outlive the
// device.
struct RecordingDevice {
    fz_device super;
    DisplayList *list;
    int maskDepth; // > 0 while a soft mask is being defined
    int tileDepth; // > 0 inside a tile cell
};

RecordingDevice *recorder(fz_device *dev) { return reinterpret_cast<RecordingDevice *>(dev); }

// State handed through the library's path walker: where the floats go, and whether storing them
// has failed.
struct PathItems {
    std::vector<float> *items;
    bool failed;
};

// Runs below the library's C code, which an exception must not cross, so a failed insert only sets
// the flag. Later calls then do nothing, and recordPath checks the flag after the walk.
void pushItems(void *arg, std::initializer_list<float> values)
{
    auto *out = static_cast<PathItems *>(arg);
    if (out->failed)
        return;
    try {
        out->items->insert(out->items->end(), values);
    } catch (...) {
        out->failed = true;
    }
}

// The items are one flat float array, each operator followed by its coordinates: a move or line
// takes 3 floats, a curve 7, a close 1. A rectangle thus becomes 3 + 3 * 3 + 1 = 13 floats. The
// coordinates are the path's own, before the node's transform.
void walkMove(fz_context *, void *arg, float x, float y) { pushItems(arg, {float(ItemMove), x, y}); }
void walkLine(fz_context *, void *arg, float x, float y) { pushItems(arg, {float(ItemLine), x, y}); }
void walkCurve(fz_context *, void *arg, float x1, float y1, float x2, float y2, float x3, float y3)
{
    pushItems(arg, {float(ItemCurve), x1, y1, x2, y2, x3, y3});
}
void walkClose(fz_context *, void *arg) { pushItems(arg, {float(ItemClose)}); }

// Rectangles, quads and the shorthand curves are left to fz_walk_path, which
// spells them with the four compulsory callbacks (a rectangle becomes move,
// three lines, close).
const fz_path_walker kItemWalker = {walkMove, walkLine, walkCurve, walkClose, nullptr, nullptr, nullptr, nullptr};

// Copies the colour by value and keeps a reference to its colour space. Without a colour space the
// count is 0 and no component is copied; clips rely on this when they pass null for both. The cap
// limits the count as well as the copy that follows.
void setColor(fz_context *ctx, DisplayNode &node, fz_colorspace *cs, const float *color, float alpha,
              fz_color_params params)
{
    node.colorspace = fz_keep_colorspace(ctx, cs);
    node.colorCount = cs ? fz_colorspace_n(ctx, cs) : 0;
    if (node.colorCount > FZ_MAX_COLORS)
        node.colorCount = FZ_MAX_COLORS;
    if (color)
        std::memcpy(node.color, color, sizeof(float) * size_t(node.colorCount));
    node.alpha = alpha;
    node.colorParams = params;
}

// Appends the node to the list; false when memory ran out. Must not throw.
bool commit(fz_device *dev, DisplayNode &node)
{
    RecordingDevice *rec = recorder(dev);
    // Taken from the depths at this moment, so the order matters in the callbacks: begin callbacks
    // raise their depth after committing and end callbacks lower it before. Both ends of an
    // outermost mask or tile are therefore not nested, while everything between them is.
    node.nested = rec->maskDepth > 0 || rec->tileDepth > 0;
    return rec->list->append(std::move(node));
}

// Common part of the four path callbacks. The caller measures the box beforehand; the path is
// stored twice, as the library's object for replay and as plain items.
bool recordPath(fz_context *ctx, fz_device *dev, NodeKind kind, const fz_path *path, int evenOdd,
                const fz_stroke_state *stroke, fz_matrix ctm, fz_rect scissor, fz_colorspace *cs,
                const float *color, float alpha, fz_color_params params, fz_rect box)
{
    DisplayNode node;
    node.kind = kind;
    node.transform = ctm;
    node.evenOdd = evenOdd;
    node.area = scissor;
    node.box = box;
    // A stroke has two boxes. The caller's box reaches half a line width beyond the path, while
    // the cull box uses the library's stroke bounds, which leave room for mitred joins that stick
    // out further. Culling with the narrower box could drop a stroke whose corner still shows.
    node.cullBox = stroke ? fz_intersect_rect(fz_bound_path(ctx, path, stroke, ctm), scissor) : box;
    PathItems items{&node.items, false};
    fz_walk_path(ctx, path, &kItemWalker, &items);
    // Leaves before any reference has been taken, so there is nothing to release.
    if (items.failed)
        return false;
    node.path = fz_keep_path(ctx, path);
    node.stroke = fz_keep_stroke_state(ctx, stroke);
    setColor(ctx, node, cs, color, alpha, params);
    return commit(dev, node);
}

// Common part of the five text callbacks. The caller's box already allows for the stroke where
// there is one, so it serves for culling too. A null stroke is stored as null.
bool recordText(fz_context *ctx, fz_device *dev, NodeKind kind, const fz_text *text, const fz_stroke_state *stroke,
                fz_matrix ctm, fz_rect scissor, fz_colorspace *cs, const float *color, float alpha,
                fz_color_params params, fz_rect box)
{
    DisplayNode node;
    node.kind = kind;
    node.transform = ctm;
    node.area = scissor;
    node.box = box;
    node.cullBox = box;
    node.text = fz_keep_text(ctx, text);
    node.stroke = fz_keep_stroke_state(ctx, stroke);
    setColor(ctx, node, cs, color, alpha, params);
    return commit(dev, node);
}

bool recordImage(fz_context *ctx, fz_device *dev, NodeKind kind, fz_image *image, fz_matrix ctm, fz_rect scissor,
                 fz_colorspace *cs, const float *color, float alpha, fz_color_params params)
{
    DisplayNode node;
    node.kind = kind;
    node.transform = ctm;
    node.area = scissor;
    // An image fills the unit square of its own space, so its box is that square under the matrix:
    // a matrix of 200 by 100 moved to (50, 60) gives the box 50, 60 to 250, 160.
    node.box = fz_transform_rect(fz_unit_rect, ctm);
    node.cullBox = node.box;
    node.image = fz_keep_image(ctx, image);
    setColor(ctx, node, cs, color, alpha, params);
    return commit(dev, node);
}

bool recordPlain(fz_device *dev, DisplayNode &node) { return commit(dev, node); }

// Does not return: the library jumps to the nearest fz_catch, which for a recording is the one in
// DisplayList::record. Statements after it in a callback run only when the node was stored.
void outOfMemory(fz_context *ctx) { fz_throw(ctx, FZ_ERROR_MEMORY, "cannot record the page: out of memory"); }

void recFillPath(fz_context *ctx, fz_device *dev, const fz_path *path, int evenOdd, fz_matrix ctm,
                 fz_colorspace *cs, const float *color, float alpha, fz_color_params params)
{
    // Measured before recordPath creates its node, because the library may raise an error while
    // measuring. The infinite scissor passed below says that a fill carries no limit of its own;
    // clips arrive as separate nodes.
    const fz_rect box = fz_bound_path(ctx, path, nullptr, ctm);
    if (!recordPath(ctx, dev, NodeKind::FillPath, path, evenOdd, nullptr, ctm, fz_infinite_rect, cs, color, alpha,
                    params, box))
        outOfMemory(ctx);
}

// The drawn extent of a stroke: the path's box widened by half the line width.
fz_rect strokeBox(fz_context *ctx, const fz_path *path, const fz_stroke_state *stroke, fz_matrix ctm)
{
    const fz_rect box = fz_bound_path(ctx, path, nullptr, ctm);
    // A horizontal or vertical line also counts as empty, since its box has no height or width,
    // yet its stroke is visible. Only an inverted box, which holds nothing at all, is returned
    // without widening.
    if (fz_is_empty_rect(box) && (box.x0 > box.x1 || box.y0 > box.y1))
        return box;
    // The line width is in path units, so the matrix expansion converts it. A line from (10, 50)
    // to (110, 50) of width 4 under the identity gives half = 2 and the box 8, 48 to 112, 52.
    // Without a stroke state the width counts as 1.
    const float half = (stroke ? stroke->linewidth : 1.0f) * fz_matrix_expansion(ctm) / 2.0f;
    return fz_make_rect(box.x0 - half, box.y0 - half, box.x1 + half, box.y1 + half);
}

void recStrokePath(fz_context *ctx, fz_device *dev, const fz_path *path, const fz_stroke_state *stroke,
                   fz_matrix ctm, fz_colorspace *cs, const float *color, float alpha, fz_color_params params)
{
    const fz_rect box = strokeBox(ctx, path, stroke, ctm);
    if (!recordPath(ctx, dev, NodeKind::StrokePath, path, 0, stroke, ctm, fz_infinite_rect, cs, color, alpha, params,
                    box))
        outOfMemory(ctx);
}

void recClipPath(fz_context *ctx, fz_device *dev, const fz_path *path, int evenOdd, fz_matrix ctm, fz_rect scissor)
{
    // A clip can show nothing outside its scissor, so the smaller common box is kept. This makes
    // it more likely that replay can drop the clip with its content.
    const fz_rect box = fz_intersect_rect(fz_bound_path(ctx, path, nullptr, ctm), scissor);
    if (!recordPath(ctx, dev, NodeKind::ClipPath, path, evenOdd, nullptr, ctm, scissor, nullptr, nullptr, 1.0f,
                    fz_default_color_params, box))
        outOfMemory(ctx);
}

void recClipStrokePath(fz_context *ctx, fz_device *dev, const fz_path *path, const fz_stroke_state *stroke,
                       fz_matrix ctm, fz_rect scissor)
{
    // The scissor cuts the box only after the stroke has widened it; the other way round the box
    // could reach past the scissor again.
    const fz_rect box = fz_intersect_rect(strokeBox(ctx, path, stroke, ctm), scissor);
    if (!recordPath(ctx, dev, NodeKind::ClipStrokePath, path, 0, stroke, ctm, scissor, nullptr, nullptr, 1.0f,
                    fz_default_color_params, box))
        outOfMemory(ctx);
}

void recFillText(fz_context *ctx, fz_device *dev, const fz_text *text, fz_matrix ctm, fz_colorspace *cs,
                 const float *color, float alpha, fz_color_params params)
{
    const fz_rect box = fz_bound_text(ctx, text, nullptr, ctm);
    if (!recordText(ctx, dev, NodeKind::FillText, text, nullptr, ctm, fz_infinite_rect, cs, color, alpha, params, box))
        outOfMemory(ctx);
}

void recStrokeText(fz_context *ctx, fz_device *dev, const fz_text *text, const fz_stroke_state *stroke,
                   fz_matrix ctm, fz_colorspace *cs, const float *color, float alpha, fz_color_params params)
{
    // With the stroke passed in, the library's bounds include the outline's width, so no separate
    // widening as in strokeBox is needed.
    const fz_rect box = fz_bound_text(ctx, text, stroke, ctm);
    if (!recordText(ctx, dev, NodeKind::StrokeText, text, stroke, ctm, fz_infinite_rect, cs, color, alpha, params,
                    box))
        outOfMemory(ctx);
}

void recClipText(fz_context *ctx, fz_device *dev, const fz_text *text, fz_matrix ctm, fz_rect scissor)
{
    const fz_rect box = fz_intersect_rect(fz_bound_text(ctx, text, nullptr, ctm), scissor);
    if (!recordText(ctx, dev, NodeKind::ClipText, text, nullptr, ctm, scissor, nullptr, nullptr, 1.0f,
                    fz_default_color_params, box))
        outOfMemory(ctx);
}

void recClipStrokeText(fz_context *ctx, fz_device *dev, const fz_text *text, const fz_stroke_state *stroke,
                       fz_matrix ctm, fz_rect scissor)
{
    const fz_rect box = fz_intersect_rect(fz_bound_text(ctx, text, stroke, ctm), scissor);
    if (!recordText(ctx, dev, NodeKind::ClipStrokeText, text, stroke, ctm, scissor, nullptr, nullptr, 1.0f,
                    fz_default_color_params, box))
        outOfMemory(ctx);
}

// Text that the page places without painting it, such as the hidden layer over a scan. It is
// recorded without colour and still counts as text, so a text-only replay delivers it.
void recIgnoreText(fz_context *ctx, fz_device *dev, const fz_text *text, fz_matrix ctm)
{
    const fz_rect box = fz_bound_text(ctx, text, nullptr, ctm);
    if (!recordText(ctx, dev, NodeKind::IgnoreText, text, nullptr, ctm, fz_infinite_rect, nullptr, nullptr, 1.0f,
                    fz_default_color_params, box))
        outOfMemory(ctx);
}

// Shadings bring their own colours, so only alpha and the colour parameters are stored and
// setColor is not used.
bool recordShade(fz_context *ctx, fz_device *dev, fz_shade *shade, fz_matrix ctm, float alpha,
                 fz_color_params params, fz_rect box)
{
    DisplayNode node;
    node.kind = NodeKind::FillShade;
    node.transform = ctm;
    node.box = box;
    node.cullBox = box;
    node.alpha = alpha;
    node.colorParams = params;
    node.shade = fz_keep_shade(ctx, shade);
    return commit(dev, node);
}

void recFillShade(fz_context *ctx, fz_device *dev, fz_shade *shade, fz_matrix ctm, float alpha,
                  fz_color_params params)
{
    const fz_rect box = fz_bound_shade(ctx, shade, ctm);
    if (!recordShade(ctx, dev, shade, ctm, alpha, params, box))
        outOfMemory(ctx);
}

void recFillImage(fz_context *ctx, fz_device *dev, fz_image *image, fz_matrix ctm, float alpha,
                  fz_color_params params)
{
    if (!recordImage(ctx, dev, NodeKind::FillImage, image, ctm, fz_infinite_rect, nullptr, nullptr, alpha, params))
        outOfMemory(ctx);
}

void recFillImageMask(fz_context *ctx, fz_device *dev, fz_image *image, fz_matrix ctm, fz_colorspace *cs,
                      const float *color, float alpha, fz_color_params params)
{
    if (!recordImage(ctx, dev, NodeKind::FillImageMask, image, ctm, fz_infinite_rect, cs, color, alpha, params))
        outOfMemory(ctx);
}

// The box stays the full image area here; the scissor is kept apart in the node's area and handed
// to the device at replay.
void recClipImageMask(fz_context *ctx, fz_device *dev, fz_image *image, fz_matrix ctm, fz_rect scissor)
{
    if (!recordImage(ctx, dev, NodeKind::ClipImageMask, image, ctm, scissor, nullptr, nullptr, 1.0f,
                     fz_default_color_params))
        outOfMemory(ctx);
}

// For nodes that only mark a position. They get no cull box, and replay does not test them against
// the scissor.
bool recordContainer(fz_device *dev, NodeKind kind, fz_rect area)
{
    DisplayNode node;
    node.kind = kind;
    node.area = area;
    node.box = area;
    return recordPlain(dev, node);
}

void recPopClip(fz_context *ctx, fz_device *dev)
{
    if (!recordContainer(dev, NodeKind::PopClip, fz_empty_rect))
        outOfMemory(ctx);
}

// The colour here is the backdrop of the mask, not a paint, which is why alpha is fixed at 1.
bool recordMask(fz_context *ctx, fz_device *dev, fz_rect area, int luminosity, fz_colorspace *cs, const float *bc,
                fz_color_params params)
{
    DisplayNode node;
    node.kind = NodeKind::BeginMask;
    node.area = area;
    node.box = area;
    node.luminosity = luminosity;
    setColor(ctx, node, cs, bc, 1.0f, params);
    return commit(dev, node);
}

void recBeginMask(fz_context *ctx, fz_device *dev, fz_rect area, int luminosity, fz_colorspace *cs, const float *bc,
                  fz_color_params params)
{
    if (!recordMask(ctx, dev, area, luminosity, cs, bc, params))
        outOfMemory(ctx);
    // The nodes up to end_mask define the mask; after end_mask the mask is
    // an ordinary clip closed by pop_clip.
    recorder(dev)->maskDepth++;
}

void recEndMask(fz_context *ctx, fz_device *dev)
{
    RecordingDevice *rec = recorder(dev);
    // Lowered before the node is recorded, so that end_mask sits on the same level as its
    // begin_mask. The test keeps an unmatched end_mask from making the depth negative, which would
    // hide the nesting of the next mask.
    if (rec->maskDepth > 0)
        rec->maskDepth--;
    if (!recordContainer(dev, NodeKind::EndMask, fz_empty_rect))
        outOfMemory(ctx);
}

// Groups leave both depths alone: drawings inside a group stay independent nodes that replay can
// filter and cull one by one, unlike those in a mask or tile.
bool recordGroup(fz_device *dev, fz_rect area, fz_colorspace *cs, int isolated, int knockout, int blendmode,
                 float alpha, fz_context *ctx)
{
    DisplayNode node;
    node.kind = NodeKind::BeginGroup;
    node.area = area;
    node.box = area;
    node.colorspace = fz_keep_colorspace(ctx, cs);
    node.isolated = isolated;
    node.knockout = knockout;
    node.blendmode = blendmode;
    node.alpha = alpha;
    return commit(dev, node);
}

void recBeginGroup(fz_context *ctx, fz_device *dev, fz_rect area, fz_colorspace *cs, int isolated, int knockout,
                   int blendmode, float alpha)
{
    if (!recordGroup(dev, area, cs, isolated, knockout, blendmode, alpha, ctx))
        outOfMemory(ctx);
}

void recEndGroup(fz_context *ctx, fz_device *dev)
{
    if (!recordContainer(dev, NodeKind::EndGroup, fz_empty_rect))
        outOfMemory(ctx);
}

// Area and view stay in the pattern's own space, because replay hands them on together with the
// combined matrix. The box is one cell's view in page coordinates.
bool recordTile(fz_device *dev, fz_rect area, fz_rect view, float xstep, float ystep, fz_matrix ctm, int id)
{
    DisplayNode node;
    node.kind = NodeKind::BeginTile;
    node.area = area;
    node.view = view;
    node.xstep = xstep;
    node.ystep = ystep;
    node.transform = ctm;
    node.tileId = id;
    node.box = fz_transform_rect(view, ctm);
    return commit(dev, node);
}

int recBeginTile(fz_context *ctx, fz_device *dev, fz_rect area, fz_rect view, float xstep, float ystep, fz_matrix ctm,
                 int id)
{
    if (!recordTile(dev, area, view, xstep, ystep, ctm, id))
        outOfMemory(ctx);
    // Raised after begin_tile has been stored, so the tile node itself stays outside its own cell.
    // A count instead of a flag is needed because a cell can contain further tiles.
    recorder(dev)->tileDepth++;
    return 0; // record the cell's content
}

void recEndTile(fz_context *ctx, fz_device *dev)
{
    RecordingDevice *rec = recorder(dev);
    // Same order as in recEndMask: lower first, then record, so that the end node matches its
    // begin node.
    if (rec->tileDepth > 0)
        rec->tileDepth--;
    if (!recordContainer(dev, NodeKind::EndTile, fz_empty_rect))
        outOfMemory(ctx);
}

bool recordFlags(fz_device *dev, int set, int clear)
{
    DisplayNode node;
    node.kind = NodeKind::RenderFlags;
    node.flagsSet = set;
    node.flagsClear = clear;
    return recordPlain(dev, node);
}

void recRenderFlags(fz_context *ctx, fz_device *dev, int set, int clear)
{
    if (!recordFlags(dev, set, clear))
        outOfMemory(ctx);
}

bool recordDefaults(fz_context *ctx, fz_device *dev, fz_default_colorspaces *defaults)
{
    DisplayNode node;
    node.kind = NodeKind::DefaultColorspaces;
    node.defaultColorspaces = fz_keep_default_colorspaces(ctx, defaults);
    return recordPlain(dev, node);
}

void recSetDefaultColorspaces(fz_context *ctx, fz_device *dev, fz_default_colorspaces *defaults)
{
    if (!recordDefaults(ctx, dev, defaults))
        outOfMemory(ctx);
}

// The name is copied, since the library's string need not outlive the callback. That copy can
// throw and happens before commit, hence the catch of its own; the node holds no references yet. A
// null name, as at the end of a layer, becomes an empty one.
bool recordLayer(fz_device *dev, NodeKind kind, const char *name)
{
    DisplayNode node;
    node.kind = kind;
    try {
        node.layerName = name ? name : "";
    } catch (...) {
        return false;
    }
    return recordPlain(dev, node);
}

void recBeginLayer(fz_context *ctx, fz_device *dev, const char *name)
{
    if (!recordLayer(dev, NodeKind::BeginLayer, name))
        outOfMemory(ctx);
}

void recEndLayer(fz_context *ctx, fz_device *dev)
{
    if (!recordLayer(dev, NodeKind::EndLayer, nullptr))
        outOfMemory(ctx);
}

} // namespace

// Raises a library error when the device cannot be allocated, so call it inside fz_try. The
// derived device starts zeroed, which is what sets both depths to 0.
fz_device *newRecordingDevice(fz_context *ctx, DisplayList &list)
{
    RecordingDevice *dev = fz_new_derived_device(ctx, RecordingDevice);
    dev->list = &list;
    dev->super.fill_path = recFillPath;
    dev->super.stroke_path = recStrokePath;
    dev->super.clip_path = recClipPath;
    dev->super.clip_stroke_path = recClipStrokePath;
    dev->super.fill_text = recFillText;
    dev->super.stroke_text = recStrokeText;
    dev->super.clip_text = recClipText;
    dev->super.clip_stroke_text = recClipStrokeText;
    dev->super.ignore_text = recIgnoreText;
    dev->super.fill_shade = recFillShade;
    dev->super.fill_image = recFillImage;
    dev->super.fill_image_mask = recFillImageMask;
    dev->super.clip_image_mask = recClipImageMask;
    dev->super.pop_clip = recPopClip;
    dev->super.begin_mask = recBeginMask;
    dev->super.end_mask = recEndMask;
    dev->super.begin_group = recBeginGroup;
    dev->super.end_group = recEndGroup;
    dev->super.begin_tile = recBeginTile;
    dev->super.end_tile = recEndTile;
    dev->super.render_flags = recRenderFlags;
    dev->super.set_default_colorspaces = recSetDefaultColorspaces;
    dev->super.begin_layer = recBeginLayer;
    dev->super.end_layer = recEndLayer;
    return &dev->super;
}

// Runs the page through a recording device and turns a library error into false. Nodes stored
// before the error stay in the list, and a further call appends to what is there.
bool DisplayList::record(fz_page *page)
{
    fz_context *ctx = m_ctx;
    fz_device *dev = nullptr;
    bool ok = true;
    // Both variables change inside fz_try, which is built on setjmp; without fz_var their values
    // could be lost after the jump.
    fz_var(dev);
    fz_var(ok);
    fz_try(ctx)
    {
        dev = newRecordingDevice(ctx, *this);
        // Recording with the identity matrix leaves every transform and area in page space, so the
        // same list can be replayed at any scale or offset.
        fz_run_page(ctx, page, dev, fz_identity, nullptr);
        // Closing ends the recording properly and may itself raise an error, so it belongs inside
        // the try; the drop below runs in either case.
        fz_close_device(ctx, dev);
    }
    fz_always(ctx)
        fz_drop_device(ctx, dev);
    fz_catch(ctx)
        ok = false;
    return ok;
}

// ---------------------------------------------------------------------------
// Replay

namespace {

// The kinds that the replay filter and the cull box decide on individually. Ignored text belongs
// here although it paints nothing; structure, flag and layer nodes do not.
bool isDrawing(NodeKind kind)
{
    switch (kind) {
    case NodeKind::FillPath:
    case NodeKind::StrokePath:
    case NodeKind::FillText:
    case NodeKind::StrokeText:
    case NodeKind::IgnoreText:
    case NodeKind::FillShade:
    case NodeKind::FillImage:
    case NodeKind::FillImageMask:
        return true;
    default:
        return false;
    }
}

// Nodes whose effect lasts until a matching pop_clip.
bool opensClip(NodeKind kind)
{
    switch (kind) {
    case NodeKind::ClipPath:
    case NodeKind::ClipStrokePath:
    case NodeKind::ClipText:
    case NodeKind::ClipStrokeText:
    case NodeKind::ClipImageMask:
    case NodeKind::BeginMask:
        return true;
    default:
        return false;
    }
}

bool isTextKind(NodeKind kind)
{
    // Text used as a clip is not included: it shapes other content and is no output of its own.
    return kind == NodeKind::FillText || kind == NodeKind::StrokeText || kind == NodeKind::IgnoreText;
}

// Whether a drawing node runs under the filter. Nested nodes belong to their
// container (mask definition, tile cell) and always run with it.
bool passes(const DisplayNode &node, ReplayFilter filter, const std::vector<char> *selected)
{
    // A mask or cell with some parts left out would draw something else, so its content is not
    // filtered. A text-only replay leaves it out completely, because it sends no containers
    // either.
    if (node.nested)
        return filter != ReplayFilter::TextOnly;
    switch (filter) {
    case ReplayFilter::All:
        // Nodes whose disposition was changed after recording are left to someone else to draw and
        // are skipped here. Only the Selected filter disregards the disposition.
        return node.disposition == DrawnInBackground;
    case ReplayFilter::TextOnly:
        return isTextKind(node.kind);
    case ReplayFilter::NonText:
        return !isTextKind(node.kind) && node.disposition == DrawnInBackground;
    case ReplayFilter::Selected:
        // The selection holds one flag per sequence number. A missing selection, or one shorter
        // than the list, means not selected.
        return selected && size_t(node.sequence) < selected->size() && (*selected)[size_t(node.sequence)];
    }
    return false;
}

void runNode(fz_context *ctx, fz_device *dev, const DisplayNode &node, fz_matrix ctm, int *skipTile)
{
    // The recorded matrix applies first and leads to page space, then ctm leads to the device.
    // Scissors and group areas are already in page space, so below they are transformed by ctm
    // alone.
    const fz_matrix m = fz_concat(node.transform, ctm);
    switch (node.kind) {
    case NodeKind::FillPath:
        fz_fill_path(ctx, dev, node.path, node.evenOdd, m, node.colorspace, node.color, node.alpha, node.colorParams);
        break;
    case NodeKind::StrokePath:
        fz_stroke_path(ctx, dev, node.path, node.stroke, m, node.colorspace, node.color, node.alpha,
                       node.colorParams);
        break;
    case NodeKind::ClipPath:
        fz_clip_path(ctx, dev, node.path, node.evenOdd, m, fz_transform_rect(node.area, ctm));
        break;
    case NodeKind::ClipStrokePath:
        fz_clip_stroke_path(ctx, dev, node.path, node.stroke, m, fz_transform_rect(node.area, ctm));
        break;
    case NodeKind::FillText:
        fz_fill_text(ctx, dev, node.text, m, node.colorspace, node.color, node.alpha, node.colorParams);
        break;
    case NodeKind::StrokeText:
        fz_stroke_text(ctx, dev, node.text, node.stroke, m, node.colorspace, node.color, node.alpha,
                       node.colorParams);
        break;
    case NodeKind::ClipText:
        fz_clip_text(ctx, dev, node.text, m, fz_transform_rect(node.area, ctm));
        break;
    case NodeKind::ClipStrokeText:
        fz_clip_stroke_text(ctx, dev, node.text, node.stroke, m, fz_transform_rect(node.area, ctm));
        break;
    case NodeKind::IgnoreText:
        fz_ignore_text(ctx, dev, node.text, m);
        break;
    case NodeKind::FillShade:
        fz_fill_shade(ctx, dev, node.shade, m, node.alpha, node.colorParams);
        break;
    case NodeKind::FillImage:
        fz_fill_image(ctx, dev, node.image, m, node.alpha, node.colorParams);
        break;
    case NodeKind::FillImageMask:
        fz_fill_image_mask(ctx, dev, node.image, m, node.colorspace, node.color, node.alpha, node.colorParams);
        break;
    case NodeKind::ClipImageMask:
        fz_clip_image_mask(ctx, dev, node.image, m, fz_transform_rect(node.area, ctm));
        break;
    case NodeKind::PopClip:
        fz_pop_clip(ctx, dev);
        break;
    case NodeKind::BeginMask:
        fz_begin_mask(ctx, dev, fz_transform_rect(node.area, ctm), node.luminosity, node.colorspace, node.color,
                      node.colorParams);
        break;
    case NodeKind::EndMask:
        fz_end_mask(ctx, dev);
        break;
    case NodeKind::BeginGroup:
        fz_begin_group(ctx, dev, fz_transform_rect(node.area, ctm), node.colorspace, node.isolated, node.knockout,
                       node.blendmode, node.alpha);
        break;
    case NodeKind::EndGroup:
        fz_end_group(ctx, dev);
        break;
    case NodeKind::BeginTile:
        // A device that already holds the cell (cached by id) draws it at
        // once; the cell's content is then skipped up to its end_tile.
        if (fz_begin_tile_id(ctx, dev, node.area, node.view, node.xstep, node.ystep, m, node.tileId))
            *skipTile = 1;
        break;
    case NodeKind::EndTile:
        fz_end_tile(ctx, dev);
        break;
    case NodeKind::RenderFlags:
        fz_render_flags(ctx, dev, node.flagsSet, node.flagsClear);
        break;
    case NodeKind::DefaultColorspaces:
        fz_set_default_colorspaces(ctx, dev, node.defaultColorspaces);
        break;
    case NodeKind::BeginLayer:
        fz_begin_layer(ctx, dev, node.layerName.c_str());
        break;
    case NodeKind::EndLayer:
        fz_end_layer(ctx, dev);
        break;
    }
}

} // namespace

// For each node that opens a group, clip or mask, the index of the node that closes it, and -1 for
// the rest. The list group, clip, fill, pop, end group gives 4, 3, -1, -1, -1. A mask is paired
// with its pop_clip, not with its end_mask.
const std::vector<int> &DisplayList::containerEnds() const
{
    // The result is cached until the list grows; equal sizes mean that no node was appended since
    // it was built.
    if (m_containerEnds.size() == m_nodes.size())
        return m_containerEnds;
    // A stack of the open containers; a close that does not match the open
    // container on top (a damaged stream) leaves both without an end, and
    // they are then never skipped.
    m_containerEnds.assign(m_nodes.size(), -1);
    std::vector<int> open;
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        const NodeKind kind = m_nodes[i].kind;
        if (kind == NodeKind::BeginGroup || opensClip(kind)) {
            open.push_back(int(i));
        } else if (kind == NodeKind::EndGroup || kind == NodeKind::PopClip) {
            if (open.empty())
                continue;
            const int start = open.back();
            open.pop_back();
            // True when both are group nodes or neither is. On a mismatch the opener has already
            // left the stack, so containers further out can still find their ends.
            const bool matches = (m_nodes[size_t(start)].kind == NodeKind::BeginGroup) == (kind == NodeKind::EndGroup);
            if (matches)
                m_containerEnds[size_t(start)] = int(i);
        }
    }
    return m_containerEnds;
}

// The scissor is in device space, that is after ctm, and an infinite one turns culling off. The
// selection is read only for the Selected filter.
void DisplayList::replay(fz_device *dev, fz_matrix ctm, fz_rect scissor, ReplayFilter filter,
                         const std::vector<char> *selected) const
{
    fz_context *ctx = m_ctx;
    const bool cull = !fz_is_infinite_rect(scissor);
    // Nested nodes are never culled: a tile cell is repeated at other places, so the position of
    // its recorded content does not tell where it shows.
    const auto outside = [&](const DisplayNode &node) {
        return cull && !node.nested
               && fz_is_empty_rect(fz_intersect_rect(fz_transform_rect(node.cullBox, ctm), scissor));
    };
    const size_t count = m_nodes.size();
    // drawnBefore[i]: how many of the nodes before i this replay draws (a
    // tile counts as drawing). A group or clip with none drawn inside it is
    // skipped with its content: it would only cost the device its work (a
    // page-sized group pixmap for each of a thousand region pictures).
    std::vector<int> drawnBefore;
    const std::vector<int> *ends = nullptr;
    if (filter != ReplayFilter::TextOnly) {
        ends = &containerEnds();
        // One entry more than there are nodes, so that entry i + 1 exists for the last node too.
        drawnBefore.resize(count + 1, 0);
        for (size_t i = 0; i < count; ++i) {
            const DisplayNode &node = m_nodes[i];
            const bool drawn = node.kind == NodeKind::BeginTile
                               || (isDrawing(node.kind) && passes(node, filter, selected) && !outside(node));
            drawnBefore[i + 1] = drawnBefore[i] + (drawn ? 1 : 0);
        }
    }
    const auto drawsNothing = [&](size_t start) {
        const int end = (*ends)[start];
        // Compares the counts just after the opener and at its end. With the opener at 2 and the
        // end at 5, equal entries 3 and 5 mean that neither node 3 nor node 4 is drawn. A
        // container without a known end is kept.
        return end >= 0 && drawnBefore[size_t(end)] == drawnBefore[start + 1];
    };
    // A transparency group draws nothing outside its area.
    const auto groupOutside = [&](const DisplayNode &node) {
        // Uses the area since groups are recorded without a cull box.
        return cull && !node.nested && !fz_is_infinite_rect(node.area)
               && fz_is_empty_rect(fz_intersect_rect(fz_transform_rect(node.area, ctm), scissor));
    };
    int tileSkip = 0; // > 0 while skipping the content of a cached tile
    int clipSkip = 0; // > 0 while skipping a clip whose end is unknown
    for (size_t i = 0; i < count; ++i) {
        const DisplayNode &node = m_nodes[i];
        // A cell may contain tiles of its own, so begins and ends are counted. Only the end_tile
        // that brings the count to 0 is run, because the device did receive the matching
        // begin_tile.
        if (tileSkip > 0) {
            if (node.kind == NodeKind::BeginTile)
                ++tileSkip;
            else if (node.kind == NodeKind::EndTile && --tileSkip == 0)
                runNode(ctx, dev, node, ctm, &tileSkip);
            continue;
        }
        if (clipSkip > 0) {
            // Nothing drawn inside an invisible clip can show; skip up to the
            // clip's own pop.
            if (opensClip(node.kind))
                ++clipSkip;
            else if (node.kind == NodeKind::PopClip)
                --clipSkip;
            // The pop that ends the skip is swallowed as well: the clip was never sent, and an
            // extra pop would close an outer one.
            continue;
        }
        // This also keeps the container tests below from being reached without their tables, which
        // are not built for a text-only replay.
        if (filter == ReplayFilter::TextOnly && !isTextKind(node.kind))
            continue; // the text device has no use for containers
        const bool container = node.kind == NodeKind::BeginGroup || opensClip(node.kind);
        // Nested containers are left alone, so that a mask definition or a cell reaches the device
        // whole.
        if (container && !node.nested && (*ends)[i] >= 0
            && (drawsNothing(i) || (node.kind == NodeKind::BeginGroup && groupOutside(node)))) {
            // The loop's own increment then steps past the closing node, so neither the opener nor
            // its end reaches the device.
            i = size_t((*ends)[i]); // past the container's own end
            continue;
        }
        if (isDrawing(node.kind)) {
            if (!passes(node, filter, selected) || outside(node))
                continue;
        } else if (opensClip(node.kind) && node.kind != NodeKind::BeginMask && outside(node)) {
            // The clip's shape lies outside the scissor although something inside passed its own
            // test. Masks are excluded above because they are recorded without a cull box.
            clipSkip = 1;
            continue;
        }
        // Reached by drawings that passed, by containers that are kept, and by closing, flag,
        // colour space and layer nodes, which run unconditionally unless a skipped container holds
        // them.
        runNode(ctx, dev, node, ctm, &tileSkip);
    }
}

} // namespace pagelist
