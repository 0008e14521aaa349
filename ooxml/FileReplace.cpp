#include "FileReplace.h"

#include <QFile>

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

#ifndef _WIN32
// The new contents reach the disk before the name points at them, so a crash
// right after the move cannot leave an empty destination.
void syncFile(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
#endif

} // namespace

bool MoveFileOver(const QString &source, const QString &destination)
{
#ifdef _WIN32
    return MoveFileExW(reinterpret_cast<const wchar_t *>(source.utf16()),
                       reinterpret_cast<const wchar_t *>(destination.utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
           != 0;
#else
    const QByteArray from = QFile::encodeName(source);
    syncFile(from);
    return std::rename(from.constData(), QFile::encodeName(destination).constData()) == 0;
#endif
}
