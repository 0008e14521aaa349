// The options dialog driven through its widgets, and the main window's
// follow-up after it closes.

#include "AppTestEnvironment.h"
#include "ConvClientApp.h"
#include "ConvClientDlg.h"
#include "EnvConfig.h"
#include "Languages.h"
#include "OptionsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Replaces the file chooser with a prepared answer, so that a click on the cover button returns at
// once instead of waiting for a user.
class AnsweredOptionsDlg : public OptionsDlg {
public:
    using OptionsDlg::OptionsDlg;
    // Left unset it stands for a chooser that was cancelled.
    QString chosenCover;
    // One entry per call, so a comparison with a one-element list checks the start path and also
    // that the chooser was opened exactly once.
    QStringList coverStarts;

protected:
    QString chooseBookCoverFile(const QString &startPath) override
    {
        coverStarts.append(startPath);
        return chosenCover;
    }
};

// Looks a child up by object name and type together, so a widget of another class under the same
// name counts as missing. The check is an EXPECT because the ASSERT macros return without a value
// and cannot be used in a function that returns a pointer.
template <typename T> T *widget(QWidget &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Returns the texts of all checked rows in list order, so that comparing with a one-element list
// also proves that no second row is checked.
QStringList checkedOcrItems(QWidget &dialog)
{
    QStringList checked;
    auto *list = widget<QListWidget>(dialog, "listWidget");
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->checkState() == Qt::Checked)
            checked << list->item(row)->text();
    }
    return checked;
}

// Sends a real mouse click, so the dialog's own click handling runs; setting the check state
// directly would bypass it.
void clickOcrItem(QWidget &dialog, int row)
{
    // visualItemRect gives viewport coordinates, which is why the click is sent to the viewport
    // and not to the list itself.
    auto *list = widget<QListWidget>(dialog, "listWidget");
    const QRect area = list->visualItemRect(list->item(row));
    // Beside the check box, on the item's text.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(area.right() - 4, area.center().y()));
}

// GoogleTest builds a new fixture object for each test, so config starts with its defaults every
// time; the stored settings outlive the object and are therefore cleared both before and after.
class OptionsDlgTest : public ::testing::Test {
protected:
    void SetUp() override { apptest::clearSettings(); }
    void TearDown() override { apptest::clearSettings(); }
    EnvConfig config;
};

TEST_F(OptionsDlgTest, OpensOnTheTabOfTheSelectedFormat)
{
    // tab is the object name of the page and title its visible text; the EPUB page is simply named
    // "tab". Word and PowerPoint have no page of their own and open on OCR, and Text opens on
    // General.
    const struct {
        OutputFormat format;
        const char *tab;
        const char *title;
    } cases[] = {
        {OutputFormat::Excel, "excel", "Excel"},  {OutputFormat::Image, "images", "Images"},
        {OutputFormat::Html, "html", "HTML"},     {OutputFormat::Epub, "tab", "EPUB"},
        {OutputFormat::Word, "ocr", "OCR"},       {OutputFormat::PowerPoint, "ocr", "OCR"},
        {OutputFormat::Ocr, "ocr", "OCR"},        {OutputFormat::Text, "general", "General"},
    };
    for (const auto &c : cases) {
        OptionsDlg dialog(config, c.format);
        auto *tabs = widget<QTabWidget>(dialog, "tabWidget");
        EXPECT_EQ(tabs->currentWidget()->objectName(), QString::fromLatin1(c.tab)) << c.tab;
        EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QString::fromLatin1(c.title)) << c.tab;
    }
    OptionsDlg dialog(config, OutputFormat::Text);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Options"));
    EXPECT_EQ(widget<QTabWidget>(dialog, "tabWidget")->count(), 6);
    // The dialog is not shown here, so isVisible would be false for any child; isVisibleTo asks
    // whether the field would appear if the dialog did.
    EXPECT_FALSE(widget<QLineEdit>(dialog, "leWatermarkText")->isVisibleTo(&dialog));
}

TEST_F(OptionsDlgTest, CombiningAllPagesSwitchesTheFormattingChoices)
{
    OptionsDlg dialog(config, OutputFormat::Excel);
    // The formatting pair applies while each page gets its own sheet, the retain box while all
    // pages are combined, so one side is enabled exactly when the other is disabled.
    auto *withFormat = widget<QRadioButton>(dialog, "rbWithFormat");
    auto *withoutFormat = widget<QRadioButton>(dialog, "rbWithoutFormat");
    auto *retain = widget<QCheckBox>(dialog, "cbRetainContent");
    EXPECT_TRUE(withFormat->isEnabled());
    EXPECT_FALSE(retain->isEnabled());
    // click() acts as a user would: it emits clicked as well as toggled and unchecks the other
    // button of the group.
    widget<QRadioButton>(dialog, "rbAllPages")->click();
    EXPECT_FALSE(withFormat->isEnabled());
    EXPECT_FALSE(withoutFormat->isEnabled());
    EXPECT_TRUE(retain->isEnabled());
    EXPECT_FALSE(widget<QRadioButton>(dialog, "rbEachPage")->isChecked());
    // The two groups are apart: the formatting choice stays checked.
    EXPECT_TRUE(withoutFormat->isChecked());
    widget<QRadioButton>(dialog, "rbEachPage")->click();
    EXPECT_TRUE(withFormat->isEnabled());
    EXPECT_FALSE(retain->isEnabled());
}

TEST_F(OptionsDlgTest, OkStoresEveryChoiceAndCancelNone)
{
    // A value the dialog does not offer for editing tells the two endings apart: Cancel leaves
    // "mine" in place, while OK writes the fixed watermark text over it.
    config.sWatermarkText = QStringLiteral("mine");
    // Both dialogs below get the same choices, so the closing button is what makes the difference
    // in config.
    const std::function<void(OptionsDlg &)> choose = [](OptionsDlg &dialog) {
        widget<QRadioButton>(dialog, "rbAllPages")->click();
        widget<QCheckBox>(dialog, "cbRetainContent")->setChecked(true);
        widget<QRadioButton>(dialog, "rbAllImages")->click();
        widget<QComboBox>(dialog, "cbImageFormats")->setCurrentIndex(4);
        widget<QCheckBox>(dialog, "cbIgnoreHyperlink")->setChecked(true);
        widget<QCheckBox>(dialog, "cbIgnoreImages")->setChecked(true);
        widget<QRadioButton>(dialog, "rbEachPageImage2EPUB")->click();
        widget<QRadioButton>(dialog, "rbAddBookCover")->click();
    };
    {
        // The scope ends the cancelled dialog before the second one is built from the unchanged
        // config.
        AnsweredOptionsDlg dialog(config, OutputFormat::Word);
        choose(dialog);
        widget<QPushButton>(dialog, "btnCancel")->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_FALSE(config.bCombineAllPagesIntoExcelSheet);
    EXPECT_EQ(config.iImageFormatType, 0);
    EXPECT_EQ(config.sWatermarkText, QStringLiteral("mine"));

    AnsweredOptionsDlg dialog(config, OutputFormat::Word);
    choose(dialog);
    // Enabled because choose() clicked rbAddBookCover; a click on a disabled button would do
    // nothing.
    EXPECT_TRUE(widget<QPushButton>(dialog, "btnChooseBookCoverFile")->isEnabled());
    dialog.chosenCover = QStringLiteral("/covers/front.png");
    widget<QPushButton>(dialog, "btnChooseBookCoverFile")->click();
    widget<QPushButton>(dialog, "btnOk")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Each radio pair is stored as two separate flags, so both have to be written: combining all
    // pages means true for one and false for the other.
    EXPECT_FALSE(config.bEachPageIntoExcelSheet);
    EXPECT_TRUE(config.bCombineAllPagesIntoExcelSheet);
    EXPECT_TRUE(config.bRetainOnlyTableContent);
    EXPECT_FALSE(config.bEachPageAnImage);
    EXPECT_TRUE(config.bExtractAllImages);
    EXPECT_EQ(config.iImageFormatType, 4);
    EXPECT_TRUE(config.bIgnoreHyperLinks);
    EXPECT_TRUE(config.bIgnoreImages);
    EXPECT_FALSE(config.bTextImage2EPUB);
    EXPECT_FALSE(config.bNoBookCover);
    // The stored path uses the platform's separators: on Windows it becomes \covers\front.png,
    // elsewhere it stays as it was.
    EXPECT_EQ(config.sBookCoverFilePath, QDir::toNativeSeparators(QStringLiteral("/covers/front.png")));
    EXPECT_EQ(config.sWatermarkText, QStringLiteral("PDFVellix WATERMARK"));

    // Opened again, the dialog shows what was stored.
    OptionsDlg again(config, OutputFormat::Epub);
    // These widgets are filled from config alone, which closes the circle from choice to stored
    // value to widget; format index 4 comes back as the TIFF row.
    EXPECT_TRUE(widget<QRadioButton>(again, "rbAllPages")->isChecked());
    EXPECT_TRUE(widget<QRadioButton>(again, "rbAddBookCover")->isChecked());
    EXPECT_TRUE(widget<QLineEdit>(again, "leBookCoverName")->isEnabled());
    EXPECT_EQ(widget<QComboBox>(again, "cbImageFormats")->currentText(), QStringLiteral("TIFF (*.tiff)"));
}

TEST_F(OptionsDlgTest, CancelledCoverDialogKeepsTheName)
{
    // Has to be set before the dialog is built, since the cover button is disabled without a book
    // cover and the click below would then be ignored.
    config.bNoBookCover = false;
    config.sBookCoverFilePath = QStringLiteral("/old/cover.jpg");
    AnsweredOptionsDlg dialog(config, OutputFormat::Epub);
    widget<QPushButton>(dialog, "btnChooseBookCoverFile")->click();
    // The chooser starts from the name already entered, and its empty answer leaves that name in
    // the edit field.
    EXPECT_EQ(dialog.coverStarts, QStringList{QStringLiteral("/old/cover.jpg")});
    EXPECT_EQ(widget<QLineEdit>(dialog, "leBookCoverName")->text(), QStringLiteral("/old/cover.jpg"));
    widget<QRadioButton>(dialog, "rbNoBookCover")->click();
    EXPECT_FALSE(widget<QPushButton>(dialog, "btnChooseBookCoverFile")->isEnabled());
}

TEST_F(OptionsDlgTest, OcrLanguagesBehaveLikeRadioButtons)
{
    // The stored OCR language is the row number in the list: 2 shows the third row checked, and
    // clicking row 4 stores 4.
    config.iDocumentLanguage = 2;
    OptionsDlg dialog(config, OutputFormat::Ocr);
    // Shown so that the list is laid out and the item rectangles used for the clicks are real.
    dialog.show();
    EXPECT_EQ(checkedOcrItems(dialog), QStringList{QStringLiteral("繁體中文")});
    clickOcrItem(dialog, 4);
    EXPECT_EQ(checkedOcrItems(dialog), QStringList{QStringLiteral("한국의")});
    // A second click on the checked row must leave it checked; toggling it off would leave no
    // language selected.
    clickOcrItem(dialog, 4);
    EXPECT_EQ(checkedOcrItems(dialog), QStringList{QStringLiteral("한국의")});
    widget<QPushButton>(dialog, "btnOk")->click();
    EXPECT_EQ(config.iDocumentLanguage, 4);
}

TEST_F(OptionsDlgTest, InterfaceLanguageListAndStoredValues)
{
    // English and the offered languages are listed; OK without changes keeps
    // the stored one, however often.
    OptionsDlg first(config, OutputFormat::Text);
    // The row and the language differ: row 1 carries index 3 as its item data. Code that stored
    // the row number would save 1 in place of 3.
    auto *languages = widget<QComboBox>(first, "cbProgramLang");
    QList<int> listed;
    for (int row = 0; row < languages->count(); ++row)
        listed << languages->itemData(row).toInt();
    EXPECT_EQ(listed, (QList<int>{0, 3}));
    EXPECT_EQ(languages->itemText(1), QStringLiteral("简体中文"));

    config.iProgramLanguage = 3;
    // The second round starts from what the first one stored, so a conversion that shifts the
    // value on each OK would show here.
    for (int time = 0; time < 2; ++time) {
        OptionsDlg dialog(config, OutputFormat::Text);
        widget<QPushButton>(dialog, "btnOk")->click();
        EXPECT_EQ(config.iProgramLanguage, 3);
    }
    // A stored language the dialog does not list shows no row; OK stores
    // English. So does an OCR language outside the list.
    config.iProgramLanguage = 5;
    config.iDocumentLanguage = 9;
    OptionsDlg unlisted(config, OutputFormat::Text);
    // A current index of -1 is how QComboBox says that no row is selected, which OK then has to
    // turn into a valid language.
    EXPECT_EQ(widget<QComboBox>(unlisted, "cbProgramLang")->currentIndex(), -1);
    EXPECT_TRUE(checkedOcrItems(unlisted).isEmpty());
    widget<QPushButton>(unlisted, "btnOk")->click();
    EXPECT_EQ(config.iProgramLanguage, 0);
    EXPECT_EQ(config.iDocumentLanguage, 0);
}

// The width the text of a label or button has inside the widget: after the
// check mark, inside the skin's border and padding; 0 for other widgets.
int textRoom(QWidget &widget)
{
    if (auto *label = qobject_cast<QLabel *>(&widget))
        return label->contentsRect().width();
    // Check boxes, radio buttons and push buttons share this base class, so one cast covers all
    // three.
    auto *button = qobject_cast<QAbstractButton *>(&widget);
    if (!button)
        return 0;
    // initFrom copies the widget's rectangle, state and font metrics but not its text, so the text
    // is added by hand before the style is asked.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // The element must fit the kind of button: for a radio button or check box the push button
    // rectangle would count the space of the indicator as room for text.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    return widget.style()->subElementRect(contents, &option, &widget).width();
}

// The text as drawn: in a button "&Cancel" becomes "Cancel", since the mnemonic marker takes no
// width. An empty result tells expectNothingClipped to skip the widget.
QString shownText(QWidget &widget)
{
    if (auto *label = qobject_cast<QLabel *>(&widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(&widget))
        return QString(button->text()).remove(QLatin1Char('&'));
    return QString();
}

// Every visible text of every tab is shown whole: no label or button
// narrower than its text unless the label wraps, no tab title
// cut or scrolled away, and the dialog fits the screen.
void expectNothingClipped(OptionsDlg &dialog, int language)
{
    auto *tabs = widget<QTabWidget>(dialog, "tabWidget");
    QTabBar *bar = tabs->tabBar();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        // Pages that are not current are hidden and may not be laid out yet, so each is brought to
        // the front and its pending events handled before anything is measured.
        tabs->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        const QFontMetrics barMetrics(bar->font());
        EXPECT_LE(barMetrics.horizontalAdvance(tabs->tabText(tab)), bar->tabRect(tab).width())
            << language << ": tab " << qPrintable(tabs->tabText(tab));
        // QRect::right() is the last pixel inside the rectangle, hence the minus one: in a bar 400
        // pixels wide a tab may reach 399.
        EXPECT_LE(bar->tabRect(tab).right(), bar->width() - 1) << language << ": tab " << qPrintable(tabs->tabText(tab));
        for (QWidget *child : tabs->currentWidget()->findChildren<QWidget *>()) {
            const QString text = shownText(*child);
            // Visibility is asked relative to the dialog, so widgets that the dialog hides on
            // purpose are not measured.
            if (text.isEmpty() || !child->isVisibleTo(&dialog))
                continue;
            auto *label = qobject_cast<QLabel *>(child);
            // A wrapping label may be narrower than its text, so its height is compared instead:
            // the lines needed at the present width must fit.
            if (label && label->wordWrap()) {
                EXPECT_LE(label->heightForWidth(label->width()), label->height())
                    << language << ": " << qPrintable(text);
                continue;
            }
            // The text is measured in the child's own font, because the skin can give widgets
            // different fonts.
            EXPECT_LE(QFontMetrics(child->font()).horizontalAdvance(text), textRoom(*child))
                << language << ": " << qPrintable(child->objectName()) << " \"" << qPrintable(text) << '"';
        }
    }
    // The closing buttons are measured on their own, whichever tab is current.
    for (const char *name : {"btnOk", "btnCancel"}) {
        auto *button = widget<QPushButton>(dialog, name);
        EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(shownText(*button)), textRoom(*button))
            << language << ": " << name;
    }
    // frameGeometry counts the title bar and borders too, and availableGeometry leaves out areas
    // the desktop reserves, such as a task bar.
    EXPECT_LE(dialog.frameGeometry().width(), dialog.screen()->availableGeometry().width()) << language;
    EXPECT_LE(dialog.frameGeometry().height(), dialog.screen()->availableGeometry().height()) << language;
}

// In every interface language the dialog, opened from the window and so in
// the window's skin, speaks that language and shows each text whole; the
// longest translations (German, French, Dutch) are the ones that would not
// fit.
TEST_F(OptionsDlgTest, EveryLanguageShowsTheDialogTranslatedAndUnclipped)
{
    // The cancel texts keep their ampersand because they are compared with the raw button text,
    // not with shownText.
    const struct {
        int language;
        const char *title;
        const char *generalTab;
        const char *allPages;
        const char *cancel;
    } cases[] = {
        {0, "Options", "General", "Combine all pages into a single Excel sheet", "&Cancel"},
        {1, "옵션", "일반", "모든 페이지를 하나의 Excel 시트로 합치기", "취소(&C)"},
        {2, "オプション", "全般", "すべてのページを 1 つの Excel シートにまとめる", "キャンセル(&C)"},
        {3, "选项", "常规", "所有页面合并为一个 Excel 工作表", "取消(&C)"},
        {4, "選項", "一般", "所有頁面合併為一個 Excel 工作表", "取消(&C)"},
        {5, "Optionen", "Allgemein", "Alle Seiten in einem Excel-Tabellenblatt zusammenfassen", "&Abbrechen"},
        {6, "Options", "Général", "Regrouper toutes les pages dans une seule feuille Excel", "&Annuler"},
        {7, "Opciones", "General", "Combinar todas las páginas en una sola hoja de Excel", "&Cancelar"},
        {8, "Opções", "Geral", "Combinar todas as páginas em uma única planilha do Excel", "&Cancelar"},
        {9, "Opzioni", "Generale", "Unisci tutte le pagine in un unico foglio Excel", "&Annulla"},
        {10, "Opties", "Algemeen", "Alle pagina's samenvoegen in één Excel-werkblad", "&Annuleren"},
    };
    for (const auto &c : cases) {
        // Declared first so that it is destroyed last: the window and the dialog both refer to its
        // config, and each row must be finished before the next language is set.
        apptest::InterfaceLanguage language(c.language);
        // A fatal check, because the next lines dereference the pointer.
        ASSERT_NE(language.config(), nullptr);
        ConvClientDlg window(*language.config());
        // The dialog is a child of the window but lives on the stack; declared after it, it is
        // destroyed first and detaches itself, so the window does not try to delete it.
        OptionsDlg dialog(*language.config(), OutputFormat::Text, &window);
        dialog.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.title)) << c.language;
        auto *tabs = widget<QTabWidget>(dialog, "tabWidget");
        // The page is found by object name, since the tab title is the very text under test and
        // its position may change.
        EXPECT_EQ(tabs->tabText(tabs->indexOf(tabs->findChild<QWidget *>(QStringLiteral("general")))),
                  QString::fromUtf8(c.generalTab))
            << c.language;
        EXPECT_EQ(widget<QRadioButton>(dialog, "rbAllPages")->text(), QString::fromUtf8(c.allPages)) << c.language;
        EXPECT_EQ(widget<QPushButton>(dialog, "btnCancel")->text(), QString::fromUtf8(c.cancel)) << c.language;
        expectNothingClipped(dialog, c.language);
    }
}

// The window's Options button with the dialog answered by the test: the
// OCR language box follows the dialog, and the interface language changes
// at once, there and back, without touching the settings file.
class OptionsAnsweredDlg : public ConvClientDlg {
public:
    using ConvClientDlg::ConvClientDlg;
    // Must be set before the Options button is clicked, as calling an empty std::function throws.
    std::function<void(EnvConfig &)> dialogChanges;
    // Not owned; has to point to the same config the window was built with, or the window would
    // not see the changes.
    EnvConfig *settings = nullptr;
    int dialogs = 0;

protected:
    void showOptionsDialog() override
    {
        // Counted so the test can tell that one click opens the dialog once.
        ++dialogs;
        dialogChanges(*settings);
    }
};

TEST_F(OptionsDlgTest, WindowAppliesTheLanguagesChosenInTheDialog)
{
    // The window works on the application's own config here instead of the fixture's, because the
    // translator belongs to the application.
    ConvClientApp *app = ConvClientApp::instance();
    ASSERT_TRUE(app->loadConfig());
    {
        // The inner scope destroys the window before releaseConfig, as the window was given a
        // reference to that config.
        OptionsAnsweredDlg window(*app->config());
        window.settings = app->config();
        // Both button pointers are fetched once and read again after each switch, so the new texts
        // must appear on the existing widgets.
        auto *options = window.findChild<QPushButton *>(QStringLiteral("btnOptions"));
        auto *convert = window.findChild<QPushButton *>(QStringLiteral("btnConvert"));
        window.dialogChanges = [](EnvConfig &c) {
            c.iProgramLanguage = 3;
            c.iDocumentLanguage = 5;
        };
        options->click();
        EXPECT_EQ(window.dialogs, 1);
        EXPECT_EQ(convert->text(), QStringLiteral("转换"));
        EXPECT_EQ(window.findChild<QComboBox *>(QStringLiteral("ocrLangsSel"))->currentIndex(), 5);
        // A dialog built after the switch must speak the new language too, not just the window
        // that was already open.
        OptionsDlg translated(*app->config(), OutputFormat::Text);
        EXPECT_EQ(translated.windowTitle(), QStringLiteral("选项"));
        EXPECT_EQ(widget<QPushButton>(translated, "btnOk")->text(), QStringLiteral("确定(&O)"));

        // This answer leaves the OCR language alone, so the way back tests the interface language
        // by itself.
        window.dialogChanges = [](EnvConfig &c) { c.iProgramLanguage = 0; };
        options->click();
        EXPECT_EQ(convert->text(), QStringLiteral("Convert"));
        EXPECT_EQ(options->text(), QStringLiteral("Options"));
    }
    // The application object is shared with later tests, so English is restored while the config
    // still exists, and the config is released last.
    app->config()->iProgramLanguage = 0;
    app->loadTranslator();
    app->releaseConfig();
}

} // namespace
