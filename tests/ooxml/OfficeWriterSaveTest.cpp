// The save of both document-model writers (word processing and
// presentation): cancelling, progress, failures, the previous file, and
// pages stored as they are finished.

#include "DocFixtures.h"
#include "DocxWriter.h"
#include "PackageChecker.h"
#include "PackageReader.h"
#include "PptxWriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <type_traits>

namespace {

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

template <typename Writer>
struct WriterTraits;

template <>
struct WriterTraits<CDocxWriter> {
    static QString fileName() { return QStringLiteral("out.docx"); }
};

template <>
struct WriterTraits<CPptxWriter> {
    static QString fileName() { return QStringLiteral("out.pptx"); }
};

// A Letter page at 300 dpi holding one line of text.
void addPage(CDocModel &writer, int page)
{
    constexpr int width = 2550;
    constexpr int height = 3300;
    ASSERT_TRUE(writer.SetPageSize(page, 300, width, height));
    const QList<DocLine> lines{makeLine({makeSpan(QStringLiteral("page %1").arg(page), 0, 0, 200, 50)})};
    ASSERT_TRUE(writer.AddTextFlow(lines, cellPerLine(lines), DocBox{0, 0, width, height}, true));
}

// Page n (from 1) of a varied document: a full-page picture behind the text
// (a slide background candidate) on even pages, a smaller picture in front,
// two lines of text, the sample table on every third page and a text box on
// odd pages. Pages are Letter size but for page 5, taller, which makes the
// slides taller than the other pages: only page 5's background picture
// becomes a slide background.
void addVariedPage(CDocModel &writer, int page, const QString &png)
{
    const int width = 2550;
    const int height = page == 5 ? 3500 : 3300;
    const DocBox box{0, 0, width, height};
    ASSERT_TRUE(writer.SetPageSize(page, 300, width, height));
    if (page % 2 == 0 || page == 5) {
        ASSERT_TRUE(writer.AddPicture(png, box, 300, true));
    }
    ASSERT_TRUE(writer.AddPicture(png, DocBox{300, 2000, 700, 2300}, 300, false));
    if (page % 3 == 0)
        addSampleTableAndLine(writer, box);
    const QList<DocLine> lines{makeLine({makeSpan(QStringLiteral("Page %1 begins").arg(page), 300, 1200, 900, 1260)}),
                               makeLine({makeSpan(QStringLiteral("and goes on"), 300, 1300, 800, 1360, 9.0f,
                                                  QStringLiteral("Times New Roman"))})};
    ASSERT_TRUE(writer.AddTextFlow(lines, cellPerLine(lines), DocBox{0, 1100, width, height}, true));
    if (page % 2 == 1) {
        const QList<DocLine> boxLines{makeLine({makeSpan(QStringLiteral("note %1").arg(page), 0, 0, 300, 50)})};
        ASSERT_TRUE(writer.AddTextBox(boxLines, cellPerLine(boxLines), 1440, 7200, 4320, 7920));
    }
}

// Every entry of the package, name and bytes, in archive order.
QList<QPair<QString, QByteArray>> packageEntries(const QString &path)
{
    QList<QPair<QString, QByteArray>> list;
    for (const ZipEntry &entry : readZipEntries(path))
        list.append({entry.name, entry.bytes});
    return list;
}

// Files and folders anywhere below the folder, relative to it.
QStringList filesBelow(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    names.sort();
    return names;
}

template <typename Writer>
class OfficeWriterSave : public ::testing::Test {};

using Writers = ::testing::Types<CDocxWriter, CPptxWriter>;
TYPED_TEST_SUITE(OfficeWriterSave, Writers);

} // namespace

TYPED_TEST(OfficeWriterSave, CancelledSaveKeepsThePreviousFileAndReportsProgressUntilThen)
{
    QTemporaryDir temp;
    const QString destination = temp.filePath(WriterTraits<TypeParam>::fileName());
    ASSERT_TRUE(writeBytes(destination, "previous"));
    TypeParam writer;
    ASSERT_TRUE(writer.Begin(3, temp.path()));
    for (int page = 1; page <= 3; ++page)
        addPage(writer, page);
    QList<double> progress;
    writer.SetProgress([&](double share) { progress << share; });
    writer.SetStopCheck([&] { return progress.size() == 2; });
    EXPECT_EQ(writer.Save(destination), 239);
    EXPECT_EQ(progress, QList<double>({1.0 / 3, 2.0 / 3}));
    EXPECT_EQ(readBytes(destination), QByteArray("previous"));
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files), QStringList({WriterTraits<TypeParam>::fileName()}));

    progress.clear();
    writer.SetStopCheck({});
    EXPECT_EQ(writer.Save(destination), 1);
    EXPECT_EQ(progress, QList<double>({1.0 / 3, 2.0 / 3, 1.0}));
    EXPECT_NE(readBytes(destination), QByteArray("previous"));
    EXPECT_EQ(checkPackage(destination), QStringList());
}

TYPED_TEST(OfficeWriterSave, SaveWithoutPagesOrIntoAMissingFolderFails)
{
    QTemporaryDir temp;
    TypeParam empty;
    EXPECT_EQ(empty.Save(temp.filePath(WriterTraits<TypeParam>::fileName())), 239);

    TypeParam writer;
    ASSERT_TRUE(writer.Begin(1, temp.path()));
    addPage(writer, 1);
    EXPECT_NE(writer.Save(temp.filePath(QStringLiteral("missing/") + WriterTraits<TypeParam>::fileName())), 1);
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
}

TYPED_TEST(OfficeWriterSave, FinishedPagesLeaveMemoryAndTheSavedPackageIsTheSame)
{
    // The same six pages saved by a writer that keeps them all and by one
    // that stores pages as they are finished (all of them, or the first four
    // with the last two still held at the save): the packages are the same
    // entry for entry, byte for byte.
    constexpr int pageCount = 6;
    QTemporaryDir sources;
    const QString png = sources.filePath(QStringLiteral("p.png"));
    ASSERT_TRUE(writePng(png));

    QTemporaryDir keptTemp;
    TypeParam kept;
    ASSERT_TRUE(kept.Begin(pageCount, keptTemp.path()));
    for (int page = 1; page <= pageCount; ++page)
        addVariedPage(kept, page, png);
    EXPECT_EQ(kept.HeldPageCount(), pageCount);
    const QString keptPath = keptTemp.filePath(WriterTraits<TypeParam>::fileName());
    ASSERT_EQ(kept.Save(keptPath), 1);
    const auto expected = packageEntries(keptPath);
    ASSERT_FALSE(expected.isEmpty());
    if constexpr (std::is_same_v<TypeParam, CPptxWriter>) {
        // Both ways of a stored slide are needed: page 5 has the slide's
        // size and its picture is the background, page 2's is a picture.
        const auto slide = [&](int n) {
            for (const auto &entry : expected) {
                if (entry.first == QStringLiteral("ppt/slides/slide%1.xml").arg(n))
                    return entry.second;
            }
            return QByteArray();
        };
        EXPECT_TRUE(slide(5).contains("<p:bg><p:bgPr><a:blipFill"));
        EXPECT_FALSE(slide(2).contains("<p:bg><p:bgPr><a:blipFill"));
        EXPECT_TRUE(slide(2).contains("<p:pic>"));
    }

    for (const int finished : {pageCount, 4}) {
        QTemporaryDir temp;
        TypeParam writer;
        ASSERT_TRUE(writer.Begin(pageCount, temp.path()));
        for (int page = 1; page <= pageCount; ++page) {
            addVariedPage(writer, page, png);
            // One page in memory however many came before it.
            EXPECT_EQ(writer.HeldPageCount(), page <= finished ? 1 : page - finished) << page;
            if (page <= finished) {
                ASSERT_TRUE(writer.FinishPage(page));
                EXPECT_EQ(writer.HeldPageCount(), 0) << page;
            }
        }
        EXPECT_EQ(writer.FinishedPageCount(), finished);
        // A finished page takes no more changes; the page being built still does.
        EXPECT_FALSE(writer.SetPageSize(finished, 300, 2550, 3300));
        const QString path = temp.filePath(WriterTraits<TypeParam>::fileName());
        ASSERT_EQ(writer.Save(path), 1) << finished;
        const auto entries = packageEntries(path);
        ASSERT_EQ(entries.size(), expected.size()) << finished;
        for (int i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].first, expected[i].first) << finished;
            EXPECT_EQ(entries[i].second, expected[i].second) << finished << " " << entries[i].first.toStdString();
        }
        EXPECT_EQ(checkPackage(path), QStringList()) << finished;
    }
}

TYPED_TEST(OfficeWriterSave, StoredPagesAreFilesThatGoWithTheWriterHoweverTheSaveEnds)
{
    enum class Ending { Saved, Stopped, Failed, StoredFilesLost, NoSave };
    const struct {
        const char *name;
        Ending ending;
    } cases[] = {{"saved", Ending::Saved},
                 {"stopped during the save", Ending::Stopped},
                 {"failed save", Ending::Failed},
                 {"stored files lost before the save", Ending::StoredFilesLost},
                 {"abandoned without a save", Ending::NoSave}};
    for (const auto &c : cases) {
        QTemporaryDir temp;
        const QString destination = temp.filePath(WriterTraits<TypeParam>::fileName());
        ASSERT_TRUE(writeBytes(destination, "previous"));
        {
            TypeParam writer;
            ASSERT_TRUE(writer.Begin(3, temp.path()));
            for (int page = 1; page <= 3; ++page) {
                addPage(writer, page);
                ASSERT_TRUE(writer.FinishPage(page));
            }
            // The finished pages are files in a private folder of the
            // writer's temporary folder.
            const QStringList stored = filesBelow(temp.path()).filter(QStringLiteral("pages-"));
            EXPECT_GE(stored.size(), 2) << c.name; // the folder and at least one file
            switch (c.ending) {
            case Ending::Saved:
                EXPECT_EQ(writer.Save(destination), 1) << c.name;
                break;
            case Ending::Stopped:
                writer.SetStopCheck([] { return true; });
                EXPECT_EQ(writer.Save(destination), 239) << c.name;
                break;
            case Ending::Failed:
                EXPECT_NE(writer.Save(temp.filePath(QStringLiteral("missing/out"))), 1) << c.name;
                break;
            case Ending::StoredFilesLost:
                // A package without the pages its parts name would be a
                // damaged file reported as saved.
                for (const QString &name : stored)
                    QFile::remove(temp.filePath(name));
                EXPECT_NE(writer.Save(destination), 1) << c.name;
                break;
            case Ending::NoSave:
                break;
            }
        }
        EXPECT_EQ(filesBelow(temp.path()), QStringList({WriterTraits<TypeParam>::fileName()})) << c.name;
        EXPECT_EQ(readBytes(destination) == QByteArray("previous"), c.ending != Ending::Saved) << c.name;
    }
}

TYPED_TEST(OfficeWriterSave, APageThatCannotBeStoredFailsTheDocument)
{
    // The temporary folder is missing while the pages are finished: they
    // cannot be written out, so the document fails even when the folder is
    // back for the save, and nothing is left behind.
    QTemporaryDir temp;
    const QString destination = temp.filePath(WriterTraits<TypeParam>::fileName());
    TypeParam writer;
    ASSERT_TRUE(writer.Begin(2, temp.filePath(QStringLiteral("later"))));
    addPage(writer, 1);
    EXPECT_FALSE(writer.FinishPage(1));
    EXPECT_TRUE(writer.PageStoreFailed());
    addPage(writer, 2);
    EXPECT_FALSE(writer.FinishPage(2));
    ASSERT_TRUE(QDir(temp.path()).mkdir(QStringLiteral("later")));
    EXPECT_EQ(writer.Save(destination), 239);
    EXPECT_EQ(filesBelow(temp.path()), QStringList({"later"}));
}
