// A presentation filled by hand (two pages of different sizes, a background,
// a picture, a text box, a 3 x 2 table with a merged cell) must pass the
// package checks and open without repair in LibreOffice Impress, rendered by
// the corpus's fidelity tool. The reader tests are skipped, with the reason,
// when LibreOffice or the corpus tools are missing.

#include "DocFixtures.h"
#include "OfficeReaders.h"
#include "PackageChecker.h"
#include "PackageReader.h"
#include "PptxWriter.h"
#include "TestPaths.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const char *const sampleTexts[] = {"Quarterly report", "Revenue rose", "by 5% & more", "Boxed note",
                                   "Region total", "Q1", "North", "15", "After the table"};

// Page 1 (Letter portrait, so the slide's size): a background behind the
// text, a picture, a heading, a line of two spans with a gap, and a text
// box. Page 2 (8 x 6 inches): the 3 x 2 sample table, then a line below it.
void fillSample(CPptxWriter &writer, const QString &tempFolder)
{
    ASSERT_TRUE(writer.Begin(2, tempFolder));
    ASSERT_TRUE(writer.SetPageSize(1, 300, 2550, 3300));
    const QString png = tempFolder + QStringLiteral("/region.png");
    ASSERT_TRUE(writePng(png, 60, 30));
    ASSERT_TRUE(writer.AddPicture(png, DocBox{0, 0, 2550, 3300}, 300, true));
    ASSERT_TRUE(writer.AddPicture(png, DocBox{1500, 300, 2100, 600}, 300, false));
    addSampleText(writer, DocBox{0, 0, 2550, 3300});

    ASSERT_TRUE(writer.SetPageSize(2, 300, 2400, 1800));
    addSampleTableAndLine(writer, DocBox{0, 0, 2400, 1800});
}

struct SamplePresentation : ::testing::Test
{
    QTemporaryDir temp;
    QString path;
    void SetUp() override
    {
        CPptxWriter writer;
        fillSample(writer, temp.path());
        path = temp.filePath(QStringLiteral("sample.pptx"));
        ASSERT_EQ(writer.Save(path), 1);
    }
    QString fidelityTool(const char *name) const
    {
        return corpusPath(QStringLiteral("tools/fidelity/") + QLatin1String(name));
    }
};

} // namespace

TEST_F(SamplePresentation, PassesThePackageChecks)
{
    EXPECT_EQ(checkPackage(path), QStringList());
    const QList<ZipEntry> entries = readZipEntries(path);
    EXPECT_TRUE(entryBytes(entries, QStringLiteral("ppt/slides/slide1.xml")).contains("<a:blipFill dpi=\"0\""));
    EXPECT_FALSE(entryBytes(entries, QStringLiteral("ppt/media/fImage1.png")).isEmpty());
    EXPECT_FALSE(entryBytes(entries, QStringLiteral("ppt/media/fImage2.png")).isEmpty());
    for (const ZipEntry &entry : entries) {
        if (entry.name.endsWith(QLatin1String(".xml")) || entry.name.endsWith(QLatin1String(".rels"))) {
            EXPECT_EQ(xmlProblem(entry.bytes), QString()) << qPrintable(entry.name);
        }
    }
}

TEST_F(SamplePresentation, PassesTheCorpusPackageCheck)
{
    const QString tool = fidelityTool("opc_check.py");
    if (!QFileInfo::exists(tool))
        GTEST_SKIP() << "the corpus tool is missing: " << qPrintable(tool);
    const ToolRun run = runPythonFile(tool, {path});
    EXPECT_TRUE(run.ok) << qPrintable(run.output);
}

TEST_F(SamplePresentation, OpensInLibreOfficeImpressWithEverySlideAndText)
{
    const QString missing = libreOfficeMissing();
    if (!missing.isEmpty())
        GTEST_SKIP() << qPrintable(missing);
    const QString render = fidelityTool("render.sh");
    const QString recall = fidelityTool("textrecall.py");
    if (!QFileInfo::exists(render) || !QFileInfo::exists(recall))
        GTEST_SKIP() << "the corpus tools are missing: " << qPrintable(render);

    // The import filter is forced, so a package that needs repair is refused.
    const ToolRun rendered = runProgram(QStringLiteral("bash"), {render, path, temp.path()});
    ASSERT_TRUE(rendered.ok) << qPrintable(rendered.output);
    const QString pdf = rendered.output.trimmed().split(QLatin1Char('\n')).last();
    ASSERT_TRUE(QFileInfo::exists(pdf)) << qPrintable(rendered.output);
    EXPECT_EQ(pdfPageCount(pdf), 2);
    const QString text = pdfText(pdf);
    for (const char *expected : sampleTexts)
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << qPrintable(text);

    // Every word the slides hold comes back from the rendering, in order, and
    // no XML construct Office would refuse is found.
    const ToolRun scored = runPythonFile(recall, {pdf, path, QStringLiteral("--json")});
    ASSERT_TRUE(scored.ok) << qPrintable(scored.output);
    const QJsonObject result = QJsonDocument::fromJson(scored.output.toUtf8()).object();
    ASSERT_FALSE(result.isEmpty()) << qPrintable(scored.output);
    EXPECT_TRUE(result[QStringLiteral("xml_ok")].toBool());
    EXPECT_TRUE(result[QStringLiteral("lint")].toObject().isEmpty()) << qPrintable(scored.output);
    EXPECT_GE(result[QStringLiteral("recall")].toDouble(), 0.99) << qPrintable(scored.output);
    EXPECT_GE(result[QStringLiteral("precision")].toDouble(), 0.99) << qPrintable(scored.output);
}
