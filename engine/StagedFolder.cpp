/*
 * Collects output in a temporary folder beside the destination and moves it into place on commit.
 * The constructor makes the folder, the caller fills it, and commit checks the destination again
 * before handing both paths to moveFolderContents, which tries a single rename first and otherwise
 * moves entry by entry. Until a commit succeeds, the temporary folder still removes itself when
 * the object goes away.
 */
#include "StagedFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

// Includes hidden and system entries, so a folder holding just a dot file or a broken link does
// not count as empty, and such entries are moved too.
constexpr QDir::Filters kAllEntries = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

bool isEmptyFolder(const QFileInfo &info)
{
    return info.isDir() && !info.isSymLink() && QDir(info.filePath()).isEmpty(kAllEntries);
}

} // namespace

// Cleaning the path also strips a trailing slash; with "docs/Report/" the file name would be empty
// and the staging name would lose its "Report" part.
StagedFolder::StagedFolder(const QString &destination, CommitMode mode)
    : m_destination(QDir::cleanPath(QDir::fromNativeSeparators(destination)))
    , m_mode(mode)
{
    const QFileInfo target(m_destination);
    // Hidden and beside the destination, so the rename never crosses a device.
    m_staging = std::make_unique<QTemporaryDir>(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                                                QStringLiteral("-XXXXXX"));
    if (!m_staging->isValid())
        m_error = QStringLiteral("cannot create a working folder beside %1: %2")
                      .arg(QDir::toNativeSeparators(m_destination), m_staging->errorString());
}

StagedFolder::~StagedFolder()
{
    if (m_staging && m_committed)
        m_staging->setAutoRemove(false);
}

QString StagedFolder::path() const
{
    return isValid() ? m_staging->path() : QString();
}

bool StagedFolder::destinationIsFree()
{
    const QFileInfo target(m_destination);
    // The link test comes first because exists() follows links and reports false for one whose
    // target is missing.
    if (target.isSymLink() || (target.exists() && !target.isDir())) {
        m_error = QStringLiteral("%1 exists and is not a folder").arg(QDir::toNativeSeparators(m_destination));
        return false;
    }
    if (m_mode == RequireFree && target.exists() && !isEmptyFolder(target)) {
        m_error = QStringLiteral("%1 exists and is not empty").arg(QDir::toNativeSeparators(m_destination));
        return false;
    }
    return true;
}

bool StagedFolder::commit()
{
    // The destination is tested here again because it may have been created or filled since an
    // earlier check.
    if (!isValid() || m_committed || !destinationIsFree())
        return false;
    if (!moveFolderContents(m_staging->path(), m_destination, &m_error))
        return false;
    m_committed = true;
    m_staging->setAutoRemove(false); // it became the destination or was emptied and removed
    return true;
}

bool moveFolderContents(const QString &staging, const QString &target, QString *error)
{
    const QFileInfo targetInfo(target);
    if (!targetInfo.exists() || isEmptyFolder(targetInfo)) {
        // One rename makes the whole folder appear at once. A folder made by
        // the naming step keeps its permissions (made under the user's
        // umask); a new one gets the usual folder permissions, not the
        // private ones of the staging folder.
        const bool existed = targetInfo.exists();
        // Read before the folder is removed, as the permissions are gone with it.
        const QFileDevice::Permissions permissions = existed
            ? targetInfo.permissions()
            : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        // rmdir takes only an empty folder, so entries that arrived since the check make the
        // commit fail instead of being lost.
        if (existed && !QDir().rmdir(target)) {
            if (error)
                *error = QStringLiteral("cannot replace the empty folder %1").arg(QDir::toNativeSeparators(target));
            return false;
        }
        if (QDir().rename(staging, target)) {
            QFile::setPermissions(target, permissions);
            return true;
        }
        // The single rename did not work: an empty target is made, and the loop below fills it one
        // entry at a time.
        if (!QDir().mkdir(target)) {
            if (error)
                *error = QStringLiteral("cannot create %1").arg(QDir::toNativeSeparators(target));
            return false;
        }
        QFile::setPermissions(target, permissions);
    }
    const QDir source(staging);
    const QDir targetDir(target);
    const QStringList entries = source.entryList(kAllEntries);
    for (const QString &entry : entries) {
        const QByteArray from = QFile::encodeName(source.filePath(entry));
        const QByteArray to = QFile::encodeName(targetDir.filePath(entry));
        // rename(2) replaces a file of the same name in one step.
        if (std::rename(from.constData(), to.constData()) != 0) {
            if (error)
                *error = QStringLiteral("cannot move %1 into %2")
                             .arg(QDir::toNativeSeparators(source.filePath(entry)), QDir::toNativeSeparators(target));
            return false;
        }
    }
    QDir().rmdir(staging);
    return true;
}
