/*
 * Decides whether a picture file may go to the recogniser and makes the private copy it works on.
 * readPictureHeader reads the first 32 bytes, picks a format by its signature and hands over to
 * that format's parser; PNG, BMP, GIF and WebP need just those bytes, while JPEG, TIFF and PNM go
 * back to the device. A parser answers damage with an empty PictureHeader.
 * copyPictureForRecognition rests on this: it refuses bad or oversized sources before it creates a
 * file, then rewinds the source, because parsing has moved its position, and copies the bytes
 * unchanged.
 */
#include "RecognitionInput.h"

#include "ConvRecords.h"
#include "PictureEnlarger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QtEndian>

#include <cstring>

namespace ocr {

namespace {

// A multi-page TIFF with more directories than this is treated as damaged.
constexpr int kMaxTiffPages = 10000;

// A short read counts as failure, so the parsers never interpret bytes that the device did not
// deliver.
bool readAt(QIODevice &device, qint64 offset, char *buffer, qint64 length)
{
    return offset >= 0 && device.seek(offset) && device.read(buffer, length) == length;
}

quint32 uint32At(const char *bytes, bool bigEndian)
{
    return bigEndian ? qFromBigEndian<quint32>(bytes) : qFromLittleEndian<quint32>(bytes);
}

quint16 uint16At(const char *bytes, bool bigEndian)
{
    return bigEndian ? qFromBigEndian<quint16>(bytes) : qFromLittleEndian<quint16>(bytes);
}

// The first bytes of a file; shorter files leave zeros.
struct Head {
    char bytes[32] = {};
    // Bytes really read, or -1 when the read failed. Each signature test compares against it, so a
    // failed read matches no format.
    qint64 size = 0;
};

PictureHeader pngHeader(const Head &head)
{
    // Signature (8), IHDR length (4), "IHDR", width, height.
    if (head.size < 24 || std::memcmp(head.bytes + 12, "IHDR", 4) != 0)
        return {};
    return {PictureKind::Png, qFromBigEndian<quint32>(head.bytes + 16), qFromBigEndian<quint32>(head.bytes + 20)};
}

PictureHeader bmpHeader(const Head &head)
{
    // 26 bytes reach to the end of the 32-bit height, which starts at offset 22; the shorter OS/2
    // fields end before that.
    if (head.size < 26)
        return {};
    const quint32 infoSize = qFromLittleEndian<quint32>(head.bytes + 14);
    if (infoSize == 12) // OS/2 header: 16-bit sizes
        return {PictureKind::Bmp, qFromLittleEndian<quint16>(head.bytes + 18), qFromLittleEndian<quint16>(head.bytes + 20)};
    // Negative heights mean rows stored top-down.
    const std::int64_t height = qFromLittleEndian<qint32>(head.bytes + 22);
    // The height was widened to 64 bits before this negation, so even -2^31 has a positive
    // counterpart; -480 gives 480. A negative width is passed on and fails isValid().
    return {PictureKind::Bmp, qFromLittleEndian<qint32>(head.bytes + 18), height < 0 ? -height : height};
}

bool startsWith(const Head &head, const char *signature, qint64 length)
{
    return head.size >= length && std::memcmp(head.bytes, signature, size_t(length)) == 0;
}

// Expects a device whose first two bytes are the start-of-image marker, hence the start at offset
// 2. Running out of bytes before a frame ends the loop and yields an invalid header.
PictureHeader jpegHeader(QIODevice &device)
{
    // Walk the marker segments up to the first start-of-frame.
    qint64 offset = 2;
    char marker[4];
    while (readAt(device, offset, marker, 4)) {
        if (quint8(marker[0]) != 0xFF)
            return {};
        const quint8 code = quint8(marker[1]);
        if (code == 0xFF) { // fill byte
            // Moving one byte, not a whole segment, makes this FF the possible first byte of the
            // real marker.
            ++offset;
            continue;
        }
        const quint16 length = qFromBigEndian<quint16>(marker + 2);
        if (length < 2)
            return {};
        // C0 to CF are frame headers except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding conditioning). Reading one of those as a frame would take table data for a size.
        const bool startOfFrame = code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
        if (startOfFrame) {
            // Sample precision (1 byte), then height, then width: the height comes first, so the
            // width is at frame + 3.
            char frame[5];
            if (!readAt(device, offset + 4, frame, 5))
                return {};
            return {PictureKind::Jpeg, qFromBigEndian<quint16>(frame + 3), qFromBigEndian<quint16>(frame + 1)};
        }
        if (code == 0xD9 || code == 0xDA) // end of picture or scan before any frame
            return {};
        // The length counts its own two bytes but not the two of the marker. A segment at offset 2
        // with length 16 is followed by one at 20.
        offset += 2 + length;
    }
    return {};
}

// Follows the chain of page directories and returns the page with the most pixels, since each page
// has to fit the limit. One unreadable or sizeless page makes the whole file invalid.
PictureHeader tiffHeader(QIODevice &device, bool bigEndian)
{
    char word[4];
    if (!readAt(device, 4, word, 4))
        return {};
    qint64 directory = uint32At(word, bigEndian);
    PictureHeader largest{PictureKind::Tiff, 0, 0};
    for (int page = 0; directory != 0; ++page) {
        char count[2];
        if (page >= kMaxTiffPages || !readAt(device, directory, count, 2))
            return {};
        const int entries = uint16At(count, bigEndian);
        std::int64_t width = 0;
        std::int64_t height = 0;
        for (int i = 0; i < entries; ++i) {
            char entry[12];
            // A directory is a 2-byte entry count, 12 bytes per entry and a 4-byte offset of the
            // next directory. With 10 entries at offset 8, the entries start at 10 and the next
            // offset is at 130.
            if (!readAt(device, directory + 2 + 12 * qint64(i), entry, 12))
                return {};
            const quint16 tag = uint16At(entry, bigEndian);
            const quint16 type = uint16At(entry + 2, bigEndian);
            if (tag != 256 && tag != 257)
                continue;
            // SHORT (3) sits in the first two bytes of the value field, LONG (4) fills it.
            const std::int64_t value = type == 3 ? uint16At(entry + 8, bigEndian)
                                                 : type == 4 ? uint32At(entry + 8, bigEndian) : 0;
            (tag == 256 ? width : height) = value;
        }
        // Catches a missing size tag as well as a zero one, because both values start at 0 for
        // each page and other field types also give 0.
        if (width <= 0 || height <= 0)
            return {};
        if (double(width) * double(height) > largest.pixels()) {
            largest.width = width;
            largest.height = height;
        }
        char next[4];
        if (!readAt(device, directory + 2 + 12 * qint64(entries), next, 4))
            return {};
        const qint64 following = uint32At(next, bigEndian);
        // Strictly rising offsets mean that no directory is visited twice, so the walk must end;
        // an offset of 0 marks the last page.
        if (following != 0 && following <= directory) // directories run forwards; a loop is damage
            return {};
        directory = following;
    }
    return largest;
}

PictureHeader gifHeader(const Head &head)
{
    if (head.size < 10)
        return {};
    return {PictureKind::Gif, qFromLittleEndian<quint16>(head.bytes + 6), qFromLittleEndian<quint16>(head.bytes + 8)};
}

// "P1".."P6", then width and height as decimal numbers between blanks and
// "#" comments that run to the end of their line.
PictureHeader pnmHeader(QIODevice &device)
{
    if (!device.seek(2))
        return {};
    // Both numbers must be found within these 1024 bytes; a header whose comments push them
    // further out is invalid.
    const QByteArray text = device.read(1024);
    std::int64_t numbers[2] = {0, 0};
    int index = 0;
    int found = 0;
    while (found < 2 && index < text.size()) {
        const char c = text[index];
        if (c == '#') {
            // Stops on the line break itself, which the blank branch then skips.
            while (index < text.size() && text[index] != '\n' && text[index] != '\r')
                ++index;
        } else if (c >= '0' && c <= '9') {
            std::int64_t value = 0;
            // The bound is tested before each digit is added, so value stays below about 4.3 *
            // 10^10 and cannot overflow. In "640 480 255" the outer loop ends after 480 and never
            // reads the maximum grey value.
            while (index < text.size() && text[index] >= '0' && text[index] <= '9' && value < (std::int64_t(1) << 32))
                value = value * 10 + (text[index++] - '0');
            numbers[found++] = value;
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
            ++index;
        } else {
            return {};
        }
    }
    if (found < 2)
        return {};
    return {PictureKind::Pnm, numbers[0], numbers[1]};
}

// RIFF "WEBP" and the first chunk: "VP8 " (lossy), "VP8L" (lossless) or
// "VP8X" (extended), each with the size in its own layout.
PictureHeader webpHeader(const Head &head)
{
    if (head.size < 30 || std::memcmp(head.bytes + 8, "WEBP", 4) != 0)
        return {};
    const auto *bytes = reinterpret_cast<const quint8 *>(head.bytes);
    if (std::memcmp(head.bytes + 12, "VP8 ", 4) == 0) {
        // Frame tag (3 bytes), start code 9D 01 2A, then 14-bit sizes.
        if (bytes[23] != 0x9d || bytes[24] != 0x01 || bytes[25] != 0x2a)
            return {};
        // The upper two bits of each field hold a scaling hint, which the mask removes.
        return {PictureKind::WebP, qFromLittleEndian<quint16>(head.bytes + 26) & 0x3fff,
                qFromLittleEndian<quint16>(head.bytes + 28) & 0x3fff};
    }
    if (std::memcmp(head.bytes + 12, "VP8L", 4) == 0) {
        // Signature 2F, then width - 1 and height - 1 in 14 bits each.
        if (bytes[20] != 0x2f)
            return {};
        const quint32 bits = qFromLittleEndian<quint32>(head.bytes + 21);
        // A stored 639 in the low 14 bits means a width of 640, so zero is not a possible size
        // here.
        return {PictureKind::WebP, std::int64_t(bits & 0x3fff) + 1, std::int64_t((bits >> 14) & 0x3fff) + 1};
    }
    if (std::memcmp(head.bytes + 12, "VP8X", 4) == 0) {
        // Flags (4 bytes), then canvas width - 1 and height - 1 in 24 bits each.
        const auto value24 = [bytes](int at) { return std::int64_t(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16); };
        return {PictureKind::WebP, value24(24) + 1, value24(27) + 1};
    }
    return {};
}

} // namespace

// Needs an open device that can seek, and leaves its position wherever parsing ended. The final
// check turns a recognised format with an unusable size into a plain invalid header.
PictureHeader readPictureHeader(QIODevice &device)
{
    if (!device.isOpen() || device.isSequential() || !device.seek(0))
        return {};
    Head head;
    head.size = device.read(head.bytes, sizeof head.bytes);
    PictureHeader header;
    if (startsWith(head, "\x89PNG\r\n\x1a\n", 8))
        header = pngHeader(head);
    else if (startsWith(head, "\xff\xd8", 2))
        header = jpegHeader(device);
    else if (startsWith(head, "BM", 2))
        header = bmpHeader(head);
    else if (startsWith(head, "II*\0", 4) || startsWith(head, "MM\0*", 4))
        header = tiffHeader(device, startsWith(head, "MM", 2));
    else if (startsWith(head, "GIF87a", 6) || startsWith(head, "GIF89a", 6))
        header = gifHeader(head);
    else if (head.size >= 3 && head.bytes[0] == 'P' && head.bytes[1] >= '1' && head.bytes[1] <= '6')
        header = pnmHeader(device);
    else if (startsWith(head, "RIFF", 4))
        header = webpHeader(head);
    return header.isValid() ? header : PictureHeader{};
}

std::int64_t maxPicturePixels()
{
    // Doubling both sides gives four times the pixels, hence a quarter of the enlarger's limit.
    return kMaxEnlargedPixels / 4;
}

int copyPictureForRecognition(const QString &sourcePath, const QString &copyPath, QString &error)
{
    const QString shownSource = QDir::toNativeSeparators(sourcePath);
    const QFileInfo info(sourcePath);
    if (!info.exists()) {
        error = QStringLiteral("cannot open %1: no such file").arg(shownSource);
        return ConvCannotOpen;
    }
    // Tested before opening, because opening something like a named pipe can block until a writer
    // appears.
    if (!info.isFile()) {
        error = QStringLiteral("cannot open %1: not a regular file").arg(shownSource);
        return ConvCannotOpen;
    }
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot open %1: %2").arg(shownSource, source.errorString());
        return ConvCannotOpen;
    }
    const PictureHeader header = readPictureHeader(source);
    if (!header.isValid()) {
        error = QStringLiteral("cannot open %1: not a PNG, JPEG, BMP, TIFF, GIF, PNM or WebP picture, or damaged")
                    .arg(shownSource);
        return ConvCannotOpen;
    }
    // Compared as doubles because two sides near 2^32 have a product beyond 64-bit integers.
    if (header.pixels() > double(maxPicturePixels())) {
        error = QStringLiteral("the picture %1 is too large to recognise (%2 x %3 pixels)")
                    .arg(shownSource)
                    .arg(header.width)
                    .arg(header.height);
        return ConvFailed;
    }
    // NewOnly fails on any existing name, a planted link included, so the
    // copy never writes through a link or changes someone else's file.
    QFile copy(copyPath);
    // A failure here returns without remove(), so a file that already had this name is left in
    // place.
    if (!source.seek(0) || !copy.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        error = QStringLiteral("cannot create the working copy %1: %2")
                    .arg(QDir::toNativeSeparators(copyPath), copy.errorString());
        return ConvFailed;
    }
    copy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    bool written = true;
    while (written && !source.atEnd()) {
        const QByteArray chunk = source.read(1 << 16);
        // An empty chunk before the end of the source is a read error; stopping on it also keeps
        // the loop from running forever.
        written = !chunk.isEmpty() && copy.write(chunk) == chunk.size();
    }
    written = written && copy.flush();
    copy.close();
    // Closing can fail as well, so the error state is checked once more afterwards. An incomplete
    // copy is then removed.
    written = written && copy.error() == QFileDevice::NoError;
    if (!written) {
        error = QStringLiteral("cannot write the working copy %1: %2")
                    .arg(QDir::toNativeSeparators(copyPath), copy.errorString());
        copy.remove();
        return ConvFailed;
    }
    return ConvSucceeded;
}

} // namespace ocr
