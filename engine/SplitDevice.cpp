/*
 * Forwards each MuPDF drawing command to one of two target devices, so a single run of a page
 * feeds both. The device made at the end of the file is a MuPDF device whose callbacks look up
 * their target and pass the call on; a null target swallows its commands. Filled, stroked and
 * ignored text goes to the text side, where colours are first adjusted so that they come out
 * rounded like the rest of the page model. Clips, masks, groups, tiles and layers all go to the
 * drawing side, which therefore sees each opening command together with its closing one.
 */
#include "SplitDevice.h"

#include <algorithm>

namespace pagelist {

// Works by adding one half before the cut to an integer: a channel of 0.3 gives 76.5 + 0.5 = 77.
// The clamp comes first, so a conversion that lands slightly outside 0..1 still yields 0 or 255.
void roundedRgb(fz_context *ctx, fz_colorspace *cs, const float *color, fz_color_params params, int rgb[3])
{
    float out[3] = {0, 0, 0};
    fz_convert_color(ctx, cs, color, fz_device_rgb(ctx), out, nullptr, params);
    for (int i = 0; i < 3; ++i)
        rgb[i] = int(std::clamp(out[i], 0.0f, 1.0f) * 255.0f + 0.5f);
}

namespace {

// super has to stay the first member: MuPDF hands the callbacks a pointer to it, and textOf and
// drawOf cast that pointer back to the whole struct. The struct owns one reference to each
// non-null target, taken in newSplitDevice and given back in splitDrop.
struct SplitDevice {
    fz_device super;
    fz_device *text;
    fz_device *draw;
};

fz_device *textOf(fz_device *dev) { return reinterpret_cast<SplitDevice *>(dev)->text; }
fz_device *drawOf(fz_device *dev) { return reinterpret_cast<SplitDevice *>(dev)->draw; }

// The text device packs a character's colour by cutting each channel to an
// integer, so 0.3 grey would read 76 (#4c) while every other colour of the
// page model rounds to 77 (#4d). It is handed the middle of the rounded value
// in device RGB instead, which its cut turns into exactly that value.
struct TextColour {
    fz_colorspace *cs;
    float rgb[3];
    // When set, the caller's own colour is to be used; when null, rgb is. It is not pointed at
    // rgb, because a copy of the struct would then refer to the array of the object it was copied
    // from.
    const float *color;
};

TextColour textColour(fz_context *ctx, fz_colorspace *cs, const float *color, fz_color_params params)
{
    // With no colour space or no colour there is nothing to convert, so the arguments pass
    // through; for a null colour the callers then hand over the zeros in rgb.
    if (!cs || !color)
        return {cs, {0, 0, 0}, color};
    int rounded[3];
    roundedRgb(ctx, cs, color, params, rounded);
    TextColour out{fz_device_rgb(ctx), {0, 0, 0}, nullptr};
    // Grey 0.3 is rounded to 77 and stored as 77.5 / 255, about 0.3039; multiplied by 255 and cut,
    // that is 77 again. The half keeps the value clear of the integer boundary, where a small
    // float error would give 76. Full white becomes 255.5 / 255, so a channel here can be slightly
    // above 1.
    for (int i = 0; i < 3; ++i)
        out.rgb[i] = (float(rounded[i]) + 0.5f) / 255.0f;
    return out;
}

void splitFillText(fz_context *ctx, fz_device *dev, const fz_text *text, fz_matrix ctm, fz_colorspace *cs,
                   const float *color, float alpha, fz_color_params params)
{
    if (fz_device *target = textOf(dev)) {
        // Converted only when there is a text device. The local has to outlive the call below,
        // since the colour pointer passed on may point into its rgb array.
        const TextColour colour = textColour(ctx, cs, color, params);
        fz_fill_text(ctx, target, text, ctm, colour.cs, colour.color ? colour.color : colour.rgb, alpha, params);
    }
}

void splitStrokeText(fz_context *ctx, fz_device *dev, const fz_text *text, const fz_stroke_state *stroke,
                     fz_matrix ctm, fz_colorspace *cs, const float *color, float alpha, fz_color_params params)
{
    if (fz_device *target = textOf(dev)) {
        const TextColour colour = textColour(ctx, cs, color, params);
        fz_stroke_text(ctx, target, text, stroke, ctm, colour.cs, colour.color ? colour.color : colour.rgb, alpha,
                       params);
    }
}

// Invisible text carries no colour, so it needs no adjustment before it reaches the text device.
void splitIgnoreText(fz_context *ctx, fz_device *dev, const fz_text *text, fz_matrix ctm)
{
    if (fz_device *target = textOf(dev))
        fz_ignore_text(ctx, target, text, ctm);
}

// Text used as a clip opens a container the drawing side must close again,
// so it belongs to the drawing device.
void splitClipText(fz_context *ctx, fz_device *dev, const fz_text *text, fz_matrix ctm, fz_rect scissor)
{
    if (fz_device *target = drawOf(dev))
        fz_clip_text(ctx, target, text, ctm, scissor);
}

void splitClipStrokeText(fz_context *ctx, fz_device *dev, const fz_text *text, const fz_stroke_state *stroke,
                         fz_matrix ctm, fz_rect scissor)
{
    if (fz_device *target = drawOf(dev))
        fz_clip_stroke_text(ctx, target, text, stroke, ctm, scissor);
}

// Like the other drawing callbacks, this one calls the public fz_ function of the target instead
// of its callback: that function copes with a callback the target lacks and keeps the target's own
// container stack. Colours go on unchanged, as the adjustment in textColour is only for the text
// device.
void splitFillPath(fz_context *ctx, fz_device *dev, const fz_path *path, int evenOdd, fz_matrix ctm,
                   fz_colorspace *cs, const float *color, float alpha, fz_color_params params)
{
    if (fz_device *target = drawOf(dev))
        fz_fill_path(ctx, target, path, evenOdd, ctm, cs, color, alpha, params);
}

void splitStrokePath(fz_context *ctx, fz_device *dev, const fz_path *path, const fz_stroke_state *stroke,
                     fz_matrix ctm, fz_colorspace *cs, const float *color, float alpha, fz_color_params params)
{
    if (fz_device *target = drawOf(dev))
        fz_stroke_path(ctx, target, path, stroke, ctm, cs, color, alpha, params);
}

void splitClipPath(fz_context *ctx, fz_device *dev, const fz_path *path, int evenOdd, fz_matrix ctm, fz_rect scissor)
{
    if (fz_device *target = drawOf(dev))
        fz_clip_path(ctx, target, path, evenOdd, ctm, scissor);
}

void splitClipStrokePath(fz_context *ctx, fz_device *dev, const fz_path *path, const fz_stroke_state *stroke,
                         fz_matrix ctm, fz_rect scissor)
{
    if (fz_device *target = drawOf(dev))
        fz_clip_stroke_path(ctx, target, path, stroke, ctm, scissor);
}

void splitFillShade(fz_context *ctx, fz_device *dev, fz_shade *shade, fz_matrix ctm, float alpha,
                    fz_color_params params)
{
    if (fz_device *target = drawOf(dev))
        fz_fill_shade(ctx, target, shade, ctm, alpha, params);
}

void splitFillImage(fz_context *ctx, fz_device *dev, fz_image *image, fz_matrix ctm, float alpha,
                    fz_color_params params)
{
    if (fz_device *target = drawOf(dev))
        fz_fill_image(ctx, target, image, ctm, alpha, params);
}

void splitFillImageMask(fz_context *ctx, fz_device *dev, fz_image *image, fz_matrix ctm, fz_colorspace *cs,
                        const float *color, float alpha, fz_color_params params)
{
    if (fz_device *target = drawOf(dev))
        fz_fill_image_mask(ctx, target, image, ctm, cs, color, alpha, params);
}

void splitClipImageMask(fz_context *ctx, fz_device *dev, fz_image *image, fz_matrix ctm, fz_rect scissor)
{
    if (fz_device *target = drawOf(dev))
        fz_clip_image_mask(ctx, target, image, ctm, scissor);
}

// Closes whatever clip was opened last, be it a path, stroke, text or image mask clip. All of
// those are sent to the drawing device, so its stack stays balanced; sending one of them elsewhere
// would make this pop the wrong container.
void splitPopClip(fz_context *ctx, fz_device *dev)
{
    if (fz_device *target = drawOf(dev))
        fz_pop_clip(ctx, target);
}

void splitBeginMask(fz_context *ctx, fz_device *dev, fz_rect area, int luminosity, fz_colorspace *cs,
                    const float *bc, fz_color_params params)
{
    if (fz_device *target = drawOf(dev))
        fz_begin_mask(ctx, target, area, luminosity, cs, bc, params);
}

// Ends the definition of the mask, not its use: what follows is drawn through the mask until a
// pop_clip, which is why these three callbacks must share one target.
void splitEndMask(fz_context *ctx, fz_device *dev)
{
    if (fz_device *target = drawOf(dev))
        fz_end_mask(ctx, target);
}

void splitBeginGroup(fz_context *ctx, fz_device *dev, fz_rect area, fz_colorspace *cs, int isolated, int knockout,
                     int blendmode, float alpha)
{
    if (fz_device *target = drawOf(dev))
        fz_begin_group(ctx, target, area, cs, isolated, knockout, blendmode, alpha);
}

void splitEndGroup(fz_context *ctx, fz_device *dev)
{
    if (fz_device *target = drawOf(dev))
        fz_end_group(ctx, target);
}

int splitBeginTile(fz_context *ctx, fz_device *dev, fz_rect area, fz_rect view, float xstep, float ystep,
                   fz_matrix ctm, int id)
{
    if (fz_device *target = drawOf(dev))
        return fz_begin_tile_id(ctx, target, area, view, xstep, ystep, ctm, id);
    // In MuPDF a nonzero answer tells the caller that the tile is already cached and its contents
    // can be skipped. With no drawing device nothing is cached, so 0 makes the caller run the
    // contents.
    return 0;
}

void splitEndTile(fz_context *ctx, fz_device *dev)
{
    if (fz_device *target = drawOf(dev))
        fz_end_tile(ctx, target);
}

void splitRenderFlags(fz_context *ctx, fz_device *dev, int set, int clear)
{
    if (fz_device *target = drawOf(dev))
        fz_render_flags(ctx, target, set, clear);
}

void splitDefaultColorspaces(fz_context *ctx, fz_device *dev, fz_default_colorspaces *defaults)
{
    if (fz_device *target = drawOf(dev))
        fz_set_default_colorspaces(ctx, target, defaults);
}

void splitBeginLayer(fz_context *ctx, fz_device *dev, const char *name)
{
    if (fz_device *target = drawOf(dev))
        fz_begin_layer(ctx, target, name);
}

void splitEndLayer(fz_context *ctx, fz_device *dev)
{
    if (fz_device *target = drawOf(dev))
        fz_end_layer(ctx, target);
}

// Lets both targets finish their work but keeps the references, which splitDrop releases later.
// MuPDF warns about a device dropped without being closed, so the close has to come before the
// last drop.
void splitClose(fz_context *ctx, fz_device *dev)
{
    if (fz_device *target = textOf(dev))
        fz_close_device(ctx, target);
    if (fz_device *target = drawOf(dev))
        fz_close_device(ctx, target);
}

// Runs when the last reference to the split device goes. fz_drop_device accepts null, so a missing
// target needs no test.
void splitDrop(fz_context *ctx, fz_device *dev)
{
    fz_drop_device(ctx, textOf(dev));
    fz_drop_device(ctx, drawOf(dev));
}

} // namespace

fz_device *newSplitDevice(fz_context *ctx, fz_device *textDevice, fz_device *drawDevice)
{
    // The allocation can raise, so it comes before the two references are taken; otherwise a
    // failure here would leak them. A callback left unset below stays null and MuPDF skips that
    // command, so any further kind of command to be forwarded needs its own function and
    // assignment.
    SplitDevice *dev = fz_new_derived_device(ctx, SplitDevice);
    dev->text = fz_keep_device(ctx, textDevice);
    dev->draw = fz_keep_device(ctx, drawDevice);
    dev->super.close_device = splitClose;
    dev->super.drop_device = splitDrop;
    dev->super.fill_text = splitFillText;
    dev->super.stroke_text = splitStrokeText;
    dev->super.ignore_text = splitIgnoreText;
    dev->super.clip_text = splitClipText;
    dev->super.clip_stroke_text = splitClipStrokeText;
    dev->super.fill_path = splitFillPath;
    dev->super.stroke_path = splitStrokePath;
    dev->super.clip_path = splitClipPath;
    dev->super.clip_stroke_path = splitClipStrokePath;
    dev->super.fill_shade = splitFillShade;
    dev->super.fill_image = splitFillImage;
    dev->super.fill_image_mask = splitFillImageMask;
    dev->super.clip_image_mask = splitClipImageMask;
    dev->super.pop_clip = splitPopClip;
    dev->super.begin_mask = splitBeginMask;
    dev->super.end_mask = splitEndMask;
    dev->super.begin_group = splitBeginGroup;
    dev->super.end_group = splitEndGroup;
    dev->super.begin_tile = splitBeginTile;
    dev->super.end_tile = splitEndTile;
    dev->super.render_flags = splitRenderFlags;
    dev->super.set_default_colorspaces = splitDefaultColorspaces;
    dev->super.begin_layer = splitBeginLayer;
    dev->super.end_layer = splitEndLayer;
    // The caller gets the base device and owns one reference to it; dropping that leads to
    // splitDrop.
    return &dev->super;
}

} // namespace pagelist
