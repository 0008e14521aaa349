#include "ConvClientDlg.h"

#include "AboutDlg.h"
#include "ConvClientApp.h"
#include "ConvManager.h"
#include "Converter.h"
#include "EnvConfig.h"
#include "Languages.h"
#include "ui_ConvClientDlg.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QUrl>

namespace {

const int kColumnWidths[] = {55, 150, 80, 80, 140};
const int kConvertWidth = 180;
const int kConvertWidthWide = 220; // German texts are longer

// The OCR document languages, in the order of iDocumentLanguage.
const char *const kOcrLanguages[] = {"English", "简体中文", "繁體中文", "日本語", "한국의", "русский"};

QStringList headerLabels()
{
    return {ConvClientDlg::tr("Item"),         ConvClientDlg::tr("File Name"),      ConvClientDlg::tr("Size"),
            ConvClientDlg::tr("Total Pages"), ConvClientDlg::tr("Selected Pages"), ConvClientDlg::tr("Status")};
}

QString readResourceText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void deleteFilesIn(const QString &folder)
{
    QDir dir(folder);
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : files)
        dir.remove(name);
}

QString sizeText(qint64 bytes)
{
    if (bytes < 1024)
        return QStringLiteral("%1 B").arg(bytes);
    if (bytes < 1024 * 1024)
        return QStringLiteral("%1 KB").arg(bytes / 1024.0, 0, 'f', 1);
    return QStringLiteral("%1 MB").arg(bytes / (1024.0 * 1024.0), 0, 'f', 1);
}

} // namespace

ConvClientDlg::ConvClientDlg(EnvConfig &config, QWidget *parent)
    : ConvClientDlg(config, nullptr, parent)
{
}

ConvClientDlg::ConvClientDlg(EnvConfig &config, std::unique_ptr<Converter> engine, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::ConvClientDlg>())
    , m_config(config)
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    m_convManager = engine ? new ConvManager(std::move(engine), this) : new ConvManager(this);
    // The loader of added files joins here.

    prepareTemporaryFolder();

    setAcceptDrops(true);
    m_ui->btnRemove->setEnabled(false);
    m_ui->btnClear->setEnabled(false);
    m_ui->btnConvert->setEnabled(false);
    m_ui->btnOpenExplorer->hide();
    // The options dialog is not part of this window yet.
    m_ui->btnOptions->setEnabled(false);
    buildFileTable();
    readSettings();
    m_ui->groupBoxLang->hide();

    updateUITrans();
    selectStoredFormat();
    connectSignals();
    m_ui->cbOCRInPDF->hide();
    m_ui->cbWatermark->hide();
    fillOcrLanguages();
}

ConvClientDlg::~ConvClientDlg()
{
    stopConversion();
    emptyTemporaryFolder();
}

void ConvClientDlg::prepareTemporaryFolder()
{
    const QString folder = Converter::temporaryFolder();
    if (QFileInfo::exists(folder))
        deleteFilesIn(folder);
    else
        QDir().mkpath(folder);
}

void ConvClientDlg::emptyTemporaryFolder()
{
    deleteFilesIn(Converter::temporaryFolder());
}

void ConvClientDlg::buildFileTable()
{
    // The file list view with its delegate, drops and context menu.
    m_table = new QTableView(m_ui->controls);
    m_table->setObjectName(QStringLiteral("fileTable"));
    m_table->setAcceptDrops(true);
    m_table->setMinimumHeight(90);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setShowGrid(false);
    m_table->setToolTip(tr("You may drag & drop the files to this control directly."));
    m_model = new QStandardItemModel(0, 6, this);
    m_model->setHorizontalHeaderLabels(headerLabels());
    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    m_selectionModel = new QItemSelectionModel(m_model, this);
    m_table->setSelectionModel(m_selectionModel);
    m_ui->fileTableLayout->addWidget(m_table);
    for (int column = 0; column < int(std::size(kColumnWidths)); ++column)
        m_table->setColumnWidth(column, kColumnWidths[column]);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // The fixed columns fit the fixed window width.
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTableBackground(true);
}

void ConvClientDlg::readSettings()
{
    m_ui->cbOCRInPDF->setChecked(m_config.bApplyOCRInPDF);
    m_ui->rbSameFolder->setChecked(m_config.bDstFolderType);
    m_ui->rbCustomFolder->setChecked(!m_config.bDstFolderType);
    QString folder = m_config.sDstFolderPath;
    if (folder.isEmpty())
        folder = QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    m_ui->leDstFilePath->setText(folder);
    m_lastOpenedFolder = m_config.sLastOpenedFolder;
}

void ConvClientDlg::selectStoredFormat()
{
    switch (m_config.iSelectedFormat) {
    case unsigned(OutputFormat::Excel): selectExcel(); break;
    case unsigned(OutputFormat::Image): selectImage(); break;
    case unsigned(OutputFormat::PowerPoint): selectPowerPoint(); break;
    case unsigned(OutputFormat::Html): selectHtml(); break;
    case unsigned(OutputFormat::Epub): selectEPUB(); break;
    case unsigned(OutputFormat::Text): selectText(); break;
    case unsigned(OutputFormat::Ocr): selectOCR(); break;
    default: selectWord(); break;
    }
}

void ConvClientDlg::connectSignals()
{
    Ui::ConvClientDlg &ui = *m_ui;
    connect(ui.btnWord, &QPushButton::clicked, this, &ConvClientDlg::selectWord);
    connect(ui.btnExcel, &QPushButton::clicked, this, &ConvClientDlg::selectExcel);
    connect(ui.btnImage, &QPushButton::clicked, this, &ConvClientDlg::selectImage);
    connect(ui.btnPowerPoint, &QPushButton::clicked, this, &ConvClientDlg::selectPowerPoint);
    connect(ui.btnHtml, &QPushButton::clicked, this, &ConvClientDlg::selectHtml);
    connect(ui.btnEPUB, &QPushButton::clicked, this, &ConvClientDlg::selectEPUB);
    connect(ui.btnText, &QPushButton::clicked, this, &ConvClientDlg::selectText);
    connect(ui.btnOCR, &QPushButton::clicked, this, &ConvClientDlg::selectOCR);
    connect(ui.btnAddFiles, &QPushButton::clicked, this, &ConvClientDlg::addFiles);
    connect(ui.btnOptions, &QPushButton::clicked, this, &ConvClientDlg::setOptions);
    connect(ui.btnHelp, &QPushButton::clicked, this, &ConvClientDlg::openHelpDoc);
    connect(ui.btnAbout, &QPushButton::clicked, this, &ConvClientDlg::onAbout);
    connect(ui.btnOpen, &QPushButton::clicked, this, &ConvClientDlg::setDstFilePath);
    connect(ui.btnOpenExplorer, &QPushButton::clicked, this, &ConvClientDlg::openExplorer);
    connect(ui.btnConvert, &QPushButton::clicked, this, &ConvClientDlg::convert);
    connect(ui.m_langNote, &QPushButton::clicked, this, &ConvClientDlg::onOCRHelp);
    connect(ui.m_taobaoContact, &QPushButton::clicked, this, &ConvClientDlg::onWangWangBtn);
}

void ConvClientDlg::fillOcrLanguages()
{
    m_ui->ocrLangsSel->clear();
    for (const char *name : kOcrLanguages)
        m_ui->ocrLangsSel->addItem(QString::fromUtf8(name));
    m_ui->ocrLangsSel->setCurrentIndex(m_config.iDocumentLanguage);
}

QString ConvClientDlg::skinResource() const
{
    return m_config.iProgramLanguage == lang::kJapanese ? QStringLiteral(":/res/b.css") : QStringLiteral(":/res/a.css");
}

void ConvClientDlg::applySkin()
{
    // A skin that cannot be read leaves the platform look.
    setStyleSheet(readResourceText(skinResource()));
    m_ui->btnConvert->setMinimumWidth(m_config.iProgramLanguage == lang::kGerman ? kConvertWidthWide : kConvertWidth);
}

void ConvClientDlg::updateUITrans()
{
    applySkin();
    m_model->setHorizontalHeaderLabels(headerLabels());
}

QPushButton *ConvClientDlg::formatButton(OutputFormat format) const
{
    switch (format) {
    case OutputFormat::Word: return m_ui->btnWord;
    case OutputFormat::Excel: return m_ui->btnExcel;
    case OutputFormat::Image: return m_ui->btnImage;
    case OutputFormat::PowerPoint: return m_ui->btnPowerPoint;
    case OutputFormat::Html: return m_ui->btnHtml;
    case OutputFormat::Epub: return m_ui->btnEPUB;
    case OutputFormat::Text: return m_ui->btnText;
    case OutputFormat::Ocr: return m_ui->btnOCR;
    }
    return nullptr;
}

void ConvClientDlg::selectFormat(OutputFormat format)
{
    const bool wasPictureKind = isPictureKind();
    const bool toPictureKind = format == OutputFormat::Ocr;
    const bool kindChanges = wasPictureKind != toPictureKind;
    if (kindChanges) {
        moveItems(storedListOf(wasPictureKind), m_currentList);
        moveItems(m_currentList, storedListOf(toPictureKind));
    }

    m_selectedFormat = format;
    for (OutputFormat f : {OutputFormat::Word, OutputFormat::Excel, OutputFormat::Image, OutputFormat::PowerPoint,
                           OutputFormat::Html, OutputFormat::Epub, OutputFormat::Text, OutputFormat::Ocr})
        formatButton(f)->setDown(false);
    const bool pictureOutput = format == OutputFormat::Image || format == OutputFormat::Ocr;
    m_ui->cbOCRInPDF->setEnabled(!pictureOutput);
    m_ui->groupBoxLang->hide();
    formatButton(format)->setDown(true);

    if (kindChanges)
        refreshRows();
    if (toPictureKind)
        m_ui->groupBoxLang->show();
    setTableBackground(storedListOf(toPictureKind).isEmpty());
}

void ConvClientDlg::selectWord() { selectFormat(OutputFormat::Word); }
void ConvClientDlg::selectExcel() { selectFormat(OutputFormat::Excel); }
void ConvClientDlg::selectImage() { selectFormat(OutputFormat::Image); }
void ConvClientDlg::selectPowerPoint() { selectFormat(OutputFormat::PowerPoint); }
void ConvClientDlg::selectHtml() { selectFormat(OutputFormat::Html); }
void ConvClientDlg::selectEPUB() { selectFormat(OutputFormat::Epub); }
void ConvClientDlg::selectText() { selectFormat(OutputFormat::Text); }
void ConvClientDlg::selectOCR() { selectFormat(OutputFormat::Ocr); }

void ConvClientDlg::moveItems(QList<ConvFileInfo> &destination, QList<ConvFileInfo> &source)
{
    if (&destination == &source)
        return;
    destination.clear();
    destination.reserve(source.size());
    for (const ConvFileInfo &record : std::as_const(source))
        destination.append(record);
}

void ConvClientDlg::setControlsEnabled(bool enabled)
{
    m_controlsEnabled = enabled;
    for (OutputFormat f : {OutputFormat::Word, OutputFormat::Excel, OutputFormat::Image, OutputFormat::PowerPoint,
                           OutputFormat::Html, OutputFormat::Epub, OutputFormat::Text, OutputFormat::Ocr})
        formatButton(f)->setEnabled(enabled);
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->btnAddFiles, m_ui->btnRemove, m_ui->btnClear,
                                                       m_ui->rbSameFolder, m_ui->rbCustomFolder,
                                                       m_ui->leDstFilePath, m_ui->btnOpen})
        w->setEnabled(enabled);
    // The options dialog is not part of this window yet: its button stays off.
    m_ui->btnOptions->setEnabled(false);
    const bool pictureOutput = m_selectedFormat == OutputFormat::Image || m_selectedFormat == OutputFormat::Ocr;
    m_ui->cbOCRInPDF->setEnabled(enabled && !pictureOutput);
    if (QPushButton *selected = formatButton(m_selectedFormat)) {
        selected->setEnabled(true);
        selected->setDown(true);
    }
}

void ConvClientDlg::setTableBackground(bool emptyList)
{
    if (!emptyList) {
        m_table->setStyleSheet(QStringLiteral("QTableView { background-color: white; }"));
        return;
    }
    const QString picture = isPictureKind() ? QStringLiteral(":/res/waterIndicate_ocr.png")
                                            : QStringLiteral(":/res/waterIndicate.png");
    m_table->setStyleSheet(QStringLiteral("QTableView { background-color: white; background-image: url(%1); "
                                          "background-repeat: no-repeat; background-position: center; "
                                          "background-attachment: fixed; }")
                               .arg(picture));
}

void ConvClientDlg::refreshRows()
{
    // One plain row per record; the file list's delegate draws the states.
    m_model->removeRows(0, m_model->rowCount());
    for (int row = 0; row < m_currentList.size(); ++row) {
        const ConvFileInfo &record = m_currentList.at(row);
        const QString path = fieldText(record.sourcePath);
        const QByteArray pages = fieldBytes(record.pageRange);
        QList<QStandardItem *> items{
            new QStandardItem(QString::number(row + 1)),
            new QStandardItem(QFileInfo(path).fileName()),
            new QStandardItem(sizeText(QFileInfo(path).size())),
            new QStandardItem(QString::number(record.pageCount)),
            new QStandardItem(pages.isEmpty() ? tr("All") : QString::fromUtf8(pages)),
            new QStandardItem(QString()),
        };
        for (QStandardItem *item : items)
            item->setEditable(false);
        m_model->appendRow(items);
    }
    const bool empty = m_currentList.isEmpty();
    m_ui->btnClear->setEnabled(!empty && m_controlsEnabled);
    m_ui->btnConvert->setEnabled(!empty);
}

void ConvClientDlg::appendLoadedItems(const QList<ConvFileInfo> &loaded)
{
    m_currentList.append(loaded);
    moveItems(storedListOf(isPictureKind()), m_currentList);
    refreshRows();
    setTableBackground(m_currentList.isEmpty());
}

void ConvClientDlg::addFiles()
{
    const QString filter = isPictureKind() ? QStringLiteral("Images (*.png *.bmp *.jpg)")
                                           : QStringLiteral("Adobe PDF Files (*.pdf)");
    const QStringList files = QFileDialog::getOpenFileNames(this, tr("Open"), m_lastOpenedFolder, filter);
    if (files.isEmpty())
        return;
    setTableBackground(false);
    m_lastOpenedFolder = QFileInfo(files.first()).absolutePath();
    // The chosen paths go to the loader, which counts pages in the background
    // and hands the records to appendLoadedItems().
}

void ConvClientDlg::setOptions()
{
    const int previousLanguage = m_config.iProgramLanguage;
    applyChangedOptions(previousLanguage);
}

void ConvClientDlg::applyChangedOptions(int previousLanguage)
{
    m_ui->ocrLangsSel->setCurrentIndex(m_config.iDocumentLanguage);
    const int language = m_config.iProgramLanguage;
    if (language == previousLanguage || !lang::isOffered(language))
        return;
    if (ConvClientApp *app = ConvClientApp::instance())
        app->loadTranslator();
    m_ui->retranslateUi(this);
    m_table->setToolTip(tr("You may drag & drop the files to this control directly."));
    updateUITrans();
}

void ConvClientDlg::openHelpDoc()
{
    QDesktopServices::openUrl(QUrl(lang::supportPage(m_config.iProgramLanguage)));
}

void ConvClientDlg::onWangWangBtn()
{
    QDesktopServices::openUrl(QUrl(lang::supportChatPage()));
}

void ConvClientDlg::onOCRHelp()
{
    QMessageBox::information(this, QStringLiteral("PDFVellix"),
                             tr("If you haven't selected the corresponding language for the pictures, the files "
                                "after conversion will be full of messy codes."));
}

void ConvClientDlg::onAbout()
{
    AboutDlg about(m_config.iProgramLanguage, this);
    about.exec();
}

void ConvClientDlg::setDstFilePath()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Open Directory"), QDir::fromNativeSeparators(m_ui->leDstFilePath->text()),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
        return;
    m_ui->leDstFilePath->setText(QDir::toNativeSeparators(folder));
}

void ConvClientDlg::openExplorer()
{
    const QString folder = QDir::fromNativeSeparators(m_ui->leDstFilePath->text());
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void ConvClientDlg::convert()
{
    // While a run is active the button is the Stop button.
    if (m_converting) {
        m_convManager->stop();
        return;
    }
    // A run over the list starts here: complete each row's record, fill the
    // options from the settings, hand both to the worker and poll it.
}

bool ConvClientDlg::confirmExit()
{
    return QMessageBox::question(this, QStringLiteral("PDFVellix"), tr("Are you sure to exit?"),
                                 QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

void ConvClientDlg::reject()
{
    if ((!m_pdfList.isEmpty() || !m_pictureList.isEmpty() || !m_currentList.isEmpty()) && !confirmExit())
        return;
    writeSettings();
    stopConversion();
    QDialog::reject();
}

void ConvClientDlg::writeSettings()
{
    m_config.sLastOpenedFolder = m_lastOpenedFolder;
    m_config.iSelectedFormat = unsigned(m_selectedFormat);
    m_config.bApplyOCRInPDF = false;
    m_config.bApplyWatermark = false;
    m_config.bDstFolderType = m_ui->rbSameFolder->isChecked();
    m_config.sDstFolderPath = m_ui->leDstFilePath->text();
}

void ConvClientDlg::stopConversion()
{
    // The worker must not outlive the window while its thread still runs.
    // The request is repeated because a worker that is just starting clears
    // the stop flag as it begins a file.
    if (!m_convManager)
        return;
    while (m_convManager->isRunning()) {
        m_convManager->stop();
        m_convManager->wait(50);
    }
}
