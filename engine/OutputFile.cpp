/*
 * Publishes a finished output under its final name in a single rename. open() creates a
 * dot-prefixed file with a random ending in the destination's folder, the caller writes through
 * device(), and commit() moves the file into place, while abandon() deletes it. Write failures
 * reach the object through two members that the wrapped device holds by reference, so commit() and
 * writeError() know of them even when the caller ignored a short write. The destructor abandons
 * whatever was not committed.
 */
#include "OutputFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cstdio>
#include <unistd.h>
#endif

namespace {

// Checks every write of the file it wraps: a short or refused write is
// remembered with its errno, so commit() never publishes a truncated file.
class CheckedDevice : public QFile {
public:
    CheckedDevice(const QString &name, bool &failed, int &error) : QFile(name), m_failed(failed), m_error(error) {}

protected:
    qint64 writeData(const char *data, qint64 length) override
    {
        // Cleared first, so a write refused without a system error leaves 0, which
        // writeErrorText() words as "the write was refused" instead of reporting a stale code.
        errno = 0;
        const qint64 written = QFile::writeData(data, length);
        if (written != length && !m_failed) {
            m_failed = true;
            m_error = errno;
        }
        return written;
    }

private:
    bool &m_failed;
    int &m_error;
};

// Renames in one step over an existing destination; false leaves both.
bool renameOver(const QString &source, const QString &destination)
{
#ifdef Q_OS_WIN
    return MoveFileExW(reinterpret_cast<const wchar_t *>(source.utf16()),
                       reinterpret_cast<const wchar_t *>(destination.utf16()), MOVEFILE_REPLACE_EXISTING) != 0;
#else
    // The temporary file lies in the destination's own folder, which keeps both names on one file
    // system, as rename() requires.
    return std::rename(QFile::encodeName(source).constData(), QFile::encodeName(destination).constData()) == 0;
#endif
}

} // namespace

QString writeErrorText(int error)
{
#ifdef EDQUOT
    if (error == EDQUOT)
        error = ENOSPC;
#endif
    if (error == ENOSPC)
        return QStringLiteral("no space left on the device");
    if (error == 0)
        return QStringLiteral("the write was refused");
    return QString::fromLocal8Bit(std::strerror(error));
}

OutputFile::OutputFile(const QString &destination, const QString &temporarySuffix)
    : m_destination(QDir::fromNativeSeparators(destination))
    , m_temporarySuffix(temporarySuffix)
{
}

OutputFile::~OutputFile()
{
    // The device refers to m_writeFailed and m_writeErrno, which are declared after m_file and so
    // destroyed before it. Dropping the device here keeps those references valid while it closes.
    abandon();
}

void OutputFile::fail(const QString &step, int error)
{
    // The first failure is kept, as later ones are often only its consequences.
    if (m_error.isEmpty())
        m_error = QStringLiteral("cannot %1 %2: %3").arg(step, QDir::toNativeSeparators(m_destination), writeErrorText(error));
}

bool OutputFile::open()
{
    const QFileInfo target(m_destination);
    // An empty plain file already at the destination counts as the naming step's reservation, and
    // abandon() may remove it; a link or a file with content does not.
    m_reservationFound = target.isFile() && !target.isSymLink() && target.size() == 0;
    const QString folder = target.absolutePath();
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Joined, not formatted: a "%1" in the file's name stays as it is.
        const QString name = folder + QStringLiteral("/.") + target.fileName() + m_temporarySuffix + u'-'
            + QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        m_file = std::make_unique<CheckedDevice>(name, m_writeFailed, m_writeErrno);
        errno = 0;
        // NewOnly: never an existing file or a link planted at that name.
        if (m_file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return true;
        // Saved before reset(), whose cleanup may change errno. Only EEXIST leads to another
        // random name.
        const int error = errno;
        m_file.reset();
        if (error != EEXIST) {
            fail(QStringLiteral("create"), error);
            return false;
        }
    }
    fail(QStringLiteral("create"), EEXIST);
    return false;
}

QString OutputFile::writeError() const
{
    if (!m_writeFailed)
        return QString();
    return QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(m_destination), writeErrorText(m_writeErrno));
}

QIODevice *OutputFile::device()
{
    return m_file.get();
}

bool OutputFile::commit()
{
    if (!m_file)
        return false;
    bool ok = !m_writeFailed;
    if (!ok)
        fail(QStringLiteral("write"), m_writeErrno);
    errno = 0;
    if (ok && !m_file->flush()) {
        fail(QStringLiteral("write"), errno);
        ok = false;
    }
#ifndef Q_OS_WIN
    // Some file systems report a full disk only when the data is synced.
    errno = 0;
    if (ok && ::fsync(m_file->handle()) != 0) {
        fail(QStringLiteral("write"), errno);
        ok = false;
    }
#endif
    m_file->close();
    if (ok && m_file->error() != QFileDevice::NoError) {
        fail(QStringLiteral("write"), 0);
        ok = false;
    }
    if (ok && !renameOver(m_file->fileName(), m_destination)) {
        fail(QStringLiteral("replace"), errno);
        ok = false;
    }
    if (!ok) {
        abandon();
        return false;
    }
    // With both cleared, a later abandon(), including the destructor's, leaves the published file
    // alone, even one of zero bytes that would look like a reservation.
    m_file.reset();
    m_reservationFound = false;
    return true;
}

void OutputFile::abandon()
{
    if (m_file) {
        m_file->close();
        QFile::remove(m_file->fileName());
        m_file.reset();
    }
    if (m_reservationFound) {
        const QFileInfo target(m_destination);
        // Tested again because the name may have been filled or replaced since open().
        if (target.isFile() && !target.isSymLink() && target.size() == 0)
            QFile::remove(m_destination);
        m_reservationFound = false;
    }
}
