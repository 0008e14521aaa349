#pragma once
// A single output file that appears only when complete.
//
// The bytes go to a new temporary file beside the destination
// ("report.txt" -> ".report.txt.part-Xq3aZ1", or with another suffix
// ".book.epub.qbk-Xq3aZ1"); commit() checks that every
// write succeeded, flushes, syncs and closes it (each step can be the first
// to report a full disk), and only then renames it over the destination. A
// failure or abandon() removes the temporary file and leaves the
// destination as it was, except for an empty reservation of the name made by
// the naming step (see OutputNaming.h), which abandon() removes too.

#include <QFile>
#include <QString>

#include <memory>

class QIODevice;

class OutputFile {
public:
    // temporarySuffix follows the destination's name in the temporary name.
    explicit OutputFile(const QString &destination, const QString &temporarySuffix = QStringLiteral(".part"));
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    // Creates the temporary file; false with errorString() on failure.
    bool open();
    // The device to write to (unbuffered: a refused write fails at once).
    QIODevice *device();
    bool commit();
    void abandon();
    // What went wrong, naming the destination; a full disk reads
    // "no space left on the device".
    QString errorString() const { return m_error; }
    QString destination() const { return m_destination; }
    // The temporary file while it is open: a writer that must open the file
    // by name itself (a ZIP writer) writes there; commit() still checks,
    // syncs and renames it.
    QString temporaryPath() const { return m_file ? m_file->fileName() : QString(); }
    // Why a write was refused ("cannot write PATH: no space left on the
    // device"); empty while every write succeeded.
    QString writeError() const;

private:
    void fail(const QString &step, int error);

    QString m_destination;
    QString m_temporarySuffix;
    std::unique_ptr<QFile> m_file;
    bool m_reservationFound = false;
    bool m_writeFailed = false;
    int m_writeErrno = 0;
    QString m_error;
};

// The reason for a failed write: "no space left on the device" for a full
// disk or quota, else the system's text.
QString writeErrorText(int error);
