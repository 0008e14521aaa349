#pragma once
// The loader of added files: a thread that opens every PDF of a batch with an
// empty password to learn its page count and whether it needs a password,
// then hands the batch back through the queued finishedLoading(). A batch of
// more than 10 MiB of PDFs shows LoadingDlg while it loads.

#include "ConvRecords.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QThread>

#include <atomic>

class ConvManager;
class LoadingDlg;
class QLabel;
class QProgressBar;

class LoadManager : public QThread {
    Q_OBJECT
public:
    // Batches above this many bytes of PDF show the loading window.
    static constexpr double kWindowThreshold = 10485760.0;
    // The progress value that tells the loading window to close.
    static constexpr int kProgressDone = 200;

    LoadManager(ConvManager &convManager, QWidget *mainWindow);
    ~LoadManager() override;

    // Starts loading the records; ignored while a batch still loads.
    void load(const QList<ConvFileInfo> &records, bool openAsPdf);
    // The loaded records; read after finishedLoading(), once the thread ended.
    QList<ConvFileInfo> takeLoaded();
    int progress() const { return m_progress.load(); }
    LoadingDlg *loadingWindow() const { return m_loadingDlg; }

signals:
    void finishedLoading();

protected:
    void run() override;

private:
    QList<ConvFileInfo> m_workList;
    QWidget *m_mainWindow;
    ConvManager &m_convManager;
    // The window is also a child of the main window; the pointer follows it.
    QPointer<LoadingDlg> m_loadingDlg;
    bool m_openAsPdf = true;
    bool m_withWindow = false;
    double m_totalSize = 0;
    std::atomic<int> m_progress{0};
};

class LoadingDlg : public QDialog {
    Q_OBJECT
public:
    // Starts the loader's thread and a 50 ms timer that follows its progress.
    LoadingDlg(LoadManager &loader, QWidget *parent);
    ~LoadingDlg() override;

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    QLabel *m_labelLoading;
    QProgressBar *m_progressBar;
    LoadManager &m_loader;
    int m_timerId = -1;
};
