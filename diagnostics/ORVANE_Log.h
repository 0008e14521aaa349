#pragma once
// The process-wide log. It takes over Qt's message handler so that every
// qDebug/qWarning/qCritical/qFatal of any thread becomes one time-stamped
// line, for example
//     11-16(14:05:33):<WARNING> cannot open font
// Each process starts a new, empty file, and each line is flushed at once so
// the file is complete up to the last message when the process dies.

#include <QDateTime>
#include <QFile>
#include <QString>

#include <memory>

class ORVANE_Log {
public:
    virtual ~ORVANE_Log();

    // The one log of the process, created on first use in defaultFileName().
    static ORVANE_Log *instance();
    // Creates the log at the given file when none exists yet; otherwise
    // returns the existing one unchanged (the log is never replaced).
    static ORVANE_Log *openAt(const QString &filePath);

    // "log.txt" beside the executable when that folder is writable, else in
    // the user's application data folder, so an installed copy still logs.
    static QString defaultFileName();

    // One log line:
    // "MM-dd(hh:mm:ss):<TAG> text\n".
    static QString formatLine(QtMsgType type, const QString &text, const QDateTime &when);
    static QString levelTag(QtMsgType type);

    QString fileName() const;
    // Writes the text (local 8-bit) and flushes; false when the file is not open.
    bool write(const QString &text);

    void setEchoToConsole(bool echo) { m_echoToConsole = echo; }
    bool echoToConsole() const { return m_echoToConsole; }

private:
    explicit ORVANE_Log(const QString &filePath);
    void configure(bool echoToConsole, bool writeToFile);
    static void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text);

    std::unique_ptr<QFile> m_file;
    bool m_echoToConsole = false;
    bool m_writeToFile = true;
};
