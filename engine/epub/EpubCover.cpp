#include "epub/EpubCover.h"

#include "HtmlWriter.h"
#include "PdfDocument.h"

#include <QDir>

#include <mupdf/fitz.h>

namespace epub {

namespace {

// The picture as an RGB pixmap without alpha (what a JPEG holds), or null;
// every library call sits in the error scope.
fz_pixmap *loadRgbPicture(fz_context *ctx, const QByteArray &file)
{
    fz_image *image = nullptr;
    fz_pixmap *decoded = nullptr;
    fz_pixmap *rgb = nullptr;
    fz_var(image);
    fz_var(decoded);
    fz_var(rgb);
    fz_try(ctx)
    {
        image = fz_new_image_from_file(ctx, file.constData());
        decoded = fz_get_pixmap_from_image(ctx, image, nullptr, nullptr, nullptr, nullptr);
        rgb = fz_convert_pixmap(ctx, decoded, fz_device_rgb(ctx), nullptr, nullptr, fz_default_color_params, 0);
    }
    fz_always(ctx)
    {
        fz_drop_pixmap(ctx, decoded);
        fz_drop_image(ctx, image);
    }
    fz_catch(ctx)
    {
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
