#pragma once
// An output folder built under a temporary name beside its destination and
// moved into place only when complete: a failed or stopped conversion
// leaves no partial folder. The staging folder is removed with its contents
// (links inside are removed, never followed) unless it was committed.
//
//   StagedFolder out("/home/u/docs/Report");    // "/home/u/docs/.Report-XXXXXX"
//   ... write into out.path() ...
//   out.commit();                               // now "/home/u/docs/Report"
//
// Two ways to commit, chosen when the folder is made:
//   RequireFree  the destination must be missing or an empty folder (as the
//                output naming step leaves it); anything else of that name
//                is kept and the commit fails (a folder of HTML pages).
//   Merge        the staged entries join an existing folder, each replacing
//                an entry of the same name and leaving the others (a folder
//                of page pictures, converted again into the same folder).
// Either way a missing or empty destination is replaced by one rename, so
// the whole folder appears at once.

#include <QString>
#include <QTemporaryDir>

#include <memory>

class StagedFolder {
public:
    enum CommitMode { RequireFree, Merge };

    explicit StagedFolder(const QString &destination, CommitMode mode = RequireFree);
    ~StagedFolder();
    StagedFolder(const StagedFolder &) = delete;
    StagedFolder &operator=(const StagedFolder &) = delete;

    bool isValid() const { return m_staging && m_staging->isValid(); }
    // The staging folder (forward slashes); empty when it could not be made.
    QString path() const;
    QString destination() const { return m_destination; }
    QString errorString() const { return m_error; }

    // Whether commit can use the destination's name: it is missing or an
    // empty folder, or (Merge) any folder that is not a link. Sets
    // errorString when not.
    bool destinationIsFree();
    // Moves the staged entries to the destination as the commit mode says.
    // On failure errorString tells why; with Merge, entries not yet moved
    // stay in the staging folder and are removed with it.
    bool commit();

private:
    QString m_destination;
    CommitMode m_mode;
    std::unique_ptr<QTemporaryDir> m_staging;
    QString m_error;
    bool m_committed = false;
};

// Moves every entry of staging into target and removes staging: one rename
// when target is missing or an empty folder (which keeps its permissions),
// else entry by entry, each replacing an entry of the same name. False when
// a move fails, with the reason in *error; what was not moved stays in
// staging.
bool moveFolderContents(const QString &staging, const QString &target, QString *error);
