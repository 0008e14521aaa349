// The file list and the conversion run of the main window, driven offscreen
// with code-built PDFs and pictures. The worker runs a test engine whose page
// step writes a line per page (or waits for a stop), so the run's logic is
// checked apart from which format drivers exist. Message boxes and the
// password dialog are answered by the test.

#include "AppTestEnvironment.h"
#include "ConvClientDlg.h"
#include "ConvManager.h"
#include "ConvProgress.h"
#include "Converter.h"
#include "EnvConfig.h"
#include "FileListRules.h"
#include "ItemTableView.h"
#include "LoadManager.h"
#include "PdfBuilder.h"
#include "SingleInstance.h"
#include "StartFiles.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <ostream>

// Readable failure messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Pages are written as lines of the Text output; Html gets an index page.
// With waitForStop, the first page holds until a stop is requested.
class LineConverter : public Converter {
public:
    // With the default false the pages finish at once. Passing true makes the run hang on purpose,
    // so a test that does so has to request a stop itself.
    explicit LineConverter(bool waitForStop = false)
        : Converter(QCoreApplication::applicationDirPath())
        , m_waitForStop(waitForStop)
    {
    }

protected:
    // Returning false marks the page as failed. The two unnamed int parameters and the options
    // play no part in the result.
    bool convertPage(const ConvFileInfo &file, int, int pageNumber, const ConversionOptions &) override
    {
        // Polls the stop request every 5 ms and has no time limit of its own, so without a stop
        // this call does not return. Once the stop is requested, later pages fall straight through
        // the loop.
        while (m_waitForStop && !conv::stopIsRequested())
            QThread::msleep(5);
        // The stream is null when the run has no text output, hence the check. A three-page file
        // yields "page 1\npage 2\npage 3\n", which the run tests compare byte for byte.
        if (textStream())
            textStream()->write(QByteArray("page ") + QByteArray::number(pageNumber) + '\n');
        // For Html the output path is used as a folder. Opening with WriteOnly truncates, so a
        // file with several pages rewrites the same index page and still ends up with one copy of
        // it.
        if (OutputFormat(file.format) == OutputFormat::Html) {
            QFile index(QDir::fromNativeSeparators(fieldText(file.outputPath)) + QStringLiteral("/index.html"));
            return index.open(QIODevice::WriteOnly) && index.write("<html/>") > 0;
        }
        return true;
    }

private:
    bool m_waitForStop;
};

// Fails on the given page the way a page writer does.
// A converter every page of one file fails in (a file with some pages
// converted is no failure).
class FailingConverter : public Converter {
public:
    // The name is compared without its folder, so pass "three.pdf" and not a full path.
    explicit FailingConverter(const QString &failingName)
        : Converter(QCoreApplication::applicationDirPath())
        , m_failingName(failingName)
    {
    }

protected:
    bool convertPage(const ConvFileInfo &file, int, int, const ConversionOptions &) override
    {
        // The page number is ignored, so the named file fails on its first page and on the later
        // ones too, while the pages of other files succeed without writing anything.
        return QFileInfo(fieldText(file.sourcePath)).fileName() != m_failingName;
    }

private:
    QString m_failingName;
};

// Replaces the places where the window would wait for a user: message boxes, the password dialog,
// the browser and the file dialog. Each override records what it was asked and answers from values
// the test has set beforehand, so no modal dialog blocks a run. The using lines make the two drag
// and drop handlers callable from tests.
class DrivenDlg : public ConvClientDlg {
public:
    using ConvClientDlg::ConvClientDlg;
    using ConvClientDlg::dragEnterEvent;
    using ConvClientDlg::dropEvent;

    // Holds the text of each box in the order shown, summaries and error reports included. Tests
    // compare the whole list or its size, so an extra box makes them fail too.
    QStringList questions;
    // Answers in order; when none is left the first offered button of
    // Yes, Ok is pressed.
    std::deque<QMessageBox::StandardButton> answers;
    // Consumed from the front, one entry per prompt. A used-up queue cancels just as an empty
    // entry does, so a test that forgets to set a password sees a cancelled dialog and does not
    // hang.
    std::deque<QString> passwords; // an empty entry cancels the dialog
    // Counts cancelled prompts as well as answered ones.
    int passwordPrompts = 0;
    QStringList passwordTexts; // the prompt of every password dialog
    // Filled even when browserStarts is false, so a test can compare the address that failed to
    // open with the one shown in the message box.
    QList<QUrl> opened;
    bool browserStarts = true;

    QStringList questionsWith(const QString &part) const { return questions.filter(part); }

protected:
    // Agrees without adding to questions, so closing a window does not disturb the recorded list.
    bool confirmExit() override { return true; }
    QMessageBox::StandardButton ask(QMessageBox::Icon, const QString &text,
                                    QMessageBox::StandardButtons buttons) override
    {
        // Recorded before an answer is picked, so a box answered by default is listed as well.
        questions.append(text);
        if (!answers.empty()) {
            const auto answer = answers.front();
            answers.pop_front();
            return answer;
        }
        // With no scripted answer the run goes on: a Yes/No question gets Yes, a plain report gets
        // Ok. A test therefore scripts only the answers that differ, such as No.
        return buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    }
    bool askPassword(const QString &prompt, QString &password) override
    {
        ++passwordPrompts;
        passwordTexts.append(prompt);
        // Both an empty queue and an empty front entry mean Cancel, and password is left as it
        // was. With {"wrong", "secret"} the first prompt hands out "wrong" and the second
        // "secret".
        if (passwords.empty() || passwords.front().isEmpty()) {
            // The empty entry is used up by this cancel, so the next prompt sees the entry behind
            // it. Popping an empty deque would be undefined behaviour, hence the check.
            if (!passwords.empty())
                passwords.pop_front();
            return false;
        }
        password = passwords.front();
        passwords.pop_front();
        return true;
    }
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        // False plays a desktop on which no browser can be started.
        return browserStarts;
    }
    QStringList chooseFiles(const QString &filter) override
    {
        filters.append(filter);
        // The list is not consumed, so a second file dialog returns the same files unless the test
        // changes it.
        return chosenFiles;
    }

public:
    QStringList filters;     // the filter of every file dialog
    QStringList chosenFiles; // what the file dialog returns
};

// Runs the event loop until the condition holds or a minute has passed, and returns false on
// timeout. The condition is tested first, so one that already holds returns at once without
// handling a single event; callers that also need pending events call processEvents themselves.
bool waitUntil(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 60000)
            return false;
        // Results of worker threads reach the window through this thread's event loop, so a plain
        // sleep here would wait for something that could not arrive.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The short sleep leaves processor time to the workers instead of spinning while no events
        // are pending.
        QThread::msleep(5);
    }
    return true;
}

// Reads what the user sees. A cell without data gives an empty string, which the tests use to
// recognise a row that has gone back to Ready.
QString cellText(const ConvClientDlg &window, int row, int column)
{
    return window.fileModel()->index(row, column).data(Qt::DisplayRole).toString();
}

// Gives each test its own folder and cleared settings. A test that needs another format or
// destination changes config before it calls window(), as the window is built from it there.
class FileListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        apptest::clearSettings();
        // The counter is raised before use, so the folders are named list-1, list-2 and so on, and
        // one test cannot see outputs another left behind.
        m_folder = QDir(apptest::sandbox()).filePath(QStringLiteral("list-%1").arg(++s_counter));
        QDir().mkpath(m_folder);
        config.bDstFolderType = true; // outputs beside their sources
        // Text is the format for which LineConverter writes its page lines, so outputs can be read
        // back and compared.
        config.iSelectedFormat = unsigned(OutputFormat::Text);
    }
    // Runs after the test body, whose local windows are gone by then, so no dialog is still
    // working in the folder when it is removed.
    void TearDown() override
    {
        QDir(m_folder).removeRecursively();
        apptest::clearSettings();
    }

    // Builds a PDF below the test's folder, creating subfolders as needed, and returns its path.
    // An encrypted one opens with "secret", which is why the password tests use that word as the
    // right answer.
    QString pdf(const QString &relative, int pages = 1, bool encrypted = false)
    {
        const QString path = QDir(m_folder).filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        PdfBuilder builder;
        for (int page = 1; page <= pages; ++page)
            builder.addTextPage("Page " + std::to_string(page));
        if (encrypted)
            builder.encrypt("secret", "owner");
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and so cannot be
        // used in a function that returns one.
        EXPECT_TRUE(builder.save(path));
        return path;
    }
    // The picture is a tiny white square; its content does not matter, only that it can be decoded
    // and that its name has the wanted suffix.
    QString picture(const QString &relative)
    {
        const QString path = QDir(m_folder).filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::white);
        // The list goes by the name; TIFF names get PNG bytes, as Qt may
        // have no TIFF writer.
        const bool tiff = path.endsWith(QStringLiteral(".tif"), Qt::CaseInsensitive)
            || path.endsWith(QStringLiteral(".tiff"), Qt::CaseInsensitive);
        // A null format lets Qt choose the writer from the file name, which works for png, jpg and
        // bmp.
        EXPECT_TRUE(image.save(path, tiff ? "PNG" : nullptr));
        return path;
    }
    std::unique_ptr<DrivenDlg> window(bool waitForStop = false)
    {
        return std::make_unique<DrivenDlg>(config, std::make_unique<LineConverter>(waitForStop));
    }
    // The wait ends as soon as the list has grown, by however many rows, so callers that go on to
    // use later rows rely on a batch arriving as a whole. Paths that are already listed add no row
    // and would run into the timeout; add those with addPaths instead.
    static void load(DrivenDlg &window, const QStringList &paths)
    {
        const auto before = window.currentList().size();
        window.addPaths(paths);
        // A failed ASSERT leaves only this helper and the test continues, which is why several
        // tests check the list size again before they index into it.
        ASSERT_TRUE(waitUntil([&] { return window.currentList().size() > before; }));
    }
    // Starts a run and returns when it is over. It also returns when convert() refuses to start or
    // the run ends early, so the caller has to check the rows or questions to know what happened.
    static void runToTheEnd(DrivenDlg &window)
    {
        window.convert();
        // The window's state and the worker's state are both checked, since either one may change
        // before the other.
        ASSERT_TRUE(waitUntil([&] { return !window.isConverting() && !window.convManager().isRunning(); }));
        // Handles events still queued when the worker ended, so the cells and the button show
        // their final state before the test reads them.
        QCoreApplication::processEvents();
    }

    // Starts with the defaults of EnvConfig and is not loaded from the store, so stored settings
    // do not reach a test by this way.
    EnvConfig config;
    QString m_folder;
    // Static because the test framework creates a new fixture object for each test; a plain member
    // would start again from 0 and give the same folder name.
    static int s_counter;
};
int FileListTest::s_counter = 0;

// Sizes under 1024 are whole bytes, larger ones have two decimals: 1536 / 1024 gives 1.50KB and
// 3407872 / 1048576 gives 3.25MB. One byte below 1 GiB rounds up to 1024.00MB and does not switch
// unit, and from 1 GiB on the text is empty.
TEST(FileListRules, SizeTexts)
{
    const std::pair<qint64, const char *> cases[] = {
        {0, "0B"},          {512, "512B"},           {1023, "1023B"},        {1024, "1.00KB"},
        {1536, "1.50KB"},   {3407872, "3.25MB"},     {1073741823, "1024.00MB"}, {1073741824, ""},
        {2147483648LL, ""},
    };
    for (const auto &[bytes, text] : cases)
        EXPECT_EQ(filelist::sizeText(bytes), QString::fromLatin1(text)) << bytes;
}

// Each case is text, page count and expected verdict. A descending range such as 8-4 and blanks
// around numbers are accepted, while "2-5, 7" fails for a file of 6 pages because 7 is beyond the
// end. Page 0, empty parts and open ranges like "3-" are refused, and with 0 pages even "1" is.
TEST(FileListRules, PageTexts)
{
    const std::tuple<const char *, int, bool> cases[] = {
        {"All", 1, true},       {"1,3,5,7-10", 10, true}, {"8-4", 10, true},  {" 2 - 5 , 7 ", 7, true},
        {"2-5, 7", 6, false},   {"0", 10, false},         {"1,,2", 10, false}, {"3-", 10, false},
        {"11", 10, false},      {"", 10, false},          {"1-2-3", 3, true},  {"a", 10, false},
        {"1", 0, false},
    };
    for (const auto &[text, pages, valid] : cases)
        EXPECT_EQ(filelist::isValidPageText(QString::fromLatin1(text), pages), valid) << text << " of " << pages;
}

// A file that cannot be opened counts as failed along with one that failed to convert, giving 2. A
// stopped file appears only in the total, so 2 + 2 + 1 makes 5 of the 6.
TEST(FileListRules, SummaryCounts)
{
    const filelist::RunCounts counts = filelist::countResults(
        {ConvSucceeded, ConvSkipped, ConvFailed, ConvCannotOpen, ConvSucceeded, ConvStopped});
    EXPECT_EQ(counts.total, 6);
    EXPECT_EQ(counts.succeeded, 2);
    EXPECT_EQ(counts.failed, 2);
    EXPECT_EQ(counts.skipped, 1);
}

TEST_F(FileListTest, DroppedFoldersAreWalkedPerKind)
{
    const QString a = pdf(QStringLiteral("tree/a.pdf"));
    const QString b = pdf(QStringLiteral("tree/sub/deeper/b.PDF"));
    const QString c = pdf(QStringLiteral("tree/sub/c.pdf"));
    const QString png = picture(QStringLiteral("tree/sub/p.png"));
    const QString jpg = picture(QStringLiteral("tree/j.jpg"));
    const QString bmp = picture(QStringLiteral("tree/sub/deeper/m.bmp"));
    // Opening the temporary QFile for writing creates an empty file, which is enough for a name
    // that neither kind should pick up.
    QFile(QDir(m_folder).filePath(QStringLiteral("tree/notes.txt"))).open(QIODevice::WriteOnly);
    const QString tree = QDir(m_folder).filePath(QStringLiteral("tree"));

    // Own files before subfolders; pictures walked once per suffix.
    EXPECT_EQ(filelist::collectDroppedFiles({tree}, false), (QStringList{a, c, b}));
    // The whole tree is searched for png, then for jpg, then for bmp. That is why p.png from the
    // subfolder comes before j.jpg, which lies nearer the top.
    EXPECT_EQ(filelist::collectDroppedFiles({tree}, true), (QStringList{png, jpg, bmp}));
    // The filter applies to files dropped directly as well: the picture and the text file are left
    // out without an error.
    EXPECT_EQ(filelist::collectDroppedFiles({a, png, QDir(m_folder).filePath(QStringLiteral("tree/notes.txt"))},
                                            false),
              QStringList{a});

    // A drop on the window adds the files through the loader.
    auto dlg = window();
    // The events keep only a pointer to this object, so it has to outlive both drops below.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(tree)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
    dlg->dragEnterEvent(&enter);
    EXPECT_TRUE(enter.isAccepted());
    // The source offers Copy and Link, and the window must settle on Link.
    EXPECT_EQ(enter.dropAction(), Qt::LinkAction);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
    dlg->dropEvent(&drop);
    ASSERT_TRUE(waitUntil([&] { return dlg->currentList().size() == 3; }));
    // The deepest file comes last, and its upper-case suffix is both recognised and shown
    // unchanged.
    EXPECT_EQ(cellText(*dlg, 2, filelist::NameColumn), QStringLiteral("b.PDF"));
    EXPECT_EQ(cellText(*dlg, 2, filelist::PagesColumn), QStringLiteral("1"));

    // Switching to OCR makes the picture list the current one. It is still empty, so the same drop
    // event can be used again and the wait below really waits for the pictures.
    dlg->selectOCR();
    dlg->dropEvent(&drop);
    ASSERT_TRUE(waitUntil([&] { return dlg->currentList().size() == 3; }));
    EXPECT_EQ(cellText(*dlg, 0, filelist::NameColumn), QStringLiteral("p.png"));
    EXPECT_EQ(cellText(*dlg, 0, filelist::PagesColumn), QStringLiteral("1"));
    // A picture shows its single page as "1" in this column, whereas a PDF starts out with "All".
    EXPECT_EQ(cellText(*dlg, 0, filelist::SelectedColumn), QStringLiteral("1"));
}

// More than 10 MiB of PDFs load behind the loading window, which closes
// itself; a file that does not open is listed with -1 pages. Pictures never
// show the window.
TEST_F(FileListTest, LargeBatchShowsTheLoadingWindowUntilItIsDone)
{
    const QString big = QDir(m_folder).filePath(QStringLiteral("big.pdf"));
    QFile file(big);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Growing an empty file gives the size without any PDF content: 11 * 1048576 = 11534336 bytes,
    // above the limit of 10485760. The same file thus covers the loading window and the -1 page
    // count.
    ASSERT_TRUE(file.resize(11 * 1024 * 1024));
    file.close();

    auto dlg = window();
    dlg->addPaths({big});
    // Read before any event is handled, so the window has to be shown by addPaths itself. The
    // QPointer turns null if the window gets deleted, which makes the next check fail cleanly.
    QPointer<LoadingDlg> loading = dlg->loadManager().loadingWindow();
    ASSERT_TRUE(loading);
    EXPECT_TRUE(loading->isVisible());
    ASSERT_TRUE(waitUntil([&] { return dlg->currentList().size() == 1; }));
    EXPECT_FALSE(loading->isVisible());
    EXPECT_EQ(dlg->loadManager().progress(), LoadManager::kProgressDone);
    EXPECT_EQ(cellText(*dlg, 0, filelist::PagesColumn), QStringLiteral("-1"));
    EXPECT_EQ(cellText(*dlg, 0, filelist::SizeColumn), QStringLiteral("11.00MB"));

    dlg->selectOCR();
    const QString png = picture(QStringLiteral("scan.png"));
    // Pads the picture beyond the limit while leaving its image data at the front intact, so it
    // still counts as one page and only the kind of file differs from the case above.
    QFile::resize(png, 11 * 1024 * 1024);
    dlg->addPaths({png});
    // The pointer is unchanged, so the picture batch has not created another loading window even
    // though it is just as large.
    EXPECT_EQ(dlg->loadManager().loadingWindow(), loading.data());
    ASSERT_TRUE(waitUntil([&] { return dlg->currentList().size() == 1; }));
    EXPECT_EQ(cellText(*dlg, 0, filelist::PagesColumn), QStringLiteral("1"));
}

TEST_F(FileListTest, SamePathTwiceKeepsOneRow)
{
    const QString path = pdf(QStringLiteral("twice.pdf"), 4);
    auto dlg = window();
    // The first duplicate sits inside one batch, the second below arrives in a later batch; the
    // two have to be caught against different sets of rows.
    load(*dlg, {path, path});
    // The load helper cannot be used here because the list is expected not to grow, so the test
    // waits for the loader to finish instead.
    dlg->addPaths({path});
    QCoreApplication::processEvents();
    ASSERT_TRUE(waitUntil([&] { return !dlg->loadManager().isRunning(); }));
    // The loader may have ended with its result still queued. Without this a wrongly added second
    // row could show up only after the size check.
    QCoreApplication::processEvents();
    ASSERT_EQ(dlg->currentList().size(), 1);
    EXPECT_EQ(cellText(*dlg, 0, filelist::ItemColumn), QStringLiteral("1"));
    EXPECT_EQ(cellText(*dlg, 0, filelist::PagesColumn), QStringLiteral("4"));
    EXPECT_EQ(cellText(*dlg, 0, filelist::SelectedColumn), QStringLiteral("All"));
    EXPECT_EQ(cellText(*dlg, 0, filelist::SizeColumn), filelist::sizeText(QFileInfo(path).size()));
    // Rows keep the path with the platform's separators, so the expected path is converted before
    // comparing.
    EXPECT_EQ(fieldText(dlg->currentList().at(0).sourcePath), QDir::toNativeSeparators(path));
}

TEST_F(FileListTest, LockedRowIsOpenedOnlyByTheRightPassword)
{
    auto dlg = window();
    load(*dlg, {pdf(QStringLiteral("locked.pdf"), 3, true)});
    // The page count cannot be known before the password is, so the cell shows a word instead of a
    // number.
    EXPECT_EQ(cellText(*dlg, 0, filelist::PagesColumn), QStringLiteral("Unknown"));
    EXPECT_TRUE(dlg->rowAwaitsPassword(0));

    dlg->passwords = {QStringLiteral("wrong")};
    // The return value says only whether a wrong password was given: cancelling returns true
    // although the row stays locked. Use rowAwaitsPassword to learn whether the row can be opened.
    EXPECT_FALSE(dlg->promptRowPassword(0));
    EXPECT_TRUE(dlg->rowAwaitsPassword(0));
    dlg->passwords = {QString()};
    EXPECT_TRUE(dlg->promptRowPassword(0)); // cancelled: nothing changes
    EXPECT_TRUE(dlg->rowAwaitsPassword(0));
    dlg->passwords = {QStringLiteral("secret")};
    EXPECT_TRUE(dlg->promptRowPassword(0));
    EXPECT_FALSE(dlg->rowAwaitsPassword(0));
    EXPECT_EQ(cellText(*dlg, 0, filelist::PagesColumn), QStringLiteral("3"));
    // The accepted password is kept in the row's own entry.
    EXPECT_EQ(fieldBytes(dlg->currentList().at(0).password), QByteArray("secret"));
}

TEST_F(FileListTest, PageTextOutOfRangeIsRefusedWhenTheSelectionMoves)
{
    auto dlg = window();
    load(*dlg, {pdf(QStringLiteral("six.pdf"), 6), pdf(QStringLiteral("one.pdf"))});
    dlg->fileTable()->selectRow(0);
    // The text goes into the cell unchecked, so a half-typed range is not refused while the user
    // is still typing. The check comes when the selection moves to another row.
    dlg->setPageText(QStringLiteral("2-5, 7"));
    EXPECT_EQ(cellText(*dlg, 0, filelist::SelectedColumn), QStringLiteral("2-5, 7"));
    dlg->fileTable()->selectRow(1);
    EXPECT_EQ(dlg->questions, QStringList{QStringLiteral("Selected page is out of range!")});
    // The refused text falls back to All both in the cell and in the row's data, so the two cannot
    // disagree.
    EXPECT_EQ(cellText(*dlg, 0, filelist::SelectedColumn), QStringLiteral("All"));
    EXPECT_EQ(fieldBytes(dlg->currentList().at(0).pageRange), QByteArray("All"));

    dlg->fileTable()->selectRow(0);
    dlg->setPageText(QStringLiteral("2-5, 6"));
    dlg->fileTable()->selectRow(1);
    // Still the one question from before: 6 is the last page of this file and therefore in range,
    // where 7 was not.
    EXPECT_EQ(dlg->questions.size(), 1);
    EXPECT_EQ(fieldBytes(dlg->currentList().at(0).pageRange), QByteArray("2-5, 6"));
}

TEST_F(FileListTest, DeleteKeyAsksAndRenumbers)
{
    auto dlg = window();
    load(*dlg, {pdf(QStringLiteral("a.pdf")), pdf(QStringLiteral("b.pdf")), pdf(QStringLiteral("c.pdf"))});
    ASSERT_EQ(dlg->currentList().size(), 3);
    dlg->fileTable()->selectRow(0);

    dlg->answers = {QMessageBox::No};
    // The answer No is used up here, so the next press finds the queue empty and gets Yes by
    // default.
    QTest::keyClick(dlg->fileTable(), Qt::Key_Delete);
    EXPECT_EQ(dlg->currentList().size(), 3);

    QTest::keyClick(dlg->fileTable(), Qt::Key_Delete);
    EXPECT_EQ(dlg->questions.size(), 2);
    EXPECT_EQ(dlg->questions.last(), QStringLiteral("Are you sure to remove the selected items from the list?"));
    ASSERT_EQ(dlg->currentList().size(), 2);
    // The PDF list and the list on screen have to shrink together, and the remaining rows are
    // numbered from 1 again.
    EXPECT_EQ(dlg->pdfList().size(), 2);
    EXPECT_EQ(cellText(*dlg, 0, filelist::ItemColumn), QStringLiteral("1"));
    EXPECT_EQ(cellText(*dlg, 0, filelist::NameColumn), QStringLiteral("b.pdf"));
    EXPECT_EQ(cellText(*dlg, 1, filelist::ItemColumn), QStringLiteral("2"));
    // Removing the row leaves nothing selected, and without a selection the button is disabled.
    EXPECT_FALSE(dlg->findChild<QPushButton *>(QStringLiteral("btnRemove"))->isEnabled());
}

TEST_F(FileListTest, ConvertedHtmlRowWhoseOutputVanishedTurnsReadyOnHover)
{
    // Must be set before window(), which hands config to the dialog.
    config.iSelectedFormat = unsigned(OutputFormat::Html);
    auto dlg = window();
    // The window gets a size and is shown because the click position below comes from the laid-out
    // table.
    dlg->resize(800, 500);
    dlg->show();
    load(*dlg, {pdf(QStringLiteral("web.pdf"))});
    runToTheEnd(*dlg);
    EXPECT_EQ(cellText(*dlg, 0, filelist::StatusColumn), QStringLiteral("web/index.html"));
    EXPECT_TRUE(dlg->outputReachable(0));

    QTableView *table = dlg->fileTable();
    // The rectangle is in viewport coordinates, so the mouse events go to the viewport and not to
    // the table.
    const QPoint link = table->visualRect(dlg->fileModel()->index(0, filelist::StatusColumn)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, link);
    ASSERT_EQ(dlg->opened.size(), 1);
    EXPECT_EQ(dlg->opened.first(), QUrl::fromLocalFile(QDir(m_folder).filePath(QStringLiteral("web/index.html"))));

    // Removing the output folder leaves the row marked as converted until something looks at the
    // disk again, which the mouse move below brings about.
    ASSERT_TRUE(QDir(QDir(m_folder).filePath(QStringLiteral("web"))).removeRecursively());
    QTest::mouseMove(table->viewport(), link);
    QCoreApplication::processEvents();
    EXPECT_EQ(FileStatus(dlg->currentList().at(0).status), FileStatus::Ready);
    EXPECT_EQ(cellText(*dlg, 0, filelist::StatusColumn), QString());
}

TEST_F(FileListTest, CancelledPasswordSkipsTheRowAndTheSummaryCountsIt)
{
    auto dlg = window();
    load(*dlg, {pdf(QStringLiteral("one.pdf"), 2), pdf(QStringLiteral("two.pdf"), 1, true),
                pdf(QStringLiteral("three.pdf"), 3)});
    // One cancel is enough to skip the row, so there is a single prompt; only wrong passwords lead
    // to being asked again.
    dlg->passwords = {QString()};
    runToTheEnd(*dlg);
    EXPECT_EQ(dlg->passwordPrompts, 1);
    // Counts that are zero are left out of the sentence: nothing failed, so there is no failed
    // part. The locked file still belongs to the total, 2 + 1 = 3.
    EXPECT_EQ(dlg->questions,
              QStringList{QStringLiteral("Conversion Finished. Total = 3, Successed = 2, Skipped = 1.")});
    EXPECT_EQ(cellText(*dlg, 0, filelist::StatusColumn), QStringLiteral("one.txt"));
    EXPECT_EQ(cellText(*dlg, 1, filelist::StatusColumn), QStringLiteral("Skipped"));
    EXPECT_EQ(cellText(*dlg, 2, filelist::StatusColumn), QStringLiteral("three.txt"));
    QFile output(QDir(m_folder).filePath(QStringLiteral("three.txt")));
    ASSERT_TRUE(output.open(QIODevice::ReadOnly));
    EXPECT_EQ(output.readAll(), QByteArray("page 1\npage 2\npage 3\n"));
    EXPECT_EQ(dlg->findChild<QPushButton *>(QStringLiteral("btnConvert"))->text(), QStringLiteral("Convert"));
}

TEST_F(FileListTest, WrongPasswordsAreAskedThreeTimesAtMost)
{
    auto dlg = window();
    load(*dlg, {pdf(QStringLiteral("locked.pdf"), 1, true)});
    // The right password stands fourth on purpose. If a fourth prompt were made, the file would
    // convert and the summary would read differently.
    dlg->passwords = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("secret")};
    runToTheEnd(*dlg);
    EXPECT_EQ(dlg->passwordPrompts, 3);
    EXPECT_EQ(dlg->questions, QStringList{QStringLiteral("Conversion Finished. Total = 1, Skipped = 1.")});
}

TEST_F(FileListTest, StopDuringTheFirstRowReadiesTheRestWithoutSummary)
{
    // The engine holds on the first page, so the run cannot end before the test has looked at its
    // middle state.
    auto dlg = window(true);
    load(*dlg, {pdf(QStringLiteral("a.pdf")), pdf(QStringLiteral("b.pdf")), pdf(QStringLiteral("c.pdf"))});
    dlg->convert();
    ASSERT_TRUE(dlg->isConverting());
    EXPECT_EQ(cellText(*dlg, 1, filelist::StatusColumn), QStringLiteral("Waiting"));
    QPushButton *button = dlg->findChild<QPushButton *>(QStringLiteral("btnConvert"));
    EXPECT_EQ(button->text(), QStringLiteral("Stop"));
    // The edit data of the status cell becomes an int once the first row is being worked on.
    // Waiting for that makes sure the stop reaches a running conversion and not one that is about
    // to start.
    ASSERT_TRUE(waitUntil([&] {
        return dlg->fileModel()->index(0, filelist::StatusColumn).data(Qt::EditRole).typeId() == QMetaType::Int;
    }));
    // The same call starts and stops: while a run is going on, convert() requests the stop, just
    // as the button then reads Stop.
    dlg->convert();
    ASSERT_TRUE(waitUntil([&] { return FileStatus(dlg->currentList().at(0).status) == FileStatus::Stopped; }));
    EXPECT_EQ(cellText(*dlg, 0, filelist::StatusColumn), QStringLiteral("Has Stopped"));
    EXPECT_EQ(cellText(*dlg, 1, filelist::StatusColumn), QString());
    EXPECT_EQ(cellText(*dlg, 2, filelist::StatusColumn), QString());
    EXPECT_EQ(FileStatus(dlg->currentList().at(2).status), FileStatus::Ready);
    EXPECT_TRUE(dlg->questions.isEmpty());
    EXPECT_EQ(button->text(), QStringLiteral("Convert"));
    // A stopped file leaves no partly written output behind.
    EXPECT_FALSE(QFileInfo::exists(QDir(m_folder).filePath(QStringLiteral("a.txt"))));
}

TEST_F(FileListTest, ConvertedListAnsweredNoStartsNothing)
{
    auto dlg = window();
    load(*dlg, {pdf(QStringLiteral("a.pdf")), pdf(QStringLiteral("b.pdf"))});
    runToTheEnd(*dlg);
    // This one question is the summary of the first run, so the count of 2 further down means
    // exactly one more was asked.
    ASSERT_EQ(dlg->questions.size(), 1);

    dlg->answers = {QMessageBox::No};
    dlg->convert();
    // No wait is needed, because the question is asked and answered inside convert().
    EXPECT_FALSE(dlg->isConverting());
    EXPECT_FALSE(dlg->convManager().isRunning());
    EXPECT_EQ(dlg->questions.size(), 2);
    EXPECT_EQ(dlg->findChild<QPushButton *>(QStringLiteral("btnConvert"))->text(), QStringLiteral("Convert"));
    EXPECT_EQ(cellText(*dlg, 1, filelist::StatusColumn), QStringLiteral("b.txt"));

    // Yes converts both again beside the earlier outputs.
    runToTheEnd(*dlg);
    // The earlier a.txt is neither overwritten nor reused; the new output takes the next free
    // name.
    EXPECT_EQ(cellText(*dlg, 0, filelist::StatusColumn), QStringLiteral("a (1).txt"));
    EXPECT_EQ(dlg->questions.last(), QStringLiteral("Conversion Finished. Total = 2, Successed = 2."));
}

// The write test must not touch a user's file, whatever its name.
TEST_F(FileListTest, WriteTestLeavesTheUsersFilesAlone)
{
    const QString source = pdf(QStringLiteral("doc.pdf"));
    // The name is the source's full name plus a suffix, giving doc.pdf_testfile.txt, so a write
    // test that used such a fixed name would destroy this file.
    QFile userFile(source + QStringLiteral("_testfile.txt"));
    ASSERT_TRUE(userFile.open(QIODevice::WriteOnly));
    userFile.write("keep me");
    userFile.close();
    // Hidden entries are included so that a probe file left behind is noticed even if its name
    // starts with a dot.
    const QStringList before = QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    EXPECT_TRUE(filelist::folderIsWritable(m_folder));
    EXPECT_FALSE(filelist::folderIsWritable(QDir(m_folder).filePath(QStringLiteral("missing"))));
    // The path of a file exists but is no folder, so existence alone must not count as writable.
    EXPECT_FALSE(filelist::folderIsWritable(source));
    EXPECT_EQ(QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);

    auto dlg = window();
    load(*dlg, {source});
    runToTheEnd(*dlg);
    ASSERT_TRUE(userFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(userFile.readAll(), QByteArray("keep me"));
    EXPECT_EQ(cellText(*dlg, 0, filelist::StatusColumn), QStringLiteral("doc.txt"));
}

// Answering No to creating a missing destination folder ends the run there:
// the question comes once, the rows from there on are Ready again and no
// summary follows. The rows before it keep their results.
TEST_F(FileListTest, NoToCreatingTheFolderEndsTheRunOnce)
{
    auto dlg = window();
    load(*dlg, {pdf(QStringLiteral("a.pdf")), pdf(QStringLiteral("gone/b.pdf")), pdf(QStringLiteral("gone/c.pdf"))});
    // Outputs go beside their sources, so removing this folder after loading takes away the
    // destination of rows 1 and 2 while row 0 keeps its own.
    ASSERT_TRUE(QDir(QDir(m_folder).filePath(QStringLiteral("gone"))).removeRecursively());
    dlg->answers = {QMessageBox::No};
    runToTheEnd(*dlg);
    EXPECT_EQ(dlg->questions,
              QStringList{QStringLiteral("The specified path does not exist. Do you want to create it?")});
    EXPECT_EQ(cellText(*dlg, 0, filelist::StatusColumn), QStringLiteral("a.txt"));
    EXPECT_EQ(cellText(*dlg, 1, filelist::StatusColumn), QString());
    EXPECT_EQ(cellText(*dlg, 2, filelist::StatusColumn), QString());
    EXPECT_EQ(FileStatus(dlg->currentList().at(1).status), FileStatus::Ready);
    EXPECT_EQ(dlg->findChild<QPushButton *>(QStringLiteral("btnConvert"))->text(), QStringLiteral("Convert"));

    // A custom folder for every row: Escape (counted as No) is asked once
    // for the whole list, not once per row.
    auto custom = window();
    load(*custom, {pdf(QStringLiteral("d.pdf")), pdf(QStringLiteral("e.pdf")), pdf(QStringLiteral("f.pdf"))});
    // Controls are found by object name, so renaming one in the window makes the lookup return
    // null here.
    custom->findChild<QRadioButton *>(QStringLiteral("rbCustomFolder"))->setChecked(true);
    custom->findChild<QLineEdit *>(QStringLiteral("leDstFilePath"))
        ->setText(QDir::toNativeSeparators(QDir(m_folder).filePath(QStringLiteral("missing/out"))));
    custom->answers = {QMessageBox::Escape};
    runToTheEnd(*custom);
    EXPECT_EQ(custom->questions.size(), 1);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(FileStatus(custom->currentList().at(row).status), FileStatus::Ready) << row;
    // Not even the upper part of the refused path may have been created.
    EXPECT_FALSE(QFileInfo::exists(QDir(m_folder).filePath(QStringLiteral("missing"))));
}

// A folder that cannot be created (a file stands in its way) is reported
// once and ends the run.
TEST_F(FileListTest, FolderThatCannotBeCreatedIsReportedOnce)
{
    auto dlg = window();
    load(*dlg, {pdf(QStringLiteral("a.pdf")), pdf(QStringLiteral("b.pdf"))});
    // A plain file now has the name that the parent folder would need, so creating blocker/out
    // fails whatever rights the user has.
    QFile blocker(QDir(m_folder).filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    dlg->findChild<QRadioButton *>(QStringLiteral("rbCustomFolder"))->setChecked(true);
    dlg->findChild<QLineEdit *>(QStringLiteral("leDstFilePath"))
        ->setText(QDir::toNativeSeparators(QDir(m_folder).filePath(QStringLiteral("blocker/out"))));
    runToTheEnd(*dlg);
    // No answers are scripted, so the question gets Yes and the report Ok. Two entries for two
    // rows show that neither box is repeated for the second row.
    EXPECT_EQ(dlg->questions,
              (QStringList{QStringLiteral("The specified path does not exist. Do you want to create it?"),
                           QStringLiteral("The folder where the output file is saved can`t be created. Please run "
                                          "the program again.")}));
    EXPECT_EQ(FileStatus(dlg->currentList().at(0).status), FileStatus::Ready);
    EXPECT_EQ(FileStatus(dlg->currentList().at(1).status), FileStatus::Ready);
}

TEST_F(FileListTest, ClearAsksAndEmptiesBothViews)
{
    auto dlg = window();
    load(*dlg, {pdf(QStringLiteral("a.pdf"))});
    dlg->answers = {QMessageBox::No};
    dlg->clearItems();
    EXPECT_EQ(dlg->currentList().size(), 1);
    // The No was used up by the first call, so this one is confirmed by default.
    dlg->clearItems();
    EXPECT_TRUE(dlg->currentList().isEmpty());
    EXPECT_TRUE(dlg->pdfList().isEmpty());
    EXPECT_EQ(dlg->fileModel()->rowCount(), 0);
    EXPECT_FALSE(dlg->findChild<QPushButton *>(QStringLiteral("btnConvert"))->isEnabled());
}

} // namespace

TEST_F(FileListTest, SelectingARowLeavesTheHeaderLabelsAsTheyWere)
{
    auto dlg = window();
    dlg->show();
    load(*dlg, {pdf(QStringLiteral("header.pdf"))});
    auto *table = dlg->findChild<ItemTableView *>();
    ASSERT_NE(table, nullptr);
    // The reference image must be taken with nothing selected, as a header may draw the label of a
    // selected cell's column differently.
    table->clearSelection();
    QCoreApplication::processEvents();
    const QImage before = table->horizontalHeader()->grab().toImage();
    table->selectRow(0);
    table->setCurrentIndex(table->model()->index(0, filelist::PagesColumn));
    QCoreApplication::processEvents();
    // Compares the two header images pixel by pixel, so a label that turns bold or is cut short
    // after the selection is caught.
    EXPECT_EQ(table->horizontalHeader()->grab().toImage(), before) << "bold labels no longer fit their columns";
}

TEST_F(FileListTest, RemoveAndClearButtonsWork)
{
    auto dlg = window();
    load(*dlg, {pdf(QStringLiteral("a.pdf")), pdf(QStringLiteral("b.pdf")), pdf(QStringLiteral("c.pdf"))});
    auto *remove = dlg->findChild<QPushButton *>(QStringLiteral("btnRemove"));
    auto *clear = dlg->findChild<QPushButton *>(QStringLiteral("btnClear"));
    // The middle row is removed, so c.pdf has to move up from row 2 to row 1.
    dlg->fileTable()->selectRow(1);
    ASSERT_TRUE(remove->isEnabled());
    QTest::mouseClick(remove, Qt::LeftButton);
    ASSERT_EQ(dlg->currentList().size(), 2);
    EXPECT_EQ(cellText(*dlg, 1, filelist::NameColumn), QStringLiteral("c.pdf"));
    EXPECT_EQ(dlg->questions.last(), QStringLiteral("Are you sure to remove the selected items from the list?"));

    ASSERT_TRUE(clear->isEnabled());
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_TRUE(dlg->currentList().isEmpty());
    EXPECT_TRUE(dlg->pdfList().isEmpty());
    EXPECT_EQ(dlg->fileModel()->rowCount(), 0);
}

// A failed row tells why in its tooltip: the engine's own report names the
// pages that failed, instead of the table's drop hint.
TEST_F(FileListTest, FailedRowShowsTheReasonInItsTooltip)
{
    auto dlg = std::make_unique<DrivenDlg>(config, std::make_unique<FailingConverter>(QStringLiteral("three.pdf")));
    const QString damaged = QDir(m_folder).filePath(QStringLiteral("damaged.pdf"));
    QFile junk(damaged);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // The text starts like a PDF but has no document structure, so the file is accepted by its
    // name and fails only when it is opened.
    junk.write("%PDF-1.4 this is not a document");
    junk.close();
    load(*dlg, {pdf(QStringLiteral("three.pdf"), 3), damaged, pdf(QStringLiteral("one.pdf"))});
    runToTheEnd(*dlg);

    const QModelIndex failed = dlg->fileModel()->index(0, filelist::StatusColumn);
    EXPECT_EQ(failed.data().toString(), QStringLiteral("Error"));
    const QString reason = failed.data(Qt::ToolTipRole).toString();
    EXPECT_TRUE(reason.startsWith(QStringLiteral("The conversion failed.\n"))) << reason.toStdString();
    // Matches only the start of the page list; the first of the three failing pages is enough to
    // show that the engine's report reached the tooltip.
    EXPECT_TRUE(reason.contains(QStringLiteral("convert error at pages 1"))) << reason.toStdString();
    const QString unopened = dlg->fileModel()->index(1, filelist::StatusColumn).data(Qt::ToolTipRole).toString();
    EXPECT_TRUE(unopened.startsWith(QStringLiteral("The file cannot be opened."))) << unopened.toStdString();
    // The name reserved for the file that could not be opened is given back.
    EXPECT_FALSE(QFileInfo::exists(QDir(m_folder).filePath(QStringLiteral("damaged.txt"))));
    // The third row shows that a converted file's tooltip names its output, and that two failures
    // before it did not end the run.
    EXPECT_TRUE(dlg->fileModel()->index(2, filelist::StatusColumn).data(Qt::ToolTipRole).toString().endsWith(
        QStringLiteral("one.txt")));
}

// The prompt names the file, and after a wrong password says so; a click on
// the lock asks again instead of closing silently.
TEST_F(FileListTest, PasswordPromptNamesTheFileAndSaysWhenThePasswordWasWrong)
{
    auto dlg = window();
    load(*dlg, {pdf(QStringLiteral("locked.pdf"), 2, true)});
    dlg->passwords = {QStringLiteral("wrong"), QStringLiteral("secret")};
    // Unlike promptRowPassword, which stops after one wrong try, unlockRow asks again, so both
    // entries are consumed in this one call.
    EXPECT_TRUE(dlg->unlockRow(0));
    ASSERT_EQ(dlg->passwordTexts.size(), 2);
    EXPECT_EQ(dlg->passwordTexts.at(0), QStringLiteral("Please enter the password of \"locked.pdf\"."));
    EXPECT_EQ(dlg->passwordTexts.at(1),
              QStringLiteral("Wrong password. Please enter the password of \"locked.pdf\" again."));
    EXPECT_FALSE(dlg->rowAwaitsPassword(0));

    auto other = window();
    load(*other, {pdf(QStringLiteral("other.pdf"), 2, true)});
    other->passwords = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    EXPECT_FALSE(other->unlockRow(0));
    // Three wrong answers are the limit here too; afterwards the status line says why the row is
    // still locked.
    EXPECT_EQ(other->passwordPrompts, 3);
    EXPECT_EQ(other->statusLineText(), QStringLiteral("Wrong password: \"other.pdf\" stays locked."));
}

// Files of the other kind in a drop are counted in the status line.
TEST_F(FileListTest, SkippedDropsAreCountedInTheStatusLine)
{
    const QString a = pdf(QStringLiteral("drop/a.pdf"));
    const QString b = pdf(QStringLiteral("drop/b.pdf"));
    const QString png = picture(QStringLiteral("drop/p.png"));
    const QString tiff = picture(QStringLiteral("drop/scan.tiff"));
    const QString tif = picture(QStringLiteral("drop/sub/old.TIF"));
    // For pictures the two PDFs in the folder are skipped; the tif in the subfolder is found
    // despite its upper-case suffix and does not add to the count.
    EXPECT_EQ(filelist::countSkippedDrops({QDir(m_folder).filePath(QStringLiteral("drop"))}, true), 2);
    EXPECT_EQ(filelist::countSkippedDrops({a, png}, false), 1);

    auto dlg = window();
    dlg->selectOCR();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b), QUrl::fromLocalFile(png),
                  QUrl::fromLocalFile(tiff), QUrl::fromLocalFile(tif)});
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
    dlg->dropEvent(&drop);
    // Read directly after the drop, with no events handled in between, so the count does not
    // depend on the loading of the three pictures.
    EXPECT_TRUE(dlg->statusLineText().startsWith(QStringLiteral("2 dropped file(s) skipped"))) << dlg->statusLineText().toStdString();
    // TIFF pictures are taken like the other picture kinds.
    ASSERT_TRUE(waitUntil([&] { return dlg->currentList().size() == 3; }));
    EXPECT_EQ(cellText(*dlg, 2, filelist::NameColumn), QStringLiteral("old.TIF"));
}

// Each case is name, picture kind and expected verdict. The case of the suffix does not matter, a
// file belongs to just one of the two kinds, and "tiff" without a dot is a name and not a suffix.
TEST(FileListRules, PictureKindsIncludeTiff)
{
    const std::tuple<const char *, bool, bool> cases[] = {
        {"a.pdf", false, true},  {"a.PDF", false, true},  {"a.png", true, true},   {"a.jpg", true, true},
        {"a.bmp", true, true},   {"a.tif", true, true},   {"a.TIFF", true, true},  {"a.tif", false, false},
        {"a.gif", true, false},  {"a.pdf", true, false},  {"tiff", true, false},
    };
    for (const auto &[name, pictureKind, listed] : cases)
        EXPECT_EQ(filelist::hasListedSuffix(QString::fromLatin1(name), pictureKind), listed) << name;
}

TEST_F(FileListTest, AddFilesOffersTiffForOcr)
{
    auto dlg = window();
    dlg->selectOCR();
    dlg->chosenFiles = {picture(QStringLiteral("scan.tif"))};
    dlg->addFiles();
    ASSERT_EQ(dlg->filters.size(), 1);
    // The blank after the pattern matters: without it "*.tiff" would satisfy this check as well.
    EXPECT_TRUE(dlg->filters.at(0).contains(QStringLiteral("*.tif ")));
    EXPECT_TRUE(dlg->filters.at(0).contains(QStringLiteral("*.tiff")));
    ASSERT_TRUE(waitUntil([&] { return dlg->currentList().size() == 1; }));
}

// Each batch comes back to the list it was added for, and a batch added
// while another loads waits its turn instead of replacing it.
TEST_F(FileListTest, LoadBatchesKeepTheirListAndQueue)
{
    auto dlg = window();
    QStringList first;
    for (int i = 0; i < 6; ++i)
        first.append(pdf(QStringLiteral("first%1.pdf").arg(i), 2));
    const QString second = pdf(QStringLiteral("second.pdf"));
    dlg->addPaths(first);
    // Added without waiting, so it meets a loader that is still busy with the first six files.
    dlg->addPaths({second});
    // Switch to pictures while the PDFs load.
    dlg->selectOCR();
    // 6 + 1 = 7 files have to reach the PDF list although pictures are on screen. The busy flag
    // covers queued batches, so the size alone does not end the wait while work remains.
    ASSERT_TRUE(waitUntil([&] { return !dlg->loadManager().isBusy() && dlg->pdfList().size() == 7; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(dlg->currentList().isEmpty());
    EXPECT_TRUE(dlg->pictureList().isEmpty());
    EXPECT_EQ(dlg->fileModel()->rowCount(), 0);
    dlg->selectText();
    ASSERT_EQ(dlg->currentList().size(), 7);
    // The last row belongs to the second batch, so batches are listed in the order they were
    // added.
    EXPECT_EQ(cellText(*dlg, 6, filelist::NameColumn), QStringLiteral("second.pdf"));
    EXPECT_EQ(cellText(*dlg, 0, filelist::PagesColumn), QStringLiteral("2"));
}

// An empty or relative destination would write into the process's working
// folder: it is refused like a folder that cannot be written.
TEST_F(FileListTest, EmptyOrRelativeDestinationIsRefused)
{
    // The cases are an empty text, blanks only, and two spellings of a relative path. A new window
    // per case keeps the recorded questions apart.
    for (const char *destination : {"", "  ", "out", "./out"}) {
        auto dlg = window();
        load(*dlg, {pdf(QStringLiteral("a.pdf"))});
        dlg->findChild<QRadioButton *>(QStringLiteral("rbCustomFolder"))->setChecked(true);
        dlg->findChild<QLineEdit *>(QStringLiteral("leDstFilePath"))->setText(QString::fromLatin1(destination));
        dlg->convert();
        EXPECT_EQ(dlg->questions,
                  QStringList{QStringLiteral("You are not allowed to write it into that output folder.")})
            << destination;
        EXPECT_FALSE(dlg->isConverting());
        // Looks in the process's own working folder, which is where a relative or empty
        // destination would have ended up.
        EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("out"))));
        EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("a.txt"))));
    }
}

// The status line counts the files of the run; it is empty again after it.
TEST_F(FileListTest, StatusLineCountsTheRunsFiles)
{
    // Holding the first file keeps the text at "1 of 2"; with the quick engine it could have moved
    // on before it is read.
    auto dlg = window(true);
    load(*dlg, {pdf(QStringLiteral("a.pdf")), pdf(QStringLiteral("b.pdf"))});
    dlg->convert();
    EXPECT_EQ(dlg->statusLineText(), QStringLiteral("Converting 1 of 2"));
    dlg->convert(); // Stop
    ASSERT_TRUE(waitUntil([&] { return !dlg->convManager().isRunning(); }));
    // The line is cleared by events that follow the end of the worker, so they are handled before
    // it is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(dlg->statusLineText().isEmpty());
}

// Every control is reached by Tab in the order it is laid out; Escape leaves
// the window open; Ctrl+O adds files and Ctrl+Enter converts.
TEST_F(FileListTest, KeyboardReachesEveryControl)
{
    auto dlg = window();
    load(*dlg, {pdf(QStringLiteral("listed.pdf"))});
    dlg->show();
    // A widget receives the keyboard focus only in the active window, and offscreen there is no
    // window manager to activate it.
    QApplication::setActiveWindow(dlg.get());
    // Disabled controls (Remove without a selection) and the unchecked
    // radio button of the pair are passed over, as usual.
    const QStringList expected = {"btnHelp",     "btnWord",    "btnExcel",  "btnImage",      "btnPowerPoint",
                                  "btnHtml",     "btnEPUB",    "btnText",   "btnOCR",        "fileTable",
                                  "btnAddFiles", "btnOptions", "btnClear",  "btnAbout",      "rbSameFolder",
                                  "leDstFilePath",
                                  "btnOpen",     "btnConvert", "m_taobaoContact", "btnHelp"};
    auto *help = dlg->findChild<QWidget *>(QStringLiteral("btnHelp"));
    help->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int step = 0; step < expected.size(); ++step) {
        QWidget *focused = QApplication::focusWidget();
        // The name is noted before Tab is pressed, so the list starts with the first control. It
        // ends with btnHelp again, which proves that the order closes into a circle.
        visited.append(focused ? focused->objectName() : QStringLiteral("(none)"));
        QTest::keyClick(focused ? focused : dlg.get(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, expected);

    // A plain QDialog closes on Escape, so the window has to handle this key differently.
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    EXPECT_TRUE(dlg->isVisible());

    dlg->chosenFiles = {pdf(QStringLiteral("keys.pdf"))};
    QTest::keyClick(dlg.get(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(dlg->filters.size(), 1);
    ASSERT_TRUE(waitUntil([&] { return dlg->currentList().size() == 2; }));
    // Both rows are converted; the check on row 1 shows that the file added by the shortcut took
    // part.
    QTest::keyClick(dlg.get(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return !dlg->isConverting() && !dlg->convManager().isRunning(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(cellText(*dlg, 1, filelist::StatusColumn), QStringLiteral("keys.txt"));
    dlg->hide();
}

// Without a browser the address is shown where it can be copied.
TEST_F(FileListTest, HelpWithoutABrowserShowsTheAddress)
{
    auto dlg = window();
    dlg->browserStarts = false;
    // Both calls go through openUrl, which records the address and reports failure, so each has to
    // fall back to a message box.
    dlg->openHelpDoc();
    dlg->onWangWangBtn();
    ASSERT_EQ(dlg->opened.size(), 2);
    ASSERT_EQ(dlg->questions.size(), 2);
    EXPECT_TRUE(dlg->questions.at(0).contains(dlg->opened.at(0).toString()));
    EXPECT_TRUE(dlg->questions.at(1).contains(dlg->opened.at(1).toString()));
    dlg->browserStarts = true;
    dlg->openHelpDoc();
    // Once the browser starts, no further box appears and the count stays at 2.
    EXPECT_EQ(dlg->questions.size(), 2);
}

TEST(StartFiles, ArgumentsBecomeAbsolutePathsAndTravelInOneMessage)
{
    // The program name, the option and the empty argument are dropped. Relative names are joined
    // to the given folder and cleaned, so sub/../b.png becomes /home/u/b.png, while an absolute
    // path stays as it is.
    EXPECT_EQ(startup::filesFromArguments({"pdfvellix", "a.pdf", "--style", "sub/../b.png", "/x/c.tif", ""},
                                          QStringLiteral("/home/u")),
              (QStringList{"/home/u/a.pdf", "/home/u/b.png", "/x/c.tif"}));
    QStringList files;
    // Writes and reads back a message whose first path contains a blank, so blanks cannot serve as
    // the separator.
    EXPECT_TRUE(startup::readOpenFilesMessage(startup::openFilesMessage({"/a b/1.pdf", "/c.png"}), &files));
    EXPECT_EQ(files, (QStringList{"/a b/1.pdf", "/c.png"}));
    // Other texts may arrive over the same channel and must not be taken for a file list.
    EXPECT_FALSE(startup::readOpenFilesMessage(QStringLiteral("Duplicated Application Notification"), &files));
}

// Files named at start go to the list of their kind; pictures alone choose OCR.
TEST_F(FileListTest, OpenedFilesGoToTheListOfTheirKind)
{
    auto dlg = window();
    ASSERT_FALSE(dlg->isPictureKind());
    const QString a = pdf(QStringLiteral("open/a.pdf"));
    const QString p = picture(QStringLiteral("open/p.png"));
    // The text file is not created; its suffix alone is enough to have it counted as skipped.
    dlg->openFiles({a, p, QDir(m_folder).filePath(QStringLiteral("open/notes.txt"))});
    ASSERT_TRUE(waitUntil([&] { return dlg->currentList().size() == 1 && dlg->pictureList().size() == 1; }));
    // With at least one PDF among the files the window stays on the PDF list, and the picture
    // waits in the other one.
    EXPECT_FALSE(dlg->isPictureKind());
    EXPECT_TRUE(dlg->statusLineText().contains(QStringLiteral("1 file(s) skipped"))) << dlg->statusLineText().toStdString();

    auto pictures = window();
    pictures->openFiles({picture(QStringLiteral("open/q.jpg"))});
    // Checked before the picture has loaded: the switch to OCR is made by openFiles itself.
    EXPECT_TRUE(pictures->isPictureKind());
    ASSERT_TRUE(waitUntil([&] { return pictures->currentList().size() == 1; }));
}

// A second start with files hands them to the running window.
TEST_F(FileListTest, SecondStartHandsItsFilesToTheRunningWindow)
{
    auto dlg = window();
    SingleInstance channel(QDir(m_folder).filePath(QStringLiteral("handover/pdfvellix")));
    // Nobody else uses this name, so this process takes the part of the window that is already
    // running.
    ASSERT_FALSE(channel.isRunning());
    // Has to be set up before the second process starts, or its message would arrive with no one
    // to pass it on.
    startup::forwardOpenFiles(channel, *dlg);
    const QString a = pdf(QStringLiteral("handover/a.pdf"));

    QProcess second;
    // The probe program plays the second start. It gets the same channel name and the finished
    // message as its arguments.
    second.start(QStringLiteral(PDFVELLIX_PROBE_PATH),
                 {QDir(m_folder).filePath(QStringLiteral("handover/pdfvellix")), startup::openFilesMessage({a})});
    // waitUntil is used and not waitForFinished, because the channel in this process needs its
    // event loop running to take the message while the probe is still alive.
    ASSERT_TRUE(waitUntil([&] { return second.state() == QProcess::NotRunning; }));
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_TRUE(waitUntil([&] { return dlg->currentList().size() == 1; }));
    EXPECT_EQ(fieldText(dlg->currentList().first().sourcePath), QDir::toNativeSeparators(a));
}
