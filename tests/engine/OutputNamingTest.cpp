/*
 * Checks how converted files are named, reserved and cleaned up, working on a real disk in
 * temporary folders. uniqueOutputTarget merely proposes a free name, while prepareOutputTarget
 * also creates the empty file or the folder that holds it. From there releaseOutputTarget gives
 * back a file that is still empty, and removeUnfinishedOutput clears the reservation together with
 * a writer's leftovers; both keep a file that has content. Target paths use native separators, so
 * the tests convert them back before handing them to Qt.
 */
#include "OutputNaming.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// ASSERT_TRUE returns from this helper alone, so after a failed open the calling test runs on.
// WriteOnly creates a missing file and empties an existing one.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

// The last suffix alone is replaced: "report.v2.pdf" keeps its ".v2". Image and Html name folders
// and so get no ending.
TEST(OutputNaming, EndingsByFormat)
{
    const QString source = QStringLiteral("/data/report.v2.pdf");
    const struct {
        OutputFormat format;
        const char *name;
    } cases[] = {
        {OutputFormat::Word, "report.v2.docx"},  {OutputFormat::Excel, "report.v2.xlsx"},
        {OutputFormat::PowerPoint, "report.v2.pptx"}, {OutputFormat::Epub, "report.v2.epub"},
        {OutputFormat::Text, "report.v2.txt"},   {OutputFormat::Ocr, "report.v2.txt"},
        {OutputFormat::Image, "report.v2_imgs"}, {OutputFormat::Html, "report.v2"},
    };
    // One folder can serve all cases because uniqueOutputTarget creates nothing: Text and Ocr both
    // get report.v2.txt.
    QTemporaryDir dir;
    for (const auto &c : cases) {
        const OutputTarget target = uniqueOutputTarget(dir.path(), source, c.format);
        EXPECT_EQ(target.name, QLatin1String(c.name));
        EXPECT_EQ(target.path, QDir::toNativeSeparators(dir.filePath(QLatin1String(c.name))));
    }
}

TEST(OutputNaming, ExistingFilesGetACounterBeforeTheEnding)
{
    QTemporaryDir dir;
    const QString source = QStringLiteral("/elsewhere/A.pdf");
    // The counter starts at 1 and goes up until a name is free in the destination; the source's
    // own folder, /elsewhere, plays no part.
    touch(dir.filePath(QStringLiteral("A.docx")));
    EXPECT_EQ(uniqueOutputTarget(dir.path(), source, OutputFormat::Word).name, QStringLiteral("A (1).docx"));
    touch(dir.filePath(QStringLiteral("A (1).docx")));
    EXPECT_EQ(uniqueOutputTarget(dir.path(), source, OutputFormat::Word).name, QStringLiteral("A (2).docx"));
    // A folder of the same name counts as taken too.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("A.txt")));
    // The Word files from above do not count here, because the whole name including its ending is
    // compared: just the A.txt folder is in the way.
    EXPECT_EQ(uniqueOutputTarget(dir.path(), source, OutputFormat::Text).name, QStringLiteral("A (1).txt"));
}

TEST(OutputNaming, ExistingFoldersGetACounterAppended)
{
    QTemporaryDir dir;
    const QString source = QStringLiteral("/elsewhere/A.pdf");
    // With A_imgs and A_imgs (1) taken, the next free name is A_imgs (2). Folder names have no
    // ending, so the counter goes last.
    QDir folder(dir.path());
    ASSERT_TRUE(folder.mkdir(QStringLiteral("A_imgs")));
    ASSERT_TRUE(folder.mkdir(QStringLiteral("A_imgs (1)")));
    EXPECT_EQ(uniqueOutputTarget(dir.path(), source, OutputFormat::Image).name, QStringLiteral("A_imgs (2)"));
    ASSERT_TRUE(folder.mkdir(QStringLiteral("A")));
    EXPECT_EQ(uniqueOutputTarget(dir.path(), source, OutputFormat::Html).name, QStringLiteral("A (1)"));
}

// The name is reserved when the file starts: folder formats create their
// folder, file formats an empty file, so a second run (or a user) gets the
// next name instead of sharing ours; a failed file gives it back.
TEST(OutputNaming, PreparedTargetsAreReservedOnDisk)
{
    QTemporaryDir dir;
    // Reused for Html and then Word; the Word reservation, B.docx, must stay in it until the
    // record is filled at the end.
    OutputTarget target;
    ASSERT_TRUE(prepareOutputTarget(dir.path(), QStringLiteral("/x/B.pdf"), OutputFormat::Html, target));
    EXPECT_TRUE(QFileInfo(QDir::fromNativeSeparators(target.path)).isDir());
    ASSERT_TRUE(prepareOutputTarget(dir.path(), QStringLiteral("/x/B.pdf"), OutputFormat::Word, target));
    const QFileInfo reserved(QDir::fromNativeSeparators(target.path));
    EXPECT_TRUE(reserved.isFile());
    EXPECT_EQ(reserved.size(), 0);

    OutputTarget second;
    // The source lies in another folder but has the same base name, so the reserved B.docx pushes
    // it on to B (1).docx.
    ASSERT_TRUE(prepareOutputTarget(dir.path(), QStringLiteral("/y/B.pdf"), OutputFormat::Word, second));
    EXPECT_EQ(second.name, QStringLiteral("B (1).docx"));
    releaseOutputTarget(second);
    EXPECT_FALSE(QFileInfo::exists(QDir::fromNativeSeparators(second.path)));

    // A reservation that has been filled is no longer given back.
    QFile filled(QDir::fromNativeSeparators(second.path));
    ASSERT_TRUE(filled.open(QIODevice::WriteOnly));
    filled.write("converted");
    // Closing writes out QFile's buffer. Without it the file could still have size 0 on disk and
    // be taken for an unused reservation.
    filled.close();
    releaseOutputTarget(second);
    EXPECT_TRUE(QFileInfo::exists(QDir::fromNativeSeparators(second.path)));

    ConvFileInfo file = makeConvFileInfo();
    applyOutputTarget(file, target);
    EXPECT_EQ(fieldText(file.outputName), QStringLiteral("B.docx"));
    EXPECT_EQ(fieldText(file.outputPath), target.path);
}

TEST(OutputNaming, DestinationIsTheSourceFolderOrTheChosenOne)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("in/C.pdf"));
    // With true the source's folder is used and the third argument is ignored; with false the
    // chosen folder is used, without its trailing slash. Neither folder has to exist for this.
    EXPECT_EQ(destinationFolder(source, true, QStringLiteral("/ignored")), dir.filePath(QStringLiteral("in")));
    EXPECT_EQ(destinationFolder(source, false, dir.filePath(QStringLiteral("out/"))),
              dir.filePath(QStringLiteral("out")));
    // None of a, b and c exists yet, so ensureFolder has to create the parents as well.
    const QString nested = dir.filePath(QStringLiteral("a/b/c"));
    EXPECT_TRUE(ensureFolder(nested));
    EXPECT_TRUE(QFileInfo(nested).isDir());
}

TEST(OutputNaming, UnwritableDestinationIsReported)
{
    QTemporaryDir dir;
    // A regular file where a folder is needed makes creation fail whatever rights the tests run
    // with; a read-only folder would not stop root.
    const QString blocker = dir.filePath(QStringLiteral("file"));
    touch(blocker);
    EXPECT_FALSE(ensureFolder(blocker + QStringLiteral("/sub")));
    OutputTarget target;
    EXPECT_FALSE(prepareOutputTarget(blocker, QStringLiteral("/x/D.pdf"), OutputFormat::Image, target));
    EXPECT_TRUE(target.path.isEmpty());
}

// The counter is placed after the base name, never searched for in it.
TEST(OutputNaming, BaseNamesThatLookLikeCountersKeepTheirEnding)
{
    // Every pass leaves its reservation on disk, which is what moves the next pass on to the
    // following name.
    QTemporaryDir dir;
    const QString source = QStringLiteral("/x/A (0).pdf");
    const struct {
        OutputFormat format;
        QStringList names;
    } cases[] = {
        {OutputFormat::Text, {"A (0).txt", "A (0) (1).txt", "A (0) (2).txt"}},
        {OutputFormat::Html, {"A (0)", "A (0) (1)", "A (0) (2)"}},
    };
    for (const auto &c : cases) {
        for (const QString &expected : c.names) {
            OutputTarget target;
            ASSERT_TRUE(prepareOutputTarget(dir.path(), source, c.format, target));
            EXPECT_EQ(target.name, expected);
        }
    }
}

TEST(OutputNaming, PathsLongerThanTheRecordAreRefused)
{
    QTemporaryDir dir;
    // Subtracting the folder's length fixes the full path at 1100 + 1 slash + 4 for ".txt" = 1105
    // characters, wherever the temporary folder lies.
    const QString longName = QStringLiteral("/x/") + QString(1100 - dir.path().size(), u'n') + QStringLiteral(".pdf");
    OutputTarget target;
    QString error;
    EXPECT_FALSE(prepareOutputTarget(dir.path(), longName, OutputFormat::Text, target, &error));
    EXPECT_TRUE(target.path.isEmpty());
    // The message is checked because common file systems would refuse so long a file name too; the
    // text shows that the length limit was what stopped it.
    EXPECT_TRUE(error.contains(QStringLiteral("longer than 1023"))) << qPrintable(error);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(OutputNaming, UnfinishedOutputIsRemovedAndFinishedFilesKept)
{
    // What each kind of writer leaves beside its target while it works.
    const struct {
        OutputFormat format;
        // A folder entry has to come before the files inside it, since touch does not create
        // parents.
        QStringList unfinished; // relative to the folder; a trailing "/" makes a folder
    } cases[] = {
        {OutputFormat::Text, {QStringLiteral(".a.txt.part-Xq3aZ1")}},
        {OutputFormat::Epub, {QStringLiteral(".a.epub.qbk-Xq3aZ1")}},
        {OutputFormat::Word, {QStringLiteral("a.docx.qbk"), QStringLiteral("a.docx.qbk.qbk")}},
        {OutputFormat::Image, {QStringLiteral(".a_imgs-Xq3aZ1/"), QStringLiteral(".a_imgs-Xq3aZ1/page1.jpg")}},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        OutputTarget target;
        // This creates the empty target as well, and it too must be gone afterwards.
        ASSERT_TRUE(prepareOutputTarget(dir.path(), QStringLiteral("/in/a.pdf"), c.format, target));
        for (const QString &entry : c.unfinished) {
            if (entry.endsWith(QLatin1Char('/')))
                ASSERT_TRUE(QDir(dir.path()).mkpath(entry));
            else
                touch(dir.filePath(entry));
        }
        // Neighbours: another output, and a link named like a staging folder
        // into a folder of the user's: neither is ours to remove.
        touch(dir.filePath(QStringLiteral("b.txt")));
        QTemporaryDir elsewhere;
        touch(elsewhere.filePath(QStringLiteral("keep.txt")));
        // For Image the name becomes ".a_imgs-Lnk123", the same pattern as the staging folder. A
        // recursive removal that followed the link would delete keep.txt.
        const QString link = dir.filePath(QLatin1Char('.') + target.name + QStringLiteral("-Lnk123"));
        ASSERT_TRUE(QFile::link(elsewhere.path(), link));

        removeUnfinishedOutput(target);

        // Hidden is needed to see names starting with a dot; without it, leftovers would go
        // unnoticed. Entries come sorted by name, so the link precedes b.txt.
        const QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        EXPECT_EQ(left, (QStringList{QLatin1Char('.') + target.name + QStringLiteral("-Lnk123"), QStringLiteral("b.txt")}))
            << qPrintable(target.name);
        EXPECT_TRUE(QFile::exists(elsewhere.filePath(QStringLiteral("keep.txt"))));
    }
}

TEST(OutputNaming, AFinishedOutputSurvivesTheRemovalOfUnfinishedOnes)
{
    QTemporaryDir dir;
    OutputTarget target;
    ASSERT_TRUE(prepareOutputTarget(dir.path(), QStringLiteral("/in/a.pdf"), OutputFormat::Text, target));
    {
        // The inner block closes the file at its end, so its 14 bytes are on disk before the
        // removal looks at it.
        QFile done(QDir::fromNativeSeparators(target.path));
        ASSERT_TRUE(done.open(QIODevice::WriteOnly));
        done.write("converted text");
    }
    touch(dir.filePath(QStringLiteral(".a.txt.part-Xq3aZ1")));
    removeUnfinishedOutput(target);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("a.txt"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral(".a.txt.part-Xq3aZ1"))));
}
