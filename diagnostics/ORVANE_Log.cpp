/*
 * Routes Qt's messages into a single log object that stamps each one and writes it to a file, to
 * stderr or to both. The first call of instance() or openAt() creates the object and thereby
 * settles the file's path. Its constructor installs messageHandler(), which then formats and
 * writes each message under one mutex.
 */
#include "ORVANE_Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

#include <cstdio>

namespace {

ORVANE_Log *g_log = nullptr;
// Serialises composing and writing one line, so lines of different threads
// never interleave.
QMutex g_logMutex;

const char kLogFileName[] = "log.txt";

QString joinFile(const QString &folder, const QString &name)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

} // namespace

ORVANE_Log::ORVANE_Log(const QString &filePath)
    : m_file(std::make_unique<QFile>(filePath))
{
    configure(false, true);
}

ORVANE_Log::~ORVANE_Log()
{
    if (m_file->isOpen()) {
        m_file->flush();
        m_file->close();
    }
}

ORVANE_Log *ORVANE_Log::instance()
{
    if (!g_log)
        g_log = new ORVANE_Log(defaultFileName());
    return g_log;
}

ORVANE_Log *ORVANE_Log::openAt(const QString &filePath)
{
    if (!g_log)
        g_log = new ORVANE_Log(filePath);
    return g_log;
}

QString ORVANE_Log::defaultFileName()
{
    const QString appFolder = QCoreApplication::applicationDirPath();
    // An empty application folder, or one that is not writable, leads to the data folder, which is
    // created first because opening a file does not create its folders.
    if (!appFolder.isEmpty() && QFileInfo(appFolder).isWritable())
        return joinFile(appFolder, QLatin1String(kLogFileName));
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dataFolder);
    return joinFile(dataFolder, QLatin1String(kLogFileName));
}

QString ORVANE_Log::levelTag(QtMsgType type)
{
    switch (type) {
    case QtWarningMsg:
        return QStringLiteral("<WARNING>");
    case QtCriticalMsg:
        return QStringLiteral("<CRITICAL>");
    case QtFatalMsg:
        return QStringLiteral("<FATAL>");
    // Debug and info messages carry no tag, so their lines read like "11-16(14:05:33): text".
    default:
        return QString();
    }
}

QString ORVANE_Log::formatLine(QtMsgType type, const QString &text, const QDateTime &when)
{
    // The three values are filled in by one arg() call, so a "%1" inside the message text stays as
    // it is.
    return QStringLiteral("%1:%2 %3\n")
        .arg(when.toString(QStringLiteral("MM-dd(hh:mm:ss)")), levelTag(type), text);
}

QString ORVANE_Log::fileName() const
{
    return m_file->fileName();
}

bool ORVANE_Log::write(const QString &text)
{
    // Writing to a closed QFile would make Qt issue a warning of its own from within the message
    // handler.
    if (!m_file->isOpen())
        return false;
    m_file->write(text.toLocal8Bit());
    m_file->flush();
    return true;
}

void ORVANE_Log::configure(bool echoToConsole, bool writeToFile)
{
    m_echoToConsole = echoToConsole;
    m_writeToFile = writeToFile;
    // Installed even when no file is wanted, since the handler also serves the console echo.
    qInstallMessageHandler(&ORVANE_Log::messageHandler);
    if (!m_writeToFile)
        return;
    // A new, empty log per process.
    if (m_file->isOpen())
        m_file->close();
    // Opening with ReadWrite does not truncate, so this removal is what empties the log.
    QFile::remove(m_file->fileName());
    m_file->open(QIODevice::ReadWrite | QIODevice::Text);
}

void ORVANE_Log::messageHandler(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    // Only a null string is dropped; an empty one still gives a stamped line.
    if (text.isNull())
        return;
    // Taken before the time is read, so the lines stand in the file in the order in which they
    // were stamped.
    QMutexLocker lock(&g_logMutex);
    ORVANE_Log *log = instance();
    const QString line = formatLine(type, text, QDateTime::currentDateTime());
    if (log->m_echoToConsole) {
        std::fputs(line.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
    }
    if (log->m_writeToFile)
        log->write(line);
}
