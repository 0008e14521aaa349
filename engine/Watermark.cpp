#include "Watermark.h"

#include "ConvProgress.h"
#include "DataFolders.h"
#include "PdfDocument.h"

#include <QDir>
#include <QFileInfo>

extern "C" {
#include <mupdf/pdf.h>
}

#include <algorithm>
#include <cmath>
#include <vector>

namespace watermark {

Template chooseTemplate(const QString &text)
{
    for (const QChar unit : text) {
        const char16_t c = unit.unicode();
        if (c >= 0xAC00 && c <= 0xD7A3)
            return Template::Korean;
        if (c >= 0x4E00 && c <= 0x9FA5)
            return Template::Chinese;
    }
    return Template::Chinese;
}

QString templateFileName(Template choice)
{
    return choice == Template::Korean ? QStringLiteral("watermark_kor.pdf") : QStringLiteral("watermark_chn.pdf");
}

QString watermarkFolder(const QString &applicationFolder)
{
    // Beside the program, in an installed share/pdfvellix, or in the build tree.
    const QString templateName = templateFileName(Template::Chinese);
    const QString found = conv::findDataFile(applicationFolder, QStringLiteral("watermark/") + templateName);
    if (!found.isEmpty())
        return QFileInfo(found).absolutePath();
    return QDir(applicationFolder).filePath(QStringLiteral("watermark"));
}

int templateGlyph(char16_t unit, int templateGlyph)
{
    const int c = unit;
    if (c >= 32 && c <= 126)
        return c - 29;
    if (c == 127)
        return 2;
    if (c >= 0x4E00 && c <= 0x9FA5)
        return c - 18544;
    if (c >= 0x3041 && c <= 0x3093)
        return c - 11424;
    if (c >= 0x30A1 && c <= 0x30F6)
        return c - 11430;
    if (c >= 0xAC00 && c <= 0xD7A3)
        return c - 21706;
    return templateGlyph;
}

namespace {

// The blank of the template font advances by a fixed width: its drawn box is empty.
constexpr int kBlankGlyph = 3;
constexpr int kBlankAdvance = 20;
constexpr int kGlyphGap = 2;

// A device that keeps the first filled text of a page with its matrix and colour.
struct CaptureDevice {
    fz_device super;
    fz_text *text;
    fz_matrix ctm;
    fz_colorspace *colorspace;
    float color[FZ_MAX_COLORS];
};

void captureFillText(fz_context *ctx, fz_device *dev, const fz_text *text, fz_matrix ctm, fz_colorspace *cs,
                     const float *color, float, fz_color_params)
{
    auto *capture = reinterpret_cast<CaptureDevice *>(dev);
    if (capture->text || !text->head)
        return;
    capture->text = fz_keep_text(ctx, text);
    capture->ctm = ctm;
    capture->colorspace = fz_keep_colorspace(ctx, cs);
    const int components = cs ? std::min(fz_colorspace_n(ctx, cs), int(FZ_MAX_COLORS)) : 0;
    std::copy(color, color + components, capture->color);
}

void captureDrop(fz_context *ctx, fz_device *dev)
{
    auto *capture = reinterpret_cast<CaptureDevice *>(dev);
    fz_drop_text(ctx, capture->text);
    fz_drop_colorspace(ctx, capture->colorspace);
}

CaptureDevice *newCaptureDevice(fz_context *ctx)
{
    auto *dev = fz_new_derived_device(ctx, CaptureDevice);
    dev->super.fill_text = captureFillText;
    dev->super.drop_device = captureDrop;
    return dev;
}

fz_matrix withoutTranslation(fz_matrix m)
{
    m.e = 0;
    m.f = 0;
    return m;
}

struct PlacedGlyph {
    int glyph;
    fz_rect box; // drawn box with the origin at 0, 0
    int advance;
};

bool placeRow(fz_context *ctx, const fz_text_span *span, fz_matrix size, const std::vector<int> &glyphs,
              fz_rect templateBox, std::vector<PlacedGlyph> &row, fz_text *&rowOut, int &rowWidth);

// Builds the row of glyphs (see the walk-through in the header), centred in
// the template page, into a new text object (null when nothing is drawn);
// its width (the sum of the advances) goes to rowWidth. False, with the
// library's error raised, when measuring or building fails. Every library
// call sits in placeRow's own fz_try, so the vectors here are always freed.
bool layOutRow(fz_context *ctx, const CaptureDevice &capture, const QString &text, fz_rect templateBox,
               fz_text *&rowOut, int &rowWidth)
{
    rowOut = nullptr;
    rowWidth = 0;
    fz_text_span *span = capture.text->head;
    std::vector<int> templateGlyphs;
    for (fz_text_span *s = span; s; s = s->next)
        for (int i = 0; i < s->len; ++i)
            templateGlyphs.push_back(s->items[i].gid);
    std::vector<int> glyphs;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int fallback = size_t(i) < templateGlyphs.size() ? templateGlyphs[size_t(i)] : -1;
        const int glyph = templateGlyph(text.at(i).unicode(), fallback);
        if (glyph >= 0)
            glyphs.push_back(glyph);
    }
    if (glyphs.empty())
        return true;
    std::vector<PlacedGlyph> row(glyphs.size());
    // The glyph matrix on the template page, without its position.
    const fz_matrix size = fz_concat(withoutTranslation(span->trm), withoutTranslation(capture.ctm));
    return placeRow(ctx, span, size, glyphs, templateBox, row, rowOut, rowWidth);
}

// The library part of layOutRow, apart from the vectors' construction so
// that no object with a constructor lives in the frame the jump returns to.
bool placeRow(fz_context *ctx, const fz_text_span *span, fz_matrix size, const std::vector<int> &glyphs,
              fz_rect templateBox, std::vector<PlacedGlyph> &row, fz_text *&rowOut, int &rowWidth)
{
    fz_text *out = nullptr;
    bool ok = true;
    fz_var(out);
    fz_var(ok);
    fz_try(ctx)
    {
        int width = 0;
        bool haveBox = false;
        float top = 0;
        float bottom = 0;
        for (size_t i = 0; i < glyphs.size(); ++i) {
            const fz_irect drawn = fz_round_rect(fz_bound_glyph(ctx, span->font, glyphs[i], size));
            const bool empty = fz_is_empty_irect(drawn);
            const fz_rect box = empty ? fz_empty_rect : fz_rect_from_irect(drawn);
            const int advance = glyphs[i] == kBlankGlyph ? kBlankAdvance : (empty ? 0 : drawn.x1 - drawn.x0) + kGlyphGap;
            if (!empty) {
                top = haveBox ? std::min(top, box.y0) : box.y0;
                bottom = haveBox ? std::max(bottom, box.y1) : box.y1;
                haveBox = true;
            }
            row[i] = {glyphs[i], box, advance};
            width += advance;
        }
        const int height = int(bottom - top);
        const int boxWidth = int(templateBox.x1 - templateBox.x0);
        const int boxHeight = int(templateBox.y1 - templateBox.y0);
        float pen = templateBox.x0 + float((boxWidth - width) / 2);
        const float rowTop = templateBox.y0 + float((boxHeight - height) / 2);
        out = fz_new_text(ctx);
        for (const PlacedGlyph &placed : row) {
            fz_matrix trm = size;
            // The glyph's drawn box starts at the pen; the row's tallest box starts at rowTop.
            trm.e = pen - (fz_is_empty_rect(placed.box) ? 0.0f : placed.box.x0);
            trm.f = rowTop - top;
            fz_show_glyph(ctx, out, span->font, trm, placed.glyph, 0, 0, 0, FZ_BIDI_LTR, FZ_LANG_UNSET);
            pen += float(placed.advance);
        }
        rowWidth = width;
    }
    fz_catch(ctx)
    {
        fz_drop_text(ctx, out);
        out = nullptr;
        ok = false;
    }
    rowOut = out;
    return ok;
}

// Scale the row's template page so the row spans the picture's shorter side,
// turn it about the template page's centre and put that centre on the
// picture's centre.
fz_matrix placementOnPicture(fz_rect templateBox, float rowWidth, const fz_pixmap *picture, int angleDegrees)
{
    const float scale = float(std::min(picture->w, picture->h)) / rowWidth;
    fz_matrix m = fz_translate(-(templateBox.x0 + templateBox.x1) / 2, -(templateBox.y0 + templateBox.y1) / 2);
    m = fz_concat(m, fz_scale(scale, scale));
    m = fz_concat(m, fz_rotate(float(angleDegrees)));
    return fz_concat(m, fz_translate(float(picture->x) + float(picture->w) / 2.0f,
                                     float(picture->y) + float(picture->h) / 2.0f));
}

} // namespace

bool stampWatermark(fz_context *ctx, fz_pixmap *picture, const QString &text, int angleDegrees, float opacity,
                    const QString &templateFolder)
{
    if (!ctx || !picture)
        return false;
    const Template choice = chooseTemplate(text);
    if (conv::stopIsRequested())
        return true;
    const QByteArray path = pdf::libraryPath(QDir(templateFolder).filePath(templateFileName(choice)));
    const float alpha = std::clamp(opacity, 0.0f, 1.0f);
    fz_var(opacity); // kept in memory across the library's jumps

    fz_document *doc = nullptr;
    fz_page *page = nullptr;
    CaptureDevice *capture = nullptr;
    fz_text *row = nullptr;
    fz_device *draw = nullptr;
    bool stamped = true;
    fz_var(doc);
    fz_var(page);
    fz_var(capture);
    fz_var(row);
    fz_var(draw);
    fz_var(stamped);
    fz_try(ctx)
    {
        fz_try(ctx)
        {
            doc = &pdf_open_document(ctx, path.constData())->super;
            page = fz_load_page(ctx, doc, 0);
        }
        fz_catch(ctx)
            fz_throw(ctx, FZ_ERROR_GENERIC, "cannot load page in watermark file");
        const fz_rect templateBox = fz_rect_from_irect(fz_round_rect(fz_bound_page(ctx, page)));
        capture = newCaptureDevice(ctx);
        fz_run_page(ctx, page, &capture->super, fz_identity, nullptr);
        fz_close_device(ctx, &capture->super);
        if (!capture->text)
            fz_throw(ctx, FZ_ERROR_GENERIC, "cannot load page in watermark file");
        int rowWidth = 0;
        if (!layOutRow(ctx, *capture, text, templateBox, row, rowWidth))
            fz_throw(ctx, FZ_ERROR_GENERIC, "cannot draw the watermark");
        if (row && rowWidth > 0) {
            draw = fz_new_draw_device(ctx, fz_identity, picture);
            fz_fill_text(ctx, draw, row, placementOnPicture(templateBox, float(rowWidth), picture, angleDegrees),
                         capture->colorspace, capture->color, alpha, fz_default_color_params);
            fz_close_device(ctx, draw);
        }
    }
    fz_always(ctx)
    {
        fz_drop_device(ctx, draw);
        fz_drop_text(ctx, row);
        if (capture)
            fz_drop_device(ctx, &capture->super);
        fz_drop_page(ctx, page);
        fz_drop_document(ctx, doc);
    }
    fz_catch(ctx)
        stamped = false;
    return stamped;
}

} // namespace watermark
