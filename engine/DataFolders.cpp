/*
 * Builds ordered, duplicate-free lists of folders to search and looks up data files in them. Each
 * list starts from the caller's application folder and the running executable's folder, adds the
 * matching folder of an installed prefix after each, and ends with the build tree's folder when
 * the executable runs from there. The order is the priority, because findDataFile returns the
 * first hit.
 */
#include "DataFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace conv {

namespace {

QString executableFolder()
{
    // Qt knows the executable's path only once an application object exists; without one the
    // result is empty and the callers leave the folder out.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

// The folders named by applicationFolder and the executable's folder,
// without duplicates, in that order.
QStringList programFolders(const QString &applicationFolder)
{
    QStringList folders;
    if (!applicationFolder.isEmpty())
        folders << QDir::cleanPath(applicationFolder);
    const QString executable = executableFolder();
    if (!executable.isEmpty())
        folders << QDir::cleanPath(executable);
    // Both paths were cleaned first, so "/opt/a/" and "/opt/a" compare equal here and the earlier
    // entry stays.
    folders.removeDuplicates();
    return folders;
}

// "<prefix>/bin" -> "<prefix>/<below>"; empty when the folder is not a bin folder.
QString besidePrefix(const QString &folder, const QString &below)
{
    // For "/usr/bin" the file name is "bin" and the absolute path is "/usr", so below = "lib/x"
    // gives "/usr/lib/x".
    const QFileInfo info(folder);
    if (info.fileName() != QLatin1String("bin"))
        return QString();
    return QDir::cleanPath(info.absolutePath() + QLatin1Char('/') + below);
}

} // namespace

bool runsFromBuildTree(const QString &folder)
{
#ifdef PDFVELLIX_BUILD_ROOT
    const QString root = QDir::cleanPath(QStringLiteral(PDFVELLIX_BUILD_ROOT));
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // The added "/" keeps a sibling out: with the root "/w/build", "/w/build2" does not match but
    // "/w/build/cli" does.
    return path == root || path.startsWith(root + QLatin1Char('/'));
#else
    Q_UNUSED(folder);
    return false;
#endif
}

QStringList pluginFolders(const QString &applicationFolder)
{
    QStringList folders;
    for (const QString &folder : programFolders(applicationFolder)) {
        folders << folder;
        const QString installed = besidePrefix(folder, QStringLiteral("lib/pdfvellix"));
        if (!installed.isEmpty())
            folders << installed;
    }
#ifdef PDFVELLIX_PLUGIN_BUILD_DIR
    if (runsFromBuildTree(executableFolder()))
        folders << QStringLiteral(PDFVELLIX_PLUGIN_BUILD_DIR);
#endif
    folders.removeDuplicates();
    return folders;
}

QStringList dataFolders(const QString &applicationFolder)
{
    QStringList folders;
    for (const QString &folder : programFolders(applicationFolder)) {
        folders << folder;
        const QString installed = besidePrefix(folder, QStringLiteral("share/pdfvellix"));
        if (!installed.isEmpty())
            folders << installed;
    }
#ifdef PDFVELLIX_BUILD_ROOT
    if (runsFromBuildTree(executableFolder()))
        folders << QDir::cleanPath(QStringLiteral(PDFVELLIX_BUILD_ROOT));
#endif
    folders.removeDuplicates();
    return folders;
}

QString findDataFile(const QString &applicationFolder, const QString &relativePath)
{
    for (const QString &folder : dataFolders(applicationFolder)) {
        const QString candidate = QDir(folder).filePath(relativePath);
        // A folder of the same name does not count, and the search goes on.
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return QString();
}

} // namespace conv
