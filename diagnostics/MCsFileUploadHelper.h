#pragma once
// The body of a crash report upload: a read-only sequential device that
// yields a head, then the bytes of a file, then a tail, so the archive is
// streamed from disk instead of being read into memory.

#include <QByteArray>
#include <QFile>
#include <QIODevice>

namespace diagnostics {

class MCsFileUploadHelper : public QIODevice {
    Q_OBJECT
public:
    MCsFileUploadHelper(const QString &fileName, const QByteArray &head, const QByteArray &tail,
                        QObject *parent = nullptr);
    ~MCsFileUploadHelper() override;

    // Opens the file for reading; only read-only opening is possible.
    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return true; }
    // Head, file and tail together.
    qint64 size() const override;
    qint64 bytesAvailable() const override;
    bool atEnd() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    QFile m_file;
    QByteArray m_head;
    QByteArray m_tail;
    qint64 m_delivered = 0;
    qint64 m_fileSize = 0;
};

} // namespace diagnostics
