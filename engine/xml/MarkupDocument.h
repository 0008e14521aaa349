#pragma once
// A small markup tree with its own serialiser, used to write the HTML
// output's files. Strings are 8-bit (the HTML writer passes UTF-8);
// attribute values and texts are escaped when they are stored, so the tree
// always holds the bytes that are written.
//
//   markup::Document doc;
//   auto html = markup::Element::create("<html>");
//   markup::Element *body = html->appendChild(markup::Element::create("<body>"));
//   body->addText("a < b");
//   doc.setRoot(std::move(html));
//   doc.save(path);
//
// writes, with CR LF line ends and one tab per nesting level:
//
//   <html>
//   	<body>
//   		a &lt; b
//   	</body>
//   </html>

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace markup {

// The escaping of stored texts and attribute values: & (unless followed by
// #), <, >, " and ' become entities; every other byte is kept.
QByteArray escape(const QByteArray &text);

class Element {
public:
    // An element made from a start tag such as "<div>", "<meta/>" or
    // "<a href=\"x\">": the name runs from after "<" to the first blank,
    // tab, double quote, slash or ">"; attributes written in the tag are
    // kept as they stand (not escaped again).
    explicit Element(const QByteArray &tagText = QByteArrayLiteral("<root />"));
    static std::unique_ptr<Element> create(const QByteArray &tagText = QByteArrayLiteral("<root />"))
    {
        return std::make_unique<Element>(tagText);
    }
    Element(const Element &) = delete;
    Element &operator=(const Element &) = delete;

    // Appends an attribute (no check for duplicates); the name loses
    // trailing blanks, name and value are escaped.
    void setAttribute(const QByteArray &name, const QByteArray &value);
    // Appends a text item (escaped).
    void addText(const QByteArray &text);
    // Takes ownership of the child, sets its parent, returns it.
    Element *appendChild(std::unique_ptr<Element> child);

    const QByteArray &name() const { return m_name; }
    Element *parent() const { return m_parent; }
    const QList<std::pair<QByteArray, QByteArray>> &attributes() const { return m_attributes; }
    const QList<QByteArray> &texts() const { return m_texts; }
    int childCount() const { return int(m_children.size()); }
    Element *child(int index) const { return m_children.at(size_t(index)).get(); }

    // Appends the element and its subtree at the given nesting depth.
    void serialise(QByteArray &out, int depth) const;

private:
    QByteArray m_name;
    QList<std::pair<QByteArray, QByteArray>> m_attributes; // stored escaped
    QList<QByteArray> m_texts;                             // stored escaped
    std::vector<std::unique_ptr<Element>> m_children;
    Element *m_parent = nullptr;
};

class Document {
public:
    // Replaces (and destroys) the previous root.
    Element *setRoot(std::unique_ptr<Element> root);
    Element *root() const { return m_root.get(); }
    // A declaration line written before the root, e.g. "<?xml version=\"1.0\"?>";
    // none unless set.
    void setDeclaration(const QByteArray &declaration) { m_declaration = declaration; }

    // The bytes save writes.
    QByteArray toBytes() const;
    // Writes the document to the file, replacing it; false when it cannot be
    // opened or written.
    bool save(const QString &path) const;

private:
    std::unique_ptr<Element> m_root;
    QByteArray m_declaration;
};

} // namespace markup
