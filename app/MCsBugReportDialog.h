#pragma once
// The crash report window shown at start-up after a crash: the saved program
// state, a box for the user's own description, and "Send the report", which
// packs the report files into one archive and uploads it. Nothing is sent
// unless the user presses Send; a build without a report server disables it.

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace diagnostics {
class CrashHandler;
}

class MCsBugReportDialog : public QDialog {
    Q_OBJECT
public:
    explicit MCsBugReportDialog(const diagnostics::CrashHandler &crashHandler, QWidget *parent = nullptr);

    // When true, shows the contents of "programState.txt" (UTF-8).
    void loadState(bool load);
    // The server the report goes to; by default the build's.
    void setReportServer(const QString &baseAddress, const QString &path, const QString &password);

    QString stateText() const { return m_stateText; }
    bool sendingEnabled() const;

public slots:
    void OnSaveToFile();
    void notifyUploadState(bool error, bool aborted, const QString &text);

private:
    void buildForm();
    void updateSendButton();

    QString m_stateText;
    QWidget *m_parent;
    QString m_reportFolder;
    QString m_archivePath;
    QString m_logPath;
    QString m_serverAddress;
    QString m_serverPath;
    QString m_password;
    bool m_passwordSet = false;

    QLabel *m_noteMessage = nullptr;
    QLabel *m_noServerNote = nullptr;
    QPlainTextEdit *m_bugTextEdit = nullptr;
    QPlainTextEdit *m_userdesTextEdit = nullptr;
    QPushButton *m_saveButton = nullptr;
};

// When an earlier run left a crash report, shows the report window and then
// removes the report files, whatever the user did. True when one was shown.
bool offerPendingCrashReport(const diagnostics::CrashHandler &crashHandler);
