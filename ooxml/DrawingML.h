#pragma once
// The DrawingML model the presentation and word-processing writers fill and
// CBrDMLWriter serialises: shapes with their transform, preset geometry,
// fill, line and text body, graphic frames and pictures.
//
// Objects are created with new and owned by the arrays of their parent,
// which delete them in their destructors. Colours are Windows colour values
// (0x00BBGGRR, written RRGGBB); -1 means "none" for colours and "not given"
// for numbers, and such attributes are left out.

#include "BArray.h"
#include "BrBase.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// One adjust value of a preset geometry: a:gd name="adj" fmla="val 5000".
class CBrDMLShapeAdjustValue : public BObject
{
public:
    QByteArray name;
    QByteArray formula;
};

// One command of a custom path: move, line, cubic Bezier or close, over its
// points in path units.
class CBrDMLPathChildItem : public BObject
{
public:
    enum Command { MoveTo, LineTo, CubicBezierTo, Close };

    ~CBrDMLPathChildItem() override;

    Command command = MoveTo;
    BArray<BPoint *> points; // owned
};

// One custom path of a shape, with its own coordinate space.
class CBrDMLShapePath : public BObject
{
public:
    ~CBrDMLShapePath() override;

    std::int64_t width = 0;
    std::int64_t height = 0;
    BArray<CBrDMLPathChildItem *> items; // owned
};

class CBrDMLTextRunPro : public BObject
{
public:
    QByteArray language; // "en-US"; empty leaves it out
    QByteArray alternativeLanguage;
    std::int32_t size = -1; // hundredths of a point
    bool bold = false;
    bool italic = false;
    QByteArray underline; // "sng"; empty for none
    QByteArray strike; // "sngStrike"; empty for none
    std::int32_t spacing = 0; // spc: hundredths of a point after every character; 0 leaves it out
    std::int32_t baseline = 0; // thousandths of a percent; 0 leaves it out
    bool dirty = false; // dirty="0" smtClean="0" on prompt texts
    std::int32_t color = -1;
    QString latinTypeface;
    QString eastAsianTypeface;
};

class CBrDMLTextRun : public BObject
{
public:
    CBrDMLTextRunPro properties;
    QString text;
};

class CBrDMLParagraphPro : public BObject
{
public:
    std::int32_t level = -1; // lvl
    std::int32_t marginLeft = -1; // marL, EMU
    std::int32_t indent = -1; // EMU; written when positive
    QByteArray alignment; // "l", "ctr", "r", "just"; empty leaves it out
    std::int32_t defaultTabSize = -1; // defTabSz, EMU
    std::int32_t lineSpacing = -1; // exact, hundredths of a point (a:lnSpc/a:spcPts)
    BArray<std::int32_t> tabStops; // left-aligned tab stops (a:tabLst), EMU
};

class CBrDMLParagraph : public BObject
{
public:
    ~CBrDMLParagraph() override;

    CBrDMLParagraphPro properties;
    BArray<CBrDMLTextRun *> runs; // owned
    bool hasEndProperties = false; // a:endParaRPr
    CBrDMLTextRunPro endProperties;
};

// One level of a list style (a:lvl1pPr .. a:lvl9pPr).
class CBrDMLListLevelTextStyle : public BObject
{
public:
    std::int32_t level = 1; // 1..9
    std::int32_t marginLeft = -1;
    std::int32_t indent = -1;
    QByteArray alignment;
    std::int32_t defaultTabSize = -1;
    QByteArray bulletCharacter; // UTF-8; empty gives a:buNone
    bool hasDefaultRunProperties = false;
    CBrDMLTextRunPro defaultRunProperties;
};

// a:bodyPr; -1 and empty values are left out.
struct CBrDMLBodyPro
{
    QByteArray wrap; // "none", "square"
    std::int32_t leftInset = -1;
    std::int32_t topInset = -1;
    std::int32_t rightInset = -1;
    std::int32_t bottomInset = -1;
    QByteArray anchor; // "t", "ctr", "b"
    QByteArray vertical; // "eaVert"
};

// a:xfrm: offset and extent in EMU, rotation in 60000ths of a degree.
struct CBrDMLTransform
{
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t cx = 0;
    std::int64_t cy = 0;
    std::int32_t rotation = 0; // 0 leaves it out
    bool flipH = false;
    bool flipV = false;
};

// p:ph of a placeholder shape; -1 and empty values are left out.
struct CBrDMLPlaceholder
{
    QByteArray type; // "title", "body", "dt", ...
    QByteArray size; // "half", "quarter"
    QByteArray orientation; // "vert"
    std::int32_t index = -1;
};

class CBrDMLShape : public BObject
{
public:
    ~CBrDMLShape() override;

    // Kind flags.
    bool group = false;
    bool picture = false;

    // Non-visual properties.
    std::int32_t id = 0;
    QString name;
    QByteArray hyperlinkId; // r:id of a:hlinkClick; empty for none
    bool lockGrouping = false; // a:spLocks noGrp
    bool lockArrowheads = false; // noChangeArrowheads
    bool lockRotation = false; // noRot
    bool isPlaceholder = false;
    CBrDMLPlaceholder placeholder;
    bool userDrawn = false; // p:nvPr userDrawn="1"

    // Shape properties. An empty spPr leaves out transform and geometry.
    bool hasTransform = true;
    CBrDMLTransform transform;
    QByteArray preset = "rect"; // empty leaves a:prstGeom out
    BArray<CBrDMLShapeAdjustValue *> adjustValues; // owned
    BArray<CBrDMLShapePath *> paths; // owned; written as a:custGeom instead of the preset
    bool hasFill = true; // a:noFill / a:solidFill written
    std::int32_t fillColor = -1; // -1: a:noFill
    bool hasLine = false; // a:ln written
    std::int32_t lineWidth = -1; // EMU; -1 leaves w out
    std::int32_t lineColor = -1; // -1: a:noFill inside a:ln

    // Text body (p:txBody); written when hasTextBody is set.
    bool hasTextBody = false;
    CBrDMLBodyPro bodyProperties;
    BArray<CBrDMLListLevelTextStyle *> listStyle; // owned
    BArray<CBrDMLParagraph *> paragraphs; // owned
};

// A graphic frame: the shape's non-visual part and transform around
// a:graphic/a:graphicData, whose content (a table, a picture) the caller adds.
class CBrDMLGraphicData : public CBrDMLShape
{
public:
    QByteArray uri;
};

// a:srcRect in thousandths of a percent cut from each side; all -1 leaves it
// empty.
struct CBrDMLSourceRect
{
    std::int32_t left = -1;
    std::int32_t top = -1;
    std::int32_t right = -1;
    std::int32_t bottom = -1;
};

class CBrDMLPicture : public CBrDMLGraphicData
{
public:
    CBrDMLPicture() { picture = true; }

    bool lockAspect = true; // a:picLocks noChangeAspect
    QByteArray blipId; // r:embed
    QByteArray compressionState; // cstate, "print"; empty leaves it out
    bool hasSourceRect = false;
    CBrDMLSourceRect sourceRect;
    bool stretch = true; // a:stretch/a:fillRect, else a:tile
};

// A picture file the writer adds to the package: its part name, the file
// that holds its bytes and the relationship identifier that refers to it.
struct DMLImgInfo
{
    QByteArray partName; // "ppt/media/fImage1.jpg"
    QString sourcePath;
    QByteArray relationshipId;
};
