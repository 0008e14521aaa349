// The save of both document-model writers (word processing and
// presentation): cancelling, progress, failures, and the previous file.

#include "DocFixtures.h"
#include "DocxWriter.h"
#include "PackageChecker.h"
#include "PptxWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
