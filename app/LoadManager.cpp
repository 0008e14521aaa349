#include "LoadManager.h"

#include "ConvManager.h"

#include <QFileInfo>
#include <utility>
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
    wait();
    delete m_loadingDlg;
}

void LoadManager::load(const QList<ConvFileInfo> &records, bool openAsPdf)
{
    if (isRunning())
        return;
    m_progress = 0;
    m_openAsPdf = openAsPdf;
    m_totalSize = 0;
    m_workList = records;
    for (const ConvFileInfo &record : records)
        m_totalSize += double(QFileInfo(fieldText(record.sourcePath)).size());

    // Decided before the thread starts: the window's constructor starts it.
    m_withWindow = openAsPdf && m_totalSize > kWindowThreshold;
    if (m_withWindow) {
        delete m_loadingDlg;
        m_loadingDlg = new LoadingDlg(*this, m_mainWindow);
        m_loadingDlg->show();
    } else {
        start(QThread::InheritPriority);
    }
}

QList<ConvFileInfo> LoadManager::takeLoaded()
{
    wait();
    return std::exchange(m_workList, {});
}

void LoadManager::run()
{
    const bool withWindow = m_withWindow;
    QList<ConvFileInfo> loaded;
    double loadedSize = 0;
    for (ConvFileInfo record : std::as_const(m_workList)) {
        const QString path = fieldText(record.sourcePath);
        if (m_openAsPdf) {
            bool needsPassword = false;
            record.pageCount = m_convManager.countPages(path, QByteArray(), needsPassword);
            record.needsPassword = needsPassword ? 1 : 0;
        } else {
            record.pageCount = 0;
        }
        if (withWindow && m_totalSize > 0) {
            loadedSize += double(QFileInfo(path).size());
            m_progress = int(loadedSize / m_totalSize * 100.0);
        }
        loaded.append(record);
    }
    if (withWindow) {
        msleep(100);
        m_progress = kProgressDone;
        msleep(500);
    }
    m_workList = loaded;
    emit finishedLoading();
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
    m_loader.start(QThread::InheritPriority);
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
