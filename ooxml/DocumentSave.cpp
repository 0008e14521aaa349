#include "DocumentSave.h"

#include "BrXmlPackage.h"
#include "FileReplace.h"

#include <QFile>
#include <QFileInfo>

namespace {

void removeIfPresent(const QString &path)
{
    if (QFileInfo::exists(path))
        QFile::remove(path);
}

} // namespace

int SaveOfficeDocument(const QString &destination, const QString &tempFolder,
                       const std::function<bool(CBrXmlPackage &)> &buildParts, SaveFailureCodes codes)
{
    const QString target = destination + QStringLiteral(".qbk");
    // A package left by an interrupted save must never stand in for this one.
    removeIfPresent(target);
    {
        CBrXmlPackage package(tempFolder);
        if (!buildParts(package))
            return codes.failed;
        if (!package.Save(target + QStringLiteral(".qbk"), target)) {
            // The archive could not be completed (a full disk, say): no
            // package was produced, and nothing stands in for the previous file.
            removeIfPresent(target);
            return codes.empty;
        }
    }

    const QFileInfo built(target);
    const qint64 size = built.exists() && built.isFile() ? built.size() : 0;
    if (size < MinimumPackageBytes) {
        removeIfPresent(target);
        return size == 0 ? codes.empty : codes.failed;
    }
    if (!MoveFileOver(target, destination)) {
        removeIfPresent(target);
        return codes.failed;
    }
    return SaveSucceeded;
}
