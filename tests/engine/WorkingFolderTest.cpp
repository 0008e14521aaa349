/*
 * Checks the process's private working folder and the two steps a picture passes before
 * recognition: reading kind and size from its header, and copying it to a working name. The folder
 * tests use the real file system and environment, with changed variables put back by a scope
 * guard. The picture tests build small files or bare headers in memory and run them through tables
 * whose row name is printed on failure. The first test removes the shared working folder and asks
 * for it again, so a path obtained earlier in the process is stale afterwards.
 */
#include "Converter.h"
#include "RecognitionInput.h"
#include "WorkingFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Sets an environment variable for the lifetime of one object. The destructor restores the old
// state, so a failed expectation or an early return cannot leak the change into later tests.
class EnvironmentOverride {
public:
    // The old value and the set flag are read in the initialiser list, before the body overwrites
    // the variable. The flag is needed because qgetenv() alone gives an empty result both for an
    // unset variable and for one set to nothing.
    EnvironmentOverride(const char *name, const QByteArray &value) : m_name(name), m_old(qgetenv(name)),
        m_wasSet(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentOverride()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // The pointer is kept without copying the text, so the name must outlive the object; the tests
    // pass string literals.
    const char *m_name;
    QByteArray m_old;
    bool m_wasSet;
};

} // namespace

TEST(WorkingFolder, IsPrivateToTheProcessAndRemovedWithEverythingInIt)
{
    const QString folder = workfolder::path();
    ASSERT_FALSE(folder.isEmpty()) << qPrintable(workfolder::creationError());
    EXPECT_EQ(Converter::temporaryFolder(), folder);
    // The trailing slash is part of the contract: names are appended below by plain concatenation,
    // without a separator.
    EXPECT_TRUE(folder.endsWith(u'/'));
    EXPECT_FALSE(folder.contains(QStringLiteral("pdf_convert")));
    // Mode 0700: nothing for the group or others.
    EXPECT_EQ(QFileInfo(folder).permissions() & 0x0077, QFileDevice::Permissions());
    EXPECT_TRUE(QFileInfo(folder).permissions() & QFileDevice::WriteOwner);
    EXPECT_EQ(workfolder::path(), folder); // the same folder for the whole process

    // Two nested levels with a file at the bottom, so remove() has to recurse; a plain rmdir would
    // fail on a folder that is not empty.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("parts/word")));
    QFile part(folder + QStringLiteral("parts/word/document.xml"));
    ASSERT_TRUE(part.open(QIODevice::WriteOnly));
    part.close();
    workfolder::remove();
    EXPECT_FALSE(QFileInfo::exists(folder));
    // After remove() the next path() call makes a new folder under another name instead of handing
    // out the deleted one.
    const QString next = workfolder::path();
    EXPECT_NE(next, folder);
    EXPECT_TRUE(QFileInfo(next).isDir());
}

// Emptying never follows a link: the files a link points to survive, the
// link itself goes.
TEST(WorkingFolder, RemovalNeverFollowsLinks)
{
    QTemporaryDir outside;
    QTemporaryDir working;
    const QString precious = outside.filePath(QStringLiteral("precious.txt"));
    QFile file(precious);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    ASSERT_TRUE(QFile::link(outside.path(), working.filePath(QStringLiteral("folder-link"))));
    ASSERT_TRUE(QFile::link(precious, working.filePath(QStringLiteral("file-link"))));
    ASSERT_TRUE(QDir().mkpath(working.filePath(QStringLiteral("sub"))));
    // A link one level down checks that the recursion into real subfolders treats links the same
    // way as the top level does.
    ASSERT_TRUE(QFile::link(outside.path(), working.filePath(QStringLiteral("sub/deeper-link"))));

    EXPECT_TRUE(workfolder::removeContents(working.path()));
    // Hidden and System widen the listing, so that dot files and dangling links left behind would
    // also count as content.
    EXPECT_TRUE(QDir(working.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    EXPECT_TRUE(QFileInfo::exists(precious));
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files), QStringList{QStringLiteral("precious.txt")});
}

// A variable naming a missing folder must not put the folder at the root.
TEST(WorkingFolder, BaseFolderFallsBackToTheSystemsFolder)
{
    QTemporaryDir usable;
    // A missing runtime folder gives way to TMPDIR, and when neither is usable the answer is /tmp.
    // Empty and relative values count as unusable, just like missing folders.
    const struct {
        QByteArray runtime;
        QByteArray tmpdir;
        QString expected;
    } cases[] = {
        {usable.path().toLocal8Bit(), "/no/such/folder", usable.path()},
        {"/no/such/runtime", usable.path().toLocal8Bit(), usable.path()},
        {"/no/such/runtime", "/no/such/folder", QStringLiteral("/tmp")},
        {"", "", QStringLiteral("/tmp")},
        {"relative/runtime", "relative/tmp", QStringLiteral("/tmp")},
    };
    for (const auto &c : cases) {
        // Both guards live for one iteration, so each row starts from the original environment.
        const EnvironmentOverride runtime("XDG_RUNTIME_DIR", c.runtime);
        const EnvironmentOverride tmpdir("TMPDIR", c.tmpdir);
        // The expected answer changes between rows within one process, so baseFolder() has to look
        // at the environment on each call and cannot cache its first result.
        EXPECT_EQ(workfolder::baseFolder(), c.expected) << c.runtime.constData() << ' ' << c.tmpdir.constData();
    }
}

namespace {

QByteArray pictureBytes(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A little-endian TIFF header with one directory giving width and height
// (no pixel data: only the header is read).
QByteArray tiffBytes(quint32 width, quint32 height)
{
    // The explicit length keeps the zero bytes, at which a plain C string would end. The last four
    // bytes hold the offset 8, which places the directory right after this header.
    QByteArray bytes("II*\0\x08\0\0\0", 8);
    const auto append16 = [&bytes](quint16 v) { bytes.append(char(v & 0xff)).append(char(v >> 8)); };
    const auto append32 = [&](quint32 v) { append16(quint16(v & 0xffff)); append16(quint16(v >> 16)); };
    append16(2);
    // An entry takes 12 bytes: tag, type, count and value in 2 + 2 + 4 + 4. The whole result is 8
    // + 2 + 24 + 4 = 38 bytes, so cutting it to 10 leaves the entry count but no entries.
    append16(256); append16(4); append32(1); append32(width);
    append16(257); append16(4); append32(1); append32(height);
    append32(0);
    return bytes;
}

// The first bytes of a WebP file whose first chunk is `chunk` with the
// given payload (only the header is read).
QByteArray webpBytes(const char *chunk, const QByteArray &payload)
{
    QByteArray bytes("RIFF\0\0\0\0WEBP", 12);
    // Chunk names are exactly four characters, which is why the lossy one is passed with a
    // trailing space. The payload starts at offset 12 + 8 = 20.
    bytes.append(chunk, 4).append("\0\0\0\0", 4).append(payload);
    return bytes.leftJustified(40, '\0');
}

// Takes the bytes by value because QBuffer needs a modifiable array that lives as long as the
// buffer.
ocr::PictureHeader headerOf(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ocr::readPictureHeader(buffer);
}

} // namespace

TEST(RecognitionInput, HeaderGivesTheDeclaredSizeWithoutDecoding)
{
    // Width and height differ, so a reader that swaps them is caught.
    QImage small(37, 21, QImage::Format_RGB32);
    small.fill(Qt::white);
    QByteArray png = pictureBytes(small, "PNG");
    // The same PNG declaring 20000 x 20000 pixels: only the header is read.
    QByteArray hugePng = png;
    // A PNG has an 8-byte signature, then chunk length and type, so the big-endian width sits at
    // offset 16 and the height at 20. The chunk's checksum is not updated, so the reader must
    // accept the size without verifying it. Calling data() detaches the copy and leaves png as it
    // was.
    qToBigEndian<quint32>(20000, hugePng.data() + 16);
    qToBigEndian<quint32>(20000, hugePng.data() + 20);
    // Rows of kind Unknown expect a size of 0 x 0. The cut PNG keeps 20 bytes: the width is
    // complete but the height is gone, and no half-read size may come out. In the lossless WebP
    // the bytes 3f c1 2c 00 read as 0x2cc13f; the low 14 bits are 319 and the next 14 are 179,
    // each stored as the size minus one.
    const struct {
        const char *name;
        QByteArray bytes;
        ocr::PictureKind kind;
        qint64 width;
        qint64 height;
    } cases[] = {
        {"png", png, ocr::PictureKind::Png, 37, 21},
        {"huge png", hugePng, ocr::PictureKind::Png, 20000, 20000},
        {"jpeg", pictureBytes(small, "JPEG"), ocr::PictureKind::Jpeg, 37, 21},
        {"bmp", pictureBytes(small, "BMP"), ocr::PictureKind::Bmp, 37, 21},
        {"tiff", tiffBytes(640, 480), ocr::PictureKind::Tiff, 640, 480},
        {"gif", QByteArray("GIF89a\x40\x01\xb4\0\0\0", 12), ocr::PictureKind::Gif, 320, 180},
        {"pbm", pictureBytes(small, "PBM"), ocr::PictureKind::Pnm, 37, 21},
        {"ppm", pictureBytes(small, "PPM"), ocr::PictureKind::Pnm, 37, 21},
        {"pgm with comments", QByteArray("P5\n# made by hand\n#\n 640\t480 255\n"), ocr::PictureKind::Pnm, 640, 480},
        {"pnm without height", QByteArray("P6 640"), ocr::PictureKind::Unknown, 0, 0},
        {"pnm with junk", QByteArray("P2 640 x 480"), ocr::PictureKind::Unknown, 0, 0},
        // Lossy: frame tag, start code, 14-bit width 320 and height 180.
        {"webp lossy", webpBytes("VP8 ", QByteArray("\0\0\0\x9d\x01\x2a\x40\x01\xb4\0", 10)),
         ocr::PictureKind::WebP, 320, 180},
        // Lossless: signature, then 319 and 179 packed in 14 bits each.
        {"webp lossless", webpBytes("VP8L", QByteArray("\x2f\x3f\xc1\x2c\0", 5)), ocr::PictureKind::WebP, 320, 180},
        // Extended: flags, then 319 and 179 in 24 bits each.
        {"webp extended", webpBytes("VP8X", QByteArray("\0\0\0\0\x3f\x01\0\xb3\0\0", 10)),
         ocr::PictureKind::WebP, 320, 180},
        {"riff without webp", QByteArray("RIFF\0\0\0\0WAVEfmt ").leftJustified(40, '\0'), ocr::PictureKind::Unknown,
         0, 0},
        {"text", QByteArray("this is no picture"), ocr::PictureKind::Unknown, 0, 0},
        {"cut png", png.left(20), ocr::PictureKind::Unknown, 0, 0},
        {"jpeg without frame", QByteArray("\xff\xd8\xff\xd9", 4), ocr::PictureKind::Unknown, 0, 0},
        {"tiff without directory", tiffBytes(640, 480).left(10), ocr::PictureKind::Unknown, 0, 0},
        {"empty", QByteArray(), ocr::PictureKind::Unknown, 0, 0},
    };
    for (const auto &c : cases) {
        const ocr::PictureHeader header = headerOf(c.bytes);
        EXPECT_EQ(header.kind, c.kind) << c.name;
        EXPECT_EQ(header.width, c.width) << c.name;
        EXPECT_EQ(header.height, c.height) << c.name;
    }
}

TEST(RecognitionInput, CopyRefusesLinksSpecialFilesHugeAndForeignPictures)
{
    QTemporaryDir dir;
    // Writes a file into the test's folder and returns its full path. The QFile closes on return,
    // so the bytes are on disk before the path is used.
    const auto write = [&dir](const char *name, const QByteArray &bytes) {
        QFile file(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    QImage small(8, 8, QImage::Format_RGB32);
    small.fill(Qt::white);
    QByteArray huge = pictureBytes(small, "PNG");
    qToBigEndian<quint32>(20000, huge.data() + 16);
    qToBigEndian<quint32>(20000, huge.data() + 20);
    // Sides whose product no 64-bit integer holds (found by fuzzing).
    QByteArray vast = huge;
    // The square of this side is about 1.26e19, above the signed 64-bit limit of about 9.22e18, so
    // a size check that multiplies in qint64 would overflow. The row still expects "too large".
    qToBigEndian<quint32>(3553874899u, vast.data() + 16);
    qToBigEndian<quint32>(3553874899u, vast.data() + 20);
    const QString good = write("good.png", pictureBytes(small, "PNG"));

    // Someone else's file behind a link at the copy's name keeps its mode and bytes.
    const QString target = write("target.txt", "not yours");
    // Read permission for others is set on purpose: a copy that followed the link and tightened
    // the mode would visibly clear it.
    ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    const QString planted = dir.filePath(QStringLiteral("planted.png"));
    ASSERT_TRUE(QFile::link(target, planted));

    // Sources that are no readable picture give ConvCannotOpen; a recognised picture that is too
    // large, or a copy that cannot be made, gives ConvFailed. The device row needs a check of the
    // file type, since /dev/zero never reaches an end.
    const struct {
        const char *name;
        QString source;
        QString copy;
        int result;
        const char *message;
    } cases[] = {
        {"good", good, dir.filePath(QStringLiteral("copy1.png")), ConvSucceeded, ""},
        {"planted link", good, planted, ConvFailed, "working copy"},
        {"huge", write("huge.png", huge), dir.filePath(QStringLiteral("copy2.png")), ConvFailed, "too large"},
        {"vast", write("vast.png", vast), dir.filePath(QStringLiteral("copy7.png")), ConvFailed, "too large"},
        {"text", write("text.png", "no picture"), dir.filePath(QStringLiteral("copy3.png")), ConvCannotOpen, "not a PNG"},
        {"folder", dir.path(), dir.filePath(QStringLiteral("copy4.png")), ConvCannotOpen, "not a regular file"},
        {"device", QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("copy5.png")), ConvCannotOpen,
         "not a regular file"},
        {"missing", dir.filePath(QStringLiteral("missing.png")), dir.filePath(QStringLiteral("copy6.png")),
         ConvCannotOpen, "no such file"},
    };
    for (const auto &c : cases) {
        QString error;
        EXPECT_EQ(ocr::copyPictureForRecognition(c.source, c.copy, error), c.result) << c.name;
        EXPECT_TRUE(error.contains(QLatin1String(c.message))) << c.name << ": " << qPrintable(error);
        // A refused picture must leave no file at the copy's name. The planted name is exempt
        // because the link and its target existed before the call.
        if (c.result != ConvSucceeded && c.copy != planted) {
            EXPECT_FALSE(QFileInfo::exists(c.copy)) << c.name;
        }
    }
    QFile copied(dir.filePath(QStringLiteral("copy1.png")));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    // Encoding the same image again serves as the reference, so the copy must match the source
    // byte for byte.
    EXPECT_EQ(copied.readAll(), pictureBytes(small, "PNG"));
    // Qt's permission flags use hexadecimal digits: 0x0070 covers the group and 0x0007 others, so
    // a zero result means neither has access.
    EXPECT_EQ(copied.permissions() & 0x0077, QFileDevice::Permissions());
    EXPECT_EQ(QFileInfo(target).permissions() & 0x0077, QFileDevice::ReadOther);
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("not yours"));
}
