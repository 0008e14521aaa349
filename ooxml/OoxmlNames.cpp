/*
 * Answers lookups for the fixed strings of an Office Open XML package out of constant tables and
 * switches. Namespace attributes and relationship kinds each have one lookup. Pictures can be
 * reached by type code, through two switches, or by file extension, through one table that two
 * functions share. The strings returned are literals, so callers neither free them nor need to
 * copy them. Input without an entry gives null or 0, except that a plain "xmlns" with an unlisted
 * kind still gets a namespace.
 */
#include "OoxmlNames.h"

#include <QByteArray>

#include <cstring>

namespace {

// One row per prefix. The attribute is stored whole, with "xmlns:" in front, so a lookup compares
// it directly and has no prefix to split off.
struct PrefixUri
{
    const char *attribute;
    const char *uri;
};

// Searched from the top by whole-string comparison, so "xmlns:w" does not match the rows for
// "xmlns:wp", "xmlns:wne" or "xmlns:w10". No attribute occurs twice, and the row order has no
// effect on the result.
const PrefixUri prefixedNamespaces[] = {
    {"xmlns:ve", "http://schemas.openxmlformats.org/markup-compatibility/2006"},
    {"xmlns:o", "urn:schemas-microsoft-com:office:office"},
    {"xmlns:r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
    {"xmlns:m", "http://schemas.openxmlformats.org/officeDocument/2006/math"},
    {"xmlns:v", "urn:schemas-microsoft-com:vml"},
    {"xmlns:w10", "urn:schemas-microsoft-com:office:word"},
    {"xmlns:wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"},
    {"xmlns:w", "http://schemas.openxmlformats.org/wordprocessingml/2006/main"},
    {"xmlns:sl", "http://schemas.openxmlformats.org/schemaLibrary/2006/main"},
    {"xmlns:wne", "http://schemas.microsoft.com/office/word/2006/wordml"},
    {"xmlns:vt", "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes"},
    {"xmlns:cp", "http://schemas.openxmlformats.org/package/2006/metadata/core-properties"},
    {"xmlns:dc", "http://purl.org/dc/elements/1.1/"},
    {"xmlns:dcterms", "http://purl.org/dc/terms/"},
    {"xmlns:dcmitype", "http://purl.org/dc/dcmitype/"},
    {"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"},
    {"xmlns:a", "http://schemas.openxmlformats.org/drawingml/2006/main"},
    {"xmlns:p", "http://schemas.openxmlformats.org/presentationml/2006/main"},
    {"xmlns:xdr", "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing"},
    {"xmlns:c", "http://schemas.openxmlformats.org/drawingml/2006/chart"},
    {"xmlns:pic", "http://schemas.openxmlformats.org/drawingml/2006/picture"},
};

// A macro rather than a constant, because adjacent string literals are joined at compile time:
// OFFICE_REL "image" becomes one literal ending in "/relationships/image". The closing slash
// belongs to the macro.
#define OFFICE_REL "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"

} // namespace

// The kind matters just for the plain "xmlns" attribute, whose meaning changes from part to part;
// a prefixed attribute has one URI whatever kind is passed.
const char *NamespaceUri(const char *attribute, int kind)
{
    if (!attribute)
        return nullptr;
    if (std::strcmp(attribute, "xmlns") == 0) {
        // Each branch returns, so a plain "xmlns" never reaches the prefix table below.
        switch (kind) {
        // Kind 0 is what the writer of [Content_Types].xml passes; 3 and 5 equal
        // RelExtendedProperties and RelCustomProperties.
        case 0: return "http://schemas.openxmlformats.org/package/2006/content-types";
        case 3: return "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties";
        case 5: return "http://schemas.openxmlformats.org/officeDocument/2006/custom-properties";
        case 102: return "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
        // The relationship writers pass 1 and land here, as does a kind without a case, so a
        // mistyped kind yields this namespace rather than null.
        default: return "http://schemas.openxmlformats.org/package/2006/relationships";
        }
    }
    for (const PrefixUri &entry : prefixedNamespaces) {
        if (std::strcmp(attribute, entry.attribute) == 0)
            return entry.uri;
    }
    return nullptr;
}

// Several kinds may share one Type, so the mapping cannot be reversed: a kind can't be recovered
// from the string.
const char *RelationshipType(int kind)
{
    switch (kind) {
    case RelExtendedProperties: return OFFICE_REL "extended-properties";
    // This Type belongs to the package namespace, not the office document one, so it is spelled
    // out instead of using OFFICE_REL.
    case RelCoreProperties: return "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";
    case RelCustomProperties: return OFFICE_REL "custom-properties";
    // The main part has the same Type in all three formats; what tells a document from a workbook
    // or a presentation is the content type of the target part.
    case RelMainDocument:
    case RelPresentation:
    case RelWorkbook: return OFFICE_REL "officeDocument";
    case RelFontTable: return OFFICE_REL "fontTable";
    case RelSettings: return OFFICE_REL "settings";
    case RelStyles:
    case RelSheetStyles: return OFFICE_REL "styles";
    case RelWebSettings: return OFFICE_REL "webSettings";
    case RelEndnotes: return OFFICE_REL "endnotes";
    case RelFootnotes: return OFFICE_REL "footnotes";
    case RelNumbering: return OFFICE_REL "numbering";
    case RelFooter: return OFFICE_REL "footer";
    case RelHeader: return OFFICE_REL "header";
    case RelImage: return OFFICE_REL "image";
    case RelTheme:
    case RelWordTheme:
    case RelSheetTheme: return OFFICE_REL "theme";
    case RelHyperlink: return OFFICE_REL "hyperlink";
    case RelPresProps: return OFFICE_REL "presProps";
    case RelTableStyles: return OFFICE_REL "tableStyles";
    case RelViewProps: return OFFICE_REL "viewProps";
    case RelNotesMaster: return OFFICE_REL "notesMaster";
    case RelNotesSlide: return OFFICE_REL "notesSlide";
    case RelSlideMaster: return OFFICE_REL "slideMaster";
    case RelSlide: return OFFICE_REL "slide";
    case RelSlideLayout: return OFFICE_REL "slideLayout";
    case RelSharedStrings: return OFFICE_REL "sharedStrings";
    case RelWorksheet: return OFFICE_REL "worksheet";
    case RelDrawing: return OFFICE_REL "drawing";
    // Reached by RelWorkbookContent too, which has no Type. buildRelationships treats null as a
    // failure of the whole part.
    default: return nullptr;
    }
}

// Gives the extension without a dot and with one spelling per type, so JPEG is "jpeg" here even
// where a picture file was named ".jpg".
const char *PictureExtension(int pictureType)
{
    switch (pictureType) {
    case PictureJpeg: return "jpeg";
    case PictureGif: return "gif";
    case PicturePng: return "png";
    case PictureTiff: return "tiff";
    case PictureWmf: return "wmf";
    case PictureEmf: return "emf";
    case PicturePict: return "pict";
    default: return nullptr;
    }
}

const char *PictureContentType(int pictureType)
{
    switch (pictureType) {
    case PictureJpeg: return "image/jpeg";
    case PictureGif: return "image/gif";
    case PicturePng: return "image/png";
    case PictureTiff: return "image/tiff";
    case PictureWmf: return "image/x-wmf";
    case PictureEmf: return "image/x-emf";
    case PicturePict: return "image/pict";
    default: return nullptr;
    }
}

namespace {

// Ties a spelling of an extension to both its type code and its content type, so the two public
// lookups by extension can't disagree on which extensions they know.
struct MediaExtension
{
    const char *extension;
    int type;
    const char *contentType;
};

// The extensions picture parts are named with (see MakePictureFileName) and
// the usual alternative spellings.
const MediaExtension mediaExtensions[] = {
    {"jpeg", PictureJpeg, "image/jpeg"}, {"jpg", PictureJpeg, "image/jpeg"},  {"png", PicturePng, "image/png"},
    {"gif", PictureGif, "image/gif"},    {"bmp", PictureBmp, "image/bmp"},    {"tiff", PictureTiff, "image/tiff"},
    {"tif", PictureTiff, "image/tiff"},  {"wmf", PictureWmf, "image/x-wmf"}, {"emf", PictureEmf, "image/x-emf"},
    {"pict", PicturePict, "image/pict"},
};

// Returns a pointer into the static table, valid for the whole run. The extension must come
// without its dot: "JPG" finds the "jpg" row, ".jpg" finds none.
const MediaExtension *findMediaExtension(const char *extension)
{
    if (!extension)
        return nullptr;
    for (const MediaExtension &entry : mediaExtensions) {
        if (qstricmp(entry.extension, extension) == 0)
            return &entry;
    }
    return nullptr;
}

} // namespace

// 0 can stand for "not a picture" because no PictureType has that value.
int PictureTypeOfExtension(const char *extension)
{
    const MediaExtension *entry = findMediaExtension(extension);
    return entry ? entry->type : 0;
}

// Also serves as the test for a media part: mediaExtensionsInPartOrder keeps an extension just
// when this is not null.
const char *MediaContentType(const char *extension)
{
    const MediaExtension *entry = findMediaExtension(extension);
    return entry ? entry->contentType : nullptr;
}
