/*
 * Draws known sentences into pictures, has them recognised, and compares the text, the word boxes
 * and the files left on disk with what was drawn. The tests enter at several levels: the
 * recognising functions called directly, Converter::ocrImageFile, the ConvManager worker, and the
 * command line program run as a separate process. The fixture gives its tests a fresh temporary
 * folder, so a leftover output file shows up in a listing. conv::stopRequested and
 * conv::conversionProgress are shared by the whole process, so a test that depends on them has to
 * set them in the right order. Where a test compares recognised text, it first skips itself if the
 * English data is not installed.
 */
#include "ConvManager.h"
#include "ConvProgress.h"
#include "Converter.h"
#include "SentencePicture.h"
#include "GreyPictureOf.h"
#include "PrintSize.h"
#include "TextRecognizer.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <tiffio.h>

using namespace ocr;

namespace {

const char kSentence[] = "The quick brown fox jumps over the lazy dog";

// This has to be a macro, because GTEST_SKIP returns from the function it stands in; inside a
// helper it would leave only the helper and the test would go on. The argument must be a string
// literal, since it is joined to the message at compile time. The empty application path makes the
// lookup fall back to the system folder.
#define SKIP_WITHOUT_LANGUAGE(code)                                                                   \
    do {                                                                                              \
        if (languageDataFolder(QString(), code).isEmpty())                                           \
            GTEST_SKIP() << "no recognition data for \"" code "\" in " << qPrintable(systemLanguageDataFolder()); \
    } while (0)

// A multi-page TIFF of 8-bit grey pages, one strip per page.
bool writeTiffPages(const QString &path, const QList<QImage> &pages)
{
    // encodeName turns the path into the bytes the file system uses, which is what TIFFOpen
    // expects for names outside ASCII.
    TIFF *tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (!tiff)
        return false;
    // Once this is false it stays false: later pages write no rows and no directory, and the
    // function reports the failure after closing the file.
    bool written = true;
    for (const QImage &page : pages) {
        // In Grayscale8 a byte of 0 is black and 255 white, which is what PHOTOMETRIC_MINISBLACK
        // declares below. The conversion also guarantees one byte per pixel, matching the 8 bits
        // and 1 sample set in the tags.
        const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
        // The tags belong to the current directory and start afresh after TIFFWriteDirectory, so
        // they are set again for every page and before its first scanline.
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, grey.width());
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, grey.height());
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
        TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        // A strip as tall as the page puts all its rows into a single strip.
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, grey.height());
        TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
        TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 150.0f);
        TIFFSetField(tiff, TIFFTAG_YRESOLUTION, 150.0f);
        TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
        // Rows go out one at a time because QImage may pad each row to a multiple of four bytes,
        // while libtiff takes exactly the width given in the tags. The const_cast is needed only
        // because the libtiff call takes a non-const pointer.
        for (int y = 0; y < grey.height() && written; ++y)
            written = TIFFWriteScanline(tiff, const_cast<uchar *>(grey.constScanLine(y)), std::uint32_t(y)) == 1;
        // Closes this page and begins the next one; without it the pages would not become separate
        // directories.
        written = written && TIFFWriteDirectory(tiff) == 1;
    }
    TIFFClose(tiff);
    return written;
}

// Line breaks, form feeds and repeated blanks become single spaces and the ends are trimmed, so a
// comparison does not depend on where the recogniser broke the lines: "The quick\nbrown \n"
// becomes "The quick brown".
QString simplified(const QByteArray &utf8)
{
    return QString::fromUtf8(utf8).simplified();
}

// A file that cannot be opened gives the same empty array as an empty file. The callers therefore
// check for the byte order mark, or the text itself, and fail there.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// googletest builds a new fixture object for each test, so m_dir is a new folder every time and is
// removed with its contents when the test ends.
class TextRecognizerTest : public ::testing::Test {
protected:
    // A stopped worker leaves the request set until the next start; tests
    // that call the recogniser directly must not inherit it.
    void TearDown() override { conv::stopRequested = 0; }

    // EXPECT is used because ASSERT works only in functions returning void. If saving fails, the
    // test is marked as failed but still receives the path.
    QString picture(const QString &name, const QString &text = QString::fromLatin1(kSentence))
    {
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(sentencePicture(text).save(path));
        return path;
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Builds the job that ocrImageFile and ConvManager::start take: the source picture, the Ocr
    // format and an explicit output path.
    ConvFileInfo ocrJob(const QString &source, const QString &output) const
    {
        ConvFileInfo file = makeConvFileInfo(source);
        file.format = std::uint8_t(OutputFormat::Ocr);
        setField(file.outputPath, output);
        return file;
    }
    // Starts from the ordinary default options and changes only the document language, so the jobs
    // differ from the defaults in nothing else.
    static ConversionOptions language(const char *code)
    {
        ConversionOptions options = makeConversionOptions();
        setField(options.documentLanguage, QByteArray(code));
        return options;
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST(TextRecognizerSetup, LanguageCodes)
{
    // A plus sign joins several languages, as in "eng+rus", and an underscore may be part of a
    // single code.
    for (const char *code : {"eng", "chi_sim", "eng+rus", "kor"})
        EXPECT_TRUE(isLanguageCode(code)) << code;
    // A code becomes part of a file name such as eng.traineddata, so path separators, dots and
    // blanks are refused. "eng+" fails because nothing follows the plus sign.
    for (const char *code : {"", "../eng", "eng+", "e ng", "/tmp/x", "eng.traineddata"})
        EXPECT_FALSE(isLanguageCode(code)) << code;
}

TEST(TextRecognizerSetup, ApplicationDataComesBeforeTheSystemData)
{
    SKIP_WITHOUT_LANGUAGE("eng");
    QTemporaryDir application;
    ASSERT_TRUE(QDir(application.path()).mkdir(QStringLiteral("tessdata")));
    // The application's data is looked for in a subfolder named tessdata, not in the application
    // folder itself.
    const QString own = application.filePath(QStringLiteral("tessdata"));
    // A link is enough, because the lookup only needs to find a file of that name; the real data
    // stays in the system folder.
    ASSERT_TRUE(QFile::link(QDir(systemLanguageDataFolder()).filePath(QStringLiteral("eng.traineddata")),
                            QDir(own).filePath(QStringLiteral("eng.traineddata"))));

    // Both folders now offer "eng", so this shows which one wins. With an empty application path,
    // as in the next check, the system folder is the answer.
    EXPECT_EQ(languageDataFolder(application.path(), "eng"), QDir(own).absolutePath());
    EXPECT_EQ(languageDataFolder(QString(), "eng"), QDir(systemLanguageDataFolder()).absolutePath());
    // "qaa" lies in the range that ISO 639-2 reserves for local use, so neither folder is expected
    // to have it. The empty result is also what the skip macro relies on.
    EXPECT_TRUE(languageDataFolder(application.path(), "qaa").isEmpty());
    EXPECT_TRUE(languageDataFolder(application.path(), "../eng").isEmpty());
}

TEST_F(TextRecognizerTest, RecognisesADrawnSentenceIntoText)
{
    SKIP_WITHOUT_LANGUAGE("eng");
    const QString output = path(QStringLiteral("sentence.txt"));
    QString error;
    ASSERT_TRUE(recognizeToTextFile(QString(), picture(QStringLiteral("sentence.png")), output, "eng", &error))
        << qPrintable(error);
    const QByteArray text = readAll(output);
    // The output begins with the three bytes of the UTF-8 byte order mark. They are cut off with
    // mid(3) before comparing, as they would otherwise become an extra first character.
    ASSERT_TRUE(text.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(simplified(text.mid(3)), QString::fromLatin1(kSentence));
}

TEST_F(TextRecognizerTest, WordListFollowsReadingOrderInEnlargedPixels)
{
    SKIP_WITHOUT_LANGUAGE("eng");
    QByteArray wordList;
    QString error;
    ASSERT_TRUE(recognizeWords(QString(), picture(QStringLiteral("words.png")), "eng", wordList, &error))
        << qPrintable(error);
    QStringList words;
    // Starting at -1 lets a first word at x = 0 pass the strict comparison below. Since the
    // sentence is drawn in one row, each word must begin to the right of where the one before it
    // ended.
    int previousRight = -1;
    for (const QByteArray &line : wordList.split('\n')) {
        // Each entry ends with a newline, so splitting leaves an empty last piece that is not a
        // word.
        if (line.isEmpty())
            continue;
        WordListEntry entry;
        ASSERT_TRUE(parseWordLine(line, entry)) << line.constData();
        words << QString::fromUtf8(entry.text);
        EXPECT_GT(entry.left, previousRight) << line.constData();
        previousRight = entry.right;
        EXPECT_EQ(entry.page, 0);
        // The text band is y 30..90 of 120 rows, doubled by the enlargement.
        EXPECT_GE(entry.top, 60);
        // Twice the lower edge of the band: 2 x 90 = 180. The right limit below is twice the
        // picture's width of 900.
        EXPECT_LE(entry.bottom, 180);
        EXPECT_LE(entry.right, 1800);
    }
    EXPECT_EQ(words.join(u' '), QString::fromLatin1(kSentence));
    ASSERT_FALSE(wordList.isEmpty());
    WordListEntry first;
    ASSERT_TRUE(parseWordLine(wordList.left(wordList.indexOf('\n')), first));
    EXPECT_NEAR(first.left, 80, 12); // drawn at x = 40
}

TEST_F(TextRecognizerTest, PictureRegionWordsLandOnThePage)
{
    SKIP_WITHOUT_LANGUAGE("eng");
    // The region is 1800 x 240 page pixels, exactly the 900 x 120 picture enlarged twice, so word
    // boxes are moved by x0 and y0 without any scaling. A word at 80 in the enlarged picture lands
    // at 100 + 80 = 180 on the page.
    RegionPicture region;
    region.width = 900;
    region.height = 120;
    region.x0 = 100;
    region.y0 = 200;
    region.x1 = region.x0 + 1800; // the picture at 300 dots per inch
    region.y1 = region.y0 + 240;
    region.imagePath = picture(QStringLiteral("region.png"));
    QList<RecognizedWord> words;
    QString error;
    // The arguments after the word list ask for page coordinates, a resolution of 300 dots per
    // inch and no vertical offset.
    ASSERT_TRUE(recognizePictureRegion(QString(), region, "eng", words, true, 300, 0, &error)) << qPrintable(error);
    ASSERT_EQ(words.size(), 9);
    EXPECT_EQ(words[0].text, QStringLiteral("The"));
    EXPECT_NEAR(words[0].left, region.x0 + 80, 12);
    for (const RecognizedWord &word : words) {
        // The text band of 60 to 180 enlarged pixels becomes 260 to 380 on the page.
        EXPECT_GE(word.top, region.y0 + 60);
        EXPECT_LE(word.bottom, region.y0 + 180);
        EXPECT_EQ(word.fontName, QByteArray("Times New Roman"));
        // The size is in points, worked out from the box height: at 300 dots per inch, 3 points
        // are 12.5 pixels. The check only rules out missing or absurdly small values.
        EXPECT_GT(word.fontSize, 3.0f);
    }
}

TEST_F(TextRecognizerTest, MultiPageTiffIsRecognisedPageByPage)
{
    SKIP_WITHOUT_LANGUAGE("eng");
    const QString tiff = path(QStringLiteral("two pages.tif"));
    ASSERT_TRUE(writeTiffPages(tiff, {sentencePicture(QStringLiteral("First page here")),
                                      sentencePicture(QStringLiteral("Second page there"))}));
    const QString output = path(QStringLiteral("two pages.txt"));
    QString error;
    ASSERT_TRUE(recognizeToTextFile(QString(), tiff, output, "eng", &error)) << qPrintable(error);
    // A form feed stands between the pages but not after the last one; a trailing one would give a
    // third, empty piece and fail the size check.
    const QList<QByteArray> pages = readAll(output).mid(3).split('\f');
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(simplified(pages[0]), QStringLiteral("First page here"));
    EXPECT_EQ(simplified(pages[1]), QStringLiteral("Second page there"));

    QByteArray wordList;
    ASSERT_TRUE(recognizeWords(QString(), tiff, "eng", wordList, &error)) << qPrintable(error);
    QStringList pageOfWord;
    for (const QByteArray &line : wordList.split('\n')) {
        WordListEntry entry;
        // The empty piece after the last newline does not parse and is left out here.
        if (parseWordLine(line, entry))
            pageOfWord << QStringLiteral("%1:%2").arg(entry.page).arg(QString::fromUtf8(entry.text));
    }
    // Pages in the word list count from 0, and the words of the first page all come before those
    // of the second.
    EXPECT_EQ(pageOfWord.join(u' '), QStringLiteral("0:First 0:page 0:here 1:Second 1:page 1:there"));
}

TEST_F(TextRecognizerTest, BlankPictureGivesOnlyTheByteOrderMarkAndBlanks)
{
    SKIP_WITHOUT_LANGUAGE("eng");
    const QString output = path(QStringLiteral("blank.txt"));
    // A picture without text is a success, not an error: the file is still written, with the mark
    // and at most blanks after it.
    ASSERT_TRUE(recognizeToTextFile(QString(), picture(QStringLiteral("blank.png"), QString()), output, "eng"));
    const QByteArray text = readAll(output);
    ASSERT_TRUE(text.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(text.mid(3).trimmed().isEmpty()) << text.constData();
}

TEST_F(TextRecognizerTest, OcrImageFileWritesTheTextAndRemovesItsCopy)
{
    SKIP_WITHOUT_LANGUAGE("eng");
    Converter converter(QString{});
    const QString output = path(QStringLiteral("out.txt"));
    const QString source = picture(QStringLiteral("photo.png"));
    // Asking for a name uses up a number, so the copy made by ocrImageFile below gets the next
    // one.
    const QString nextCopy = Converter::recognitionCopyPath(source);
    EXPECT_TRUE(nextCopy.startsWith(Converter::temporaryFolder() + QStringLiteral("ocr1_")));
    EXPECT_TRUE(nextCopy.endsWith(QStringLiteral(".png")));

    EXPECT_EQ(converter.ocrImageFile(ocrJob(source, output), language("eng")), ConvSucceeded)
        << qPrintable(converter.lastError());
    EXPECT_EQ(conv::conversionProgress.load(), 100.0f);
    EXPECT_EQ(simplified(readAll(output).mid(3)), QString::fromLatin1(kSentence));
    // The copy (numbered one after the name asked for above) served its
    // purpose and is gone: a batch does not pile copies up.
    const int number = nextCopy.mid(nextCopy.lastIndexOf(u'_') + 1, 5).toInt();
    // Rebuilds the name with the number padded to five digits: if the name asked for ended in
    // 00007, the copy was ocr1_00008.png.
    const QString copy = Converter::temporaryFolder() + QStringLiteral("ocr1_%1.png").arg(number + 1, 5, 10, QLatin1Char('0'));
    EXPECT_FALSE(QFile::exists(copy)) << qPrintable(copy);
    // The exact name could miss a copy numbered differently, so the folder is also searched for
    // any file with this prefix.
    EXPECT_TRUE(QDir(Converter::temporaryFolder()).entryList({QStringLiteral("ocr1_*")}, QDir::Files).isEmpty());
}

TEST_F(TextRecognizerTest, FailuresLeaveNoOutputFile)
{
    QFile garbage(path(QStringLiteral("garbage.png")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("this is no picture");
    // Closing flushes the bytes to disk, so the recogniser opens a file with content that is no
    // picture, not an empty one.
    garbage.close();
    const QString drawn = picture(QStringLiteral("drawn.png"));

    // Each row gives the result code and a fragment the error message must contain, so the message
    // has to name the language or file at fault.
    const struct {
        const char *name;
        QString source;
        const char *language;
        int result;
        const char *message;
    } cases[] = {
        {"missing language data", drawn, "qaa", ConvFailed, "qaa"},
        {"not a language code", drawn, "../../eng", ConvFailed, "language"},
        {"unreadable picture", garbage.fileName(), "eng", ConvCannotOpen, "garbage.png"},
        {"missing picture", path(QStringLiteral("missing.png")), "eng", ConvCannotOpen, "missing.png"},
    };
    for (const auto &c : cases) {
        Converter converter(QString{});
        const QString output = path(QStringLiteral("failed.txt"));
        EXPECT_EQ(converter.ocrImageFile(ocrJob(c.source, output), language(c.language)), c.result) << c.name;
        EXPECT_TRUE(converter.lastError().contains(QLatin1String(c.message))) << c.name << ": "
                                                                              << qPrintable(converter.lastError());
        EXPECT_FALSE(QFile::exists(output)) << c.name;
        // The trailing star also finds a partly written file whose name continues after ".txt",
        // which the check on the exact name would miss.
        EXPECT_EQ(QDir(m_dir.path()).entryList({QStringLiteral("*.txt*")}, QDir::Files), QStringList()) << c.name;
    }
}

TEST_F(TextRecognizerTest, StopRequestLeavesNoOutputFile)
{
    SKIP_WITHOUT_LANGUAGE("eng");
    const QString source = picture(QStringLiteral("stop.png"));
    const QString output = path(QStringLiteral("stopped.txt"));
    // Set before the call, so the recogniser meets the request on its own, without a worker
    // thread.
    conv::stopRequested = 1;
    EXPECT_FALSE(recognizeToTextFile(QString(), source, output, "eng"));
    conv::stopRequested = 0;
    EXPECT_FALSE(QFile::exists(output));

    // Through the worker: stop once the enlargement has begun.
    ConvManager manager;
    // The progress value outlives a conversion. If an earlier one had left it at 100, the loop
    // below would end before this recognition had started.
    conv::conversionProgress = 0.0f;
    ASSERT_TRUE(manager.start(ocrJob(source, output), language("eng")));
    // isFinished ends the loop if the worker fails before reaching 5 percent; otherwise it would
    // spin forever.
    while (conv::conversionProgress.load() < 5.0f && !manager.isFinished())
        QThread::yieldCurrentThread();
    // False means the worker had already ended. On a fast machine that is no error, so the test
    // skips instead of expecting ConvStopped.
    const bool stopped = manager.stop();
    ASSERT_TRUE(manager.wait(120000));
    if (!stopped)
        GTEST_SKIP() << "the recognition ended before the stop request";
    EXPECT_EQ(manager.result(), ConvStopped);
    EXPECT_FALSE(QFile::exists(output));
    EXPECT_EQ(QDir(m_dir.path()).entryList({QStringLiteral("*.txt*")}, QDir::Files), QStringList());
}

TEST_F(TextRecognizerTest, OutputThatCannotBeCreatedFails)
{
    SKIP_WITHOUT_LANGUAGE("eng");
    Converter converter(QString{});
    // None of these folders exists, and the converter is expected to report that rather than
    // create them.
    const QString output = path(QStringLiteral("no/such/folder/out.txt"));
    EXPECT_EQ(converter.ocrImageFile(ocrJob(picture(QStringLiteral("p.png")), output), language("eng")), ConvFailed);
    EXPECT_TRUE(converter.lastError().contains(QStringLiteral("cannot create"))) << qPrintable(converter.lastError());
}

TEST_F(TextRecognizerTest, CommandLineRecognisesAPicture)
{
    SKIP_WITHOUT_LANGUAGE("eng");
    const QString source = picture(QStringLiteral("cli picture.png"));
    QProcess cli;
    // The arguments go as a list, so the blank in the file name needs no quoting.
    cli.start(QStringLiteral(PDFVELLIX_CLI_PATH),
              {QStringLiteral("--format"), QStringLiteral("ocr"), QStringLiteral("--ocr-lang"), QStringLiteral("eng"), source});
    // Also false if the program could not be started, so the exit code below is read only after a
    // real run.
    ASSERT_TRUE(cli.waitForFinished(120000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().constData();
    // No output path was given: the text lands beside the picture, under the same base name with
    // the ending txt.
    const QByteArray text = readAll(path(QStringLiteral("cli picture.txt")));
    ASSERT_TRUE(text.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(simplified(text.mid(3)), QString::fromLatin1(kSentence));
}

// Two processes recognising different pictures at the same time each get
// their own text: their working copies live in folders of their own.
TEST_F(TextRecognizerTest, ConcurrentProcessesGetTheirOwnText)
{
    SKIP_WITHOUT_LANGUAGE("eng");
    const struct {
        const char *name;
        const char *sentence;
    } pictures[] = {{"first.png", "Pack my box with five dozen liquor jugs"},
                    {"second.png", "The quick brown fox jumps over the lazy dog"}};
    QProcess processes[2];
    // Both processes are started before either is waited for, so that their work can overlap.
    // Waiting inside this loop would run them one after the other and prove nothing about shared
    // files.
    for (int i = 0; i < 2; ++i) {
        const QString source = picture(QLatin1String(pictures[i].name), QLatin1String(pictures[i].sentence));
        // No language is passed, so this also depends on the program's default being able to read
        // English.
        processes[i].start(QStringLiteral(PDFVELLIX_CLI_PATH), {QStringLiteral("--format"), QStringLiteral("ocr"), source});
    }
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(processes[i].waitForFinished(180000));
        EXPECT_EQ(processes[i].exitCode(), 0) << processes[i].readAllStandardError().constData();
    }
    EXPECT_EQ(simplified(readAll(path(QStringLiteral("first.txt"))).mid(3)), QLatin1String(pictures[0].sentence));
    EXPECT_EQ(simplified(readAll(path(QStringLiteral("second.txt"))).mid(3)), QLatin1String(pictures[1].sentence));
}

// Small print is enlarged before recognition and large print is not; the
// word list counts in pixels of the picture enlarged twice either way.
TEST_F(TextRecognizerTest, WordBoxesKeepTheirScaleWhetherOrNotEnlarged)
{
    SKIP_WITHOUT_LANGUAGE("eng");
    const QString sentence = QStringLiteral("Pack my box with five dozen liquor jugs");
    const struct {
        int pixelSize;
        bool enlarged;
    } cases[] = {{14, true}, {48, false}};
    for (const auto &c : cases) {
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(c.pixelSize);
        const QFontMetrics metrics(font);
        // Leaves 40 pixels on either side of the sentence. The height is four times the print size
        // with the baseline halfway down: 56 and 28 for the small print, 192 and 96 for the large.
        QImage image(metrics.horizontalAdvance(sentence) + 80, 4 * c.pixelSize, QImage::Format_RGB32);
        image.fill(Qt::white);
        const int baseline = 2 * c.pixelSize;
        {
            // The painter has to be destroyed at the end of this block, so that drawing is
            // finished before the image is measured and saved.
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(40, baseline, sentence);
        }
        EXPECT_EQ(printNeedsEnlarging(typicalPrintHeight(greyPictureOf(image))), c.enlarged) << c.pixelSize;

        const QString file = path(QStringLiteral("print%1.png").arg(c.pixelSize));
        ASSERT_TRUE(image.save(file));
        QByteArray wordList;
        QString error;
        ASSERT_TRUE(recognizeWords(QString(), file, "eng", wordList, &error)) << qPrintable(error);
        QStringList words;
        QList<WordListEntry> entries;
        for (const QByteArray &line : wordList.split('\n')) {
            WordListEntry entry;
            if (parseWordLine(line, entry)) {
                words << QString::fromUtf8(entry.text);
                entries << entry;
            }
        }
        EXPECT_EQ(words.join(u' '), sentence) << c.pixelSize;
        ASSERT_FALSE(entries.isEmpty());
        // "Pack" starts at x = 40 and sits on the baseline: 80 and 2 x baseline.
        EXPECT_NEAR(entries.first().left, 80, 8) << c.pixelSize;
        // No letter of "Pack" reaches below the baseline, so the box ends there: near 56 for the
        // small print (within 11) and near 192 for the large (within 28).
        EXPECT_NEAR(entries.first().bottom, 2 * baseline, 4 + c.pixelSize / 2) << c.pixelSize;
        EXPECT_LE(entries.last().right, 2 * image.width()) << c.pixelSize;
    }
}
