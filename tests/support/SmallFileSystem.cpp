/*
 * Gives a test a disk that can really run full, by mounting a size-limited tmpfs over a temporary
 * directory with the system's mount command. The constructor mounts and the destructor unmounts.
 * In between, a filler file uses up space until the wanted amount is left.
 */
#include "SmallFileSystem.h"

#include <QFile>
#include <QProcess>
#include <QStorageInfo>

SmallFileSystem::SmallFileSystem(qint64 bytes)
{
    QProcess mount;
    mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=%1").arg(bytes), QStringLiteral("tmpfs"), m_dir.path()});
    // A mount command that cannot start or takes over 10 seconds counts as not mounted.
    m_mounted = mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
    if (!m_mounted)
        m_reason = QStringLiteral("cannot mount a small tmpfs here (needs the right to mount): %1")
                       .arg(QString::fromLocal8Bit(mount.readAllStandardError()).trimmed());
}

SmallFileSystem::~SmallFileSystem()
{
    if (!m_mounted)
        return;
    QProcess umount;
    umount.start(QStringLiteral("umount"), {m_dir.path()});
    // Wait here, because m_dir deletes its directory right after this body and a mount point
    // cannot be removed.
    umount.waitForFinished(10000);
}

qint64 SmallFileSystem::freeBytes() const
{
    QStorageInfo storage(m_dir.path());
    storage.refresh();
    return storage.bytesAvailable();
}

bool SmallFileSystem::fillLeaving(qint64 bytes)
{
    QFile filler(filePath(QStringLiteral(".filler")));
    // Unbuffered, so each write shows in the next freeBytes(); Append lets a later call grow the
    // same filler.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    // tmpfs counts whole pages: write in steps of one page, then bytes.
    const QByteArray page(4096, 'f');
    while (freeBytes() > bytes + 4096 && filler.write(page) == page.size()) {
    }
    // With bytes = 4096 the page loop stops at 8192 free; one more byte then takes a whole page,
    // leaving 4096.
    while (freeBytes() > bytes && filler.write("f", 1) == 1) {
    }
    return true;
}

void SmallFileSystem::emptyFiller()
{
    QFile::remove(filePath(QStringLiteral(".filler")));
}
