#pragma once
// Where the bytes of one XML part go: a file or a memory buffer.
//
// A stream remembers a failed write, so a part cut short (a full disk, a
// closed file) fails its builder instead of ending up truncated in the package.

#include "BArray.h"
#include "BrBase.h"

#include <QByteArray>
#include <QString>

#include <cstdio>

// Opens a C stream through the platform's wide-character file interface.
std::FILE *OpenCFile(const QString &path, const char *mode);

class CBrXmlFile : public BrBase
{
public:
    CBrXmlFile() = default;
    CBrXmlFile(const CBrXmlFile &) = delete;
    CBrXmlFile &operator=(const CBrXmlFile &) = delete;
    ~CBrXmlFile();

    bool Open(const QString &path, const char *mode);
    bool Write(const char *bytes, std::size_t len);
    // Hands the buffered bytes to the file, so it can be read while open;
    // false when it is not open or any write failed.
    bool Flush();
    // Closes the file; false when it was never opened, a write failed or the
    // close itself failed.
    bool Close();
    bool IsOpen() const { return m_file != nullptr; }
    const QString &GetPath() const { return m_path; }

private:
    QString m_path;
    std::FILE *m_file = nullptr;
    bool m_failed = false;
};

class CBrXmlStream : public BrBase
{
public:
    CBrXmlStream(); // memory stream
    CBrXmlStream(CBrXmlFile *file, bool ownsFile);
    CBrXmlStream(const CBrXmlStream &) = delete;
    CBrXmlStream &operator=(const CBrXmlStream &) = delete;
    ~CBrXmlStream();

    bool Write(const char *bytes, int len);
    bool Write(const QByteArray &bytes) { return Write(bytes.constData(), int(bytes.size())); }
    bool IsMemory() const { return m_isMemory; }
    bool HasFailed() const { return m_failed; }
    // The bytes of a memory stream (empty for a file stream).
    const BCharArray &GetBuffer() const { return m_buffer; }
    QByteArray GetBytes() const { return QByteArray(m_buffer.GetData(), m_buffer.GetSize()); }
    CBrXmlFile *GetFile() const { return m_file; }

private:
    bool m_isMemory;
    bool m_ownsFile;
    bool m_failed = false;
    CBrXmlFile *m_file = nullptr;
    BCharArray m_buffer;
};
