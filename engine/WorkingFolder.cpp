#include "WorkingFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace workfolder {

namespace {

struct State {
    std::mutex mutex;
    std::unique_ptr<QTemporaryDir> folder;
    QString error;
    bool exitHookInstalled = false;
};

State &state()
{
    // Never destroyed: the exit hook below may run after static destructors.
    static State *instance = new State;
    return *instance;
}

bool isUsableFolder(const QString &path)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}

void removeAtExit()
{
    remove();
}

} // namespace

QString baseFolder()
{
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (isUsableFolder(runtime))
        return QDir::cleanPath(runtime);
    // QDir::tempPath() gives "/" for a $TMPDIR that is set but missing; test
    // the variable ourselves and fall back to the system's folder.
    const QString tmpdir = QFile::decodeName(qgetenv("TMPDIR"));
    if (isUsableFolder(tmpdir))
        return QDir::cleanPath(tmpdir);
#if defined(P_tmpdir)
    // The C library's own temporary folder of the system.
    return QFile::decodeName(P_tmpdir);
#else
    return QDir::tempPath();
#endif
}

QString path()
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.folder)
        return s.folder->path() + QLatin1Char('/');
    auto folder = std::make_unique<QTemporaryDir>(baseFolder() + QStringLiteral("/pdfvellix-XXXXXX"));
    if (!folder->isValid()) {
        s.error = QStringLiteral("cannot create a working folder in %1: %2")
                      .arg(QDir::toNativeSeparators(baseFolder()), folder->errorString());
        return QString();
    }
    // QTemporaryDir creates it with mode 0700; removal is ours (see remove()).
    folder->setAutoRemove(false);
    s.folder = std::move(folder);
    s.error.clear();
    if (!s.exitHookInstalled) {
        s.exitHookInstalled = true;
        std::atexit(removeAtExit);
    }
    return s.folder->path() + QLatin1Char('/');
}

QString creationError()
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.error;
}

bool removeContents(const QString &folder)
{
    bool removedAll = true;
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        const QFileInfo entry = entries.fileInfo();
        if (entry.isDir() && !entry.isSymLink()) {
            removedAll = removeContents(entry.filePath()) && removedAll;
            removedAll = QDir().rmdir(entry.filePath()) && removedAll;
        } else {
            // QFile::remove unlinks a link itself, never its target.
            removedAll = QFile::remove(entry.filePath()) && removedAll;
        }
    }
    return removedAll;
}

void remove()
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.folder)
        return;
    const QString folder = s.folder->path();
    removeContents(folder);
    QDir().rmdir(folder);
    s.folder.reset();
}

} // namespace workfolder
