#pragma once
// The parts of a presentation package, one writer function per part; used by
// CPptxWriter::Save only.
//
// A presentation of n slides holds one slide master with the eleven standard
// layouts and one theme:
//   ppt/presentation.xml        rId1 -> slideMasters/slideMaster1.xml,
//                               rId2 .. rId(n+1) -> slides/slide1.xml ..,
//                               then theme, presProps, viewProps, tableStyles
//   ppt/slideMasters/slideMaster1.xml   rId1..rId11 -> its layouts, rId12 -> theme
//   ppt/slideLayouts/slideLayout1..11.xml  rId1 -> the master
//   ppt/slides/slideN.xml       rId1 -> slideLayout7 (Blank), rId2.. -> ../media/...

#include "BArray.h"
#include "DrawingML.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

class CBrXmlElement;
class CBrXmlPackage;
class CBrXmlWriter;
class CDocModel;
class CDocPicture;
class CPageInfo;
class CXmlRelItemArray;

// Identifiers: the master takes the first value of the running identifier,
// its layouts the following ones; slides count from 256.
constexpr std::uint32_t FirstMasterId = 2147483648u;
constexpr std::uint32_t FirstSlideId = 256;
constexpr int StandardLayoutCount = 11;
constexpr int BlankLayout = 7;
// The table style every table refers to and tableStyles.xml names as default.
inline constexpr char DefaultTableStyleId[] = "{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}";

// Slide size limits of the presentation format, EMU (1 to 56 inches).
constexpr std::int64_t MinimumSlideExtent = 914400;
constexpr std::int64_t MaximumSlideExtent = 51206400;

struct SlideSize
{
    std::int64_t cx = 0;
    std::int64_t cy = 0;
};

// Model twips to EMU (exact: 1 twip = 635 EMU).
inline std::int64_t TwipsToEmu(std::int64_t twips) { return twips * 635; }

// The slide size of a model: the largest width and the largest height of the
// pages whose size was set (all pages when none was), within the format's
// limits.
SlideSize PresentationSlideSize(const CDocModel &model);

// The picture that becomes the slide background when the page has the
// slide's size: the page's first picture, when it lies behind the text over
// the whole page; else null.
const CDocPicture *SlideBackgroundCandidate(const CPageInfo &page);
bool PageFillsSlide(const CPageInfo &page, const SlideSize &slideSize);

// "ppt/slides/slide<n>.xml" for the page (index from 0). The slide's
// relationships go to relations (rId1 is the layout, added by the caller);
// each picture placed adds a relationship and a media part record.
bool WritePptxSlide(CBrXmlPackage &package, CBrXmlWriter &writer, const CDocModel &model, int pageIndex,
                    const SlideSize &slideSize, CXmlRelItemArray &relations, BArray<DMLImgInfo *> &media);
// The same slide into a file of its own, before the slide size is known:
// with candidateAsBackground, the page's background candidate (if any) is
// the slide background, else every picture stays a picture.
bool WritePptxSlideFile(const QString &path, CBrXmlWriter &writer, const CDocModel &model, int pageIndex,
                        bool candidateAsBackground, CXmlRelItemArray &relations, BArray<DMLImgInfo *> &media);

// "ppt/slideMasters/slideMaster<n>.xml" with its layout identifier list
// (first layout identifier on), placeholders and text styles.
bool WritePptxSlideMaster(CBrXmlPackage &package, CBrXmlWriter &writer, int masterNumber, std::uint32_t masterId,
                          int layoutCount);
// "ppt/slideLayouts/slideLayout<n>.xml" of standard layout kind 1..11.
bool WritePptxSlideLayout(CBrXmlPackage &package, CBrXmlWriter &writer, int layoutNumber, int kind);

// "ppt/presentation.xml"
bool WritePptxPresentation(CBrXmlPackage &package, CBrXmlWriter &writer, std::uint32_t masterId, int slideCount,
                           const SlideSize &slideSize);
// "ppt/presProps.xml", "ppt/viewProps.xml", "ppt/tableStyles.xml"
bool WritePptxPresProps(CBrXmlPackage &package, CBrXmlWriter &writer);
bool WritePptxViewProps(CBrXmlPackage &package, CBrXmlWriter &writer);
bool WritePptxTableStyles(CBrXmlPackage &package, CBrXmlWriter &writer);

// Shared element helpers of the presentation part writers.

// A root with xmlns:a, xmlns:r and xmlns:p.
CBrXmlElement *CreatePresentationRoot(CBrXmlWriter &writer, const char *name);
// p:nvGrpSpPr and p:grpSpPr of a shape tree, all offsets and extents 0.
void AddShapeTreeGroup(CBrXmlElement *spTree);
// a:off x y and a:ext cx cy below an a:xfrm added to parent.
void AddTransform(CBrXmlElement *parent, std::int64_t x, std::int64_t y, std::int64_t cx, std::int64_t cy);
// a:solidFill/a:srgbClr val="<rrggbb>"
void AddSolidFill(CBrXmlElement *parent, const char *rrggbb);
// A numeric attribute wider than 32 bits.
void AddWideAttribute(CBrXmlElement *element, const char *name, std::int64_t value);

// The placeholder and text-style pieces master and layouts share.
struct PlaceholderRect
{
    std::int64_t x = -1, y = -1, cx = -1, cy = -1; // x -1: no rectangle
};

enum class Prompt { None, Title, Subtitle, FiveLevels, OneLevel, Date, Empty, SlideNumber };

struct PlaceholderFields
{
    const char *dateGuid;
    const char *slideNumberGuid;
};

// p:sp of a placeholder: p:nvSpPr with p:ph (type, sz, orient, idx; null or
// -1 leave them out), p:spPr (rectangle; prstGeom on the master), p:txBody
// whose a:bodyPr and a:lstStyle the caller fills through the returned
// pointers, then the prompt paragraphs.
struct PlaceholderShape
{
    int id;
    const char *name;
    const char *type;
    const char *size;
    const char *orient;
    int index;
    PlaceholderRect rect;
    Prompt prompt;
};
struct PlaceholderBody
{
    CBrXmlElement *bodyPr;
    CBrXmlElement *lstStyle;
};
PlaceholderBody AddPlaceholder(CBrXmlElement *spTree, const PlaceholderShape &shape, bool withGeometry,
                               const PlaceholderFields &fields);

// a:lvl<level>pPr with the attributes given (null leaves one out).
CBrXmlElement *AddLevelProperties(CBrXmlElement *parent, int level, const char *algn, const char *marL,
                                  const char *indent, const char *defTabSz);
// a:defRPr lang="ko-KR" smtClean="0" [sz] [baseline 0, black, SimSun when full].
CBrXmlElement *AddKoreanDefaultRun(CBrXmlElement *parent, const char *size, bool full);
