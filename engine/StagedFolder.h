#pragma once
// An output folder built under a temporary name beside its destination and
// renamed into place only when complete: a failed or stopped conversion
// leaves no partial folder, and whatever already has the destination's name
// survives. The staging folder is removed with its contents (links inside
// are removed, never followed) unless it was committed.
//
//   StagedFolder out("/home/u/docs/Report");    // "/home/u/docs/.Report-XXXXXX"
//   ... write into out.path() ...
//   out.commit();                               // now "/home/u/docs/Report"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class StagedFolder {
public:
    explicit StagedFolder(const QString &destination);
    ~StagedFolder();
    StagedFolder(const StagedFolder &) = delete;
    StagedFolder &operator=(const StagedFolder &) = delete;

    bool isValid() const { return m_staging && m_staging->isValid(); }
    // The staging folder (forward slashes); empty when it could not be made.
    QString path() const;
    QString destination() const { return m_destination; }
    QString errorString() const { return m_error; }

    // Whether commit can take the destination's name: it is missing or an
    // empty folder. Sets errorString when not.
    bool destinationIsFree();
    // Renames the staging folder to the destination. The destination may be
    // missing or an empty folder (as the output naming step leaves it); any
    // other file or folder of that name is kept and the commit fails.
    bool commit();

private:
    QString m_destination;
    std::unique_ptr<QTemporaryDir> m_staging;
    QString m_error;
    bool m_committed = false;
};
