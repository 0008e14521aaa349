#include "FontRepair.h"

#include "ConvProgress.h"

#include <mupdf/pdf.h>

#include <unordered_set>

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

// Walks a resource dictionary and the forms it names. Each dictionary is
// visited once for the whole page: a form named from many places (or from
// itself) is not walked again along every path, which would take time
// exponential in the nesting depth.
void repairResources(fz_context *ctx, pdf_document *doc, pdf_obj *resources, int depth,
                     std::unordered_set<pdf_obj *> &visited)
{
    if (!pdf_is_dict(ctx, resources) || depth > kMaxFormDepth || conv::stopIsRequested())
        return;
    if (!visited.insert(pdf_resolve_indirect(ctx, resources)).second)
        return;
    pdf_obj *fonts = pdf_dict_get(ctx, resources, PDF_NAME(Font));
    for (int i = 0, n = pdf_dict_len(ctx, fonts); i < n; ++i)
        addDescriptorIfMissing(ctx, doc, pdf_dict_get_val(ctx, fonts, i));
    pdf_obj *xobjects = pdf_dict_get(ctx, resources, PDF_NAME(XObject));
    for (int i = 0, n = pdf_dict_len(ctx, xobjects); i < n; ++i) {
        pdf_obj *xobject = pdf_dict_get_val(ctx, xobjects, i);
        if (pdf_name_eq(ctx, pdf_dict_get(ctx, xobject, PDF_NAME(Subtype)), PDF_NAME(Form)))
            repairResources(ctx, doc, pdf_dict_get(ctx, xobject, PDF_NAME(Resources)), depth + 1, visited);
    }
}

} // namespace

void addMissingCidFontDescriptors(fz_context *ctx, fz_document *doc, int pageIndex)
{
    pdf_document *pdf = pdf_specifics(ctx, doc);
    if (!pdf)
        return;
    // Lives outside the fz_try: a raised error jumps over nothing that needs destroying.
    std::unordered_set<pdf_obj *> visited;
    fz_try(ctx)
    {
        pdf_obj *page = pdf_lookup_page_obj(ctx, pdf, pageIndex);
        repairResources(ctx, pdf, pdf_dict_get_inheritable(ctx, page, PDF_NAME(Resources)), 0, visited);
    }
    fz_catch(ctx)
    {
        // Loading the page reports what is wrong with it.
    }
}
