/*
 * Records a page's drawing as a list of VectorCommand values by running it through a MuPDF device
 * made of plain callbacks. collectPageCommands creates the device, points it at the caller's
 * vector and runs the page; the fill, stroke and text callbacks go through recordPath or
 * recordText, which append one command and then complete it. For paths a walker adds the segments
 * to that same command. The callbacks are called from C code, so an allocation failure while
 * appending a command becomes a flag on the device, read once the run is over.
 */
#include "PathCollector.h"

#include <mupdf/fitz.h>

#include <new>

namespace {

using layout::CommandKind;
using layout::PathItem;
using layout::PathItemKind;
using layout::VectorCommand;

// The fz_device must stay the first member, because the callbacks receive a pointer to it and cast
// that back to CollectorDevice. The library allocates the struct without running a constructor, so
// the other members must be plain types set by hand.
struct CollectorDevice {
    fz_device super;
    std::vector<VectorCommand> *out;
    bool failed; // an allocation failed on the C++ side
};

// Appends a command; nullptr when the vector cannot grow. No exception may
// cross the library's C frames.
VectorCommand *appendCommand(CollectorDevice *dev, CommandKind kind, fz_rect box)
{
    try {
        VectorCommand &c = dev->out->emplace_back();
        c.kind = kind;
        c.box = layout::Box{box.x0, box.y0, box.x1, box.y1};
        // The pointer leads into the vector and holds only until the next append, which may move
        // the elements. Callers finish one command before another starts.
        return &c;
    } catch (const std::bad_alloc &) {
        dev->failed = true;
        return nullptr;
    }
}

// Shared body of the walker callbacks; arg is the command that recordPath gave to fz_walk_path. A
// move or line brings two coordinates, a curve six and a close none, so item.c needs room for six.
void appendItem(void *arg, PathItemKind kind, std::initializer_list<float> coords)
{
    auto *c = static_cast<VectorCommand *>(arg);
    try {
        PathItem item;
        item.kind = kind;
        int i = 0;
        for (float v : coords)
            item.c[i++] = v;
        c->path.push_back(item);
    } catch (const std::bad_alloc &) {
        c->path.clear();
    }
}

void walkMove(fz_context *, void *arg, float x, float y) { appendItem(arg, PathItemKind::Move, {x, y}); }
void walkLine(fz_context *, void *arg, float x, float y) { appendItem(arg, PathItemKind::Line, {x, y}); }
void walkCurve(fz_context *, void *arg, float x1, float y1, float x2, float y2, float x3, float y3)
{
    appendItem(arg, PathItemKind::Curve, {x1, y1, x2, y2, x3, y3});
}
void walkClose(fz_context *, void *arg) { appendItem(arg, PathItemKind::Close, {}); }

// Only the four basic callbacks: the library then spells rectangles as move,
// three lines and a close, and quadratic curves as curves.
const fz_path_walker kWalker = {walkMove, walkLine, walkCurve, walkClose, nullptr, nullptr, nullptr, nullptr};

void setColour(fz_context *ctx, VectorCommand *c, fz_colorspace *cs, const float *color, float alpha,
               fz_color_params params)
{
    float rgb[3] = {0, 0, 0};
    // Without a colour space the command is black with the given alpha.
    if (cs)
        fz_convert_color(ctx, cs, color, fz_device_rgb(ctx), rgb, nullptr, params);
    c->colour = layout::Rgba{rgb[0], rgb[1], rgb[2], alpha};
}

void recordPath(fz_context *ctx, fz_device *dev_, CommandKind kind, const fz_path *path, const fz_stroke_state *stroke,
                fz_matrix ctm, fz_colorspace *cs, const float *color, float alpha, fz_color_params params)
{
    auto *dev = reinterpret_cast<CollectorDevice *>(dev_);
    // The box is in page space and includes the stroke's width, while the walked points stay in
    // path space. With a ctm that scales by 2, a point (10, 20) is stored unchanged but lies at
    // (20, 40) in the box's terms, so readers must apply c->transform.
    const fz_rect box = fz_bound_path(ctx, path, stroke, ctm);
    VectorCommand *c = appendCommand(dev, kind, box);
    if (!c)
        return;
    c->transform = layout::Transform{ctm.a, ctm.b, ctm.c, ctm.d, ctm.e, ctm.f};
    // The width is in path units too, before the transform; 0 marks a fill.
    c->lineWidth = stroke ? stroke->linewidth : 0.0f;
    setColour(ctx, c, cs, color, alpha, params);
    fz_walk_path(ctx, path, &kWalker, c);
}

// The unnamed int is the even-odd flag, which is not recorded.
void fillPath(fz_context *ctx, fz_device *dev, const fz_path *path, int, fz_matrix ctm, fz_colorspace *cs,
              const float *color, float alpha, fz_color_params params)
{
    recordPath(ctx, dev, CommandKind::FillPath, path, nullptr, ctm, cs, color, alpha, params);
}

void strokePath(fz_context *ctx, fz_device *dev, const fz_path *path, const fz_stroke_state *stroke, fz_matrix ctm,
                fz_colorspace *cs, const float *color, float alpha, fz_color_params params)
{
    recordPath(ctx, dev, CommandKind::StrokePath, path, stroke, ctm, cs, color, alpha, params);
}

void recordText(fz_context *ctx, fz_device *dev_, CommandKind kind, const fz_text *text, const fz_stroke_state *stroke,
                fz_matrix ctm, fz_colorspace *cs, const float *color, float alpha, fz_color_params params)
{
    auto *dev = reinterpret_cast<CollectorDevice *>(dev_);
    VectorCommand *c = appendCommand(dev, kind, fz_bound_text(ctx, text, stroke, ctm));
    if (c)
        setColour(ctx, c, cs, color, alpha, params);
}

void fillText(fz_context *ctx, fz_device *dev, const fz_text *text, fz_matrix ctm, fz_colorspace *cs,
              const float *color, float alpha, fz_color_params params)
{
    recordText(ctx, dev, CommandKind::FillText, text, nullptr, ctm, cs, color, alpha, params);
}

void strokeText(fz_context *ctx, fz_device *dev, const fz_text *text, const fz_stroke_state *stroke, fz_matrix ctm,
                fz_colorspace *cs, const float *color, float alpha, fz_color_params params)
{
    recordText(ctx, dev, CommandKind::StrokeText, text, stroke, ctm, cs, color, alpha, params);
}

// Other commands (clips, images, shadings) are recorded as Other so the
// indices match the page's drawing order.
void otherImage(fz_context *, fz_device *dev, fz_image *, fz_matrix ctm, float, fz_color_params)
{
    // An image fills the unit square mapped by ctm: {200, 0, 0, 100, 50, 60} gives a box from (50,
    // 60) to (250, 160).
    appendCommand(reinterpret_cast<CollectorDevice *>(dev), CommandKind::Other, fz_transform_rect(fz_unit_rect, ctm));
}

} // namespace

// Commands are added after what out already holds, and those recorded before a failure stay in it.
bool collectPageCommands(fz_context *ctx, fz_document *doc, int pageIndex, std::vector<VectorCommand> &out,
                         float *pageWidth, float *pageHeight)
{
    fz_page *page = nullptr;
    CollectorDevice *dev = nullptr;
    fz_rect bounds = fz_empty_rect;
    bool ok = true;
    // fz_try returns by longjmp on an error, so locals changed inside it need fz_var to keep their
    // values afterwards.
    fz_var(page);
    fz_var(dev);
    fz_var(bounds);
    fz_var(ok);
    fz_try(ctx)
    {
        page = fz_load_page(ctx, doc, pageIndex);
        bounds = fz_bound_page(ctx, page);
        dev = fz_new_derived_device(ctx, CollectorDevice);
        dev->out = &out;
        dev->failed = false;
        dev->super.fill_path = fillPath;
        dev->super.stroke_path = strokePath;
        dev->super.fill_text = fillText;
        dev->super.stroke_text = strokeText;
        dev->super.fill_image = otherImage;
        fz_run_page(ctx, page, &dev->super, fz_identity, nullptr);
        fz_close_device(ctx, &dev->super);
    }
    fz_always(ctx)
    {
        // The flag has to be read before the device is dropped. If loading the page failed, dev is
        // still null and fz_catch sets the result.
        if (dev)
            ok = !dev->failed;
        fz_drop_device(ctx, dev ? &dev->super : nullptr);
        fz_drop_page(ctx, page);
    }
    fz_catch(ctx) { ok = false; }
    if (pageWidth)
        *pageWidth = bounds.x1 - bounds.x0;
    if (pageHeight)
        *pageHeight = bounds.y1 - bounds.y0;
    return ok;
}
