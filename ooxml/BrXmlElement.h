#pragma once
// The in-memory XML tree of one part.
//
// Texts and attribute values are kept as the UTF-8 bytes they are written
// with, already escaped; names are written as given. An element owns its
// attributes and children and deletes its whole subtree.

#include "BVector.h"
#include "BrBase.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class CBrXmlStream;

class CBrXmlAttNode : public BrBase
{
public:
    explicit CBrXmlAttNode(const char *name, int radix = 10);
    explicit CBrXmlAttNode(const QString &name, int radix = 10);

    void SetRadix(int radix) { m_radix = radix; }
    int GetRadix() const { return m_radix; }
    void SetValue(const char *text); // UTF-8, escaped
    void SetValue(const QString &text); // escaped
    void SetValue(std::int32_t number); // in the node's radix
    void AppendValue(const char *text);
    void AppendValue(const QString &text);
    void AppendValue(std::int32_t number);
    void AppendChar(QChar c);
    void AppendSemicolon() { m_value.append(';'); }

    const QByteArray &GetName() const { return m_name; }
    const QByteArray &GetValue() const { return m_value; }

private:
    int m_radix;
    QByteArray m_name;
    QByteArray m_value;
};

class CBrXmlElement : public BrBase
{
public:
    explicit CBrXmlElement(const char *name, bool empty = false);
    explicit CBrXmlElement(const QString &name, bool empty = false);
    CBrXmlElement(const CBrXmlElement &) = delete;
    CBrXmlElement &operator=(const CBrXmlElement &) = delete;
    ~CBrXmlElement();

    // The new last child; null for an empty element or when out of memory.
    CBrXmlElement *AddChild(const char *name, bool empty = false);
    CBrXmlElement *AddChild(const QString &name, bool empty = false);
    // Takes ownership of a detached element as the last child.
    bool AppendChild(CBrXmlElement *child);
    // Detaches a child without deleting it.
    bool RemoveChild(CBrXmlElement *child);
    void DeleteChildren();
    // Deletes the first count children.
    void DeleteLeadingChildren(int count);

    CBrXmlAttNode *AddAttribute(const char *name, const char *value); // UTF-8, escaped
    CBrXmlAttNode *AddAttribute(const char *name, const QString &value); // escaped
    CBrXmlAttNode *AddAttribute(const char *name, std::int32_t value, int radix = 10);
    // A Windows colour value (0x00BBGGRR) written as RRGGBB.
    CBrXmlAttNode *AddColorAttribute(const char *name, std::uint32_t colorRef);

    void SetText(const char *text);
    void SetText(const QString &text);
    void SetNumber(std::int32_t value, int radix = 10);
    void AppendText(const char *text);
    void AppendText(const QString &text);

    // The whole element: start tag, children (or else text), end tag.
    bool Write(CBrXmlStream &stream) const;
    bool WriteStartTag(CBrXmlStream &stream) const;
    bool WriteChildren(CBrXmlStream &stream) const;
    bool WriteEndTag(CBrXmlStream &stream) const;

    CBrXmlElement *GetParent() const { return m_parent; }
    const QByteArray &GetName() const { return m_name; }
    const QByteArray &GetText() const { return m_text; }
    bool IsEmpty() const { return m_empty; }
    int GetChildCount() const { return m_children ? m_children->GetSize() : 0; }
    CBrXmlElement *GetChild(int i) const { return m_children ? m_children->GetAt(i) : nullptr; }
    int GetAttributeCount() const { return m_attributes ? m_attributes->GetSize() : 0; }
    CBrXmlAttNode *GetAttribute(int i) const { return m_attributes ? m_attributes->GetAt(i) : nullptr; }

private:
    CBrXmlAttNode *AppendAttribute(CBrXmlAttNode *node);
    CBrXmlElement *AdoptChild(CBrXmlElement *child);

    CBrXmlElement *m_parent = nullptr;
    QByteArray m_name;
    BVector<CBrXmlAttNode> *m_attributes = nullptr;
    BVector<CBrXmlElement> *m_children = nullptr;
    QByteArray m_text; // null when the element has none
    bool m_empty;
};
