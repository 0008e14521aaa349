/*
 * Writes PDF files in two separate ways. The chained calls only store pages, links, info entries
 * and encryption settings; save then turns them into plain structs of borrowed pointers, and
 * writePdf builds and saves the document with MuPDF from those. Library errors therefore appear at
 * save, not at the call that added the bad input. rawDocument and saveRaw use neither the stored
 * state nor the library, and join object bodies with a cross-reference table they compute
 * themselves.
 */
#include "PdfBuilder.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstring>

extern "C" {
#include <mupdf/fitz.h>
#include <mupdf/pdf.h>
}

PdfBuilder &PdfBuilder::addPage(const std::string &content, double width, double height)
{
    // The empty fourth field means no soft mask. The content is stored unchecked.
    m_pages.push_back({content, width, height, std::string(), {}});
    return *this;
}

// An empty maskContent gives the same page as addPage, without the /SM state.
PdfBuilder &PdfBuilder::addPageWithSoftMask(const std::string &content, const std::string &maskContent, double width,
                                            double height)
{
    m_pages.push_back({content, width, height, maskContent, {}});
    return *this;
}

PdfBuilder &PdfBuilder::addLink(double x0, double y0, double x1, double y1, const std::string &uri)
{
    // Before the first page there is nothing to attach to and the link is ignored, so call this
    // after its page and before the next one.
    if (!m_pages.empty())
        m_pages.back().links.push_back({x0, y0, x1, y1, uri});
    return *this;
}

PdfBuilder &PdfBuilder::addTextPage(const std::string &text)
{
    // The text goes into a PDF literal string as it is, so the caller must escape backslashes and
    // unbalanced parentheses.
    return addPage("BT /F1 24 Tf 72 720 Td (" + text + ") Tj ET");
}

PdfBuilder &PdfBuilder::setInfo(const std::string &key, const std::string &value)
{
    // Keys come without the leading slash. A repeated key is stored twice, and the later value
    // replaces the earlier one when writePdf fills the dictionary.
    m_info.emplace_back(key, value);
    return *this;
}

// A later call replaces the earlier settings. With None the passwords are stored but save does not
// use them.
PdfBuilder &PdfBuilder::encrypt(const std::string &userPassword, const std::string &ownerPassword,
                                Encryption method)
{
    m_encryption = method;
    m_userPassword = userPassword;
    m_ownerPassword = ownerPassword;
    return *this;
}

namespace {

int encryptionCode(PdfBuilder::Encryption method)
{
    switch (method) {
    case PdfBuilder::Encryption::None: return PDF_ENCRYPT_NONE;
    case PdfBuilder::Encryption::Rc4_40: return PDF_ENCRYPT_RC4_40;
    case PdfBuilder::Encryption::Rc4_128: return PDF_ENCRYPT_RC4_128;
    case PdfBuilder::Encryption::Aes128: return PDF_ENCRYPT_AES_128;
    case PdfBuilder::Encryption::Aes256: return PDF_ENCRYPT_AES_256;
    }
    return PDF_ENCRYPT_NONE;
}

struct LinkSource {
    double x0, y0, x1, y1;
    const char *uri;
};

// A view of one page for the C-style code below. It owns nothing: the strings belong to the
// builder and the links to a local vector in save, so both must stay unchanged until writePdf
// returns.
struct PageSource {
    const char *content;
    double width;
    double height;
    const char *softMask; // empty: none
    const LinkSource *links;
    size_t linkCount;
};

// Puts /Annots with one /Link annotation (a /URI action) per link on the page.
void addLinkAnnotations(fz_context *ctx, pdf_document *doc, pdf_obj *page, const LinkSource *links, size_t count)
{
    if (count == 0)
        return;
    pdf_obj *annots = pdf_dict_put_array(ctx, page, PDF_NAME(Annots), int(count));
    for (size_t i = 0; i < count; ++i) {
        pdf_obj *annot = pdf_new_dict(ctx, doc, 5);
        fz_try(ctx)
        {
            pdf_dict_put(ctx, annot, PDF_NAME(Type), PDF_NAME(Annot));
            pdf_dict_put(ctx, annot, PDF_NAME(Subtype), PDF_NAME(Link));
            pdf_dict_put_rect(ctx, annot, PDF_NAME(Rect), fz_make_rect(links[i].x0, links[i].y0, links[i].x1, links[i].y1));
            pdf_obj *action = pdf_dict_put_dict(ctx, annot, PDF_NAME(A), 2);
            pdf_dict_put(ctx, action, PDF_NAME(S), PDF_NAME(URI));
            pdf_dict_put_string(ctx, action, PDF_NAME(URI), links[i].uri, strlen(links[i].uri));
            // The annotation becomes an object of its own and the array takes over the reference
            // to it. The local annot reference is still ours and is dropped below on success and
            // on failure.
            pdf_array_push_drop(ctx, annots, pdf_add_object(ctx, doc, annot));
        }
        fz_always(ctx)
            pdf_drop_obj(ctx, annot);
        fz_catch(ctx)
            fz_rethrow(ctx);
    }
}

// Puts /ExtGState << /SM << /SMask << /S /Luminosity /G form >> /ca 0.75 >> >>
// into the page resources, the form drawing maskContent as a transparency group.
void addSoftMaskState(fz_context *ctx, pdf_document *doc, pdf_obj *resources, const char *maskContent, fz_rect box)
{
    fz_buffer *buffer = fz_new_buffer_from_copied_data(ctx, (const unsigned char *)maskContent, strlen(maskContent));
    pdf_obj *form = nullptr;
    fz_try(ctx)
    {
        form = pdf_new_xobject(ctx, doc, box, fz_identity, nullptr, buffer);
        pdf_obj *group = pdf_dict_put_dict(ctx, form, PDF_NAME(Group), 2);
        pdf_dict_put(ctx, group, PDF_NAME(S), PDF_NAME(Transparency));
        pdf_dict_put(ctx, group, PDF_NAME(CS), PDF_NAME(DeviceRGB));
        pdf_obj *states = pdf_dict_put_dict(ctx, resources, PDF_NAME(ExtGState), 1);
        pdf_obj *state = pdf_dict_puts_dict(ctx, states, "SM", 2);
        // This alpha multiplies with the mask. Where the mask form paints white, a fill shows at
        // 0.75; where it paints 50% grey, at 0.5 x 0.75 = 0.375; where it paints black or nothing,
        // not at all.
        pdf_dict_put_real(ctx, state, PDF_NAME(ca), 0.75);
        pdf_obj *mask = pdf_dict_put_dict(ctx, state, PDF_NAME(SMask), 2);
        pdf_dict_put(ctx, mask, PDF_NAME(S), PDF_NAME(Luminosity));
        pdf_dict_put(ctx, mask, PDF_NAME(G), form);
    }
    fz_always(ctx)
    {
        // The mask dictionary holds its own reference to the form, so the local one goes in both
        // outcomes.
        pdf_drop_obj(ctx, form);
        fz_drop_buffer(ctx, buffer);
    }
    fz_catch(ctx)
        fz_rethrow(ctx);
}

struct InfoSource {
    const char *key;
    const char *value;
};

// A Type0 font over an Adobe-Japan1 CID font that has no font descriptor.
pdf_obj *bareCidFont(fz_context *ctx, pdf_document *doc)
{
    pdf_obj *font = pdf_new_dict(ctx, doc, 5);
    fz_try(ctx)
    {
        pdf_dict_put(ctx, font, PDF_NAME(Type), PDF_NAME(Font));
        pdf_dict_put(ctx, font, PDF_NAME(Subtype), PDF_NAME(Type0));
        pdf_dict_put_name(ctx, font, PDF_NAME(BaseFont), "Ryumin-Light-UniJIS-UCS2-H");
        pdf_dict_put_name(ctx, font, PDF_NAME(Encoding), "UniJIS-UCS2-H");
        pdf_obj *descendants = pdf_dict_put_array(ctx, font, PDF_NAME(DescendantFonts), 1);
        pdf_obj *cidFont = pdf_array_push_dict(ctx, descendants, 4);
        pdf_dict_put(ctx, cidFont, PDF_NAME(Type), PDF_NAME(Font));
        pdf_dict_put(ctx, cidFont, PDF_NAME(Subtype), PDF_NAME(CIDFontType0));
        pdf_dict_put_name(ctx, cidFont, PDF_NAME(BaseFont), "Ryumin-Light");
        pdf_obj *info = pdf_dict_put_dict(ctx, cidFont, PDF_NAME(CIDSystemInfo), 3);
        pdf_dict_put_string(ctx, info, PDF_NAME(Registry), "Adobe", 5);
        pdf_dict_put_string(ctx, info, PDF_NAME(Ordering), "Japan1", 6);
        pdf_dict_put_int(ctx, info, PDF_NAME(Supplement), 2);
    }
    // Cleanup is needed only on failure here, as on success pdf_add_object_drop takes over the
    // dictionary. The caller receives a new indirect reference and must drop it.
    fz_catch(ctx)
    {
        pdf_drop_obj(ctx, font);
        fz_rethrow(ctx);
    }
    return pdf_add_object_drop(ctx, doc, font);
}

// Plain C body: nothing with a destructor lives across the fz_try.
bool writePdf(const char *path, const PageSource *pages, size_t pageCount, const InfoSource *info,
              size_t infoCount, const pdf_write_options *options)
{
    // Each call has its own context, so no library state is shared with the engine under test. It
    // is created without locks and must stay on this thread.
    fz_context *ctx = fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT);
    if (!ctx)
        return false;
    pdf_document *doc = nullptr;
    fz_font *fonts[3] = {nullptr, nullptr, nullptr};
    pdf_obj *fontRefs[3] = {nullptr, nullptr, nullptr};
    fz_buffer *contents = nullptr;
    pdf_obj *resources = nullptr;
    bool ok = true;
    fz_var(doc);
    fz_var(contents);
    fz_var(resources);
    fz_var(ok);
    fz_try(ctx)
    {
        doc = pdf_create_document(ctx);
        static const char *const kFontNames[3] = {"Helvetica", "Helvetica-Bold", "Times-Italic"};
        static const char *const kResourceNames[3] = {"F1", "F2", "F3"};
        // The three fonts are added once and every page refers to the same objects; the CJK font
        // below is built anew for each page.
        for (int i = 0; i < 3; ++i) {
            fonts[i] = fz_new_base14_font(ctx, kFontNames[i]);
            fontRefs[i] = pdf_add_simple_font(ctx, doc, fonts[i], PDF_SIMPLE_ENCODING_LATIN);
        }
        for (size_t i = 0; i < pageCount; ++i) {
            // Resources are made per page because the /SM state depends on that page's mask.
            resources = pdf_new_dict(ctx, doc, 1);
            pdf_obj *fontDict = pdf_dict_put_dict(ctx, resources, PDF_NAME(Font), 3);
            for (int f = 0; f < 3; ++f)
                pdf_dict_puts(ctx, fontDict, kResourceNames[f], fontRefs[f]);
            pdf_dict_puts_drop(ctx, fontDict, "CJK", bareCidFont(ctx, doc));
            if (pages[i].softMask[0])
                addSoftMaskState(ctx, doc, resources, pages[i].softMask,
                                 fz_make_rect(0, 0, pages[i].width, pages[i].height));
            // The length comes from strlen, here and for masks and links, so a zero byte in the
            // content would end it early.
            contents = fz_new_buffer_from_copied_data(ctx, (const unsigned char *)pages[i].content,
                                                      strlen(pages[i].content));
            pdf_obj *page = pdf_add_page(ctx, doc, fz_make_rect(0, 0, pages[i].width, pages[i].height), 0,
                                         resources, contents);
            addLinkAnnotations(ctx, doc, page, pages[i].links, pages[i].linkCount);
            // Index -1 inserts at the end, which keeps the order of the addPage calls.
            pdf_insert_page(ctx, doc, -1, page);
            pdf_drop_obj(ctx, page);
            pdf_drop_obj(ctx, resources);
            // Cleared after the drop, like contents below, so that an error on a later page does
            // not make fz_always drop it a second time.
            resources = nullptr;
            fz_drop_buffer(ctx, contents);
            contents = nullptr;
        }
        if (infoCount > 0) {
            pdf_obj *dict = pdf_new_dict(ctx, doc, int(infoCount));
            // The value is read as UTF-8 and converted to a PDF text string.
            for (size_t i = 0; i < infoCount; ++i)
                pdf_dict_puts_drop(ctx, dict, info[i].key, pdf_new_text_string(ctx, info[i].value));
            pdf_dict_put_drop(ctx, pdf_trailer(ctx, doc), PDF_NAME(Info), pdf_add_object_drop(ctx, doc, dict));
        }
        pdf_save_document(ctx, doc, path, options);
    }
    fz_always(ctx)
    {
        // Runs after success and failure alike; the drop functions accept null for whatever was
        // not yet created.
        fz_drop_buffer(ctx, contents);
        pdf_drop_obj(ctx, resources);
        for (int i = 0; i < 3; ++i) {
            pdf_drop_obj(ctx, fontRefs[i]);
            fz_drop_font(ctx, fonts[i]);
        }
        pdf_drop_document(ctx, doc);
    }
    fz_catch(ctx)
    {
        // The message lives in the context, so it is printed before the context is dropped.
        std::fprintf(stderr, "PdfBuilder: %s\n", fz_caught_message(ctx));
        ok = false;
    }
    fz_drop_context(ctx);
    return ok;
}

} // namespace

bool PdfBuilder::save(const QString &path) const
{
    // One inner vector per page, even without links, so links[i] belongs to m_pages[i]. All are
    // filled before their data pointers are taken, since later growth would leave those dangling.
    std::vector<std::vector<LinkSource>> links;
    for (const Page &page : m_pages) {
        links.emplace_back();
        for (const Link &link : page.links)
            links.back().push_back({link.x0, link.y0, link.x1, link.y1, link.uri.c_str()});
    }
    std::vector<PageSource> pages;
    for (size_t i = 0; i < m_pages.size(); ++i) {
        const Page &page = m_pages[i];
        pages.push_back({page.content.c_str(), page.width, page.height, page.softMask.c_str(), links[i].data(),
                         links[i].size()});
    }
    std::vector<InfoSource> info;
    for (const auto &entry : m_info)
        info.push_back({entry.first.c_str(), entry.second.c_str()});

    pdf_write_options options = pdf_default_write_options;
    options.do_encrypt = encryptionCode(m_encryption);
    if (m_encryption != Encryption::None) {
        // -1 sets every permission bit, so the encrypted file forbids nothing.
        options.permissions = -1;
        // The password fields have a fixed size; snprintf cuts a longer password and keeps the
        // terminator.
        std::snprintf(options.upwd_utf8, sizeof options.upwd_utf8, "%s", m_userPassword.c_str());
        std::snprintf(options.opwd_utf8, sizeof options.opwd_utf8, "%s", m_ownerPassword.c_str());
    }
    // Held in a variable because writePdf gets a pointer into its bytes.
    const QByteArray file = QFile::encodeName(QDir::fromNativeSeparators(path));
    return writePdf(file.constData(), pages.data(), pages.size(), info.data(), info.size(), &options);
}

QByteArray PdfBuilder::rawDocument(const std::vector<std::string> &objects)
{
    QByteArray pdf("%PDF-1.7\n");
    std::vector<int> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        // The offset is taken before the object is appended. The header is 9 bytes, so object 1
        // starts at 9; with the body "<<>>" it takes 8 + 4 + 8 = 20 bytes and object 2 starts at
        // 29.
        offsets.push_back(int(pdf.size()));
        pdf += QByteArray::number(qulonglong(i + 1)) + " 0 obj\n" + QByteArray::fromStdString(objects[i]) + "\nendobj\n";
    }
    const int xref = int(pdf.size());
    // The count includes the free entry 0, so three objects give "0 4". Each row must be exactly
    // 20 bytes, which is why a space stands before the newline; offset 9 becomes "0000000009 00000
    // n ".
    pdf += "xref\n0 " + QByteArray::number(qulonglong(objects.size() + 1)) + "\n0000000000 65535 f \n";
    for (int offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(qulonglong(objects.size() + 1)) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

bool PdfBuilder::saveRaw(const QString &path, const std::vector<std::string> &objects)
{
    QFile file(path);
    const QByteArray bytes = rawDocument(objects);
    // A short write counts as failure, and flush brings out errors that buffering would otherwise
    // hide until the file closes.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}
