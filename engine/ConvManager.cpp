/*
 * Runs one conversion at a time on a worker thread: startAfterWait() copies the request, resets
 * the shared progress and stop flag, then launches run(), which picks the Converter call and
 * publishes the outcome. Stopping is cooperative, through the shared conv::stopRequested that the
 * conversion polls.
 */
#include "ConvManager.h"

#include "ConvProgress.h"

#include <QCoreApplication>

ConvManager::ConvManager(QObject *parent)
    : ConvManager(std::make_unique<Converter>(QCoreApplication::applicationDirPath()), parent)
{
}

ConvManager::ConvManager(std::unique_ptr<Converter> converter, QObject *parent)
    : QThread(parent)
    , m_file(makeConvFileInfo())
    , m_options(makeConversionOptions())
    , m_converter(std::move(converter))
{
}

ConvManager::~ConvManager()
{
    // The thread uses this object's records and converter, so it must end before they are
    // destroyed.
    if (isRunning()) {
        conv::stopRequested = 1;
        wait();
    }
}

bool ConvManager::start(const ConvFileInfo &file, const ConversionOptions &options)
{
    QThread::msleep(100);
    return startAfterWait(file, options);
}

bool ConvManager::startAfterWait(const ConvFileInfo &file, const ConversionOptions &options)
{
    // run() reads both records without a lock, so they may change only while no thread runs.
    if (isRunning())
        return false;
    m_file = file;
    m_options = options;
    m_result = ConvRunning;
    {
        QMutexLocker lock(&m_errorMutex);
        m_lastError.clear();
    }
    // Cleared before the thread starts, so a stop() right after start() holds.
    conv::stopRequested = 0;
    // The new file starts at 0: until the thread runs, a poll would otherwise
    // show the previous file's 100 on the new row.
    conv::conversionProgress = 0.0f;
    QThread::start(QThread::InheritPriority);
    return true;
}

bool ConvManager::stop()
{
    const bool running = isRunning();
    if (running)
        conv::stopRequested = 1;
    return running;
}

int ConvManager::countPages(const QString &path, const QByteArray &password, bool &needsPassword)
{
    return Converter::countPages(path, password, needsPassword);
}

void ConvManager::run()
{
    m_result = ConvRunning;
    int result = ConvFailed;
    if (OutputFormat(m_file.format) == OutputFormat::Ocr)
        result = m_converter->ocrImageFile(m_file, m_options);
    else if (m_file.needsPassword && passwordIsEmpty(m_file))
        result = ConvSkipped;
    else
        result = m_converter->convertPdf(m_file, m_options);
    // A stop is no failure, so the text stays empty as startAfterWait() left it.
    if (result != ConvSucceeded && result != ConvStopped) {
        QMutexLocker lock(&m_errorMutex);
        m_lastError = m_converter->lastError();
    }
    // Stored after the error text, so whoever sees a final result does not get ahead of that text.
    m_result = result;
}

QString ConvManager::lastError() const
{
    QMutexLocker lock(&m_errorMutex);
    return m_lastError;
}
