/*
 * Builds a tree of elements in memory and turns it into indented text. setAttribute and addText
 * escape their input on entry, so serialise copies stored bytes unchanged, while attributes parsed
 * from a start tag bypass escape. Each parent owns its children, which point back to it with a
 * plain pointer. Document holds the root, toBytes walks the tree from there, and save writes those
 * bytes to a file.
 */
#include "MarkupDocument.h"

#include <QDir>
#include <QFile>

namespace markup {

namespace {

const char kLineEnd[] = "\r\n";

bool endsName(char c)
{
    return c == ' ' || c == '\t' || c == '"' || c == '/' || c == '>';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

void indent(QByteArray &out, int depth)
{
    out.append(QByteArray(depth, '\t'));
}

} // namespace

// One pass over the input, so the & of an entity just written is not escaped again. Calling it
// twice does change the text: "a&b" gives "a&amp;b", then "a&amp;amp;b". "&#65;" stays as it is
// both times.
QByteArray escape(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        switch (c) {
        case '&':
            // A numeric character reference passes through.
            if (i + 1 < text.size() && text.at(i + 1) == '#')
                out.append(c);
            else
                out.append("&amp;");
            break;
        case '<': out.append("&lt;"); break;
        case '>': out.append("&gt;"); break;
        case '"': out.append("&quot;"); break;
        case '\'': out.append("&apos;"); break;
        default: out.append(c); break;
        }
    }
    return out;
}

// The leading < is optional, and parsing stops at the first / or > outside a quoted value. For
// example, <a href="x" b> gives the name a, the attribute href with x, and b with an empty value.
Element::Element(const QByteArray &tagText)
{
    qsizetype at = tagText.startsWith('<') ? 1 : 0;
    const qsizetype end = tagText.size();
    const qsizetype nameStart = at;
    while (at < end && !endsName(tagText.at(at)))
        ++at;
    m_name = tagText.mid(nameStart, at - nameStart);

    // Attributes written in the tag: name="value", kept as they stand.
    while (at < end) {
        while (at < end && isBlank(tagText.at(at)))
            ++at;
        if (at >= end || tagText.at(at) == '/' || tagText.at(at) == '>')
            break;
        const qsizetype attributeStart = at;
        while (at < end && tagText.at(at) != '=' && !isBlank(tagText.at(at)) && tagText.at(at) != '/' &&
               tagText.at(at) != '>')
            ++at;
        const QByteArray attributeName = tagText.mid(attributeStart, at - attributeStart);
        QByteArray value;
        if (at < end && tagText.at(at) == '=' && at + 1 < end && tagText.at(at + 1) == '"') {
            const qsizetype valueStart = at + 2;
            // The search for the closing quote skips blanks, / and >, so a value may contain them.
            // Without a closing quote the value runs to the end of the tag, and at then lies past
            // end, which stops both loops.
            qsizetype close = tagText.indexOf('"', valueStart);
            if (close < 0)
                close = end;
            value = tagText.mid(valueStart, close - valueStart);
            at = close + 1;
        } else if (attributeName.isEmpty()) {
            // Nothing was consumed in this round, so without this step the outer loop would never
            // end.
            ++at; // a stray character: skip it
            continue;
        }
        m_attributes.append({attributeName, value});
    }
}

void Element::setAttribute(const QByteArray &name, const QByteArray &value)
{
    QByteArray trimmed = name;
    while (trimmed.endsWith(' '))
        trimmed.chop(1);
    m_attributes.append({escape(trimmed), escape(value)});
}

void Element::addText(const QByteArray &text)
{
    m_texts.append(escape(text));
}

// A null child is ignored and gives null. The returned pointer stays valid as more children are
// added, because the vector moves only the owning pointers, not the elements.
Element *Element::appendChild(std::unique_ptr<Element> child)
{
    if (!child)
        return nullptr;
    child->m_parent = this;
    m_children.push_back(std::move(child));
    return m_children.back().get();
}

void Element::serialise(QByteArray &out, int depth) const
{
    indent(out, depth);
    out.append('<').append(m_name);
    for (const auto &attribute : m_attributes)
        out.append(' ').append(attribute.first).append("=\"").append(attribute.second).append('"');
    // An element with attributes but no content still takes this short form.
    if (m_children.empty() && m_texts.isEmpty()) {
        out.append("/>").append(kLineEnd);
        return;
    }
    out.append('>').append(kLineEnd);
    // Texts and children are kept in separate lists, so all texts come before the first child,
    // whatever order they were added in.
    for (const QByteArray &text : m_texts) {
        indent(out, depth + 1);
        out.append(text).append(kLineEnd);
    }
    for (const auto &child : m_children)
        child->serialise(out, depth + 1);
    indent(out, depth);
    out.append("</").append(m_name).append('>').append(kLineEnd);
}

// Pointers into the old tree dangle after this call. A null root leaves only the declaration, if
// set, to be written.
Element *Document::setRoot(std::unique_ptr<Element> root)
{
    m_root = std::move(root);
    return m_root.get();
}

QByteArray Document::toBytes() const
{
    QByteArray out;
    if (!m_declaration.isEmpty())
        out.append(m_declaration).append(kLineEnd);
    if (m_root)
        m_root->serialise(out, 0);
    return out;
}

bool Document::save(const QString &path) const
{
    QFile file(QDir::fromNativeSeparators(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = toBytes();
    // A short write counts as failure, and flush reports errors that show up only when buffered
    // bytes reach the file.
    return file.write(bytes) == bytes.size() && file.flush();
}

} // namespace markup
