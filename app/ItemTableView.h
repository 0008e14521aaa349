#pragma once
// The file list's table view and its item delegate. The view turns clicks on
// a row's lock picture into the password prompt and clicks on a converted
// row's link into opening the output, and shows a drop hint while the list is
// empty; the delegate draws the progress bar of a converting row and edits
// the page selection with a combo box.

#include <QIcon>
#include <QItemDelegate>
#include <QTableView>

class ConvClientDlg;
class QComboBox;

namespace filelist {
enum Column { ItemColumn = 0, NameColumn, SizeColumn, PagesColumn, SelectedColumn, StatusColumn, ColumnCount };
}

class ItemTableView : public QTableView {
    Q_OBJECT
public:
    ItemTableView(ConvClientDlg &mainWindow, QWidget *parent);

    // The text under the drop picture of an empty list, already translated;
    // empty shows no hint.
    void setDropHint(const QString &text);
    const QString &dropHint() const { return m_dropHint; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void paintDropHint();

    ConvClientDlg &m_mainWindow;
    QIcon m_dropPicture;
    QString m_dropHint;
};

class CustomDelegate : public QItemDelegate {
    Q_OBJECT
public:
    CustomDelegate(ConvClientDlg &mainWindow, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private slots:
    void changeComboIndex();
    void changeComboText(const QString &text);

private:
    bool editsPages(const QModelIndex &index) const;

    ConvClientDlg &m_mainWindow;
};
