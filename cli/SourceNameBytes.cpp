/*
 * Gives a finished output file a name built from the source's raw bytes when decoding lost some of
 * them. keepSourceNameBytes() gets the name from outputNameFromSourceBytes(), joins it to the
 * output's present folder and renames. If there is no new name or the rename fails, the output
 * keeps its decoded path.
 */
#include "SourceNameBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace cli {
namespace {

QByteArray fileNameBytes(const QByteArray &path)
{
    const int slash = path.lastIndexOf('/');
    return slash < 0 ? path : path.mid(slash + 1);
}

// rename() that fails with EEXIST instead of replacing the destination.
bool renameWithoutReplacing(const QByteArray &from, const QByteArray &to)
{
#if defined(Q_OS_LINUX) && defined(SYS_renameat2)
    constexpr unsigned kNoReplace = 1; // RENAME_NOREPLACE
    // The kernel tests for the destination and renames in one step, so no file can slip in
    // between.
    return ::syscall(SYS_renameat2, AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), kNoReplace) == 0;
#else
    Q_UNUSED(from);
    Q_UNUSED(to);
    return false; // keep the decoded name
#endif
}

} // namespace

QByteArray outputNameFromSourceBytes(const QByteArray &sourceBytes, const QString &decodedSource,
                                     const QString &decodedOutputName)
{
    const QString decodedBase = QFileInfo(decodedSource).completeBaseName();
    if (!decodedOutputName.startsWith(decodedBase))
        return QByteArray();
    const QByteArray name = fileNameBytes(sourceBytes);
    const int dot = name.lastIndexOf('.');
    const QByteArray base = dot <= 0 ? name : name.left(dot);
    // Both bases end before the last dot: for "a.b.pdf" and output "a.b (1).txt" the base is "a.b"
    // and " (1).txt" is added.
    return base + QFile::encodeName(decodedOutputName.mid(decodedBase.size()));
}

QByteArray keepSourceNameBytes(const QByteArray &sourceBytes, const QString &decodedSource,
                               const OutputTarget &target)
{
    const QByteArray current = QFile::encodeName(QDir::fromNativeSeparators(target.path));
    const QByteArray name = outputNameFromSourceBytes(sourceBytes, decodedSource, target.name);
    if (name.isEmpty() || name == fileNameBytes(current))
        return current;
    const int slash = current.lastIndexOf('/');
    // The folder part is kept, so the file only changes its name.
    const QByteArray renamed = (slash < 0 ? QByteArray() : current.left(slash + 1)) + name;
    return renameWithoutReplacing(current, renamed) ? renamed : current;
}

} // namespace cli
