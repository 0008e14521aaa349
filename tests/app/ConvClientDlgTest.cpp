/*
 * Builds the real main window in the test process and checks what a user would meet: texts,
 * pressed and enabled buttons, file lists, painted pixels and the settings left behind. A typical
 * test fills an EnvConfig, builds a TestDlg on it, calls the window's methods directly and reads
 * the widgets back by object name. Tests of the interface language store a language number first
 * and let the application object load it, because its translators live there and not in the
 * window. Settings and application object are shared by the tests, so the fixture clears the
 * settings around its tests and changes to the application are undone at their end. Drawing is
 * checked by grabbing widgets into a QImage and looking at pixel colours.
 */
#include "AboutDlg.h"
#include "AppTestEnvironment.h"
#include "ConvClientApp.h"
#include "ConvClientDlg.h"
#include "ConvManager.h"
#include "Converter.h"
#include "EnvConfig.h"
#include "ItemTableView.h"
#include "Languages.h"
#include "PdfBuilder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStyle>
#include <QStandardPaths>
#include <QTableView>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The exit question answered by the test instead of a message box.
class TestDlg : public ConvClientDlg {
public:
    using ConvClientDlg::ConvClientDlg;
    // Counts the calls, so a test can also prove that no question was asked.
    int questions = 0;
    // What confirmExit() returns: true lets the window close, false keeps it open.
    bool answer = true;

protected:
    bool confirmExit() override
    {
        ++questions;
        return answer;
    }
};

// Makes a list record from a path alone. The file need not exist as long as the record is only
// listed; the conversion test below writes a real document and replaces the page count of 3.
ConvFileInfo recordFor(const QString &path)
{
    ConvFileInfo record = makeConvFileInfo();
    setField(record.sourcePath, path);
    record.pageCount = 3;
    return record;
}

// findChild() searches the whole widget tree and gives null for an unknown name or another widget
// type. Callers use the result directly, so the names here must match the window's object names.
QPushButton *button(QWidget &window, const char *name)
{
    return window.findChild<QPushButton *>(QString::fromLatin1(name));
}

// The main window in an interface language, shown and laid out.
class ShownWindow {
public:
    // The language is in force before the window is built, and the events are processed once after
    // show(), so that widths measured by a test are those of the finished layout.
    explicit ShownWindow(int language) : m_language(language)
    {
        if (!m_language.config())
            return;
        m_window = std::make_unique<TestDlg>(*m_language.config());
        m_window->show();
        QCoreApplication::processEvents();
    }
    // Null when the settings could not be loaded.
    TestDlg *window() const { return m_window.get(); }

private:
    // Must stay declared before m_window: members are destroyed in reverse order, so the window
    // goes while the config it refers to still exists.
    apptest::InterfaceLanguage m_language;
    std::unique_ptr<TestDlg> m_window;
};

// ASSERT_TRUE returns from the function it stands in, which is why this helper returns void. A
// failed open marks the running test as failed but does not stop it.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

class MainWindowTest : public ::testing::Test {
protected:
    // Cleared before and after, so a test starts from the defaults whatever ran earlier and leaves
    // no stored values to tests outside this fixture.
    void SetUp() override { apptest::clearSettings(); }
    void TearDown() override { apptest::clearSettings(); }
    // GoogleTest builds a new fixture for every test, so changes to this object never reach the
    // next one. Tests that go through ConvClientApp use the application's config instead.
    EnvConfig config;
};

// One stored number, the format the window must choose for it, and the object name of the button
// that must then be held down.
struct StoredFormatCase {
    unsigned stored;
    OutputFormat selected;
    const char *button;
};

TEST_F(MainWindowTest, RestoresTheStoredFormat)
{
    // 1, 2, 64 and 128 each select a format. 3 combines two of them, 0 holds none and 512 is not
    // taken either; these three end at Word, so an odd stored value still leaves one format
    // selected.
    const StoredFormatCase cases[] = {
        {1, OutputFormat::Word, "btnWord"},     {2, OutputFormat::Excel, "btnExcel"},
        {3, OutputFormat::Word, "btnWord"},     {0, OutputFormat::Word, "btnWord"},
        {64, OutputFormat::Text, "btnText"},    {128, OutputFormat::Ocr, "btnOCR"},
        {512, OutputFormat::Word, "btnWord"},
    };
    for (const StoredFormatCase &c : cases) {
        // The window picks its format while it is constructed, so the field has to be set before
        // the next line.
        config.iSelectedFormat = c.stored;
        TestDlg window(config);
        EXPECT_EQ(window.selectedFormat(), c.selected) << c.stored;
        EXPECT_TRUE(button(window, c.button)->isDown()) << c.stored;
        // One other button must be up, which catches a window with two buttons pressed. For the
        // stored 3, Word is down and Excel must be up although its bit is set as well.
        EXPECT_FALSE(button(window, c.selected == OutputFormat::Word ? "btnExcel" : "btnWord")->isDown());
    }
}

// One table serves two lists: Word and Excel show the PDF list, Ocr the picture list. Along the
// test the current list holds 2, 0, 1 and then 2 records again, so switching must swap the lists
// without emptying the hidden one.
TEST_F(MainWindowTest, SwitchingBetweenPdfAndPictureFormatsKeepsBothLists)
{
    TestDlg window(config);
    window.selectWord();
    window.appendLoadedItems({recordFor(QStringLiteral("/docs/a.pdf")), recordFor(QStringLiteral("/docs/b.pdf"))});
    EXPECT_EQ(window.fileTable()->model()->rowCount(), 2);

    window.selectOCR();
    EXPECT_TRUE(window.currentList().isEmpty());
    EXPECT_EQ(window.fileTable()->model()->rowCount(), 0);
    // isVisibleTo() tells whether the group would be visible if the window were shown. isVisible()
    // would be false in any case here, since this window never is.
    EXPECT_TRUE(window.findChild<QWidget *>(QStringLiteral("groupBoxLang"))->isVisibleTo(&window));
    window.appendLoadedItems({recordFor(QStringLiteral("/scans/page.png"))});

    window.selectExcel();
    ASSERT_EQ(window.currentList().size(), 2);
    EXPECT_EQ(fieldText(window.currentList().at(1).sourcePath), QStringLiteral("/docs/b.pdf"));
    EXPECT_FALSE(window.findChild<QWidget *>(QStringLiteral("groupBoxLang"))->isVisibleTo(&window));

    // Word and Excel are the same kind: the list stays as it is.
    window.selectWord();
    EXPECT_EQ(window.currentList().size(), 2);
    EXPECT_EQ(window.pdfList().size(), 2);
    ASSERT_EQ(window.pictureList().size(), 1);
    EXPECT_EQ(fieldText(window.pictureList().at(0).sourcePath), QStringLiteral("/scans/page.png"));
}

TEST_F(MainWindowTest, SkinAndConvertWidthFollowTheLanguage)
{
    // Among these four languages only 2 takes the second style sheet and only 5 the wider button,
    // so the skin and the width are two separate choices.
    struct SkinCase {
        int language;
        const char *sheet;
        int convertWidth;
    } cases[] = {{0, ":/res/a.css", 180}, {2, ":/res/b.css", 180}, {3, ":/res/a.css", 180}, {5, ":/res/a.css", 220}};
    for (const SkinCase &c : cases) {
        config.iProgramLanguage = c.language;
        TestDlg window(config);
        EXPECT_EQ(window.skinResource(), QString::fromLatin1(c.sheet));
        QFile sheet(QString::fromLatin1(c.sheet));
        // A file that is not open reads as empty text, which would equal the style sheet of a
        // window without a skin. The assertion keeps that from passing.
        ASSERT_TRUE(sheet.open(QIODevice::ReadOnly)) << c.sheet;
        EXPECT_EQ(window.styleSheet(), QString::fromUtf8(sheet.readAll()));
        // Together the two checks pin the width exactly: at least 180 and less than 181 leaves
        // only 180.
        EXPECT_GE(button(window, "btnConvert")->minimumWidth(), c.convertWidth);
        EXPECT_LT(button(window, "btnConvert")->minimumWidth(), c.convertWidth + 1);
    }
}

TEST_F(MainWindowTest, ClosingAsksOnlyWhenAListHoldsFiles)
{
    {
        TestDlg window(config);
        window.reject();
        EXPECT_EQ(window.questions, 0);
    }
    {
        // Pictures kept for Ocr while Word is shown still count.
        config.iSelectedFormat = 128;
        TestDlg window(config);
        // The window opened in Ocr, so this record lands in the picture list, which the next line
        // takes out of view.
        window.appendLoadedItems({recordFor(QStringLiteral("/scans/page.png"))});
        window.selectWord();
        window.answer = false;
        // The window writes into this same object, so setting the field to 0 makes a write by
        // reject() visible: it stays 0 after the answer no and becomes 1, Word's number, after
        // yes.
        config.iSelectedFormat = 0;
        window.reject();
        EXPECT_EQ(window.questions, 1);
        // Staying open writes nothing.
        EXPECT_EQ(config.iSelectedFormat, 0u);
        window.answer = true;
        window.reject();
        EXPECT_EQ(window.questions, 2);
        EXPECT_EQ(config.iSelectedFormat, 1u);
    }
}

// The state travels in two steps: closing puts it into config, and save() puts config into the
// settings. Both flags set here come back false, while the folder choice, the two paths and the
// format survive.
TEST_F(MainWindowTest, ClosingWritesTheWindowStateAndClearsOcrInPdf)
{
    config.bApplyOCRInPDF = true;
    config.bApplyWatermark = true;
    config.bDstFolderType = true;
    config.sDstFolderPath = QStringLiteral("D:\\out");
    config.sLastOpenedFolder = QStringLiteral("/home/user/in");
    config.iSelectedFormat = 16;
    {
        TestDlg window(config);
        // The box has to start ticked, otherwise the false read back below would say nothing about
        // clearing. Reading the property by name spares the test the widget's class.
        EXPECT_TRUE(window.findChild<QWidget *>(QStringLiteral("cbOCRInPDF"))->property("checked").toBool());
        window.reject();
    }
    ASSERT_TRUE(config.save());
    // A second object is loaded, so the values compared come from the settings and not from what
    // config still holds in memory.
    EnvConfig stored;
    ASSERT_TRUE(stored.load());
    EXPECT_FALSE(stored.bApplyOCRInPDF);
    EXPECT_FALSE(stored.bApplyWatermark);
    EXPECT_TRUE(stored.bDstFolderType);
    EXPECT_EQ(stored.sDstFolderPath, QStringLiteral("D:\\out"));
    EXPECT_EQ(stored.sLastOpenedFolder, QStringLiteral("/home/user/in"));
    EXPECT_EQ(stored.iSelectedFormat, 16u);
}

TEST_F(MainWindowTest, EmptyDestinationShowsTheDocumentsFolder)
{
    TestDlg window(config);
    const QString shown = window.findChild<QWidget *>(QStringLiteral("leDstFilePath"))->property("text").toString();
    // Checked apart from the comparison: should Qt find no documents folder, both sides there
    // would be empty and equal.
    EXPECT_FALSE(shown.isEmpty());
    // The field may show the platform's own separators, backslashes on Windows, while
    // QStandardPaths returns forward slashes, so the text is converted before it is compared.
    EXPECT_EQ(QDir::fromNativeSeparators(shown),
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

// The engine owns its working folder; the window neither makes nor empties
// it, so files of another conversion running at the same time survive.
TEST_F(MainWindowTest, WindowLeavesTheWorkingFolderToTheEngine)
{
    const QString folder = Converter::temporaryFolder();
    // The folder lies in this run's sandbox, not in the user's temporary folder.
    EXPECT_TRUE(folder.startsWith(apptest::sandbox()));
    // Begins without the folder, so if it exists inside the next block, the window must have made
    // it.
    QDir(folder).removeRecursively();
    {
        TestDlg window(config);
        EXPECT_FALSE(QFileInfo::exists(folder));
    }
    QDir().mkpath(folder);
    // File names are appended straight to the folder, so temporaryFolder() has to end with a
    // separator.
    touch(folder + QStringLiteral("other-run.png"));
    {
        TestDlg window(config);
        // Written while the window lives, so its destructor meets one file older than the window
        // and one younger; both must remain.
        touch(folder + QStringLiteral("part.xml"));
    }
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("other-run.png")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("part.xml")));
    QDir(folder).removeRecursively();
}

TEST_F(MainWindowTest, OptionsButtonIsEnabledAndConvertNeedsFiles)
{
    TestDlg window(config);
    EXPECT_TRUE(button(window, "btnOptions")->isEnabled());
    // Convert depends on the current list: it is off while the list is empty and comes on with the
    // first appended record, without any further call.
    EXPECT_FALSE(button(window, "btnConvert")->isEnabled());
    EXPECT_FALSE(button(window, "btnOpenExplorer")->isVisibleTo(&window));
    window.appendLoadedItems({recordFor(QStringLiteral("/docs/a.pdf"))});
    EXPECT_TRUE(button(window, "btnConvert")->isEnabled());
    EXPECT_TRUE(button(window, "btnClear")->isEnabled());
}

// An engine whose pages take a while, so a conversion is surely running.
class SlowConverter : public Converter {
public:
    SlowConverter() : Converter(QCoreApplication::applicationDirPath()) {}

protected:
    // The output steps report success without writing anything; only the time spent in the page
    // loop matters to the test below.
    bool beginOutput(const ConvFileInfo &, const ConversionOptions &) override { return true; }
    bool convertPage(const ConvFileInfo &, int, int, const ConversionOptions &) override
    {
        // 400 pages of at least 20 ms each take 8 seconds or more, far longer than the moment
        // between start() and reject() in the test.
        QThread::msleep(20);
        return true;
    }
    bool finishOutput(const ConvFileInfo &) override { return true; }
    void abandonOutput(const ConvFileInfo &) override {}
};

// A window closed while the worker converts stops it and waits for its
// thread, so neither the window nor the worker goes away under a running
// conversion. Closing right after the start also covers a worker that has
// not begun its file yet.
TEST_F(MainWindowTest, ClosingDuringAConversionStopsTheWorker)
{
    const QString folder = QDir(apptest::sandbox()).filePath(QStringLiteral("long"));
    QDir().mkpath(folder);
    PdfBuilder longDocument;
    for (int page = 1; page <= 400; ++page)
        longDocument.addTextPage("Page " + std::to_string(page));
    const QString source = folder + QStringLiteral("/long.pdf");
    ASSERT_TRUE(longDocument.save(source));

    ConvFileInfo file = recordFor(source);
    // Replaces the 3 set by recordFor(), so that the record and the saved document agree.
    file.pageCount = 400;
    file.format = std::uint8_t(OutputFormat::Text);
    setField(file.pageRange, QByteArray("All"));
    setField(file.outputName, QStringLiteral("long.txt"));
    setField(file.outputPath, folder + QStringLiteral("/long.txt"));

    auto window = std::make_unique<TestDlg>(config, std::make_unique<SlowConverter>());
    // The worker belongs to the window, so this reference is valid only until window.reset(); its
    // state and result are read before that.
    ConvManager &worker = window->convManager();
    ASSERT_TRUE(worker.start(file, makeConversionOptions()));
    // The file went straight to the worker, so both lists are empty, and the preset answer is yes
    // in any case. reject() returns only once the worker has stopped, which is why the checks
    // follow without waiting.
    window->reject();
    EXPECT_FALSE(worker.isRunning());
    EXPECT_EQ(worker.result(), int(ConvStopped));
    window.reset();
}

// Qt's own texts (standard buttons) follow the program language too.
TEST_F(MainWindowTest, QtsOwnTextsFollowTheProgramLanguage)
{
    ConvClientApp *app = ConvClientApp::instance();
    ASSERT_NE(app, nullptr);
    const QString catalogues = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Qt's translations can be missing although its libraries are installed, so their absence
    // skips the test instead of failing it.
    if (!QFileInfo::exists(QDir(catalogues).filePath(QStringLiteral("qtbase_de.qm"))))
        GTEST_SKIP() << "Qt's German catalogue is not installed";
    // The order ends with English, so the last step also proves that the catalogue of the step
    // before no longer answers: with the Chinese one still in force, "Cancel" would not come back.
    const std::pair<int, const char *> cases[] = {{5, "Abbrechen"}, {3, "取消"}, {0, "Cancel"}};
    for (const auto &[language, cancel] : cases) {
        // loadConfig() takes the language from the stored settings, so the number has to be
        // written before each load.
        QSettings().setValue(QStringLiteral("iProgramLanguage"), language);
        ASSERT_TRUE(app->loadConfig());
        // The context has to be the one Qt uses for its own button texts; under an unknown context
        // translate() returns the source text, and only the English step would pass.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(cancel)) << language;
        app->releaseConfig();
    }
}

// The selected catalogue is applied; languages without a catalogue in the
// bundle fall back to the source texts.
TEST_F(MainWindowTest, TranslationFollowsTheProgramLanguage)
{
    ConvClientApp *app = ConvClientApp::instance();
    ASSERT_NE(app, nullptr);
    // 11 is a valid number without a catalogue, while 40 is out of range and comes back as 12.
    // Both must report no translator and show "Convert".
    struct TranslationCase {
        int language;
        const char *convert;
        bool installed;
        int loaded; // a stored language out of range comes back in range
    } cases[] = {{3, "转换", true, 3}, {5, "Konvertieren", true, 5}, {11, "Convert", false, 11},
                 {40, "Convert", false, 12}};
    for (const TranslationCase &c : cases) {
        QSettings().setValue(QStringLiteral("iProgramLanguage"), c.language);
        ASSERT_TRUE(app->loadConfig());
        EXPECT_EQ(app->language(), c.loaded);
        EXPECT_EQ(app->translatorInstalled(), c.installed) << c.language;
        {
            // The window refers to the application's config, so it lives in a block of its own and
            // is gone before releaseConfig() runs.
            TestDlg window(*app->config());
            EXPECT_EQ(button(window, "btnConvert")->text(), QString::fromUtf8(c.convert)) << c.language;
        }
        app->releaseConfig();
        EXPECT_EQ(app->config(), nullptr);
    }
    // Leaves the shared application object at language 0 instead of the 12 of the last case.
    QSettings().setValue(QStringLiteral("iProgramLanguage"), 0);
    ASSERT_TRUE(app->loadConfig());
    app->releaseConfig();
}

// applyChangedOptions() is given the language that was in force before, while config already holds
// the new one. The steps are 0 to 5, which changes no text, and 5 to 3, which retranslates the
// open window.
TEST_F(MainWindowTest, ChangingToAnOfferedLanguageAppliesItAtOnce)
{
    ConvClientApp *app = ConvClientApp::instance();
    ASSERT_TRUE(app->loadConfig());
    {
        TestDlg window(*app->config());
        EXPECT_EQ(button(window, "btnConvert")->text(), QStringLiteral("Convert"));
        app->config()->iProgramLanguage = 5; // not offered: waits for the next start
        window.applyChangedOptions(0);
        EXPECT_EQ(button(window, "btnConvert")->text(), QStringLiteral("Convert"));
        app->config()->iProgramLanguage = 3;
        window.applyChangedOptions(5);
        EXPECT_EQ(button(window, "btnConvert")->text(), QStringLiteral("转换"));
        EXPECT_EQ(window.windowTitle(), QStringLiteral("PdfVellix"));
    }
    // The translator for 3 sits in the application and would outlive this window. Language 0 is
    // set and loaded while the config still exists; afterwards it is released.
    app->config()->iProgramLanguage = 0;
    app->loadTranslator();
    app->releaseConfig();
}

// Every column header is shown whole, in English and in German, whose
// texts are longer than the English ones the columns were designed for; the
// columns together still fit the list, so Status is not pushed out.
TEST_F(MainWindowTest, EveryHeaderFitsItsColumn)
{
    const struct {
        int language;
        const char *pagesHeader;
    } cases[] = {{0, "Total Pages"}, {5, "Seiten gesamt"}};
    for (const auto &c : cases) {
        const ShownWindow shown(c.language);
        ASSERT_NE(shown.window(), nullptr);
        TestDlg &window = *shown.window();
        const QHeaderView *header = window.fileTable()->horizontalHeader();
        const QAbstractItemModel *model = window.fileTable()->model();
        // Proves that the translation is in force; otherwise the German case would measure the
        // shorter English texts and pass for the wrong reason.
        ASSERT_EQ(model->headerData(filelist::PagesColumn, Qt::Horizontal).toString(),
                  QString::fromUtf8(c.pagesHeader));
        const QFontMetrics metrics(header->font());
        // The style keeps its header margin on both sides of the text. With a margin of 4, a text
        // 60 pixels wide needs a column of at least 68.
        const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int column = 0; column < header->count(); ++column) {
            const QString text = model->headerData(column, Qt::Horizontal).toString();
            EXPECT_LE(metrics.horizontalAdvance(text) + margins, header->sectionSize(column))
                << c.language << ": " << qPrintable(text);
        }
        // length() is the sum of all column widths. The viewport is the area left for them inside
        // the table's frame and beside a vertical scroll bar.
        EXPECT_LE(header->length(), window.fileTable()->viewport()->width()) << c.language;
    }
}

// The drop hint's bluish-grey ink on the white list.
bool isHintInk(const QImage &shot, int x, int y)
{
    const QColor colour = shot.pixelColor(x, y);
    // White (255, 255, 255) fails on red, and a neutral grey such as (128, 128, 128) fails because
    // its blue is not above 140. A bluish (120, 135, 150) passes, as 150 is more than 132.
    return colour.red() < 235 && colour.blue() > colour.red() + 12;
}

// Searches from the bottom upwards and stops at the first row with ink, so it finds the lowest
// part of the hint. The result -1 means that nothing was drawn.
int lowestHintInkRow(const QImage &shot)
{
    for (int y = shot.height() - 1; y >= 0; --y)
        for (int x = 0; x < shot.width(); ++x)
            if (isHintInk(shot, x, y))
                return y;
    return -1;
}

// The leftmost and rightmost columns of ink in the rows top..bottom;
// {-1, -1} without ink.
std::pair<int, int> hintInkColumns(const QImage &shot, int top, int bottom)
{
    // -1 stands for no ink so far. Hits at the columns 40, 12 and 90 move left to 40, 12, 12 and
    // right to 40, 40, 90; right needs no special first case, since every column is above -1.
    int left = -1, right = -1;
    // The caller subtracts from the lowest ink row, so top can be negative and is raised to 0.
    // bottom is used as it is and must lie inside the picture.
    for (int y = std::max(0, top); y <= bottom; ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (!isHintInk(shot, x, y))
                continue;
            left = left < 0 ? x : std::min(left, x);
            right = std::max(right, x);
        }
    }
    return {left, right};
}

// The empty list's hint is drawn from the catalogue of the interface
// language, for the PDF and the picture lists, and goes with the first row.
TEST_F(MainWindowTest, DropHintIsDrawnInTheInterfaceLanguage)
{
    const struct {
        int language;
        unsigned format;
        const char *hint;
    } cases[] = {{0, 1, "Drop PDF files here"},      {0, 128, "Drop pictures here"},
                 {5, 1, "PDF-Dateien hier ablegen"}, {5, 128, "Bilder hier ablegen"},
                 {3, 1, "将 PDF 文件拖放到此处"}};
    for (const auto &c : cases) {
        apptest::InterfaceLanguage language(c.language);
        ASSERT_NE(language.config(), nullptr);
        // Set before the window is built, because the format decides whether the PDF or the
        // picture list, and so which hint, is shown.
        language.config()->iSelectedFormat = c.format;
        TestDlg window(*language.config());
        auto *table = qobject_cast<ItemTableView *>(window.fileTable());
        ASSERT_NE(table, nullptr);
        const QString hint = QString::fromUtf8(c.hint);
        EXPECT_EQ(table->dropHint(), hint);
        window.show();
        QCoreApplication::processEvents();
        // The drawn line is as wide as the translated hint.
        QFont font = table->viewport()->font();
        // Weight and pixel size must match the font the hint is painted with. Whoever changes the
        // painting has to change these two lines as well.
        font.setBold(true);
        font.setPixelSize(14);
        const int drawnWidth = QFontMetrics(font).horizontalAdvance(hint);
        const QImage empty = table->viewport()->grab().toImage();
        const int bottom = lowestHintInkRow(empty);
        ASSERT_GE(bottom, 0) << c.hint;
        // The lowest rows of ink are the text line, under the picture.
        const int top = bottom - 10;
        const auto [left, right] = hintInkColumns(empty, top, bottom);
        // Ink from column 100 to 239 is 140 pixels wide. The measured advance also counts the
        // blank edges of the first and last letters, and pale edge pixels do not count as ink,
        // hence the tolerance of 6.
        EXPECT_NEAR(right - left + 1, drawnWidth, 6) << c.hint;

        window.appendLoadedItems({recordFor(QString::fromLatin1(c.format == 128 ? "/scans/a.png" : "/docs/a.pdf"))});
        EXPECT_TRUE(table->dropHint().isEmpty());
        // Looks through the same band of rows as before, where any remaining ink of the hint would
        // give a column of 0 or more.
        EXPECT_EQ(hintInkColumns(table->viewport()->grab().toImage(), top, bottom).first, -1) << c.hint;
    }
}

// The format buttons' pictures carry no caption: the window writes each
// button's translated name under its picture, small enough to fit.
TEST_F(MainWindowTest, FormatCaptionsAreWrittenInTheInterfaceLanguage)
{
    const struct {
        int language;
        const char *image;
    } cases[] = {{0, "Image"}, {1, "이미지"},   {2, "画像"},   {3, "图片"},     {4, "圖片"},      {5, "Bild"},
                 {6, "Image"}, {7, "Imagen"}, {8, "Imagem"}, {9, "Immagine"}, {10, "Afbeelding"}};
    // Only the Image caption is compared word for word; all eight buttons are checked for having a
    // text that fits.
    const char *const buttons[] = {"btnWord", "btnExcel", "btnImage", "btnPowerPoint",
                                   "btnHtml", "btnEPUB",  "btnText",  "btnOCR"};
    for (const auto &c : cases) {
        const ShownWindow shown(c.language);
        ASSERT_NE(shown.window(), nullptr);
        TestDlg &window = *shown.window();
        EXPECT_EQ(button(window, "btnImage")->text(), QString::fromUtf8(c.image)) << c.language;
        for (const char *name : buttons) {
            const QPushButton *format = button(window, name);
            // An empty text has a width of 0 and would pass the width check, so it is ruled out
            // first.
            ASSERT_FALSE(format->text().isEmpty()) << c.language << " " << name;
            EXPECT_LE(QFontMetrics(format->font()).horizontalAdvance(format->text()), format->width())
                << c.language << " " << name << ": " << qPrintable(format->text());
        }
    }
}

// Renders the window: the skin's pictures come from the resource bundle, so
// the header shows the skin's colours rather than the platform's grey.
// Set PDFVELLIX_SCREENSHOTS to a folder to keep the pictures for a look.
TEST_F(MainWindowTest, RendersWithTheSkinPictures)
{
    struct RenderCase {
        const char *name;
        int language;
        unsigned format;
    } cases[] = {{"skin-a", 0, 1}, {"skin-b", 2, 1}, {"skin-a-ocr", 0, 128}};
    const QString keep = qEnvironmentVariable("PDFVELLIX_SCREENSHOTS");
    for (const RenderCase &c : cases) {
        config.iProgramLanguage = c.language;
        config.iSelectedFormat = c.format;
        TestDlg window(config);
        window.show();
        const QImage shot = window.grab().toImage();
        EXPECT_EQ(shot.width(), 640);
        EXPECT_GE(shot.height(), 600);
        // A point halfway across and 10 pixels down, inside the header. Grey has equal red and
        // blue, so a header without its picture misses the required difference of 60.
        const QColor header = shot.pixelColor(320, 10);
        EXPECT_GT(header.blue(), header.red() + 60) << c.name;
        if (!keep.isEmpty())
            shot.save(QDir(keep).filePath(QString::fromLatin1(c.name) + QStringLiteral(".png")));
    }
}

// Dark pixels in a picture: drawn text on the light skin.
int darkPixels(const QImage &picture)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // lightness() runs from 0 for black to 255 for white. Pale edge pixels of letters are
            // left out, so the count is lower than the area of the text.
            if (picture.pixelColor(x, y).lightness() < 100)
                ++count;
        }
    }
    return count;
}

TEST_F(MainWindowTest, OpenLanguageListShowsItsCurrentItem)
{
    // Both skins; the chosen language is the item the open list marks.
    for (int language : {0, lang::kJapanese}) {
        config.iProgramLanguage = language;
        config.iSelectedFormat = unsigned(OutputFormat::Ocr);
        // The second entry, because the first could be current merely by default.
        config.iDocumentLanguage = 1;
        TestDlg window(config);
        window.show();
        auto *languages = window.findChild<QComboBox *>(QStringLiteral("ocrLangsSel"));
        ASSERT_NE(languages, nullptr);
        languages->showPopup();
        QAbstractItemView *list = languages->view();
        // Asked for after showPopup(), since the view has its final size and item positions only
        // once it is open.
        const QRect current = list->visualRect(list->currentIndex());
        ASSERT_EQ(list->currentIndex().row(), 1);
        // Only the current item is grabbed, so the dark text of its neighbours cannot satisfy the
        // check. Light text on the light mark would leave next to no dark pixels.
        const QImage item = list->viewport()->grab(current).toImage();
        EXPECT_GT(darkPixels(item), 10) << "skin of language " << language;
        languages->hidePopup();
    }
}

} // namespace

namespace {

TEST(AboutBox, ShowsVersionAndTheLanguagesPages)
{
    AboutDlg about(3);
    QStringList texts;
    for (const QLabel *label : about.findChildren<QLabel *>())
        texts << label->text();
    // Joining the texts of all labels keeps the test independent of which label holds which line.
    const QString all = texts.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("Version: 131115"))) << qPrintable(all);
    EXPECT_TRUE(all.contains(lang::homePage(3))) << qPrintable(all);
    EXPECT_TRUE(all.contains(lang::contactPage(3))) << qPrintable(all);
    // The year comes from the clock at run time, so the box must not carry a fixed one.
    EXPECT_TRUE(all.contains(QString::number(QDate::currentDate().year())));
    EXPECT_FALSE(about.windowFlags() & Qt::WindowContextHelpButtonHint);
    const QString keep = qEnvironmentVariable("PDFVELLIX_SCREENSHOTS");
    if (!keep.isEmpty()) {
        about.show();
        about.grab().save(QDir(keep).filePath(QStringLiteral("about.png")));
    }
}

} // namespace

namespace {

// The skin paints light surfaces; under a dark desktop theme (light text in
// the palette) the text on them must still be dark.
TEST_F(MainWindowTest, DarkDesktopThemeKeepsTextReadable)
{
    // The palette belongs to the whole application; it is kept here and put back at the end, or
    // later tests would run under the dark one.
    const QPalette original = QApplication::palette();
    QPalette dark(QColor(53, 53, 53));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(235, 235, 235));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    QApplication::setPalette(dark);

    config.iProgramLanguage = 0; // the light skin
    TestDlg window(config);
    window.show();
    const auto textOf = [](QWidget *widget, QPalette::ColorRole role) {
        // Style sheet colours reach a widget's palette when it is polished, normally on its first
        // show. Forcing it here gives final colours even for a widget that has not been visible
        // yet.
        widget->ensurePolished();
        return widget->palette().color(role).lightness();
    };
    EXPECT_LT(textOf(window.findChild<QWidget *>(QStringLiteral("rbSameFolder")), QPalette::WindowText), 100);
    EXPECT_LT(textOf(window.findChild<QWidget *>(QStringLiteral("leDstFilePath")), QPalette::Text), 100);
    EXPECT_LT(textOf(window.findChild<QWidget *>(QStringLiteral("ocrLangsSel")), QPalette::Text), 100);
    QWidget *table = window.fileTable();
    EXPECT_LT(textOf(table, QPalette::Text), 100);
    // The background is checked along with the text: dark text alone would be unreadable if the
    // dark palette's base of 30 came through.
    EXPECT_GT(textOf(table, QPalette::Base), 200);

    // The window is the parent, so its style sheet also applies to the box. show() is used below
    // because exec() would wait for someone to press Ok.
    QMessageBox box(QMessageBox::Information, QStringLiteral("PDFVellix"), QStringLiteral("text"), QMessageBox::Ok,
                    &window);
    box.show();
    // The object name Qt itself gives to the label with the message text.
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_LT(textOf(label, QPalette::WindowText), 100);
    EXPECT_GT(textOf(&box, QPalette::Window), 200);
    box.hide();
    window.hide();
    QApplication::setPalette(original);
}

} // namespace

namespace {

// A screen smaller than the designed window (a laptop at 200 %) gets a
// window that fits it, with the content scrolling, so Convert can be reached.
TEST_F(MainWindowTest, WindowFitsTheScreenAndItsContentScrolls)
{
    TestDlg window(config);
    window.show();
    const QRect available = window.screen()->availableGeometry();
    EXPECT_LE(window.height(), available.height());
    EXPECT_LE(window.width(), available.width());
    auto *scroll = window.findChild<QScrollArea *>(QStringLiteral("windowScroll"));
    ASSERT_NE(scroll, nullptr);
    QWidget *convert = button(window, "btnConvert");
    scroll->ensureWidgetVisible(convert);
    // The button's place in the viewport changes with the scroll position, so it is mapped after
    // scrolling. The whole rectangle must fit: in a viewport 600 high, a button 40 high may start
    // at 550 but not at 580.
    const QRect shown(convert->mapTo(scroll->viewport(), QPoint(0, 0)), convert->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(shown));
    window.hide();
}

} // namespace
