// Saving a document over its destination: the ".qbk" temporaries, the
// 3072-byte floor, the result codes, and the previous file surviving every
// failure.

#include "BrXmlPackage.h"
#include "BrXmlStream.h"
#include "BrXmlWriter.h"
#include "DocumentSave.h"
#include "PackageChecker.h"
#include "PackageParts.h"
#include "PackageReader.h"
#include "XmlRelations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The package-level parts of a word-processing document plus a body that
// deflate cannot shrink below the floor.
bool buildWordParts(CBrXmlPackage &package)
{
    CBrXmlWriter writer;
    // The chain stops at the first part that fails. Its call order is also the order of the
    // archive's entries, which the first test compares by name.
    bool ok = WritePackageRelationships(package, writer, PackageFormat::Word)
              && WriteWordAppProperties(package, writer, 1) && WriteCoreProperties(package, writer, PackageFormat::Word)
              && WriteCustomProperties(package, writer);
    ok = ok && WriteXmlPart(package, writer, "word/document.xml", [](CBrXmlWriter &w) {
        CBrXmlElement *root = w.CreateRoot("w:document");
        w.AddNamespace(root, "xmlns:w");
        CBrXmlElement *body = root->AddChild("w:body");
        // A fixed seed gives the same body on each run. The step below relies on unsigned
        // arithmetic wrapping, so the 400 numbers scatter over the 32-bit range and leave deflate
        // little repetition to remove.
        unsigned seed = 1;
        for (int i = 0; i < 400; ++i) {
            seed = seed * 1103515245u + 12345u;
            body->AddChild("w:p")->AddChild("w:t")->SetNumber(std::int32_t(seed), 16);
        }
        return true;
    });
    // Nothing is added to this list, and the first test accordingly expects no relationships entry
    // for the document part.
    CXmlRelItemArray relations("word/_rels/document.xml.rels");
    return ok && WriteWordContentTypes(package, writer, relations);
}

// The build itself succeeds, so a refused save comes from the size of the finished package.
bool buildTinyPackage(CBrXmlPackage &package)
{
    CBrXmlWriter writer;
    return WritePackageRelationships(package, writer, PackageFormat::Word);
}

struct DocumentSave : ::testing::Test
{
    // Two folders keep working files apart from the saved result. destination is initialised from
    // out, so it has to stay declared after it.
    QTemporaryDir temp;
    QTemporaryDir out;
    QString destination = out.filePath(QStringLiteral("report.docx"));

    int save(const std::function<bool(CBrXmlPackage &)> &build, SaveFailureCodes codes = WordSaveCodes)
    {
        return SaveOfficeDocument(destination, temp.path(), build, codes);
    }
    // The destination name is dropped whether it is a file or a folder. In temp just files count,
    // because some tests put a folder named unreadable.png there themselves.
    QStringList leftovers() const
    {
        QStringList names = QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        names.removeAll(QStringLiteral("report.docx"));
        return names + QDir(temp.path()).entryList(QDir::Files);
    }
};

} // namespace

TEST_F(DocumentSave, ReplacesPreviousFileWithValidPackage)
{
    ASSERT_TRUE(writeFile(destination, "previous document"));
    ASSERT_EQ(save(buildWordParts), SaveSucceeded);
    EXPECT_EQ(leftovers(), QStringList());
    EXPECT_GE(QFileInfo(destination).size(), MinimumPackageBytes);
    EXPECT_EQ(standardUnzipProblems(destination), QString());
    EXPECT_EQ(checkPackage(destination), QStringList());
    const QList<ZipEntry> entries = readZipEntries(destination);
    QStringList names;
    for (const ZipEntry &entry : entries) {
        names.append(entry.name);
        EXPECT_EQ(xmlProblem(entry.bytes), QString()) << qPrintable(entry.name);
    }
    EXPECT_EQ(names, (QStringList{"_rels/.rels", "docProps/app.xml", "docProps/core.xml", "docProps/custom.xml",
                                  "word/document.xml", "[Content_Types].xml"}));
}

TEST_F(DocumentSave, EveryFailureKeepsPreviousFileAndLeavesNoTemporary)
{
    struct Case
    {
        const char *what;
        std::function<bool(CBrXmlPackage &)> build;
        SaveFailureCodes codes;
        int result;
    };
    const QString unreadable = temp.filePath(QStringLiteral("unreadable.png"));
    ASSERT_TRUE(QDir().mkpath(unreadable)); // a folder cannot be read as a picture
    // A failed build gives 239, so the 238 for the unreadable picture shows that AddFilePart
    // accepts the path and the file is read later, while the archive is written. The lambdas hold
    // unreadable by reference, so it must outlive this table.
    const Case cases[] = {
        {"a part cannot be built", [](CBrXmlPackage &p) { return buildWordParts(p) && false; }, WordSaveCodes, 239},
        {"package under 3072 bytes", buildTinyPackage, WordSaveCodes, 239},
        {"package under 3072 bytes, spreadsheet codes", buildTinyPackage, SheetSaveCodes, -17},
        {"archive cannot be written",
         [&](CBrXmlPackage &p) { return buildWordParts(p) && p.AddFilePart("word/media/a.png", unreadable); },
         WordSaveCodes, 238},
        {"archive cannot be written, spreadsheet codes",
         [&](CBrXmlPackage &p) { return buildWordParts(p) && p.AddFilePart("xl/media/a.png", unreadable); },
         SheetSaveCodes, -18},
    };
    for (const Case &c : cases) {
        // Written anew in each round, so that damage done by one case cannot carry over into the
        // next.
        ASSERT_TRUE(writeFile(destination, "previous document"));
        EXPECT_EQ(save(c.build, c.codes), c.result) << c.what;
        EXPECT_EQ(readFile(destination), QByteArray("previous document")) << c.what;
        EXPECT_EQ(leftovers(), QStringList()) << c.what;
    }
}

// On Linux nothing locks a file against replacement; a destination that is
// a folder refuses it the same way.
TEST_F(DocumentSave, DestinationThatCannotBeReplacedIsKept)
{
    ASSERT_TRUE(QDir().mkpath(destination));
    // The file makes the folder non-empty, and reading it back shows that the content survived
    // along with the folder.
    ASSERT_TRUE(writeFile(destination + QStringLiteral("/inside.txt"), "kept"));
    EXPECT_EQ(save(buildWordParts), 239);
    EXPECT_TRUE(QFileInfo(destination).isDir());
    EXPECT_EQ(readFile(destination + QStringLiteral("/inside.txt")), QByteArray("kept"));
    EXPECT_EQ(leftovers(), QStringList());
}

TEST_F(DocumentSave, DestinationFolderMissing)
{
    destination = out.filePath(QStringLiteral("missing/report.docx"));
    EXPECT_EQ(save(buildWordParts), 238);
    // leftovers lists folders in out too, so this also fails if the save creates the missing
    // folder.
    EXPECT_EQ(leftovers(), QStringList());
}

TEST_F(DocumentSave, StalePackageOfInterruptedSaveIsNotUsed)
{
    ASSERT_TRUE(writeFile(destination, "previous document"));
    // 8000 bytes lie above the 3072-byte floor, so a size check alone would take this old file for
    // a finished package. It must also be gone after the failed save, because leftovers would list
    // it.
    ASSERT_TRUE(writeFile(destination + QStringLiteral(".qbk"), QByteArray(8000, 'z')));
    const QString unreadable = temp.filePath(QStringLiteral("unreadable.png"));
    ASSERT_TRUE(QDir().mkpath(unreadable));
    EXPECT_EQ(save([&](CBrXmlPackage &p) { return buildWordParts(p) && p.AddFilePart("word/media/a.png", unreadable); }),
              238);
    EXPECT_EQ(readFile(destination), QByteArray("previous document"));
    EXPECT_EQ(leftovers(), QStringList());
}
