#pragma once
// The loader of added files: a thread that opens every PDF of a batch with an
// empty password to learn its page count and whether it needs a password,
// then hands the batch back through the queued finishedLoading(). Batches
// queue: one added while another loads waits its turn, and each comes back
// with the list kind it was added for, so switching the output kind while a
// batch loads cannot move its files into the other list. A batch of more
// than 10 MiB of PDFs shows LoadingDlg while it loads.

#include "ConvRecords.h"

#include <QDialog>
#include <QList>
#include <QMutex>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <optional>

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

    struct Batch {
        QList<ConvFileInfo> records;
        // PDF documents (true) or the picture files of the Ocr format.
        bool openAsPdf = true;
        double totalSize = 0;
        bool withWindow = false;
    };

    LoadManager(ConvManager &convManager, QWidget *mainWindow);
    ~LoadManager() override;

    // Queues the records for loading and starts the thread when it is idle.
    void load(const QList<ConvFileInfo> &records, bool openAsPdf);
    // The next loaded batch, oldest first; empty when none is waiting.
    std::optional<Batch> takeBatch();
    // True while batches are queued or loading.
    bool isBusy() const;
    int progress() const { return m_progress.load(); }
    LoadingDlg *loadingWindow() const { return m_loadingDlg; }

signals:
    // Emitted from the loader thread once per loaded batch.
    void finishedLoading();

protected:
    void run() override;

private:
    void loadBatch(Batch &batch);

    QWidget *m_mainWindow;
    ConvManager &m_convManager;
    // The window is also a child of the main window; the pointer follows it.
    QPointer<LoadingDlg> m_loadingDlg;
    mutable QMutex m_mutex;
    QList<Batch> m_pending; // guarded by m_mutex
    QList<Batch> m_loaded;  // guarded by m_mutex
    bool m_active = false;  // guarded by m_mutex: the thread owns the queue
    std::atomic<bool> m_cancelled{false};
    std::atomic<int> m_progress{0};
};

class LoadingDlg : public QDialog {
    Q_OBJECT
public:
    // Follows the loader's progress with a 50 ms timer.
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
