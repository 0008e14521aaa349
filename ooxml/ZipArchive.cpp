#include "ZipArchive.h"

#include <QDateTime>
#include <QFile>
#include <QtEndian>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <zlib.h>


ZipArchiveWriter::ZipArchiveWriter() = default;

ZipArchiveWriter::~ZipArchiveWriter()
{
    if (m_zip && m_zip->isOpen())
        m_zip->close();
}

bool ZipArchiveWriter::Create(const QString &zipPath)
{
    // We open the file ourselves: QuaZip does not report a failed final
    // flush of a file it opened, and a full disk would pass for success.
    m_file = std::make_unique<QFile>(zipPath);
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        m_failed = true;
        return false;
    }
    m_zip = std::make_unique<QuaZip>(m_file.get());
    m_zip->setDataDescriptorWritingEnabled(false);
    m_zip->setZip64Enabled(false);
    m_failed = !m_zip->open(QuaZip::mdCreate);
    return !m_failed;
}

bool ZipArchiveWriter::IsStoredName(const QString &entryName)
{
    static const char *const storedEndings[] = {".Z", ".zip", ".zoo", ".arc", ".lzh", ".arj", ".gz", ".tgz"};
    for (const char *ending : storedEndings) {
        if (entryName.endsWith(QLatin1String(ending), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString ZipArchiveWriter::EntryName(const QString &partName)
{
    QString name = partName;
    return name.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

template <typename Feed>
bool ZipArchiveWriter::AddEntry(const QString &entryName, bool stored, Feed feed)
{
    if (!m_zip || !m_zip->isOpen() || m_failed)
        return false;
    const QString name = EntryName(entryName);
    QuaZipNewInfo info(name);
    info.dateTime = QDateTime::currentDateTime();
    info.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                        | QFileDevice::ReadOther);
    QuaZipFile entry(m_zip.get());
    if (!entry.open(QIODevice::WriteOnly, info, nullptr, 0, stored ? 0 : Z_DEFLATED,
                    stored ? 0 : Z_DEFAULT_COMPRESSION)) {
        m_failed = true;
        return false;
    }
    const bool fed = feed(entry);
    entry.close();
    if (!fed || entry.getZipError() != ZIP_OK)
        m_failed = true;
    return !m_failed;
}

bool ZipArchiveWriter::AddBytes(const QString &entryName, const QByteArray &bytes)
{
    return AddEntry(entryName, IsStoredName(entryName), [&bytes](QuaZipFile &entry) {
        return entry.write(bytes) == bytes.size();
    });
}

bool ZipArchiveWriter::AddStoredBytes(const QString &entryName, const QByteArray &bytes)
{
    return AddEntry(entryName, true, [&bytes](QuaZipFile &entry) {
        return entry.write(bytes) == bytes.size();
    });
}

bool ZipArchiveWriter::AddFile(const QString &entryName, const QString &sourcePath)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        m_failed = true;
        return false;
    }
    return AddEntry(entryName, IsStoredName(entryName), [&source](QuaZipFile &entry) {
        QByteArray chunk;
        while (!source.atEnd()) {
            chunk = source.read(1 << 16);
            if (chunk.isEmpty() || entry.write(chunk) != chunk.size())
                return false;
        }
        return source.error() == QFileDevice::NoError;
    });
}

bool ZipArchiveWriter::Close()
{
    if (!m_zip || !m_zip->isOpen())
        return false;
    // QuaZip writes the central directory and closes our file; the file
    // keeps the first error of any write or of the final flush.
    m_zip->close();
    bool written = !m_failed && m_zip->getZipError() == ZIP_OK;
    written = written && m_file->error() == QFileDevice::NoError;
    // A cut archive (whatever the reason) must never pass for a package.
    written = written && HasEndRecord(m_file->fileName());
    m_failed = !written;
    return written;
}

bool ZipArchiveWriter::HasEndRecord(const QString &zipPath)
{
    // The end-of-central-directory record is the last 22 bytes (no archive
    // comment is written); its central directory must end right before it.
    QFile file(zipPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 22 || !file.seek(file.size() - 22))
        return false;
    char record[22];
    if (file.read(record, sizeof record) != qint64(sizeof record) || qFromLittleEndian<quint32>(record) != 0x06054b50u)
        return false;
    const quint32 directorySize = qFromLittleEndian<quint32>(record + 12);
    const quint32 directoryOffset = qFromLittleEndian<quint32>(record + 16);
    if (qint64(directoryOffset) + qint64(directorySize) != file.size() - 22)
        return false;
    // The central directory starts with its own signature.
    char signature[4];
    return file.seek(directoryOffset) && file.read(signature, 4) == 4
           && (directorySize == 0 || qFromLittleEndian<quint32>(signature) == 0x02014b50u);
}
