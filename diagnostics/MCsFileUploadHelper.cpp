/*
 * Joins three byte sources into one forward-only stream that an upload can read without loading
 * the file into memory. open() fixes the file's size, and readData() then picks head, file or tail
 * from one running position, m_delivered. The size and availability queries use the same fixed
 * size, so they count the file only after a successful open().
 */
#include "MCsFileUploadHelper.h"

#include <algorithm>
#include <cstring>

namespace diagnostics {

MCsFileUploadHelper::MCsFileUploadHelper(const QString &fileName, const QByteArray &head, const QByteArray &tail,
                                         QObject *parent)
    : QIODevice(parent)
    , m_file(fileName)
    , m_head(head)
    , m_tail(tail)
{
}

MCsFileUploadHelper::~MCsFileUploadHelper() = default;

bool MCsFileUploadHelper::open(OpenMode mode)
{
    if ((mode & ReadWrite) != ReadOnly)
        return false;
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    // Fixed here, so a file that grows during the upload is still cut at this length and the body
    // matches size().
    m_fileSize = m_file.size();
    m_delivered = 0;
    return QIODevice::open(mode);
}

void MCsFileUploadHelper::close()
{
    m_file.close();
    QIODevice::close();
}

qint64 MCsFileUploadHelper::size() const
{
    return m_head.size() + m_fileSize + m_tail.size();
}

qint64 MCsFileUploadHelper::bytesAvailable() const
{
    // Bytes in QIODevice's own read buffer were already counted in m_delivered, so the base
    // class's count adds them back.
    return size() - m_delivered + QIODevice::bytesAvailable();
}

bool MCsFileUploadHelper::atEnd() const
{
    return bytesAvailable() == 0;
}

qint64 MCsFileUploadHelper::readData(char *data, qint64 maxSize)
{
    const qint64 headEnd = m_head.size();
    const qint64 fileEnd = headEnd + m_fileSize;
    const qint64 total = size();
    qint64 done = 0;
    // One call may cross sources. With head 10, file 100 and tail 20, a first read of 50 takes 10
    // head bytes and 40 file bytes; at position 115 the tail continues from its byte 5.
    while (done < maxSize && m_delivered < total) {
        const qint64 room = maxSize - done;
        qint64 count = 0;
        if (m_delivered < headEnd) {
            count = std::min(headEnd - m_delivered, room);
            std::memcpy(data + done, m_head.constData() + m_delivered, static_cast<size_t>(count));
        } else if (m_delivered < fileEnd) {
            count = m_file.read(data + done, std::min(fileEnd - m_delivered, room));
            // A file that shrank or cannot be read would send a wrong body.
            if (count <= 0)
                return done > 0 ? done : -1;
        } else {
            count = std::min(total - m_delivered, room);
            std::memcpy(data + done, m_tail.constData() + (m_delivered - fileEnd), static_cast<size_t>(count));
        }
        done += count;
        m_delivered += count;
    }
    if (done == 0 && m_delivered >= total)
        return -1; // the end
    return done;
}

qint64 MCsFileUploadHelper::writeData(const char *, qint64)
{
    return -1;
}

} // namespace diagnostics
