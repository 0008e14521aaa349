/*
 * Fills the options form from the settings object and copies the form back into it when OK is
 * pressed. The constructor puts entries into the lists, selects the stored ones and connects the
 * signals last. Slots then keep dependent controls enabled or disabled and a single OCR language
 * checked. Image format and OCR language are stored as plain row numbers, so the order of the
 * tables here is part of what the stored values mean.
 */
#include "OptionsDlg.h"

#include "EnvConfig.h"
#include "Languages.h"
#include "ui_OptionsDlg.h"

#include <QFileDialog>
#include <QListWidgetItem>

namespace {

// In the order of iImageFormatType.
const char *const kImageFormats[] = {"JPG (*.jpg)", "PNG (*.png)", "BMP (*.bmp)", "GIF (*.gif)", "TIFF (*.tiff)"};

// In the order of iDocumentLanguage.
const char *const kOcrLanguages[] = {"English", "简体中文", "繁體中文", "日本語", "한국의", "русский"};
// fillOcrLanguages counts to lang::kOcrLanguageCount but reads this table, so a shorter table
// would be read past its end.
static_assert(std::size(kOcrLanguages) == lang::kOcrLanguageCount);

// Stored when no document language is checked: the default, English. Only a
// stored value outside the list leaves every item unchecked.
const int kDefaultDocumentLanguage = 0;

} // namespace

OptionsDlg::OptionsDlg(EnvConfig &config, OutputFormat selectedFormat, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::OptionsDlg>())
    , m_config(config)
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    fillProgramLanguages();
    for (const char *format : kImageFormats)
        m_ui->cbImageFormats->addItem(QString::fromLatin1(format));
    // The image formats and interface languages must be listed by now, because a combo box can
    // select only entries it already has.
    loadSettings();
    // setChecked does not emit clicked, so the two slots are called by hand to bring the dependent
    // controls in line with the loaded settings.
    changeExcelOption();
    changeEPUBBookCover();
    fillOcrLanguages();
    if (QWidget *tab = m_ui->tabWidget->findChild<QWidget *>(tabForFormat(selectedFormat)))
        m_ui->tabWidget->setCurrentWidget(tab);
    connectSignals();
    // The watermark text is not the user's to choose here.
    m_ui->_generalLangTitle_2->hide();
    m_ui->_labelText->hide();
    m_ui->leWatermarkText->hide();
}

OptionsDlg::~OptionsDlg() = default;

// Word and PowerPoint share the OCR tab. Text drops out of the switch to the general tab. The
// strings must match the object names in the form.
QString OptionsDlg::tabForFormat(OutputFormat format)
{
    switch (format) {
    case OutputFormat::Excel: return QStringLiteral("excel");
    case OutputFormat::Image: return QStringLiteral("images");
    case OutputFormat::Html: return QStringLiteral("html");
    case OutputFormat::Epub: return QStringLiteral("tab");
    case OutputFormat::Word:
    case OutputFormat::PowerPoint:
    case OutputFormat::Ocr: return QStringLiteral("ocr");
    case OutputFormat::Text: break;
    }
    return QStringLiteral("general");
}

void OptionsDlg::fillProgramLanguages()
{
    // Skipped languages make row and language index differ, so the index travels as item data: if
    // 1 were not selectable, language 2 would sit in row 1 with data 2.
    for (int index = 0; index < lang::kLanguageCount; ++index) {
        if (lang::isSelectable(index))
            m_ui->cbProgramLang->addItem(lang::displayName(index), index);
    }
}

void OptionsDlg::fillOcrLanguages()
{
    for (int index = 0; index < lang::kOcrLanguageCount; ++index) {
        // Passing the list as parent appends the item and gives the list ownership. Rows therefore
        // equal language indexes, which applyInfo relies on.
        auto *item = new QListWidgetItem(QString::fromUtf8(kOcrLanguages[index]), m_ui->listWidget);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(index == m_config.iDocumentLanguage ? Qt::Checked : Qt::Unchecked);
    }
}

void OptionsDlg::loadSettings()
{
    Ui::OptionsDlg &ui = *m_ui;
    // No row when the stored language is not listed.
    ui.cbProgramLang->setCurrentIndex(ui.cbProgramLang->findData(m_config.iProgramLanguage));
    ui.rbEachPage->setChecked(m_config.bEachPageIntoExcelSheet);
    ui.rbAllPages->setChecked(m_config.bCombineAllPagesIntoExcelSheet);
    ui.rbWithoutFormat->setChecked(m_config.bRetainWithoutFormatting);
    ui.rbWithFormat->setChecked(m_config.bRetainWithFormating);
    ui.cbRetainContent->setChecked(m_config.bRetainOnlyTableContent);
    ui.rbOneImage->setChecked(m_config.bEachPageAnImage);
    ui.rbAllImages->setChecked(m_config.bExtractAllImages);
    // The row is the stored value, 2 for BMP, so new formats belong at the end of kImageFormats.
    ui.cbImageFormats->setCurrentIndex(m_config.iImageFormatType);
    ui.cbIgnoreHyperlink->setChecked(m_config.bIgnoreHyperLinks);
    ui.cbIgnoreImages->setChecked(m_config.bIgnoreImages);
    (m_config.bTextImage2EPUB ? ui.rbTextImg2EPUB : ui.rbEachPageImage2EPUB)->setChecked(true);
    (m_config.bNoBookCover ? ui.rbNoBookCover : ui.rbAddBookCover)->setChecked(true);
    ui.leBookCoverName->setText(m_config.sBookCoverFilePath);
}

void OptionsDlg::connectSignals()
{
    Ui::OptionsDlg &ui = *m_ui;
    connect(ui.rbEachPage, &QRadioButton::clicked, this, &OptionsDlg::changeExcelOption);
    connect(ui.rbAllPages, &QRadioButton::clicked, this, &OptionsDlg::changeExcelOption);
    connect(ui.rbNoBookCover, &QRadioButton::clicked, this, &OptionsDlg::changeEPUBBookCover);
    connect(ui.rbAddBookCover, &QRadioButton::clicked, this, &OptionsDlg::changeEPUBBookCover);
    connect(ui.btnChooseBookCoverFile, &QPushButton::clicked, this, &OptionsDlg::selectBookCoverFile);
    connect(ui.listWidget, &QListWidget::itemClicked, this, &OptionsDlg::changeOCRItem);
    connect(ui.btnOk, &QPushButton::clicked, this, &OptionsDlg::applyInfo);
    connect(ui.btnCancel, &QPushButton::clicked, this, &OptionsDlg::reject);
}

// Disabling a control keeps its check mark, so applyInfo still stores the choice of the greyed
// side.
void OptionsDlg::changeExcelOption()
{
    const bool eachPage = m_ui->rbEachPage->isChecked();
    m_ui->rbWithoutFormat->setEnabled(eachPage);
    m_ui->rbWithFormat->setEnabled(eachPage);
    m_ui->cbRetainContent->setEnabled(m_ui->rbAllPages->isChecked());
}

void OptionsDlg::changeEPUBBookCover()
{
    const bool withCover = m_ui->rbAddBookCover->isChecked();
    m_ui->leBookCoverName->setEnabled(withCover);
    m_ui->btnChooseBookCoverFile->setEnabled(withCover);
}

void OptionsDlg::selectBookCoverFile()
{
    // Cancelling yields an empty string and leaves the old path in the field.
    const QString chosen = chooseBookCoverFile(m_ui->leBookCoverName->text());
    if (!chosen.isEmpty())
        m_ui->leBookCoverName->setText(QDir::toNativeSeparators(chosen));
}

QString OptionsDlg::chooseBookCoverFile(const QString &startPath)
{
    return QFileDialog::getOpenFileName(this, tr("Open"), QDir::fromNativeSeparators(startPath),
                                        tr("Images (*.jpg *.bmp *.png *.gif *tif)"));
}

// A click on the check box of the checked item has already toggled it off when itemClicked
// arrives; checking it again here keeps one language chosen. setCheckState does not emit
// itemClicked, so the slot does not call itself.
void OptionsDlg::changeOCRItem(QListWidgetItem *item)
{
    // The list behaves like a set of radio buttons.
    for (int row = 0; row < m_ui->listWidget->count(); ++row)
        m_ui->listWidget->item(row)->setCheckState(Qt::Unchecked);
    if (item)
        item->setCheckState(Qt::Checked);
}

void OptionsDlg::applyInfo()
{
    Ui::OptionsDlg &ui = *m_ui;
    // The data is invalid when no row is selected, as after loading a language that is not listed;
    // 0 is stored then.
    const QVariant language = ui.cbProgramLang->currentData();
    m_config.iProgramLanguage = language.isValid() ? language.toInt() : 0;
    m_config.sWatermarkText = QStringLiteral("PDFVellix WATERMARK");
    m_config.bEachPageIntoExcelSheet = ui.rbEachPage->isChecked();
    m_config.bCombineAllPagesIntoExcelSheet = ui.rbAllPages->isChecked();
    m_config.bRetainWithoutFormatting = ui.rbWithoutFormat->isChecked();
    m_config.bRetainWithFormating = ui.rbWithFormat->isChecked();
    m_config.bRetainOnlyTableContent = ui.cbRetainContent->isChecked();
    m_config.bEachPageAnImage = ui.rbOneImage->isChecked();
    m_config.bExtractAllImages = ui.rbAllImages->isChecked();
    m_config.iImageFormatType = ui.cbImageFormats->currentIndex();
    m_config.bIgnoreHyperLinks = ui.cbIgnoreHyperlink->isChecked();
    m_config.bIgnoreImages = ui.cbIgnoreImages->isChecked();
    m_config.bTextImage2EPUB = ui.rbTextImg2EPUB->isChecked();
    m_config.bNoBookCover = ui.rbNoBookCover->isChecked();
    m_config.sBookCoverFilePath = ui.leBookCoverName->text();
    // The default stands unless a checked row is found; a check in row 3 stores 3.
    m_config.iDocumentLanguage = kDefaultDocumentLanguage;
    for (int row = 0; row < ui.listWidget->count(); ++row) {
        if (ui.listWidget->item(row)->checkState() == Qt::Checked) {
            m_config.iDocumentLanguage = row;
            break;
        }
    }
    accept();
}
