#pragma once
// The options dialog behind the main window's Options button: the choices of
// the output formats (Excel, pictures, HTML, EPUB), the OCR document language
// and the interface language. It opens on the tab of the selected format,
// shows the stored settings and writes them back to the settings object only
// on OK; the window then applies a changed language (see
// ConvClientDlg::setOptions).

#include "ConvRecords.h"

#include <QDialog>

#include <memory>

class EnvConfig;
class QListWidgetItem;

namespace Ui {
class OptionsDlg;
}

class OptionsDlg : public QDialog {
    Q_OBJECT
public:
    OptionsDlg(EnvConfig &config, OutputFormat selectedFormat, QWidget *parent = nullptr);
    ~OptionsDlg() override;

    // The object name of the tab the dialog opens on for a format.
    static QString tabForFormat(OutputFormat format);

protected:
    // The file dialog of the book cover; empty when cancelled. Tests answer
    // it themselves.
    virtual QString chooseBookCoverFile(const QString &startPath);

private slots:
    void changeExcelOption();
    void changeEPUBBookCover();
    void selectBookCoverFile();
    void changeOCRItem(QListWidgetItem *item);
    void applyInfo();

private:
    void fillProgramLanguages();
    void fillOcrLanguages();
    void loadSettings();
    void connectSignals();

    std::unique_ptr<Ui::OptionsDlg> m_ui;
    EnvConfig &m_config;
};
