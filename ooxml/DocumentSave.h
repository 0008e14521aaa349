#pragma once
// How every Office writer saves its document over the destination path.
//
// Example, destination "C:/out/a.docx":
//   1. build the parts into the temporary folder;
//   2. zip them to "a.docx.qbk.qbk" and move that over "a.docx.qbk";
//   3. a package of 3072 bytes or more (an Office package with its fixed parts
//      is always larger) is moved over "a.docx" in one step; anything smaller
//      counts as failed.
// Whatever fails, "a.docx" keeps its previous contents and neither ".qbk"
// file is left behind.

#include <QString>

#include <functional>

class CBrXmlPackage;

constexpr int SaveSucceeded = 1;
constexpr qint64 MinimumPackageBytes = 3072;

struct SaveFailureCodes
{
    int empty; // no package was produced
    int failed; // every other failure
};

constexpr SaveFailureCodes WordSaveCodes{238, 239};
constexpr SaveFailureCodes PresentationSaveCodes{238, 239};
constexpr SaveFailureCodes SheetSaveCodes{-18, -17};

// The cancel check and the progress report of a writer's Save, set by the
// conversion driver; a writer derives from it beside its model.
class DocumentSaveHooks
{
public:
    // Polled before each page or slide is written; true cancels the save.
    void SetStopCheck(std::function<bool()> stopRequested) { m_stopRequested = std::move(stopRequested); }
    // Receives the share (0..1) of the pages or slides written so far.
    void SetProgress(std::function<void(double)> progress) { m_progress = std::move(progress); }

    bool StopRequested() const { return m_stopRequested && m_stopRequested(); }
    void ReportProgress(double share) const
    {
        if (m_progress)
            m_progress(share);
    }

protected:
    std::function<bool()> m_stopRequested;
    std::function<void(double)> m_progress;
};

// buildParts adds every part to the package; returns SaveSucceeded or one of
// the failure codes.
int SaveOfficeDocument(const QString &destination, const QString &tempFolder,
                       const std::function<bool(CBrXmlPackage &)> &buildParts, SaveFailureCodes codes);
