#pragma once
// One conversion run over the current file list: the rows are converted one
// after the other on the worker. For each row the run fills the record's
// format, page selection and output name and a fresh options record from the
// settings, starts the worker, follows its progress with a 100 ms poll and,
// when the worker's thread finishes, turns its result into the row's state
// and starts the next Waiting row. At the end it shows the summary and, when
// no program opens the Office output, a note. Questions and the window's
// controls go through RunHost, so tests drive a run without a window.

#include "ConvRecords.h"

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>

class ConvManager;
class EnvConfig;
class FileList;
class QUrl;

// What the run needs from the window that shows it.
class RunHost {
public:
    struct Destination {
        bool sameFolder = true; // beside each source
        QString folder;         // the chosen folder otherwise, as the user typed it
    };

    // A message box titled "PDFVellix"; returns the button pressed.
    virtual QMessageBox::StandardButton ask(QMessageBox::Icon icon, const QString &text,
                                            QMessageBox::StandardButtons buttons) = 0;
    // Asks for a row's open password (up to three times); true when it opened.
    virtual bool unlockRow(int row) = 0;
    // Hands a URL to the desktop; false when no program took it.
    virtual bool openUrl(const QUrl &url) = 0;
    virtual Destination runDestination() const = 0;
    // The state of "recognise text in the pictures of PDF pages".
    virtual bool applyOcrInPdf() const = 0;
    // The run started (controls locked, the button says Stop) or ended.
    virtual void runStateChanged(bool running) = 0;
    // The status line: "Converting 2 of 5", empty when the run ends.
    virtual void showRunStatus(const QString &text) = 0;

protected:
    ~RunHost() = default;
};

// The options record of one row: every choice of the settings for the
// formats, the watermark turned off, and the OCR-in-PDF state given.
ConversionOptions conversionOptionsFor(const EnvConfig &config, bool applyOcrInPdf);

// "Conversion Finished. Total = 3, Successed = 2, Skipped = 1." for the
// results of a run (translated).
QString runSummaryText(const QList<int> &results);

class ConversionRun : public QObject {
    Q_OBJECT
public:
    ConversionRun(FileList &list, ConvManager &manager, EnvConfig &config, RunHost &host, QObject *parent = nullptr);
    ~ConversionRun() override;

    // A run is converting rows.
    bool isConverting() const { return m_converting; }
    // Converting, or a stopped run's worker has not ended yet: the Convert
    // button is the Stop button.
    bool isActive() const;
    int currentRow() const { return m_currentRow; }
    // The results of the rows that ended in this run, in order.
    const QList<int> &results() const { return m_results; }
    const ConversionOptions &lastOptions() const { return m_options; }

    // The destination can take files: the chosen folder is absolute and
    // writable (one that does not exist yet is offered for creation later),
    // or the first source's folder is writable.
    bool passesWriteTest() const;
    // Marks the rows Waiting (asking once about rows already converted to
    // the selected format) and starts the first. False when nothing starts.
    bool start();
    // Stops the run; the worker reports Stopped for the current row.
    void stop();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    enum class RowPreparation { Prepared, RowFailed, RunEnds };
    bool destinationIsUsable() const;
    RowPreparation prepareRow(int row);
    void startNextRow();
    void workerFinished();
    void handleResult(int result);
    void endRun();
    void stopPolling();
    void showRunProgress();
    void showOfficeNote();

    FileList &m_list;
    ConvManager &m_manager;
    EnvConfig &m_config;
    RunHost &m_host;

    bool m_converting = false;
    int m_currentRow = 0;
    int m_timerId = -1;
    // A row was handed to the worker and its finished() has not arrived yet.
    bool m_awaitingWorker = false;
    int m_runDone = 0;
    QList<int> m_results;
    enum class Reconvert { Undecided, Yes, No } m_reconvert = Reconvert::Undecided;
    ConversionOptions m_options{};
};
