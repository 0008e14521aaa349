#include "FontRepair.h"

#include <mupdf/pdf.h>

namespace {

// Form XObjects nest; deeper nesting than this is left alone.
constexpr int kMaxFormDepth = 8;

void addDescriptorIfMissing(fz_context *ctx, pdf_document *doc, pdf_obj *font)
{
    if (!pdf_name_eq(ctx, pdf_dict_get(ctx, font, PDF_NAME(Subtype)), PDF_NAME(Type0)))
        return;
    pdf_obj *cidFont = pdf_array_get(ctx, pdf_dict_get(ctx, font, PDF_NAME(DescendantFonts)), 0);
    if (!pdf_is_dict(ctx, cidFont) || pdf_dict_get(ctx, cidFont, PDF_NAME(FontDescriptor)))
        return;
    pdf_obj *name = pdf_dict_get(ctx, cidFont, PDF_NAME(BaseFont));
    if (!pdf_is_name(ctx, name))
        name = pdf_dict_get(ctx, font, PDF_NAME(BaseFont));
    pdf_obj *descriptor = pdf_new_dict(ctx, doc, 3);
    fz_try(ctx)
    {
        pdf_dict_put(ctx, descriptor, PDF_NAME(Type), PDF_NAME(FontDescriptor));
        if (pdf_is_name(ctx, name))
            pdf_dict_put(ctx, descriptor, PDF_NAME(FontName), name);
        pdf_dict_put_int(ctx, descriptor, PDF_NAME(Flags), 4); // symbolic: the CID ordering decides
        pdf_dict_put(ctx, cidFont, PDF_NAME(FontDescriptor), descriptor);
    }
    fz_always(ctx)
        pdf_drop_obj(ctx, descriptor);
    fz_catch(ctx)
        fz_rethrow(ctx);
}

void repairResources(fz_context *ctx, pdf_document *doc, pdf_obj *resources, int depth)
{
    // The mark keeps a resource dictionary that refers back to itself from
    // being walked forever.
    if (!pdf_is_dict(ctx, resources) || depth > kMaxFormDepth || pdf_mark_obj(ctx, resources))
        return;
    fz_try(ctx)
    {
        pdf_obj *fonts = pdf_dict_get(ctx, resources, PDF_NAME(Font));
        for (int i = 0, n = pdf_dict_len(ctx, fonts); i < n; ++i)
            addDescriptorIfMissing(ctx, doc, pdf_dict_get_val(ctx, fonts, i));
        pdf_obj *xobjects = pdf_dict_get(ctx, resources, PDF_NAME(XObject));
        for (int i = 0, n = pdf_dict_len(ctx, xobjects); i < n; ++i) {
            pdf_obj *xobject = pdf_dict_get_val(ctx, xobjects, i);
            if (pdf_name_eq(ctx, pdf_dict_get(ctx, xobject, PDF_NAME(Subtype)), PDF_NAME(Form)))
                repairResources(ctx, doc, pdf_dict_get(ctx, xobject, PDF_NAME(Resources)), depth + 1);
        }
    }
    fz_always(ctx)
        pdf_unmark_obj(ctx, resources);
    fz_catch(ctx)
        fz_rethrow(ctx);
}

} // namespace

void addMissingCidFontDescriptors(fz_context *ctx, fz_document *doc, int pageIndex)
{
    pdf_document *pdf = pdf_specifics(ctx, doc);
    if (!pdf)
        return;
    fz_try(ctx)
    {
        pdf_obj *page = pdf_lookup_page_obj(ctx, pdf, pageIndex);
        repairResources(ctx, pdf, pdf_dict_get_inheritable(ctx, page, PDF_NAME(Resources)), 0);
    }
    fz_catch(ctx)
    {
        // Loading the page reports what is wrong with it.
    }
}
