// The package-level parts of the three formats and the relationship parts.

#include "BrXmlPackage.h"
#include "BrXmlWriter.h"
#include "OoxmlNames.h"
#include "PackageParts.h"
#include "PackageReader.h"
#include "XmlRelations.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The declaration ends in CR LF, and the comparisons below are by byte, so a change of line ending
// in the writer fails them.
const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

// Runs one part writer into a package and returns the part's bytes as zipped.
QByteArray writtenPart(const std::function<bool(CBrXmlPackage &, CBrXmlWriter &)> &write, const QString &partName)
{
    // The folder lives until the function returns; the part is read into memory before that, so
    // the result does not depend on the deleted archive.
    QTemporaryDir temp;
    CBrXmlPackage package(temp.path());
    CBrXmlWriter writer;
    // The checks are EXPECT and not ASSERT because ASSERT can only be used in functions that
    // return nothing. After a failure the function goes on and returns whatever it could read.
    EXPECT_TRUE(write(package, writer));
    const QString zipPath = temp.filePath(QStringLiteral("parts.zip"));
    EXPECT_TRUE(package.WriteZip(zipPath));
    const QByteArray bytes = entryBytes(readZipEntries(zipPath), partName);
    // A part that is not in the archive reads as empty bytes, so this check also catches a writer
    // that used another part name.
    EXPECT_TRUE(bytes.startsWith(declaration)) << qPrintable(partName);
    EXPECT_EQ(xmlProblem(bytes), QString()) << qPrintable(partName);
    return bytes;
}

// Builds a BArray in one expression, so that a test can hold its numbers in a constant.
BArray<int> typesOf(std::initializer_list<int> types)
{
    BArray<int> array;
    for (int t : types)
        array.Add(t);
    return array;
}

// Media parts named like the writers name them; their files need not exist
// for the content-type list.
void addMediaParts(CBrXmlPackage &package, const QStringList &names)
{
    // The file behind each part is absent, yet writtenPart expects the package to zip, so WriteZip
    // has to put up with it.
    for (const QString &name : names)
        EXPECT_TRUE(package.AddFilePart(name.toUtf8().constData(), QStringLiteral("missing")));
}

} // namespace

TEST(PackageParts, WordPackageRelationshipsExactly)
{
    // The whole part is compared byte for byte: the order core, app, document, the ids counting up
    // from rId1, the space before each "/>", and no TargetMode.
    const QByteArray rels = writtenPart(
        [](CBrXmlPackage &p, CBrXmlWriter &w) { return WritePackageRelationships(p, w, PackageFormat::Word); },
        QStringLiteral("_rels/.rels"));
    EXPECT_EQ(rels, declaration
                        + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                          "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/package/2006/"
                          "relationships/metadata/core-properties\" Target=\"docProps/core.xml\" />"
                          "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                          "relationships/extended-properties\" Target=\"docProps/app.xml\" />"
                          "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                          "relationships/officeDocument\" Target=\"word/document.xml\" /></Relationships>");
}

TEST(PackageParts, SheetAndPresentationRelationships)
{
    const QByteArray sheet = writtenPart(
        [](CBrXmlPackage &p, CBrXmlWriter &w) { return WritePackageRelationships(p, w, PackageFormat::Spreadsheet); },
        QStringLiteral("_rels/.rels"));
    // The workbook package lists its ids downwards. Read together with the targets below, app.xml
    // is rId3, core.xml rId2 and the workbook rId1, so neither list may be reordered alone.
    EXPECT_EQ(attributeValues(sheet, QStringLiteral("Relationship"), QStringLiteral("Id")),
              (QStringList{"rId3", "rId2", "rId1"}));
    EXPECT_EQ(attributeValues(sheet, QStringLiteral("Relationship"), QStringLiteral("Target")),
              (QStringList{"docProps/app.xml", "docProps/core.xml", "xl/workbook.xml"}));
    // A relationship without TargetMode is internal by default. The workbook package leaves it
    // out, while the presentation package below writes it on all three items.
    EXPECT_FALSE(sheet.contains("TargetMode"));

    const QByteArray slides = writtenPart(
        [](CBrXmlPackage &p, CBrXmlWriter &w) { return WritePackageRelationships(p, w, PackageFormat::Presentation); },
        QStringLiteral("_rels/.rels"));
    // The presentation order is core, app, main part, the same as for Word, and not the
    // workbook's.
    EXPECT_EQ(attributeValues(slides, QStringLiteral("Relationship"), QStringLiteral("Target")),
              (QStringList{"docProps/core.xml", "docProps/app.xml", "ppt/presentation.xml"}));
    EXPECT_EQ(attributeValues(slides, QStringLiteral("Relationship"), QStringLiteral("TargetMode")),
              (QStringList{"Internal", "Internal", "Internal"}));
    EXPECT_TRUE(slides.contains("<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
                                "2006/relationships/officeDocument\" Target=\"ppt/presentation.xml\" "
                                "TargetMode=\"Internal\" />"));
}

TEST(PackageParts, CorePropertiesPerFormat)
{
    struct Case
    {
        // Each format has its own set and order of elements: only Word writes cp:version, the
        // workbook has neither title nor revision, and the presentation has no creation time.
        PackageFormat format;
        QStringList outline;
    };
    // The outlines are in the form elementOutline gives: two spaces per level, so "  dc:title" is
    // a direct child of the root.
    const Case cases[] = {
        {PackageFormat::Word,
         {"cp:coreProperties", "  dc:title", "  dc:creator", "  cp:revision", "  dcterms:created",
          "  dcterms:modified", "  cp:version"}},
        {PackageFormat::Spreadsheet,
         {"cp:coreProperties", "  dc:creator", "  cp:lastModifiedBy", "  dcterms:created", "  dcterms:modified"}},
        {PackageFormat::Presentation,
         {"cp:coreProperties", "  dc:title", "  dc:creator", "  cp:lastModifiedBy", "  cp:revision",
          "  dcterms:modified"}},
    };
    for (const Case &c : cases) {
        const QByteArray core = writtenPart(
            [&c](CBrXmlPackage &p, CBrXmlWriter &w) { return WriteCoreProperties(p, w, c.format); },
            QStringLiteral("docProps/core.xml"));
        EXPECT_EQ(elementOutline(core), c.outline);
        // Matches the root's start tag as one run of text, which fixes the order of the namespace
        // declarations for all three formats.
        EXPECT_TRUE(core.contains(
            "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
            "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
            "xmlns:dcmitype=\"http://purl.org/dc/dcmitype/\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"));
        EXPECT_TRUE(core.contains("<dc:creator>User</dc:creator>"));
        // The time is that of the run, so only its start is compared; "20" holds for every year
        // from 2000 to 2099.
        EXPECT_TRUE(core.contains("<dcterms:modified xsi:type=\"dcterms:W3CDTF\">20"));
    }
}

TEST(PackageParts, WordAppPropertiesCarryPageCount)
{
    // Twelve pages differ from the 1 and 0 found elsewhere in the part, so a fixed number in place
    // of the argument would show.
    const QByteArray app = writtenPart(
        [](CBrXmlPackage &p, CBrXmlWriter &w) { return WriteWordAppProperties(p, w, 12); },
        QStringLiteral("docProps/app.xml"));
    EXPECT_TRUE(app.startsWith(declaration
                               + "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                                 "extended-properties\" xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/"
                                 "2006/docPropsVTypes\"><Pages>12</Pages><Words>0</Words>"));
    // HeadingPairs is a flat list of names and counts, so size 2 means one pair. Its count of 1
    // has to agree with the one entry in TitlesOfParts.
    EXPECT_TRUE(app.contains("<HeadingPairs><vt:vector size=\"2\" baseType=\"variant\"><vt:variant><vt:lpstr>Title"
                             "</vt:lpstr></vt:variant><vt:variant><vt:i4>1</vt:i4></vt:variant></vt:vector>"
                             "</HeadingPairs><TitlesOfParts><vt:vector size=\"1\" baseType=\"lpstr\"><vt:lpstr>"
                             "Title text</vt:lpstr></vt:vector></TitlesOfParts><Company>Marvolt, Inc.</Company>"));
    EXPECT_TRUE(app.endsWith("<Application>PDF Converter</Application><AppVersion>12.0000</AppVersion>"
                             "<DocSecurity>0</DocSecurity></Properties>"));
}

TEST(PackageParts, SheetAppPropertiesListEscapedSheetNames)
{
    const QByteArray app = writtenPart(
        [](CBrXmlPackage &p, CBrXmlWriter &w) {
            // The second name holds an ampersand and angle brackets, so it can only appear
            // correctly if the writer escapes it: "R&D <2>" becomes "R&amp;D &lt;2&gt;".
            return WriteSheetAppProperties(p, w, {QStringLiteral("Page 1"), QStringLiteral("R&D <2>")});
        },
        QStringLiteral("docProps/app.xml"));
    // Two names are passed, so the count here and the size of the vector below must both be 2.
    EXPECT_TRUE(app.contains("<vt:lpstr>WorkSheet</vt:lpstr></vt:variant><vt:variant><vt:i4>2</vt:i4>"));
    EXPECT_TRUE(app.contains("<TitlesOfParts><vt:vector size=\"2\" baseType=\"lpstr\"><vt:lpstr>Page 1</vt:lpstr>"
                             "<vt:lpstr>R&amp;D &lt;2&gt;</vt:lpstr></vt:vector></TitlesOfParts>"));
}

TEST(PackageParts, PresentationAppAndCustomProperties)
{
    const QByteArray app = writtenPart(
        [](CBrXmlPackage &p, CBrXmlWriter &w) { return WritePresentationAppProperties(p, w); },
        QStringLiteral("docProps/app.xml"));
    EXPECT_TRUE(app.contains("<PresentationFormat>On-screen Show</PresentationFormat>"));
    // Size 4 stands for two pairs, Theme with 0 and Slide Titles with 1; the size counts the
    // variants and not the pairs.
    EXPECT_TRUE(app.contains("<vt:vector size=\"4\" baseType=\"variant\"><vt:variant><vt:lpstr>Theme</vt:lpstr>"
                             "</vt:variant><vt:variant><vt:i4>0</vt:i4></vt:variant><vt:variant><vt:lpstr>"
                             "Slide Titles</vt:lpstr></vt:variant><vt:variant><vt:i4>1</vt:i4></vt:variant>"));

    const QByteArray custom = writtenPart(
        [](CBrXmlPackage &p, CBrXmlWriter &w) { return WriteCustomProperties(p, w); },
        QStringLiteral("docProps/custom.xml"));
    // With no properties to list, the root still has a separate end tag instead of closing itself,
    // and the exact comparison holds the writer to that.
    EXPECT_EQ(custom, declaration
                          + "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                            "custom-properties\" xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                            "docPropsVTypes\"></Properties>");
}

// Office refuses a package with a part that has no content type, so the
// picture Defaults follow the names of the media parts actually added.
TEST(PackageParts, WordContentTypesListEachMediaExtensionOnce)
{
    struct Case
    {
        QStringList media;
        QStringList extensions;
    };
    // The Defaults come in a fixed order and not in the order added: png, jpg, png gives jpg, png.
    // The rels and xml entries stay last and are there even without media. Extensions are folded
    // to lower case, so JPEG and jpeg share one entry, but jpeg and jpg remain two because a
    // Default matches by spelling.
    const Case cases[] = {
        {{}, {"rels", "xml"}},
        {{"word/media/fImage1.png", "word/media/fImage2.jpg", "word/media/fImage3.png"}, {"jpg", "png", "rels", "xml"}},
        {{"word/media/a.pict", "word/media/b.bmp", "word/media/c.tiff", "word/media/d.emf", "word/media/e.wmf",
          "word/media/f.gif"},
         {"gif", "wmf", "emf", "tiff", "pict", "bmp", "rels", "xml"}},
        {{"word/media/a.JPEG", "word/media/b.jpg", "word/media/c.jpeg"}, {"jpeg", "jpg", "rels", "xml"}},
    };
    // Without relationships the Overrides are just the fixed ones, which makes the list below the
    // same for every case.
    CXmlRelItemArray noRelations("word/_rels/document.xml.rels");
    for (const Case &c : cases) {
        const QByteArray types = writtenPart(
            [&](CBrXmlPackage &p, CBrXmlWriter &w) {
                addMediaParts(p, c.media);
                return WriteWordContentTypes(p, w, noRelations);
            },
            QStringLiteral("[Content_Types].xml"));
        EXPECT_EQ(attributeValues(types, QStringLiteral("Default"), QStringLiteral("Extension")), c.extensions);
        // The media parts must not appear here: they get their type from a Default, so their
        // number leaves this list unchanged.
        EXPECT_EQ(attributeValues(types, QStringLiteral("Override"), QStringLiteral("PartName")),
                  (QStringList{"/docProps/app.xml", "/docProps/core.xml", "/word/styles.xml", "/word/settings.xml",
                               "/word/webSettings.xml", "/word/document.xml", "/word/fontTable.xml"}));
    }
    const QByteArray bitmap = writtenPart(
        [&](CBrXmlPackage &p, CBrXmlWriter &w) {
            addMediaParts(p, {"word/media/fImage1.bmp", "word/media/fImage2.jpg"});
            return WriteWordContentTypes(p, w, noRelations);
        },
        QStringLiteral("[Content_Types].xml"));
    // The bitmap was added first but comes second, and the jpg extension maps to image/jpeg, whose
    // name differs from the extension.
    EXPECT_TRUE(bitmap.contains("<Default Extension=\"jpg\" ContentType=\"image/jpeg\" />"
                                "<Default Extension=\"bmp\" ContentType=\"image/bmp\" />"));
}

TEST(PackageParts, WordContentTypesFollowDocumentRelationships)
{
    CXmlRelItemArray relations("word/_rels/document.xml.rels");
    // The web settings are already among the fixed Overrides, so this relationship must not add
    // the part a second time.
    relations.Add(RelWebSettings, QStringLiteral("webSettings.xml"));
    relations.Add(RelHeader, QStringLiteral("header1.xml"));
    relations.Add(RelNumbering, QStringLiteral("numbering.xml"));
    relations.Add(RelFooter, QStringLiteral("footer1.xml"));
    relations.Add(RelWordTheme, QStringLiteral("theme/theme1.xml"));
    const QByteArray types = writtenPart(
        [&](CBrXmlPackage &p, CBrXmlWriter &w) { return WriteWordContentTypes(p, w, relations); },
        QStringLiteral("[Content_Types].xml"));
    const QStringList parts = attributeValues(types, QStringLiteral("Override"), QStringLiteral("PartName"));
    // Skips the seven fixed Overrides. The rest follow in the order of the relationships, with
    // targets relative to word/ turned into absolute part names: "theme/theme1.xml" becomes
    // "/word/theme/theme1.xml". Were the web settings repeated, they would show up at the start of
    // this list.
    EXPECT_EQ(parts.mid(7), (QStringList{"/word/header1.xml", "/word/numbering.xml", "/word/footer1.xml",
                                         "/word/theme/theme1.xml"}));
    EXPECT_TRUE(types.contains("<Override PartName=\"/word/footer1.xml\" ContentType=\"application/vnd."
                               "openxmlformats-officedocument.wordprocessingml.footer+xml\" />"));
    EXPECT_TRUE(types.contains("<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package."
                               "relationships+xml\" />"));
}

TEST(PackageParts, PresentationContentTypes)
{
    // The gap between 1 and 3 shows that the slide numbers are taken from the list: counting two
    // slides would give slide2.xml, which the expected parts do not have.
    const BArray<int> slides = typesOf({1, 3});
    const QByteArray types = writtenPart(
        [&](CBrXmlPackage &p, CBrXmlWriter &w) {
            addMediaParts(p, {"ppt/media/fImage1.png", "ppt/media/fImage2.jpg", "ppt/media/fImage3.png"});
            // The 2 gives slideLayout1 and slideLayout2, whose Overrides come before those of the
            // master, the theme and the slides.
            return WritePresentationContentTypes(p, w, 2, 1, slides);
        },
        QStringLiteral("[Content_Types].xml"));
    // Unlike in the Word part, rels and xml come first here and png stands before jpg. The second
    // png picture adds no further Default.
    EXPECT_EQ(attributeValues(types, QStringLiteral("Default"), QStringLiteral("Extension")),
              (QStringList{"rels", "xml", "png", "jpg"}));
    EXPECT_EQ(attributeValues(types, QStringLiteral("Override"), QStringLiteral("PartName")),
              (QStringList{"/docProps/app.xml", "/docProps/core.xml", "/ppt/viewProps.xml", "/ppt/presentation.xml",
                           "/ppt/tableStyles.xml", "/ppt/presProps.xml", "/ppt/slideLayouts/slideLayout1.xml",
                           "/ppt/slideLayouts/slideLayout2.xml", "/ppt/slideMasters/slideMaster1.xml",
                           "/ppt/theme/theme1.xml", "/ppt/slides/slide1.xml", "/ppt/slides/slide3.xml"}));
}

TEST(PackageParts, SheetContentTypes)
{
    const QByteArray types = writtenPart(
        [&](CBrXmlPackage &p, CBrXmlWriter &w) {
            addMediaParts(p, {"xl/media/fImage1.png", "xl/media/fImage2.pict", "xl/media/fImage3.jpg"});
            // The 2 is the number of sheets and gives sheet1.xml and sheet2.xml. They stand
            // between the shared strings and core.xml, which closes the list.
            return WriteSheetContentTypes(p, w, 2);
        },
        QStringLiteral("[Content_Types].xml"));
    // Here the picture types come before rels and xml, and png, pict, jpg is also the order in
    // which the parts were added.
    EXPECT_EQ(attributeValues(types, QStringLiteral("Default"), QStringLiteral("Extension")),
              (QStringList{"png", "pict", "jpg", "rels", "xml"}));
    EXPECT_EQ(attributeValues(types, QStringLiteral("Override"), QStringLiteral("PartName")),
              (QStringList{"/xl/theme/theme1.xml", "/xl/styles.xml", "/xl/workbook.xml", "/docProps/app.xml",
                           "/xl/sharedStrings.xml", "/xl/worksheets/sheet1.xml", "/xl/worksheets/sheet2.xml",
                           "/docProps/core.xml"}));
}

TEST(PackageParts, RelationshipPartNumbersItemsInOrder)
{
    CXmlRelItemArray relations("word/_rels/document.xml.rels");
    relations.Add(RelWebSettings, QStringLiteral("webSettings.xml"));
    relations.Add(RelImage, QStringLiteral("media/image1.png"));
    // The last argument marks the target as external, which adds TargetMode="External"; the two
    // internal items carry no such attribute. The ampersand in the address must be escaped in the
    // part.
    CXmlRelItem *link = relations.Add(RelHyperlink, QStringLiteral("https://example.org/?a=1&b=2"), true);
    ASSERT_NE(link, nullptr);
    // Ids are given out by Add, counting from rId1, so a caller can use one in other markup before
    // the relationship part is written.
    EXPECT_STREQ(link->id, "rId3");
    EXPECT_EQ(relations.GetCount(), 3);
    const QByteArray rels = writtenPart(
        [&](CBrXmlPackage &p, CBrXmlWriter &w) { return WriteRelationshipsPart(p, w, relations); },
        QStringLiteral("word/_rels/document.xml.rels"));
    // Only the end is compared, from the first item to the closing tag, so no further item can
    // hide among the three; the declaration is checked in writtenPart.
    EXPECT_TRUE(rels.endsWith(
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "webSettings\" Target=\"webSettings.xml\" />"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "image\" Target=\"media/image1.png\" />"
        "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "hyperlink\" Target=\"https://example.org/?a=1&amp;b=2\" TargetMode=\"External\" /></Relationships>"));
}

// A relationship without a Type makes Office refuse the package: the part
// fails instead of being written with Type="".
TEST(PackageParts, RelationshipKindWithoutTypeFailsThePart)
{
    // A valid picture relationship goes in first, so the test shows that a single item without a
    // Type fails the whole part and is not just left out.
    for (int kind : {0, 7, 999}) {
        CXmlRelItemArray relations("word/_rels/document.xml.rels");
        relations.Add(RelImage, QStringLiteral("media/fImage1.jpg"));
        relations.Add(kind, QStringLiteral("unknown.xml"));
        QTemporaryDir temp;
        CBrXmlPackage package(temp.path());
        CBrXmlWriter writer;
        // Calls the writer directly because writtenPart expects success. The unknown kind is
        // accepted by Add, so the return value here is what tells the caller.
        EXPECT_FALSE(WriteRelationshipsPart(package, writer, relations)) << kind;
    }
}

TEST(OoxmlNames, NamespaceTable)
{
    struct Case
    {
        const char *attribute;
        int kind;
        const char *uri;
    };
    // For plain xmlns the kind picks the namespace, as one attribute name serves several parts;
    // the prefixed names are looked up with kind 0.
    const Case cases[] = {
        {"xmlns", 0, "http://schemas.openxmlformats.org/package/2006/content-types"},
        {"xmlns", 3, "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties"},
        {"xmlns", 5, "http://schemas.openxmlformats.org/officeDocument/2006/custom-properties"},
        {"xmlns", 102, "http://schemas.openxmlformats.org/spreadsheetml/2006/main"},
        {"xmlns", 7, "http://schemas.openxmlformats.org/package/2006/relationships"},
        {"xmlns:w", 0, "http://schemas.openxmlformats.org/wordprocessingml/2006/main"},
        {"xmlns:wne", 0, "http://schemas.microsoft.com/office/word/2006/wordml"},
        {"xmlns:w10", 0, "urn:schemas-microsoft-com:office:word"},
        {"xmlns:a", 0, "http://schemas.openxmlformats.org/drawingml/2006/main"},
        {"xmlns:xdr", 0, "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing"},
    };
    for (const Case &c : cases)
        EXPECT_STREQ(NamespaceUri(c.attribute, c.kind), c.uri) << c.attribute << " " << c.kind;
    // An unknown prefix gives a null pointer and not an empty string, so a caller can tell it from
    // a known one. This compares the pointer, while EXPECT_STREQ above compares the text.
    EXPECT_EQ(NamespaceUri("xmlns:zz", 0), nullptr);
}
