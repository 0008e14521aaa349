// The file list and the conversion run without a main window: a small host
// answers the run's questions and records what the window would show, and a
// test engine records the options record every file arrives with.

#include "AppTestEnvironment.h"
#include "ConvManager.h"
#include "ConversionRun.h"
#include "Converter.h"
#include "EnvConfig.h"
#include "FileList.h"
#include "ItemTableView.h"
#include "MainWindowText.h"
#include "PdfBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <mutex>

namespace {

class RecordingHost : public RunHost {
public:
    QStringList questions;
    // The reply prepared for questions. ask() gives it only when that button is offered and
    // otherwise says Ok, so a plain notice gets an answer too while this stays at Yes.
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QList<bool> runStates;
    QStringList statusTexts;
    QList<int> unlockedRows;
    Destination destination;
    bool ocrInPdf = false;

    QMessageBox::StandardButton ask(QMessageBox::Icon, const QString &text,
                                    QMessageBox::StandardButtons buttons) override
    {
        questions.append(text);
        return buttons.testFlag(answer) ? answer : QMessageBox::Ok;
    }
    // Notes the row and refuses, as a user without the password would; the run then has to skip
    // that file and go on with the next.
    bool unlockRow(int row) override
    {
        unlockedRows.append(row);
        return false;
    }
    bool openUrl(const QUrl &) override { return true; }
    Destination runDestination() const override { return destination; }
    bool applyOcrInPdf() const override { return ocrInPdf; }
    void runStateChanged(bool running) override { runStates.append(running); }
    void showRunStatus(const QString &text) override { statusTexts.append(text); }
};

// Remembers the options record of every file it converts.
class OptionsRecorder : public Converter {
public:
    OptionsRecorder() : Converter(QCoreApplication::applicationDirPath()) {}
    // Conversion happens on the worker's thread while the test reads from its own, so both sides
    // take the lock. The caller gets a copy and needs no lock afterwards.
    QList<ConversionOptions> received() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_received;
    }

protected:
    bool beginOutput(const ConvFileInfo &, const ConversionOptions &options) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Output begins once for each file that gets that far, so the list has one entry per such
        // file, in the order of conversion.
        m_received.append(options);
        return true;
    }
    bool convertPage(const ConvFileInfo &, int, int, const ConversionOptions &) override { return true; }
    bool finishOutput(const ConvFileInfo &) override { return true; }
    void abandonOutput(const ConvFileInfo &) override {}

private:
    // mutable, because received() is const and still has to lock it.
    mutable std::mutex m_mutex;
    QList<ConversionOptions> m_received;
};

// Polls the condition and handles pending events in between, so that what is posted to this thread
// meanwhile gets delivered; sleeping alone would hold it up. After 60 seconds it returns false, so
// a hung worker fails the test instead of blocking the whole run.
bool waitUntil(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

class ConversionRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test gets a folder of its own, run-1, run-2 and so on, so outputs of one test
        // cannot be taken for those of another.
        m_folder = QDir(apptest::sandbox()).filePath(QStringLiteral("run-%1").arg(++s_counter));
        QDir().mkpath(m_folder);
        host.destination.sameFolder = true;
        list.setSelectedFormat(OutputFormat::Text);
    }
    void TearDown() override { QDir(m_folder).removeRecursively(); }

    // Writes a real document of one page and returns a matching record. The page count and the
    // password mark are set by hand and must agree with what was written.
    ConvFileInfo pdf(const QString &name, bool encrypted = false)
    {
        const QString path = QDir(m_folder).filePath(name);
        PdfBuilder builder;
        builder.addTextPage("Page");
        if (encrypted)
            builder.encrypt("secret", "owner");
        EXPECT_TRUE(builder.save(path));
        ConvFileInfo record = makeConvFileInfo(path);
        record.pageCount = 1;
        record.needsPassword = encrypted ? 1 : 0;
        return record;
    }
    // start() only sets the run going, so its end is seen by polling isActive(). The last
    // processEvents() delivers what was posted while the run was finishing.
    void runToTheEnd()
    {
        ASSERT_TRUE(run.start());
        ASSERT_TRUE(waitUntil([&] { return !run.isActive(); }));
        QCoreApplication::processEvents();
    }

    EnvConfig config;
    FileList list;
    // Kept as a plain pointer only to read received() later. The manager on the next line takes
    // ownership, so it must not be deleted here and is valid as long as the manager lives.
    OptionsRecorder *engine = new OptionsRecorder;
    ConvManager manager{std::unique_ptr<Converter>(engine)};
    RecordingHost host;
    // Built from the members above, so it has to be declared after them; being destroyed in
    // reverse order, it also ends before them.
    ConversionRun run{list, manager, config, host};
    QString m_folder;
    // Static, because each test has a fixture object of its own and a plain member would start at
    // 0 every time.
    static int s_counter;
};
int ConversionRunTest::s_counter = 0;

// Every choice of the options dialog, changed from its default, arrives in
// the options record of the row.
struct OptionCase {
    const char *choice;
    std::function<void(EnvConfig &)> change;
    std::function<bool(const ConversionOptions &)> arrived;
};

TEST(ConversionOptions, EveryChoiceOfTheSettingsReachesTheRecord)
{
    const OptionCase cases[] = {
        {"each page into a sheet", [](EnvConfig &c) { c.bEachPageIntoExcelSheet = false; },
         [](const ConversionOptions &o) { return o.eachPageIntoExcelSheet == 0; }},
        {"without formatting", [](EnvConfig &c) { c.bRetainWithoutFormatting = false; },
         [](const ConversionOptions &o) { return o.retainWithoutFormatting == 0; }},
        {"only table content", [](EnvConfig &c) { c.bRetainOnlyTableContent = true; },
         [](const ConversionOptions &o) { return o.retainOnlyTableContent == 1; }},
        {"extract all images", [](EnvConfig &c) { c.bEachPageAnImage = false; },
         [](const ConversionOptions &o) { return o.eachPageAnImage == 0; }},
        {"image format", [](EnvConfig &c) { c.iImageFormatType = 3; },
         [](const ConversionOptions &o) { return fieldText(o.imageFormat) == QStringLiteral("gif"); }},
        {"ignore hyperlinks", [](EnvConfig &c) { c.bIgnoreHyperLinks = true; },
         [](const ConversionOptions &o) { return o.ignoreHyperLinks == 1; }},
        {"ignore images", [](EnvConfig &c) { c.bIgnoreImages = true; },
         [](const ConversionOptions &o) { return o.ignoreImages == 1; }},
        {"pages as pictures in EPUB", [](EnvConfig &c) { c.bTextImage2EPUB = false; },
         [](const ConversionOptions &o) { return o.textImage2EPUB == 0; }},
        {"book cover", [](EnvConfig &c) { c.bNoBookCover = false; c.sBookCoverFilePath = QStringLiteral("/c/ö.png"); },
         [](const ConversionOptions &o) {
             // The letter ö shows that the path also survives the way into the record outside
             // plain ASCII.
             return o.noBookCover == 0 && fieldText(o.bookCoverFilePath) == QStringLiteral("/c/ö.png");
         }},
        {"document language", [](EnvConfig &c) { c.iDocumentLanguage = 4; },
         [](const ConversionOptions &o) { return fieldBytes(o.documentLanguage) == QByteArray("kor"); }},
    };
    const ConversionOptions defaults = conversionOptionsFor(EnvConfig(), false);
    for (const OptionCase &c : cases) {
        // The check must fail on the defaults first. One that is true anyway, such as asking for
        // ignoreHyperLinks == 0, would pass even if the choice never arrived.
        EXPECT_FALSE(c.arrived(defaults)) << c.choice;
        EnvConfig changed;
        c.change(changed);
        EXPECT_TRUE(c.arrived(conversionOptionsFor(changed, false))) << c.choice;
    }
    // The watermark stays off in the window's runs, whatever is stored.
    EnvConfig watermark;
    watermark.bApplyWatermark = true;
    EXPECT_EQ(conversionOptionsFor(watermark, true).applyWatermark, 0);
    // OCR in PDF comes from the second argument, which the run takes from its host, and not from a
    // change to the settings here.
    EXPECT_EQ(conversionOptionsFor(watermark, true).applyOCRInPDF, 1);
}

TEST(ConversionRunSummary, NamesOnlyTheCountsAboveZero)
{
    // The total is the length of the list, and counts of zero are left out. A file that cannot be
    // opened counts as failed, so ConvFailed and ConvCannotOpen together give Failed = 2.
    const struct {
        QList<int> results;
        const char *text;
    } cases[] = {
        {{}, "Conversion Finished. Total = 0."},
        {{ConvSucceeded, ConvSkipped, ConvSucceeded}, "Conversion Finished. Total = 3, Successed = 2, Skipped = 1."},
        {{ConvFailed, ConvCannotOpen}, "Conversion Finished. Total = 2, Failed = 2."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(runSummaryText(c.results), QString::fromLatin1(c.text));
}

// The English catalogue words the clumsy source texts plainly; without a
// catalogue the source texts show as they are.
TEST(ConversionRunSummary, EnglishCatalogueWordsTheSourceTextsPlainly)
{
    const QList<int> results{ConvSucceeded, ConvSucceeded, ConvFailed};
    EXPECT_EQ(runSummaryText(results), QStringLiteral("Conversion Finished. Total = 3, Successed = 2, Failed = 1."));
    {
        apptest::InterfaceLanguage english(0);
        ASSERT_NE(english.config(), nullptr);
        EXPECT_EQ(runSummaryText(results),
                  QStringLiteral("Conversion Finished. Total = 3, Succeeded = 2, Failed = 1."));
        EXPECT_EQ(mainwindow::Text::tr("The folder where the output file is saved can`t be created. Please run the "
                                       "program again."),
                  QStringLiteral("The folder where the output file is saved can't be created. Please run the "
                                 "program again."));
    }
    // Asked once more after the block, to show that the catalogue goes when the language object is
    // destroyed.
    EXPECT_EQ(runSummaryText(results), QStringLiteral("Conversion Finished. Total = 3, Successed = 2, Failed = 1."));
}

TEST(FileListProgress, ClampsToOneHundredAndFromOne)
{
    // Fractions are cut off, so 42.7 shows as 42, while 0.4 would become 0 and is raised to 1. NaN
    // needs care of its own: comparisons with it are false, and converting it to int is undefined
    // in C++, so it must be caught before the cast.
    const struct {
        float percent;
        int shown;
    } cases[] = {{0.0f, 1}, {0.4f, 1}, {42.7f, 42}, {100.0f, 100}, {250.0f, 100}, {-3.0f, 1},
                 {std::numeric_limits<float>::quiet_NaN(), 1}};
    for (const auto &c : cases)
        EXPECT_EQ(FileList::progressPercent(c.percent), c.shown) << c.percent;
}

TEST_F(ConversionRunTest, ListsOfBothKindsStayApartAndRowsFollowTheCurrentOne)
{
    const ConvFileInfo a = pdf(QStringLiteral("a.pdf"));
    // Three records go in, but a.pdf is given twice and listed once, hence the size of 2.
    list.append({a, a, pdf(QStringLiteral("b.pdf"))}, false);
    list.append({makeConvFileInfo(QStringLiteral("/scans/p.png"))}, true);
    EXPECT_EQ(list.size(), 2);
    EXPECT_EQ(list.model()->rowCount(), 2);
    EXPECT_TRUE(list.setSelectedFormat(OutputFormat::Ocr));
    EXPECT_EQ(list.model()->rowCount(), 1);
    EXPECT_EQ(list.model()->index(0, filelist::NameColumn).data().toString(), QStringLiteral("p.png"));
    // Ocr is selected already, so nothing changes and the call says false.
    EXPECT_FALSE(list.setSelectedFormat(OutputFormat::Ocr));
    EXPECT_TRUE(list.setSelectedFormat(OutputFormat::Html));
    // Row 0 is named twice and must be removed once; removing it again would take b.pdf, which has
    // moved up into its place.
    list.removeRows({0, 0});
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.model()->rowCount(), 1);
    // Rows are numbered from 1 and counted anew after a removal: b.pdf was item 2 and is now 1.
    EXPECT_EQ(list.model()->index(0, filelist::ItemColumn).data().toInt(), 1);
    EXPECT_EQ(list.fileName(0), QStringLiteral("b.pdf"));
    EXPECT_EQ(list.records(true).size(), 1);
}

TEST_F(ConversionRunTest, RunsWithoutAWindowAndHandsTheSettingsToTheWorker)
{
    config.bIgnoreHyperLinks = true;
    config.iImageFormatType = 1;
    config.iDocumentLanguage = 3;
    host.ocrInPdf = true;
    list.append({pdf(QStringLiteral("one.pdf")), pdf(QStringLiteral("locked.pdf"), true),
                 pdf(QStringLiteral("three.pdf"))},
                false);
    runToTheEnd();
    // One start and one end for the whole run, not a pair for every file.
    EXPECT_EQ(host.runStates, (QList<bool>{true, false}));
    EXPECT_EQ(host.unlockedRows, QList<int>{1});
    // The summary is the last text the host is asked about: two files converted and the locked one
    // skipped add up to 3.
    EXPECT_EQ(host.questions.last(), QStringLiteral("Conversion Finished. Total = 3, Successed = 2, Skipped = 1."));
    EXPECT_EQ(host.statusTexts.first(), QStringLiteral("Converting 1 of 3"));
    EXPECT_EQ(FileStatus(list.at(0).status), FileStatus::Converted);
    EXPECT_EQ(FileStatus(list.at(1).status), FileStatus::Skipped);
    EXPECT_EQ(OutputFormat(list.at(2).convertedFormat), OutputFormat::Text);
    EXPECT_EQ(list.model()->index(2, filelist::StatusColumn).data().toString(), QStringLiteral("three.txt"));

    const QList<ConversionOptions> received = engine->received();
    ASSERT_EQ(received.size(), 2); // the locked file is skipped before its output begins
    for (const ConversionOptions &options : received) {
        EXPECT_EQ(options.ignoreHyperLinks, 1);
        EXPECT_EQ(options.applyOCRInPDF, 1);
        // The settings hold numbers and the engine gets names: image type 1 arrives as png, and
        // the document language 3 below as jpn.
        EXPECT_EQ(fieldText(options.imageFormat), QStringLiteral("png"));
        EXPECT_EQ(fieldBytes(options.documentLanguage), QByteArray("jpn"));
    }
}

TEST_F(ConversionRunTest, ConvertedRowsAnsweredNoStartNothingAndCancelChangesNothing)
{
    list.append({pdf(QStringLiteral("a.pdf")), pdf(QStringLiteral("b.pdf"))}, false);
    // Brings both rows to Converted, the state in which a new start asks before converting them
    // again.
    runToTheEnd();
    const int questionsBefore = int(host.questions.size());

    host.answer = QMessageBox::No;
    // No leaves converted rows out. As there are no others, nothing remains to convert, and
    // start() returns false after exactly one more question.
    EXPECT_FALSE(run.start());
    EXPECT_EQ(host.questions.size(), questionsBefore + 1);
    EXPECT_EQ(FileStatus(list.at(0).status), FileStatus::Converted);

    host.answer = QMessageBox::Cancel;
    EXPECT_FALSE(run.start());
    EXPECT_EQ(FileStatus(list.at(1).status), FileStatus::Converted);
    // Still just the pair from the first run: a start that is turned down never reports itself as
    // running.
    EXPECT_EQ(host.runStates, (QList<bool>{true, false}));
    EXPECT_FALSE(run.isActive());
}

TEST_F(ConversionRunTest, RelativeDestinationFailsTheWriteTest)
{
    list.append({pdf(QStringLiteral("a.pdf"))}, false);
    EXPECT_TRUE(run.passesWriteTest());
    host.destination = {false, QStringLiteral("relative/folder")};
    EXPECT_FALSE(run.passesWriteTest());
    // Neither of these two folders exists yet. That is no obstacle as long as the path is
    // absolute.
    host.destination = {false, QDir(m_folder).filePath(QStringLiteral("not/yet"))};
    EXPECT_TRUE(run.passesWriteTest());
}

} // namespace
