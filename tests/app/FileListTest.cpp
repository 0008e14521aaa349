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
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

// Pages are written as lines of the Text output; Html gets an index page.
// With waitForStop, the first page holds until a stop is requested.
class LineConverter : public Converter {
public:
    explicit LineConverter(bool waitForStop = false)
        : Converter(QCoreApplication::applicationDirPath())
        , m_waitForStop(waitForStop)
    {
    }

protected:
    bool convertPage(const ConvFileInfo &file, int, int pageNumber, const ConversionOptions &) override
    {
        while (m_waitForStop && !conv::stopIsRequested())
            QThread::msleep(5);
        if (textStream())
            textStream()->write(QByteArray("page ") + QByteArray::number(pageNumber) + '\n');
        if (OutputFormat(file.format) == OutputFormat::Html) {
            QFile index(QDir::fromNativeSeparators(fieldText(file.outputPath)) + QStringLiteral("/index.html"));
            return index.open(QIODevice::WriteOnly) && index.write("<html/>") > 0;
        }
        return true;
    }

private:
    bool m_waitForStop;
};

class DrivenDlg : public ConvClientDlg {
public:
    using ConvClientDlg::ConvClientDlg;
    using ConvClientDlg::dragEnterEvent;
    using ConvClientDlg::dropEvent;

    QStringList questions;
    // Answers in order; when none is left the first offered button of
    // Yes, Ok is pressed.
    std::deque<QMessageBox::StandardButton> answers;
    std::deque<QString> passwords; // an empty entry cancels the dialog
    int passwordPrompts = 0;
    QList<QUrl> opened;

    QStringList questionsWith(const QString &part) const { return questions.filter(part); }

protected:
    bool confirmExit() override { return true; }
    QMessageBox::StandardButton ask(QMessageBox::Icon, const QString &text,
                                    QMessageBox::StandardButtons buttons) override
    {
        questions.append(text);
        if (!answers.empty()) {
            const auto answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    }
    bool askPassword(QString &password) override
    {
        ++passwordPrompts;
        if (passwords.empty() || passwords.front().isEmpty()) {
            if (!passwords.empty())
                passwords.pop_front();
            return false;
        }
        password = passwords.front();
        passwords.pop_front();
        return true;
    }
    void openUrl(const QUrl &url) override { opened.append(url); }
};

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

QString cellText(const ConvClientDlg &window, int row, int column)
{
    return window.fileModel()->index(row, column).data(Qt::DisplayRole).toString();
}

class FileListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        apptest::clearSettings();
        m_folder = QDir(apptest::sandbox()).filePath(QStringLiteral("list-%1").arg(++s_counter));
        QDir().mkpath(m_folder);
        config.bDstFolderType = true; // outputs beside their sources
        config.iSelectedFormat = unsigned(OutputFormat::Text);
    }
    void TearDown() override
    {
        QDir(m_folder).removeRecursively();
        apptest::clearSettings();
    }

    QString pdf(const QString &relative, int pages = 1, bool encrypted = false)
    {
        const QString path = QDir(m_folder).filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        PdfBuilder builder;
        for (int page = 1; page <= pages; ++page)
            builder.addTextPage("Page " + std::to_string(page));
        if (encrypted)
            builder.encrypt("secret", "owner");
        EXPECT_TRUE(builder.save(path));
        return path;
    }
    QString picture(const QString &relative)
    {
        const QString path = QDir(m_folder).filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::white);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    std::unique_ptr<DrivenDlg> window(bool waitForStop = false)
    {
        return std::make_unique<DrivenDlg>(config, std::make_unique<LineConverter>(waitForStop));
    }
    static void load(DrivenDlg &window, const QStringList &paths)
    {
        const auto before = window.currentList().size();
        window.addPaths(paths);
        ASSERT_TRUE(waitUntil([&] { return window.currentList().size() > before; }));
    }
    static void runToTheEnd(DrivenDlg &window)
    {
        window.convert();
        ASSERT_TRUE(waitUntil([&] { return !window.isConverting() && !window.convManager().isRunning(); }));
        QCoreApplication::processEvents();
    }

    EnvConfig config;
    QString m_folder;
    static int s_counter;
};
int FileListTest::s_counter = 0;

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
    QFile(QDir(m_folder).filePath(QStringLiteral("tree/notes.txt"))).open(QIODevice::WriteOnly);
    const QString tree = QDir(m_folder).filePath(QStringLiteral("tree"));

    // Own files before subfolders; pictures walked once per suffix.
    EXPECT_EQ(filelist::collectDroppedFiles({tree}, false), (QStringList{a, c, b}));
    EXPECT_EQ(filelist::collectDroppedFiles({tree}, true), (QStringList{png, jpg, bmp}));
    EXPECT_EQ(filelist::collectDroppedFiles({a, png, QDir(m_folder).filePath(QStringLiteral("tree/notes.txt"))},
                                            false),
              QStringList{a});

    // A drop on the window adds the files through the loader.
    auto dlg = window();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(tree)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
    dlg->dragEnterEvent(&enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::LinkAction);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
    dlg->dropEvent(&drop);
    ASSERT_TRUE(waitUntil([&] { return dlg->currentList().size() == 3; }));
    EXPECT_EQ(cellText(*dlg, 2, filelist::NameColumn), QStringLiteral("b.PDF"));
    EXPECT_EQ(cellText(*dlg, 2, filelist::PagesColumn), QStringLiteral("1"));

    dlg->selectOCR();
    dlg->dropEvent(&drop);
    ASSERT_TRUE(waitUntil([&] { return dlg->currentList().size() == 3; }));
    EXPECT_EQ(cellText(*dlg, 0, filelist::NameColumn), QStringLiteral("p.png"));
    EXPECT_EQ(cellText(*dlg, 0, filelist::PagesColumn), QStringLiteral("1"));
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
    ASSERT_TRUE(file.resize(11 * 1024 * 1024));
    file.close();

    auto dlg = window();
    dlg->addPaths({big});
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
    QFile::resize(png, 11 * 1024 * 1024);
    dlg->addPaths({png});
    EXPECT_EQ(dlg->loadManager().loadingWindow(), loading.data());
    ASSERT_TRUE(waitUntil([&] { return dlg->currentList().size() == 1; }));
    EXPECT_EQ(cellText(*dlg, 0, filelist::PagesColumn), QStringLiteral("1"));
}

TEST_F(FileListTest, SamePathTwiceKeepsOneRow)
{
    const QString path = pdf(QStringLiteral("twice.pdf"), 4);
    auto dlg = window();
    load(*dlg, {path, path});
    dlg->addPaths({path});
    QCoreApplication::processEvents();
    ASSERT_TRUE(waitUntil([&] { return !dlg->loadManager().isRunning(); }));
    QCoreApplication::processEvents();
    ASSERT_EQ(dlg->currentList().size(), 1);
    EXPECT_EQ(cellText(*dlg, 0, filelist::ItemColumn), QStringLiteral("1"));
    EXPECT_EQ(cellText(*dlg, 0, filelist::PagesColumn), QStringLiteral("4"));
    EXPECT_EQ(cellText(*dlg, 0, filelist::SelectedColumn), QStringLiteral("All"));
    EXPECT_EQ(cellText(*dlg, 0, filelist::SizeColumn), filelist::sizeText(QFileInfo(path).size()));
    EXPECT_EQ(fieldText(dlg->currentList().at(0).sourcePath), QDir::toNativeSeparators(path));
}

TEST_F(FileListTest, LockedRowIsOpenedOnlyByTheRightPassword)
{
    auto dlg = window();
    load(*dlg, {pdf(QStringLiteral("locked.pdf"), 3, true)});
    EXPECT_EQ(cellText(*dlg, 0, filelist::PagesColumn), QStringLiteral("Unknown"));
    EXPECT_TRUE(dlg->rowAwaitsPassword(0));

    dlg->passwords = {QStringLiteral("wrong")};
    EXPECT_FALSE(dlg->promptRowPassword(0));
    EXPECT_TRUE(dlg->rowAwaitsPassword(0));
    dlg->passwords = {QString()};
    EXPECT_TRUE(dlg->promptRowPassword(0)); // cancelled: nothing changes
    EXPECT_TRUE(dlg->rowAwaitsPassword(0));
    dlg->passwords = {QStringLiteral("secret")};
    EXPECT_TRUE(dlg->promptRowPassword(0));
    EXPECT_FALSE(dlg->rowAwaitsPassword(0));
    EXPECT_EQ(cellText(*dlg, 0, filelist::PagesColumn), QStringLiteral("3"));
    EXPECT_EQ(fieldBytes(dlg->currentList().at(0).password), QByteArray("secret"));
}

TEST_F(FileListTest, PageTextOutOfRangeIsRefusedWhenTheSelectionMoves)
{
    auto dlg = window();
    load(*dlg, {pdf(QStringLiteral("six.pdf"), 6), pdf(QStringLiteral("one.pdf"))});
    dlg->fileTable()->selectRow(0);
    dlg->setPageText(QStringLiteral("2-5, 7"));
    EXPECT_EQ(cellText(*dlg, 0, filelist::SelectedColumn), QStringLiteral("2-5, 7"));
    dlg->fileTable()->selectRow(1);
    EXPECT_EQ(dlg->questions, QStringList{QStringLiteral("Selected page is out of range!")});
    EXPECT_EQ(cellText(*dlg, 0, filelist::SelectedColumn), QStringLiteral("All"));
    EXPECT_EQ(fieldBytes(dlg->currentList().at(0).pageRange), QByteArray("All"));

    dlg->fileTable()->selectRow(0);
    dlg->setPageText(QStringLiteral("2-5, 6"));
    dlg->fileTable()->selectRow(1);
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
    QTest::keyClick(dlg->fileTable(), Qt::Key_Delete);
    EXPECT_EQ(dlg->currentList().size(), 3);

    QTest::keyClick(dlg->fileTable(), Qt::Key_Delete);
    EXPECT_EQ(dlg->questions.size(), 2);
    EXPECT_EQ(dlg->questions.last(), QStringLiteral("Are you sure to remove the selected items from the list?"));
    ASSERT_EQ(dlg->currentList().size(), 2);
    EXPECT_EQ(dlg->pdfList().size(), 2);
    EXPECT_EQ(cellText(*dlg, 0, filelist::ItemColumn), QStringLiteral("1"));
    EXPECT_EQ(cellText(*dlg, 0, filelist::NameColumn), QStringLiteral("b.pdf"));
    EXPECT_EQ(cellText(*dlg, 1, filelist::ItemColumn), QStringLiteral("2"));
    EXPECT_FALSE(dlg->findChild<QPushButton *>(QStringLiteral("btnRemove"))->isEnabled());
}

TEST_F(FileListTest, ConvertedHtmlRowWhoseOutputVanishedTurnsReadyOnHover)
{
    config.iSelectedFormat = unsigned(OutputFormat::Html);
    auto dlg = window();
    dlg->resize(800, 500);
    dlg->show();
    load(*dlg, {pdf(QStringLiteral("web.pdf"))});
    runToTheEnd(*dlg);
    EXPECT_EQ(cellText(*dlg, 0, filelist::StatusColumn), QStringLiteral("web/index.html"));
    EXPECT_TRUE(dlg->outputReachable(0));

    QTableView *table = dlg->fileTable();
    const QPoint link = table->visualRect(dlg->fileModel()->index(0, filelist::StatusColumn)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, link);
    ASSERT_EQ(dlg->opened.size(), 1);
    EXPECT_EQ(dlg->opened.first(), QUrl::fromLocalFile(QDir(m_folder).filePath(QStringLiteral("web/index.html"))));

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
    dlg->passwords = {QString()};
    runToTheEnd(*dlg);
    EXPECT_EQ(dlg->passwordPrompts, 1);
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
    dlg->passwords = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("secret")};
    runToTheEnd(*dlg);
    EXPECT_EQ(dlg->passwordPrompts, 3);
    EXPECT_EQ(dlg->questions, QStringList{QStringLiteral("Conversion Finished. Total = 1, Skipped = 1.")});
}

TEST_F(FileListTest, StopDuringTheFirstRowReadiesTheRestWithoutSummary)
{
    auto dlg = window(true);
    load(*dlg, {pdf(QStringLiteral("a.pdf")), pdf(QStringLiteral("b.pdf")), pdf(QStringLiteral("c.pdf"))});
    dlg->convert();
    ASSERT_TRUE(dlg->isConverting());
    EXPECT_EQ(cellText(*dlg, 1, filelist::StatusColumn), QStringLiteral("Waiting"));
    QPushButton *button = dlg->findChild<QPushButton *>(QStringLiteral("btnConvert"));
    EXPECT_EQ(button->text(), QStringLiteral("Stop"));
    ASSERT_TRUE(waitUntil([&] {
        return dlg->fileModel()->index(0, filelist::StatusColumn).data(Qt::EditRole).typeId() == QMetaType::Int;
    }));
    dlg->convert();
    ASSERT_TRUE(waitUntil([&] { return FileStatus(dlg->currentList().at(0).status) == FileStatus::Stopped; }));
    EXPECT_EQ(cellText(*dlg, 0, filelist::StatusColumn), QStringLiteral("Has Stopped"));
    EXPECT_EQ(cellText(*dlg, 1, filelist::StatusColumn), QString());
    EXPECT_EQ(cellText(*dlg, 2, filelist::StatusColumn), QString());
    EXPECT_EQ(FileStatus(dlg->currentList().at(2).status), FileStatus::Ready);
    EXPECT_TRUE(dlg->questions.isEmpty());
    EXPECT_EQ(button->text(), QStringLiteral("Convert"));
    EXPECT_FALSE(QFileInfo::exists(QDir(m_folder).filePath(QStringLiteral("a.txt"))));
}

TEST_F(FileListTest, ConvertedListAnsweredNoStartsNothing)
{
    auto dlg = window();
    load(*dlg, {pdf(QStringLiteral("a.pdf")), pdf(QStringLiteral("b.pdf"))});
    runToTheEnd(*dlg);
    ASSERT_EQ(dlg->questions.size(), 1);

    dlg->answers = {QMessageBox::No};
    dlg->convert();
    EXPECT_FALSE(dlg->isConverting());
    EXPECT_FALSE(dlg->convManager().isRunning());
    EXPECT_EQ(dlg->questions.size(), 2);
    EXPECT_EQ(dlg->findChild<QPushButton *>(QStringLiteral("btnConvert"))->text(), QStringLiteral("Convert"));
    EXPECT_EQ(cellText(*dlg, 1, filelist::StatusColumn), QStringLiteral("b.txt"));

    // Yes converts both again beside the earlier outputs.
    runToTheEnd(*dlg);
    EXPECT_EQ(cellText(*dlg, 0, filelist::StatusColumn), QStringLiteral("a (1).txt"));
    EXPECT_EQ(dlg->questions.last(), QStringLiteral("Conversion Finished. Total = 2, Successed = 2."));
}

// The write test must not touch a user's file, whatever its name.
TEST_F(FileListTest, WriteTestLeavesTheUsersFilesAlone)
{
    const QString source = pdf(QStringLiteral("doc.pdf"));
    QFile userFile(source + QStringLiteral("_testfile.txt"));
    ASSERT_TRUE(userFile.open(QIODevice::WriteOnly));
    userFile.write("keep me");
    userFile.close();
    const QStringList before = QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    EXPECT_TRUE(filelist::folderIsWritable(m_folder));
    EXPECT_FALSE(filelist::folderIsWritable(QDir(m_folder).filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(filelist::folderIsWritable(source));
    EXPECT_EQ(QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);

    auto dlg = window();
    load(*dlg, {source});
    runToTheEnd(*dlg);
    ASSERT_TRUE(userFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(userFile.readAll(), QByteArray("keep me"));
    EXPECT_EQ(cellText(*dlg, 0, filelist::StatusColumn), QStringLiteral("doc.txt"));
}

// A row whose destination folder cannot be prepared fails on its own; it
// never takes the result of the row before it.
TEST_F(FileListTest, RowWithoutDestinationFailsAndTheRunGoesOn)
{
    auto dlg = window();
    load(*dlg, {pdf(QStringLiteral("a.pdf")), pdf(QStringLiteral("gone/b.pdf")), pdf(QStringLiteral("c.pdf"))});
    ASSERT_TRUE(QDir(QDir(m_folder).filePath(QStringLiteral("gone"))).removeRecursively());
    dlg->answers = {QMessageBox::No}; // do not create the missing folder
    runToTheEnd(*dlg);
    EXPECT_EQ(dlg->questions,
              (QStringList{QStringLiteral("The specified path does not exist. Do you want to create it?"),
                           QStringLiteral("The folder where the output file is saved can`t be created. Please run "
                                          "the program again."),
                           QStringLiteral("Conversion Finished. Total = 3, Successed = 2, Failed = 1.")}));
    EXPECT_EQ(cellText(*dlg, 0, filelist::StatusColumn), QStringLiteral("a.txt"));
    EXPECT_EQ(cellText(*dlg, 1, filelist::StatusColumn), QStringLiteral("Error"));
    EXPECT_EQ(cellText(*dlg, 2, filelist::StatusColumn), QStringLiteral("c.txt"));
}

TEST_F(FileListTest, ClearAsksAndEmptiesBothViews)
{
    auto dlg = window();
    load(*dlg, {pdf(QStringLiteral("a.pdf"))});
    dlg->answers = {QMessageBox::No};
    dlg->clearItems();
    EXPECT_EQ(dlg->currentList().size(), 1);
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
    table->clearSelection();
    QCoreApplication::processEvents();
    const QImage before = table->horizontalHeader()->grab().toImage();
    table->selectRow(0);
    table->setCurrentIndex(table->model()->index(0, filelist::PagesColumn));
    QCoreApplication::processEvents();
    EXPECT_EQ(table->horizontalHeader()->grab().toImage(), before) << "bold labels no longer fit their columns";
}
