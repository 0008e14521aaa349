#pragma once
// The fixed names of Office Open XML packages: namespace URIs, relationship
// types and content types, and the relationship kind codes of the writers.

#include <cstdint>

// Relationship kind codes shared by the writers; the same numbers select the
// content type override where one exists.
enum RelKind : std::int32_t {
    RelExtendedProperties = 3,
    RelCoreProperties = 4,
    RelCustomProperties = 5,
    RelTheme = 6,
    RelMainDocument = 11,
    RelFontTable = 12,
    RelSettings = 13,
    RelStyles = 14,
    RelWebSettings = 15,
    RelEndnotes = 17,
    RelFootnotes = 18,
    RelNumbering = 19,
    RelFooter = 20,
    RelHeader = 21,
    RelImage = 22,
    RelWordTheme = 23,
    RelHyperlink = 24,
    RelPresentation = 31,
    RelPresProps = 32,
    RelTableStyles = 33,
    RelViewProps = 34,
    RelNotesMaster = 37,
    RelNotesSlide = 38,
    RelSlideMaster = 39,
    RelSlide = 40,
    RelSlideLayout = 46,
    RelSheetTheme = 100,
    RelSheetStyles = 101,
    RelWorkbookContent = 102,
    RelWorkbook = 103,
    RelSharedStrings = 104,
    RelWorksheet = 105,
    RelDrawing = 106,
};

// Picture type codes of the picture records.
enum PictureType : std::int32_t {
    PictureJpeg = 1,
    PictureGif = 2,
    PicturePng = 3,
    PictureBmp = 4,
    PictureTiff = 9,
    PictureWmf = 10,
    PictureEmf = 11,
    PicturePict = 21,
};

// The URI of a namespace attribute ("xmlns" with a kind, or "xmlns:" plus a
// prefix); null for a prefix the writers do not use.
const char *NamespaceUri(const char *attribute, int kind);

// The relationship Type of a kind code; null for a kind without one.
const char *RelationshipType(int kind);

// Extension and content type of a picture type; null for types never listed.
const char *PictureExtension(int pictureType);
const char *PictureContentType(int pictureType);

// The picture type of a media part's extension ("jpg", "JPEG", "bmp", ...;
// letter case ignored), or 0 for an extension that is not a picture's.
int PictureTypeOfExtension(const char *extension);
// The content type of a media part's extension, or null.
const char *MediaContentType(const char *extension);

// a:graphicData uri of a picture and of a table.
inline constexpr char GraphicDataPicture[] = "http://schemas.openxmlformats.org/drawingml/2006/picture";
inline constexpr char GraphicDataTable[] = "http://schemas.openxmlformats.org/drawingml/2006/table";

namespace ContentType {
inline constexpr char Relationships[] = "application/vnd.openxmlformats-package.relationships+xml";
inline constexpr char Xml[] = "application/xml";
inline constexpr char AppProperties[] = "application/vnd.openxmlformats-officedocument.extended-properties+xml";
inline constexpr char CoreProperties[] = "application/vnd.openxmlformats-package.core-properties+xml";
inline constexpr char Theme[] = "application/vnd.openxmlformats-officedocument.theme+xml";
inline constexpr char WordStyles[] = "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml";
inline constexpr char WordSettings[] = "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml";
inline constexpr char WordWebSettings[] =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.webSettings+xml";
inline constexpr char WordDocument[] =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
inline constexpr char WordFontTable[] = "application/vnd.openxmlformats-officedocument.wordprocessingml.fontTable+xml";
inline constexpr char WordNumbering[] = "application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml";
inline constexpr char WordHeader[] = "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml";
inline constexpr char WordFooter[] = "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml";
inline constexpr char PresViewProps[] = "application/vnd.openxmlformats-officedocument.presentationml.viewProps+xml";
inline constexpr char Presentation[] =
    "application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml";
inline constexpr char PresTableStyles[] =
    "application/vnd.openxmlformats-officedocument.presentationml.tableStyles+xml";
inline constexpr char PresProps[] = "application/vnd.openxmlformats-officedocument.presentationml.presProps+xml";
inline constexpr char SlideLayout[] = "application/vnd.openxmlformats-officedocument.presentationml.slideLayout+xml";
inline constexpr char SlideMaster[] = "application/vnd.openxmlformats-officedocument.presentationml.slideMaster+xml";
inline constexpr char Slide[] = "application/vnd.openxmlformats-officedocument.presentationml.slide+xml";
inline constexpr char SheetStyles[] = "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";
inline constexpr char Workbook[] = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";
inline constexpr char SharedStrings[] =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml";
inline constexpr char Worksheet[] = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
} // namespace ContentType
