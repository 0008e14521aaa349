/*
 * Sends bytes to a C file or to a growing memory buffer through one Write call. The first failure
 * sticks in both classes, so a caller may write many pieces and test the result once at the end. A
 * file takes no bytes until Open has succeeded.
 */
#include "BrXmlStream.h"

#include <QFile>

#ifdef _WIN32
#include <wchar.h>
#endif

std::FILE *OpenCFile(const QString &path, const char *mode)
{
#ifdef _WIN32
    const QString wideMode = QString::fromLatin1(mode);
    return _wfopen(reinterpret_cast<const wchar_t *>(path.utf16()),
                   reinterpret_cast<const wchar_t *>(wideMode.utf16()));
#else
    return std::fopen(QFile::encodeName(path).constData(), mode);
#endif
}

CBrXmlFile::~CBrXmlFile()
{
    Close();
}

bool CBrXmlFile::Open(const QString &path, const char *mode)
{
    // Drops the result for an earlier file; a caller that needs it calls Close first.
    Close();
    m_path = path;
    m_failed = false;
    m_file = OpenCFile(path, mode);
    return m_file != nullptr;
}

bool CBrXmlFile::Write(const char *bytes, std::size_t len)
{
    if (!m_file || std::fwrite(bytes, 1, len, m_file) != len)
        m_failed = true;
    return !m_failed;
}

bool CBrXmlFile::Flush()
{
    if (m_file && std::fflush(m_file) != 0)
        m_failed = true;
    return m_file && !m_failed;
}

bool CBrXmlFile::Close()
{
    if (!m_file)
        return false;
    // fclose writes out what stdio still buffers, so a full disk may show up only here.
    const bool closed = std::fclose(m_file) == 0;
    m_file = nullptr;
    return closed && !m_failed;
}

CBrXmlStream::CBrXmlStream()
    : m_isMemory(true)
    , m_ownsFile(false)
{
}

CBrXmlStream::CBrXmlStream(CBrXmlFile *file, bool ownsFile)
    : m_isMemory(false)
    , m_ownsFile(ownsFile)
    , m_file(file)
{
}

CBrXmlStream::~CBrXmlStream()
{
    if (m_ownsFile)
        delete m_file;
}

bool CBrXmlStream::Write(const char *bytes, int len)
{
    // A negative length fails for good, while zero on a working stream succeeds even with a null
    // file.
    if (len < 0)
        m_failed = true;
    if (m_failed)
        return false;
    if (len == 0)
        return true;
    const bool written = m_isMemory ? m_buffer.Write(bytes, len) == len
                                    : (m_file && m_file->Write(bytes, std::size_t(len)));
    if (!written)
        m_failed = true;
    return written;
}
