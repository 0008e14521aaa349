// A word-processing document filled by hand (two pages of different sizes, a
// picture, a text box, a 3 x 2 table with a merged cell) must pass the
// package checks and open without repair in LibreOffice and python-docx.
// The reader tests are skipped, with the reason, when a reader is missing.

#include "DocFixtures.h"
#include "DocxWriter.h"
#include "OfficeReaders.h"
#include "PackageChecker.h"
#include "PackageReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Page 1 (A4 portrait): a heading, a line of two spans, a picture and a text
// box. Page 2 (A4 landscape): a 3 x 2 table whose first cell spans two
// columns, then a line below it.
void fillSample(CDocxWriter &writer, const QString &tempFolder)
{
    ASSERT_TRUE(writer.Begin(2, tempFolder));
    ASSERT_TRUE(writer.SetPageSize(1, 300, 2480, 3508));
    const QString png = tempFolder + QStringLiteral("/region.png");
    ASSERT_TRUE(writePng(png, 60, 30));
    ASSERT_TRUE(writer.AddPicture(png, DocBox{1500, 300, 2100, 600}, 300, false));
    addSampleText(writer, DocBox{0, 0, 2480, 3508});

    ASSERT_TRUE(writer.SetPageSize(2, 300, 3508, 2480));
    addSampleTableAndLine(writer, DocBox{0, 0, 3508, 2480});
}

struct SampleDocument : ::testing::Test
{
    QTemporaryDir temp;
    QString path;
    void SetUp() override
    {
        CDocxWriter writer;
        fillSample(writer, temp.path());
        path = temp.filePath(QStringLiteral("sample.docx"));
        ASSERT_EQ(writer.Save(path), 1);
    }
};

} // namespace

TEST_F(SampleDocument, PassesThePackageChecks)
{
    EXPECT_EQ(checkPackage(path), QStringList());
    const QList<ZipEntry> entries = readZipEntries(path);
    EXPECT_FALSE(entryBytes(entries, QStringLiteral("word/media/fImage1.png")).isEmpty());
}

TEST_F(SampleDocument, OpensInLibreOfficeWithEveryPageAndText)
{
    const QString missing = libreOfficeMissing();
    if (!missing.isEmpty())
        GTEST_SKIP() << qPrintable(missing);
    QString pdf;
    const ToolRun run = convertWithLibreOffice(path, QStringLiteral("MS Word 2007 XML"), temp.path(), &pdf);
    ASSERT_TRUE(run.ok) << qPrintable(run.output);
    EXPECT_EQ(pdfPageCount(pdf), 2);
    const QString text = pdfText(pdf);
    for (const char *expected : {"Quarterly report", "Revenue rose", "by 5% & more", "Boxed note", "Region total",
                                 "Q1", "North", "15", "After the table"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << qPrintable(text);
}

TEST_F(SampleDocument, OpensInPythonDocxWithSectionsAndTable)
{
    const QString missing = pythonDocxMissing();
    if (!missing.isEmpty())
        GTEST_SKIP() << qPrintable(missing);
    const QString script = QStringLiteral(R"(
import docx, json, sys
d = docx.Document(sys.argv[1])
print(json.dumps({
  "sections": [[s.page_width, s.page_height] for s in d.sections],
  "paragraphs": [p.text for p in d.paragraphs if p.text.strip()],
  "tables": [[[c.text for c in r.cells] for r in t.rows] for t in d.tables],
}))
)");
    const ToolRun run = runPython(script, path);
    ASSERT_TRUE(run.ok) << qPrintable(run.output);
    const QJsonObject result = QJsonDocument::fromJson(run.output.toUtf8()).object();
    ASSERT_FALSE(result.isEmpty()) << qPrintable(run.output);

    const QJsonArray sections = result[QStringLiteral("sections")].toArray();
    ASSERT_EQ(sections.size(), 2);
    EXPECT_EQ(sections[0].toArray()[0].toInteger(), 11904LL * 635);
    EXPECT_EQ(sections[1].toArray()[0].toInteger(), 16838LL * 635);

    const QStringList paragraphs = result[QStringLiteral("paragraphs")].toVariant().toStringList();
    ASSERT_GE(paragraphs.size(), 3);
    EXPECT_TRUE(paragraphs[0].endsWith(QStringLiteral("Quarterly report"))) << qPrintable(paragraphs[0]);
    EXPECT_TRUE(paragraphs[1].contains(QStringLiteral("Revenue rose"))) << qPrintable(paragraphs[1]);
    EXPECT_TRUE(paragraphs.last().endsWith(QStringLiteral("After the table")));

    const QJsonArray tables = result[QStringLiteral("tables")].toArray();
    ASSERT_EQ(tables.size(), 1);
    const QJsonArray rows = tables[0].toArray();
    ASSERT_EQ(rows.size(), 2);
    // The merged first cell covers two grid columns.
    EXPECT_EQ(rows[0].toVariant().toStringList(),
              QStringList({QStringLiteral("Region total"), QStringLiteral("Region total"), QStringLiteral("Q1")}));
    EXPECT_EQ(rows[1].toVariant().toStringList(),
              QStringList({QStringLiteral("North"), QStringLiteral("12"), QStringLiteral("15")}));
}
