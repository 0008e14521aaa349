// The package: part files in the temporary folder, the ZIP container they
// are packed into, and the replacement of the archive's final path.

#include "BrXmlPackage.h"
#include "BrXmlStream.h"
#include "BrXmlWriter.h"
#include "PackageReader.h"
#include "ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Steps a linear congruential generator, so the same count and seed give the same bytes on every
// run and a failing test can be repeated. The unsigned seed wraps on overflow, which is defined
// behaviour.
QByteArray pseudoRandomBytes(int count, unsigned seed)
{
    QByteArray bytes(count, '\0');
    for (char &b : bytes) {
        seed = seed * 1103515245u + 12345u;
        // Takes bits 16 to 23 of the seed. The low bits of such a generator repeat after a few
        // steps (the lowest one just alternates), which would make the data easy to compress.
        b = char(seed >> 16);
    }
    return bytes;
}

// Builds one XML part through the writer and returns the bytes it wrote.
QByteArray addXmlPart(CBrXmlPackage &package, const char *name, const QString &text)
{
    CBrXmlStream *stream = package.AddPart(name);
    // A fatal ASSERT contains a bare return and compiles only in void functions, so the null check
    // below does the stopping.
    EXPECT_NE(stream, nullptr) << name;
    if (!stream)
        return {};
    CBrXmlWriter writer;
    writer.SetStream(stream);
    writer.CreateRoot("root")->AddChild("t")->SetText(text);
    // The tree reaches the stream only here, so the flush has to come before the part is closed.
    EXPECT_TRUE(writer.Flush());
    EXPECT_TRUE(package.CloseCurrentPart());
    // The expected bytes are put together by hand, not read back, so a comparison with them also
    // pins the XML declaration, its CRLF and the missing final newline. The text goes in
    // unescaped: callers must pass none that XML would escape, such as & or <.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<root><t>" + text.toUtf8() + "</t></root>";
}

// Each test gets a new fixture with two folders of its own, removed when it ends. Archives go to
// the second one, so a listing of the first shows only part files and pictures.
struct PackageFixture : ::testing::Test
{
    QTemporaryDir temp;
    QTemporaryDir out;
    QString tempFolder() const { return temp.path() + QLatin1Char('/'); }
    // Bare file names without folders; a folder created in there does not show up in the list.
    QStringList tempFiles() const { return QDir(temp.path()).entryList(QDir::Files); }
};

} // namespace

TEST_F(PackageFixture, RoundTripThroughQuaZipAndStandardUnzip)
{
    const QString picturePath = temp.filePath(QStringLiteral("region1.png"));
    const QByteArray picture = pseudoRandomBytes(5000, 7);
    ASSERT_TRUE(writeFile(picturePath, picture));

    const QString zipPath = out.filePath(QStringLiteral("package.zip"));
    // Declared outside the block so that the archive is compared after the package is gone.
    QByteArray document, styles;
    {
        CBrXmlPackage package(temp.path()); // no trailing separator: the package adds one
        document = addXmlPart(package, "word/document.xml", QString(3000, QLatin1Char('a')));
        EXPECT_TRUE(QFile::exists(temp.filePath(QStringLiteral("document.xml"))));
        // Covers two conversions: the backslash must come out as a forward slash in the entry
        // name, and the accented letter takes two bytes in UTF-8.
        styles = addXmlPart(package, "word\\styles.xml", QStringLiteral("caf\u00e9"));
        ASSERT_TRUE(package.AddFilePart("word/media/image1.png", picturePath));
        ASSERT_TRUE(package.WriteZip(zipPath));
        // Checked while the package still exists, so the deletion is the work of WriteZip and not
        // of the destructor.
        EXPECT_EQ(tempFiles(), QStringList{QStringLiteral("region1.png")})
            << "part files are deleted once zipped; a picture handed in stays";
    }

    const QList<ZipEntry> entries = readZipEntries(zipPath);
    // Fatal, because the indexing below needs three entries. Entries for word/ or word/media/
    // would raise the count.
    ASSERT_EQ(entries.size(), 3) << "no folder entries";
    EXPECT_EQ(entries[0].name, QStringLiteral("word/document.xml"));
    EXPECT_EQ(entries[1].name, QStringLiteral("word/styles.xml"));
    EXPECT_EQ(entries[2].name, QStringLiteral("word/media/image1.png"));
    EXPECT_EQ(entries[0].bytes, document);
    EXPECT_EQ(entries[1].bytes, styles);
    EXPECT_EQ(entries[2].bytes, picture);
    for (const ZipEntry &entry : entries) {
        EXPECT_EQ(entry.method, 8) << qPrintable(entry.name);
        // 0x9 is bit 1 plus bit 8; other flags may be set without failing the test.
        EXPECT_EQ(entry.flags & 0x9, 0) << "neither encrypted nor followed by a data descriptor";
    }
    EXPECT_EQ(standardUnzipProblems(zipPath), QString());
    EXPECT_EQ(xmlProblem(entries[0].bytes), QString());
}

// A file part whose source is gone is left out of the archive; a required
// one (a page stored earlier) fails it, whether the file was gone when the
// part was added or went before the archive was written.
TEST_F(PackageFixture, AMissingRequiredFilePartFailsTheArchive)
{
    const QString source = temp.filePath(QStringLiteral("stored.xml"));
    ASSERT_TRUE(writeFile(source, "<a/>"));
    {
        CBrXmlPackage package(temp.path());
        // Adding an optional part succeeds although its file is missing; the gap only shows when
        // the archive is written.
        ASSERT_TRUE(package.AddFilePart("word/media/gone.png", temp.filePath(QStringLiteral("gone.png"))));
        ASSERT_TRUE(package.AddRequiredFilePart("ppt/slides/slide1.xml", source));
        EXPECT_TRUE(package.WriteZip(out.filePath(QStringLiteral("kept.zip"))));
    }
    // One entry is left, the slide. Its source must have survived this first archive, since the
    // next block adds it again.
    EXPECT_EQ(readZipEntries(out.filePath(QStringLiteral("kept.zip"))).size(), 1);
    {
        CBrXmlPackage package(temp.path());
        EXPECT_FALSE(package.AddRequiredFilePart("ppt/slides/slide2.xml", temp.filePath(QStringLiteral("gone.xml"))));
        ASSERT_TRUE(package.AddRequiredFilePart("ppt/slides/slide1.xml", source));
        // Removed between adding and writing, so the check made when the part was added cannot
        // catch it.
        ASSERT_TRUE(QFile::remove(source));
        EXPECT_FALSE(package.WriteZip(out.filePath(QStringLiteral("failed.zip"))));
    }
}

TEST_F(PackageFixture, CompressedFormatsAreStored)
{
    struct Case
    {
        const char *name;
        int method;
    };
    // The extension alone decides: i.GZ is stored because case is ignored, while k.gzip is
    // deflated because the whole extension has to match. A PNG is deflated too, although its data
    // is already compressed.
    const Case cases[] = {
        {"a/archive.zip", 0}, {"b.gz", 0},   {"c.tgz", 0},  {"d.Z", 0},      {"e.arj", 0},   {"f.lzh", 0},
        {"g.zoo", 0},         {"h.arc", 0},  {"i.GZ", 0},   {"j.xml", 8},    {"k.gzip", 8},  {"l.png", 8},
    };
    const QString zipPath = out.filePath(QStringLiteral("stored.zip"));
    {
        CBrXmlPackage package(tempFolder());
        for (const Case &c : cases) {
            // The parts are not closed one by one; the next AddPart, or WriteZip for the last, has
            // to finish the open one.
            CBrXmlStream *stream = package.AddPart(c.name, true);
            ASSERT_NE(stream, nullptr);
            // The content is built from the name, so two swapped entries would be noticed.
            stream->Write(QByteArray(c.name).repeated(40));
        }
        ASSERT_TRUE(package.WriteZip(zipPath));
    }
    const QList<ZipEntry> entries = readZipEntries(zipPath);
    ASSERT_EQ(entries.size(), int(std::size(cases)));
    for (int i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].name, QString::fromLatin1(cases[i].name));
        EXPECT_EQ(entries[i].method, cases[i].method) << cases[i].name;
        EXPECT_EQ(entries[i].bytes, QByteArray(cases[i].name).repeated(40));
    }
    EXPECT_EQ(standardUnzipProblems(zipPath), QString());
    EXPECT_TRUE(tempFiles().isEmpty()) << "in-memory parts touch no files";
}

TEST_F(PackageFixture, PartsSharingATemporaryFileAreRefused)
{
    CBrXmlPackage package(tempFolder());
    ASSERT_NE(package.AddPart("ppt/slides/slide1.xml"), nullptr);
    package.CloseCurrentPart();
    // Both names lead to slide1.xml in the temporary folder, where the second would overwrite the
    // first before it is zipped. The relationship part is accepted because its file is
    // slide1.xml.rels.
    EXPECT_EQ(package.AddPart("ppt/notesSlides/slide1.xml"), nullptr);
    EXPECT_NE(package.AddPart("ppt/slides/_rels/slide1.xml.rels"), nullptr);
}

TEST_F(PackageFixture, MissingPartFileIsSkipped)
{
    const QString zipPath = out.filePath(QStringLiteral("skip.zip"));
    CBrXmlPackage package(tempFolder());
    // The missing picture comes first, so the test also shows that skipping it does not stop the
    // parts after it.
    ASSERT_TRUE(package.AddFilePart("word/media/gone.png", temp.filePath(QStringLiteral("gone.png"))));
    addXmlPart(package, "word/document.xml", QStringLiteral("x"));
    ASSERT_TRUE(package.WriteZip(zipPath));
    const QList<ZipEntry> entries = readZipEntries(zipPath);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].name, QStringLiteral("word/document.xml"));
}

TEST_F(PackageFixture, PartInMissingFolderCannotBeAdded)
{
    // The package can be constructed on a missing folder and does not create it; the first AddPart
    // reports the problem.
    CBrXmlPackage package(temp.filePath(QStringLiteral("no/such/folder")));
    EXPECT_EQ(package.AddPart("word/document.xml"), nullptr);
    EXPECT_EQ(package.GetCurrentStream(), nullptr);
}

TEST_F(PackageFixture, SaveMovesArchiveOverFinalPath)
{
    const QString finalPath = out.filePath(QStringLiteral("a.docx.qbk"));
    // The temporary archive sits beside the final path, so moving it stays within one folder.
    const QString zipTemp = finalPath + QStringLiteral(".qbk");
    // The target exists on purpose: a plain QFile::rename refuses to overwrite, so Save has to
    // replace the old file itself.
    ASSERT_TRUE(writeFile(finalPath, "stale"));
    CBrXmlPackage package(tempFolder());
    const QByteArray document = addXmlPart(package, "word/document.xml", QStringLiteral("new"));
    ASSERT_TRUE(package.Save(zipTemp, finalPath));
    EXPECT_FALSE(QFile::exists(zipTemp));
    EXPECT_EQ(entryBytes(readZipEntries(finalPath), QStringLiteral("word/document.xml")), document);
}

TEST_F(PackageFixture, FailedSaveKeepsFinalPathAndClearsParts)
{
    const QString finalPath = out.filePath(QStringLiteral("a.docx.qbk"));
    ASSERT_TRUE(writeFile(finalPath, "previous"));
    CBrXmlPackage package(tempFolder());
    addXmlPart(package, "word/document.xml", QStringLiteral("x"));
    // A folder cannot be read as a picture: the entry fails and stops the archive.
    const QString folder = temp.filePath(QStringLiteral("folder.png"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Accepted when added. The path exists, so it is not skipped like a missing picture but fails
    // when read. Standing between two good parts, it stops the archive with one part packed and
    // one not yet reached, and the files of both must go.
    ASSERT_TRUE(package.AddFilePart("word/media/folder.png", folder));
    addXmlPart(package, "word/styles.xml", QStringLiteral("y"));

    const QString zipTemp = finalPath + QStringLiteral(".qbk");
    EXPECT_FALSE(package.Save(zipTemp, finalPath));
    EXPECT_FALSE(QFile::exists(zipTemp));
    EXPECT_EQ(readFile(finalPath), QByteArray("previous"));
    EXPECT_EQ(package.GetPartCount(), 0);
    EXPECT_TRUE(tempFiles().isEmpty()) << "the unzipped part files are gone too";
}

TEST(ZipArchiveWriter, StoredNamesAndEntryNames)
{
    EXPECT_TRUE(ZipArchiveWriter::IsStoredName(QStringLiteral("x/y.tgz")));
    // The name has no dot, so "zip" is a file name here and not an extension.
    EXPECT_FALSE(ZipArchiveWriter::IsStoredName(QStringLiteral("x/zip")));
    EXPECT_EQ(ZipArchiveWriter::EntryName(QStringLiteral("word\\media\\a.png")), QStringLiteral("word/media/a.png"));
}

TEST(CBrXmlFile, CloseReportsLostBytes)
{
    CBrXmlFile file;
    // On Linux this device opens normally but fails each write as if the disk were full. Three
    // bytes fit in the C stream's buffer, so the loss only appears when Close flushes them.
    ASSERT_TRUE(file.Open(QStringLiteral("/dev/full"), "wb"));
    EXPECT_TRUE(file.Write("abc", 3)) << "buffered by the C stream";
    EXPECT_FALSE(file.Close());
    EXPECT_FALSE(file.Close()) << "closing twice is harmless";
}
