/*
 * Runs the main window. Files come in from the file dialog, a drop or openFiles(), go as records
 * to the load manager's thread and return as batches that updateLoadedItems() appends to the file
 * list; the list's rowsChanged signal then refreshes buttons and hint. convert() checks the
 * destination and the page text before it starts the ConversionRun, which calls back into the
 * window. Widgets hold the user's choices until reject() copies them into the shared settings. The
 * destructor waits for both worker threads before the objects they use are destroyed.
 */
#include "ConvClientDlg.h"

#include "AboutDlg.h"
#include "ConvClientApp.h"
#include "ConvManager.h"
#include "Converter.h"
#include "CrashHandler.h"
#include "EnvConfig.h"
#include "FileListRules.h"
#include "ItemTableView.h"
#include "Languages.h"
#include "LoadManager.h"
#include "MainWindowText.h"
#include "OptionsDlg.h"
#include "PasswordDlg.h"
#include "ui_ConvClientDlg.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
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

// The designed widths of the columns before Status, which takes the rest.
const int kColumnWidths[] = {55, 150, 80, 80, 140};
// The loops over the format buttons use this list. A new format needs an entry here and a case in
// formatButton(), whose result those loops use without a null test.
const OutputFormat kAllFormats[] = {OutputFormat::Word, OutputFormat::Excel, OutputFormat::Image,
                                    OutputFormat::PowerPoint, OutputFormat::Html, OutputFormat::Epub,
                                    OutputFormat::Text, OutputFormat::Ocr};
// The format buttons' captions: bold, shrunk from 12 down to 9 pixels to fit.
const int kCaptionPixels = 12;
const int kSmallestCaptionPixels = 9;
const int kCaptionMargin = 2;

const int kConvertWidth = 180;
const int kConvertWidthWide = 220; // German texts are longer

// The OCR document languages, in the order of iDocumentLanguage.
const char *const kOcrLanguages[] = {"English", "简体中文", "繁體中文", "日本語", "한국의", "русский"};

// Text mode turns CR LF into LF. A file that cannot be opened gives a null string, so callers need
// no separate error path.
QString readResourceText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// A drag that started inside the window itself (for example from the table).
bool comesFromWindow(const QWidget &window, const QDropEvent *event)
{
    // source() is null when the drag began in another program; the cast then gives null too and
    // the result is false.
    const auto *source = qobject_cast<const QWidget *>(event->source());
    return source && (source == &window || window.isAncestorOf(source));
}

const int kPasswordPrompts = 3;

// Brings a stored index into the range of the list: with six names, -1 becomes 0 and 6 becomes 5.
// The static_assert ties the array to the shared count, so this upper limit cannot point past the
// last name.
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

    // A supplied engine is handed over to the manager by the move; without one the manager is
    // built by its other constructor. Either way the manager is a child of this window.
    m_convManager = engine ? new ConvManager(std::move(engine), this) : new ConvManager(this);
    m_loadManager = new LoadManager(*m_convManager, this);
    // Queued, so the slot runs later from this window's event loop and thus in its thread, where
    // the list and the widgets may be touched, even when the signal is emitted in the loader's
    // thread.
    connect(m_loadManager, &LoadManager::finishedLoading, this, &ConvClientDlg::updateLoadedItems,
            Qt::QueuedConnection);
    // A stack overflow in either worker thread still leaves a crash report.
    for (QThread *worker : std::initializer_list<QThread *>{m_convManager, m_loadManager})
        connect(worker, &QThread::started, worker, &diagnostics::prepareThreadForCrashes, Qt::DirectConnection);
    m_fileList = new FileList(this);
    connect(m_fileList, &FileList::rowsChanged, this, &ConvClientDlg::listChanged);
    // The run is given references to the list, the manager, the settings and this window, so it is
    // created after them and has to be destroyed before them.
    m_run = new ConversionRun(*m_fileList, *m_convManager, m_config, *this, this);

    setAcceptDrops(true);
    m_ui->btnRemove->setEnabled(false);
    m_ui->btnClear->setEnabled(false);
    m_ui->btnConvert->setEnabled(false);
    m_ui->btnOpenExplorer->hide();
    buildFileTable();
    buildStatusLine();
    readSettings();
    m_ui->groupBoxLang->hide();

    // Needs the table and the list to exist already. The drop hint it sets may still belong to
    // another format; selectStoredFormat() on the next line sets it again for the stored one.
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
    // Example: content designed 700 high on a work area of 1280 by 720 leaves 1264 by 672. The
    // height becomes 672, and because that is less than 700 the width grows by a scroll bar, so
    // that the vertical bar does not cover the content. The width is then limited to 1264.
    int height = std::min(designed.height(), available.height());
    int width = designed.width();
    if (height < designed.height())
        width += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    width = std::min(width, available.width());
    // The maximum is raised first because resize() cannot go beyond it. The minimum is capped by
    // the computed size: with a width of 300 it is 300 and not 320, which would push the window
    // past the screen again.
    setMaximumWidth(std::max(maximumWidth(), width));
    setMinimumSize(std::min(320, width), std::min(240, height));
    resize(width, height);
}

ConvClientDlg::~ConvClientDlg()
{
    // The loader was given a reference to the conversion manager, so its thread has to end before
    // that manager is stopped and destroyed. wait() blocks until it does.
    m_loadManager->wait();
    stopConversion();
    // The run calls back into this window: it goes first.
    delete m_run;
    // Deleting a child takes it off its parent's list, so the QObject destructor does not delete
    // the run a second time.
    m_run = nullptr;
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
    // Clicks and keys start no editor. selectItems() opens a persistent editor in the page cell of
    // a selected row instead.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list for the next control; arrows move inside it.
    m_table->setTabKeyNavigation(false);
    m_table->setToolTip(tr("You may drag & drop the files to this control directly."));
    m_table->setModel(m_fileList->model());
    m_table->verticalHeader()->hide();
    // setModel() gives the view a selection model of its own, so this one has to be set
    // afterwards. In the other order it would be replaced, and selectionChanged would be connected
    // to a model the table no longer uses.
    m_selectionModel = new QItemSelectionModel(m_fileList->model(), this);
    m_table->setSelectionModel(m_selectionModel);
    connect(m_selectionModel, &QItemSelectionModel::selectionChanged, this, &ConvClientDlg::selectItems);
    m_ui->fileTableLayout->addWidget(m_table);
    fitColumnsToHeaders();
    // The fixed columns fit the fixed window width.
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    updateDropHint(true);
}

void ConvClientDlg::fitColumnsToHeaders()
{
    // A translated header can be longer than the column designed for the
    // English one ("Seiten gesamt" for "Total Pages"): such a column grows to
    // its header and the file name column, which elides long names anyway,
    // gives up the room so the row still fits the fixed window width.
    QHeaderView *header = m_table->horizontalHeader();
    // Collects the width that the other columns gain over their design. If a header needs 100
    // where 80 is designed, grown becomes 20 and the name column gives up 20, though it does not
    // go below the width of its own header. A header shorter than its column changes nothing.
    int grown = 0;
    for (int column = 0; column < int(std::size(kColumnWidths)); ++column) {
        if (column == filelist::NameColumn)
            continue;
        const int width = std::max(kColumnWidths[column], header->sectionSizeHint(column));
        grown += width - kColumnWidths[column];
        m_table->setColumnWidth(column, width);
    }
    const int nameWidth = kColumnWidths[filelist::NameColumn];
    m_table->setColumnWidth(filelist::NameColumn,
                            std::max(header->sectionSizeHint(filelist::NameColumn), nameWidth - grown));
    // The stretched Status column never gets narrower than its size when the
    // stretch began: start it from its header's size, not the 100-pixel
    // default that pushed it past the list's right edge.
    header->setStretchLastSection(false);
    m_table->setColumnWidth(filelist::StatusColumn, header->sectionSizeHint(filelist::StatusColumn));
    header->setStretchLastSection(true);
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

// Visibility follows the text: an empty string hides the label, and the layout gives its room to
// the other controls.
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
    // Strong focus lets both Tab and a click reach the widget. The table, the path field and the
    // language box keep the policy they already have.
    for (QWidget *widget : order) {
        if (widget != m_table && widget != ui.leDstFilePath && widget != ui.ocrLangsSel)
            widget->setFocusPolicy(Qt::StrongFocus);
    }
    // Each call puts the second widget directly behind the first, so the pairs have to be chained
    // from the front: first and second, second and third, and so on.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    auto *addShortcut = new QShortcut(QKeySequence::Open, this);
    // The shortcut belongs to the window and not to the Add button, so it still fires while that
    // button is disabled. The flag kept by setControlsEnabled() blocks it during a run.
    connect(addShortcut, &QShortcut::activated, this, [this] {
        if (m_controlsEnabled)
            addFiles();
    });
    // Return and the keypad's Enter are different keys in Qt. The button is disabled while the
    // list is empty, which blocks the shortcut as well; during a run it is the Stop button, and
    // the same keys stop the run.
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
        // Accepting the key ends it here. Passed on, it would reach QDialog, which answers Escape
        // with reject().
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
    // Without a stored folder the user's Documents folder is offered. The field shows native
    // separators, so setDstFilePath() and openExplorer() convert the text back before they give it
    // to Qt.
    QString folder = m_config.sDstFolderPath;
    if (folder.isEmpty())
        folder = QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    m_ui->leDstFilePath->setText(folder);
    m_lastOpenedFolder = m_config.sLastOpenedFolder;
}

void ConvClientDlg::selectStoredFormat()
{
    // A stored number that matches no case, for instance one outside the enumeration, selects
    // Word.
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

// Meant to run once, from the constructor. A second call would connect the same pairs again, and
// one click would then run its slot twice.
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
    // The corrected index is written back to the settings as well, so later readers of
    // iDocumentLanguage, such as applyChangedOptions(), start from a value that names an entry of
    // the box.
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
    // The order matters. A skin can change fonts, so it comes before anything is measured, and the
    // list gets its translated headers before fitColumnsToHeaders() asks for their widths. The
    // captions are taken from the tooltips, which therefore must already be in the new language
    // when this method is called.
    applySkin();
    m_fileList->retranslate();
    fitColumnsToHeaders();
    updateDropHint(m_fileList->isEmpty());
    labelFormatButtons();
}

void ConvClientDlg::labelFormatButtons()
{
    // The pictures carry no caption: each button writes its translated name
    // (its tooltip) under the picture, in a smaller type when it is long.
    for (OutputFormat format : kAllFormats) {
        QPushButton *button = formatButton(format);
        const QString caption = button->toolTip();
        QFont font = button->font();
        font.setBold(true);
        int pixels = kCaptionPixels;
        // Tries 12, 11 and 10 pixels and stops at the first size that fits. If none does, the loop
        // ends at 9, which is used without being measured. The font is set again below because the
        // loop has not applied that last size.
        for (; pixels > kSmallestCaptionPixels; --pixels) {
            font.setPixelSize(pixels);
            // Measured against the largest width the button may take, less a margin on both sides:
            // a limit of 64 leaves 60 for the text. This limit does not depend on the window
            // having been laid out.
            if (QFontMetrics(font).horizontalAdvance(caption) <= button->maximumWidth() - 2 * kCaptionMargin)
                break;
        }
        font.setPixelSize(pixels);
        button->setFont(font);
        button->setText(caption);
    }
}

// The switch has no default, so a compiler can warn about a format without a case. Null is
// returned just for a value that none of the cases covers.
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
    // The list learns the format before anything else, so that the questions to isPictureKind()
    // further down, here and in updateDropHint(), concern the new choice.
    m_fileList->setSelectedFormat(format);
    // The pressed look marks the chosen format. Every button is released first, then one is
    // pressed. Qt has already released a clicked button when it emits clicked, so the state set in
    // this slot stays.
    for (OutputFormat f : kAllFormats)
        formatButton(f)->setDown(false);
    const bool pictureOutput = format == OutputFormat::Image || format == OutputFormat::Ocr;
    m_ui->cbOCRInPDF->setEnabled(!pictureOutput);
    m_ui->groupBoxLang->hide();
    formatButton(format)->setDown(true);
    if (isPictureKind())
        m_ui->groupBoxLang->show();
    updateDropHint(m_fileList->isEmpty());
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
    // Copying a list onto itself has to stop here, because clear() would empty the very records
    // about to be read. For two different lists the destination's old records are replaced and the
    // source keeps its own.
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
    for (OutputFormat f : kAllFormats)
        formatButton(f)->setEnabled(enabled);
    // btnConvert is left out because it has to stay usable as the Stop button during a run. Help
    // and About stay available too.
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->btnAddFiles, m_ui->btnOptions, m_ui->btnRemove,
                                                       m_ui->btnClear, m_ui->rbSameFolder, m_ui->rbCustomFolder,
                                                       m_ui->leDstFilePath, m_ui->btnOpen})
        w->setEnabled(enabled);
    const bool pictureOutput = selectedFormat() == OutputFormat::Image || selectedFormat() == OutputFormat::Ocr;
    m_ui->cbOCRInPDF->setEnabled(enabled && !pictureOutput);
    // The chosen format's button stays enabled so that it does not turn grey during a run. The
    // loop above may have disabled it, and Qt releases a pressed button when it is disabled, so
    // the pressed state is set again.
    if (QPushButton *selected = formatButton(selectedFormat())) {
        selected->setEnabled(true);
        selected->setDown(true);
    }
}

void ConvClientDlg::updateDropHint(bool emptyList)
{
    if (!emptyList) {
        m_table->setDropHint(QString());
        return;
    }
    m_table->setDropHint(isPictureKind() ? tr("Drop pictures here") : tr("Drop PDF files here"));
}

QTableView *ConvClientDlg::fileTable() const
{
    return m_table;
}

void ConvClientDlg::listChanged()
{
    const bool empty = m_fileList->isEmpty();
    m_ui->btnClear->setEnabled(!empty && m_controlsEnabled);
    // Unlike the two other buttons this one ignores m_controlsEnabled: rows can change during a
    // run, and the button must still be there to stop it.
    m_ui->btnConvert->setEnabled(!empty);
    m_ui->btnRemove->setEnabled(m_selectionModel->hasSelection() && m_controlsEnabled);
    updateDropHint(empty);
}

QString ConvClientDlg::statusText(const ConvFileInfo &record) const
{
    return m_fileList->statusText(record);
}

void ConvClientDlg::addPaths(const QStringList &paths)
{
    QList<ConvFileInfo> added;
    for (const QString &path : paths) {
        ConvFileInfo record = makeConvFileInfo(QDir::toNativeSeparators(path));
        // Duplicates are compared by the text as the record stores it, not by the path passed in.
        // Two tests are needed: files of this call are not in the list until the loader has
        // finished, so the same path given twice is found just by looking through added.
        const QString stored = fieldText(record.sourcePath);
        const auto sameSource = [&stored](const ConvFileInfo &listed) { return fieldText(listed.sourcePath) == stored; };
        if (m_fileList->contains(stored, isPictureKind()) || std::any_of(added.cbegin(), added.cend(), sameSource))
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
    // The format changes to OCR for a batch with pictures and no PDF, and not during a run. With
    // one PDF among five pictures the current format stays, and the two kinds are loaded as
    // separate batches below.
    if (!pictures.isEmpty() && pdfs.isEmpty() && !isPictureKind() && !isConverting())
        selectFormat(OutputFormat::Ocr);
    // Each batch keeps its kind; the loaded rows skip files already listed.
    for (const bool asPdf : {true, false}) {
        QList<ConvFileInfo> records;
        for (const QString &path : asPdf ? pdfs : pictures)
            records.append(makeConvFileInfo(QDir::toNativeSeparators(path)));
        if (!records.isEmpty())
            m_loadManager->load(records, asPdf);
    }
    // Whatever matched neither suffix list: of 5 paths with 2 PDFs and 1 picture, 2 were skipped.
    const int skipped = int(paths.size() - pdfs.size() - pictures.size());
    if (skipped > 0)
        setStatusLine(tr("%n file(s) skipped: neither a PDF nor a picture.", nullptr, skipped));
}

void ConvClientDlg::updateLoadedItems()
{
    // Takes batches until none is left, since several may have finished before this queued call
    // runs; a later call may then find nothing and simply returns. The kind comes from the batch
    // and not from the window, because the user may have chosen another format while the files
    // were loading.
    while (std::optional<LoadManager::Batch> batch = m_loadManager->takeBatch())
        appendLoadedItems(batch->records, !batch->openAsPdf);
}

void ConvClientDlg::appendLoadedItems(const QList<ConvFileInfo> &loaded)
{
    appendLoadedItems(loaded, isPictureKind());
}

void ConvClientDlg::appendLoadedItems(const QList<ConvFileInfo> &loaded, bool pictureKind)
{
    m_fileList->append(loaded, pictureKind);
}

void ConvClientDlg::addFiles()
{
    const QString filter = isPictureKind() ? QStringLiteral("Images (*.png *.bmp *.jpg *.tif *.tiff)")
                                           : QStringLiteral("Adobe PDF Files (*.pdf)");
    const QStringList files = chooseFiles(filter);
    if (files.isEmpty())
        return;
    // The hint goes at once, although the rows arrive later. When they do, listChanged() sets it
    // again from the state of the list.
    updateDropHint(false);
    // Keeps the folder without the file name: C:/docs/a.pdf gives C:/docs, where the next file
    // dialog opens.
    m_lastOpenedFolder = QFileInfo(files.first()).absolutePath();
    addPaths(files);
}

bool ConvClientDlg::rowAwaitsPassword(int row) const
{
    return m_fileList->awaitsPassword(row);
}

// True means that asking is over, not that the row is open: it is also returned when the row no
// longer exists or the user cancels. False comes from unlock() and makes unlockRow() ask again.
bool ConvClientDlg::promptRowPassword(int row, bool afterWrongPassword)
{
    if (!m_fileList->hasRow(row))
        return true;
    const QString name = m_fileList->fileName(row);
    const QString prompt = afterWrongPassword
        ? tr("Wrong password. Please enter the password of \"%1\" again.").arg(name)
        : tr("Please enter the password of \"%1\".").arg(name);
    QString entered;
    if (!askPassword(prompt, entered))
        return true;
    // The engine opens documents with the password in the local 8-bit code
    // page.
    return m_fileList->unlock(row, entered.toLocal8Bit());
}

bool ConvClientDlg::unlockRow(int row)
{
    // At most three prompts: the first uses the plain text, the second and third say that the
    // password was wrong. After a cancel the result depends on whether the row still waits for a
    // password, and no status text is shown; that appears just when the attempts are used up.
    for (int prompt = 0; prompt < kPasswordPrompts; ++prompt) {
        if (promptRowPassword(row, prompt > 0))
            return !rowAwaitsPassword(row);
    }
    setStatusLine(tr("Wrong password: \"%1\" stays locked.").arg(m_fileList->fileName(row)));
    return false;
}

bool ConvClientDlg::validatePageText(int row, const QString &text) const
{
    return m_fileList->validatePageText(row, text);
}

void ConvClientDlg::setPageText(const QString &text)
{
    // With several rows selected the text goes to the first one in the returned list; with none
    // nothing happens.
    const QModelIndexList rows = m_selectionModel->selectedRows();
    if (!rows.isEmpty())
        m_fileList->setPageText(rows.first().row(), text);
}

void ConvClientDlg::restorePreviousPageText(int row)
{
    m_fileList->setPageText(row, m_previousPageText);
}

void ConvClientDlg::selectItems(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (isConverting())
        return;
    // The rows being left are handled before the new ones. m_previousPageText still holds the text
    // from before the edit at this point, and the loop below overwrites it with that of the newly
    // selected row.
    for (const QModelIndex &index : deselected.indexes()) {
        // A selected row reports an index for each of its columns, so the column test makes this
        // run once per row. The row test covers rows that are no longer in the list.
        if (index.column() != filelist::SelectedColumn || !m_fileList->hasRow(index.row()))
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
    if (isConverting() || !m_selectionModel->hasSelection())
        return;
    if (ask(QMessageBox::Question, tr("Are you sure to remove the selected items from the list?"),
            QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The row numbers are collected before the selection is cleared, since afterwards there would
    // be nothing to read. Clearing it while the rows still exist lets selectItems() close their
    // editors through valid indexes.
    QList<int> rows;
    for (const QModelIndex &index : m_selectionModel->selectedRows())
        rows.append(index.row());
    m_selectionModel->clearSelection();
    m_fileList->removeRows(rows);
}

void ConvClientDlg::clearItems()
{
    if (isConverting())
        return;
    if (ask(QMessageBox::Question, tr("Are you sure to clear all the items from the list?"),
            QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    m_fileList->clear();
}

void ConvClientDlg::openSrcFile()
{
    const QModelIndexList rows = m_selectionModel->selectedRows();
    if (rows.isEmpty() || !m_fileList->hasRow(rows.first().row()))
        return;
    openUrl(QUrl::fromLocalFile(QDir::fromNativeSeparators(fieldText(m_fileList->at(rows.first().row()).sourcePath))));
}

bool ConvClientDlg::outputReachable(int row)
{
    return m_fileList->outputReachable(row);
}

void ConvClientDlg::openOutput(int row)
{
    if (m_fileList->hasRow(row))
        openUrl(QUrl::fromLocalFile(m_fileList->outputLocation(row)));
}

void ConvClientDlg::contextMenuEvent(QContextMenuEvent *event)
{
    // The event can come from anywhere in the window, so the table's rectangle is compared in
    // screen coordinates. Outside it, or while a run has the controls disabled, no menu opens.
    const QRect tableArea(m_table->mapToGlobal(QPoint(0, 0)), m_table->size());
    if (!m_controlsEnabled || !tableArea.contains(event->globalPos()))
        return;
    const bool rowSelected = m_selectionModel->hasSelection();
    QMenu menu(this);
    menu.addAction(tr("Add"), this, &ConvClientDlg::addFiles);
    menu.addSeparator();
    menu.addAction(tr("Remove"), this, &ConvClientDlg::removeFiles)->setEnabled(rowSelected);
    menu.addAction(tr("Clear"), this, &ConvClientDlg::clearItems)->setEnabled(!m_fileList->isEmpty());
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
    // A link tells the source program that its files are neither moved nor copied. Any foreign
    // drag is accepted here; sorting by kind waits until dropEvent().
    event->setDropAction(Qt::LinkAction);
    event->accept();
}

void ConvClientDlg::dropEvent(QDropEvent *event)
{
    // A drag from the window's own widgets that could move data is not a request to add files, so
    // it is ignored.
    if (comesFromWindow(*this, event) && (event->possibleActions() & Qt::MoveAction))
        return;
    QStringList paths;
    // Addresses that are not local files are left out here already. They therefore do not appear
    // in the count of skipped files, which is made from paths.
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    const QStringList files = filelist::collectDroppedFiles(paths, isPictureKind());
    const int skipped = filelist::countSkippedDrops(paths, isPictureKind());
    // Reported before the test for an empty result, so that a drop with nothing but unsuitable
    // files still gets an explanation.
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
    updateDropHint(false);
}

void ConvClientDlg::setOptions()
{
    // Read before the dialog opens, because the dialog works on the same settings object and may
    // change the language in it.
    const int previousLanguage = m_config.iProgramLanguage;
    // Whatever the dialog's result: Cancel leaves the settings as they were.
    showOptionsDialog();
    applyChangedOptions(previousLanguage);
}

void ConvClientDlg::showOptionsDialog()
{
    OptionsDlg dialog(m_config, selectedFormat(), this);
    dialog.exec();
}

void ConvClientDlg::applyChangedOptions(int previousLanguage)
{
    m_ui->ocrLangsSel->setCurrentIndex(m_config.iDocumentLanguage);
    const int language = m_config.iProgramLanguage;
    // The OCR language above is taken over in any case. The costly part below runs just when the
    // program language has really changed and is one that can be selected.
    if (language == previousLanguage || !lang::isSelectable(language))
        return;
    if (ConvClientApp *app = ConvClientApp::instance())
        app->loadTranslator();
    // retranslateUi() looks its texts up in the installed translators, so the new catalogue has to
    // be loaded before it. The table is not part of the form and gets its tooltip by hand.
    // updateUITrans() comes last because the button captions are copied from tooltips renewed
    // here.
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

ConvClientDlg::Destination ConvClientDlg::runDestination() const
{
    // Read from the widgets and not from the settings, which receive these values just when the
    // window closes.
    return {m_ui->rbSameFolder->isChecked(), m_ui->leDstFilePath->text()};
}

bool ConvClientDlg::applyOcrInPdf() const
{
    return m_ui->cbOCRInPDF->isChecked();
}

void ConvClientDlg::runStateChanged(bool running)
{
    // Open page editors are closed at the start, because selectItems() does nothing while a run is
    // active and would leave them open. Cells without an editor are included in the loop; for them
    // the call has no effect.
    if (running) {
        for (const QModelIndex &index : m_selectionModel->selectedIndexes())
            m_table->closePersistentEditor(index);
    }
    setControlsEnabled(!running);
    if (!running) {
        // setControlsEnabled(true) has just enabled this button whatever the selection, so it is
        // brought back in line: with no row selected there is nothing to remove.
        m_ui->btnRemove->setEnabled(m_selectionModel->hasSelection());
        setStatusLine(QString());
    }
    m_ui->btnConvert->setText(running ? tr("Stop") : tr("Convert"));
}

void ConvClientDlg::showRunStatus(const QString &text)
{
    setStatusLine(text);
}

void ConvClientDlg::convert()
{
    // While a run is active the button is the Stop button; stopping needs no
    // write test, so a run can always be stopped.
    if (m_run->isActive()) {
        m_run->stop();
        return;
    }
    if (m_fileList->isEmpty())
        return;
    if (!m_run->passesWriteTest()) {
        ask(QMessageBox::Warning, tr("You are not allowed to write it into that output folder."), QMessageBox::Ok);
        return;
    }
    // The box is not connected to the settings, so its choice is copied before the run starts,
    // which has a reference to the same settings object.
    m_config.iDocumentLanguage = m_ui->ocrLangsSel->currentIndex();
    const QModelIndexList selected = m_selectionModel->selectedRows();
    // selectItems() checks a page text when its row is deselected. A row that is still selected
    // has not been through that check, so its text is tested here, and a bad one is put back to
    // the former text without starting the run.
    if (!isPictureKind() && !selected.isEmpty()) {
        const int row = selected.first().row();
        if (!validatePageText(row, m_fileList->pageText(row))) {
            ask(QMessageBox::Information, tr("Selected page is out of range!"), QMessageBox::Ok);
            restorePreviousPageText(row);
            return;
        }
    }
    m_run->start();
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
    // Closing a Yes/No box without an answer counts as No, which is why the callers go on just for
    // Yes.
    return QMessageBox::StandardButton(box.exec());
}

bool ConvClientDlg::askPassword(const QString &prompt, QString &password)
{
    PasswordDlg dialog(this);
    dialog.setDescription(prompt);
    // On cancel the caller's string is left unchanged, and the false result tells it not to use
    // the string.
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
    // QDialog sends the window's close button here as well. Both lists are tested, so files of the
    // kind not shown at the moment also lead to the question. A No returns before anything has
    // been changed; after a Yes the settings are written first and the conversion is stopped
    // before the dialog closes.
    if ((!pdfList().isEmpty() || !pictureList().isEmpty()) && !confirmExit())
        return;
    writeSettings();
    stopConversion();
    QDialog::reject();
}

void ConvClientDlg::writeSettings()
{
    // Fills the shared settings object in memory; save() is not called here.
    m_config.sLastOpenedFolder = m_lastOpenedFolder;
    m_config.iSelectedFormat = unsigned(selectedFormat());
    // The constructor hides the checkboxes of these two options, so both are stored as off.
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
        // Waits at most 50 milliseconds before the loop asks again. The calling thread is blocked
        // until the worker has ended, and with no worker running the loop is not entered.
        m_convManager->wait(50);
    }
}
