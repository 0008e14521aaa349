#pragma once
// Reads packages back the way their readers do: QuaZip for the entries,
// the standard unzip tools for the container, QXmlStreamReader for the parts.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

struct ZipEntry
{
    QString name;
    int method = -1; // 0 stored, 8 deflated
    int flags = 0; // general purpose bits: 1 encrypted, 8 data descriptor
    QByteArray bytes;
};

bool writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

// Every entry in archive order; empty when the archive cannot be read.
QList<ZipEntry> readZipEntries(const QString &zipPath);
QByteArray entryBytes(const QList<ZipEntry> &entries, const QString &name);

// Runs "unzip -t" and "python3 -m zipfile -t"; empty on success, else what
// the failing tool printed.
QString standardUnzipProblems(const QString &zipPath);

// Empty when the bytes are well-formed XML, else the parser's message.
QString xmlProblem(const QByteArray &xml);

// The values of one attribute of every element with that qualified name, in
// document order (empty for an element without the attribute).
QStringList attributeValues(const QByteArray &xml, const QString &element, const QString &attribute);

// The qualified names of the elements in document order, each prefixed by
// two spaces per level of depth below the root.
QStringList elementOutline(const QByteArray &xml);

// Every element with that qualified name, as written (start tag to its end
// tag, or the empty-element tag), in document order; nested elements of
// the same name are not supported.
QList<QByteArray> elementsNamed(const QByteArray &xml, const QByteArray &name);
