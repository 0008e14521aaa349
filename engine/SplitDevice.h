#pragma once
// A device that splits one stream of drawing commands in two: visible and
// invisible text (fill, stroke and ignored text) goes to the text device,
// everything else (paths, pictures, shades and every container, text clips
// included) goes to the drawing device. Replaying the page once through it
// extracts the text and renders the background without the text.

extern "C" {
#include <mupdf/fitz.h>
}

namespace pagelist {

// Keeps a reference to both devices; either may be null (its commands are
// then dropped). Closing the split device closes both.
fz_device *newSplitDevice(fz_context *ctx, fz_device *textDevice, fz_device *drawDevice);

// A colour as 0..255 RGB, each channel rounded to the nearest value: the one
// rounding of every colour the page model carries (span colours, underline
// colours). May raise when the colour cannot be converted.
void roundedRgb(fz_context *ctx, fz_colorspace *cs, const float *color, fz_color_params params, int rgb[3]);

} // namespace pagelist
