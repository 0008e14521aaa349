/*
 * Writes a rendered pixmap to a JPEG, BMP, TIFF or GIF file, row by row from the samples that
 * pixelRgba brings to one layout. Failures leave through fz_throw, so a caller needs an fz_try
 * around each saver. Because that jump skips ordinary cleanup, buffers are freed and the file is
 * closed first, then a partial file is removed, and only then is the error raised. For JPEG and
 * GIF an inner function does the encoding and returns a code, which the outer saver turns into the
 * error.
 */
#include "PictureSavers.h"

// Plain C style on purpose: libjpeg reports errors by longjmp and the library
// raises its errors by longjmp too, so nothing here owns a C++ destructor.

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <gif_lib.h>
#include <jpeglib.h>
#include <sys/stat.h>
#include <tiffio.h>

namespace {

// Red, green, blue and fourth sample of pixel x of a row, whatever the
// pixmap's layout (gray, RGB, RGBA); the fourth sample is 255 without alpha.
void pixelRgba(const unsigned char *row, int n, int alpha, int x, unsigned char out[4])
{
    // n counts the alpha sample too: gray with alpha has n = 2 and one colorant, so its gray value
    // is repeated three times. In an RGBA row pixel 2 starts at byte 8 and its alpha is byte 11.
    // Colours are copied as stored, without blending them against a background.
    const unsigned char *p = row + size_t(x) * size_t(n);
    const int colorants = n - alpha;
    if (colorants >= 3) {
        out[0] = p[0];
        out[1] = p[1];
        out[2] = p[2];
    } else {
        out[0] = out[1] = out[2] = p[0];
    }
    out[3] = alpha ? p[n - 1] : 255;
}

[[noreturn]] void raiseOpenError(fz_context *ctx, const char *path)
{
    fz_throw(ctx, FZ_ERROR_GENERIC, "File Open Error : %s", path);
}

// A picture that could not be written completely is removed, so no partial
// file is taken for a picture. Only a plain file is removed: a device or
// link named as the output is never deleted.
void removePartialFile(const char *path)
{
    // lstat looks at the name itself; stat would follow a link to a plain file and let it pass the
    // test.
    struct stat info;
    if (lstat(path, &info) == 0 && S_ISREG(info.st_mode))
        std::remove(path);
}

// ---------------------------------------------------------------------------
// JPEG

struct JpegError {
    // Must stay the first member: jpegErrorExit gets only a pointer to pub and casts it back to
    // the whole struct to reach jump.
    jpeg_error_mgr pub;
    jmp_buf jump;
};

// libjpeg's own handler ends the process, and a handler must not return to the library, so this
// one jumps back into writeJpeg.
void jpegErrorExit(j_common_ptr info)
{
    auto *error = reinterpret_cast<JpegError *>(info->err);
    longjmp(error->jump, 1);
}

// 0 on success, 1 when the file cannot be created, 2 on an encoder error.
int writeJpeg(fz_pixmap *pixmap, const char *path, unsigned char *rowBuffer)
{
    FILE *file = std::fopen(path, "wb");
    if (!file)
        return 1;
    jpeg_compress_struct info;
    JpegError error;
    // jpeg_std_error fills in every handler, so the replacement of error_exit has to follow it.
    info.err = jpeg_std_error(&error.pub);
    error.pub.error_exit = jpegErrorExit;
    // Returns 0 when armed and 1 when jpegErrorExit jumps here. It has to precede
    // jpeg_create_compress, which can already raise an error. The row buffer belongs to the
    // caller, so this path does not free it.
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        std::fclose(file);
        return 2;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(pixmap->w);
    info.image_height = JDIMENSION(pixmap->h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, which therefore has to be set before this
    // call.
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    for (int y = 0; y < pixmap->h; ++y) {
        const unsigned char *row = pixmap->samples + size_t(y) * size_t(pixmap->stride);
        for (int x = 0; x < pixmap->w; ++x) {
            unsigned char rgba[4];
            pixelRgba(row, pixmap->n, pixmap->alpha, x, rgba);
            // Takes three of the four samples: JPEG has no alpha, so it is dropped.
            std::memcpy(rowBuffer + size_t(x) * 3, rgba, 3);
        }
        JSAMPROW rows[1] = {rowBuffer};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // fclose writes out what is still buffered, so a full disk may show up only here; it counts as
    // an encoder error and the caller removes the file.
    return std::fclose(file) == 0 ? 0 : 2;
}

// ---------------------------------------------------------------------------
// BMP

void putLe16(unsigned char *p, unsigned value)
{
    p[0] = (unsigned char)(value & 0xff);
    p[1] = (unsigned char)((value >> 8) & 0xff);
}

// Lowest byte first, whatever the machine's byte order: 20054 is 0x4E56 and becomes 56 4E 00 00.
void putLe32(unsigned char *p, unsigned long value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = (unsigned char)((value >> (8 * i)) & 0xff);
}

// ---------------------------------------------------------------------------
// GIF

enum GifStep { GifOk, GifOpenFailed, GifNoMemory, GifQuantizeFailed, GifWriteFailed };

// Quantising needs the whole picture at once, as three colour planes plus one index per pixel:
// 2550 x 3300 pixels take four buffers of 8,415,000 bytes. Every path leaves through done, which
// frees them. The file is opened only after quantising, so earlier failures leave nothing on disk.
GifStep writeGif(fz_pixmap *pixmap, const char *path, int *gifError)
{
    const int w = pixmap->w;
    const int h = pixmap->h;
    const size_t count = size_t(w) * size_t(h);
    // malloc(0) may return null, which would look like a lack of memory, so an empty picture still
    // asks for one byte.
    GifByteType *red = static_cast<GifByteType *>(std::malloc(count ? count : 1));
    GifByteType *green = static_cast<GifByteType *>(std::malloc(count ? count : 1));
    GifByteType *blue = static_cast<GifByteType *>(std::malloc(count ? count : 1));
    GifByteType *indices = static_cast<GifByteType *>(std::malloc(count ? count : 1));
    GifColorType *palette = static_cast<GifColorType *>(std::calloc(256, sizeof(GifColorType)));
    // These are declared ahead of the first goto because C++ forbids jumping over an
    // initialisation in the same scope.
    GifStep step = GifOk;
    ColorMapObject *map = nullptr;
    GifFileType *gif = nullptr;
    if (!red || !green || !blue || !indices || !palette) {
        step = GifNoMemory;
        goto done;
    }
    for (int y = 0; y < h; ++y) {
        const unsigned char *row = pixmap->samples + size_t(y) * size_t(pixmap->stride);
        for (int x = 0; x < w; ++x) {
            unsigned char rgba[4];
            pixelRgba(row, pixmap->n, pixmap->alpha, x, rgba);
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            red[i] = rgba[0];
            green[i] = rgba[1];
            blue[i] = rgba[2];
        }
    }
    {
        // Goes in as the limit and comes back as the number of colours really used.
        int colors = 256;
        if (GifQuantizeBuffer(unsigned(w), unsigned(h), &colors, red, green, blue, indices, palette) == GIF_ERROR) {
            step = GifQuantizeFailed;
            goto done;
        }
        // The palette of a GIF holds a power of two entries; the quantiser
        // fills at most 256.
        int size = 2;
        // 5 colours give 2, 4, 8 and 200 give 256. Reading size entries stays inside the palette,
        // which has 256 entries zeroed by calloc.
        while (size < colors)
            size *= 2;
        map = GifMakeMapObject(size, palette);
        if (!map) {
            step = GifNoMemory;
            goto done;
        }
    }
    gif = EGifOpenFileName(path, false, gifError);
    if (!gif) {
        step = GifOpenFailed;
        goto done;
    }
    // The image gets no palette of its own (nullptr) and uses the one of the screen description,
    // which must be written first.
    if (EGifPutScreenDesc(gif, w, h, 8, 0, map) == GIF_ERROR
        || EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_ERROR) {
        step = GifWriteFailed;
    }
    for (int y = 0; step == GifOk && y < h; ++y) {
        if (EGifPutLine(gif, indices + size_t(y) * size_t(w), w) == GIF_ERROR)
            step = GifWriteFailed;
    }
    // Has to be read before EGifCloseFile, which frees the structure.
    if (step == GifWriteFailed)
        *gifError = gif->Error;
    {
        // Closing reports an error of its own; the first one is the cause.
        int closeError = 0;
        if (EGifCloseFile(gif, &closeError) == GIF_ERROR && step == GifOk) {
            step = GifWriteFailed;
            *gifError = closeError;
        }
    }
done:
    // map is still null after an early failure; GifFreeMapObject accepts that, as free does.
    GifFreeMapObject(map);
    std::free(palette);
    std::free(indices);
    std::free(blue);
    std::free(green);
    std::free(red);
    return step;
}

} // namespace

void SavePixmapAsJpeg(fz_context *ctx, fz_pixmap *pixmap, const char *path)
{
    // fz_malloc raises its own error when memory runs out, at a point where no file exists yet.
    unsigned char *row = static_cast<unsigned char *>(fz_malloc(ctx, size_t(pixmap->w > 0 ? pixmap->w : 1) * 3));
    const int result = writeJpeg(pixmap, path, row);
    fz_free(ctx, row);
    // No file was created in this case, so there is nothing to remove.
    if (result == 1)
        raiseOpenError(ctx, path);
    if (result != 0) {
        removePartialFile(path);
        fz_throw(ctx, FZ_ERROR_GENERIC, "cannot write JPEG file: %s", path);
    }
}

void SavePixmapAsBmp(fz_context *ctx, fz_pixmap *pixmap, const char *path)
{
    const unsigned long w = unsigned(pixmap->w);
    const unsigned long h = unsigned(pixmap->h);
    // Four bytes per pixel keep each row a multiple of four, so no padding is needed: 100 x 50
    // pixels give 20000 bytes of image and a file size of 20054 with the header.
    const unsigned long imageSize = w * h * 4;
    unsigned char header[54] = {};
    header[0] = 'B';
    header[1] = 'M';
    putLe32(header + 2, 54 + imageSize);
    putLe32(header + 10, 54);
    putLe32(header + 14, 40);
    putLe32(header + 18, w);
    putLe32(header + 22, h);
    putLe16(header + 26, 1);
    putLe16(header + 28, 32);
    putLe32(header + 34, imageSize);

    FILE *file = std::fopen(path, "wb");
    if (!file)
        raiseOpenError(ctx, path);
    unsigned char *row = static_cast<unsigned char *>(std::malloc(size_t(w ? w : 1) * 4));
    bool ok = row && std::fwrite(header, 1, sizeof header, file) == sizeof header;
    // A positive height in the header means the bottom row comes first, so the rows are walked
    // backwards, each pixel as blue, green, red, alpha.
    for (int y = pixmap->h - 1; ok && y >= 0; --y) {
        const unsigned char *src = pixmap->samples + size_t(y) * size_t(pixmap->stride);
        for (int x = 0; x < pixmap->w; ++x) {
            unsigned char rgba[4];
            pixelRgba(src, pixmap->n, pixmap->alpha, x, rgba);
            unsigned char *dst = row + size_t(x) * 4;
            dst[0] = rgba[2];
            dst[1] = rgba[1];
            dst[2] = rgba[0];
            dst[3] = rgba[3];
        }
        ok = std::fwrite(row, 4, w, file) == w;
    }
    std::free(row);
    if (std::fclose(file) != 0)
        ok = false;
    // A failed row allocation ends here too; the file has been created by then and has to go.
    if (!ok) {
        removePartialFile(path);
        fz_throw(ctx, FZ_ERROR_GENERIC, "cannot write BMP file: %s", path);
    }
}

void SavePixmapAsTiff(fz_context *ctx, fz_pixmap *pixmap, const char *path)
{
    TIFF *tiff = TIFFOpen(path, "w");
    if (!tiff)
        raiseOpenError(ctx, path);
    // The fourth sample is written for every pixmap and is 255 throughout when there is no alpha.
    const uint16_t extra[1] = {EXTRASAMPLE_UNASSALPHA};
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(pixmap->w));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(pixmap->h));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 4);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    // The fourth sample is declared as alpha so that readers do not take it
    // for a colour.
    TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, extra);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 1);
    unsigned char *row = static_cast<unsigned char *>(std::malloc(size_t(pixmap->w > 0 ? pixmap->w : 1) * 4));
    bool ok = row != nullptr;
    for (int y = 0; ok && y < pixmap->h; ++y) {
        const unsigned char *src = pixmap->samples + size_t(y) * size_t(pixmap->stride);
        for (int x = 0; x < pixmap->w; ++x)
            pixelRgba(src, pixmap->n, pixmap->alpha, x, row + size_t(x) * 4);
        ok = TIFFWriteScanline(tiff, row, uint32_t(y), 0) == 1;
    }
    std::free(row);
    // TIFFClose returns nothing, so the flush is what reveals a late write error. It stands left
    // of && so that it runs even after a failed row.
    ok = TIFFFlush(tiff) == 1 && ok;
    TIFFClose(tiff);
    if (!ok) {
        removePartialFile(path);
        fz_throw(ctx, FZ_ERROR_GENERIC, "cannot write TIFF file: %s", path);
    }
}

void SavePixmapAsGif(fz_context *ctx, fz_pixmap *pixmap, const char *path)
{
    int gifError = 0;
    // No case needs a break: each failing one ends in a call that does not return. Only
    // GifWriteFailed removes a file, as the other failures come before one is open.
    switch (writeGif(pixmap, path, &gifError)) {
    case GifOk:
        return;
    case GifOpenFailed:
        raiseOpenError(ctx, path);
    case GifNoMemory:
        fz_throw(ctx, FZ_ERROR_MEMORY, "Failed to allocate memory required, aborted.");
    case GifQuantizeFailed:
        fz_throw(ctx, FZ_ERROR_GENERIC, "Failed quantize.");
    case GifWriteFailed:
        removePartialFile(path);
        fz_throw(ctx, FZ_ERROR_GENERIC, "cannot write GIF file %s: %s", path, GifErrorString(gifError));
    }
}
