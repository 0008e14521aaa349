#pragma once
// The conversion worker: one thread run per file. The caller hands it a file
// record and the options, follows conv::conversionProgress, and takes the
// file's result (and, for a failure, lastError()) when the thread's
// finished() signal arrives, queued, on its own thread.

#include "ConvRecords.h"
#include "Converter.h"

#include <QMutex>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

class ConvManager : public QThread {
    Q_OBJECT
public:
    explicit ConvManager(QObject *parent = nullptr);
    // For callers that bring their own engine (tests, special runs).
    ConvManager(std::unique_ptr<Converter> converter, QObject *parent = nullptr);
    ~ConvManager() override;

    // Waits 100 ms for a previous run to end; false if it still runs, else
    // copies both records and starts the thread.
    bool start(const ConvFileInfo &file, const ConversionOptions &options);
    // The same without the 100 ms wait, for a caller that has already waited
    // for the previous run to end (the command-line converter); false if a
    // run is still going.
    bool startAfterWait(const ConvFileInfo &file, const ConversionOptions &options);
    // Asks the running conversion to stop; false when nothing runs.
    bool stop();

    int result() const { return m_result.load(); }
    // Why the last file failed (which page or which writer), as the engine
    // reported it; empty after a success or before the first file ends.
    QString lastError() const;
    Converter &converter() { return *m_converter; }

    static int countPages(const QString &path, const QByteArray &password, bool &needsPassword);

protected:
    void run() override;

private:
    ConvFileInfo m_file;
    ConversionOptions m_options;
    std::unique_ptr<Converter> m_converter;
    std::atomic<int> m_result{ConvRunning};
    mutable QMutex m_errorMutex;
    QString m_lastError; // guarded by m_errorMutex
};
