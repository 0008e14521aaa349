// The Image format end to end: whole-page renders and extracted pictures land
// under their names in the output folder, in each of the five file types, and
// a failed or stopped file leaves the folder as it was.

#include "ConvProgress.h"
#include "Converter.h"
#include "PdfBuilder.h"
#include "PictureOutput.h"
#include "StagedFolder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A 2 x 2 RGB inline picture placed with the given matrix.
std::string inlinePicture(const std::string &matrix)
{
    // The matrix scales the unit square to the picture's size in points and moves it into place.
    // The hex data holds red and green, then blue and yellow, and ends at the ">". The q and Q
    // pair keeps the matrix from reaching what follows, so several of these strings can be joined
    // on one page.
    return "q " + matrix + " cm BI /W 2 /H 2 /CS /RGB /BPC 8 /F /AHx ID FF0000 00FF00 0000FF FFFF00> EI Q ";
}

// A converter that asks for a stop once a chosen page is converted.
class StoppingConverter : public Converter {
public:
    explicit StoppingConverter(const QString &applicationFolder) : Converter(applicationFolder) {}
    // Pages count from 1, so the default of 0 matches no page and asks for no stop.
    int stopAfterPage = 0;

protected:
    bool convertPage(const ConvFileInfo &file, int ordinal, int pageNumber, const ConversionOptions &options) override
    {
        // The page is converted in full before the flag goes up, so the stop arrives with that
        // page's work done and its own result is still reported.
        const bool converted = Converter::convertPage(file, ordinal, pageNumber, options);
        if (pageNumber == stopAfterPage)
            conv::stopRequested = 1;
        return converted;
    }
};

class PictureOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The flag is global to the process; one left raised by an earlier test would stop the
        // conversions here.
        conv::stopRequested = 0;
        pictures::installPictureDriver();
    }
    void TearDown() override
    {
        conv::stopRequested = 0;
        // The driver was registered for the whole Converter class, not for one object, so it is
        // taken out again before other tests run.
        Converter::setOutputDriver(OutputFormat::Image, nullptr);
    }

    // Source "R.pdf" and output folder "R_imgs", as the naming step makes them.
    ConvFileInfo job(const PdfBuilder &pdf, int pageCount, const char *pages)
    {
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and so cannot be
        // used in a function that returns one.
        EXPECT_TRUE(pdf.save(m_dir.filePath(QStringLiteral("R.pdf"))));
        // Also succeeds when the folder is there already, and makes it again after a test has
        // removed it.
        QDir().mkpath(outputFolder());
        ConvFileInfo file = makeConvFileInfo(QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("R.pdf"))));
        file.pageCount = pageCount;
        file.format = std::uint8_t(OutputFormat::Image);
        setField(file.pageRange, QByteArray(pages));
        setField(file.outputName, QStringLiteral("R_imgs"));
        setField(file.outputPath, QDir::toNativeSeparators(outputFolder()));
        return file;
    }
    ConversionOptions options(bool wholePages, const char *type) const
    {
        ConversionOptions result = makeConversionOptions();
        // Chooses between the two modes under test: 1 renders whole pages, 0 saves the pictures
        // found on them.
        result.eachPageAnImage = wholePages ? 1 : 0;
        setField(result.imageFormat, QString::fromLatin1(type));
        return result;
    }
    QString outputFolder() const { return m_dir.filePath(QStringLiteral("R_imgs")); }
    // Hidden files are listed too, so that a left-over with a leading dot would show. The list
    // comes sorted by name, which the expected lists rely on.
    QStringList outputFiles() const { return QDir(outputFolder()).entryList(QDir::Files | QDir::Hidden); }
    // Everything beside R.pdf and the output folder: staging left-overs.
    QStringList strayEntries() const
    {
        QStringList entries = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        entries.removeAll(QStringLiteral("R.pdf"));
        entries.removeAll(QStringLiteral("R_imgs"));
        return entries;
    }

    // Each test gets its own fixture object and with it a fresh folder, which is deleted with all
    // its contents at the end.
    QTemporaryDir m_dir;
};

PdfBuilder textPages(int count)
{
    PdfBuilder pdf;
    for (int page = 1; page <= count; ++page)
        pdf.addTextPage("Page " + std::to_string(page));
    return pdf;
}

} // namespace

TEST_F(PictureOutputTest, WholePageRenderAtThreeHundredDpiIsNamedAfterTheOutputFolder)
{
    Converter converter{QString()};
    // Only the last of seven pages is converted. The 0007 in the name is therefore the page's
    // number in the document, not its place among the converted pages, which would be 1.
    ASSERT_EQ(converter.convertPdf(job(textPages(7), 7, "7"), options(true, "png")), ConvSucceeded);
    EXPECT_EQ(outputFiles(), QStringList{QStringLiteral("R_imgs-0007.png")});
    EXPECT_TRUE(strayEntries().isEmpty());
    const QImage page(QDir(outputFolder()).filePath(QStringLiteral("R_imgs-0007.png")));
    ASSERT_FALSE(page.isNull());
    // 612 x 792 points at 300 dpi; the text is in the render.
    EXPECT_EQ(page.size(), QSize(2550, 3300));
    // "Page 7" in 24 points on the baseline 720 points up: 300 pixels from the top.
    bool hasInk = false;
    // At 300 dpi, 24-point type is 100 pixels high, so the 70 rows above the baseline at row 300
    // cut through the letters. Column 300 lies 72 points from the left edge. Both loops end at the
    // first pixel darker than mid-grey.
    for (int y = 230; y < 300 && !hasInk; ++y)
        for (int x = 300; x < 900 && !hasInk; ++x)
            hasInk = qGray(page.pixel(x, y)) < 128;
    EXPECT_TRUE(hasInk);
}

TEST_F(PictureOutputTest, EachFileTypeWritesItsOwnFormat)
{
    struct Case {
        const char *type;
        QByteArray magic;
    };
    // The explicit lengths matter for the TIFF mark: its last byte is zero, and a length found by
    // searching for the terminator would leave that byte out of the comparison.
    const Case cases[] = {
        {"jpg", QByteArray("\xFF\xD8\xFF", 3)}, {"png", QByteArray("\x89PNG", 4)},
        {"bmp", QByteArray("BM")},              {"gif", QByteArray("GIF8")},
        {"tiff", QByteArray("II*\0", 4)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        // Each type starts without the folder, which job() then makes again, so no picture of the
        // type before is left in it.
        QDir(outputFolder()).removeRecursively();
        Converter converter{QString()};
        ASSERT_EQ(converter.convertPdf(job(textPages(2), 2, "2"), options(true, c.type)), ConvSucceeded);
        QFile file(QDir(outputFolder()).filePath(QStringLiteral("R_imgs-0002.") + QLatin1String(c.type)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The first bytes are compared because the extension alone would not show which encoder
        // wrote the file.
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith(c.magic));
        if (qstrcmp(c.type, "tiff") != 0 && qstrcmp(c.type, "gif") != 0) { // Qt reads the others without plug-ins
            const QImage image = QImage::fromData(bytes);
            EXPECT_EQ(image.size(), QSize(2550, 3300));
        }
    }
}

// (A 10000-page fixture takes minutes under the sanitizers; the extracted
// pictures' names are checked the same way in RegionPictureName.)
TEST(PictureOutputNames, PageNumbersKeepAllTheirDigits)
{
    struct Case {
        int page;
        const char *type;
        const char *name;
    };
    // Numbers are padded to four digits, as 7 becomes 0007, but four is only a minimum: 12345
    // keeps its fifth digit.
    const Case cases[] = {
        {7, "png", "R_imgs-0007.png"},
        {9999, "jpg", "R_imgs-9999.jpg"},
        {12345, "jpg", "R_imgs-12345.jpg"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pictures::pageRenderName(QStringLiteral("R_imgs"), c.page, c.type), QLatin1String(c.name));
}

TEST_F(PictureOutputTest, ExtractModeSavesEachPictureOfAPageAndNothingForPagesWithout)
{
    PdfBuilder pdf;
    // Two pages without pictures come first, so the names below must carry the page number 3 and
    // not a count of the pages that gave output.
    pdf.addTextPage("no pictures").addTextPage("none either");
    // The first two pictures overlap: one covers 100 to 200 points across and 500 to 600 up, the
    // other 150 to 250 and 550 to 650. They must still come out as two files. The text line must
    // not add a fourth.
    pdf.addPage(inlinePicture("100 0 0 100 100 500") + inlinePicture("100 0 0 100 150 550")
                + inlinePicture("50 0 0 50 400 100") + "BT /F1 12 Tf 100 700 Td (text is not saved) Tj ET");
    Converter converter{QString()};
    ASSERT_EQ(converter.convertPdf(job(pdf, 3, "All"), options(false, "jpg")), ConvSucceeded);
    // The number in brackets counts the pictures from 1 within the page.
    EXPECT_EQ(outputFiles(), (QStringList{"R_imgs-0003(1).jpg", "R_imgs-0003(2).jpg", "R_imgs-0003(3).jpg"}));
    // Each picture at 150 dpi: the third spans 400..450 points, 833.3..937.5 pixels, rounded outwards.
    EXPECT_EQ(QImage(QDir(outputFolder()).filePath(QStringLiteral("R_imgs-0003(3).jpg"))).width(), 105);
    EXPECT_TRUE(strayEntries().isEmpty());
}

TEST_F(PictureOutputTest, ExtractModeOnADocumentWithoutPicturesSucceedsWithAnEmptyFolder)
{
    Converter converter{QString()};
    // Finding nothing to extract counts as success, and the output folder stays although it is
    // empty.
    ASSERT_EQ(converter.convertPdf(job(textPages(2), 2, "All"), options(false, "png")), ConvSucceeded);
    EXPECT_TRUE(QFileInfo(outputFolder()).isDir());
    EXPECT_TRUE(outputFiles().isEmpty());
    EXPECT_TRUE(strayEntries().isEmpty());
}

TEST_F(PictureOutputTest, FailedOrStoppedFileLeavesThePreviousPicturesAndNothingElse)
{
    // Made before the old picture is written, because job() creates the folder that picture goes
    // into. The same job then serves all three runs below.
    const ConvFileInfo file = job(textPages(3), 3, "All");
    // This is the name the render of page 1 gets, so a run that put its pages into the folder
    // before it was complete would overwrite it.
    const QString previous = QDir(outputFolder()).filePath(QStringLiteral("R_imgs-0001.jpg"));
    {
        // The block closes the file, which puts the bytes on disk before a conversion or
        // previousSurvives looks at them.
        QFile old(previous);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("previous picture");
    }
    // Compares the contents, since a new render would have the same name and a check for existence
    // would pass either way.
    auto previousSurvives = [&] {
        QFile old(previous);
        return old.open(QIODevice::ReadOnly) && old.readAll() == "previous picture";
    };

    // The watermark template beside this application is damaged (it is found
    // before any other): every page fails and with them the file.
    QTemporaryDir emptyApplication;
    ASSERT_TRUE(QDir().mkpath(emptyApplication.filePath(QStringLiteral("watermark"))));
    {
        QFile damaged(emptyApplication.filePath(QStringLiteral("watermark/watermark_chn.pdf")));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("%PDF-1.4 not a template");
    }
    ConversionOptions watermarked = options(true, "jpg");
    // Asking for a watermark makes the pages depend on the damaged template; the same options
    // without it succeed in the last run.
    watermarked.applyWatermark = 1;
    setField(watermarked.watermarkText, QStringLiteral("DRAFT"));
    Converter failing(emptyApplication.path());
    EXPECT_EQ(failing.convertPdf(file, watermarked), ConvFailed);
    EXPECT_EQ(outputFiles(), QStringList{QStringLiteral("R_imgs-0001.jpg")});
    EXPECT_TRUE(previousSurvives());
    EXPECT_TRUE(strayEntries().isEmpty());

    StoppingConverter stopping{QString()};
    // The stop comes after two of three pages, so finished pages exist and must be thrown away.
    // This run leaves the stop flag raised, and it has to be cleared before the next conversion.
    stopping.stopAfterPage = 2;
    EXPECT_EQ(stopping.convertPdf(file, options(true, "jpg")), ConvStopped);
    EXPECT_EQ(outputFiles(), QStringList{QStringLiteral("R_imgs-0001.jpg")});
    EXPECT_TRUE(previousSurvives());
    EXPECT_TRUE(strayEntries().isEmpty());

    // A complete run replaces the old picture of the same name.
    conv::stopRequested = 0;
    Converter converter{QString()};
    EXPECT_EQ(converter.convertPdf(file, options(true, "jpg")), ConvSucceeded);
    EXPECT_EQ(outputFiles(), (QStringList{"R_imgs-0001.jpg", "R_imgs-0002.jpg", "R_imgs-0003.jpg"}));
    // The old bytes are gone while the name is still listed, so the picture was replaced and not
    // kept beside the new one.
    EXPECT_FALSE(previousSurvives());
    EXPECT_TRUE(strayEntries().isEmpty());
}

TEST_F(PictureOutputTest, UnknownFileTypeFailsBeforeAnythingIsWritten)
{
    Converter converter{QString()};
    // A type outside the five supported ones makes the whole file fail, unlike a document without
    // pictures, which succeeds. The empty folder seen afterwards is the one job() made.
    EXPECT_EQ(converter.convertPdf(job(textPages(1), 1, "All"), options(true, "webp")), ConvFailed);
    EXPECT_TRUE(outputFiles().isEmpty());
    EXPECT_TRUE(strayEntries().isEmpty());
}

TEST(MoveFolderContents, FillsAMissingOrEmptyFolderAtOnceAndMergesIntoAFullOne)
{
    QTemporaryDir dir;
    // Makes a folder holding the given files and writes the folder's own name into each. A file
    // found in the target later tells by its contents which stage it came from.
    auto stage = [&](const QString &name, const QStringList &files) {
        const QString path = dir.filePath(name);
        QDir().mkpath(path);
        for (const QString &file : files) {
            QFile out(QDir(path).filePath(file));
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(name.toUtf8());
        }
        return path;
    };
    QString error;
    // Missing target.
    ASSERT_TRUE(moveFolderContents(stage("s1", {"a.png"}), dir.filePath("missing"), &error));
    EXPECT_EQ(QDir(dir.filePath("missing")).entryList(QDir::Files), QStringList{"a.png"});
    // The staged folder itself must be gone after the move, not just emptied.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("s1")));
    // Empty target keeps its permissions.
    QDir().mkpath(dir.filePath("empty"));
    const auto permissions = QFileInfo(dir.filePath("empty")).permissions();
    ASSERT_TRUE(moveFolderContents(stage("s2", {"b.png"}), dir.filePath("empty"), &error));
    EXPECT_EQ(QDir(dir.filePath("empty")).entryList(QDir::Files), QStringList{"b.png"});
    EXPECT_EQ(QFileInfo(dir.filePath("empty")).permissions(), permissions);
    // Full target: same names replaced, others kept.
    ASSERT_TRUE(moveFolderContents(stage("s3", {"b.png", "c.png"}), dir.filePath("empty"), &error));
    // Despite its name the folder already held b.png from the step before, so this move met one
    // name that was taken and one that was new.
    EXPECT_EQ(QDir(dir.filePath("empty")).entryList(QDir::Files), (QStringList{"b.png", "c.png"}));
    QFile replaced(dir.filePath("empty/b.png"));
    ASSERT_TRUE(replaced.open(QIODevice::ReadOnly));
    // The earlier b.png contained "s2"; reading "s3" shows that the staged file won.
    EXPECT_EQ(replaced.readAll(), "s3");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("s3")));
}

TEST(StagedFolderMerge, JoinsAnExistingFolderButNeverAFileOrALink)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkdir(target));
    // A failed ASSERT in here leaves only the lambda, not the test, so the checks further down
    // would still run.
    auto writeFile = [](const QString &path, const QByteArray &bytes) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    };
    writeFile(target + QStringLiteral("/old.png"), "old");
    writeFile(target + QStringLiteral("/same.png"), "first");
    {
        // The block ends the staging object's life before the target is examined, so its clean-up
        // is part of what is tested.
        StagedFolder staged(target, StagedFolder::Merge);
        ASSERT_TRUE(staged.destinationIsFree()) << qPrintable(staged.errorString());
        // Files are written to the staging path, under a name the target already has; commit() is
        // what brings them into the target.
        writeFile(staged.path() + QStringLiteral("/same.png"), "second");
        ASSERT_TRUE(staged.commit()) << qPrintable(staged.errorString());
    }
    EXPECT_EQ(QDir(target).entryList(QDir::Files), (QStringList{"old.png", "same.png"}));
    QFile same(target + QStringLiteral("/same.png"));
    ASSERT_TRUE(same.open(QIODevice::ReadOnly));
    EXPECT_EQ(same.readAll(), "second");

    // A file or a link of the destination's name is left alone.
    const QString file = dir.filePath(QStringLiteral("plain"));
    writeFile(file, "keep");
    const QString link = dir.filePath(QStringLiteral("link"));
    // The link points to the existing folder, so following it would make the merge succeed and put
    // new.png into "out". The check after the loop looks for that.
    ASSERT_TRUE(QFile::link(target, link));
    for (const QString &refused : {file, link}) {
        // Each pass destroys its object after the refused commit. The final listing then shows
        // that neither the refused files nor a staging folder stayed behind.
        StagedFolder staged(refused, StagedFolder::Merge);
        writeFile(staged.path() + QStringLiteral("/new.png"), "new");
        EXPECT_FALSE(staged.commit()) << qPrintable(refused);
    }
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("/new.png")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"link", "out", "plain"}));
}
