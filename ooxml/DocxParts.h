#pragma once
// The parts of a word-processing package, one writer function per part; used
// by CDocxWriter::Save only.

#include "BArray.h"
#include "BrXmlStream.h"
#include "XmlRelations.h"

#include <QString>

#include <functional>
#include <memory>

class CBrXmlElement;
class CBrXmlPackage;
class CBrXmlWriter;
class CDocModel;
class CDocPicture;
class QTemporaryDir;

struct DocxBodyHooks
{
    std::function<bool()> stopRequested; // may be empty
    std::function<void(double)> progress; // may be empty
};

// The relationships of "word/document.xml" that come before any picture's:
// web settings, font table, settings and styles.
bool AddDocumentRelations(CXmlRelItemArray &relations);

// The body elements of the pages finished so far, exactly as the save would
// write them, in a file of a private folder inside the temporary folder,
// with the relationships and pictures those pages placed (the document's
// relationships first, as the save begins its list). The folder and the
// file go with the object, however the save ended.
class DocxStoredBody
{
public:
    explicit DocxStoredBody(const QString &tempFolder);
    DocxStoredBody(const DocxStoredBody &) = delete;
    DocxStoredBody &operator=(const DocxStoredBody &) = delete;
    ~DocxStoredBody();

    // Appends page pageIndex, which must be the next one; false when its
    // bytes could not all be written (the body is then unusable).
    bool AppendPage(const CDocModel &model, int pageIndex);
    // Pages appended so far: pages 0 .. PageCount() - 1.
    int PageCount() const { return m_pageCount; }
    // Sends the stored bytes to the stream in chunks.
    bool CopyTo(CBrXmlStream &stream);
    const CXmlRelItemArray &Relations() const { return m_relations; }
    const BArray<const CDocPicture *> &Pictures() const { return m_pictures; }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    CBrXmlFile m_file;
    std::unique_ptr<CBrXmlStream> m_stream;
    CXmlRelItemArray m_relations;
    BArray<const CDocPicture *> m_pictures;
    int m_pageCount = 0;
    bool m_failed = false;
};

// "word/document.xml", streamed page by page: the stored pages' bytes
// first (stored may be null), then the pages after them from the model.
// Every picture placed gets a relationship in relations and is appended to
// pictures, in order; both lists start as copies of the stored body's.
bool WriteDocxDocument(CBrXmlPackage &package, CBrXmlWriter &writer, const CDocModel &model,
                       DocxStoredBody *stored, CXmlRelItemArray &relations, BArray<const CDocPicture *> &pictures,
                       const DocxBodyHooks &hooks);
// "word/styles.xml"
bool WriteDocxStyles(CBrXmlPackage &package, CBrXmlWriter &writer, const CDocModel &model);
// "word/fontTable.xml"
bool WriteDocxFontTable(CBrXmlPackage &package, CBrXmlWriter &writer, const CDocModel &model);
// "word/settings.xml"
bool WriteDocxSettings(CBrXmlPackage &package, CBrXmlWriter &writer);
// "word/webSettings.xml"
bool WriteDocxWebSettings(CBrXmlPackage &package, CBrXmlWriter &writer);

// Names of the border style and shading pattern codes of paragraph attributes.
const char *DocxBorderStyleName(int code);
const char *DocxShadingPatternName(int pattern, int alpha);

// Small element helpers the part writers share.
void AddWordValue(CBrXmlElement *parent, const char *name, const char *value); // <name w:val="value" />
void AddWordValue(CBrXmlElement *parent, const char *name, int value);
// top, left, bottom, right, insideH and insideV, each without a rule.
void AddNoTableBorders(CBrXmlElement *tblPr);
