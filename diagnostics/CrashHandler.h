#pragma once
// The fatal-signal handler. On SIGSEGV, SIGBUS, SIGFPE, SIGILL or SIGABRT it
// writes, beside the log,
//   - "dumpfile.dmp": signal, registers, backtrace, the bytes at the stack
//     pointer and the memory map of the process;
//   - "programState.txt": a copy of the log (only when the file is new, so a
//     second crash appends just its report) and the report text;
// starts the restarter ("ZoVoderEvuvariru" beside the executable) with the
// executable's file name, and lets the signal end the process.
// The next start finds the files (reportPending), offers the report and
// removes them (removeReportFiles).
//
// The handler uses only async-signal-safe calls on buffers prepared here,
// with one accepted exception: dladdr() names the module of an address (it
// reads the loader's list under a lock that a crash inside dlopen could
// hold; an alarm ends the process should it ever hang).

#include <QString>

namespace diagnostics {

class CrashHandler {
public:
    // Installs the handler for the whole process. The report files go to
    // reportFolder, or the log's folder when it is empty. Only one handler is
    // installed at a time; the destructor restores the previous actions.
    explicit CrashHandler(const QString &logPath, const QString &reportFolder = QString());
    ~CrashHandler();
    CrashHandler(const CrashHandler &) = delete;
    CrashHandler &operator=(const CrashHandler &) = delete;

    void setEditionIdentifier(const QString &identifier);
    QString editionIdentifier() const { return m_editionIdentifier; }
    // The restarter to start after a crash; an empty path starts none. The
    // environment variable PDFVELLIX_NO_RESTART=1 (read when the handler is
    // installed) also disables it.
    void setRestarter(const QString &path);

    QString logPath() const { return m_logPath; }
    QString reportFolder() const { return m_reportFolder; }
    QString reportFilePath(const char *name) const;
    QString archivePath() const;

    // A dump or program-state file of an earlier crash is present.
    bool reportPending() const;
    // Removes the dump, program state, user files and the report archive.
    void removeReportFiles() const;

    // Beside the running executable.
    static QString defaultRestarterPath();

private:
    QString m_logPath;
    QString m_reportFolder;
    QString m_editionIdentifier;
    bool m_installed = false;
};

// Gives the calling thread an alternate signal stack of its own, released
// when the thread ends. The handler runs on such a stack, and the one the
// handler installs serves only its own thread: without this a stack overflow
// in a worker thread ends the process before the handler can write a report.
// Call it first in every worker thread, e.g. from QThread::started through a
// direct connection. A thread that has an alternate stack keeps it.
void prepareThreadForCrashes();

} // namespace diagnostics
