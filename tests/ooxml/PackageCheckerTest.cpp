// The package checker the writers' tests run on every package they write,
// and a word-processing package with a picture and the theme that passes it.

#include "BrXmlPackage.h"
#include "BrXmlWriter.h"
#include "DefaultTheme.h"
#include "DrawingMLWriter.h"
#include "OOXImage.h"
#include "OoxmlNames.h"
#include "PackageChecker.h"
#include "PackageParts.h"
#include "PackageReader.h"
#include "XmlRelations.h"
#include "ZipArchive.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#include <zlib.h>

#include <tuple>

namespace {

// Declares Defaults for rels and xml alone and no Override, so an entry with another extension has
// no content type. The jpg case below depends on that.
const QByteArray contentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\" />"
    "<Default Extension=\"xml\" ContentType=\"application/xml\" /></Types>";

// Wraps finished Relationship elements as they come, without escaping and without an XML
// declaration, so a caller can join two of them to build a part with a repeated Id.
QByteArray relationships(const QByteArray &items)
{
    return "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" + items
           + "</Relationships>";
}

// The default type only has to be non-empty for the checker; passing "" yields Type="" for the
// case that tests it. Id and target go in unescaped, so they must not hold quotes, ampersands or
// angle brackets.
QByteArray relationship(const char *id, const char *target, const char *type = "http://x/officeDocument")
{
    // The first literal is turned into a QByteArray so that each + joins bytes; two plain literals
    // could not be added.
    return QByteArray("<Relationship Id=\"") + id + "\" Type=\"" + type + "\" Target=\"" + target + "\" />";
}

// Writes the entries in the given order through the project's own ZIP writer. After the first
// failure the remaining entries are skipped, and the result is false.
bool writeArchive(const QString &path, const QList<std::pair<QString, QByteArray>> &entries)
{
    ZipArchiveWriter zip;
    bool ok = zip.Create(path);
    for (const auto &entry : entries)
        ok = ok && zip.AddBytes(entry.first, entry.second);
    // Close stands on the left so that it runs even when an entry failed; with the operands
    // swapped, a failure would skip it.
    return zip.Close() && ok;
}

// An archive whose entries are stored (method 0) or deflated, as chosen.
bool writeArchiveWithMethods(const QString &path, const QList<std::tuple<QString, QByteArray, bool>> &entries)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    bool ok = true;
    for (const auto &[name, bytes, stored] : entries) {
        QuaZipFile file(&zip);
        // Z_DEFLATED is method 8 of the ZIP format and 0 means stored. A write that takes fewer
        // bytes than given counts as a failure, just like an entry that does not open.
        ok = ok && file.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, stored ? 0 : Z_DEFLATED)
             && file.write(bytes) == bytes.size();
        // An archive being written has one open entry at a time, so this one is closed before the
        // next turn of the loop opens another.
        file.close();
    }
    zip.close();
    // The error is read after the close because closing writes the central directory, and a
    // failure there must count too.
    return ok && zip.getZipError() == 0;
}

// Looks for the text anywhere inside a problem line, case-sensitively, so a case can name just the
// telling part of a message. An empty list gives false, which makes a missed problem fail the
// test.
bool mentions(const QStringList &problems, const QString &text)
{
    for (const QString &problem : problems) {
        if (problem.contains(text))
            return true;
    }
    return false;
}

// No problem when expected is empty, else one that mentions it.
void expectFinding(const QString &path, const QString &expected, const char *what)
{
    // A sound package has to give exactly no problems, while a broken one may give others besides
    // the expected one. The full list is printed on failure to show what was found instead.
    const QStringList problems = checkPackage(path);
    if (expected.isEmpty()) {
        EXPECT_EQ(problems, QStringList()) << what;
    } else {
        EXPECT_TRUE(mentions(problems, expected)) << what << ": " << problems.join("; ").toStdString();
    }
}

} // namespace

TEST(PackageChecker, FindsEachKindOfProblem)
{
    struct Case
    {
        const char *what;
        QList<std::pair<QString, QByteArray>> entries;
        QString expected; // empty: no problem
    };
    // Shared by the cases whose fault lies elsewhere. Its target counts from the package root, so
    // it is met by the entry word/document.xml.
    const QByteArray rootRels = relationships(relationship("rId1", "word/document.xml"));
    const QByteArray document = "<w:document xmlns:w=\"urn:w\"></w:document>";
    // Most cases change one thing in the sound package. There, "../docProps/app.xml" counts from
    // word/ and so reaches docProps/app.xml. In the case above the root, the document does exist,
    // so a checker that merely dropped ".." would find it and report nothing. The byte E9 is a
    // Latin-1 letter and, followed by a quote, cannot be UTF-8. Word/Document.xml differs from the
    // first document only in case and must still count as the same part.
    const Case cases[] = {
        {"a sound package",
         {{"[Content_Types].xml", contentTypes},
          {"_rels/.rels", rootRels},
          {"word/document.xml", document},
          {"word/_rels/document.xml.rels", relationships(relationship("rId1", "../docProps/app.xml"))},
          {"docProps/app.xml", "<Properties />"}},
         QString()},
        {"a picture without content type",
         {{"[Content_Types].xml", contentTypes},
          {"_rels/.rels", rootRels},
          {"word/document.xml", document},
          {"word/media/fImage1.jpg", "\xFF\xD8"}},
         "word/media/fImage1.jpg: no content type"},
        {"a dangling target",
         {{"[Content_Types].xml", contentTypes}, {"_rels/.rels", rootRels}},
         "target \"word/document.xml\" of rId1 is not in the package"},
        {"a target above the root",
         {{"[Content_Types].xml", contentTypes},
          {"_rels/.rels", relationships(relationship("rId1", "../word/document.xml"))},
          {"word/document.xml", document}},
         "is not in the package"},
        {"an empty Type",
         {{"[Content_Types].xml", contentTypes},
          {"_rels/.rels", relationships(relationship("rId1", "word/document.xml", ""))},
          {"word/document.xml", document}},
         "has no Type"},
        {"a repeated Id",
         {{"[Content_Types].xml", contentTypes},
          {"_rels/.rels",
           relationships(relationship("rId1", "word/document.xml") + relationship("rId1", "word/document.xml"))},
          {"word/document.xml", document}},
         "repeated Id"},
        {"XML cut short",
         {{"[Content_Types].xml", contentTypes}, {"_rels/.rels", rootRels}, {"word/document.xml", "<w:document>"}},
         "word/document.xml: "},
        {"invalid UTF-8",
         {{"[Content_Types].xml", contentTypes},
          {"_rels/.rels", rootRels},
          {"word/document.xml", "<w:document a=\"caf\xE9\"></w:document>"}},
         "word/document.xml: not valid UTF-8"},
        {"no content types", {{"_rels/.rels", rootRels}, {"word/document.xml", document}}, "no [Content_Types].xml"},
        {"a repeated part",
         {{"[Content_Types].xml", contentTypes},
          {"_rels/.rels", rootRels},
          {"word/document.xml", document},
          {"Word/Document.xml", document}},
         "Word/Document.xml: repeated"},
    };
    QTemporaryDir temp;
    const QString path = temp.filePath("case.zip");
    for (const Case &c : cases) {
        // All cases use the same path, so a failed write has to stop the test; otherwise the
        // checker would judge whatever file was left there.
        ASSERT_TRUE(writeArchive(path, c.entries)) << c.what;
        expectFinding(path, c.expected, c.what);
    }
}

TEST(PackageChecker, FindsDamagedContainers)
{
    QTemporaryDir temp;
    const QString path = temp.filePath("package.zip");
    // The long run of one letter gives the document a body large enough that the byte changed
    // below lies within its data.
    const QByteArray document = "<w:document xmlns:w=\"urn:w\">" + QByteArray(2000, 'x') + "</w:document>";
    ASSERT_TRUE(writeArchive(path, {{"[Content_Types].xml", contentTypes},
                                    {"_rels/.rels", relationships(relationship("rId1", "word/document.xml"))},
                                    {"word/document.xml", document}}));
    // Proves the undamaged archive sound first, so that the findings below can only come from the
    // damage.
    ASSERT_EQ(checkPackage(path), QStringList());
    const QByteArray good = readFile(path);

    // A byte of the document's compressed data changed: its CRC or its
    // deflate stream no longer holds.
    const qsizetype local = good.indexOf("word/document.xml");
    // A local header has 30 fixed bytes before the name. As the document is not the first entry,
    // its name must start beyond 30; this also stops the test when the name is not found, before
    // the bytes in front of it are read.
    ASSERT_GT(local, 30);
    // The two bytes before the name hold the length of the extra field, low byte first: 04 01
    // would give 4 + 256 = 260. The uchar casts keep bytes from 80 upwards from turning negative.
    const int extraLength = int(uchar(good[local - 2])) | int(uchar(good[local - 1])) << 8;
    // The name "word/document.xml" is 17 bytes long; the extra field follows it, and then the data
    // begins.
    const qsizetype data = local + 17 + extraLength;
    QByteArray damaged = good;
    // The exclusive or flips one bit, so the byte is sure to differ while the file size and the
    // offsets in the directory stay valid.
    damaged[data + 4] = char(damaged[data + 4] ^ 0x10);
    ASSERT_TRUE(writeFile(path, damaged));
    EXPECT_TRUE(mentions(checkPackage(path), "word/document.xml: ")) << checkPackage(path).join("; ").toStdString();

    // The end of central directory record closes a ZIP file and takes at least 22 bytes, so
    // dropping the last ten cuts into the file's tail while the entries stay whole.
    ASSERT_TRUE(writeFile(path, good.left(good.size() - 10)));
    EXPECT_TRUE(mentions(checkPackage(path), "end of central directory"));
    ASSERT_TRUE(writeFile(path, "plain text"));
    // An empty list means a sound package, so a file that is no archive, or is not there at all,
    // must still give at least one line.
    EXPECT_FALSE(checkPackage(path).isEmpty());
    EXPECT_FALSE(checkPackage(temp.filePath("missing.zip")).isEmpty());
}

TEST(PackageChecker, EpubBooks)
{
    // The container names the package file, and the checker has to follow this path to find the
    // manifest.
    const QByteArray container =
        "<?xml version=\"1.0\"?><container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">"
        "<rootfiles><rootfile full-path=\"OEBPS/content.opf\" media-type=\"application/oebps-package+xml\" />"
        "</rootfiles></container>";
    // Manifest links count from the folder of the package file and are percent-encoded:
    // "Text/page%201.xhtml" stands for the entry "OEBPS/Text/page 1.xhtml", and "../cover.jpg" for
    // "cover.jpg" at the root.
    const QByteArray opf = "<package xmlns=\"http://www.idpf.org/2007/opf\"><manifest>"
                           "<item id=\"p1\" href=\"Text/page%201.xhtml\" media-type=\"application/xhtml+xml\" />"
                           "<item id=\"c\" href=\"../cover.jpg\" media-type=\"image/jpeg\" /></manifest></package>";
    const QByteArray page = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>1</p></body></html>";
    struct Case
    {
        const char *what;
        // The flag is true for a stored entry. EPUB wants mimetype first and uncompressed, which
        // is why these archives are written with a chosen method per entry.
        QList<std::tuple<QString, QByteArray, bool>> entries;
        QString expected;
    };
    // The compressed mimetype is still the first entry, so only its method can set off the
    // finding. The missing cover is reported with its link as written in the manifest, not with
    // the resolved name. The broken page closes html while p is still open.
    const Case cases[] = {
        {"a sound book",
         {{"mimetype", "application/epub+zip", true},
          {"META-INF/container.xml", container, false},
          {"OEBPS/content.opf", opf, false},
          {"OEBPS/Text/page 1.xhtml", page, false},
          {"cover.jpg", "\xFF\xD8", false}},
         QString()},
        {"a compressed mimetype",
         {{"mimetype", "application/epub+zip", false},
          {"META-INF/container.xml", container, false},
          {"OEBPS/content.opf", opf, false},
          {"OEBPS/Text/page 1.xhtml", page, false},
          {"cover.jpg", "\xFF\xD8", false}},
         "mimetype is not the first entry"},
        {"a missing manifest item",
         {{"mimetype", "application/epub+zip", true},
          {"META-INF/container.xml", container, false},
          {"OEBPS/content.opf", opf, false},
          {"OEBPS/Text/page 1.xhtml", page, false}},
         "manifest item \"../cover.jpg\" is not in the book"},
        {"a broken page",
         {{"mimetype", "application/epub+zip", true},
          {"META-INF/container.xml", container, false},
          {"OEBPS/content.opf", opf, false},
          {"OEBPS/Text/page 1.xhtml", "<html><p></html>", false},
          {"cover.jpg", "\xFF\xD8", false}},
         "OEBPS/Text/page 1.xhtml: "},
        {"no container", {{"mimetype", "application/epub+zip", true}}, "no META-INF/container.xml"},
    };
    QTemporaryDir temp;
    const QString path = temp.filePath("book.epub");
    for (const Case &c : cases) {
        ASSERT_TRUE(writeArchiveWithMethods(path, c.entries)) << c.what;
        expectFinding(path, c.expected, c.what);
    }
}

// A word-processing package as the document writer builds it around a
// picture: the picture part named ".jpg" gets its content type, the theme and
// the picture are reachable through relationships, and the picture file
// leaves the temporary folder once zipped.
TEST(PicturePackage, WordPackageWithPictureAndThemePassesTheChecker)
{
    QTemporaryDir temp;
    // The archive goes to a folder of its own, apart from the one in which the package keeps its
    // files.
    QTemporaryDir out;
    const QByteArray jpeg("\xFF\xD8\xFF\xE0 picture bytes \xFF\xD9", 20);
    std::unique_ptr<COOXImage> image =
        NewJpegPicture(temp.path(), jpeg.constData(), int(jpeg.size()), 0, 0, 100, 50, 1, false);
    ASSERT_NE(image, nullptr);
    // The name the picture was given on disk is used again for the relationship target and for the
    // part name, so the two cannot drift apart.
    const QString fileName = QFileInfo(image->tempFilePath).fileName();
    EXPECT_EQ(fileName, "fImage1.jpg");

    CBrXmlPackage package(temp.path());
    CBrXmlWriter writer;
    CXmlRelItemArray relations("word/_rels/document.xml.rels");
    // The relationship is added before the document is written because the picture refers to its
    // id. The target counts from word/, hence "media/" here and "word/media/" for the part. The
    // pointer is used after the next Add, so the array must keep its items in place.
    const CXmlRelItem *pictureRelation = relations.Add(RelImage, "media/" + fileName);
    relations.Add(RelWordTheme, QStringLiteral("theme/theme1.xml"));
    ASSERT_TRUE(WritePackageRelationships(package, writer, PackageFormat::Word));
    ASSERT_TRUE(WriteCoreProperties(package, writer, PackageFormat::Word));
    ASSERT_TRUE(WriteWordAppProperties(package, writer, 1));
    ASSERT_TRUE(WriteXmlPart(package, writer, "word/document.xml", [&](CBrXmlWriter &w) {
        CBrXmlElement *root = w.CreateRoot("w:document");
        // Every prefix used in the tree has to be declared on the root, or a namespace-aware
        // reader rejects the document as malformed.
        for (const char *prefix : {"xmlns:w", "xmlns:r", "xmlns:wp", "xmlns:a"})
            w.AddNamespace(root, prefix);
        // AddChild returns the new child, so the chain goes one level deeper with each call and
        // ends with wp:inline as the parent of the graphic frame.
        CBrXmlElement *anchor = root->AddChild("w:body")->AddChild("w:p")->AddChild("w:r")->AddChild("w:drawing")
                                    ->AddChild("wp:inline");
        CBrDMLWriter dml(w, &package, DmlFlavour::Picture);
        CBrDMLGraphicData frame;
        frame.uri = GraphicDataPicture;
        CBrDMLPicture picture;
        picture.name = QStringLiteral("Picture 1");
        picture.blipId = pictureRelation->id;
        // The frame is written first and its result becomes the parent of the picture. A null
        // picture makes the part fail.
        return dml.WritePicture(dml.WriteGraphicFrame(anchor, frame), picture) != nullptr;
    }));
    ASSERT_TRUE(WriteRelationshipsPart(package, writer, relations));
    ASSERT_TRUE(WriteTheme(package, writer, "word/theme/theme1.xml", 1));
    BArray<DMLImgInfo *> pictures;
    // The array holds a pointer to this local object, which must therefore live until the picture
    // parts have been added. The same id links it to the relationship.
    DMLImgInfo info{"word/media/" + fileName.toUtf8(), image->tempFilePath, pictureRelation->id};
    pictures.Add(&info);
    CBrDMLWriter partWriter(writer, &package, DmlFlavour::Picture);
    ASSERT_TRUE(partWriter.AddPictureParts(pictures));
    // Comes after the picture part was added, since the picture Defaults follow the media parts in
    // the package, and after the theme relationship, from which the theme gets its Override.
    ASSERT_TRUE(WriteWordContentTypes(package, writer, relations));

    const QString path = out.filePath("picture.docx");
    ASSERT_TRUE(package.WriteZip(path));
    EXPECT_EQ(checkPackage(path), QStringList());
    EXPECT_FALSE(QFile::exists(image->tempFilePath));
    // The bytes read back from the archive must equal those handed in, which shows that the
    // picture was packed unchanged before its file went away.
    EXPECT_EQ(entryBytes(readZipEntries(path), "word/media/fImage1.jpg"), jpeg);
    EXPECT_EQ(standardUnzipProblems(path), QString());
}

TEST(PicturePackage, PicturePartsNeedAPackage)
{
    CBrXmlWriter writer;
    CBrDMLWriter dml(writer, nullptr, DmlFlavour::Presentation);
    // The list is empty, so the refusal can only come from the null package and not from a picture
    // that could not be added.
    BArray<DMLImgInfo *> none;
    EXPECT_FALSE(dml.AddPictureParts(none));
}
