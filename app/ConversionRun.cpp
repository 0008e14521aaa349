/*
 * Walks the rows through the worker one at a time, with control back in the event loop while a
 * file converts. start() settles which rows are Waiting, then startNextRow() prepares rows until
 * the worker accepts one and returns. The worker's finished() signal leads through
 * workerFinished() to handleResult(), which records the outcome, advances m_currentRow and calls
 * startNextRow() again. m_currentRow names the row whose result is pending, m_awaitingWorker says
 * that a result is still due, and m_converting decides whether another row may start. A run closes
 * in endRun(), except when the worker reports Stopped, which handleResult() settles itself.
 */
#include "ConversionRun.h"

#include "BuildSettings.h"
#include "ConvManager.h"
#include "ConvProgress.h"
#include "EnvConfig.h"
#include "FileList.h"
#include "FileListRules.h"
#include "MainWindowText.h"
#include "OutputNaming.h"

#include <QDir>
#include <QFileInfo>
#include <QTimerEvent>
#include <QUrl>

#include <algorithm>

namespace {

using mainwindow::Text;

// The poll only follows the running file's progress; the next file starts
// when the worker's finished() arrives.
const int kPollMilliseconds = 100;

// The options record takes its switches as one-byte 0 or 1 values.
quint8 flag(bool value)
{
    return value ? 1 : 0;
}

} // namespace

ConversionOptions conversionOptionsFor(const EnvConfig &config, bool applyOcrInPdf)
{
    // Fields not assigned below keep the values makeConversionOptions() gives them.
    ConversionOptions options = makeConversionOptions();
    options.applyOCRInPDF = flag(applyOcrInPdf);
    // Off whatever the settings say; the text, angle and opacity are still copied, but this switch
    // governs the row.
    options.applyWatermark = 0;
    setField(options.watermarkText, config.sWatermarkText);
    options.watermarkAngle = config.iWatermarkAngle;
    options.watermarkOpacity = config.fWatermarkOpacity;
    options.eachPageIntoExcelSheet = flag(config.bEachPageIntoExcelSheet);
    options.retainWithoutFormatting = flag(config.bRetainWithoutFormatting);
    options.retainOnlyTableContent = flag(config.bRetainOnlyTableContent);
    options.eachPageAnImage = flag(config.bEachPageAnImage);
    // The setting is a number while the option is text, so it is mapped first; the document
    // language below works the same way.
    setField(options.imageFormat, imageFormatForSetting(config.iImageFormatType));
    options.ignoreHyperLinks = flag(config.bIgnoreHyperLinks);
    options.ignoreImages = flag(config.bIgnoreImages);
    options.textImage2EPUB = flag(config.bTextImage2EPUB);
    options.noBookCover = flag(config.bNoBookCover);
    setField(options.bookCoverFilePath, config.sBookCoverFilePath);
    setField(options.documentLanguage, documentLanguageForSetting(config.iDocumentLanguage));
    return options;
}

QString runSummaryText(const QList<int> &results)
{
    // Counts only rows that ended in this run: with five rows of which two stay Converted from
    // before, the total is 3. Parts with a zero count are left out, so one success and one failure
    // read "Total = 2, Successed = 1, Failed = 1."
    const filelist::RunCounts counts = filelist::countResults(results);
    QString text = Text::tr("Conversion Finished. Total = %1").arg(counts.total);
    if (counts.succeeded > 0)
        text += Text::tr(", Successed = %1").arg(counts.succeeded);
    if (counts.failed > 0)
        text += Text::tr(", Failed = %1").arg(counts.failed);
    if (counts.skipped > 0)
        text += Text::tr(", Skipped = %1").arg(counts.skipped);
    text += Text::tr(".");
    return text;
}

ConversionRun::ConversionRun(FileList &list, ConvManager &manager, EnvConfig &config, RunHost &host,
                             QObject *parent)
    : QObject(parent)
    , m_list(list)
    , m_manager(manager)
    , m_config(config)
    , m_host(host)
{
    // The worker's finished() is emitted from its own thread; the queued connection runs the slot
    // later in this object's thread, where the list and the window may be touched. The delay is
    // why workerFinished() has to recognise outdated signals.
    connect(&m_manager, &QThread::finished, this, &ConversionRun::workerFinished, Qt::QueuedConnection);
}

ConversionRun::~ConversionRun()
{
    stopPolling();
}

bool ConversionRun::isActive() const
{
    return m_converting || m_manager.isRunning();
}

bool ConversionRun::destinationIsUsable() const
{
    // An empty or relative folder would resolve against the process's
    // working directory, which the user never chose.
    const RunHost::Destination destination = m_host.runDestination();
    // Beside-the-source output needs no chosen folder, so whatever text the folder field holds is
    // ignored.
    if (destination.sameFolder)
        return true;
    const QString folder = QDir::fromNativeSeparators(destination.folder.trimmed());
    return !folder.isEmpty() && QDir::isAbsolutePath(folder);
}

bool ConversionRun::passesWriteTest() const
{
    // The test writes a uniquely named file, so a user's file is never
    // replaced. A chosen folder that does not exist yet is offered for
    // creation when the first row is prepared.
    if (m_list.isEmpty() || !destinationIsUsable())
        return false;
    const RunHost::Destination destination = m_host.runDestination();
    // Only the first row's source folder is tried; folders of later rows are not tested here.
    if (destination.sameFolder)
        return filelist::folderIsWritable(destinationFolder(fieldText(m_list.at(0).sourcePath), true, QString()));
    const QString folder = QDir::fromNativeSeparators(destination.folder);
    return !QFileInfo::exists(folder) || filelist::folderIsWritable(folder);
}

bool ConversionRun::start()
{
    // This also refuses while a stopped run's worker is winding down; otherwise m_currentRow would
    // be reset before that worker's result is applied to its row.
    if (isActive())
        return false;
    // The answer is kept for the whole run, because handleResult() uses it to step over rows that
    // stay Converted.
    m_reconvert = Reconvert::Undecided;
    m_results.clear();
    const OutputFormat format = m_list.selectedFormat();
    // New states are collected here first and written to the records only after the loop, so
    // Cancel at the question leaves the list as it was.
    QList<FileStatus> states;
    for (const ConvFileInfo &record : m_list.records()) {
        const bool converted = FileStatus(record.status) == FileStatus::Converted
            && OutputFormat(record.convertedFormat) == format;
        // Asked at the first row already converted to the selected format, and not again once
        // answered. A file converted to Word does not raise the question when Excel is selected.
        if (m_reconvert == Reconvert::Undecided && converted) {
            const auto answer = m_host.ask(QMessageBox::Question,
                                           Text::tr("Some files have already been converted successfully. Do you "
                                                    "want to convert them again?"),
                                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            if (answer != QMessageBox::Yes && answer != QMessageBox::No)
                return false;
            m_reconvert = answer == QMessageBox::Yes ? Reconvert::Yes : Reconvert::No;
        }
        const bool keep = m_reconvert == Reconvert::No && FileStatus(record.status) == FileStatus::Converted;
        states.append(keep ? FileStatus::Converted : FileStatus::Waiting);
    }
    // A question answered Yes turns every row (also those before it) Waiting.
    for (int row = 0; row < m_list.size(); ++row) {
        const bool waiting = m_reconvert == Reconvert::Yes || states.at(row) == FileStatus::Waiting;
        m_list.record(row).status = quint8(waiting ? FileStatus::Waiting : FileStatus::Converted);
    }
    m_currentRow = 0;
    while (m_list.hasRow(m_currentRow) && FileStatus(m_list.at(m_currentRow).status) != FileStatus::Waiting)
        ++m_currentRow;
    // Nothing is Waiting, for instance in an empty list or when each row stays Converted. The host
    // has not been told of a run yet, so there is nothing to undo.
    if (!m_list.hasRow(m_currentRow))
        return false;

    m_converting = true;
    m_host.runStateChanged(true);
    for (int row = 0; row < m_list.size(); ++row)
        m_list.refreshStatus(row);
    m_runDone = 0;
    startNextRow();
    // startNextRow() may already have ended the run, for example when no row could be prepared; a
    // timer started then would have nothing to follow. start() still returns true in that case.
    if (m_converting && m_timerId < 0)
        m_timerId = startTimer(kPollMilliseconds);
    return true;
}

void ConversionRun::stop()
{
    // Stopping needs no write test, so a run can always be stopped.
    m_converting = false;
    if (m_awaitingWorker && m_manager.stop()) {
        // The worker reports Stopped through finished(), which readies the
        // rows.
        m_host.runStateChanged(false);
        return;
    }
    endRun();
}

// RowFailed costs only this row, while RunEnds is for destination problems and refusals that end
// the whole run.
ConversionRun::RowPreparation ConversionRun::prepareRow(int row)
{
    // The destination may have been edited since the write test.
    if (!destinationIsUsable()) {
        m_host.ask(QMessageBox::Warning, Text::tr("You are not allowed to write it into that output folder."),
                   QMessageBox::Ok);
        return RowPreparation::RunEnds;
    }
    ConvFileInfo &record = m_list.record(row);
    const RunHost::Destination destination = m_host.runDestination();
    const QString folder = destinationFolder(fieldText(record.sourcePath), destination.sameFolder, destination.folder);
    if (!QFileInfo(folder).isDir()) {
        // One answer settles the run: No (or Escape) ends it, and so does a
        // folder that cannot be created, after a single warning.
        if (m_host.ask(QMessageBox::Question, Text::tr("The specified path does not exist. Do you want to create it?"),
                       QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            return RowPreparation::RunEnds;
        if (!ensureFolder(folder)) {
            m_host.ask(QMessageBox::Warning,
                       Text::tr("The folder where the output file is saved can`t be created. Please run the "
                                "program again."),
                       QMessageBox::Ok);
            return RowPreparation::RunEnds;
        }
    }
    OutputTarget target;
    if (!prepareOutputTarget(folder, fieldText(record.sourcePath), m_list.selectedFormat(), target)) {
        m_list.setFailureReason(
            row, Text::tr("No output file name could be prepared in %1.").arg(QDir::toNativeSeparators(folder)));
        return RowPreparation::RowFailed;
    }
    // Must come before the worker starts, since the worker is given this record; handleResult()
    // later reads the output path back from it to release the reservation.
    applyOutputTarget(record, target);
    return RowPreparation::Prepared;
}

void ConversionRun::startNextRow()
{
    // A row that cannot be started is marked Error and counted as failed, and
    // the run moves on: the poll must never apply another row's result to it.
    while (m_converting && m_list.hasRow(m_currentRow)) {
        const int row = m_currentRow;
        // The answer is not checked: a row that stays locked still goes on to the worker, and
        // handleResult() words a ConvSkipped result as a missing password.
        if (!m_list.isPictureKind() && m_list.awaitsPassword(row))
            m_host.unlockRow(row);
        ConvFileInfo &record = m_list.record(row);
        record.format = quint8(m_list.selectedFormat());
        m_list.setPageText(row, m_list.pageText(row));
        // Built afresh for each row, so a setting changed during the run applies from the next
        // file on.
        m_options = conversionOptionsFor(m_config, m_host.applyOcrInPdf());
        // Drops the reason of an earlier attempt, which would otherwise remain on a row that now
        // succeeds.
        m_list.clearFailureReason(row);
        const RowPreparation preparation = prepareRow(row);
        // m_currentRow stays on this row, so endRun() readies it with the rows after it, no result
        // is counted and the summary is not shown.
        if (preparation == RowPreparation::RunEnds) {
            m_converting = false;
            break;
        }
        if (preparation == RowPreparation::Prepared) {
            // Called from the previous file's finished(): its thread is done.
            if (m_manager.startAfterWait(m_list.at(row), m_options)) {
                m_awaitingWorker = true;
                showRunProgress();
                // Leaves without endRun(): the run continues from workerFinished() once this file
                // is done.
                return;
            }
            m_list.setFailureReason(row, Text::tr("The converter is still busy."));
        }
        m_list.setStatus(row, FileStatus::Error);
        m_results.append(ConvFailed);
        ++m_currentRow;
    }
    endRun();
}

void ConversionRun::stopPolling()
{
    if (m_timerId >= 0) {
        killTimer(m_timerId);
        // The -1 lets start() create a new timer and makes repeated calls harmless.
        m_timerId = -1;
    }
}

void ConversionRun::endRun()
{
    stopPolling();
    m_converting = false;
    m_host.runStateChanged(false);
    m_list.readyRowsFrom(m_currentRow);
    // True only when the run got past the last row; a run broken off earlier shows no summary.
    if (m_currentRow == m_list.size())
        m_host.ask(QMessageBox::Information, runSummaryText(m_results), QMessageBox::Ok);
    showOfficeNote();
}

void ConversionRun::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId)
        return QObject::timerEvent(event);
    // Checking for ConvRunning keeps a finished file's progress from being drawn while its
    // finished() signal is still queued.
    if (m_awaitingWorker && m_manager.result() == ConvRunning)
        m_list.showProgress(m_currentRow, conv::conversionProgress.load());
}

void ConversionRun::workerFinished()
{
    // A signal queued before the next file started belongs to a file
    // already handled.
    if (!m_awaitingWorker || m_manager.isRunning())
        return;
    // Cleared before the result is handled, because handleResult() can start the next file and set
    // it again; clearing it afterwards would make that file's finished() be ignored.
    m_awaitingWorker = false;
    handleResult(m_manager.result());
}

void ConversionRun::showRunProgress()
{
    int remaining = 0;
    for (int row = m_currentRow; row < m_list.size(); ++row) {
        if (FileStatus(m_list.at(row).status) == FileStatus::Waiting)
            ++remaining;
    }
    // With one row done and four Waiting from the current row on, this gives "Converting 2 of 5".
    // The minimum of 1 keeps the total from falling below the current number.
    m_host.showRunStatus(Text::tr("Converting %1 of %2").arg(m_runDone + 1).arg(m_runDone + std::max(remaining, 1)));
}

void ConversionRun::handleResult(int result)
{
    if (result == ConvRunning || !m_list.hasRow(m_currentRow))
        return;
    const int row = m_currentRow;
    ConvFileInfo &record = m_list.record(row);
    if (result != ConvSucceeded) {
        // The name reserved when the row started is given back (only while
        // it is still the empty reservation).
        OutputTarget reserved;
        reserved.path = fieldText(record.outputPath);
        // The name is rebuilt from the stored path; separators are converted first so that on
        // Windows "C:\out\a.docx" yields "a.docx".
        reserved.name = QFileInfo(QDir::fromNativeSeparators(reserved.path)).fileName();
        if (!reserved.path.isEmpty())
            releaseOutputTarget(reserved);
    }
    QString reason;
    FileStatus status = FileStatus::Converted;
    switch (result) {
    case ConvSkipped:
        status = FileStatus::Skipped;
        reason = Text::tr("The file needs its password.");
        break;
    case ConvFailed:
        status = FileStatus::Error;
        reason = Text::tr("The conversion failed.");
        break;
    case ConvCannotOpen:
        status = FileStatus::FileNotExist;
        reason = Text::tr("The file cannot be opened.");
        break;
    case ConvStopped:
        m_list.setStatus(row, FileStatus::Stopped);
        // Starts after the current row so that its Stopped state remains visible. The early return
        // appends no result and skips both the summary and the office note.
        m_list.readyRowsFrom(row + 1);
        stopPolling();
        m_converting = false;
        m_host.runStateChanged(false);
        return;
    default:
        // start() compares this with the selected format in a later run to decide whether to ask
        // about converting again.
        record.convertedFormat = quint8(m_list.selectedFormat());
        break;
    }
    if (!reason.isEmpty()) {
        // The engine's own account says which page or which writer failed.
        const QString detail = m_manager.lastError();
        m_list.setFailureReason(row, detail.isEmpty() ? reason : reason + QLatin1Char('\n') + detail);
    }
    m_list.setStatus(row, status);
    ++m_currentRow;
    ++m_runDone;
    m_results.append(result);
    // Only after the answer No can Converted rows lie ahead; otherwise start() has made each row
    // Waiting.
    if (m_reconvert == Reconvert::No) {
        while (m_list.hasRow(m_currentRow) && FileStatus(m_list.at(m_currentRow).status) == FileStatus::Converted)
            ++m_currentRow;
    }
    startNextRow();
}

void ConversionRun::showOfficeNote()
{
    // Without a success in this run there is no new output to open, so the note would be
    // pointless.
    if (!m_results.contains(ConvSucceeded))
        return;
    // Stays true for formats other than Word, Excel and PowerPoint, which therefore never bring up
    // the note.
    bool opensFormat = true;
    switch (m_list.selectedFormat()) {
    case OutputFormat::Word: opensFormat = m_config.bWord2007; break;
    case OutputFormat::Excel: opensFormat = m_config.bExcel2007; break;
    case OutputFormat::PowerPoint: opensFormat = m_config.bPowerPoint2007; break;
    default: break;
    }
    if (opensFormat)
        return;
    // No desktop program is registered for the document type: suggest an
    // office suite that opens it.
    if (m_host.ask(QMessageBox::Information,
                   Text::tr("No installed program opens the docx, xlsx and pptx files. Would you like to install "
                            "an office suite that opens them?"),
                   QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes)
        m_host.openUrl(QUrl(QStringLiteral(PDFVELLIX_OFFICE_SUITE_URL)));
}
