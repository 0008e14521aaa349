#pragma once
// Writers of rendered pixmaps as picture files: JPEG (quality 75), BMP
// (32 bits, bottom-up), TIFF (RGBA strips of one row) and GIF (quantised to
// at most 256 colours). PNG files come from the library's own writer.
//
// The pixmap is a renderer pixmap: gray, RGB or RGBA samples row by row from
// the top. A failure is raised as the library's error ("File Open Error :
// PATH", "Failed to allocate memory required, aborted.", "Failed quantize."),
// so call these inside fz_try.

extern "C" {
#include <mupdf/fitz.h>
}

void SavePixmapAsJpeg(fz_context *ctx, fz_pixmap *pixmap, const char *path);
void SavePixmapAsBmp(fz_context *ctx, fz_pixmap *pixmap, const char *path);
void SavePixmapAsTiff(fz_context *ctx, fz_pixmap *pixmap, const char *path);
void SavePixmapAsGif(fz_context *ctx, fz_pixmap *pixmap, const char *path);
