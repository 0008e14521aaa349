// Collects the machine description of the crash report before any crash:
// the distribution, kernel and architecture, then the system drive and every
// physical disk with its partition style ("MBR", "GPT", "RAW"), its kind
// ("Dynamic" when a partition belongs to a device-mapper or RAID volume,
// else "Basic"), its size, and the mounted volumes that live on it. For
// example /sys/block/vda with /dev/vda mounted on / yields
//     Disk vda: RAW Basic   102400 MB
//         /dev/vda on /: <free and total space, read at crash time>

#include "CrashReportText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QSysInfo>

namespace diagnostics {

namespace {

const QString kBlockFolder = QStringLiteral("/sys/block");

QByteArray readSmallFile(const QString &path, qint64 limit = 4096)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(limit).trimmed();
}

QStringList partitionsOf(const QString &disk)
{
    QStringList partitions;
    const QDir diskFolder(kBlockFolder + QLatin1Char('/') + disk);
    for (const QString &entry : diskFolder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (QFileInfo::exists(diskFolder.filePath(entry + QStringLiteral("/partition"))))
            partitions << entry;
    }
    return partitions;
}

QString partitionStyle(const QString &disk, bool hasPartitions)
{
    // udev records what it found in the partition table; reading the disk
    // itself would need root.
    const QByteArray number = readSmallFile(kBlockFolder + QLatin1Char('/') + disk + QStringLiteral("/dev"));
    const QByteArray udev = readSmallFile(QStringLiteral("/run/udev/data/b") + QString::fromLatin1(number), 65536);
    for (const QByteArray &line : udev.split('\n')) {
        if (line == "E:ID_PART_TABLE_TYPE=gpt")
            return QStringLiteral("GPT");
        if (line == "E:ID_PART_TABLE_TYPE=dos")
            return QStringLiteral("MBR");
    }
    return hasPartitions ? QString() : QStringLiteral("RAW");
}

bool hasHolders(const QString &blockFolder)
{
    return !QDir(blockFolder + QStringLiteral("/holders")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot);
}

// The block device names a mounted device stands on: itself, or the
// partitions below a device-mapper volume.
QStringList underlyingDevices(const QString &devicePath)
{
    const QString canonical = QFileInfo(devicePath).canonicalFilePath();
    const QString name = QFileInfo(canonical.isEmpty() ? devicePath : canonical).fileName();
    QStringList names{name};
    const QDir slaves(QStringLiteral("/sys/class/block/") + name + QStringLiteral("/slaves"));
    names << slaves.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    return names;
}

class SnapshotWriter {
public:
    explicit SnapshotWriter(SystemInfoSnapshot &snapshot)
        : m_snapshot(snapshot)
    {
        m_snapshot.lineCount = 0;
    }
    void addLine(const QString &text, const QString &mountPoint = QString())
    {
        if (m_snapshot.lineCount >= SystemInfoSnapshot::kMaxLines)
            return;
        SystemInfoSnapshot::Line &line = m_snapshot.lines[m_snapshot.lineCount++];
        copyText(line.text, sizeof line.text, text.toUtf8().constData());
        copyText(line.mountPoint, sizeof line.mountPoint, QFile::encodeName(mountPoint).constData());
    }

private:
    SystemInfoSnapshot &m_snapshot;
};

QString volumeLine(const QStorageInfo &volume)
{
    return QStringLiteral("    %1 on %2: ").arg(QString::fromLocal8Bit(volume.device()), volume.rootPath());
}

} // namespace

void gatherSystemInfo(SystemInfoSnapshot &snapshot)
{
    const QString header = QStringLiteral("%1 %2 (kernel %3), %4, %5-bit")
                               .arg(QSysInfo::kernelType() == QLatin1String("linux") ? QStringLiteral("Linux")
                                                                                      : QSysInfo::kernelType(),
                                    QSysInfo::prettyProductName(), QSysInfo::kernelVersion(),
                                    QSysInfo::currentCpuArchitecture(), QString::number(QSysInfo::WordSize));
    copyText(snapshot.header, sizeof snapshot.header, header.toUtf8().constData());

    SnapshotWriter writer(snapshot);
    writer.addLine(QStringLiteral("System drive /: "), QStringLiteral("/"));

    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    // Physical disks have a device behind them; loop, zram and device-mapper
    // volumes do not.
    for (const QString &disk : QDir(kBlockFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString folder = kBlockFolder + QLatin1Char('/') + disk;
        if (!QFileInfo::exists(folder + QStringLiteral("/device")))
            continue;
        const QStringList partitions = partitionsOf(disk);
        bool dynamic = hasHolders(folder);
        for (const QString &partition : partitions)
            dynamic = dynamic || hasHolders(folder + QLatin1Char('/') + partition);
        const quint64 sectors = readSmallFile(folder + QStringLiteral("/size")).toULongLong();
        const QString style = partitionStyle(disk, !partitions.isEmpty());
        writer.addLine(QStringLiteral("Disk %1: %2%3 %4 MB")
                           .arg(disk, style.isEmpty() ? QString() : style + QLatin1Char(' '),
                                dynamic ? QStringLiteral("Dynamic") : QStringLiteral("Basic"))
                           .arg(sectors * 512 / (1024 * 1024), 8));
        QStringList onDisk = partitions;
        onDisk << disk;
        for (const QStorageInfo &volume : volumes) {
            const QString device = QString::fromLocal8Bit(volume.device());
            if (!device.startsWith(QLatin1String("/dev/")))
                continue;
            for (const QString &name : underlyingDevices(device)) {
                if (onDisk.contains(name)) {
                    writer.addLine(volumeLine(volume), volume.rootPath());
                    break;
                }
            }
        }
    }
}

} // namespace diagnostics
