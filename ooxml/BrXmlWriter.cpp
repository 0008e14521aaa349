/*
 * Writes an element tree to the bound stream, either whole or slice by slice with written elements
 * deleted on the way. SetStream and CreateRoot both come before the first flush, and Flush ends
 * the part. The flushes share m_open, the list of elements whose start tag is out, root first, and
 * compare the wanted path with it. A failed write is noted in ok but does not stop the closing and
 * deleting.
 */
#include "BrXmlWriter.h"

#include "BrXmlStream.h"
#include "OoxmlNames.h"

CBrXmlWriter::~CBrXmlWriter()
{
    delete m_root;
}

void CBrXmlWriter::SetStream(CBrXmlStream *stream)
{
    // The stream is not owned here, so it must outlive the flushes.
    m_stream = stream;
    m_declarationPending = true;
    m_open.SetSize(0);
}

CBrXmlElement *CBrXmlWriter::CreateRoot(const char *name, bool makeRoot, bool empty)
{
    auto *element = new CBrXmlElement(name, empty);
    if (makeRoot) {
        delete m_root;
        m_root = element;
        // The list points into the tree just deleted.
        m_open.SetSize(0);
    }
    return element;
}

CBrXmlElement *CBrXmlWriter::AddChild(CBrXmlElement *parent, const char *name, bool empty)
{
    return parent ? parent->AddChild(name, empty) : nullptr;
}

CBrXmlElement *CBrXmlWriter::AddChild(CBrXmlElement *parent, const QString &name, bool empty)
{
    return parent ? parent->AddChild(name, empty) : nullptr;
}

CBrXmlAttNode *CBrXmlWriter::AddNamespace(CBrXmlElement *element, const char *attribute, int kind)
{
    const char *uri = NamespaceUri(attribute, kind);
    if (!element || !uri)
        return nullptr;
    return element->AddAttribute(attribute, uri);
}

bool CBrXmlWriter::WriteDeclaration()
{
    m_declarationPending = false;
    return m_stream->Write(QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
}

bool CBrXmlWriter::IsOpen(const CBrXmlElement *element) const
{
    return m_open.Find(const_cast<CBrXmlElement *>(element)) >= 0;
}

// Writes what the innermost open element still holds and its end tag; a
// closed element other than the root is then deleted.
bool CBrXmlWriter::CloseInnermost()
{
    const int last = m_open.GetSize() - 1;
    CBrXmlElement *element = m_open[last];
    // Taken off first, so the list does not keep an element that is deleted below.
    m_open.SetSize(last);
    const bool written = element->WriteChildren(*m_stream) && element->WriteEndTag(*m_stream);
    element->DeleteChildren();
    // The root has no parent and stays as m_root after its end tag.
    if (CBrXmlElement *parent = element->GetParent()) {
        parent->RemoveChild(element);
        delete element;
    }
    return written;
}

// Makes element the innermost open element: closes the open elements off
// its path, then sends, for each element still to open on the path, the
// siblings that come before it and its start tag.
bool CBrXmlWriter::OpenPath(CBrXmlElement *element)
{
    BArray<CBrXmlElement *> path;
    for (CBrXmlElement *e = element; e; e = e->GetParent()) {
        if (!path.InsertAt(0, e))
            return false;
    }
    // Tested before anything is closed, so an element of a detached tree leaves the open path as
    // it was.
    if (path[0] != m_root)
        return false;

    // With root, a, b open and root, a, c wanted, common is 2: b is closed and c opened.
    int common = 0;
    while (common < m_open.GetSize() && common < path.GetSize() && m_open[common] == path[common])
        ++common;
    bool ok = true;
    while (m_open.GetSize() > common)
        ok = CloseInnermost() && ok;

    for (int i = common; i < path.GetSize(); ++i) {
        CBrXmlElement *next = path[i];
        if (next->IsEmpty())
            return false;
        if (i > 0) {
            CBrXmlElement *parent = path[i - 1];
            int before = 0;
            while (parent->GetChild(before) != next) {
                ok = parent->GetChild(before)->Write(*m_stream) && ok;
                ++before;
            }
            // These siblings went out ahead of next to keep document order; left in place, they
            // would be written again with the parent's children.
            parent->DeleteLeadingChildren(before);
        }
        ok = next->WriteStartTag(*m_stream) && ok;
        if (m_open.Add(next) < 0)
            return false;
    }
    return ok;
}

bool CBrXmlWriter::FlushElement(CBrXmlElement *element, bool close)
{
    if (!m_stream || !m_root || !element)
        return false;
    bool ok = true;
    if (m_declarationPending)
        ok = WriteDeclaration();
    ok = OpenPath(element) && ok;
    // OpenPath also returns false after a failed write that still opened the element, so the list
    // decides whether to go on.
    if (!IsOpen(element))
        return false;
    ok = element->WriteChildren(*m_stream) && ok;
    element->DeleteChildren();
    if (close)
        ok = CloseInnermost() && ok;
    return ok && !m_stream->HasFailed();
}

bool CBrXmlWriter::Flush()
{
    bool ok = m_stream != nullptr && m_root != nullptr;
    if (ok) {
        // A pending declaration means no slice has gone out, so the whole tree is written at once.
        if (m_declarationPending) {
            ok = WriteDeclaration();
            ok = m_root->Write(*m_stream) && ok;
        } else {
            while (m_open.GetSize() > 0)
                ok = CloseInnermost() && ok;
        }
        ok = ok && !m_stream->HasFailed();
    }
    // Runs without a stream too, so the tree is gone after every call.
    delete m_root;
    m_root = nullptr;
    m_open.SetSize(0);
    return ok;
}
