#pragma once
// The main window: eight output-format buttons, the file list of the current
// kind (PDF files for every format but Ocr, picture files for Ocr), the list
// buttons, the destination folder, the Convert button and a status line for
// the run's progress and for files it did not take. It coordinates: the
// records and rows of the list live in FileList, a conversion over them in
// ConversionRun; the window owns both, the loader and the conversion worker,
// and connects them to its controls. The engine owns its working folder.

#include "ConvRecords.h"
#include "ConversionRun.h"
#include "FileList.h"

#include <QDialog>
#include <QItemSelection>
#include <QList>
#include <QMessageBox>
#include <QString>

#include <memory>

class ConvManager;
class Converter;
class EnvConfig;
class ItemTableView;
class LoadManager;
class QItemSelectionModel;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QUrl;

namespace Ui {
class ConvClientDlg;
}

class ConvClientDlg : public QDialog, private RunHost {
    Q_OBJECT
public:
    explicit ConvClientDlg(EnvConfig &config, QWidget *parent = nullptr);
    // With an engine of the caller's own for the worker (tests, special runs).
    ConvClientDlg(EnvConfig &config, std::unique_ptr<Converter> engine, QWidget *parent = nullptr);
    ~ConvClientDlg() override;

    OutputFormat selectedFormat() const { return m_fileList->selectedFormat(); }
    bool isPictureKind() const { return m_fileList->isPictureKind(); }
    const QList<ConvFileInfo> &pdfList() const { return m_fileList->records(false); }
    const QList<ConvFileInfo> &pictureList() const { return m_fileList->records(true); }
    const QList<ConvFileInfo> &currentList() const { return m_fileList->records(); }
    FileList &fileList() const { return *m_fileList; }
    ConversionRun &conversionRun() const { return *m_run; }
    bool controlsEnabled() const { return m_controlsEnabled; }
    bool isConverting() const { return m_run->isConverting(); }
    // The style sheet resource of the current skin.
    QString skinResource() const;
    QTableView *fileTable() const;
    ConvManager &convManager() const { return *m_convManager; }
    LoadManager &loadManager() const { return *m_loadManager; }
    QStandardItemModel *fileModel() const { return m_fileList->model(); }
    // The text of the status line under the list.
    QString statusLineText() const;

    // Adding paths: records for paths not yet listed go to the loader, which
    // hands them back to updateLoadedItems().
    void addPaths(const QStringList &paths);
    // Files named on the command line or handed over by a second start:
    // PDFs go to the PDF list and pictures to the picture list (pictures
    // alone choose the OCR kind, outside a run); anything else is counted
    // in the status line.
    void openFiles(const QStringList &paths);
    // The page selection of a row: "All" or pages within its page count.
    bool validatePageText(int row, const QString &text) const;
    // Stores an edited page selection into the selected row.
    void setPageText(const QString &text);
    // A Converted row whose output still exists; a vanished output turns
    // the row Ready.
    bool outputReachable(int row);
    void openOutput(int row);
    // The row needs an open password that was not given yet.
    bool rowAwaitsPassword(int row) const;
    // Asks for the row's password once, naming the file; afterWrongPassword
    // says the previous entry did not open it. False when a password was
    // entered and did not open the document; true when it did or the user
    // cancelled.
    bool promptRowPassword(int row, bool afterWrongPassword = false);
    // Asks up to three times while the entered password is wrong; true when
    // the document opened.
    bool unlockRow(int row) override;
    // The text of the state cell for a status.
    QString statusText(const ConvFileInfo &record) const;

    // Appends loaded records to the current list, keeps the stored list of
    // the current kind in step and refreshes the rows.
    void appendLoadedItems(const QList<ConvFileInfo> &loaded);
    // The same for a batch loaded for the given list kind, which may no
    // longer be the current one; files already in that list are left out.
    void appendLoadedItems(const QList<ConvFileInfo> &loaded, bool pictureKind);
    // After the options dialog: selects the OCR language and, when the
    // program language changed to one the dialog offers, applies the new
    // catalogue, texts and skin at once.
    void applyChangedOptions(int previousLanguage);

public slots:
    void selectWord();
    void selectExcel();
    void selectImage();
    void selectPowerPoint();
    void selectHtml();
    void selectEPUB();
    void selectText();
    void selectOCR();
    void addFiles();
    void setOptions();
    void openHelpDoc();
    void onAbout();
    void setDstFilePath();
    void openExplorer();
    void convert();
    void onOCRHelp();
    void onWangWangBtn();
    void moveItems(QList<ConvFileInfo> &destination, QList<ConvFileInfo> &source);
    void updateUITrans();
    void reject() override;
    void updateLoadedItems();
    void selectItems(const QItemSelection &selected, const QItemSelection &deselected);
    void removeFiles();
    void clearItems();
    void openSrcFile();

protected:
    // Asks whether to exit while files are listed; tests answer it themselves.
    virtual bool confirmExit();
    // Every message box of the window goes through here (title "PDFVellix");
    // returns the button pressed. Tests answer it themselves.
    QMessageBox::StandardButton ask(QMessageBox::Icon icon, const QString &text,
                                    QMessageBox::StandardButtons buttons) override;
    // The password dialog showing the prompt; false when it was cancelled.
    virtual bool askPassword(const QString &prompt, QString &password);
    // Hands a URL to the desktop's default program; false when none took it.
    bool openUrl(const QUrl &url) override;
    // The file dialog of Add Files with the list kind's filter.
    virtual QStringList chooseFiles(const QString &filter);
    // Shows the options dialog modally; tests answer it themselves.
    virtual void showOptionsDialog();

    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildFileTable();
    void buildStatusLine();
    void setUpKeyboard();
    void fitScreen();
    void openAddress(const QString &address);
    void setStatusLine(const QString &text);
    void readSettings();
    void connectSignals();
    void fillOcrLanguages();
    void selectStoredFormat();
    void selectFormat(OutputFormat format);
    QPushButton *formatButton(OutputFormat format) const;
    void setControlsEnabled(bool enabled);
    void listChanged();
    void restorePreviousPageText(int row);
    void updateDropHint(bool emptyList);
    void fitColumnsToHeaders();
    void labelFormatButtons();
    // RunHost
    Destination runDestination() const override;
    bool applyOcrInPdf() const override;
    void runStateChanged(bool running) override;
    void showRunStatus(const QString &text) override;
    void writeSettings();
    void stopConversion();
    void applySkin();

    std::unique_ptr<Ui::ConvClientDlg> m_ui;
    EnvConfig &m_config;
    ConvManager *m_convManager = nullptr;
    LoadManager *m_loadManager = nullptr;
    ItemTableView *m_table = nullptr;
    QItemSelectionModel *m_selectionModel = nullptr;
    FileList *m_fileList = nullptr;
    ConversionRun *m_run = nullptr;

    bool m_controlsEnabled = true;
    QString m_previousPageText = QStringLiteral("All");
    QString m_lastOpenedFolder;
    class QLabel *m_statusLine = nullptr;
};
