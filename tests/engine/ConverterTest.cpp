/*
 * Runs real conversions of small generated PDFs and checks result codes, page order, progress,
 * failure reports and what is left on disk. Subclasses of Converter replace the page step and
 * record what reaches them, while the ConvManager tests run the same kind of job on a worker
 * thread and wait for it to end. Stop requests and progress travel through process-wide values in
 * the conv namespace, so the fixture clears the stop request before a test. Output driver tests
 * instead register a factory on the Converter class and remove it at the end.
 */
#include "ConvManager.h"
#include "ConvProgress.h"
#include "Converter.h"
#include "PdfBuilder.h"
#include "TestPaths.h"

#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>

#include <gtest/gtest.h>

namespace {

// A converter whose page step writes one line per page into the text output
// and records the progress band it was given. It can fail or ask for a stop
// at a chosen page, as a real page driver would.
class RecordingConverter : public Converter {
public:
    RecordingConverter() : Converter(QString()) {}

    struct Band {
        float start;
        float end;
        // Floats are compared exactly, so the expected bands need values that come out without
        // rounding error, such as 30 and 60.
        bool operator==(const Band &other) const { return start == other.start && end == other.end; }
    };

    QList<int> pages;
    QList<Band> bands;
    // -1 cannot be a real band edge, so it still being there shows that finishOutput was not
    // reached.
    Band finishBand{-1, -1};
    int beginCalls = 0;
    // Pages count from 1, so 0 in these page settings means the behaviour is switched off.
    int failAtPage = 0;
    int failFromPage = 0; // this page and every later one fail
    bool failEveryPage = false;
    int stopAtPage = 0;
    std::atomic<bool> holdPages{false}; // pages wait while true

protected:
    bool beginOutput(const ConvFileInfo &file, const ConversionOptions &options) override
    {
        // Counted before the base class can fail, so a count of 0 proves that the conversion ended
        // before it tried to start an output.
        ++beginCalls;
        return Converter::beginOutput(file, options);
    }
    bool convertPage(const ConvFileInfo &, int, int pageNumber, const ConversionOptions &) override
    {
        // Runs on the worker thread when a ConvManager drives the converter. The loop looks at
        // nothing but holdPages, not even a stop request, so a test that sets it must clear it
        // before waiting for the worker.
        while (holdPages.load())
            QThread::msleep(1);
        // Recorded before any failure is decided, so the list holds the pages that were tried, not
        // the pages that succeeded.
        pages.append(pageNumber);
        bands.append({conv::pageBandStart.load(), conv::pageBandEnd.load()});
        // The stop is raised before the failure check, so one page can both ask for a stop and
        // return false when both settings name it.
        if (pageNumber == stopAtPage)
            conv::stopRequested = 1;
        if (pageNumber == failAtPage || failEveryPage || (failFromPage > 0 && pageNumber >= failFromPage))
            return false;
        // Failed pages have returned by now and leave no line, which lets the output text show
        // exactly which pages converted.
        if (textStream())
            textStream()->write(QByteArray("page ") + QByteArray::number(pageNumber) + '\n');
        // Progress is left halfway through the page, so a final value of 100 has to come from the
        // converter and not from this step.
        conv::setPageProgress(0.5f);
        return true;
    }
    bool finishOutput(const ConvFileInfo &file) override
    {
        // Read before the base class runs, so this is the band that was set for completion,
        // whatever finishing the output does to it.
        finishBand = {conv::pageBandStart.load(), conv::pageBandEnd.load()};
        return Converter::finishOutput(file);
    }
};

class ConverterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The flag outlives a test: one that stopped a conversion may leave it at 1, and the next
        // should not begin with a stop pending.
        conv::stopRequested = 0;
        ASSERT_TRUE(PdfBuilder().addTextPage("1").addTextPage("2").addTextPage("3").addTextPage("4")
                        .save(source()));
    }
    QString source() const { return m_dir.filePath(QStringLiteral("four.pdf")); }
    QString output() const { return m_dir.filePath(QStringLiteral("out/four.txt")); }

    // Builds a Text job for the four-page source and creates the output folder as a side effect,
    // since output() lies in a folder that does not exist at first. pageCount is set by hand and
    // must match the source, so tests that swap in another PDF change it too.
    ConvFileInfo textJob(const char *pages) const
    {
        QDir().mkpath(m_dir.filePath(QStringLiteral("out")));
        ConvFileInfo file = makeConvFileInfo(source());
        file.pageCount = 4;
        file.format = std::uint8_t(OutputFormat::Text);
        setField(file.pageRange, QByteArray(pages));
        setField(file.outputPath, output());
        return file;
    }
    // A missing file and an empty one both give an empty array. Tests that need to tell them apart
    // ask QFile::exists instead.
    QByteArray outputText() const
    {
        QFile file(output());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // GoogleTest builds a new fixture for each test, so files written by one test are not seen by
    // the next, and the folder is removed with the fixture.
    QTemporaryDir m_dir;
    ConversionOptions m_options = makeConversionOptions();
};

} // namespace

TEST_F(ConverterTest, ThreePagesShareNinetyPercentAndCompletionTakesTheRest)
{
    RecordingConverter converter;
    EXPECT_EQ(converter.convertPdf(textJob("1-3"), m_options), ConvSucceeded);
    EXPECT_EQ(converter.pages, (QList<int>{1, 2, 3}));
    using Band = RecordingConverter::Band;
    // Pages share the first 90 percent equally: 90 / 3 = 30 each, giving 0-30, 30-60 and 60-90.
    // Finishing the output gets the remaining 90-100.
    EXPECT_EQ(converter.bands, (QList<Band>{{0, 30}, {30, 60}, {60, 90}}));
    EXPECT_EQ(converter.finishBand, (Band{90, 100}));
    EXPECT_EQ(conv::conversionProgress.load(), 100.0f);
    EXPECT_EQ(outputText(), QByteArray("page 1\npage 2\npage 3\n"));
}

TEST_F(ConverterTest, SelectionIsConvertedInAscendingOrder)
{
    RecordingConverter converter;
    // The range 2-1 runs backwards and is still accepted. Together with 4 it selects 1, 2 and 4,
    // converted in page order and not in the order typed.
    EXPECT_EQ(converter.convertPdf(textJob("4,2-1"), m_options), ConvSucceeded);
    EXPECT_EQ(converter.pages, (QList<int>{1, 2, 4}));
}

TEST_F(ConverterTest, StopDuringAPageLeavesLaterPagesAndNoOutput)
{
    RecordingConverter converter;
    converter.stopAtPage = 2;
    EXPECT_EQ(converter.convertPdf(textJob("All"), m_options), ConvStopped);
    // Page 2 sets the stop and still returns true, so the request has to be noticed between pages,
    // before page 3 begins.
    EXPECT_EQ(converter.pages, (QList<int>{1, 2}));
    EXPECT_EQ(converter.finishBand.start, -1.0f) << "a stopped output must not be completed";
    // Two pages were already written to the stream, yet none of that text may remain under the
    // output name.
    EXPECT_FALSE(QFile::exists(output()));
}

TEST_F(ConverterTest, StopWinsOverAPageThatFailedBecauseOfIt)
{
    RecordingConverter converter;
    converter.stopAtPage = 3;
    // Page 3 now raises the stop and returns false. The result has to be ConvStopped, because an
    // interrupted page is not a conversion error.
    converter.failAtPage = 3;
    EXPECT_EQ(converter.convertPdf(textJob("All"), m_options), ConvStopped);
    EXPECT_FALSE(QFile::exists(output()));
}

TEST_F(ConverterTest, FailedPageIsReportedAndTheOtherPagesAreKept)
{
    RecordingConverter converter;
    converter.failAtPage = 2;
    // One bad page out of four does not fail the file; the loss is visible only through
    // failedPages() and failedPageList().
    EXPECT_EQ(converter.convertPdf(textJob("All"), m_options), ConvSucceeded);
    EXPECT_EQ(converter.pages, (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(outputText(), QByteArray("page 1\npage 3\npage 4\n"));
    using Failure = Converter::PageFailure;
    EXPECT_EQ(converter.failedPages(), (QList<Failure>{{2, QStringLiteral("convert error at 2 page")}}));
    EXPECT_EQ(converter.failedPageList(), QStringLiteral("2"));

    // The list belongs to one file: the next run starts without it.
    converter.failAtPage = 0;
    EXPECT_EQ(converter.convertPdf(textJob("All"), m_options), ConvSucceeded);
    EXPECT_TRUE(converter.failedPages().isEmpty());
}

TEST_F(ConverterTest, FileWhosePagesAllFailHasNoOutput)
{
    RecordingConverter converter;
    converter.failEveryPage = true;
    EXPECT_EQ(converter.convertPdf(textJob("2,4"), m_options), ConvFailed);
    EXPECT_FALSE(QFile::exists(output()));
    // Two separate failed pages are joined with "and", whereas a longer run of neighbours is
    // reported as "3 to N".
    EXPECT_EQ(converter.lastError(), QStringLiteral("convert error at pages 2 and 4"));
    EXPECT_EQ(converter.failedPages().size(), 2);
}

TEST_F(ConverterTest, LongRunOfFailedPagesEndsThePageList)
{
    // A damaged page tree: 100 pages listed, only the first two load.
    const QString path = m_dir.filePath(QStringLiteral("hundred.pdf"));
    const QString outputPath = m_dir.filePath(QStringLiteral("out/hundred.txt"));
    PdfBuilder builder;
    for (int i = 1; i <= 100; ++i)
        builder.addTextPage(std::to_string(i));
    ASSERT_TRUE(builder.save(path));
    textJob("All"); // makes the output folder
    ConvFileInfo job = makeConvFileInfo(path);
    job.pageCount = 100;
    job.format = std::uint8_t(OutputFormat::Text);
    setField(job.pageRange, QByteArray("All"));
    setField(job.outputPath, outputPath);
    // Hides the fixture's outputText() on purpose, because this job writes to hundred.txt and not
    // to four.txt.
    const auto outputText = [&] {
        QFile file(outputPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    RecordingConverter converter;
    converter.failFromPage = 3;
    EXPECT_EQ(converter.convertPdf(job, m_options), ConvSucceeded);
    // Pages 1 and 2 convert, then the failures are counted from page 3. The limit is reached on
    // page 2 + kMaxFailedPagesInARow, which is the last one tried. The test needs that sum to stay
    // below 100.
    const int lastTried = 2 + Converter::kMaxFailedPagesInARow;
    EXPECT_EQ(converter.pages.size(), lastTried);
    EXPECT_EQ(outputText(), QByteArray("page 1\npage 2\n"));
    EXPECT_EQ(converter.failedPageList(), QStringLiteral("3 to %1").arg(lastTried));
    EXPECT_EQ(converter.pagesNotTried(),
              QStringLiteral("pages %1 to 100 not tried: %2 pages in a row failed")
                  .arg(lastTried + 1)
                  .arg(Converter::kMaxFailedPagesInARow));

    // A converted page in between starts the count again.
    converter.failFromPage = 0;
    converter.failEveryPage = false;
    converter.pages.clear();
    // No page fails in this run, so all 100 are tried, and the note about untried pages left by
    // the run before must be gone.
    EXPECT_EQ(converter.convertPdf(job, m_options), ConvSucceeded);
    EXPECT_EQ(converter.pages.size(), 100);
    EXPECT_TRUE(converter.pagesNotTried().isEmpty());

    // Nothing loads: the file fails and says why it stopped early.
    converter.failEveryPage = true;
    EXPECT_EQ(converter.convertPdf(job, m_options), ConvFailed);
    // The first arg() call fills both %1 places, the last failed page and the length of the run.
    // These are equal here because the failures start at page 1.
    EXPECT_EQ(converter.lastError(),
              QStringLiteral("convert error at pages 1 to %1; pages %2 to 100 not tried: %1 pages in a row failed")
                  .arg(Converter::kMaxFailedPagesInARow)
                  .arg(Converter::kMaxFailedPagesInARow + 1));
}

TEST_F(ConverterTest, BadSelectionFailsBeforeAnyOutputStarts)
{
    // Four ways to have no usable selection: a page below 1, an empty item between commas, an
    // empty string, and a page past the count of 4.
    for (const char *pages : {"0", "1,,2", "", "5"}) {
        RecordingConverter converter;
        EXPECT_EQ(converter.convertPdf(textJob(pages), m_options), ConvFailed) << pages;
        EXPECT_EQ(converter.beginCalls, 0) << pages;
        EXPECT_FALSE(QFile::exists(output())) << pages;
        EXPECT_EQ(converter.lastError(), QStringLiteral("no page list: ") + QLatin1String(pages));
    }
}

TEST_F(ConverterTest, UnwritableOutputFailsAtStart)
{
    RecordingConverter converter;
    ConvFileInfo file = textJob("All");
    // textJob() created only the "out" folder. The converter is not expected to create missing
    // folders, so starting the output fails and no page is tried.
    setField(file.outputPath, m_dir.filePath(QStringLiteral("no/such/folder/four.txt")));
    EXPECT_EQ(converter.convertPdf(file, m_options), ConvFailed);
    EXPECT_TRUE(converter.pages.isEmpty());
}

TEST_F(ConverterTest, ExistingOutputSurvivesAFailedConversion)
{
    {
        // The inner block closes the file, so its text is on disk before the conversion starts.
        QFile previous(output());
        QDir().mkpath(m_dir.filePath(QStringLiteral("out")));
        ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
        previous.write("previous result");
    }
    RecordingConverter converter;
    converter.failEveryPage = true;
    EXPECT_EQ(converter.convertPdf(textJob("All"), m_options), ConvFailed);
    // The old text can survive only if the output path is left untouched until a conversion has
    // succeeded, so beginning an output must not truncate an existing file.
    EXPECT_EQ(outputText(), QByteArray("previous result"));
}

TEST_F(ConverterTest, MissingSourceAndWrongPasswordCannotOpen)
{
    const QString locked = m_dir.filePath(QStringLiteral("locked.pdf"));
    ASSERT_TRUE(PdfBuilder().addTextPage("x").encrypt("right", "owner").save(locked));

    RecordingConverter converter;
    ConvFileInfo file = textJob("All");
    setField(file.sourcePath, locked);
    file.needsPassword = 1;
    setField(file.password, QByteArray("wrong"));
    EXPECT_EQ(converter.convertPdf(file, m_options), ConvCannotOpen);

    setField(file.password, QByteArray("right"));
    // locked.pdf has one page, while textJob() assumed four; with 4 left in place, "All" would ask
    // for pages that do not exist.
    file.pageCount = 1;
    EXPECT_EQ(converter.convertPdf(file, m_options), ConvSucceeded);

    setField(file.sourcePath, m_dir.filePath(QStringLiteral("gone.pdf")));
    EXPECT_EQ(converter.convertPdf(file, m_options), ConvCannotOpen);
    // Of the three runs, only the one with the right password got as far as starting an output.
    EXPECT_EQ(converter.beginCalls, 1);
}

TEST_F(ConverterTest, FormatWithoutDriverFailsWithoutOutput)
{
    // Braces are needed: with parentheses, Converter converter(QString()) would declare a function
    // instead of an object.
    Converter converter{QString()};
    ConvFileInfo file = textJob("All");
    EXPECT_EQ(converter.convertPdf(file, m_options), ConvFailed);
    EXPECT_FALSE(QFile::exists(output()));
}

TEST_F(ConverterTest, CorruptCorpusFileConvertsOrFailsCleanly)
{
    SKIP_WITHOUT_CORPUS(QStringLiteral("text/pdfminer/zen_of_python_corrupted.pdf"));
    RecordingConverter converter;
    ConvFileInfo file = textJob("All");
    setField(file.sourcePath, corpusPath(QStringLiteral("text/pdfminer/zen_of_python_corrupted.pdf")));
    file.pageCount = 1;
    EXPECT_EQ(converter.convertPdf(file, m_options), ConvSucceeded); // the library repairs it
    EXPECT_EQ(outputText(), QByteArray("page 1\n"));
}

TEST_F(ConverterTest, WorkerSkipsALockedRowWithoutPasswordWithoutOpeningIt)
{
    auto recording = std::make_unique<RecordingConverter>();
    // Ownership moves into the manager below. The plain pointer is kept to read the recorded
    // values, and is valid only as long as the manager keeps the converter.
    RecordingConverter *converter = recording.get();
    ConvManager manager(std::move(recording));
    ConvFileInfo file = textJob("All");
    // The source does not even exist: opening it would give CannotOpen.
    setField(file.sourcePath, m_dir.filePath(QStringLiteral("absent.pdf")));
    file.needsPassword = 1;
    ASSERT_TRUE(manager.start(file, m_options));
    ASSERT_TRUE(manager.wait(10000));
    // needsPassword is set and the password is still empty, which is enough to skip the row.
    // ConvCannotOpen here would mean the file had been tried.
    EXPECT_EQ(manager.result(), ConvSkipped);
    EXPECT_EQ(converter->beginCalls, 0);
}

TEST_F(ConverterTest, StopRightAfterStartIsNotLost)
{
    auto recording = std::make_unique<RecordingConverter>();
    RecordingConverter *converter = recording.get();
    ConvManager manager(std::move(recording));
    ASSERT_TRUE(manager.start(textJob("All"), m_options));
    // The request may arrive before the worker has taken its first step, so the worker must not
    // clear the stop flag when it begins.
    EXPECT_TRUE(manager.stop());
    ASSERT_TRUE(manager.wait(10000));
    EXPECT_EQ(manager.result(), ConvStopped);
    // How many pages get done depends on thread timing, so only an upper bound is checked.
    EXPECT_LT(converter->pages.size(), 4);
    EXPECT_FALSE(QFile::exists(output()));
}

namespace {

// A worker whose thread waits until the test lets it end, without touching
// any conversion value: what the window's poll sees between start() and the
// first step of the engine.
class HeldManager : public ConvManager {
public:
    using ConvManager::ConvManager;
    // Starts with nothing available, so run() blocks until the test calls release.release();
    // without that call the thread never ends.
    QSemaphore release;

protected:
    void run() override { release.acquire(); }
};

} // namespace

TEST_F(ConverterTest, StartShowsNoProgressOfThePreviousFile)
{
    HeldManager manager(std::make_unique<RecordingConverter>());
    conv::conversionProgress = 100.0f; // the previous file has just finished
    ASSERT_TRUE(manager.start(textJob("All"), m_options));
    // run() touches no progress value in this class, so the zero must have been written by start()
    // itself before it returned.
    EXPECT_EQ(conv::conversionProgress.load(), 0.0f);
    manager.release.release();
    ASSERT_TRUE(manager.wait(10000));
}

TEST_F(ConverterTest, WorkerPublishesTheFinalResult)
{
    auto recording = std::make_unique<RecordingConverter>();
    ConvManager manager(std::move(recording));
    ASSERT_TRUE(manager.start(textJob("All"), m_options));
    ASSERT_TRUE(manager.wait(10000));
    EXPECT_EQ(manager.result(), ConvSucceeded);
    EXPECT_FALSE(manager.stop()) << "nothing runs any more";
    EXPECT_EQ(outputText(), QByteArray("page 1\npage 2\npage 3\npage 4\n"));
}

TEST_F(ConverterTest, StartAfterWaitRefusesWhileARunGoesOnAndStartsTheNextRowAtOnce)
{
    auto recording = std::make_unique<RecordingConverter>();
    RecordingConverter *converter = recording.get();
    // Set before the start, so the worker cannot get past its first page before the second start
    // is attempted.
    converter->holdPages = true;
    ConvManager manager(std::move(recording));
    ASSERT_TRUE(manager.startAfterWait(textJob("All"), m_options));
    EXPECT_FALSE(manager.startAfterWait(textJob("1"), m_options)) << "the first run is still going";
    converter->holdPages = false;
    ASSERT_TRUE(manager.wait(10000));
    EXPECT_EQ(manager.result(), ConvSucceeded);

    // With the first result removed, the text checked below can only come from the second run.
    ASSERT_TRUE(QFile::remove(output()));
    ASSERT_TRUE(manager.startAfterWait(textJob("2"), m_options));
    ASSERT_TRUE(manager.wait(10000));
    EXPECT_EQ(manager.result(), ConvSucceeded);
    EXPECT_EQ(outputText(), QByteArray("page 2\n"));
}

namespace {

// A page driver that extracts each page as the Text driver does, keeps what
// it saw, and releases the page.
class ExtractingConverter : public Converter {
public:
    ExtractingConverter() : Converter(QString()) {}
    QStringList texts;
    // -1 is not a possible line count, and backgroundRendered starts as true, so the values the
    // test expects must have been set by convertPage.
    int linesKeptAfterRelease = -1;
    bool backgroundRendered = true;

protected:
    bool convertPage(const ConvFileInfo &, int, int pageNumber, const ConversionOptions &) override
    {
        if (!extractPageData(pageNumber, 300, false, false, false, true, false, nullptr, false, QByteArray(), false))
            return false;
        backgroundRendered = pagePixmap() != nullptr;
        for (const PageLine &line : pageModel().lines)
            for (const PageSpan &span : line.spans)
                texts.append(span.text);
        // Releases in two steps: with false the extracted lines stay in the page model, with true
        // they go as well. The span texts are copied before either call.
        releasePageData(false);
        linesKeptAfterRelease = int(pageModel().lines.size());
        releasePageData(true);
        // The return value doubles as a check: data left over after the full release makes the
        // page count as failed.
        return pageData().list == nullptr && pageModel().lines.isEmpty();
    }
};

} // namespace

TEST_F(ConverterTest, PageDriverExtractsAndReleasesEachPage)
{
    ExtractingConverter converter;
    EXPECT_EQ(converter.convertPdf(textJob("2-3"), m_options), ConvSucceeded);
    // The generated pages carry their own number as text, so the strings show which pages were
    // read and in what order.
    EXPECT_EQ(converter.texts, (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(converter.linesKeptAfterRelease, 1);
    EXPECT_FALSE(converter.backgroundRendered);
}

namespace {

// An output driver that records what the converter asked of it.
struct DriverLog {
    QStringList calls;
    int failAtPage = 0;
};
// Kept global because the drivers are made by a factory without arguments and are out of the
// test's reach. Assigning a new DriverLog clears both the calls and the failing page between runs.
DriverLog g_driverLog;

class LoggingOutputDriver : public OutputDriver {
public:
    bool begin(Converter &, const ConvFileInfo &, const ConversionOptions &) override
    {
        g_driverLog.calls.append(QStringLiteral("begin"));
        return true;
    }
    bool convertPage(Converter &, const ConvFileInfo &, int ordinal, int pageNumber,
                     const ConversionOptions &) override
    {
        g_driverLog.calls.append(QStringLiteral("page %1/%2").arg(ordinal).arg(pageNumber));
        // The call is logged before the failure is decided, so a failed page appears in the log
        // like any other.
        return pageNumber != g_driverLog.failAtPage;
    }
    bool finish(Converter &, const ConvFileInfo &) override
    {
        g_driverLog.calls.append(QStringLiteral("finish"));
        return true;
    }
    void abandon(Converter &, const ConvFileInfo &) override { g_driverLog.calls.append(QStringLiteral("abandon")); }
};

std::unique_ptr<OutputDriver> makeLoggingDriver()
{
    return std::make_unique<LoggingOutputDriver>();
}

} // namespace

TEST_F(ConverterTest, OutputDriverIsDrivenThroughBeginPagesAndFinishOrAbandon)
{
    // Registration belongs to the Converter class, not to one object, so it affects every
    // converter until it is replaced. Passing nullptr at the end removes it for the tests that
    // follow.
    Converter::setOutputDriver(OutputFormat::Html, &makeLoggingDriver);
    EXPECT_TRUE(Converter::hasPageDriver(OutputFormat::Html));
    ConvFileInfo file = textJob("2-3");
    file.format = std::uint8_t(OutputFormat::Html);

    g_driverLog = DriverLog();
    Converter converter{QString()};
    EXPECT_EQ(converter.convertPdf(file, m_options), ConvSucceeded);
    // "page 1/2" is the first selected page, which is page 2 of the document: the ordinal counts
    // from 1 within the selection 2-3.
    EXPECT_EQ(g_driverLog.calls, (QStringList{"begin", "page 1/2", "page 2/3", "finish"}));

    // A failed page is reported and the pages around it still make the output.
    g_driverLog = DriverLog();
    g_driverLog.failAtPage = 2;
    EXPECT_EQ(converter.convertPdf(file, m_options), ConvSucceeded);
    // The calls match the run without failures: page 3 converted, so the output is finished and
    // not abandoned.
    EXPECT_EQ(g_driverLog.calls, (QStringList{"begin", "page 1/2", "page 2/3", "finish"}));
    ASSERT_EQ(converter.failedPages().size(), 1);
    EXPECT_EQ(converter.failedPages().first().pageNumber, 2);

    // With no page converted the output is abandoned.
    g_driverLog = DriverLog();
    g_driverLog.failAtPage = 3;
    setField(file.pageRange, QByteArray("3"));
    EXPECT_EQ(converter.convertPdf(file, m_options), ConvFailed);
    EXPECT_EQ(g_driverLog.calls, (QStringList{"begin", "page 1/3", "abandon"}));
    Converter::setOutputDriver(OutputFormat::Html, nullptr);
    EXPECT_FALSE(Converter::hasPageDriver(OutputFormat::Html));
}
