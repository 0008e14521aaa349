// The Html output end to end through the Converter: the files of a page
// selection, the page markup (spans, links, font size at 120 dpi), the
// background with and without pictures, links that are dropped, and a
// failed or stopped file that leaves no folder behind.

#include "ConvProgress.h"
#include "Converter.h"
#include "HtmlPageDriver.h"
#include "HtmlWriter.h"
#include "PdfBuilder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Five pages. Page 2: "Alpha " (Helvetica) and "Beta" (Helvetica-Bold) at
// 12 pt on one line, each under its own web link, and a black square.
// Page 5: a line under a javascript: link and one under a file: link. The
// others say which page they are.
bool writeFixture(const QString &path)
{
    PdfBuilder pdf;
    for (int page = 1; page <= 5; ++page) {
        if (page == 2) {
            pdf.addPage("0 0 0 rg 300 300 100 100 re f "
                        "BT /F1 12 Tf 72 720 Td (Alpha ) Tj /F2 12 Tf (Beta) Tj ET")
                .addLink(70, 700, 104, 745, "https://example.com/alpha?x=1&y=2")
                .addLink(108, 700, 140, 745, "mailto:beta@example.com");
        } else if (page == 5) {
            pdf.addPage("BT /F1 12 Tf 72 720 Td (Script) Tj ET BT /F1 12 Tf 72 600 Td (Local) Tj ET")
                .addLink(60, 700, 200, 745, "javascript:alert(1)")
                .addLink(60, 580, 200, 625, "file:///etc/passwd");
        } else {
            pdf.addTextPage("Page text " + std::to_string(page));
        }
    }
    return pdf.save(path);
}

// Fails (or asks to stop during) the given page after converting it.
class InterruptedConverter : public Converter {
public:
    InterruptedConverter(int page, bool stop) : Converter(QString()), m_page(page), m_stop(stop) {}

protected:
    bool convertPage(const ConvFileInfo &file, int ordinal, int pageNumber, const ConversionOptions &options) override
    {
        const bool converted = Converter::convertPage(file, ordinal, pageNumber, options);
        if (pageNumber != m_page)
            return converted;
        if (m_stop)
            conv::stopRequested = 1;
        return false;
    }

private:
    int m_page;
    bool m_stop;
};

class HtmlPageDriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        conv::stopRequested = 0;
        layout::installHtmlDriver();
        ASSERT_TRUE(writeFixture(source()));
        // The naming step leaves the destination as an empty folder.
        ASSERT_TRUE(QDir().mkdir(output()));
    }
    void TearDown() override { conv::stopRequested = 0; }

    QString source() const { return m_dir.filePath(QStringLiteral("five.pdf")); }
    QString output() const { return m_dir.filePath(QStringLiteral("five")); }
    QString outputFile(const QString &name) const { return output() + u'/' + name; }

    ConvFileInfo fileRecord(const char *pages) const
    {
        ConvFileInfo file = makeConvFileInfo(source());
        file.pageCount = 5;
        file.format = std::uint8_t(OutputFormat::Html);
        setField(file.pageRange, QByteArray(pages));
        setField(file.outputPath, QDir::toNativeSeparators(output()));
        return file;
    }
    int convert(const char *pages, const ConversionOptions &options = makeConversionOptions())
    {
        Converter converter{QString()};
        return converter.convertPdf(fileRecord(pages), options);
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(HtmlPageDriverTest, PagesTwoAndFiveMakeTheirFilesMenuAndFrameset)
{
    ASSERT_EQ(convert("2,5"), ConvSucceeded);
    EXPECT_EQ(entries(output()), (QStringList{"bgimg", "index.html", "page00002.html", "page00005.html",
                                              "paging.html"}));
    EXPECT_EQ(entries(outputFile("bgimg")), (QStringList{"bg00002.jpg", "bg00005.jpg"}));
    EXPECT_EQ(readAll(outputFile("index.html")), html::framesetDocument(2).toBytes());
    EXPECT_EQ(readAll(outputFile("paging.html")), html::pagingDocument({2, 5}).toBytes());
    // No working folder is left beside the output.
    EXPECT_EQ(entries(m_dir.path()), (QStringList{"five", "five.pdf"}));

    const QImage background(outputFile("bgimg/bg00002.jpg"));
    EXPECT_EQ(background.size(), QSize(1020, 1320)); // 612 x 792 pt at 120 dpi
    const QByteArray page = readAll(outputFile("page00002.html"));
    EXPECT_TRUE(page.contains("\t<body background=\"bgimg/bg00002.jpg\" style=\"background-repeat:no-repeat;\">\r\n"));
    EXPECT_TRUE(page.contains("\t\t<div style=\"width:1020px;height:1320px;\">\r\n"));
}

TEST_F(HtmlPageDriverTest, TwoLinksOnOneLineGiveEachSpanItsOwnAddress)
{
    ASSERT_EQ(convert("2"), ConvSucceeded);
    const QByteArray page = readAll(outputFile("page00002.html"));
    const qsizetype alpha = page.indexOf("<a href=\"https://example.com/alpha?x=1&amp;y=2\" style=\"");
    const qsizetype beta = page.indexOf("<a href=\"mailto:beta@example.com\" style=\"");
    ASSERT_GE(alpha, 0) << page.constData();
    ASSERT_GT(beta, alpha) << page.constData();
    EXPECT_TRUE(page.mid(alpha, beta - alpha).contains("\t\t\t\tAlpha \r\n")) << page.constData();
    EXPECT_TRUE(page.mid(beta).contains("\t\t\t\tBeta\r\n")) << page.constData();
    // 12 pt at 120 dpi.
    EXPECT_TRUE(page.contains("px; color:#000000; font:20px Helvetica\">")) << page.constData();
    EXPECT_TRUE(page.contains("font:bold 20px Helvetica")) << page.constData();
}

TEST_F(HtmlPageDriverTest, ScriptAndFileLinksAreDroppedAndLinksCanBeIgnored)
{
    ASSERT_EQ(convert("5"), ConvSucceeded);
    const QByteArray page = readAll(outputFile("page00005.html"));
    EXPECT_TRUE(page.contains("\t\t\t\tScript\r\n")) << page.constData();
    EXPECT_TRUE(page.contains("\t\t\t\tLocal\r\n")) << page.constData();
    EXPECT_FALSE(page.contains("<a ")) << page.constData();
    EXPECT_FALSE(page.contains("javascript")) << page.constData();
    EXPECT_FALSE(page.contains("file:")) << page.constData();

    ASSERT_TRUE(QDir(output()).removeRecursively() && QDir().mkdir(output()));
    ConversionOptions options = makeConversionOptions();
    options.ignoreHyperLinks = 1;
    ASSERT_EQ(convert("2", options), ConvSucceeded);
    const QByteArray unlinked = readAll(outputFile("page00002.html"));
    EXPECT_FALSE(unlinked.contains("<a ")) << unlinked.constData();
    EXPECT_TRUE(unlinked.contains("\t\t\t\tAlpha \r\n")) << unlinked.constData();
}

TEST_F(HtmlPageDriverTest, IgnoringImagesWritesAWhiteBackgroundAndABareBody)
{
    const struct {
        bool ignoreImages;
        bool dark;
        const char *body;
    } cases[] = {
        {false, true, "\t<body background=\"bgimg/bg00002.jpg\" style=\"background-repeat:no-repeat;\">\r\n"},
        {true, false, "\t<body>\r\n"},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(QDir(output()).removeRecursively() && QDir().mkdir(output()));
        ConversionOptions options = makeConversionOptions();
        options.ignoreImages = c.ignoreImages ? 1 : 0;
        ASSERT_EQ(convert("2", options), ConvSucceeded);
        EXPECT_TRUE(readAll(outputFile("page00002.html")).contains(c.body)) << c.ignoreImages;
        // The black square at (300, 392)..(400, 492) pt from the top: 500..667 px x, 653..820 px y.
        const QImage background = QImage(outputFile("bgimg/bg00002.jpg")).convertToFormat(QImage::Format_Grayscale8);
        ASSERT_FALSE(background.isNull());
        EXPECT_EQ(qGray(background.pixel(583, 736)) < 64, c.dark) << c.ignoreImages;
        EXPECT_GT(qGray(background.pixel(10, 10)), 240);
    }
}

TEST_F(HtmlPageDriverTest, FailedOrStoppedFileLeavesNoPartialFolderAndKeepsAPreviousOne)
{
    // A stop after page 2, and a file whose only page fails: page 2 was
    // written, but only into the working folder, now gone.
    const struct {
        const char *pages;
        bool stop;
        int result;
    } cases[] = {{"2,5", true, ConvStopped}, {"5", false, ConvFailed}};
    for (const auto &c : cases) {
        InterruptedConverter converter(5, c.stop);
        EXPECT_EQ(converter.convertPdf(fileRecord(c.pages), makeConversionOptions()), c.result) << c.pages;
        conv::stopRequested = 0;
        EXPECT_EQ(entries(m_dir.path()), (QStringList{"five", "five.pdf"})) << c.pages;
        EXPECT_EQ(entries(output()), QStringList()) << c.pages;
    }
    // A failed page among converted ones is reported and the others are kept.
    {
        InterruptedConverter converter(5, false);
        EXPECT_EQ(converter.convertPdf(fileRecord("2,5"), makeConversionOptions()), ConvSucceeded);
        ASSERT_EQ(converter.failedPages().size(), 1);
        EXPECT_EQ(converter.failedPages().first().pageNumber, 5);
        EXPECT_TRUE(QFile::exists(outputFile("page00002.html")));
        QDir(output()).removeRecursively();
        QDir().mkpath(output());
    }
    // A folder of that name with contents is never replaced.
    ASSERT_TRUE(QFile(outputFile("old.html")).open(QIODevice::WriteOnly));
    EXPECT_EQ(convert("2"), ConvFailed);
    EXPECT_EQ(entries(output()), QStringList{"old.html"});
    EXPECT_EQ(entries(m_dir.path()), (QStringList{"five", "five.pdf"}));
}
