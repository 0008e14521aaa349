/*
 * Shows the file table and turns mouse and key input into calls on the main window, keeping no
 * records itself. The view handles hovering, clicks, the Delete key and the hint of an empty
 * table, while the delegate paints progress bars and supplies the page-selection editor. Both ask
 * the main window about a row's state at the moment of the event, so it must outlive them. Page
 * edits reach the main window as they are typed, before setModelData() writes the cell.
 */
#include "ItemTableView.h"

#include "ConvClientDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionProgressBar>

#include <algorithm>

using namespace filelist;

namespace {

// ObjectMode makes the coordinates relative to the painted shape, so the gradient runs from 0 to 1
// over its full height whatever that is in pixels. Setting all three colour groups keeps the
// selection looking the same when the window loses focus.
void setSelectionGradient(QTableView &view)
{
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, QColor(231, 239, 247));
    gradient.setColorAt(0.3, QColor(231, 239, 247));
    gradient.setColorAt(0.4, QColor(173, 208, 239));
    gradient.setColorAt(1, QColor(236, 243, 251));
    QPalette palette = view.palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, QPalette::Highlight, QBrush(gradient));
        palette.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    view.setPalette(palette);
}

// The drop picture (a tray with a downward arrow) carries no text: the hint
// under it is drawn from the translated string.
const char kDropPicture[] = ":/res/waterIndicate.png";
const QSize kDropPictureSize(80, 72);
const QColor kDropInk(150, 168, 190);

} // namespace

ItemTableView::ItemTableView(ConvClientDlg &mainWindow, QWidget *parent)
    : QTableView(parent)
    , m_mainWindow(mainWindow)
    // QIcon picks the @2x picture on a high-resolution screen.
    , m_dropPicture(QString::fromLatin1(kDropPicture))
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setStretchLastSection(true);
    // A selected row would otherwise draw every header label bold, wider
    // than the column fitted to the label (ConvClientDlg::fitColumnsToHeaders).
    horizontalHeader()->setHighlightSections(false);
    // Without tracking, move events arrive only while a button is held, and the hand cursor in
    // mouseMoveEvent() would not appear on hovering.
    setMouseTracking(true);
    setSelectionGradient(*this);
}

void ItemTableView::setDropHint(const QString &text)
{
    if (text == m_dropHint)
        return;
    m_dropHint = text;
    // The table is painted on the viewport, so that is the widget to repaint.
    viewport()->update();
}

void ItemTableView::paintEvent(QPaintEvent *event)
{
    // The base class paints first; otherwise its background would cover the hint. A view without a
    // model counts as empty.
    QTableView::paintEvent(event);
    if (!m_dropHint.isEmpty() && (!model() || model()->rowCount() == 0))
        paintDropHint();
}

void ItemTableView::paintDropHint()
{
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(14);
    painter.setFont(font);
    const int textHeight = painter.fontMetrics().height();
    // Centres picture and text as one block. With a viewport 300 high and text 18 high, the top is
    // (300 - 72 - 18) / 2 = 105. In a viewport too low for both, the block starts at the top edge
    // instead of above it.
    const int top = area.top() + std::max(0, (area.height() - kDropPictureSize.height() - textHeight) / 2);
    const QRect pictureRect(QPoint(area.center().x() - kDropPictureSize.width() / 2, top), kDropPictureSize);
    m_dropPicture.paint(&painter, pictureRect);
    painter.setPen(kDropInk);
    // QRect::bottom() is the last row inside the rectangle, so the text starts one pixel further
    // down: 177 for a picture that starts at 105.
    const QRect textRect(area.left(), pictureRect.bottom() + 1, area.width(), textHeight);
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(m_dropHint, Qt::ElideRight, area.width()));
}

// The hand cursor uses the same conditions as mousePressEvent(), so it marks the cells where a
// left click acts; keep the two in step. Starting from the arrow restores the normal cursor once
// the mouse leaves such a cell.
void ItemTableView::mouseMoveEvent(QMouseEvent *event)
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) {
        if (index.column() == StatusColumn && m_mainWindow.outputReachable(index.row()))
            shape = Qt::PointingHandCursor;
        else if (index.column() == ItemColumn && m_mainWindow.rowAwaitsPassword(index.row()))
            shape = Qt::PointingHandCursor;
    }
    viewport()->setCursor(shape);
    QTableView::mouseMoveEvent(event);
}

// The action runs before the base class updates the selection, so the clicked row is passed
// explicitly. The base class still receives the event afterwards and selects the row as usual.
void ItemTableView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QModelIndex index = indexAt(event->position().toPoint());
        if (!index.isValid())
            clearSelection();
        else if (index.column() == StatusColumn && m_mainWindow.outputReachable(index.row()))
            m_mainWindow.openOutput(index.row());
        else if (index.column() == ItemColumn && m_mainWindow.rowAwaitsPassword(index.row()))
            m_mainWindow.unlockRow(index.row());
    }
    QTableView::mousePressEvent(event);
}

void ItemTableView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete)
        m_mainWindow.removeFiles();
    QTableView::keyPressEvent(event);
}

CustomDelegate::CustomDelegate(ConvClientDlg &mainWindow, QObject *parent)
    : QItemDelegate(parent)
    , m_mainWindow(mainWindow)
{
}

// Picture rows have a fixed selection of "1", so they get no page editor. The editor methods share
// this test and leave other cells to the default handling or without an editor.
bool CustomDelegate::editsPages(const QModelIndex &index) const
{
    return index.column() == SelectedColumn && !m_mainWindow.isPictureKind();
}

void CustomDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // A converting row keeps its percentage as an integer in the status cell;
    // every text state is a string.
    const QVariant data = index.data(Qt::EditRole);
    // The type separates progress from text: FileList::showProgress() stores an int, whereas an
    // output named "50" is a string and is drawn as text.
    if (index.column() == StatusColumn && data.typeId() == QMetaType::Int) {
        const int percent = data.toInt();
        if (percent >= 1 && percent <= 100) {
            QStyleOptionProgressBar bar;
            bar.rect = option.rect;
            bar.minimum = 0;
            bar.maximum = 100;
            bar.progress = percent;
            bar.text = QString::number(percent) + QLatin1Char('%');
            bar.textAlignment = Qt::AlignCenter;
            bar.textVisible = true;
            // The style draws the bar directly, so a converting row needs no progress bar widget
            // of its own.
            QApplication::style()->drawControl(QStyle::CE_ProgressBar, &bar, painter);
            return;
        }
    }
    QItemDelegate::paint(painter, option, index);
}

QWidget *CustomDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    // A null editor tells the view not to open one, which keeps page selections from being edited
    // here during a run.
    if (!editsPages(index) || m_mainWindow.isConverting())
        return nullptr;
    auto *combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->addItem(tr("All"));
    combo->addItem(tr("Pages: e.g.(1,3,5,7-10)"));
    // Connected after the items are added, because the first addItem() already changes the edit
    // text and would otherwise be passed on as a page selection. activated() reports choices made
    // by the user, not index changes made in code.
    connect(combo, qOverload<int>(&QComboBox::activated), this, &CustomDelegate::changeComboIndex);
    connect(combo, &QComboBox::editTextChanged, this, &CustomDelegate::changeComboText);
    return combo;
}

void CustomDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo || !editsPages(index))
        return QItemDelegate::setEditorData(editor, index);
    const QString text = index.data(Qt::EditRole).toString();
    // Filling the editor from the cell would otherwise raise editTextChanged() and send the same
    // text back through changeComboText().
    const QSignalBlocker quiet(combo);
    // The view hands the cell back after every stored keystroke; rewriting
    // the same text would move the cursor to the end.
    if (text == tr("All"))
        combo->setCurrentIndex(0);
    else if (combo->currentText() != text)
        combo->lineEdit()->setText(text);
}

void CustomDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo || !editsPages(index))
        return QItemDelegate::setModelData(editor, model, index);
    // Brings the cell up to date; the main window has already received this text through
    // changeComboText().
    model->setData(index, combo->currentText(), Qt::EditRole);
}

void CustomDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                          const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

// Entry 1 is a hint, not a usable selection. Picking it first sends its text through
// changeComboText(), and the "1" set here replaces that; it is left selected so that typing
// overwrites it. sender() is null when this is called directly, and nothing happens then.
void CustomDelegate::changeComboIndex()
{
    auto *combo = qobject_cast<QComboBox *>(sender());
    if (!combo || combo->currentIndex() != 1)
        return;
    combo->lineEdit()->setText(QStringLiteral("1"));
    combo->lineEdit()->selectAll();
    m_mainWindow.setPageText(QStringLiteral("1"));
}

// Runs for each change of the text, so it also passes on unfinished input, such as "3-" on the way
// to "3-5".
void CustomDelegate::changeComboText(const QString &text)
{
    m_mainWindow.setPageText(text);
}
