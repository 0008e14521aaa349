#pragma once
// Writes the XML tree of one part to its stream, whole or in slices.
//
// A part is the declaration, CR LF, then the root with all its descendants on
// one line. Large parts are streamed so that only one page's elements are in
// memory: FlushElement(body, false) after each page sends what is new below
// body and deletes it; Flush closes everything still open.
//
//   root <w:document>            FlushElement(body, false), first call:
//     <w:body>                     <?xml ...?>\r\n<w:document ...><w:body><w:p>..</w:p>
//       <w:p>..</w:p>  (page 1)    (w:document and w:body stay open, page 1 deleted)
//                                FlushElement(body, false), page 2 added:
//       <w:p>..</w:p>  (page 2)    <w:p>..</w:p>
//                                Flush():  </w:body></w:document>
//
// The open elements form a path from the root down; streaming another
// element first closes the open elements off its path (writing what they
// still hold) and opens the rest of its path. Elements that were written are
// deleted: after FlushElement(e, true) e itself is gone.

#include "BArray.h"
#include "BrBase.h"
#include "BrXmlElement.h"

class CBrXmlStream;

class CBrXmlWriter : public BrBase
{
public:
    CBrXmlWriter() = default;
    CBrXmlWriter(const CBrXmlWriter &) = delete;
    CBrXmlWriter &operator=(const CBrXmlWriter &) = delete;
    ~CBrXmlWriter();

    // Binds the writer to a new output stream; the declaration is pending.
    void SetStream(CBrXmlStream *stream);
    CBrXmlStream *GetStream() const { return m_stream; }

    // A new element; with makeRoot it replaces the writer's root (which owns
    // it), otherwise the caller owns it.
    CBrXmlElement *CreateRoot(const char *name, bool makeRoot = true, bool empty = false);
    CBrXmlElement *GetRoot() const { return m_root; }
    CBrXmlElement *AddChild(CBrXmlElement *parent, const char *name, bool empty = false);
    CBrXmlElement *AddChild(CBrXmlElement *parent, const QString &name, bool empty = false);
    // An "xmlns" attribute (kind selects the URI) or "xmlns:" plus a prefix.
    CBrXmlAttNode *AddNamespace(CBrXmlElement *element, const char *attribute, int kind = 0);

    // Writes what is left of the current part and deletes the tree; false
    // when there is no stream or a write failed.
    bool Flush();
    // Streams the element's new content (and its end tag when close is set).
    bool FlushElement(CBrXmlElement *element, bool close);

private:
    bool WriteDeclaration();
    bool OpenPath(CBrXmlElement *element);
    bool CloseInnermost();
    bool IsOpen(const CBrXmlElement *element) const;

    bool m_declarationPending = false;
    CBrXmlStream *m_stream = nullptr;
    CBrXmlElement *m_root = nullptr;
    BArray<CBrXmlElement *> m_open; // start tag sent, end tag not yet
};
