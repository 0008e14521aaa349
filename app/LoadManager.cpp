/*
 * Passes batches of files from the window to a loader thread and back. load() measures a batch and
 * appends it to m_pending; run() takes the batches in order, loadBatch() fills in the page counts,
 * and the result waits in m_loaded until takeBatch() fetches it after finishedLoading(). m_mutex
 * guards both queues and m_active, while progress and cancellation travel through atomics that
 * need no lock. load() may create a window, so it must be called on the GUI thread.
 */
#include "LoadManager.h"

#include "ConvManager.h"

#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QTimerEvent>
#include <QVBoxLayout>

LoadManager::LoadManager(ConvManager &convManager, QWidget *mainWindow)
    : QThread(mainWindow)
    , m_mainWindow(mainWindow)
    , m_convManager(convManager)
{
}

LoadManager::~LoadManager()
{
    // Queued batches are dropped with the window that asked for them.
    m_cancelled = true;
    // The thread uses members of this object, so it has to end before they are destroyed. The flag
    // is tested between files, so a file being opened is finished first.
    wait();
    delete m_loadingDlg;
}

void LoadManager::load(const QList<ConvFileInfo> &records, bool openAsPdf)
{
    Batch batch;
    batch.records = records;
    batch.openAsPdf = openAsPdf;
    for (const ConvFileInfo &record : records)
        batch.totalSize += double(QFileInfo(fieldText(record.sourcePath)).size());
    batch.withWindow = openAsPdf && batch.totalSize > kWindowThreshold;

    bool startThread = false;
    {
        QMutexLocker lock(&m_mutex);
        m_pending.append(batch);
        // run() clears m_active under this same lock when it finds the queue empty, so a new batch
        // is either seen by the running loop or starts the thread again.
        startThread = !m_active;
        m_active = true;
    }
    if (batch.withWindow) {
        delete m_loadingDlg;
        m_loadingDlg = new LoadingDlg(*this, m_mainWindow);
        m_loadingDlg->show();
    }
    if (startThread) {
        // A thread that just gave up the queue may still be finishing.
        wait();
        start(QThread::InheritPriority);
    }
}

std::optional<LoadManager::Batch> LoadManager::takeBatch()
{
    QMutexLocker lock(&m_mutex);
    if (m_loaded.isEmpty())
        return std::nullopt;
    return m_loaded.takeFirst();
}

bool LoadManager::isBusy() const
{
    QMutexLocker lock(&m_mutex);
    return m_active;
}

void LoadManager::run()
{
    for (;;) {
        Batch batch;
        {
            QMutexLocker lock(&m_mutex);
            if (m_pending.isEmpty() || m_cancelled) {
                m_pending.clear();
                m_active = false;
                return;
            }
            batch = m_pending.takeFirst();
        }
        loadBatch(batch);
        {
            QMutexLocker lock(&m_mutex);
            m_loaded.append(batch);
        }
        // Emitted after the lock is released, so that a slot called directly can take the mutex in
        // takeBatch().
        emit finishedLoading();
    }
}

void LoadManager::loadBatch(Batch &batch)
{
    m_progress = 0;
    double loadedSize = 0;
    for (ConvFileInfo &record : batch.records) {
        if (m_cancelled)
            return;
        const QString path = fieldText(record.sourcePath);
        if (batch.openAsPdf) {
            bool needsPassword = false;
            record.pageCount = m_convManager.countPages(path, QByteArray(), needsPassword);
            record.needsPassword = needsPassword ? 1 : 0;
        } else {
            record.pageCount = 0;
        }
        if (batch.withWindow && batch.totalSize > 0) {
            loadedSize += double(QFileInfo(path).size());
            // Two PDFs of 8 and 4 MiB pass the window threshold; after the first, the value is 8 /
            // 12 * 100, cut to 66.
            m_progress = int(loadedSize / batch.totalSize * 100.0);
        }
    }
    if (batch.withWindow) {
        // The window polls every 50 ms. The first pause lets it show the last percentage, the
        // second lets it see kProgressDone before the next batch sets the value back to 0.
        msleep(100);
        m_progress = kProgressDone;
        msleep(500);
    }
}

LoadingDlg::LoadingDlg(LoadManager &loader, QWidget *parent)
    : QDialog(parent, Qt::SplashScreen | Qt::CustomizeWindowHint)
    , m_labelLoading(new QLabel(this))
    , m_progressBar(new QProgressBar(this))
    , m_loader(loader)
{
    setWindowTitle(tr("Dialog"));
    m_labelLoading->setObjectName(QStringLiteral("labelLoading"));
    m_labelLoading->setText(tr("Loading ..."));
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_labelLoading);
    layout->addWidget(m_progressBar);
    m_timerId = startTimer(50);
}

LoadingDlg::~LoadingDlg()
{
    if (m_timerId >= 0)
        killTimer(m_timerId);
}

void LoadingDlg::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId)
        return QDialog::timerEvent(event);
    const int progress = m_loader.progress();
    if (progress >= 0 && progress <= 100)
        m_progressBar->setValue(progress);
    else if (progress == LoadManager::kProgressDone)
        accept();
}
