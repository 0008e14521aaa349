// The word-processing writer: the exact XML of its parts for small models
// built in code, the package's parts and relationships, and failed saves.

#include "DocFixtures.h"
#include "DocxWriter.h"
#include "PackageReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct SavedDocx
{
    QTemporaryDir temp;
    QList<ZipEntry> entries;
    int result = 0;
    QByteArray part(const char *name) const { return entryBytes(entries, QString::fromLatin1(name)); }
    QStringList names() const
    {
        QStringList list;
        for (const ZipEntry &e : entries)
            list << e.name;
        return list;
    }
};

// Saves the writer into a fresh folder and reads the package back.
void save(CDocxWriter &writer, SavedDocx &saved)
{
    const QString path = saved.temp.filePath(QStringLiteral("out.docx"));
    saved.result = writer.Save(path);
    saved.entries = readZipEntries(path);
}

// The text between the first start tag of element and its end tag.
QByteArray firstElement(const QByteArray &xml, const QByteArray &element)
{
    const int start = xml.indexOf("<" + element + ">") >= 0 ? xml.indexOf("<" + element + ">")
                                                              : xml.indexOf("<" + element + " ");
    if (start < 0)
        return {};
    const QByteArray end = "</" + element + ">";
    const int stop = xml.indexOf(end, start);
    return stop < 0 ? QByteArray() : xml.mid(start, stop + end.size() - start);
}

QByteArray body(const QByteArray &document)
{
    const QByteArray open = "<w:body>";
    const int start = document.indexOf(open);
    const int stop = document.indexOf("</w:body>");
    return document.mid(start + open.size(), stop - start - open.size());
}

} // namespace

TEST(DocxWriter, DumpForInspection)
{
    QTemporaryDir temp;
    CDocxWriter writer;
    ASSERT_TRUE(writer.Begin(2, temp.path()));
    ASSERT_TRUE(writer.SetPageSize(1, 300, 2480, 3508));
    const QList<DocLine> lines{makeLine({makeSpan(QStringLiteral("  "), 0, 0, 50, 50, 10.0f)}),
                               makeLine({makeSpan(QStringLiteral("x"), 20, 60, 50, 100, 12.0f)})};
    ASSERT_TRUE(writer.AddTextFlow(lines, cellPerLine(lines), DocBox{0, 0, 2480, 3508}, true));
    ASSERT_TRUE(writer.AddTextBox(lines, cellPerLine(lines), 0, 1440, 2880, 2160));
    const QString png = temp.filePath(QStringLiteral("p.png"));
    ASSERT_TRUE(writePng(png));
    ASSERT_TRUE(writer.AddPicture(png, DocBox{0, 0, 100, 100}, 300, false));
    ASSERT_TRUE(writer.SetPageSize(2, 300, 3508, 2480));
    SavedDocx saved;
    save(writer, saved);
    EXPECT_EQ(saved.result, 1);
    qDebug("%s", saved.names().join(' ').toUtf8().constData());
    for (const char *p : {"word/document.xml", "word/styles.xml", "word/_rels/document.xml.rels", "[Content_Types].xml"})
        qDebug("%s\n%s\n", p, saved.part(p).constData());
}
