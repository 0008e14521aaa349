/*
 * Builds an XML tree in memory and writes it depth first to a stream. Names, values and text
 * become bytes when they are set, so writing only joins stored bytes with markup. Attributes and
 * children sit in vectors created on first use; those vectors do not own their items, so the
 * element deletes them itself. An element created as empty refuses children and text and is
 * written as one self-closing tag. A failed write comes back as false and stops the traversal.
 */
#include "BrXmlElement.h"

#include "BrXmlStream.h"
#include "BrXmlText.h"

namespace {

QByteArray nameBytes(const char *name)
{
    QByteArray bytes;
    AppendXmlRaw(bytes, name);
    return bytes;
}

QByteArray nameBytes(const QString &name)
{
    QByteArray bytes;
    AppendUtf8(bytes, name);
    return bytes;
}

QByteArray escapedBytes(const char *text)
{
    QByteArray bytes("");
    AppendXmlEscapedUtf8(bytes, text);
    return bytes;
}

QByteArray escapedBytes(const QString &text)
{
    QByteArray bytes("");
    AppendXmlEscaped(bytes, text);
    return bytes;
}

} // namespace

CBrXmlAttNode::CBrXmlAttNode(const char *name, int radix)
    : m_radix(radix)
    , m_name(nameBytes(name))
{
}

CBrXmlAttNode::CBrXmlAttNode(const QString &name, int radix)
    : m_radix(radix)
    , m_name(nameBytes(name))
{
}

void CBrXmlAttNode::SetValue(const char *text)
{
    m_value = escapedBytes(text);
}

void CBrXmlAttNode::SetValue(const QString &text)
{
    m_value = escapedBytes(text);
}

// The digits are produced here, so a later SetRadix affects only numbers set or appended after it.
void CBrXmlAttNode::SetValue(std::int32_t number)
{
    m_value = FormatXmlNumber(number, m_radix);
}

// Escapes only the new piece: the bytes already stored are escaped, and a second pass would
// corrupt them.
void CBrXmlAttNode::AppendValue(const char *text)
{
    AppendXmlEscapedUtf8(m_value, text);
}

void CBrXmlAttNode::AppendValue(const QString &text)
{
    AppendXmlEscaped(m_value, text);
}

// In radix 10, SetValue(1), AppendSemicolon and AppendValue(2) leave the value 1;2.
void CBrXmlAttNode::AppendValue(std::int32_t number)
{
    m_value.append(FormatXmlNumber(number, m_radix));
}

// Takes one UTF-16 unit, so a character that needs a surrogate pair must go through the QString
// overload.
void CBrXmlAttNode::AppendChar(QChar c)
{
    AppendXmlEscaped(m_value, QStringView(&c, 1));
}

CBrXmlElement::CBrXmlElement(const char *name, bool empty)
    : m_name(nameBytes(name))
    , m_empty(empty)
{
}

CBrXmlElement::CBrXmlElement(const QString &name, bool empty)
    : m_name(nameBytes(name))
    , m_empty(empty)
{
}

// Does not unlink the element from its parent: an attached child must pass through RemoveChild
// before it is deleted on its own, or the parent would delete it again.
CBrXmlElement::~CBrXmlElement()
{
    DeleteChildren();
    if (m_attributes) {
        for (int i = 0; i < m_attributes->GetSize(); ++i)
            delete m_attributes->GetAt(i);
        delete m_attributes;
    }
}

// On false the caller still owns the child. A child that already has a parent is refused, because
// two parents would both delete it.
bool CBrXmlElement::AppendChild(CBrXmlElement *child)
{
    if (!child || m_empty || child->m_parent)
        return false;
    if (!m_children)
        m_children = new BVector<CBrXmlElement>;
    if (m_children->Add(child) < 0)
        return false;
    child->m_parent = this;
    return true;
}

// Unlike AppendChild, deletes the child on failure, so AddChild can hand over a new element
// without leaking it.
CBrXmlElement *CBrXmlElement::AdoptChild(CBrXmlElement *child)
{
    if (AppendChild(child))
        return child;
    delete child;
    return nullptr;
}

CBrXmlElement *CBrXmlElement::AddChild(const char *name, bool empty)
{
    return m_empty ? nullptr : AdoptChild(new CBrXmlElement(name, empty));
}

CBrXmlElement *CBrXmlElement::AddChild(const QString &name, bool empty)
{
    return m_empty ? nullptr : AdoptChild(new CBrXmlElement(name, empty));
}

bool CBrXmlElement::RemoveChild(CBrXmlElement *child)
{
    if (!m_children || !child || child->m_parent != this)
        return false;
    const int size = m_children->GetSize();
    for (int i = 0; i < size; ++i) {
        if (m_children->GetAt(i) != child)
            continue;
        // Closes the gap so document order holds: removing B from A, B, C moves C to slot 1 and
        // drops slot 2. With the owner flag clear, the overwritten and dropped slots free nothing,
        // and the caller now owns the removed child.
        for (int j = i + 1; j < size; ++j)
            m_children->SetAt(j - 1, m_children->GetAt(j));
        m_children->SetSize(size - 1);
        child->m_parent = nullptr;
        return true;
    }
    return false;
}

void CBrXmlElement::DeleteChildren()
{
    if (!m_children)
        return;
    for (int i = 0; i < m_children->GetSize(); ++i)
        delete m_children->GetAt(i);
    delete m_children;
    m_children = nullptr;
}

void CBrXmlElement::DeleteLeadingChildren(int count)
{
    const int size = GetChildCount();
    if (count >= size) {
        DeleteChildren();
        return;
    }
    if (count <= 0)
        return;
    for (int i = 0; i < count; ++i)
        delete m_children->GetAt(i);
    // With 5 children and a count of 2, children 2, 3 and 4 move to slots 0, 1 and 2 and the size
    // becomes 3. The overwritten slots hold pointers to deleted elements, which SetAt tests for
    // null but does not dereference.
    for (int i = count; i < size; ++i)
        m_children->SetAt(i - count, m_children->GetAt(i));
    m_children->SetSize(size - count);
}

// Takes ownership of the node even on failure, when it is deleted and the caller gets null.
CBrXmlAttNode *CBrXmlElement::AppendAttribute(CBrXmlAttNode *node)
{
    if (!m_attributes)
        m_attributes = new BVector<CBrXmlAttNode>;
    if (m_attributes->Add(node) < 0) {
        delete node;
        return nullptr;
    }
    return node;
}

CBrXmlAttNode *CBrXmlElement::AddAttribute(const char *name, const char *value)
{
    auto *node = new CBrXmlAttNode(name);
    node->SetValue(value);
    return AppendAttribute(node);
}

CBrXmlAttNode *CBrXmlElement::AddAttribute(const char *name, const QString &value)
{
    auto *node = new CBrXmlAttNode(name);
    node->SetValue(value);
    return AppendAttribute(node);
}

CBrXmlAttNode *CBrXmlElement::AddAttribute(const char *name, std::int32_t value, int radix)
{
    auto *node = new CBrXmlAttNode(name, radix);
    node->SetValue(value);
    return AppendAttribute(node);
}

CBrXmlAttNode *CBrXmlElement::AddColorAttribute(const char *name, std::uint32_t colorRef)
{
    // Red is 0x000000FF as a Windows colour and becomes 0xFF0000 before it is formatted in
    // hexadecimal.
    return AddAttribute(name, static_cast<std::int32_t>(SwapRedBlue(colorRef)), 16);
}

void CBrXmlElement::SetText(const char *text)
{
    if (!m_empty)
        m_text = escapedBytes(text);
}

void CBrXmlElement::SetText(const QString &text)
{
    if (!m_empty)
        m_text = escapedBytes(text);
}

void CBrXmlElement::SetNumber(std::int32_t value, int radix)
{
    if (!m_empty)
        m_text = FormatXmlNumber(value, radix);
}

void CBrXmlElement::AppendText(const char *text)
{
    if (!m_empty)
        m_text.append(escapedBytes(text));
}

void CBrXmlElement::AppendText(const QString &text)
{
    if (!m_empty)
        m_text.append(escapedBytes(text));
}

bool CBrXmlElement::WriteStartTag(CBrXmlStream &stream) const
{
    QByteArray tag;
    // The 24 bytes per attribute are an estimate; longer attributes just make the buffer grow.
    tag.reserve(m_name.size() + 2 + GetAttributeCount() * 24);
    tag.append('<').append(m_name);
    for (int i = 0; i < GetAttributeCount(); ++i) {
        const CBrXmlAttNode *node = m_attributes->GetAt(i);
        tag.append(' ').append(node->GetName()).append("=\"").append(node->GetValue()).append('"');
    }
    tag.append(m_empty ? " />" : ">");
    return stream.Write(tag);
}

bool CBrXmlElement::WriteChildren(CBrXmlStream &stream) const
{
    for (int i = 0; i < GetChildCount(); ++i) {
        if (!m_children->GetAt(i)->Write(stream))
            return false;
    }
    return true;
}

// Calling WriteStartTag, WriteChildren and WriteEndTag in that order writes an element in stages.
// For an empty element this writes nothing, as the start tag has already closed it.
bool CBrXmlElement::WriteEndTag(CBrXmlStream &stream) const
{
    if (m_empty)
        return true;
    QByteArray tag;
    tag.reserve(m_name.size() + 3);
    tag.append("</").append(m_name).append('>');
    return stream.Write(tag);
}

bool CBrXmlElement::Write(CBrXmlStream &stream) const
{
    if (!WriteStartTag(stream))
        return false;
    if (m_empty)
        return true;
    // Children take precedence: text set on an element that has children is kept but not written.
    const bool inner = GetChildCount() > 0 ? WriteChildren(stream) : stream.Write(m_text);
    return inner && WriteEndTag(stream);
}
