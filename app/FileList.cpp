/*
 * Keeps two record lists and one table model in step: m_pictureKind selects the list that
 * current() returns, and row n of the model shows record n of that list. Changes go into the
 * record first and then reach the cells through refreshRows() or refreshStatus(). The status Unset
 * marks a record that has not been given a row yet, which is how a partial refresh finds its work.
 * Failure reasons are held apart from the records and surface as tooltips of the status cell.
 */
#include "FileList.h"

#include "ConvManager.h"
#include "FileListRules.h"
#include "ItemTableView.h"
#include "MainWindowText.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStandardItemModel>

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

using mainwindow::Text;

// The order must match the items that refreshRows() inserts for a row.
QStringList headerLabels()
{
    return {Text::tr("Item"),         Text::tr("File Name"),      Text::tr("Size"),
            Text::tr("Total Pages"), Text::tr("Selected Pages"), Text::tr("Status")};
}

QStandardItem *centred(QStandardItem *item)
{
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// The value stays a QVariant, so row numbers and page counts remain integers. QStandardItem treats
// DisplayRole and EditRole as the same data, so a later write under either role replaces it.
QStandardItem *plainItem(const QVariant &value)
{
    auto *item = new QStandardItem;
    item->setData(value, Qt::DisplayRole);
    item->setEditable(false);
    return item;
}

// The engine reads "All" untranslated.
QByteArray storedPageText(const QString &shown)
{
    // Other text passes unchanged as UTF-8. refreshRows() translates in the opposite direction
    // when it builds the cell.
    return (shown == Text::tr("All") ? QStringLiteral("All") : shown).toUtf8();
}

} // namespace

FileList::FileList(QObject *parent)
    : QObject(parent)
    , m_model(new QStandardItemModel(0, filelist::ColumnCount, this))
{
    m_model->setHorizontalHeaderLabels(headerLabels());
}

void FileList::retranslate()
{
    m_model->setHorizontalHeaderLabels(headerLabels());
}

// Both members are assigned before the rebuild because refreshRows() and statusText() read them.
// Going from Word to Html keeps the rows and returns false; going from Word to Ocr shows the other
// list and returns true.
bool FileList::setSelectedFormat(OutputFormat format)
{
    const bool toPictureKind = format == OutputFormat::Ocr;
    const bool kindChanges = toPictureKind != m_pictureKind;
    m_format = format;
    m_pictureKind = toPictureKind;
    if (kindChanges)
        refreshRows(true);
    return kindChanges;
}

QString FileList::fileName(int row) const
{
    if (!hasRow(row))
        return QString();
    return QFileInfo(QDir::fromNativeSeparators(fieldText(at(row).sourcePath))).fileName();
}

// Compares the full path text exactly, so two spellings of one path that differ in letter case or
// separators count as different files.
bool FileList::contains(const QString &sourcePath, bool pictureKind) const
{
    const QList<ConvFileInfo> &list = records(pictureKind);
    return std::any_of(list.cbegin(), list.cend(),
                       [&sourcePath](const ConvFileInfo &listed) { return fieldText(listed.sourcePath) == sourcePath; });
}

void FileList::append(const QList<ConvFileInfo> &loaded, bool pictureKind)
{
    QList<ConvFileInfo> &target = m_lists[pictureKind ? 1 : 0];
    for (const ConvFileInfo &record : loaded) {
        // Checked against the growing list, so a path that occurs twice within the loaded records
        // is also added once.
        if (!contains(fieldText(record.sourcePath), pictureKind))
            target.append(record);
    }
    // Records added to the hidden list stay Unset until a change of kind rebuilds the table.
    if (pictureKind == m_pictureKind)
        refreshRows(false);
}

// Removes from the highest row down so that the remaining indexes stay valid: {1, 3, 3} becomes
// {3, 1}. Without unique(), the second 3 would delete the record that had just moved up into row
// 3. The full refresh then renumbers the rows.
void FileList::removeRows(QList<int> rows)
{
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int row : rows) {
        if (hasRow(row))
            current().removeAt(row);
    }
    refreshRows(true);
}

void FileList::clear()
{
    current().clear();
    refreshRows(true);
}

void FileList::refreshRows(bool full)
{
    if (full)
        m_model->removeRows(0, m_model->rowCount());
    QList<ConvFileInfo> &list = current();
    for (int row = 0; row < list.size(); ++row) {
        ConvFileInfo &record = list[row];
        // In a partial refresh any other status means the record already has its row, and
        // inserting it again would shift the rows away from their records.
        if (!full && FileStatus(record.status) != FileStatus::Unset)
            continue;
        if (FileStatus(record.status) == FileStatus::Unset)
            record.status = quint8(FileStatus::Ready);
        const QString path = QDir::fromNativeSeparators(fieldText(record.sourcePath));
        const QString name = QFileInfo(path).fileName();
        const bool locked = awaitsPassword(row);

        QStandardItem *number = centred(plainItem(row + 1));
        if (locked)
            number->setData(QIcon(QStringLiteral(":/res/securedmark.png")), Qt::DecorationRole);
        QStandardItem *nameItem = plainItem(name);
        nameItem->setToolTip(name);
        // Holds either a number or a text: pictures count as one page, and a locked document shows
        // a word until unlock() supplies its count.
        QVariant pages = record.pageCount;
        if (m_pictureKind)
            pages = 1;
        else if (locked)
            pages = Text::tr("Unknown");
        QString selection = QString::fromUtf8(fieldBytes(record.pageRange));
        if (m_pictureKind)
            selection = QStringLiteral("1");
        else if (selection.isEmpty() || selection == QStringLiteral("All"))
            selection = Text::tr("All");
        // The size is read from disk at each refresh, and a file that has gone shows "0B". The
        // model takes ownership of the items; the empty last one is filled by refreshStatus(),
        // which needs the row to exist.
        m_model->insertRow(row, {number, nameItem, centred(plainItem(filelist::sizeText(QFileInfo(path).size()))),
                                 centred(plainItem(pages)), plainItem(selection), plainItem(QString())});
        refreshStatus(row);
    }
    emit rowsChanged();
}

QString FileList::statusText(const ConvFileInfo &record) const
{
    switch (FileStatus(record.status)) {
    case FileStatus::Unset:
    case FileStatus::Ready: return QString();
    case FileStatus::Waiting: return Text::tr("Waiting");
    case FileStatus::Skipped: return Text::tr("Skipped");
    case FileStatus::Error: return Text::tr("Error");
    case FileStatus::FileNotExist: return Text::tr("File Not Exist");
    case FileStatus::Stopped: return Text::tr("Has Stopped");
    case FileStatus::Converted: {
        const QString name = fieldText(record.outputName);
        // outputLocation() recognises HTML output by this ending, so the two must change together.
        return m_format == OutputFormat::Html ? name + QStringLiteral("/index.html") : name;
    }
    }
    // Reached when the stored byte matches none of the listed states.
    return QString();
}

void FileList::refreshStatus(int row)
{
    QStandardItem *item = m_model->item(row, filelist::StatusColumn);
    if (!item || !hasRow(row))
        return;
    const ConvFileInfo &record = at(row);
    const QString text = statusText(record);
    // Writing a string also ends a progress bar, since the delegate draws one only while the cell
    // holds an integer.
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

void FileList::setStatus(int row, FileStatus status)
{
    if (!hasRow(row))
        return;
    current()[row].status = quint8(status);
    refreshStatus(row);
}

// A negative start counts as row 0, and a start past the end changes nothing.
void FileList::readyRowsFrom(int first)
{
    for (int row = std::max(first, 0); row < size(); ++row)
        setStatus(row, FileStatus::Ready);
}

// Drops the fraction and limits the range: 0.4 gives 1, 42.9 gives 42 and 250 gives 100. The
// result stays at 1 or more because the delegate draws a bar only for 1 to 100. The negated
// comparison catches NaN, for which no ordering comparison is true.
int FileList::progressPercent(float percent)
{
    // Also a NaN from a confused engine shows as the first percent.
    if (!(percent >= 1.0f))
        return 1;
    return percent >= 100.0f ? 100 : int(percent);
}

// Changes the cell only; the record keeps its status, and the next refreshStatus() replaces the
// number with text.
void FileList::showProgress(int row, float percent)
{
    if (QStandardItem *item = m_model->item(row, filelist::StatusColumn))
        item->setData(progressPercent(percent), Qt::EditRole);
}

QString FileList::pageText(int row) const
{
    return m_model->index(row, filelist::SelectedColumn).data(Qt::EditRole).toString();
}

// Stores the text without checking it; validatePageText() is a separate step. The record gets the
// untranslated "All" while the cell keeps what the user sees.
void FileList::setPageText(int row, const QString &shown)
{
    if (!hasRow(row))
        return;
    setField(current()[row].pageRange, storedPageText(shown));
    if (QStandardItem *item = m_model->item(row, filelist::SelectedColumn))
        item->setData(shown, Qt::EditRole);
}

bool FileList::validatePageText(int row, const QString &text) const
{
    if (!hasRow(row))
        return false;
    // The translated word has to be accepted here because the rule called below knows only the
    // untranslated "All".
    if (text == Text::tr("All"))
        return true;
    return filelist::isValidPageText(text, at(row).pageCount);
}

// needsPassword stays set after a successful unlock; it is the stored password that makes this
// false.
bool FileList::awaitsPassword(int row) const
{
    if (!hasRow(row))
        return false;
    const ConvFileInfo &record = at(row);
    return record.needsPassword && passwordIsEmpty(record);
}

bool FileList::unlock(int row, const QByteArray &password)
{
    if (!hasRow(row))
        return false;
    ConvFileInfo &record = current()[row];
    // The field keeps at most 1023 bytes of the password.
    char buffer[sizeof record.password] = {};
    // The attempt runs on a local copy, so a wrong password leaves the record as it was. Testing
    // the shortened bytes also ensures that what opened the document is exactly what gets stored.
    setField(buffer, password);
    bool needsPassword = false;
    const int pages = ConvManager::countPages(fieldText(record.sourcePath), fieldBytes(buffer), needsPassword);
    if (pages < 1)
        return false;
    // Copies the whole zero-filled buffer, so nothing of a longer earlier password remains behind
    // the new one.
    std::memcpy(record.password, buffer, sizeof buffer);
    record.pageCount = pages;
    if (QStandardItem *number = m_model->item(row, filelist::ItemColumn)) {
        number->setData(row + 1, Qt::DisplayRole);
        number->setData(QIcon(QStringLiteral(":/res/securedopenmark.png")), Qt::DecorationRole);
    }
    if (QStandardItem *count = m_model->item(row, filelist::PagesColumn))
        count->setData(pages, Qt::DisplayRole);
    return true;
}

QString FileList::outputLocation(int row) const
{
    if (!hasRow(row))
        return QString();
    QString path = QDir::fromNativeSeparators(fieldText(at(row).outputPath));
    const QStandardItem *item = m_model->item(row, filelist::StatusColumn);
    // The cell text decides, not the selected format. Switching from Html to Word rebuilds no
    // rows, so a row converted to HTML still leads to its index page.
    if (item && item->text().endsWith(QStringLiteral("index.html")))
        path += QStringLiteral("/index.html");
    return path;
}

bool FileList::outputReachable(int row)
{
    if (!hasRow(row) || FileStatus(at(row).status) != FileStatus::Converted)
        return false;
    if (QFileInfo::exists(outputLocation(row)))
        return true;
    // Besides changing the record this blanks the status text, so the cell stops acting as a link,
    // and the next call returns at the status test without looking at the disk.
    setStatus(row, FileStatus::Ready);
    return false;
}

// Only stores the text. refreshStatus() puts it into the tooltip, so a reason set after the status
// appears at the next refresh.
void FileList::setFailureReason(int row, const QString &reason)
{
    if (hasRow(row))
        m_failureReasons.insert(fieldText(at(row).sourcePath), reason);
}

void FileList::clearFailureReason(int row)
{
    if (hasRow(row))
        m_failureReasons.remove(fieldText(at(row).sourcePath));
}
