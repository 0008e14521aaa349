#pragma once
// The records of the main window's file list and the table model that shows
// them. There are two lists, one per list kind: PDF files for every format
// but Ocr, picture files for Ocr. The selected output format chooses which
// one is current and shown; the other keeps its rows until the user switches
// back. Every change to a record goes through here, so the records and the
// rows of the model cannot drift apart. No widgets: tests drive it directly.

#include "ConvRecords.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QStandardItemModel;

class FileList : public QObject {
    Q_OBJECT
public:
    explicit FileList(QObject *parent = nullptr);

    QStandardItemModel *model() const { return m_model; }
    // The column titles in the current interface language.
    void retranslate();

    OutputFormat selectedFormat() const { return m_format; }
    bool isPictureKind() const { return m_pictureKind; }
    // Chooses the output format; when the list kind changes the rows of the
    // other list are shown. True when the kind changed.
    bool setSelectedFormat(OutputFormat format);

    // The records of the current kind, in row order.
    const QList<ConvFileInfo> &records() const { return records(m_pictureKind); }
    const QList<ConvFileInfo> &records(bool pictureKind) const { return m_lists[pictureKind ? 1 : 0]; }
    int size() const { return int(records().size()); }
    bool isEmpty() const { return records().isEmpty(); }
    bool hasRow(int row) const { return row >= 0 && row < size(); }
    const ConvFileInfo &at(int row) const { return records().at(row); }
    // A row's record for the run to fill; the caller refreshes the row.
    ConvFileInfo &record(int row) { return current()[row]; }
    // The file name shown in a row.
    QString fileName(int row) const;

    // True when the list of that kind already holds the source path.
    bool contains(const QString &sourcePath, bool pictureKind) const;
    // Appends loaded records to the list of their kind, leaving out files it
    // already holds; rows are added when that list is the current one.
    void append(const QList<ConvFileInfo> &loaded, bool pictureKind);
    void removeRows(QList<int> rows);
    void clear();

    // Rebuilds every row (full) or adds rows for records not shown yet.
    void refreshRows(bool full);
    void refreshStatus(int row);
    // The text of the state cell for a status.
    QString statusText(const ConvFileInfo &record) const;
    void setStatus(int row, FileStatus status);
    // Every row from the given one to the end becomes Ready.
    void readyRowsFrom(int row);
    // Shows a running row's progress (clamped to 1..100) as the bar of its
    // state cell.
    void showProgress(int row, float percent);
    static int progressPercent(float percent);

    // The page selection as shown in the row ("All" translated).
    QString pageText(int row) const;
    // Stores a shown page selection into the row's record and cell.
    void setPageText(int row, const QString &shown);
    // "All" or pages within the row's page count.
    bool validatePageText(int row, const QString &text) const;

    // The row needs an open password that was not given yet.
    bool awaitsPassword(int row) const;
    // Tries the password on the row's document; when it opens, the row keeps
    // the password and shows the page count. False when it does not open.
    bool unlock(int row, const QByteArray &password);

    // Where a converted row's output is opened: the file, or the index page
    // of an HTML folder.
    QString outputLocation(int row) const;
    // A Converted row whose output still exists; a vanished output turns the
    // row Ready.
    bool outputReachable(int row);

    // Why a row failed, for the tooltip of its state cell.
    void setFailureReason(int row, const QString &reason);
    void clearFailureReason(int row);

signals:
    // Rows were added, removed or rebuilt.
    void rowsChanged();

private:
    QList<ConvFileInfo> &current() { return m_lists[m_pictureKind ? 1 : 0]; }

    QStandardItemModel *m_model;
    QList<ConvFileInfo> m_lists[2];
    OutputFormat m_format{OutputFormat::Word};
    bool m_pictureKind = false;
    // By source path, so the reason survives a switch of the list kind.
    QHash<QString, QString> m_failureReasons;
};
