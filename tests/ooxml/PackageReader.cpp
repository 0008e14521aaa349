/*
 * Reads packages and their XML back so that tests can compare what was written. An archive is
 * loaded whole into a list of entries, from which single parts are picked by name and handed to
 * the XML helpers. These either parse the part with QXmlStreamReader or, for exact markup, cut
 * elements out of the raw bytes. Failures are reported through return values: an empty list or
 * byte array when reading, a non-empty text from the functions that look for problems.
 */
#include "PackageReader.h"

#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened and an empty file both give an empty array.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<ZipEntry> readZipEntries(const QString &zipPath)
{
    QList<ZipEntry> entries;
    QuaZip zip(zipPath);
    if (!zip.open(QuaZip::mdUnzip))
        return entries;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        zip.getCurrentFileInfo(&info);
        QuaZipFile file(&zip);
        ZipEntry entry;
        entry.name = info.name;
        entry.method = info.method;
        entry.flags = info.flags;
        if (file.open(QIODevice::ReadOnly))
            entry.bytes = file.readAll();
        // The CRC of an entry is checked when it is closed after reading, so the error is asked
        // for afterwards. One bad entry empties the whole result, so no test works on half an
        // archive.
        file.close();
        if (file.getZipError() != UNZ_OK)
            return {};
        entries.append(entry);
    }
    return entries;
}

// Names are compared exactly, including case. The first match wins, and a missing entry looks like
// an empty one.
QByteArray entryBytes(const QList<ZipEntry> &entries, const QString &name)
{
    for (const ZipEntry &entry : entries) {
        if (entry.name == name)
            return entry.bytes;
    }
    return QByteArray();
}

namespace {

QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // Error output is merged in so that the tool's own complaint ends up in the returned text.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // This is also false when the program cannot be started, so a tool that is not installed is
    // reported as a problem.
    if (!process.waitForFinished(60000))
        return program + QStringLiteral(" did not finish");
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAll());
    return QString();
}

} // namespace

QString standardUnzipProblems(const QString &zipPath)
{
    QString problems = runTool(QStringLiteral("unzip"), {QStringLiteral("-tq"), zipPath});
    problems += runTool(QStringLiteral("python3"), {QStringLiteral("-m"), QStringLiteral("zipfile"),
                                                    QStringLiteral("-t"), zipPath});
    return problems;
}

QString xmlProblem(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    // The reader stops at the first error, which also ends the loop; a document that breaks off
    // early is an error too.
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() : QString();
}

QStringList attributeValues(const QByteArray &xml, const QString &element, const QString &attribute)
{
    QStringList values;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        // The element is matched with its prefix. One without the attribute adds an empty string,
        // so the list has one value per matching element.
        if (reader.isStartElement() && reader.qualifiedName() == element)
            values.append(reader.attributes().value(attribute).toString());
    }
    return values;
}

QStringList elementOutline(const QByteArray &xml)
{
    QStringList outline;
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        // The depth is raised after use: the root gets no indent, its children two spaces, and
        // each end tag takes one level back.
        if (reader.isStartElement())
            outline.append(QString(2 * depth++, QLatin1Char(' ')) + reader.qualifiedName().toString());
        else if (reader.isEndElement())
            --depth;
    }
    return outline;
}

// Returns the elements as raw bytes in document order. The name must not be nested in itself,
// since an element ends at the first matching end tag.
QList<QByteArray> elementsNamed(const QByteArray &xml, const QByteArray &name)
{
    QList<QByteArray> found;
    qsizetype from = 0;
    while (true) {
        qsizetype start = -1;
        for (qsizetype at = xml.indexOf("<" + name, from); at >= 0; at = xml.indexOf("<" + name, at + 1)) {
            // The character after the name must end it, or "<w:p" would also match "<w:pPr>".
            const char next = at + 1 + name.size() < xml.size() ? xml[at + 1 + name.size()] : '\0';
            if (next == ' ' || next == '>' || next == '/') {
                start = at;
                break;
            }
        }
        if (start < 0)
            return found;
        const qsizetype tagEnd = xml.indexOf('>', start);
        if (tagEnd < 0)
            return found;
        qsizetype stop = tagEnd + 1;
        // A slash before the bracket means the element closes itself, so no end tag is looked for
        // and the slice ends with the start tag.
        if (xml[tagEnd - 1] != '/') {
            const QByteArray end = "</" + name + ">";
            const qsizetype close = xml.indexOf(end, tagEnd);
            if (close < 0)
                return found;
            stop = close + end.size();
        }
        found.append(xml.mid(start, stop - start));
        // The search goes on behind the element just taken, so slices never overlap.
        from = stop;
    }
}
