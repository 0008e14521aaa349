#pragma once
// The page model every page driver works on: text lines made of styled spans,
// picture regions saved as picture files, the table cells found from the
// page's rules, and the page-level values (`verticalOffset`,
// `largestFontSize`, the page pixel box).
//
// Coordinates are integer output pixels at the driver's resolution, origin at
// the page's top-left corner, y downwards; every y includes `verticalOffset`.
// Region boxes alone are in PDF points (the display list is recorded
// untransformed).

#include "DisplayList.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

struct PixelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool operator==(const PixelBox &other) const
    {
        return x0 == other.x0 && y0 == other.y0 && x1 == other.x1 && y1 == other.y1;
    }
    bool operator!=(const PixelBox &other) const { return !(*this == other); }
};

// One run of characters of one style. `text` holds one UTF-16 unit per entry
// of `charBoxes`; a character outside the Basic Multilingual Plane is kept as
// its surrogate pair, both units carrying the character's box.
struct PageSpan {
    PixelBox box;
    QString text;
    QList<PixelBox> charBoxes;
    char fontName[32] = {}; // normalised family, UTF-8, NUL-terminated
    float fontSize = 0.0f;  // points
    std::uint8_t bold = 0;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t monospace = 0; // fixed-pitch word reported by the recogniser
    std::uint8_t smallCaps = 0; // small capitals reported by the recogniser
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t hasLink = 0;
    float letterSpacing = 0.0f; // points added after every character (PDF Tc, tracking); 0 for ordinary text
    QByteArray linkUri; // web link over the span (HTML output)
    int state = 0;      // layout analysis: 1 merged into another span, 2 overlapping another span

    int charCount() const { return int(text.size()); }
    QByteArray fontFamily() const { return QByteArray(fontName); }
    // fontName, fontSize and colour are equal.
    bool sameStyle(const PageSpan &other) const;
};

struct PageLine {
    PixelBox box;
    QList<PageSpan> spans;
    int flag = 0; // layout analysis

    int spanCount() const { return int(spans.size()); }
};

// Thirteen 32-bit integers: the box in output pixels (top, left, bottom,
// right; top and bottom include verticalOffset), the border widths in whole
// points (top, right, bottom, left), the border colours in the same order and
// the fill colour as 0xAARRGGBB. A table's box uses the same record.
struct TableCell {
    std::int32_t top = 0;
    std::int32_t left = 0;
    std::int32_t bottom = 0;
    std::int32_t right = 0;
    std::int32_t borderTop = 0;
    std::int32_t borderRight = 0;
    std::int32_t borderBottom = 0;
    std::int32_t borderLeft = 0;
    std::uint32_t colorTop = 0;
    std::uint32_t colorRight = 0;
    std::uint32_t colorBottom = 0;
    std::uint32_t colorLeft = 0;
    std::uint32_t fill = 0;
};

enum RegionKind : int { FramedBox = 3, VectorGraphics = 4, Picture = 5 };

// Pictures and vector graphics grouped together and saved as one picture file.
struct PictureRegion {
    fz_rect box = fz_empty_rect; // PDF points
    int kind = VectorGraphics;
    QList<pagelist::DisplayNode *> nodes; // ascending sequence
    QList<PageLine> lines;                // recognised or moved-in text
    PixelBox pixelBox;                    // at the page resolution, without verticalOffset
    int width = 0;                        // saved picture, 150 dots per inch
    int height = 0;
    QString imagePath;
    QString imageName;
    std::uint8_t usable = 0;
};

// The page model of the converted page(s).
struct PageModel {
    QList<PageLine> lines;
    QList<TableCell> tables;
    QList<PictureRegion> regions;
    QList<PictureRegion> extraRegions;
    PixelBox pagePixelBox;
    int verticalOffset = 0;
    int largestFontSize = 0; // whole points

    // Empties every list (what beginOutput does before a file).
    void clear();
};
