#pragma once
// A small file system of its own (tmpfs) for tests of a full disk. Mounting
// needs the right to mount; without it isMounted() is false and the test
// skips itself with a visible message.
//
//   SmallFileSystem disk(256 * 1024);
//   if (!disk.isMounted()) GTEST_SKIP() << disk.skipReason();
//   disk.fillLeaving(4096); // only 4 KB left

#include <QString>
#include <QTemporaryDir>

class SmallFileSystem {
public:
    explicit SmallFileSystem(qint64 bytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool isMounted() const { return m_mounted; }
    QString skipReason() const { return m_reason; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // Grows a filler file until at most bytes remain free; 0 fills the disk.
    bool fillLeaving(qint64 bytes);
    // Removes the filler again.
    void emptyFiller();
    qint64 freeBytes() const;

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_reason;
};
