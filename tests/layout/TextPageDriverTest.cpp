// The Text output end to end through the Converter: the exact UTF-16LE bytes
// of a selection of pages (byte order mark once, CR LF, a separator per
// page, a page without text), the writing step on hand-made lines (units
// outside the Basic Multilingual Plane, a stop in the middle of a page, a
// refused write), and the completed or abandoned file.

#include "ConvProgress.h"
#include "Converter.h"
#include "PdfBuilder.h"
#include "SentencePicture.h"
#include "TextPageDriver.h"
#include "TextRecognizer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray utf16(const QString &text)
{
    QByteArray bytes;
    for (const QChar unit : text) {
        bytes.append(char(unit.unicode() & 0xff));
        bytes.append(char(unit.unicode() >> 8));
    }
    return bytes;
}

const QByteArray kBom("\xff\xfe", 2);

QString separator(int page)
{
    const QString hyphens(53, u'-');
    return hyphens + QStringLiteral("Page %1").arg(page) + hyphens + QStringLiteral("\r\n");
}

PageLine lineOf(const QStringList &spanTexts)
{
    PageLine line;
    for (const QString &text : spanTexts) {
        PageSpan span;
        span.text = text;
        line.spans.append(span);
    }
    return line;
}

// Eight pages: page 3 has a line of two styles and a second line; page 7 is
// blank; the others say which page they are.
bool writeFixture(const QString &path)
{
    PdfBuilder pdf;
    for (int page = 1; page <= 8; ++page) {
        if (page == 3)
            pdf.addPage("BT /F2 24 Tf 72 720 Td (Bold) Tj /F1 24 Tf ( and plain) Tj ET "
                        "BT /F1 24 Tf 72 600 Td (Second line) Tj ET");
        else if (page == 7)
            pdf.addPage("");
        else
            pdf.addTextPage("Page text " + std::to_string(page));
    }
    return pdf.save(path);
}

class TextPageDriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        conv::stopRequested = 0;
        layout::installTextDriver();
        ASSERT_TRUE(writeFixture(source()));
    }
    void TearDown() override { conv::stopRequested = 0; }

    QString source() const { return m_dir.filePath(QStringLiteral("eight.pdf")); }
    QString output() const { return m_dir.filePath(QStringLiteral("eight.txt")); }

    int convert(const char *pages, int pageCount = 8, Converter *converter = nullptr)
    {
        ConvFileInfo file = makeConvFileInfo(source());
        file.pageCount = pageCount;
        file.format = std::uint8_t(OutputFormat::Text);
        setField(file.pageRange, QByteArray(pages));
        setField(file.outputPath, output());
        Converter local{QString()};
        return (converter ? *converter : local).convertPdf(file, makeConversionOptions());
    }
    QByteArray outputBytes() const
    {
        QFile file(output());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

// Sets the stop request once the given number of writes went through.
class StoppingBuffer : public QBuffer {
public:
    explicit StoppingBuffer(int writesBeforeStop) : m_left(writesBeforeStop) {}

protected:
    qint64 writeData(const char *data, qint64 length) override
    {
        const qint64 written = QBuffer::writeData(data, length);
        if (--m_left == 0)
            conv::stopRequested = 1;
        return written;
    }

private:
    int m_left;
};

} // namespace

TEST_F(TextPageDriverTest, SelectedPagesAreWrittenByteForByte)
{
    const QString page3 = QStringLiteral("Bold and plain\r\nSecond line\r\n") + separator(3);
    const struct {
        const char *pages;
        QString text;
    } cases[] = {
        {"3,7", page3 + separator(7)},                 // a blank page yields its separator alone
        {"7", separator(7)},                           // the mark comes even when the first page is blank
        {"7-8", separator(7) + QStringLiteral("Page text 8\r\n") + separator(8)},
    };
    for (const auto &c : cases) {
        QFile::remove(output());
        ASSERT_EQ(convert(c.pages), ConvSucceeded) << c.pages;
        const QByteArray bytes = outputBytes();
        EXPECT_EQ(bytes, kBom + utf16(c.text)) << c.pages << ": " << bytes.toHex().constData();
        EXPECT_EQ(bytes.indexOf(kBom, 1), -1) << c.pages << ": the byte order mark comes once";
        EXPECT_EQ(conv::conversionProgress.load(), 100.0f);
    }
}

namespace {

// Hands the Text driver page 99 of the eight-page document in place of page
// 7: loading it fails, as a damaged page would.
class MissingPageConverter : public Converter {
public:
    MissingPageConverter() : Converter(QString()) {}

protected:
    bool convertPage(const ConvFileInfo &file, int ordinal, int pageNumber, const ConversionOptions &options) override
    {
        return Converter::convertPage(file, ordinal, pageNumber == 7 ? 99 : pageNumber, options);
    }
};

} // namespace

TEST_F(TextPageDriverTest, PageThatCannotBeReadKeepsItsSeparatorAndTheOtherPages)
{
    MissingPageConverter converter;
    ASSERT_EQ(convert("7-8", 8, &converter), ConvSucceeded);
    EXPECT_EQ(outputBytes(), kBom + utf16(separator(99) + QStringLiteral("Page text 8\r\n") + separator(8)));
    ASSERT_EQ(converter.failedPages().size(), 1);
    EXPECT_EQ(converter.failedPages().first().pageNumber, 99);
    EXPECT_FALSE(converter.failedPages().first().reason.isEmpty());

    // A file of nothing but such pages is no conversion at all.
    QFile::remove(output());
    MissingPageConverter onlyMissing;
    EXPECT_EQ(convert("7", 8, &onlyMissing), ConvFailed);
    EXPECT_FALSE(QFile::exists(output()));
}

TEST_F(TextPageDriverTest, StoppedConversionLeavesNoFile)
{
    ASSERT_EQ(convert("1-2"), ConvSucceeded);
    const QByteArray previous = outputBytes();
    conv::stopRequested = 1;
    EXPECT_EQ(convert("3,7"), ConvStopped);
    EXPECT_EQ(outputBytes(), previous) << "the stopped run must not replace or truncate the file";
    QFile::remove(output());
    EXPECT_EQ(convert("3,7"), ConvStopped);
    EXPECT_FALSE(QFile::exists(output()));
}

TEST(TextPageWriter, UnitsAreWrittenAsHeldWithNothingBetweenSpans)
{
    conv::stopRequested = 0;
    // U+1D11E MUSICAL SYMBOL G CLEF is held as its surrogate pair D834 DD1E.
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    ASSERT_EQ(clef.size(), 2);
    const QList<PageLine> lines = {lineOf({QStringLiteral("a"), clef, QStringLiteral("b")}),
                                   lineOf({QStringLiteral("\u00e9t\u00e9")})};
    QBuffer first;
    first.open(QIODevice::WriteOnly);
    ASSERT_TRUE(layout::writePageText(first, lines, 12, true));
    EXPECT_EQ(first.data(), kBom + QByteArray("a\0\x34\xd8\x1e\xdd" "b\0\r\0\n\0" "\xe9\0t\0\xe9\0\r\0\n\0", 22) +
                                utf16(separator(12)));

    QBuffer later;
    later.open(QIODevice::WriteOnly);
    ASSERT_TRUE(layout::writePageText(later, {}, 13, false));
    EXPECT_EQ(later.data(), utf16(separator(13))) << "no mark after the first page, no line for no lines";
}

TEST(TextPageWriter, StopDuringThePageKeepsWrittenLinesAndTheSeparator)
{
    conv::stopRequested = 0;
    const QList<PageLine> lines = {lineOf({QStringLiteral("one")}), lineOf({QStringLiteral("two")}),
                                   lineOf({QStringLiteral("three")})};
    StoppingBuffer buffer(2); // the mark, then the first line
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(layout::writePageText(buffer, lines, 4, true));
    conv::stopRequested = 0;
    EXPECT_EQ(buffer.data(), kBom + utf16(QStringLiteral("one\r\n") + separator(4)));
}

TEST(TextPageWriter, RefusedWriteFailsThePage)
{
    conv::stopRequested = 0;
    QByteArray storage;
    QBuffer readOnly(&storage);
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_FALSE(layout::writePageText(readOnly, {lineOf({QStringLiteral("x")})}, 1, true));
}

// With recognition in pictures the words of the picture follow the page's own
// lines, one line per word.
TEST_F(TextPageDriverTest, RecognisedPictureWordsFollowThePageLines)
{
    if (ocr::languageDataFolder(QString(), "eng").isEmpty())
        GTEST_SKIP() << "no recognition data for \"eng\" in " << qPrintable(ocr::systemLanguageDataFolder());
    const QString path = m_dir.filePath(QStringLiteral("picture.pdf"));
    ASSERT_TRUE(PdfBuilder().addPage(sentencePicturePage(QStringLiteral("The quick brown fox jumps"))).save(path));
    ConvFileInfo file = makeConvFileInfo(path);
    file.pageCount = 1;
    file.format = std::uint8_t(OutputFormat::Text);
    setField(file.pageRange, QByteArray("All"));
    setField(file.outputPath, output());
    ConversionOptions options = makeConversionOptions();
    options.applyOCRInPDF = 1;
    setField(options.documentLanguage, QByteArray("eng"));
    Converter converter{QString()};
    ASSERT_EQ(converter.convertPdf(file, options), ConvSucceeded) << qPrintable(converter.lastError());
    EXPECT_EQ(outputBytes(), kBom + utf16(QStringLiteral("Caption\r\nThe\r\nquick\r\nbrown\r\nfox\r\njumps\r\n") +
                                           separator(1)));

    options.applyOCRInPDF = 0;
    ASSERT_EQ(converter.convertPdf(file, options), ConvSucceeded);
    EXPECT_EQ(outputBytes(), kBom + utf16(QStringLiteral("Caption\r\n") + separator(1)));
}
