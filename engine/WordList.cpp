// Placing recognised words on the page, walked through one example.
//
// A picture region covers pixels (600, 900)-(1200, 1200) of a page rendered at
// 300 dots per inch; its picture was saved at 150 dots per inch, so it is
// 300 x 150 pixels, and the recogniser saw it enlarged to 600 x 300. The word
// list line
//     "Total 40 20 610 60 0 0 0 0 0 0 0 0 0 unknown"
// is placed in four steps:
//   1. clamp: right 610 is beyond the enlarged width 600, so right := 600;
//      negative values would become 0, and a box given the wrong way round
//      is put right;
//   2. scale to the page: c * 300 / 150 * 0.5 rounded, i.e. 40 20 600 60 stay
//      as they are at 300 dots per inch (at 120 they would be 16 8 240 24);
//      right and bottom never pass the region's own size (600 x 300);
//   3. drop the word when bottom - top is not positive;
//   4. move onto the page: left 640, top 920, right 1200, bottom 960, then
//      add the vertical offset of stacked pages.
// The word's size in points follows from its height: 40 px * 72 / 300 = 9.6.

#include "WordList.h"

#include "ConvProgress.h"

#include <algorithm>
#include <utility>

namespace ocr {

namespace {

constexpr int kWordListFields = 15;

QByteArray withoutBlanks(QByteArray text)
{
    for (char &c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f')
            c = '~';
    }
    return text;
}

int flag(bool value) { return value ? 1 : 0; }

struct Box {
    int left;
    int top;
    int right;
    int bottom;
};

// Step 1: inside the enlarged picture, the right way round.
Box clampToPicture(Box box, int enlargedWidth, int enlargedHeight)
{
    box.left = std::clamp(box.left, 0, enlargedWidth);
    box.right = std::clamp(box.right, 0, enlargedWidth);
    box.top = std::clamp(box.top, 0, enlargedHeight);
    box.bottom = std::clamp(box.bottom, 0, enlargedHeight);
    if (box.left >= box.right)
        std::swap(box.left, box.right);
    if (box.top >= box.bottom)
        std::swap(box.top, box.bottom);
    return box;
}

// Step 2: the saved picture has 150 dots per inch and was enlarged twice.
int toPageResolution(int c, int resolution)
{
    return int(double(c) * resolution / 150.0 * 0.5 + 0.5);
}

Box scaleToRegion(const Box &box, const RegionPicture &region, int resolution)
{
    Box scaled{toPageResolution(box.left, resolution), toPageResolution(box.top, resolution),
               toPageResolution(box.right, resolution), toPageResolution(box.bottom, resolution)};
    scaled.right = std::min(scaled.right, region.x1 - region.x0);
    scaled.bottom = std::min(scaled.bottom, region.y1 - region.y0);
    // Rounding can carry the left edge past the limited right edge.
    scaled.left = std::min(scaled.left, scaled.right);
    return scaled;
}

} // namespace

QByteArray formatWordLine(const WordListEntry &entry)
{
    const QByteArray fontName = entry.fontName.isEmpty() ? QByteArray("unknown") : withoutBlanks(entry.fontName);
    return withoutBlanks(entry.text) + ' '
        + QByteArray::number(entry.left) + ' ' + QByteArray::number(entry.top) + ' '
        + QByteArray::number(entry.right) + ' ' + QByteArray::number(entry.bottom) + ' '
        + QByteArray::number(entry.page) + ' '
        + QByteArray::number(flag(entry.bold)) + ' ' + QByteArray::number(flag(entry.italic)) + ' '
        + QByteArray::number(flag(entry.underlined)) + ' ' + QByteArray::number(flag(entry.monospace)) + ' '
        + QByteArray::number(flag(entry.serif)) + ' ' + QByteArray::number(flag(entry.smallCaps)) + ' '
        + QByteArray::number(entry.pointSize) + ' ' + QByteArray::number(entry.fontId) + ' ' + fontName + '\n';
}

bool appendWithinLimit(QByteArray &wordList, const QByteArray &line)
{
    if (wordList.size() + line.size() > kMaxWordListBytes)
        return false;
    wordList += line;
    return true;
}

bool parseWordLine(const QByteArray &line, WordListEntry &entry)
{
    const QList<QByteArray> fields = line.split(' ');
    // The font name may be missing; the text and the thirteen numbers may not.
    if (fields.size() < kWordListFields - 1 || fields.size() > kWordListFields)
        return false;
    int numbers[kWordListFields - 2];
    for (int i = 0; i < kWordListFields - 2; ++i) {
        bool ok = false;
        numbers[i] = fields.at(i + 1).toInt(&ok);
        if (!ok)
            return false;
    }
    entry = WordListEntry();
    entry.text = fields.at(0);
    entry.left = numbers[0];
    entry.top = numbers[1];
    entry.right = numbers[2];
    entry.bottom = numbers[3];
    entry.page = numbers[4];
    entry.bold = numbers[5] != 0;
    entry.italic = numbers[6] != 0;
    entry.underlined = numbers[7] != 0;
    entry.monospace = numbers[8] != 0;
    entry.serif = numbers[9] != 0;
    entry.smallCaps = numbers[10] != 0;
    entry.pointSize = numbers[11];
    entry.fontId = numbers[12];
    if (fields.size() == kWordListFields)
        entry.fontName = fields.at(kWordListFields - 1);
    return true;
}

QByteArray fontNameForLanguage(const QByteArray &language)
{
    if (language.contains("chi"))
        return "SimSun";
    if (language.contains("kor"))
        return "Gulim";
    if (language.contains("jpn"))
        return "MS PGothic";
    return "Times New Roman";
}

QList<RecognizedWord> placeWords(const QByteArray &wordList, const RegionPicture &region, const QByteArray &language,
                                 bool placeOnPage, int resolution, int verticalOffset)
{
    QList<RecognizedWord> words;
    if (resolution <= 0)
        return words;
    const QByteArray fontName = fontNameForLanguage(language);
    for (const QByteArray &line : wordList.split('\n')) {
        if (conv::stopIsRequested())
            break;
        WordListEntry entry;
        if (!parseWordLine(line, entry))
            continue;
        const QString text = QString::fromUtf8(entry.text).trimmed();
        if (text.isEmpty())
            continue;
        const Box clamped = clampToPicture({entry.left, entry.top, entry.right, entry.bottom},
                                           2 * std::max(0, region.width), 2 * std::max(0, region.height));
        Box box = scaleToRegion(clamped, region, resolution);
        if (box.bottom - box.top <= 0)
            continue;
        if (placeOnPage) {
            box.left += region.x0;
            box.right += region.x0;
            box.top += region.y0;
            box.bottom += region.y0;
        }
        box.top += verticalOffset;
        box.bottom += verticalOffset;

        RecognizedWord word;
        word.left = box.left;
        word.top = box.top;
        word.right = box.right;
        word.bottom = box.bottom;
        word.text = text;
        word.fontName = fontName;
        word.fontSize = float(box.bottom - box.top) * 72.0f / float(resolution);
        word.bold = entry.bold;
        word.italic = entry.italic;
        word.underline = entry.underlined;
        word.monospace = entry.monospace;
        word.smallCaps = entry.smallCaps;
        words.append(word);
    }
    return words;
}

} // namespace ocr
