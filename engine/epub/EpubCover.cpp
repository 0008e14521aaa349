/*
 * Converts a cover picture into a JPEG file in one pass: decode, convert to RGB, flatten
 * transparency, save. prepareCover owns the library context and the finished pixmap, while
 * loadRgbPicture keeps the library's error jumps inside itself and reports failure as null. The
 * pixmap must be dropped before the context goes out of scope.
 */
#include "epub/EpubCover.h"

#include "HtmlWriter.h"
#include "PdfDocument.h"

#include <QDir>

#include <mupdf/fitz.h>

#include <algorithm>
#include <cstddef>

namespace epub {

namespace {

// Lays premultiplied RGBA samples over white into an RGB pixmap.
void flattenOverWhite(fz_context *ctx, fz_pixmap *rgba, fz_pixmap *rgb)
{
    const int width = fz_pixmap_width(ctx, rgba);
    const int height = fz_pixmap_height(ctx, rgba);
    const unsigned char *from = fz_pixmap_samples(ctx, rgba);
    unsigned char *to = fz_pixmap_samples(ctx, rgb);
    const std::ptrdiff_t fromStride = fz_pixmap_stride(ctx, rgba);
    const std::ptrdiff_t toStride = fz_pixmap_stride(ctx, rgb);
    for (int y = 0; y < height; ++y) {
        const unsigned char *source = from + y * fromStride;
        unsigned char *target = to + y * toStride;
        for (int x = 0; x < width; ++x, source += 4, target += 3) {
            // Premultiplied samples already carry their own coverage, so white only adds the
            // uncovered rest. Red at half cover is (128, 0, 0) with alpha 128: 127 is added to
            // each channel, giving (255, 127, 127). The clamp guards against a colour sample
            // larger than its alpha.
            const int uncovered = 255 - source[3];
            for (int c = 0; c < 3; ++c)
                target[c] = static_cast<unsigned char>(std::min(255, source[c] + uncovered));
        }
    }
}

// The picture as an RGB pixmap without alpha (what a JPEG holds; a
// transparent picture is laid over white), or null; every library call sits
// in the error scope.
fz_pixmap *loadRgbPicture(fz_context *ctx, const QByteArray &file)
{
    fz_image *image = nullptr;
    fz_pixmap *decoded = nullptr;
    fz_pixmap *converted = nullptr;
    fz_pixmap *rgb = nullptr;
    // fz_try is built on setjmp, so locals changed inside it need fz_var to keep their values when
    // an error jumps to the cleanup blocks.
    fz_var(image);
    fz_var(decoded);
    fz_var(converted);
    fz_var(rgb);
    fz_try(ctx)
    {
        image = fz_new_image_from_file(ctx, file.constData());
        decoded = fz_get_pixmap_from_image(ctx, image, nullptr, nullptr, nullptr, nullptr);
        const int alpha = fz_pixmap_alpha(ctx, decoded);
        converted = fz_convert_pixmap(ctx, decoded, fz_device_rgb(ctx), nullptr, nullptr, fz_default_color_params,
                                      alpha);
        if (alpha) {
            rgb = fz_new_pixmap(ctx, fz_device_rgb(ctx), fz_pixmap_width(ctx, converted),
                                fz_pixmap_height(ctx, converted), nullptr, 0);
            flattenOverWhite(ctx, converted, rgb);
        } else {
            // The extra reference keeps the pixmap alive when fz_always drops converted; the
            // caller then owns rgb in both branches.
            rgb = fz_keep_pixmap(ctx, converted);
        }
    }
    fz_always(ctx)
    {
        fz_drop_pixmap(ctx, converted);
        fz_drop_pixmap(ctx, decoded);
        fz_drop_image(ctx, image);
    }
    fz_catch(ctx)
    {
        // An error during flattening leaves a half-filled pixmap, which is released here so that
        // the caller sees null.
        fz_drop_pixmap(ctx, rgb);
        rgb = nullptr;
    }
    return rgb;
}

} // namespace

bool prepareCover(const QString &source, const QString &target, CoverPicture *cover, QString *error)
{
    pdf::PdfContext context;
    if (!context.isValid()) {
        *error = QStringLiteral("cannot start the PDF library");
        return false;
    }
    fz_context *ctx = context.get();
    fz_pixmap *picture = loadRgbPicture(ctx, pdf::libraryPath(source));
    if (!picture) {
        *error = QStringLiteral("cannot read the cover picture %1").arg(QDir::toNativeSeparators(source));
        return false;
    }
    // The cover's fields are set before the file is written, so they count only when the result is
    // true.
    cover->path = target;
    cover->width = fz_pixmap_width(ctx, picture);
    cover->height = fz_pixmap_height(ctx, picture);
    const bool saved = html::saveBackgroundJpeg(ctx, picture, target);
    fz_drop_pixmap(ctx, picture);
    if (!saved)
        *error = QStringLiteral("cannot write %1").arg(QDir::toNativeSeparators(target));
    return saved;
}

} // namespace epub
