#include "ZipArchive.h"

#include <QDateTime>
#include <QFile>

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
    m_zip = std::make_unique<QuaZip>(zipPath);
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
bool ZipArchiveWriter::AddEntry(const QString &entryName, Feed feed)
{
    if (!m_zip || !m_zip->isOpen() || m_failed)
        return false;
    const QString name = EntryName(entryName);
    QuaZipNewInfo info(name);
    info.dateTime = QDateTime::currentDateTime();
    info.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                        | QFileDevice::ReadOther);
    const bool stored = IsStoredName(name);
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
    return AddEntry(entryName, [&bytes](QuaZipFile &entry) {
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
    return AddEntry(entryName, [&source](QuaZipFile &entry) {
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
    m_zip->close();
    return !m_failed && m_zip->getZipError() == ZIP_OK;
}
