/*
 * Collects the parts of a package and zips them in the order they were added. A part's bytes come
 * from a memory stream, a temporary file written through the current stream, or an existing file.
 * Only one file part is open at a time, and WriteZip closes it before reading the sources by path.
 * Part records are owned here and live until ClearParts, which also deletes the temporary files
 * still on disk.
 */
#include "BrXmlPackage.h"

#include "BrXmlStream.h"
#include "FileReplace.h"
#include "ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

CBrXmlPackage::CBrXmlPackage(const QString &tempFolder)
    : m_tempFolder(QDir::fromNativeSeparators(tempFolder))
{
    if (!m_tempFolder.isEmpty() && !m_tempFolder.endsWith(QLatin1Char('/')))
        m_tempFolder += QLatin1Char('/');
}

CBrXmlPackage::~CBrXmlPackage()
{
    ClearParts();
}

CBrXmlPartName *CBrXmlPackage::AppendPart(const char *name)
{
    if (!name || !*name)
        return nullptr;
    if (!m_parts)
        m_parts = std::make_unique<BVector<CBrXmlPartName>>();
    auto *part = new CBrXmlPartName;
    part->name = QByteArray(name);
    if (m_parts->Add(part) < 0) {
        delete part;
        return nullptr;
    }
    return part;
}

// Sources from AddFilePart count too, so AddPart cannot truncate a file that is still waiting to
// be zipped.
bool CBrXmlPackage::UsesSource(const QString &path) const
{
    for (int i = 0; i < GetPartCount(); ++i) {
        const CBrXmlPartName *part = m_parts->GetAt(i);
        if (!part->inMemory && part->sourcePath == path)
            return true;
    }
    return false;
}

CBrXmlStream *CBrXmlPackage::AddPart(const char *name, bool inMemory)
{
    if (!name || !*name)
        return nullptr;
    QString path;
    if (!inMemory) {
        // Two parts with one last path segment would share a temporary file.
        const QByteArray partName(name);
        // For "word/document.xml" the last slash is at 4, so the file is document.xml; without a
        // slash lastIndexOf gives -1 and the whole name is used.
        path = m_tempFolder + QString::fromUtf8(partName.mid(partName.lastIndexOf('/') + 1));
        if (UsesSource(path))
            return nullptr;
    }
    CBrXmlPartName *part = AppendPart(name);
    if (!part)
        return nullptr;
    part->inMemory = inMemory;
    if (inMemory) {
        part->memoryStream = std::make_unique<CBrXmlStream>();
        return part->memoryStream.get();
    }

    auto file = std::make_unique<CBrXmlFile>();
    if (!file->Open(path, "wb"))
        return nullptr; // the record stays without a file and is skipped when zipping
    // Set only after the open succeeds, so a failed part neither reserves the path nor has
    // ClearParts delete a file there.
    part->sourcePath = path;
    part->removeSource = true;
    m_currentStream = std::make_unique<CBrXmlStream>(file.release(), true);
    return m_currentStream.get();
}

bool CBrXmlPackage::AddFilePart(const char *name, const QString &sourcePath, bool removeSource)
{
    CBrXmlPartName *part = AppendPart(name);
    if (!part)
        return false;
    part->sourcePath = QDir::fromNativeSeparators(sourcePath);
    part->removeSource = removeSource;
    return true;
}

bool CBrXmlPackage::AddRequiredFilePart(const char *name, const QString &sourcePath)
{
    if (!QFileInfo(sourcePath).isFile() || !AddFilePart(name, sourcePath))
        return false;
    // AddFilePart has just appended the record, so it is the last one.
    m_parts->GetAt(GetPartCount() - 1)->required = true;
    return true;
}

bool CBrXmlPackage::CloseCurrentPart()
{
    if (!m_currentStream)
        return false;
    // A failed write counts even if closing would succeed. The result must be read before the
    // reset, which destroys the stream and its file. Memory parts never become the current stream,
    // so they need no call here.
    const bool written = !m_currentStream->HasFailed() && m_currentStream->GetFile()->Close();
    m_currentStream.reset();
    return written;
}

bool CBrXmlPackage::WriteZip(const QString &zipPath)
{
    if (m_currentStream)
        CloseCurrentPart();
    ZipArchiveWriter zip;
    bool ok = zip.Create(zipPath);
    for (int i = 0; ok && i < GetPartCount(); ++i) {
        CBrXmlPartName *part = m_parts->GetAt(i);
        const QString entryName = QString::fromUtf8(part->name);
        if (part->inMemory) {
            ok = zip.AddBytes(entryName, part->memoryStream->GetBytes());
        } else if (QFile::exists(part->sourcePath)) {
            ok = zip.AddFile(entryName, part->sourcePath);
            // Once its file is removed, a part is left out of any later WriteZip.
            if (ok && part->removeSource)
                QFile::remove(part->sourcePath);
        } else {
            ok = !part->required;
        }
    }
    // Kept apart from the return expression so that the archive is closed even when adding a part
    // failed.
    const bool closed = zip.Close();
    return ok && closed;
}

bool CBrXmlPackage::Save(const QString &zipTempPath, const QString &finalPath)
{
    bool ok = WriteZip(zipTempPath);
    if (ok)
        ok = MoveFileOver(zipTempPath, finalPath);
    else
        ClearParts();
    // Covers both a failed zip and a failed move; after a successful move nothing is left at this
    // path.
    if (QFile::exists(zipTempPath))
        QFile::remove(zipTempPath);
    return ok;
}

void CBrXmlPackage::ClearParts()
{
    // The stream owns the open part file, and Windows refuses to delete a file that is still open.
    // Stream pointers returned by AddPart are invalid after this call.
    m_currentStream.reset();
    if (!m_parts)
        return;
    for (int i = 0; i < m_parts->GetSize(); ++i) {
        CBrXmlPartName *part = m_parts->GetAt(i);
        if (part->removeSource && !part->sourcePath.isEmpty() && QFile::exists(part->sourcePath))
            QFile::remove(part->sourcePath);
        delete part;
    }
    m_parts.reset();
}
