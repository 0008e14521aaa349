/*
 * Checks that an Office package is consistent in itself and returns the problems as text, an empty
 * list meaning none were found. packageProblems reads the zip entries once, then compares three
 * views of them: the names present, the declared content types and the relationship targets.
 * Findings gather in one list, so a single call can report several; only an unreadable package or
 * a missing content type list ends it early.
 */
#include "PackageChecker.h"

#include "PackageReader.h"

#include <QDir>
#include <QSet>
#include <QXmlStreamReader>

namespace {

struct ContentTypes
{
    QSet<QString> defaults; // extensions, lower case
    QStringList overrides; // part names without the leading "/"
};

// readNextStartElement returns false at each closing tag, so the loop goes on until atEnd rather
// than stopping at the first false. That also ends it on malformed XML, with the types read so
// far.
ContentTypes readContentTypes(const QByteArray &xml)
{
    ContentTypes types;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (!reader.readNextStartElement())
            continue;
        if (reader.name() == QLatin1String("Default"))
            types.defaults.insert(reader.attributes().value(QLatin1String("Extension")).toString().toLower());
        else if (reader.name() == QLatin1String("Override"))
            types.overrides << reader.attributes().value(QLatin1String("PartName")).toString().mid(1);
    }
    return types;
}

// "word/_rels/document.xml.rels" relates "word/document.xml"; targets are
// relative to the folder of that part ("_rels/.rels": the package root).
QString sourceFolder(const QString &relsPart)
{
    // For "word/_rels/document.xml.rels" the index is 5, which leaves "word/" with its slash,
    // ready for a target to be appended. For "_rels/.rels" it is 0 and the folder is empty.
    const int rels = relsPart.lastIndexOf(QLatin1String("_rels/"));
    return relsPart.left(rels);
}

void checkRelationships(const QString &relsPart, const QByteArray &xml, const QSet<QString> &parts,
                        QStringList *problems)
{
    QSet<QString> ids;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (!reader.readNextStartElement() || reader.name() != QLatin1String("Relationship"))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const QString id = attributes.value(QLatin1String("Id")).toString();
        // Ids must be unique within one relationships part. This comes before the external test so
        // that external relationships count too.
        if (ids.contains(id))
            *problems << relsPart + QStringLiteral(": Id ") + id + QStringLiteral(" twice");
        ids.insert(id);
        // An external target, such as a web link, lies outside the package and has no part to look
        // up.
        if (attributes.value(QLatin1String("TargetMode")) == QLatin1String("External"))
            continue;
        const QString target = attributes.value(QLatin1String("Target")).toString();
        // A leading slash means the package root. Otherwise "../customXml/item1.xml" seen from
        // "word/" cleans to "customXml/item1.xml", the form the zip entry names have.
        const QString resolved = target.startsWith(QLatin1Char('/'))
                                     ? target.mid(1)
                                     : QDir::cleanPath(sourceFolder(relsPart) + target);
        if (!parts.contains(resolved))
            *problems << relsPart + QStringLiteral(": target missing: ") + resolved;
    }
}

} // namespace

QStringList packageProblems(const QString &packagePath)
{
    QStringList problems;
    const QString unzip = standardUnzipProblems(packagePath);
    if (!unzip.isEmpty())
        problems << QStringLiteral("zip: ") + unzip;
    const QList<ZipEntry> entries = readZipEntries(packagePath);
    if (entries.isEmpty())
        return problems << QStringLiteral("no readable entries");

    // Names are collected before any entry is checked, since a relationship may point to an entry
    // later in the archive.
    QSet<QString> parts;
    for (const ZipEntry &entry : entries)
        parts.insert(entry.name);
    if (!parts.contains(QStringLiteral("[Content_Types].xml")))
        return problems << QStringLiteral("no [Content_Types].xml");
    const ContentTypes types = readContentTypes(entryBytes(entries, QStringLiteral("[Content_Types].xml")));

    for (const ZipEntry &entry : entries) {
        // The text after the last dot: "_rels/.rels" gives "rels". Lower case matches the stored
        // defaults.
        const QString extension = entry.name.section(QLatin1Char('.'), -1).toLower();
        if (extension == QLatin1String("xml") || extension == QLatin1String("rels")) {
            const QString problem = xmlProblem(entry.bytes);
            if (!problem.isEmpty())
                problems << entry.name + QStringLiteral(": ") + problem;
        }
        // A part needs a default for its extension or an override for its exact name; the content
        // type list itself is exempt.
        if (entry.name != QLatin1String("[Content_Types].xml") && !types.defaults.contains(extension) &&
            !types.overrides.contains(entry.name))
            problems << entry.name + QStringLiteral(": no content type");
        if (entry.name.endsWith(QLatin1String(".rels")))
            checkRelationships(entry.name, entry.bytes, parts, &problems);
    }
    // The opposite direction: a declared override must have its part in the archive.
    for (const QString &name : types.overrides) {
        if (!parts.contains(name))
            problems << QStringLiteral("override names a missing part: ") + name;
    }
    return problems;
}
