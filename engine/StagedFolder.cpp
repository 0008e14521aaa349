#include "StagedFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

StagedFolder::StagedFolder(const QString &destination)
    : m_destination(QDir::cleanPath(QDir::fromNativeSeparators(destination)))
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
    if (target.isSymLink() || (target.exists() && !target.isDir())) {
        m_error = QStringLiteral("%1 exists and is not a folder").arg(QDir::toNativeSeparators(m_destination));
        return false;
    }
    if (target.exists() &&
        !QDir(m_destination).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        m_error = QStringLiteral("%1 exists and is not empty").arg(QDir::toNativeSeparators(m_destination));
        return false;
    }
    return true;
}

bool StagedFolder::commit()
{
    if (!isValid() || m_committed || !destinationIsFree())
        return false;
    const QFileInfo target(m_destination);
    const bool existed = target.exists();
    // A folder made by the naming step keeps its permissions (made under the
    // user's umask); a new one gets the usual folder permissions.
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                           QFileDevice::ReadOther | QFileDevice::ExeOther;
    if (existed) {
        permissions = target.permissions();
        if (!QDir().rmdir(m_destination)) {
            m_error = QStringLiteral("cannot replace the empty folder %1").arg(QDir::toNativeSeparators(m_destination));
            return false;
        }
    }
    if (!QDir().rename(m_staging->path(), m_destination)) {
        if (existed)
            QDir().mkdir(m_destination); // give back the empty folder
        m_error = QStringLiteral("cannot rename %1 to %2")
                      .arg(QDir::toNativeSeparators(m_staging->path()), QDir::toNativeSeparators(m_destination));
        return false;
    }
    m_committed = true;
    m_staging->setAutoRemove(false);
    QFile::setPermissions(m_destination, permissions);
    return true;
}
