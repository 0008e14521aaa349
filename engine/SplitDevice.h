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

} // namespace pagelist
