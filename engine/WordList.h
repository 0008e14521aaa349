#pragma once
// The recogniser's word list text and how its words are placed on a page.
//
// One line per recognised word, in reading order:
//   "text left top right bottom page bold italic underlined monospace serif smallcaps pointsize fontid fontname\n"
// Boxes are pixels of the enlarged (2x) picture, origin top-left; the six
// attributes are 0 or 1. Blanks inside the word are written as "~" so the
// first field always ends at the first blank.

#include <QByteArray>
#include <QList>
#include <QString>

namespace ocr {

struct WordListEntry {
    QByteArray text; // UTF-8
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int page = 0;
    bool bold = false;
    bool italic = false;
    bool underlined = false;
    bool monospace = false;
    bool serif = false;
    bool smallCaps = false;
    int pointSize = 0;
    int fontId = 0;
    QByteArray fontName; // written as "unknown" when the recogniser names no font
};

// The longest word list text kept; words beyond it are dropped whole.
constexpr int kMaxWordListBytes = 1 << 20;

QByteArray formatWordLine(const WordListEntry &entry);
// Appends a whole line unless it would take the text beyond kMaxWordListBytes.
bool appendWithinLimit(QByteArray &wordList, const QByteArray &line);
// Reads one line (without its line feed); false when it is not a word line.
bool parseWordLine(const QByteArray &line, WordListEntry &entry);

// The picture a page region was saved as, and where the region lies on the page.
struct RegionPicture {
    int x0 = 0; // pixelBox at the page resolution, without the vertical offset
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    int width = 0; // pixel size of the saved picture (150 dots per inch)
    int height = 0;
    QString imagePath;
};

// One recognised word placed in page pixels: the content of one text span.
struct RecognizedWord {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    QString text;
    QByteArray fontName;
    float fontSize = 0.0f; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool monospace = false;
    bool smallCaps = false;
};

// The font a recognised word is shown in, by recognition language.
QByteArray fontNameForLanguage(const QByteArray &language);

// Turns a word list text of the region's picture into placed words: clamps
// each box to the enlarged picture, scales it to the page resolution, drops
// words without height, and moves them onto the page (placeOnPage) and by the
// vertical offset. Stops early, keeping what it has, on a stop request.
QList<RecognizedWord> placeWords(const QByteArray &wordList, const RegionPicture &region, const QByteArray &language,
                                 bool placeOnPage, int resolution, int verticalOffset);

} // namespace ocr
