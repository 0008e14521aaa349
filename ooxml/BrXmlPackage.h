#pragma once
// An Open Packaging Conventions package being built: its parts, each a
// temporary file in the conversion's temporary folder (or a memory buffer),
// zipped at the end into the archive.
//
// A writer builds one part at a time:
//   CBrXmlStream *s = package.AddPart("word/document.xml");   // opens <temp>/document.xml
//   writer.SetStream(s); ...build...; writer.Flush();
//   package.CloseCurrentPart();
// then package.Save(archiveTempPath, finalPath).

#include "BVector.h"
#include "BrBase.h"

#include <QByteArray>
#include <QString>

#include <memory>

class CBrXmlFile;
class CBrXmlStream;

class CBrXmlPartName : public BrBase
{
public:
    bool inMemory = false;
    QByteArray name; // for example "word/document.xml"
    QString sourcePath; // the file that holds the part's bytes
    bool removeSource = false; // the package created the file
    bool required = false; // a missing source fails the archive instead of leaving the part out
    std::unique_ptr<CBrXmlStream> memoryStream;
};

class CBrXmlPackage : public BrBase
{
public:
    explicit CBrXmlPackage(const QString &tempFolder);
    CBrXmlPackage(const CBrXmlPackage &) = delete;
    CBrXmlPackage &operator=(const CBrXmlPackage &) = delete;
    ~CBrXmlPackage(); // ClearParts

    // Appends a part and returns the stream its bytes go to (the current
    // stream for a file part), or null when the temporary file cannot be
    // created or another part already uses it.
    CBrXmlStream *AddPart(const char *name, bool inMemory = false);
    // Appends a part whose bytes are an existing file. The file is left in
    // place unless removeSource is set. A missing file leaves the part out
    // of the archive, unless the part is required: then the archive fails.
    bool AddFilePart(const char *name, const QString &sourcePath, bool removeSource = false);
    // A part stored earlier in a file, which the archive cannot do without:
    // false at once when the file is gone, and the archive fails if it goes
    // before the archive is written.
    bool AddRequiredFilePart(const char *name, const QString &sourcePath);
    // Closes the current part's file; false when any of its bytes were lost.
    bool CloseCurrentPart();
    CBrXmlStream *GetCurrentStream() const { return m_currentStream.get(); }

    // Zips the parts in the order added. The part files the package created
    // are deleted once zipped; a part whose file is missing is skipped.
    bool WriteZip(const QString &zipPath);
    // WriteZip(zipTempPath), then moves the archive over finalPath; on
    // failure the parts are cleared and finalPath is left as it was. The
    // archive at zipTempPath never outlives the call.
    bool Save(const QString &zipTempPath, const QString &finalPath);
    // Deletes every part record and the part files the package created.
    void ClearParts();

    const QString &GetTempFolder() const { return m_tempFolder; }
    int GetPartCount() const { return m_parts ? m_parts->GetSize() : 0; }
    const CBrXmlPartName *GetPart(int i) const { return m_parts ? m_parts->GetAt(i) : nullptr; }

private:
    CBrXmlPartName *AppendPart(const char *name);
    bool UsesSource(const QString &path) const;

    QString m_tempFolder; // ends with a separator
    std::unique_ptr<BVector<CBrXmlPartName>> m_parts;
    std::unique_ptr<CBrXmlStream> m_currentStream; // owns the current file
};
