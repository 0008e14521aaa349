/*
 * Writes the parts that hold a package together: content types, relationships and document
 * properties for the Word, spreadsheet and presentation formats. Each writer hands a building
 * function to WriteXmlPart or WriteXmlFile, which opens the target, points the caller's XML writer
 * at it, runs the function, then flushes and closes. The result is true when all of these steps
 * succeed. The content type writers look up the media extensions among the parts already in the
 * package, so they have to run after the pictures have been added.
 */
#include "PackageParts.h"

#include "BrXmlPackage.h"
#include "BrXmlStream.h"
#include "BrXmlWriter.h"
#include "OoxmlNames.h"
#include "XmlRelations.h"

#include <QList>

namespace {

// One entry of "_rels/.rels". The kind is turned into its Type by RelationshipType when written,
// and the target is relative to the package root, without a leading slash.
struct PackageRelation
{
    const char *id;
    int kind;
    const char *target;
};

// WritePackageRelationships reads exactly three rows from whichever table it picks, so a table
// that grows or shrinks needs that loop changed as well.
const PackageRelation wordRelations[] = {
    {"rId1", RelCoreProperties, "docProps/core.xml"},
    {"rId2", RelExtendedProperties, "docProps/app.xml"},
    {"rId3", RelMainDocument, "word/document.xml"},
};
// The ids run the other way here: the workbook has rId1, while the main part of the other two
// formats has rId3. An id has to be unique just within its own relationships part.
const PackageRelation sheetRelations[] = {
    {"rId3", RelExtendedProperties, "docProps/app.xml"},
    {"rId2", RelCoreProperties, "docProps/core.xml"},
    {"rId1", RelWorkbook, "xl/workbook.xml"},
};
const PackageRelation presentationRelations[] = {
    {"rId1", RelCoreProperties, "docProps/core.xml"},
    {"rId2", RelExtendedProperties, "docProps/app.xml"},
    {"rId3", RelPresentation, "ppt/presentation.xml"},
};

// With a null targetMode the attribute is left out, which the packaging standard reads as
// Internal. External targets such as web addresses therefore need the mode given.
void addRelationship(CBrXmlElement *root, const char *id, const char *type, const QString &target,
                     const char *targetMode)
{
    CBrXmlElement *relation = root->AddChild("Relationship", true);
    relation->AddAttribute("Id", id);
    relation->AddAttribute("Type", type);
    relation->AddAttribute("Target", target);
    if (targetMode)
        relation->AddAttribute("TargetMode", targetMode);
}

CBrXmlElement *addTextChild(CBrXmlElement *parent, const char *name, const char *text)
{
    CBrXmlElement *child = parent->AddChild(name);
    child->SetText(text);
    return child;
}

CBrXmlElement *addNumberChild(CBrXmlElement *parent, const char *name, int value)
{
    CBrXmlElement *child = parent->AddChild(name);
    child->SetNumber(value);
    return child;
}

// Returns the inner vt:vector, not the named element around it, so callers can append entries
// directly. The size is written before any entry exists and is not checked later: it must equal
// the number of entries the caller goes on to add.
CBrXmlElement *addVector(CBrXmlElement *parent, const char *name, int size, const char *baseType)
{
    CBrXmlElement *vector = parent->AddChild(name)->AddChild("vt:vector");
    vector->AddAttribute("size", size);
    vector->AddAttribute("baseType", baseType);
    return vector;
}

// For vectors of base type "variant", whose entries each need a vt:variant wrapper. Vectors of
// base type "lpstr" take their vt:lpstr children directly instead.
void addVariantText(CBrXmlElement *vector, const char *text)
{
    addTextChild(vector->AddChild("vt:variant"), "vt:lpstr", text);
}

void addVariantNumber(CBrXmlElement *vector, int value)
{
    addNumberChild(vector->AddChild("vt:variant"), "vt:i4", value);
}

// The kind picks the default namespace of the root: 3 for extended, 5 for custom properties. The
// vt prefix is declared here because the vectors and variants below the root use it.
CBrXmlElement *createPropertiesRoot(CBrXmlWriter &writer, int kind)
{
    CBrXmlElement *root = writer.CreateRoot("Properties");
    writer.AddNamespace(root, "xmlns", kind);
    writer.AddNamespace(root, "xmlns:vt");
    return root;
}

// The type attribute uses the xsi and dcterms prefixes, so the root must have declared both, as
// WriteCoreProperties does. The date text is written as given and has to be in W3CDTF form
// already.
void addW3cDate(CBrXmlElement *parent, const char *name, const char *date)
{
    CBrXmlElement *element = parent->AddChild(name);
    element->AddAttribute("xsi:type", "dcterms:W3CDTF");
    element->SetText(date);
}

// A Default covers all parts with that extension, unless an Override names the part. The extension
// is given without a dot, and one extension may be listed once per package.
void addDefault(CBrXmlElement *types, const char *extension, const char *contentType)
{
    CBrXmlElement *entry = types->AddChild("Default", true);
    entry->AddAttribute("Extension", extension);
    entry->AddAttribute("ContentType", contentType);
}

// The part name is absolute, with a leading slash, unlike the names passed to AddPart and the
// relationship targets in the tables above.
void addOverride(CBrXmlElement *types, const QString &partName, const char *contentType)
{
    CBrXmlElement *entry = types->AddChild("Override", true);
    entry->AddAttribute("PartName", partName);
    entry->AddAttribute("ContentType", contentType);
}

// The "xml" default is generic, so an XML part whose real type matters to a reader needs its own
// Override as well.
void addRelationDefaults(CBrXmlElement *types)
{
    addDefault(types, "rels", ContentType::Relationships);
    addDefault(types, "xml", ContentType::Xml);
}

// The extension of a part name ("word/media/fImage1.jpg" -> "jpg"); empty
// when the last segment has none.
QByteArray partExtension(const QByteArray &partName)
{
    const qsizetype slash = partName.lastIndexOf('/');
    const qsizetype dot = partName.lastIndexOf('.');
    // A dot counts just when it follows the last slash: "word/media.d/x" has its dot at 10 and its
    // slash at 12 and gives an empty result. With neither present both positions are -1, which is
    // empty too.
    return dot > slash ? partName.mid(dot + 1) : QByteArray();
}

// The distinct extensions (lower case) of the package's media parts, in the
// order their parts were added.
QList<QByteArray> mediaExtensionsInPartOrder(const CBrXmlPackage &package)
{
    QList<QByteArray> extensions;
    for (int i = 0; i < package.GetPartCount(); ++i) {
        // Lower case makes "a.JPG" and "b.jpg" share one entry, since content type extensions are
        // matched without regard to case. "jpg" and "jpeg" remain two entries, as each spelling
        // needs its own Default.
        const QByteArray extension = partExtension(package.GetPart(i)->name).toLower();
        // Asking for a media content type drops "xml", "rels" and empty extensions. This keeps the
        // list from repeating the two defaults that addRelationDefaults writes.
        if (MediaContentType(extension.constData()) && !extensions.contains(extension))
            extensions.append(extension);
    }
    return extensions;
}

// Expects a list from mediaExtensionsInPartOrder, where each extension has already been found in
// the table, so the content type is not null here.
void addMediaDefaults(CBrXmlElement *types, const QList<QByteArray> &extensions)
{
    for (const QByteArray &extension : extensions)
        addDefault(types, extension.constData(), MediaContentType(extension.constData()));
}

// The prefix goes in first and the number second: "ppt/slides/slide" and 3 give
// "/ppt/slides/slide3.xml". A prefix must not contain a place marker such as %1, or the number
// would land there.
QString numberedPart(const char *prefix, int n)
{
    return QStringLiteral("/%1%2.xml").arg(QLatin1String(prefix)).arg(n);
}

// The fill function reports no result, so a failure can come just from opening, flushing or
// closing the part. It is captured by reference, which holds because WriteXmlPart runs the build
// before it returns.
bool writeContentTypes(CBrXmlPackage &package, CBrXmlWriter &writer,
                       const std::function<void(CBrXmlElement *)> &fill)
{
    return WriteXmlPart(package, writer, "[Content_Types].xml", [&fill](CBrXmlWriter &w) {
        CBrXmlElement *types = w.CreateRoot("Types");
        w.AddNamespace(types, "xmlns", 0);
        fill(types);
        return true;
    });
}

// Shared by the package part and the plain file variants, so both produce the same XML. An empty
// array gives a root without children and still succeeds; null entries are skipped.
bool buildRelationships(CBrXmlWriter &writer, const CXmlRelItemArray &relations, bool internalTargetMode)
{
    CBrXmlElement *root = writer.CreateRoot("Relationships");
    writer.AddNamespace(root, "xmlns", 1);
    for (int i = 0; i < relations.GetSize(); ++i) {
        const CXmlRelItem *item = relations.GetAt(i);
        if (!item)
            continue;
        // An external item is marked External whatever the flag says. For the others the flag
        // chooses between writing "Internal" and leaving the attribute out, which mean the same to
        // a reader.
        const char *mode = item->external ? "External" : (internalTargetMode ? "Internal" : nullptr);
        // A relationship without a Type is refused by Office readers.
        const char *type = RelationshipType(item->kind);
        // One unknown kind fails the whole part instead of being left out, because a dropped entry
        // would leave its id in the referring part pointing at nothing.
        if (!type)
            return false;
        addRelationship(root, item->id, type, item->target, mode);
    }
    return true;
}

} // namespace

// Calls must not be nested: one writer and one current part are in use from SetStream to
// CloseCurrentPart, so a build function may not start another part.
bool WriteXmlPart(CBrXmlPackage &package, CBrXmlWriter &writer, const char *partName,
                  const std::function<bool(CBrXmlWriter &)> &build)
{
    CBrXmlStream *stream = package.AddPart(partName);
    if (!stream)
        return false;
    writer.SetStream(stream);
    // The three results are kept apart rather than chained with &&, so that flushing and closing
    // still happen when the build fails and the part does not stay open for the next AddPart.
    const bool built = build(writer);
    const bool flushed = writer.Flush();
    const bool closed = package.CloseCurrentPart();
    return built && flushed && closed;
}

// The same sequence as WriteXmlPart for a file on disk of its own. If the file can't be opened,
// the writer is not touched.
bool WriteXmlFile(const QString &path, CBrXmlWriter &writer, const std::function<bool(CBrXmlWriter &)> &build)
{
    CBrXmlFile file;
    if (!file.Open(path, "wb"))
        return false;
    CBrXmlStream stream(&file, false);
    writer.SetStream(&stream);
    const bool built = build(writer);
    const bool flushed = writer.Flush();
    // The stream is a local object and the writer outlives it, so the writer must let go of it
    // before this function returns. This comes after Flush, which still needs the stream.
    writer.SetStream(nullptr);
    const bool closed = file.Close();
    return built && flushed && closed;
}

// The part name is taken from the array itself, so it must have been set there beforehand. The
// name's bytes are needed until the whole call ends, and even a temporary would last that long.
bool WriteRelationshipsPart(CBrXmlPackage &package, CBrXmlWriter &writer, const CXmlRelItemArray &relations,
                            bool internalTargetMode)
{
    return WriteXmlPart(package, writer, relations.GetPartName().constData(), [&](CBrXmlWriter &w) {
        return buildRelationships(w, relations, internalTargetMode);
    });
}

// The array's own part name is not used here; the path alone decides where the XML goes.
bool WriteRelationshipsFile(const QString &path, CBrXmlWriter &writer, const CXmlRelItemArray &relations,
                            bool internalTargetMode)
{
    return WriteXmlFile(path, writer,
                        [&](CBrXmlWriter &w) { return buildRelationships(w, relations, internalTargetMode); });
}

bool WritePackageRelationships(CBrXmlPackage &package, CBrXmlWriter &writer, PackageFormat format)
{
    // Any format other than Word or Spreadsheet takes the presentation table.
    const PackageRelation *relations = format == PackageFormat::Word          ? wordRelations
                                       : format == PackageFormat::Spreadsheet ? sheetRelations
                                                                              : presentationRelations;
    // Presentations spell out the Internal mode, while the other two formats omit it.
    const char *mode = format == PackageFormat::Presentation ? "Internal" : nullptr;
    return WriteXmlPart(package, writer, "_rels/.rels", [&](CBrXmlWriter &w) {
        CBrXmlElement *root = w.CreateRoot("Relationships");
        w.AddNamespace(root, "xmlns", 1);
        // The kinds in the three tables all have a Type, so RelationshipType does not return null
        // here and no check is made as in buildRelationships.
        for (int i = 0; i < 3; ++i) {
            addRelationship(root, relations[i].id, RelationshipType(relations[i].kind),
                            QString::fromLatin1(relations[i].target), mode);
        }
        return true;
    });
}

// The values are constants, so for one format this part comes out the same on each run, whatever
// the clock or the user's name.
bool WriteCoreProperties(CBrXmlPackage &package, CBrXmlWriter &writer, PackageFormat format)
{
    return WriteXmlPart(package, writer, "docProps/core.xml", [format](CBrXmlWriter &w) {
        CBrXmlElement *root = w.CreateRoot("cp:coreProperties");
        // All five are declared for each format: cp, dc and dcterms name the elements, and xsi is
        // needed by the type attribute of the dates.
        for (const char *prefix : {"xmlns:cp", "xmlns:dc", "xmlns:dcterms", "xmlns:dcmitype", "xmlns:xsi"})
            w.AddNamespace(root, prefix);
        switch (format) {
        case PackageFormat::Word:
            root->AddChild("dc:title");
            addTextChild(root, "dc:creator", "User");
            addTextChild(root, "cp:revision", "2");
            addW3cDate(root, "dcterms:created", "2012-08-21T07:17:39Z");
            addW3cDate(root, "dcterms:modified", "2012-08-21T07:17:39Z");
            addTextChild(root, "cp:version", "1");
            break;
        case PackageFormat::Spreadsheet:
            addTextChild(root, "dc:creator", "User");
            addTextChild(root, "cp:lastModifiedBy", "User");
            addW3cDate(root, "dcterms:created", "2010-06-21T07:17:39Z");
            addW3cDate(root, "dcterms:modified", "2010-06-21T07:17:39Z");
            break;
        case PackageFormat::Presentation:
            root->AddChild("dc:title");
            addTextChild(root, "dc:creator", "User");
            addTextChild(root, "cp:lastModifiedBy", "User");
            addTextChild(root, "cp:revision", "1");
            addW3cDate(root, "dcterms:modified", "2010-06-24T10:54:49Z");
            break;
        }
        return true;
    });
}

// Just the page count varies. The word, character and line figures are placeholders and are not
// measured from the document.
bool WriteWordAppProperties(CBrXmlPackage &package, CBrXmlWriter &writer, int pageCount)
{
    return WriteXmlPart(package, writer, "docProps/app.xml", [pageCount](CBrXmlWriter &w) {
        CBrXmlElement *root = createPropertiesRoot(w, 3);
        addNumberChild(root, "Pages", pageCount);
        addNumberChild(root, "Words", 0);
        addNumberChild(root, "Characters", 0);
        addNumberChild(root, "Lines", 1);
        addNumberChild(root, "Paragraphs", 1);
        addNumberChild(root, "TotalTime", 0);
        addNumberChild(root, "MMClips", 0);
        addTextChild(root, "ScaleCrop", "false");
        // Size 2 stands for one pair, a heading and its count. That count of 1 has to agree with
        // the single entry of TitlesOfParts below.
        CBrXmlElement *headings = addVector(root, "HeadingPairs", 2, "variant");
        addVariantText(headings, "Title");
        addVariantNumber(headings, 1);
        addTextChild(addVector(root, "TitlesOfParts", 1, "lpstr"), "vt:lpstr", "Title text");
        addTextChild(root, "Company", "Marvolt, Inc.");
        addTextChild(root, "LinksUpToDate", "false");
        addNumberChild(root, "CharactersWithSpaces", 0);
        addTextChild(root, "SharedDoc", "false");
        addTextChild(root, "HyperlinksChanged", "false");
        addTextChild(root, "Application", "PDF Converter");
        addTextChild(root, "AppVersion", "12.0000");
        addNumberChild(root, "DocSecurity", 0);
        return true;
    });
}

// The number of names feeds three places that must agree: the count in HeadingPairs, the size of
// TitlesOfParts and its entries. With three sheets, HeadingPairs keeps size 2 and holds
// "WorkSheet" and 3, while TitlesOfParts has size 3 and three names.
bool WriteSheetAppProperties(CBrXmlPackage &package, CBrXmlWriter &writer, const QStringList &sheetNames)
{
    return WriteXmlPart(package, writer, "docProps/app.xml", [&sheetNames](CBrXmlWriter &w) {
        const int sheets = int(sheetNames.size());
        CBrXmlElement *root = createPropertiesRoot(w, 3);
        addTextChild(root, "Application", "PDF Converter");
        addNumberChild(root, "DocSecurity", 0);
        addTextChild(root, "ScaleCrop", "false");
        CBrXmlElement *headings = addVector(root, "HeadingPairs", 2, "variant");
        addVariantText(headings, "WorkSheet");
        addVariantNumber(headings, sheets);
        CBrXmlElement *titles = addVector(root, "TitlesOfParts", sheets, "lpstr");
        for (const QString &name : sheetNames)
            titles->AddChild("vt:lpstr")->SetText(name);
        addTextChild(root, "Company", "Marvolt, Inc.");
        addTextChild(root, "LinksUpToDate", "false");
        addTextChild(root, "SharedDoc", "false");
        addTextChild(root, "HyperlinksChanged", "false");
        addTextChild(root, "AppVersion", "12.0000");
        return true;
    });
}

bool WritePresentationAppProperties(CBrXmlPackage &package, CBrXmlWriter &writer)
{
    return WriteXmlPart(package, writer, "docProps/app.xml", [](CBrXmlWriter &w) {
        CBrXmlElement *root = createPropertiesRoot(w, 3);
        addNumberChild(root, "TotalTime", 0);
        addNumberChild(root, "Words", 0);
        addTextChild(root, "Application", "PDF Converter");
        addTextChild(root, "PresentationFormat", "On-screen Show");
        addNumberChild(root, "Paragraphs", 0);
        addNumberChild(root, "Slides", 1);
        addNumberChild(root, "Notes", 0);
        addNumberChild(root, "HiddenSlides", 0);
        addNumberChild(root, "MMClips", 0);
        // Two pairs make four entries. The counts 0 and 1 add up to 1, the size of TitlesOfParts
        // below; adding a theme or slide title means changing both.
        CBrXmlElement *headings = addVector(root, "HeadingPairs", 4, "variant");
        addVariantText(headings, "Theme");
        addVariantNumber(headings, 0);
        addVariantText(headings, "Slide Titles");
        addVariantNumber(headings, 1);
        addTextChild(addVector(root, "TitlesOfParts", 1, "lpstr"), "vt:lpstr", "Title text");
        addTextChild(root, "Company", "Marvolt, Inc.");
        addTextChild(root, "SharedDoc", "false");
        return true;
    });
}

// Writes a valid root without any properties, using kind 5 for the custom properties namespace.
bool WriteCustomProperties(CBrXmlPackage &package, CBrXmlWriter &writer)
{
    return WriteXmlPart(package, writer, "docProps/custom.xml", [](CBrXmlWriter &w) {
        createPropertiesRoot(w, 5);
        return true;
    });
}

// The order of the defaults follows picture type here, not the order of the parts. The relations
// passed in are those of the main document and decide which optional parts get an Override.
bool WriteWordContentTypes(CBrXmlPackage &package, CBrXmlWriter &writer, const CXmlRelItemArray &documentRelations)
{
    QList<QByteArray> extensions;
    const QList<QByteArray> inPartOrder = mediaExtensionsInPartOrder(package);
    // Picks the extensions type by type, keeping part order within a type: png, jpg, jpeg become
    // jpg, jpeg, png. The list holds all types of the media extension table; a type added there
    // must be added here too, or its Default would be lost.
    for (int type : {PictureJpeg, PicturePng, PictureGif, PictureWmf, PictureEmf, PictureTiff, PicturePict,
                     PictureBmp}) {
        for (const QByteArray &extension : inPartOrder) {
            if (PictureTypeOfExtension(extension.constData()) == type)
                extensions.append(extension);
        }
    }
    return writeContentTypes(package, writer, [&](CBrXmlElement *types) {
        addMediaDefaults(types, extensions);
        addRelationDefaults(types);
        addOverride(types, QStringLiteral("/docProps/app.xml"), ContentType::AppProperties);
        addOverride(types, QStringLiteral("/docProps/core.xml"), ContentType::CoreProperties);
        addOverride(types, QStringLiteral("/word/styles.xml"), ContentType::WordStyles);
        addOverride(types, QStringLiteral("/word/settings.xml"), ContentType::WordSettings);
        addOverride(types, QStringLiteral("/word/webSettings.xml"), ContentType::WordWebSettings);
        addOverride(types, QStringLiteral("/word/document.xml"), ContentType::WordDocument);
        addOverride(types, QStringLiteral("/word/fontTable.xml"), ContentType::WordFontTable);
        for (int i = 0; i < documentRelations.GetSize(); ++i) {
            const CXmlRelItem *item = documentRelations.GetAt(i);
            if (!item)
                continue;
            // Numbering and theme have one fixed part name, while a document can have several
            // headers and footers, so those take the name from the relation. Their targets are
            // relative to the word folder: "header1.xml" becomes "/word/header1.xml".
            switch (item->kind) {
            case RelNumbering:
                addOverride(types, QStringLiteral("/word/numbering.xml"), ContentType::WordNumbering);
                break;
            case RelHeader:
                addOverride(types, QStringLiteral("/word/") + item->target, ContentType::WordHeader);
                break;
            case RelFooter:
                addOverride(types, QStringLiteral("/word/") + item->target, ContentType::WordFooter);
                break;
            case RelWordTheme:
                addOverride(types, QStringLiteral("/word/theme/theme1.xml"), ContentType::Theme);
                break;
            // Other kinds need nothing here: styles, settings and the font table are listed above,
            // images are covered by their extension, and hyperlinks do not name a part that needs
            // a type.
            default:
                break;
            }
        }
    });
}

// Layouts, masters and themes are given as counts and must be numbered from 1 without gaps; slides
// are given by number.
bool WritePresentationContentTypes(CBrXmlPackage &package, CBrXmlWriter &writer, int layoutCount, int masterCount,
                                   const BArray<int> &slideNumbers)
{
    const QList<QByteArray> extensions = mediaExtensionsInPartOrder(package);
    return writeContentTypes(package, writer, [&](CBrXmlElement *types) {
        addRelationDefaults(types);
        addMediaDefaults(types, extensions);
        addOverride(types, QStringLiteral("/docProps/app.xml"), ContentType::AppProperties);
        addOverride(types, QStringLiteral("/docProps/core.xml"), ContentType::CoreProperties);
        addOverride(types, QStringLiteral("/ppt/viewProps.xml"), ContentType::PresViewProps);
        addOverride(types, QStringLiteral("/ppt/presentation.xml"), ContentType::Presentation);
        addOverride(types, QStringLiteral("/ppt/tableStyles.xml"), ContentType::PresTableStyles);
        addOverride(types, QStringLiteral("/ppt/presProps.xml"), ContentType::PresProps);
        for (int n = 1; n <= layoutCount; ++n)
            addOverride(types, numberedPart("ppt/slideLayouts/slideLayout", n), ContentType::SlideLayout);
        for (int n = 1; n <= masterCount; ++n)
            addOverride(types, numberedPart("ppt/slideMasters/slideMaster", n), ContentType::SlideMaster);
        // Each master has a theme of its own with the same number, so the master count serves for
        // both loops.
        for (int n = 1; n <= masterCount; ++n)
            addOverride(types, numberedPart("ppt/theme/theme", n), ContentType::Theme);
        // The numbers come from the array, so they may have gaps or any order: 1 and 3 give
        // slide1.xml and slide3.xml, with no entry for a slide2.xml.
        for (int i = 0; i < slideNumbers.GetSize(); ++i)
            addOverride(types, numberedPart("ppt/slides/slide", slideNumbers[i]), ContentType::Slide);
    });
}

// Defaults stand between overrides here, which is allowed, since the order of entries in the
// content types part carries no meaning.
bool WriteSheetContentTypes(CBrXmlPackage &package, CBrXmlWriter &writer, int sheetCount)
{
    const QList<QByteArray> extensions = mediaExtensionsInPartOrder(package);
    return writeContentTypes(package, writer, [&](CBrXmlElement *types) {
        addOverride(types, QStringLiteral("/xl/theme/theme1.xml"), ContentType::Theme);
        addOverride(types, QStringLiteral("/xl/styles.xml"), ContentType::SheetStyles);
        addMediaDefaults(types, extensions);
        addRelationDefaults(types);
        addOverride(types, QStringLiteral("/xl/workbook.xml"), ContentType::Workbook);
        addOverride(types, QStringLiteral("/docProps/app.xml"), ContentType::AppProperties);
        addOverride(types, QStringLiteral("/xl/sharedStrings.xml"), ContentType::SharedStrings);
        // Worksheets must be stored as sheet1.xml up to sheet<sheetCount>.xml; with a count of 0
        // the loop adds nothing.
        for (int n = 1; n <= sheetCount; ++n)
            addOverride(types, numberedPart("xl/worksheets/sheet", n), ContentType::Worksheet);
        addOverride(types, QStringLiteral("/docProps/core.xml"), ContentType::CoreProperties);
    });
}
