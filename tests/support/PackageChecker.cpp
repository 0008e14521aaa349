/*
 * Judges a zip package from its bytes and returns the problems as text; an empty list means it
 * passed. The zip records are read here directly, with zlib used for deflate and CRC-32. Entries
 * are listed from the central directory and unpacked, then checked either as an EPUB book, when
 * one is named "mimetype", or as an Office package with content types and relationships. The steps
 * append to one shared problem list and go on where they can, so a single run may report several
 * faults. The set of part names must be complete before any reference is looked up in it.
 */
#include "PackageChecker.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QUrl>
#include <QXmlStreamReader>

#include <zlib.h>

namespace {

// The values are what le32 gives for the bytes in the file: "PK" 03 04 is 50 4B 03 04, read low
// byte first as 0x04034b50.
constexpr quint32 localSignature = 0x04034b50;
constexpr quint32 centralSignature = 0x02014b50;
constexpr quint32 endSignature = 0x06054b50;
// These sizes cover only the fixed part of each record. Names, extra fields and comments of
// varying length follow it.
constexpr int localHeaderSize = 30;
constexpr int centralHeaderSize = 46;
constexpr int endRecordSize = 22;

// Goes through unsigned char, since a plain char may be signed and a byte such as 0xFF would then
// spread into the upper bits. There is no range check: the caller must know that two bytes exist
// at this position.
quint32 le16(const QByteArray &bytes, qsizetype at)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8;
}

// Joins two halves, low one first: 50 4B 03 04 gives 0x4B50 | 0x0403 << 16. The caller must know
// that four bytes exist.
quint32 le32(const QByteArray &bytes, qsizetype at)
{
    return le16(bytes, at) | le16(bytes, at + 2) << 16;
}

// One record of the central directory. Its values serve as the reference against which the local
// header and the unpacked data are compared; localOffset counts from the start of the archive.
struct CentralEntry
{
    QString name;
    quint32 flags = 0;
    quint32 method = 0;
    quint32 crc = 0;
    quint32 compressedSize = 0;
    quint32 size = 0;
    quint32 localOffset = 0;
};

// Raw deflate data to bytes; null on a damaged stream.
QByteArray inflateRaw(const QByteArray &data, quint32 expectedSize)
{
    // The spare byte exposes a stream that is too long. One byte more than expected fits and fails
    // the caller's size comparison; anything longer leaves the stream unfinished and gives null.
    // It also keeps the buffer from being empty when the size is 0.
    QByteArray out(qsizetype(expectedSize) + 1, Qt::Uninitialized);
    z_stream stream{};
    // Negative window bits tell zlib to expect bare deflate data, because zip entries carry no
    // zlib header or checksum.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return QByteArray();
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    // All input and all output space are given at once, so a sound stream ends in this one call.
    // Any other status means it is cut short, damaged or larger than the directory says.
    const int status = inflate(&stream, Z_FINISH);
    const qsizetype produced = out.size() - stream.avail_out;
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return QByteArray();
    out.truncate(produced);
    return out;
}

// The record sits at the end of the file but may be followed by a comment of up to 65535 bytes, so
// the search runs backwards from the last place it fits. An archive shorter than 22 bytes skips
// the loop and gives -1.
qsizetype findEndRecord(const QByteArray &archive)
{
    for (qsizetype at = archive.size() - endRecordSize; at >= 0 && at >= archive.size() - endRecordSize - 65535;
         --at) {
        // The comment length must lead exactly to the end of the file, which rules out most chance
        // matches of the signature inside a comment.
        if (le32(archive, at) == endSignature && at + endRecordSize + le16(archive, at + 20) == archive.size())
            return at;
    }
    return -1;
}

QList<CentralEntry> readCentralDirectory(const QByteArray &archive, QStringList &problems)
{
    QList<CentralEntry> entries;
    const qsizetype end = findEndRecord(archive);
    if (end < 0) {
        problems << QStringLiteral("no end of central directory record");
        return entries;
    }
    const quint32 count = le16(archive, end + 10);
    const quint32 directorySize = le32(archive, end + 12);
    const quint32 directoryOffset = le32(archive, end + 16);
    // The entry count for this disk must equal the total, and the directory must stop where the
    // end record starts: offset 1000 and size 200 require the record at 1200. The cast widens the
    // sum, which could wrap in 32 bits.
    if (le16(archive, end + 8) != count || qsizetype(directoryOffset) + directorySize != end) {
        problems << QStringLiteral("end record does not match the central directory");
        return entries;
    }
    qsizetype at = directoryOffset;
    for (quint32 i = 0; i < count; ++i) {
        // The range is tested before the signature is read. The limit is the end record rather
        // than the file size, so no entry can reach into that record. Entries read before the
        // damage are still returned and checked.
        if (at + centralHeaderSize > end || le32(archive, at) != centralSignature) {
            problems << QStringLiteral("central directory entry %1 is damaged").arg(i);
            return entries;
        }
        CentralEntry entry;
        entry.flags = le16(archive, at + 8);
        entry.method = le16(archive, at + 10);
        entry.crc = le32(archive, at + 16);
        entry.compressedSize = le32(archive, at + 20);
        entry.size = le32(archive, at + 24);
        const quint32 nameLength = le16(archive, at + 28);
        const quint32 extraLength = le16(archive, at + 30);
        const quint32 commentLength = le16(archive, at + 32);
        entry.localOffset = le32(archive, at + 42);
        entry.name = QString::fromUtf8(archive.mid(at + centralHeaderSize, nameLength));
        entries.append(entry);
        // The three lengths come from the file. If they are too large the position passes the end,
        // which the test in the next round or the comparison after the loop reports.
        at += centralHeaderSize + nameLength + extraLength + commentLength;
    }
    if (at != end)
        problems << QStringLiteral("central directory size does not match its entries");
    return entries;
}

// The entry's bytes after checking its local header, method, size and CRC.
QByteArray readEntryData(const QByteArray &archive, const CentralEntry &entry, QStringList &problems)
{
    const QString &name = entry.name;
    const qsizetype at = entry.localOffset;
    // The offset comes from the file, so it is checked against the size before any field of the
    // header is read.
    if (at + localHeaderSize > archive.size() || le32(archive, at) != localSignature) {
        problems << name + QStringLiteral(": no local header at its offset");
        return QByteArray();
    }
    // The lengths are taken from the local header, because its extra field may differ in length
    // from the one in the central directory. The data position depends on them.
    const quint32 nameLength = le16(archive, at + 26);
    const quint32 extraLength = le16(archive, at + 28);
    if (QString::fromUtf8(archive.mid(at + localHeaderSize, nameLength)) != name)
        problems << name + QStringLiteral(": local header names another entry");
    if (le16(archive, at + 8) != entry.method || le16(archive, at + 6) != entry.flags)
        problems << name + QStringLiteral(": local header method or flags differ from the central directory");
    // With bit 3 set, the CRC and sizes follow the data in a descriptor and the local header need
    // not hold them, so the comparison is left out. The directory values are used in either case.
    const bool descriptor = entry.flags & 0x8;
    if (!descriptor && (le32(archive, at + 14) != entry.crc || le32(archive, at + 18) != entry.compressedSize
                        || le32(archive, at + 22) != entry.size))
        problems << name + QStringLiteral(": local header CRC or sizes differ from the central directory");
    if (entry.flags & 0x1)
        problems << name + QStringLiteral(": encrypted");
    const qsizetype dataStart = at + localHeaderSize + nameLength + extraLength;
    // Without this test mid would quietly return fewer bytes, and the cause would show up only as
    // a size or CRC problem.
    if (dataStart + qsizetype(entry.compressedSize) > archive.size()) {
        problems << name + QStringLiteral(": data runs past the end of the archive");
        return QByteArray();
    }
    const QByteArray data = archive.mid(dataStart, entry.compressedSize);
    QByteArray bytes;
    // Method 0 is stored and 8 is deflate. Any other method leaves the bytes empty, so the size
    // and CRC comparisons below may add their own messages.
    if (entry.method == 0)
        bytes = data;
    else if (entry.method == 8)
        bytes = inflateRaw(data, entry.size);
    else
        problems << name + QStringLiteral(": compression method %1").arg(entry.method);
    if (entry.method == 8 && bytes.isNull() && entry.size > 0) {
        problems << name + QStringLiteral(": deflate stream is damaged");
        return QByteArray();
    }
    // For a stored entry this also catches a compressed size that differs from the plain size.
    if (quint32(bytes.size()) != entry.size)
        problems << name + QStringLiteral(": %1 bytes, the directory says %2").arg(bytes.size()).arg(entry.size);
    // The CRC covers the unpacked bytes, not the compressed ones, and is 0 for an empty entry.
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size())));
    if (crc != entry.crc)
        problems << name + QStringLiteral(": CRC-32 mismatch");
    return bytes;
}

// Returns an empty string for sound XML. UTF-8 is checked apart from the parse, because the reader
// follows the encoding a document declares and would accept, for example, a part correctly written
// in Latin-1.
QString xmlProblem(const QByteArray &xml)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder works only when its result is converted to a string, so this assignment must
    // come before hasError is asked.
    const QString text = utf8(xml);
    if (utf8.hasError() || (text.isEmpty() && !xml.isEmpty()))
        return QStringLiteral("not valid UTF-8");
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() : QString();
}

struct ContentTypes
{
    QHash<QString, QString> defaults; // lower-case extension -> type
    QHash<QString, QString> overrides; // lower-case part name with "/" -> type
};

ContentTypes readContentTypes(const QByteArray &xml)
{
    ContentTypes types;
    QXmlStreamReader reader(xml);
    // Broken XML ends the loop with what was read so far. The error itself is reported when
    // checkPackage parses the same part again.
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const auto attributes = reader.attributes();
        // Elements are matched by local name, so a namespace prefix makes no difference. Keys are
        // stored in lower case because contentTypeOf looks them up that way, and a later duplicate
        // replaces an earlier one.
        if (reader.name() == QLatin1String("Default"))
            types.defaults.insert(attributes.value(QLatin1String("Extension")).toString().toLower(),
                                  attributes.value(QLatin1String("ContentType")).toString());
        else if (reader.name() == QLatin1String("Override"))
            types.overrides.insert(attributes.value(QLatin1String("PartName")).toString().toLower(),
                                   attributes.value(QLatin1String("ContentType")).toString());
    }
    return types;
}

// An override for the exact part wins over the default for its extension. "word/document.xml" is
// first looked up as "/word/document.xml" and only then by "xml". An empty result means that no
// type is declared.
QString contentTypeOf(const ContentTypes &types, const QString &partName)
{
    const QString key = QLatin1Char('/') + partName.toLower();
    if (types.overrides.contains(key))
        return types.overrides.value(key);
    const qsizetype slash = partName.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = partName.lastIndexOf(QLatin1Char('.'));
    // A dot before the last slash belongs to a folder, as in "a.b/c". With neither present both
    // are -1, which also counts as no extension. In "_rels/.rels" the dot comes after the slash,
    // so the extension is "rels".
    if (dot <= slash)
        return QString();
    return types.defaults.value(partName.mid(dot + 1).toLower());
}

// Either the name or the type is enough, so a part with another extension is still parsed when its
// type ends in "+xml".
bool isXmlPart(const QString &name, const QString &contentType)
{
    return name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)
           || name.endsWith(QLatin1String(".rels"), Qt::CaseInsensitive) || contentType.endsWith(QLatin1String("xml"));
}

// "word/_rels/document.xml.rels" -> "word/"; "_rels/.rels" -> "".
QString relationshipBase(const QString &relsName)
{
    const qsizetype marker = relsName.lastIndexOf(QLatin1String("_rels/"));
    return relsName.left(marker);
}

// The part name a target refers to, with "." and ".." resolved; empty when
// it climbs above the package root.
QString resolveTarget(const QString &base, const QString &target)
{
    // A leading slash means the package root; other targets start from the base. With base
    // "word/", "../media/a.png" becomes "media/a.png", and one more ".." would find no folder left
    // to remove.
    const QString joined = target.startsWith(QLatin1Char('/')) ? target.mid(1) : base + target;
    QStringList parts;
    for (const QString &segment : joined.split(QLatin1Char('/'))) {
        if (segment == QLatin1String("..")) {
            if (parts.isEmpty())
                return QString();
            parts.removeLast();
        } else if (!segment.isEmpty() && segment != QLatin1String(".")) {
            parts.append(segment);
        }
    }
    return parts.join(QLatin1Char('/'));
}

void checkRelationships(const QString &relsName, const QByteArray &xml, const QSet<QString> &partNames,
                        QStringList &problems)
{
    const QString base = relationshipBase(relsName);
    QSet<QString> ids;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != QLatin1String("Relationship"))
            continue;
        const auto attributes = reader.attributes();
        const QString id = attributes.value(QLatin1String("Id")).toString();
        const QString target = attributes.value(QLatin1String("Target")).toString();
        // An Id has to be unique within its own file only, so the set starts empty for each
        // relationship part.
        if (id.isEmpty() || ids.contains(id))
            problems << relsName + QStringLiteral(": missing or repeated Id \"%1\"").arg(id);
        ids.insert(id);
        if (attributes.value(QLatin1String("Type")).isEmpty())
            problems << relsName + QStringLiteral(": relationship %1 has no Type").arg(id);
        // External targets lie outside the package and are not looked up. The Id and Type checks
        // come earlier, so they apply to these relationships too.
        if (attributes.value(QLatin1String("TargetMode")) == QLatin1String("External"))
            continue;
        const QString part = resolveTarget(base, target);
        // The set holds lower-case names, so the target is lowered as well. A target that climbs
        // out of the package resolves to an empty string and is reported here.
        if (!partNames.contains(part.toLower()))
            problems << relsName + QStringLiteral(": target \"%1\" of %2 is not in the package").arg(target, id);
    }
}

// The compression method is kept with the unpacked bytes because the EPUB check has to know
// whether the first entry was stored.
struct CheckedEntry
{
    QString name;
    QByteArray bytes;
    quint32 method = 0;
};

QList<CheckedEntry> readCheckedEntries(const QByteArray &archive, QStringList &problems)
{
    QList<CheckedEntry> entries;
    QSet<QString> seen;
    for (const CentralEntry &entry : readCentralDirectory(archive, problems)) {
        // Folder entries, backslashes and leading slashes are reported, but the entry is still
        // unpacked and kept for the later checks.
        if (entry.name.endsWith(QLatin1Char('/')) || entry.name.contains(QLatin1Char('\\'))
            || entry.name.startsWith(QLatin1Char('/')))
            problems << entry.name + QStringLiteral(": not a part name");
        // Names that differ only in case count as the same, so "A.xml" after "a.xml" is a repeat.
        if (seen.contains(entry.name.toLower()))
            problems << entry.name + QStringLiteral(": repeated");
        seen.insert(entry.name.toLower());
        entries.append({entry.name, readEntryData(archive, entry, problems), entry.method});
    }
    return entries;
}

// Compares names with their case, unlike the part name set. The pointer leads into the list and
// holds only while the list is unchanged.
const CheckedEntry *findEntry(const QList<CheckedEntry> &entries, const QString &name)
{
    for (const CheckedEntry &entry : entries) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

// The values of one attribute of every element with that local name.
QStringList attributeValues(const QByteArray &xml, const char *element, const char *attribute)
{
    QStringList values;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        // An element without the attribute adds an empty string, so the caller sees it instead of
        // silently missing it.
        if (reader.isStartElement() && reader.name() == QLatin1String(element))
            values << reader.attributes().value(QLatin1String(attribute)).toString();
    }
    return values;
}

// An EPUB book: "mimetype" first and stored, the container naming a package
// document that exists, every manifest item present, every XML part sound.
void checkEpub(const QList<CheckedEntry> &entries, const QSet<QString> &partNames, QStringList &problems)
{
    // The list cannot be empty: the caller gets here only after finding an entry named "mimetype".
    // The bytes must match exactly, so even a line break after the type fails.
    const CheckedEntry &first = entries.first();
    if (first.name != QLatin1String("mimetype") || first.method != 0 || first.bytes != "application/epub+zip")
        problems << QStringLiteral("mimetype is not the first entry, stored, holding application/epub+zip");
    const CheckedEntry *container = findEntry(entries, QStringLiteral("META-INF/container.xml"));
    // The container is the only way to the package documents, so the checks stop here without it.
    if (!container) {
        problems << QStringLiteral("no META-INF/container.xml");
        return;
    }
    for (const CheckedEntry &entry : entries) {
        const QString suffix = QFileInfo(entry.name).suffix().toLower();
        if (suffix == QLatin1String("xml") || suffix == QLatin1String("opf") || suffix == QLatin1String("ncx")
            || suffix == QLatin1String("xhtml")) {
            const QString problem = xmlProblem(entry.bytes);
            if (!problem.isEmpty())
                problems << entry.name + QStringLiteral(": ") + problem;
        }
    }
    // A container may name several package documents, and each one is checked. A missing one is
    // reported and the rest still get their turn.
    for (const QString &opfPath : attributeValues(container->bytes, "rootfile", "full-path")) {
        const CheckedEntry *opf = findEntry(entries, opfPath);
        if (!opf) {
            problems << QStringLiteral("package document \"%1\" is not in the book").arg(opfPath);
            continue;
        }
        // Keeps the folder with its slash: "OEBPS/content.opf" gives "OEBPS/". Without a slash the
        // index is -1, so the length is 0 and the base is empty.
        const QString base = opfPath.left(opfPath.lastIndexOf(QLatin1Char('/')) + 1);
        for (const QString &href : attributeValues(opf->bytes, "item", "href")) {
            // Manifest references are percent-encoded while entry names are not: "my%20page.xhtml"
            // must be looked up as "my page.xhtml".
            const QString target = QUrl::fromPercentEncoding(href.toUtf8());
            if (!partNames.contains(resolveTarget(base, target).toLower()))
                problems << opfPath + QStringLiteral(": manifest item \"%1\" is not in the book").arg(href);
        }
    }
}

} // namespace

QStringList checkPackage(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + path};
    QStringList problems;
    const QList<CheckedEntry> entries = readCheckedEntries(file.readAll(), problems);
    // A damaged archive has already left a message, so this one is for a well-formed archive with
    // no entries.
    if (entries.isEmpty() && problems.isEmpty())
        problems << QStringLiteral("no parts");

    // All names are collected before any part is checked, since a relationship may point to an
    // entry later in the archive.
    QSet<QString> partNames;
    QByteArray contentTypesXml;
    for (const CheckedEntry &entry : entries) {
        partNames.insert(entry.name.toLower());
        if (entry.name == QLatin1String("[Content_Types].xml"))
            contentTypesXml = entry.bytes;
    }
    // The entry counts at any position. A book that has it in the wrong place is thus judged by
    // the EPUB rules, which report the misplacement.
    if (findEntry(entries, QStringLiteral("mimetype"))) {
        checkEpub(entries, partNames, problems);
        return problems;
    }
    if (contentTypesXml.isNull())
        problems << QStringLiteral("no [Content_Types].xml");
    // With no content types part the tables stay empty, and every other entry is then reported as
    // having no type.
    const ContentTypes types = readContentTypes(contentTypesXml);

    for (const CheckedEntry &entry : entries) {
        const bool isContentTypes = entry.name == QLatin1String("[Content_Types].xml");
        // The content types part does not list itself. The stand-alone value "xml" keeps it from
        // being reported as untyped and still sends it through the XML check.
        const QString contentType = isContentTypes ? QStringLiteral("xml") : contentTypeOf(types, entry.name);
        if (contentType.isEmpty())
            problems << entry.name + QStringLiteral(": no content type");
        if (!isXmlPart(entry.name, contentType))
            continue;
        const QString problem = xmlProblem(entry.bytes);
        if (!problem.isEmpty()) {
            problems << entry.name + QStringLiteral(": ") + problem;
            // Relationships are read only from XML that parsed, so a broken part gives one message
            // and no doubtful ones after it.
            continue;
        }
        if (entry.name.endsWith(QLatin1String(".rels")))
            checkRelationships(entry.name, entry.bytes, partNames, problems);
    }
    return problems;
}
