#include "ConvClientDlg.h"

#include "AboutDlg.h"
#include "ConvClientApp.h"
#include "ConvManager.h"
#include "ConvProgress.h"
#include "Converter.h"
#include "EnvConfig.h"
#include "FileListRules.h"
#include "ItemTableView.h"
#include "Languages.h"
#include "LoadManager.h"
#include "OutputNaming.h"
#include "PasswordDlg.h"
#include "BuildSettings.h"
#include "ui_ConvClientDlg.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimerEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>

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

QStandardItem *centred(QStandardItem *item)
{
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

QStandardItem *plainItem(const QVariant &value)
{
    auto *item = new QStandardItem;
    item->setData(value, Qt::DisplayRole);
    item->setEditable(false);
    return item;
}

// A drag that started inside the window itself (for example from the table).
bool comesFromWindow(const QWidget &window, const QDropEvent *event)
{
    const auto *source = qobject_cast<const QWidget *>(event->source());
    return source && (source == &window || window.isAncestorOf(source));
}

// The poll only follows the running file's progress; the next file starts
// when the worker's finished() arrives.
const int kPollMilliseconds = 100;
const int kPasswordPrompts = 3;

int clampedOcrLanguage(int index)
{
    static_assert(std::size(kOcrLanguages) == lang::kOcrLanguageCount);
    return std::clamp(index, 0, lang::kOcrLanguageCount - 1);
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
    m_loadManager = new LoadManager(*m_convManager, this);
    connect(m_loadManager, &LoadManager::finishedLoading, this, &ConvClientDlg::updateLoadedItems,
            Qt::QueuedConnection);
    connect(m_convManager, &QThread::finished, this, &ConvClientDlg::workerFinished, Qt::QueuedConnection);

    setAcceptDrops(true);
    m_ui->btnRemove->setEnabled(false);
    m_ui->btnClear->setEnabled(false);
    m_ui->btnConvert->setEnabled(false);
    m_ui->btnOpenExplorer->hide();
    // The options dialog is not part of this window yet.
    m_ui->btnOptions->setEnabled(false);
    buildFileTable();
    buildStatusLine();
    readSettings();
    m_ui->groupBoxLang->hide();

    updateUITrans();
    selectStoredFormat();
    connectSignals();
    m_ui->cbOCRInPDF->hide();
    m_ui->cbWatermark->hide();
    fillOcrLanguages();
    setUpKeyboard();
    fitScreen();
}

void ConvClientDlg::fitScreen()
{
    // The content keeps its designed size; on a screen too small for it (a
    // laptop at 200 %) the window shrinks and the content scrolls.
    m_ui->windowScroll->viewport()->setAutoFillBackground(false);
    const QSize designed = m_ui->windowContent->minimumSize();
    const QScreen *display = screen();
    if (!display)
        return;
    // Room for the title bar and frame of the window manager.
    const QSize available = display->availableGeometry().size() - QSize(16, 48);
    int height = std::min(designed.height(), available.height());
    int width = designed.width();
    if (height < designed.height())
        width += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    width = std::min(width, available.width());
    setMaximumWidth(std::max(maximumWidth(), width));
    setMinimumSize(std::min(320, width), std::min(240, height));
    resize(width, height);
}

ConvClientDlg::~ConvClientDlg()
{
    if (m_timerId >= 0)
        killTimer(m_timerId);
    m_loadManager->wait();
    stopConversion();
}

void ConvClientDlg::buildFileTable()
{
    // The file list view with its delegate, drops and context menu.
    m_table = new ItemTableView(*this, m_ui->controls);
    m_table->setObjectName(QStringLiteral("fileTable"));
    // Drops pass through the table to the window, which adds the files.
    m_table->setAcceptDrops(false);
    m_table->setMinimumHeight(90);
    m_table->setShowGrid(false);
    m_table->setItemDelegate(new CustomDelegate(*this, m_table));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list for the next control; arrows move inside it.
    m_table->setTabKeyNavigation(false);
    m_table->setToolTip(tr("You may drag & drop the files to this control directly."));
    m_model = new QStandardItemModel(0, 6, this);
    m_model->setHorizontalHeaderLabels(headerLabels());
    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    m_selectionModel = new QItemSelectionModel(m_model, this);
    m_table->setSelectionModel(m_selectionModel);
    connect(m_selectionModel, &QItemSelectionModel::selectionChanged, this, &ConvClientDlg::selectItems);
    m_ui->fileTableLayout->addWidget(m_table);
    for (int column = 0; column < int(std::size(kColumnWidths)); ++column)
        m_table->setColumnWidth(column, kColumnWidths[column]);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // The fixed columns fit the fixed window width.
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTableBackground(true);
}

void ConvClientDlg::buildStatusLine()
{
    m_statusLine = new QLabel(m_ui->controls);
    m_statusLine->setObjectName(QStringLiteral("statusLine"));
    m_statusLine->setProperty("type", QStringLiteral("main"));
    m_statusLine->setWordWrap(true);
    m_statusLine->hide();
    m_ui->controlsLayout->addWidget(m_statusLine);
}

void ConvClientDlg::setStatusLine(const QString &text)
{
    m_statusLine->setText(text);
    m_statusLine->setVisible(!text.isEmpty());
}

QString ConvClientDlg::statusLineText() const
{
    return m_statusLine->text();
}

void ConvClientDlg::setUpKeyboard()
{
    // Tab walks the controls as they are laid out: top row, the format
    // buttons left to right, the list and its buttons, then the output row.
    Ui::ConvClientDlg &ui = *m_ui;
    const QList<QWidget *> order = {ui.btnHelp,      ui.btnWord,       ui.btnExcel,       ui.btnImage,
                                    ui.btnPowerPoint, ui.btnHtml,      ui.btnEPUB,        ui.btnText,
                                    ui.btnOCR,       ui.ocrLangsSel,   ui.m_langNote,     m_table,
                                    ui.btnAddFiles,  ui.btnOptions,    ui.btnRemove,      ui.btnClear,
                                    ui.btnAbout,     ui.cbWatermark,   ui.cbOCRInPDF,     ui.rbSameFolder,
                                    ui.rbCustomFolder, ui.leDstFilePath, ui.btnOpen,      ui.btnConvert,
                                    ui.m_taobaoContact};
    for (QWidget *widget : order) {
        if (widget != m_table && widget != ui.leDstFilePath && widget != ui.ocrLangsSel)
            widget->setFocusPolicy(Qt::StrongFocus);
    }
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    auto *addShortcut = new QShortcut(QKeySequence::Open, this);
    connect(addShortcut, &QShortcut::activated, this, [this] {
        if (m_controlsEnabled)
            addFiles();
    });
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto *convertShortcut = new QShortcut(keys, this);
        connect(convertShortcut, &QShortcut::activated, this, [this] {
            if (m_ui->btnConvert->isEnabled())
                convert();
        });
    }
    // Delete in the list removes the selected rows (see ItemTableView).
}

void ConvClientDlg::keyPressEvent(QKeyEvent *event)
{
    // A dialog closes on Escape; this main window closes only on purpose.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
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
    connect(ui.btnRemove, &QPushButton::clicked, this, &ConvClientDlg::removeFiles);
    connect(ui.btnClear, &QPushButton::clicked, this, &ConvClientDlg::clearItems);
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
    m_config.iDocumentLanguage = clampedOcrLanguage(m_config.iDocumentLanguage);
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
        refreshRows(true);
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

QTableView *ConvClientDlg::fileTable() const
{
    return m_table;
}

void ConvClientDlg::refreshRows(bool full)
{
    if (full)
        m_model->removeRows(0, m_model->rowCount());
    const bool pictureKind = isPictureKind();
    for (int row = 0; row < m_currentList.size(); ++row) {
        ConvFileInfo &record = m_currentList[row];
        if (!full && FileStatus(record.status) != FileStatus::Unset)
            continue;
        if (FileStatus(record.status) == FileStatus::Unset)
            record.status = quint8(FileStatus::Ready);
        const QString path = QDir::fromNativeSeparators(fieldText(record.sourcePath));
        const QString name = QFileInfo(path).fileName();
        const bool locked = rowAwaitsPassword(row);

        QStandardItem *number = centred(plainItem(row + 1));
        if (locked)
            number->setData(QIcon(QStringLiteral(":/res/securedmark.png")), Qt::DecorationRole);
        QStandardItem *nameItem = plainItem(name);
        nameItem->setToolTip(name);
        QVariant pages = record.pageCount;
        if (pictureKind)
            pages = 1;
        else if (locked)
            pages = tr("Unknown");
        QString selection = QString::fromUtf8(fieldBytes(record.pageRange));
        if (pictureKind)
            selection = QStringLiteral("1");
        else if (selection.isEmpty() || selection == QStringLiteral("All"))
            selection = tr("All");
        m_model->insertRow(row, {number, nameItem, centred(plainItem(filelist::sizeText(QFileInfo(path).size()))),
                                 centred(plainItem(pages)), plainItem(selection), plainItem(QString())});
        refreshStatus(row);
    }
    const bool empty = m_currentList.isEmpty();
    m_ui->btnClear->setEnabled(!empty && m_controlsEnabled);
    m_ui->btnConvert->setEnabled(!empty);
}

QString ConvClientDlg::statusText(const ConvFileInfo &record) const
{
    switch (FileStatus(record.status)) {
    case FileStatus::Unset:
    case FileStatus::Ready: return QString();
    case FileStatus::Waiting: return tr("Waiting");
    case FileStatus::Skipped: return tr("Skipped");
    case FileStatus::Error: return tr("Error");
    case FileStatus::FileNotExist: return tr("File Not Exist");
    case FileStatus::Stopped: return tr("Has Stopped");
    case FileStatus::Converted: {
        const QString name = fieldText(record.outputName);
        return m_selectedFormat == OutputFormat::Html ? name + QStringLiteral("/index.html") : name;
    }
    }
    return QString();
}

void ConvClientDlg::refreshStatus(int row)
{
    QStandardItem *item = m_model->item(row, filelist::StatusColumn);
    if (!item || row >= m_currentList.size())
        return;
    const ConvFileInfo &record = m_currentList.at(row);
    const QString text = statusText(record);
    item->setData(text, Qt::EditRole);
    QFont font = QApplication::font();
    switch (FileStatus(record.status)) {
    case FileStatus::Waiting:
        item->setFont(font);
        item->setForeground(QColor(Qt::black));
        item->setToolTip(QString());
        break;
    case FileStatus::Skipped:
    case FileStatus::Error:
    case FileStatus::FileNotExist:
        item->setForeground(QColor(Qt::red));
        // The reason, instead of the table's drop hint.
        item->setToolTip(m_failureReasons.value(fieldText(record.sourcePath)));
        break;
    case FileStatus::Converted:
        font.setUnderline(true);
        item->setFont(font);
        item->setForeground(QColor(Qt::blue));
        item->setToolTip(text);
        break;
    default: break;
    }
}

void ConvClientDlg::addPaths(const QStringList &paths)
{
    QList<ConvFileInfo> added;
    for (const QString &path : paths) {
        const QString native = QDir::toNativeSeparators(path);
        ConvFileInfo record = makeConvFileInfo(native);
        const QString stored = fieldText(record.sourcePath);
        const auto sameSource = [&stored](const ConvFileInfo &listed) { return fieldText(listed.sourcePath) == stored; };
        if (std::any_of(m_currentList.cbegin(), m_currentList.cend(), sameSource)
            || std::any_of(added.cbegin(), added.cend(), sameSource))
            continue;
        added.append(record);
    }
    if (!added.isEmpty())
        m_loadManager->load(added, !isPictureKind());
}

void ConvClientDlg::openFiles(const QStringList &paths)
{
    QStringList pdfs;
    QStringList pictures;
    for (const QString &path : paths) {
        const QString name = QFileInfo(path).fileName();
        if (filelist::hasListedSuffix(name, false))
            pdfs << path;
        else if (filelist::hasListedSuffix(name, true))
            pictures << path;
    }
    if (!pictures.isEmpty() && pdfs.isEmpty() && !isPictureKind() && !m_converting)
        selectFormat(OutputFormat::Ocr);
    // Each batch keeps its kind; the loaded rows skip files already listed.
    for (const bool asPdf : {true, false}) {
        QList<ConvFileInfo> records;
        for (const QString &path : asPdf ? pdfs : pictures)
            records.append(makeConvFileInfo(QDir::toNativeSeparators(path)));
        if (!records.isEmpty())
            m_loadManager->load(records, asPdf);
    }
    const int skipped = int(paths.size() - pdfs.size() - pictures.size());
    if (skipped > 0)
        setStatusLine(tr("%n file(s) skipped: neither a PDF nor a picture.", nullptr, skipped));
}

void ConvClientDlg::updateLoadedItems()
{
    while (std::optional<LoadManager::Batch> batch = m_loadManager->takeBatch())
        appendLoadedItems(batch->records, !batch->openAsPdf);
}

void ConvClientDlg::appendLoadedItems(const QList<ConvFileInfo> &loaded)
{
    appendLoadedItems(loaded, isPictureKind());
}

void ConvClientDlg::appendLoadedItems(const QList<ConvFileInfo> &loaded, bool pictureKind)
{
    const bool toCurrent = pictureKind == isPictureKind();
    QList<ConvFileInfo> &target = toCurrent ? m_currentList : storedListOf(pictureKind);
    for (const ConvFileInfo &record : loaded) {
        const QString source = fieldText(record.sourcePath);
        const auto sameSource = [&source](const ConvFileInfo &listed) { return fieldText(listed.sourcePath) == source; };
        if (std::none_of(target.cbegin(), target.cend(), sameSource))
            target.append(record);
    }
    if (!toCurrent)
        return;
    moveItems(storedListOf(isPictureKind()), m_currentList);
    refreshRows(false);
    setTableBackground(m_currentList.isEmpty());
}

void ConvClientDlg::addFiles()
{
    const QString filter = isPictureKind() ? QStringLiteral("Images (*.png *.bmp *.jpg *.tif *.tiff)")
                                           : QStringLiteral("Adobe PDF Files (*.pdf)");
    const QStringList files = chooseFiles(filter);
    if (files.isEmpty())
        return;
    setTableBackground(false);
    m_lastOpenedFolder = QFileInfo(files.first()).absolutePath();
    addPaths(files);
}

bool ConvClientDlg::rowAwaitsPassword(int row) const
{
    if (row < 0 || row >= m_currentList.size())
        return false;
    const ConvFileInfo &record = m_currentList.at(row);
    return record.needsPassword && passwordIsEmpty(record);
}

bool ConvClientDlg::promptRowPassword(int row, bool afterWrongPassword)
{
    if (row < 0 || row >= m_currentList.size())
        return true;
    ConvFileInfo &record = m_currentList[row];
    const QString name = QFileInfo(QDir::fromNativeSeparators(fieldText(record.sourcePath))).fileName();
    const QString prompt = afterWrongPassword
        ? tr("Wrong password. Please enter the password of \"%1\" again.").arg(name)
        : tr("Please enter the password of \"%1\".").arg(name);
    QString entered;
    if (!askPassword(prompt, entered))
        return true;
    // The engine opens documents with the password in the local 8-bit code
    // page; the field keeps at most 1023 bytes of it.
    char buffer[sizeof record.password] = {};
    setField(buffer, entered.toLocal8Bit());
    bool needsPassword = false;
    const int pages = ConvManager::countPages(fieldText(record.sourcePath), fieldBytes(buffer), needsPassword);
    if (pages < 1)
        return false;
    std::memcpy(record.password, buffer, sizeof buffer);
    record.pageCount = pages;
    if (QStandardItem *number = m_model->item(row, filelist::ItemColumn)) {
        number->setData(row + 1, Qt::DisplayRole);
        number->setData(QIcon(QStringLiteral(":/res/securedopenmark.png")), Qt::DecorationRole);
    }
    if (QStandardItem *count = m_model->item(row, filelist::PagesColumn))
        count->setData(pages, Qt::DisplayRole);
    moveItems(storedListOf(isPictureKind()), m_currentList);
    return true;
}

bool ConvClientDlg::unlockRow(int row)
{
    for (int prompt = 0; prompt < kPasswordPrompts; ++prompt) {
        if (promptRowPassword(row, prompt > 0))
            return !rowAwaitsPassword(row);
    }
    const QString name = QFileInfo(QDir::fromNativeSeparators(fieldText(m_currentList.at(row).sourcePath))).fileName();
    setStatusLine(tr("Wrong password: \"%1\" stays locked.").arg(name));
    return false;
}

bool ConvClientDlg::validatePageText(int row, const QString &text) const
{
    if (row < 0 || row >= m_currentList.size())
        return false;
    if (text == tr("All"))
        return true;
    return filelist::isValidPageText(text, m_currentList.at(row).pageCount);
}

void ConvClientDlg::setPageText(const QString &text)
{
    const QModelIndexList rows = m_selectionModel->selectedRows();
    if (rows.isEmpty())
        return;
    const int row = rows.first().row();
    if (row >= m_currentList.size())
        return;
    // The engine reads "All" untranslated.
    const QString stored = text == tr("All") ? QStringLiteral("All") : text;
    setField(m_currentList[row].pageRange, stored.toUtf8());
    if (QStandardItem *item = m_model->item(row, filelist::SelectedColumn))
        item->setData(text, Qt::EditRole);
}

void ConvClientDlg::restorePreviousPageText(int row)
{
    const QString stored = m_previousPageText == tr("All") ? QStringLiteral("All") : m_previousPageText;
    setField(m_currentList[row].pageRange, stored.toUtf8());
    if (QStandardItem *item = m_model->item(row, filelist::SelectedColumn))
        item->setData(m_previousPageText, Qt::EditRole);
}

void ConvClientDlg::selectItems(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (m_converting)
        return;
    for (const QModelIndex &index : deselected.indexes()) {
        if (index.column() != filelist::SelectedColumn || index.row() >= m_currentList.size())
            continue;
        m_table->closePersistentEditor(index);
        if (isPictureKind() || validatePageText(index.row(), index.data(Qt::EditRole).toString()))
            continue;
        ask(QMessageBox::Information, tr("Selected page is out of range!"), QMessageBox::Ok);
        restorePreviousPageText(index.row());
    }
    for (const QModelIndex &index : selected.indexes()) {
        if (index.column() != filelist::SelectedColumn)
            continue;
        m_table->openPersistentEditor(index);
        m_previousPageText = index.data(Qt::EditRole).toString();
    }
    m_ui->btnRemove->setEnabled(m_selectionModel->hasSelection() && m_controlsEnabled);
}

void ConvClientDlg::removeFiles()
{
    if (m_converting || !m_selectionModel->hasSelection())
        return;
    if (ask(QMessageBox::Question, tr("Are you sure to remove the selected items from the list?"),
            QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    QList<int> rows;
    for (const QModelIndex &index : m_selectionModel->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows) {
        if (row < m_currentList.size())
            m_currentList.removeAt(row);
    }
    moveItems(storedListOf(isPictureKind()), m_currentList);
    m_selectionModel->clearSelection();
    refreshRows(true);
    m_ui->btnRemove->setEnabled(false);
    if (m_currentList.isEmpty())
        setTableBackground(true);
}

void ConvClientDlg::clearItems()
{
    if (m_converting)
        return;
    if (ask(QMessageBox::Question, tr("Are you sure to clear all the items from the list?"),
            QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    m_model->removeRows(0, m_model->rowCount());
    m_currentList.clear();
    storedListOf(isPictureKind()).clear();
    setTableBackground(true);
    m_ui->btnConvert->setEnabled(false);
    m_ui->btnClear->setEnabled(false);
    m_ui->btnRemove->setEnabled(false);
}

void ConvClientDlg::openSrcFile()
{
    const QModelIndexList rows = m_selectionModel->selectedRows();
    if (rows.isEmpty() || rows.first().row() >= m_currentList.size())
        return;
    const QString path = QDir::fromNativeSeparators(fieldText(m_currentList.at(rows.first().row()).sourcePath));
    openUrl(QUrl::fromLocalFile(path));
}

bool ConvClientDlg::outputReachable(int row)
{
    if (row < 0 || row >= m_currentList.size())
        return false;
    ConvFileInfo &record = m_currentList[row];
    if (FileStatus(record.status) != FileStatus::Converted)
        return false;
    QString path = QDir::fromNativeSeparators(fieldText(record.outputPath));
    const QStandardItem *item = m_model->item(row, filelist::StatusColumn);
    if (item && item->text().endsWith(QStringLiteral("index.html")))
        path += QStringLiteral("/index.html");
    if (QFileInfo::exists(path))
        return true;
    record.status = quint8(FileStatus::Ready);
    refreshStatus(row);
    return false;
}

void ConvClientDlg::openOutput(int row)
{
    if (row < 0 || row >= m_currentList.size())
        return;
    QString path = QDir::fromNativeSeparators(fieldText(m_currentList.at(row).outputPath));
    const QStandardItem *item = m_model->item(row, filelist::StatusColumn);
    if (item && item->text().endsWith(QStringLiteral("index.html")))
        path += QStringLiteral("/index.html");
    openUrl(QUrl::fromLocalFile(path));
}

void ConvClientDlg::contextMenuEvent(QContextMenuEvent *event)
{
    const QRect tableArea(m_table->mapToGlobal(QPoint(0, 0)), m_table->size());
    if (!m_controlsEnabled || !tableArea.contains(event->globalPos()))
        return;
    const bool rowSelected = m_selectionModel->hasSelection();
    QMenu menu(this);
    menu.addAction(tr("Add"), this, &ConvClientDlg::addFiles);
    menu.addSeparator();
    menu.addAction(tr("Remove"), this, &ConvClientDlg::removeFiles)->setEnabled(rowSelected);
    menu.addAction(tr("Clear"), this, &ConvClientDlg::clearItems)->setEnabled(!m_currentList.isEmpty());
    menu.addSeparator();
    const QString openText = isPictureKind() ? tr("Open Image File") : tr("Open PDF File");
    menu.addAction(openText, this, &ConvClientDlg::openSrcFile)->setEnabled(rowSelected);
    menu.exec(event->globalPos());
}

void ConvClientDlg::dragEnterEvent(QDragEnterEvent *event)
{
    if (comesFromWindow(*this, event)) {
        event->acceptProposedAction();
        return;
    }
    event->setDropAction(Qt::LinkAction);
    event->accept();
}

void ConvClientDlg::dropEvent(QDropEvent *event)
{
    if (comesFromWindow(*this, event) && (event->possibleActions() & Qt::MoveAction))
        return;
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    const QStringList files = filelist::collectDroppedFiles(paths, isPictureKind());
    const int skipped = filelist::countSkippedDrops(paths, isPictureKind());
    if (skipped > 0) {
        setStatusLine(isPictureKind()
                          ? tr("%n dropped file(s) skipped: OCR takes pictures (PNG, JPG, BMP, TIFF); choose another "
                               "format for PDF files.", "", skipped)
                          : tr("%n dropped file(s) skipped: this format takes PDF files; choose OCR for pictures.", "",
                               skipped));
    }
    if (files.isEmpty())
        return;
    addPaths(files);
    setTableBackground(false);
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
    openAddress(lang::supportPage(m_config.iProgramLanguage));
}

void ConvClientDlg::onWangWangBtn()
{
    openAddress(lang::supportChatPage());
}

void ConvClientDlg::openAddress(const QString &address)
{
    // Without a browser the address is shown where it can be copied.
    if (!openUrl(QUrl(address)))
        ask(QMessageBox::Information, tr("No web browser could be started. Please open this address:\n%1").arg(address),
            QMessageBox::Ok);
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

bool ConvClientDlg::isRunActive() const
{
    return m_convManager->isRunning() || m_ui->btnConvert->text() == tr("Stop");
}

bool ConvClientDlg::destinationIsUsable() const
{
    // An empty or relative folder would resolve against the process's
    // working directory, which the user never chose.
    if (m_ui->rbSameFolder->isChecked())
        return true;
    const QString folder = QDir::fromNativeSeparators(m_ui->leDstFilePath->text().trimmed());
    return !folder.isEmpty() && QDir::isAbsolutePath(folder);
}

bool ConvClientDlg::passesWriteTest() const
{
    // The test writes a uniquely named file, so a user's file is never
    // replaced. A chosen folder that does not exist yet is offered for
    // creation when the first row is prepared.
    if (!destinationIsUsable())
        return false;
    QString folder;
    if (m_ui->rbSameFolder->isChecked())
        folder = destinationFolder(fieldText(m_currentList.first().sourcePath), true, QString());
    else
        folder = QDir::fromNativeSeparators(m_ui->leDstFilePath->text());
    if (!m_ui->rbSameFolder->isChecked() && !QFileInfo::exists(folder))
        return true;
    return filelist::folderIsWritable(folder);
}

void ConvClientDlg::convert()
{
    // While a run is active the button is the Stop button; stopping needs no
    // write test, so a run can always be stopped.
    if (isRunActive()) {
        m_converting = false;
        if (m_awaitingWorker && m_convManager->stop()) {
            // The worker reports Stopped through finished(), which readies
            // the rows.
            setControlsEnabled(true);
            m_ui->btnConvert->setText(tr("Convert"));
        } else {
            endRun();
        }
        return;
    }
    if (m_currentList.isEmpty())
        return;
    if (!passesWriteTest()) {
        ask(QMessageBox::Warning, tr("You are not allowed to write it into that output folder."), QMessageBox::Ok);
        return;
    }
    m_config.iDocumentLanguage = m_ui->ocrLangsSel->currentIndex();
    const QModelIndexList selected = m_selectionModel->selectedRows();
    if (!isPictureKind() && !selected.isEmpty()) {
        const int row = selected.first().row();
        const QModelIndex cell = m_model->index(row, filelist::SelectedColumn);
        if (!validatePageText(row, cell.data(Qt::EditRole).toString())) {
            ask(QMessageBox::Information, tr("Selected page is out of range!"), QMessageBox::Ok);
            restorePreviousPageText(row);
            return;
        }
    }
    startRun();
}

bool ConvClientDlg::startRun()
{
    m_reconvert = Reconvert::Undecided;
    m_results.clear();
    QList<FileStatus> states;
    for (const ConvFileInfo &record : std::as_const(m_currentList)) {
        const bool converted = FileStatus(record.status) == FileStatus::Converted
            && OutputFormat(record.convertedFormat) == m_selectedFormat;
        if (m_reconvert == Reconvert::Undecided && converted) {
            const auto answer = ask(QMessageBox::Question,
                                    tr("Some files have already been converted successfully. Do you want to "
                                       "convert them again?"),
                                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            if (answer != QMessageBox::Yes && answer != QMessageBox::No)
                return false;
            m_reconvert = answer == QMessageBox::Yes ? Reconvert::Yes : Reconvert::No;
        }
        const bool keep = m_reconvert == Reconvert::No && FileStatus(record.status) == FileStatus::Converted;
        states.append(keep ? FileStatus::Converted : FileStatus::Waiting);
    }
    // A question answered Yes turns every row (also those before it) Waiting.
    for (int row = 0; row < m_currentList.size(); ++row) {
        const bool waiting = m_reconvert == Reconvert::Yes || states.at(row) == FileStatus::Waiting;
        m_currentList[row].status = quint8(waiting ? FileStatus::Waiting : FileStatus::Converted);
    }
    m_currentRow = 0;
    while (m_currentRow < m_currentList.size()
           && FileStatus(m_currentList.at(m_currentRow).status) != FileStatus::Waiting)
        ++m_currentRow;
    if (m_currentRow >= m_currentList.size())
        return false;

    for (const QModelIndex &index : m_selectionModel->selectedIndexes())
        m_table->closePersistentEditor(index);
    m_converting = true;
    setControlsEnabled(false);
    for (int row = 0; row < m_currentList.size(); ++row)
        refreshStatus(row);
    m_ui->btnConvert->setText(tr("Stop"));
    m_lastResult = ConvRunning;
    m_runDone = 0;
    startNextRow();
    if (m_converting && m_timerId < 0)
        m_timerId = startTimer(kPollMilliseconds);
    return true;
}

void ConvClientDlg::fillOptions()
{
    m_options = makeConversionOptions();
    m_options.applyOCRInPDF = m_ui->cbOCRInPDF->isChecked() ? 1 : 0;
    m_options.applyWatermark = 0;
    setField(m_options.watermarkText, m_config.sWatermarkText);
    m_options.watermarkAngle = m_config.iWatermarkAngle;
    m_options.watermarkOpacity = m_config.fWatermarkOpacity;
    m_options.eachPageIntoExcelSheet = m_config.bEachPageIntoExcelSheet ? 1 : 0;
    m_options.retainWithoutFormatting = m_config.bRetainWithoutFormatting ? 1 : 0;
    m_options.retainOnlyTableContent = m_config.bRetainOnlyTableContent ? 1 : 0;
    m_options.eachPageAnImage = m_config.bEachPageAnImage ? 1 : 0;
    setField(m_options.imageFormat, imageFormatForSetting(m_config.iImageFormatType));
    m_options.ignoreHyperLinks = m_config.bIgnoreHyperLinks ? 1 : 0;
    m_options.ignoreImages = m_config.bIgnoreImages ? 1 : 0;
    m_options.textImage2EPUB = m_config.bTextImage2EPUB ? 1 : 0;
    m_options.noBookCover = m_config.bNoBookCover ? 1 : 0;
    setField(m_options.bookCoverFilePath, m_config.sBookCoverFilePath);
    setField(m_options.documentLanguage, documentLanguageForSetting(m_config.iDocumentLanguage));
}

ConvClientDlg::RowPreparation ConvClientDlg::prepareRow(ConvFileInfo &record)
{
    // The destination may have been edited since the write test.
    if (!destinationIsUsable()) {
        ask(QMessageBox::Warning, tr("You are not allowed to write it into that output folder."), QMessageBox::Ok);
        return RowPreparation::RunEnds;
    }
    const QString folder = destinationFolder(fieldText(record.sourcePath), m_ui->rbSameFolder->isChecked(),
                                             m_ui->leDstFilePath->text());
    if (!QFileInfo(folder).isDir()) {
        // One answer settles the run: No (or Escape) ends it, and so does a
        // folder that cannot be created, after a single warning.
        if (ask(QMessageBox::Question, tr("The specified path does not exist. Do you want to create it?"),
                QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            return RowPreparation::RunEnds;
        if (!ensureFolder(folder)) {
            ask(QMessageBox::Warning,
                tr("The folder where the output file is saved can`t be created. Please run the program again."),
                QMessageBox::Ok);
            return RowPreparation::RunEnds;
        }
    }
    OutputTarget target;
    if (!prepareOutputTarget(folder, fieldText(record.sourcePath), m_selectedFormat, target)) {
        m_failureReasons.insert(fieldText(record.sourcePath),
                                tr("No output file name could be prepared in %1.").arg(QDir::toNativeSeparators(folder)));
        return RowPreparation::RowFailed;
    }
    applyOutputTarget(record, target);
    return RowPreparation::Prepared;
}

void ConvClientDlg::startNextRow()
{
    // A row that cannot be started is marked Error and counted as failed, and
    // the run moves on: the poll must never apply another row's result to it.
    while (m_converting && m_currentRow < m_currentList.size()) {
        ConvFileInfo &record = m_currentList[m_currentRow];
        if (!isPictureKind() && rowAwaitsPassword(m_currentRow))
            unlockRow(m_currentRow);
        record.format = quint8(m_selectedFormat);
        const QModelIndex pages = m_model->index(m_currentRow, filelist::SelectedColumn);
        const QString pageText = pages.data(Qt::EditRole).toString();
        // The engine reads "All" untranslated.
        setField(record.pageRange, (pageText == tr("All") ? QStringLiteral("All") : pageText).toUtf8());
        fillOptions();
        m_failureReasons.remove(fieldText(record.sourcePath));
        const RowPreparation preparation = prepareRow(record);
        if (preparation == RowPreparation::RunEnds) {
            m_converting = false;
            break;
        }
        if (preparation == RowPreparation::Prepared) {
            // Called from the previous file's finished(): its thread is done.
            if (m_convManager->startAfterWait(record, m_options)) {
                m_awaitingWorker = true;
                showRunProgress();
                return;
            }
            m_failureReasons.insert(fieldText(record.sourcePath), tr("The converter is still busy."));
        }
        record.status = quint8(FileStatus::Error);
        refreshStatus(m_currentRow);
        m_results.append(ConvFailed);
        ++m_currentRow;
    }
    endRun();
}

void ConvClientDlg::readyRowsFrom(int first)
{
    for (int row = first; row < m_currentList.size(); ++row) {
        m_currentList[row].status = quint8(FileStatus::Ready);
        refreshStatus(row);
    }
}

void ConvClientDlg::endRun()
{
    if (m_timerId >= 0) {
        killTimer(m_timerId);
        m_timerId = -1;
    }
    setControlsEnabled(true);
    m_ui->btnRemove->setEnabled(m_selectionModel->hasSelection());
    m_ui->btnConvert->setText(tr("Convert"));
    m_converting = false;
    setStatusLine(QString());
    readyRowsFrom(m_currentRow);
    moveItems(storedListOf(isPictureKind()), m_currentList);
    if (m_currentRow == m_currentList.size())
        showSummary();
    showOfficeNote();
}

void ConvClientDlg::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId)
        return QDialog::timerEvent(event);
    const int result = m_convManager->result();
    m_lastResult = result;
    if (!m_awaitingWorker || result != ConvRunning)
        return;
    const int percent = std::clamp(int(conv::conversionProgress.load()), 1, 100);
    if (QStandardItem *item = m_model->item(m_currentRow, filelist::StatusColumn))
        item->setData(percent, Qt::EditRole);
}

void ConvClientDlg::workerFinished()
{
    // A signal queued before the next file started belongs to a file
    // already handled.
    if (!m_awaitingWorker || m_convManager->isRunning())
        return;
    m_awaitingWorker = false;
    handleResult(m_convManager->result());
}

void ConvClientDlg::showRunProgress()
{
    int remaining = 0;
    for (int row = m_currentRow; row < m_currentList.size(); ++row) {
        if (FileStatus(m_currentList.at(row).status) == FileStatus::Waiting)
            ++remaining;
    }
    setStatusLine(tr("Converting %1 of %2").arg(m_runDone + 1).arg(m_runDone + std::max(remaining, 1)));
}

void ConvClientDlg::handleResult(int result)
{
    if (result == ConvRunning || m_currentRow >= m_currentList.size())
        return;
    ConvFileInfo &record = m_currentList[m_currentRow];
    if (result != ConvSucceeded) {
        // The name reserved when the row started is given back (only while
        // it is still the empty reservation).
        OutputTarget reserved;
        reserved.path = fieldText(record.outputPath);
        reserved.name = QFileInfo(QDir::fromNativeSeparators(reserved.path)).fileName();
        if (!reserved.path.isEmpty())
            releaseOutputTarget(reserved);
    }
    QString reason;
    switch (result) {
    case ConvSkipped:
        record.status = quint8(FileStatus::Skipped);
        reason = tr("The file needs its password.");
        break;
    case ConvFailed:
        record.status = quint8(FileStatus::Error);
        reason = tr("The conversion failed.");
        break;
    case ConvCannotOpen:
        record.status = quint8(FileStatus::FileNotExist);
        reason = tr("The file cannot be opened.");
        break;
    case ConvStopped:
        record.status = quint8(FileStatus::Stopped);
        refreshStatus(m_currentRow);
        readyRowsFrom(m_currentRow + 1);
        if (m_timerId >= 0) {
            killTimer(m_timerId);
            m_timerId = -1;
        }
        m_converting = false;
        setStatusLine(QString());
        setControlsEnabled(true);
        m_ui->btnConvert->setText(tr("Convert"));
        moveItems(storedListOf(isPictureKind()), m_currentList);
        return;
    default:
        record.status = quint8(FileStatus::Converted);
        record.convertedFormat = quint8(m_selectedFormat);
        break;
    }
    if (!reason.isEmpty()) {
        // The engine's own account says which page or which writer failed.
        const QString detail = m_convManager->lastError();
        m_failureReasons.insert(fieldText(record.sourcePath), detail.isEmpty() ? reason : reason + QLatin1Char('\n') + detail);
    }
    refreshStatus(m_currentRow);
    ++m_currentRow;
    ++m_runDone;
    m_results.append(result);
    if (m_reconvert == Reconvert::No) {
        while (m_currentRow < m_currentList.size()
               && FileStatus(m_currentList.at(m_currentRow).status) == FileStatus::Converted)
            ++m_currentRow;
    }
    startNextRow();
}

void ConvClientDlg::showSummary()
{
    const filelist::RunCounts counts = filelist::countResults(m_results);
    QString text = tr("Conversion Finished. Total = %1").arg(counts.total);
    if (counts.succeeded > 0)
        text += tr(", Successed = %1").arg(counts.succeeded);
    if (counts.failed > 0)
        text += tr(", Failed = %1").arg(counts.failed);
    if (counts.skipped > 0)
        text += tr(", Skipped = %1").arg(counts.skipped);
    text += tr(".");
    ask(QMessageBox::Information, text, QMessageBox::Ok);
}

void ConvClientDlg::showOfficeNote()
{
    if (!m_results.contains(ConvSucceeded))
        return;
    bool opensFormat = true;
    switch (m_selectedFormat) {
    case OutputFormat::Word: opensFormat = m_config.bWord2007; break;
    case OutputFormat::Excel: opensFormat = m_config.bExcel2007; break;
    case OutputFormat::PowerPoint: opensFormat = m_config.bPowerPoint2007; break;
    default: break;
    }
    if (opensFormat)
        return;
    // No desktop program is registered for the document type: suggest an
    // office suite that opens it.
    if (ask(QMessageBox::Information,
            tr("No installed program opens the docx, xlsx and pptx files. Would you like to install an office "
               "suite that opens them?"),
            QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes)
        openUrl(QUrl(QStringLiteral(PDFVELLIX_OFFICE_SUITE_URL)));
}

bool ConvClientDlg::confirmExit()
{
    return QMessageBox::question(this, QStringLiteral("PDFVellix"), tr("Are you sure to exit?"),
                                 QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

QMessageBox::StandardButton ConvClientDlg::ask(QMessageBox::Icon icon, const QString &text,
                                               QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, QStringLiteral("PDFVellix"), text, buttons, this);
    // Addresses and file names in a message can be copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return QMessageBox::StandardButton(box.exec());
}

bool ConvClientDlg::askPassword(const QString &prompt, QString &password)
{
    PasswordDlg dialog(this);
    dialog.setDescription(prompt);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    password = dialog.password();
    return true;
}

QStringList ConvClientDlg::chooseFiles(const QString &filter)
{
    return QFileDialog::getOpenFileNames(this, tr("Open"), m_lastOpenedFolder, filter);
}

bool ConvClientDlg::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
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
