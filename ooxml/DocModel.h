#pragma once
// The page model the word-processing and presentation writers share, and the
// builder operations the conversion driver fills it with.
//
// All lengths are twips (1/20 point). The driver works in page pixels at a
// resolution (300 dots per inch) and hands lines, spans and layout-grid cells
// over as the plain records of DocBuilderInput.h; the builder converts.
//
// One page of the model:
//   CPageInfo  (size, margins)
//     frame 0  kind 1  picture layer: the page's pictures (CDocPicture)
//     frame 1  kind 3  text flow: paragraphs (CLineInfo), tables (CLineInfo -> CTableInfo)
//                      and columns side by side (CLineInfo -> CColumnSet -> a frame per column)
//     frame 2… kind 4  text boxes, each with its own paragraphs
// Paragraph and character formatting live in the document-wide de-duplicated
// sets CParaAtt and CTextAttrInfo; paragraphs and runs refer to them by index,
// and an index never changes once given, so a page can be written out before
// the document is complete.
//
// Pages are filled in order. FinishPage(n) marks pages 1..n complete; a
// writer that stores pages (both Office writers do) then writes each
// complete page to its working files and frees its frames, keeping only the
// page's size and its picture records, so memory holds one page's content
// whatever the page count. Save writes the stored pages and the pages still
// held alike.

#include "BArray.h"
#include "BrBase.h"
#include "DocBuilderInput.h"
#include "OOXImage.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

// A character attribute set. Colour is a Windows colour value (0x00BBGGRR).
class CTextAttrInfo : public BrBase
{
public:
    QString fontName;
    float size = 10.0f; // points
    std::uint32_t color = 0;
    std::uint8_t bold = 0;
    std::uint8_t italic = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t reserved = 0;
    std::uint8_t underline = 0;
    std::int32_t spacing = 0; // twips added after every character; negative condenses

    bool operator==(const CTextAttrInfo &other) const;
};

// Paragraph alignment codes (low 4 bits of CParaAtt::alignWord).
enum ParaAlign : std::uint8_t { AlignLeft = 0, AlignRight = 1, AlignCenter = 2, AlignJustify = 3 };
// Line spacing rules.
enum LineRule : std::uint8_t { LineSingle = 1, LineExact = 2, LineAtLeast = 3 };
// CParaAtt::flags bits.
enum ParaFlag : std::uint32_t {
    ParaWidowControl = 1u << 1,
    ParaKeepNext = 1u << 2,
    ParaKeepLines = 1u << 3,
    ParaPageBreakBefore = 1u << 4,
    ParaRightToLeft = 1u << 11,
};

// A paragraph attribute set. Compared byte for byte (padding included), so
// every instance starts from Reset(), which clears all bytes first.
struct CParaAtt
{
    // Byte 0, low 4 bits: alignment (0 left, 1 right, 2 centre, 3-5 justified,
    // 6-7 distributed, 8-15 left); byte 1: vertical text alignment (0 bottom,
    // 1 automatic, 2 centre, 3 top, else baseline); sign bit: wrapping allowed.
    std::uint32_t alignWord;
    std::int32_t firstLineIndent; // negative: hanging
    std::int32_t leftIndent;
    std::int32_t rightIndent;
    std::uint8_t lineRule;
    double lineSpacing;
    std::int32_t spaceBefore;
    std::int32_t spaceAfter;
    std::int32_t tabPositions[10]; // the first 0 ends the list
    std::uint8_t tabAlignments[10];
    std::int32_t defaultTab; // 24
    std::uint8_t borderSides; // bit 0 top, 1 bottom, 2 left, 3 right
    std::int32_t borderStyle;
    std::int32_t shadingPattern;
    std::int32_t borderWidth; // tenths of the written size
    std::uint32_t borderColor;
    std::int32_t barColor; // -1 none; also the shading colour
    std::int32_t borderSpacing[4]; // top, bottom, left, right
    std::uint32_t flags; // ParaFlag

    void Reset();
    bool SameBytes(const CParaAtt &other) const;
    int Alignment() const { return alignWord & 0x0F; }
    int VerticalAlignment() const { return (alignWord >> 8) & 0xFF; }
    bool WrapAllowed() const { return (alignWord & 0x80000000u) != 0; }
};

// One picture of a page's picture layer: the picture record with its
// placement in twips, its type and its file in the model's temporary folder
// (tempFilePath; targetName is the file's name, also its media part name).
class CDocPicture : public COOXImage
{
public:
    bool behindText = false;
};

struct CTableCellRef
{
    std::int32_t styleIndex = -1;
    std::int32_t textIndex = -1;
};

struct CTableMerge
{
    std::int32_t firstRow, lastRow, firstColumn, lastColumn;
};

struct CTableFont
{
    QString name;
    float size = 10.0f;
    bool bold = false;
    bool italic = false;
    bool operator==(const CTableFont &o) const
    {
        return name == o.name && size == o.size && bold == o.bold && italic == o.italic;
    }
};

// Per side (top, left, bottom, right): present, style code (1 thin, 5 thick),
// colour (Windows colour value).
struct CTableBorderSet
{
    std::uint8_t present[4] = {};
    std::uint8_t style[4] = {};
    std::uint32_t color[4] = {};
};

enum TableHAlign : std::int32_t { CellLeft = 1, CellCenter = 2, CellRight = 3 };
enum TableVAlign : std::int32_t { CellTop = 0, CellMiddle = 1, CellBottom = 2 };

struct CTableCellStyle
{
    std::int32_t fontIndex = -1;
    std::int32_t fillIndex = -1;
    std::int32_t borderIndex = -1;
    std::int32_t hAlign = CellLeft;
    std::int32_t vAlign = CellTop;
    std::int32_t indent = 0; // points
    std::int32_t lineHeight = 0; // points; 0 unset
};

struct CTableRun
{
    QString text;
    CTextAttrInfo attr;
};

// A detected table: sizes, the cell grid, merges and per-table style lists.
class CTableInfo : public BrBase
{
public:
    BArray<std::int32_t> rowHeights; // twips
    BArray<std::int32_t> columnWidths; // twips
    BArray<CTableCellRef> cells; // row-major
    std::int32_t indent = 0; // twips
    BArray<CTableMerge> merges;
    QList<CTableFont> fonts;
    BArray<std::uint32_t> fills; // Windows colour values
    BArray<CTableBorderSet> borders;
    BArray<CTableCellStyle> styles;
    QList<QList<CTableRun>> texts;

    int RowCount() const { return rowHeights.GetSize(); }
    int ColumnCount() const { return columnWidths.GetSize(); }
    const CTableCellRef &CellAt(int row, int column) const { return cells[row * ColumnCount() + column]; }
    // The merge range holding the cell, or null.
    const CTableMerge *MergeAt(int row, int column) const;
};

class CColumnSet;

// One paragraph, a table when table is set, or columns when columns is set.
class CLineInfo : public BrBase
{
public:
    CLineInfo() = default;
    CLineInfo(const CLineInfo &) = delete;
    CLineInfo &operator=(const CLineInfo &) = delete;
    ~CLineInfo();

    std::int32_t paraAttIndex = -1;
    QStringList runTexts;
    BArray<std::int32_t> runAttrs; // one text attribute index per run
    // Per run of tab characters, in order: where the text after it starts,
    // twips from the left edge of the frame (the page or the text box), for
    // writers that place text at explicit tab stops.
    BArray<std::int32_t> tabTargets;
    CTableInfo *table = nullptr; // owned
    CColumnSet *columns = nullptr; // owned
    // Twips from the page's top: a paragraph's line, or where a table or
    // columns start and end (a spacer has none). The writers place text
    // boxes in the flow by them.
    std::int32_t top = 0, bottom = 0;

    void AddRun(const QString &text, int attrIndex);
};

enum FrameKind : std::uint8_t { FramePictures = 1, FrameTextFlow = 3, FrameTextBox = 4, FrameTable = 5 };

class CFrameInfo : public BrBase
{
public:
    CFrameInfo() = default;
    CFrameInfo(const CFrameInfo &) = delete;
    CFrameInfo &operator=(const CFrameInfo &) = delete;
    ~CFrameInfo();

    std::int32_t left = 0, top = 0, right = 0, bottom = 0; // twips, page coordinates
    std::int32_t id = 0;
    BArray<CLineInfo *> items; // owned
    BArray<CDocPicture *> pictures; // owned; picture layer only
    std::uint8_t kind = FrameTextFlow;
};

// Columns side by side in a text flow, each a flow of paragraphs of its own:
// a frame of kind FrameTextFlow whose left and right are the column's edges
// (twips from the page's left; each column starts where the one before it
// ends) and whose top and bottom are where the columns start and where the
// longest ends. Tab targets of its paragraphs count from its left edge.
class CColumnSet : public BrBase
{
public:
    CColumnSet() = default;
    CColumnSet(const CColumnSet &) = delete;
    CColumnSet &operator=(const CColumnSet &) = delete;
    ~CColumnSet();

    BArray<CFrameInfo *> columns; // owned, left to right
};

class CPageInfo : public BrBase
{
public:
    CPageInfo() = default;
    CPageInfo(const CPageInfo &) = delete;
    CPageInfo &operator=(const CPageInfo &) = delete;
    ~CPageInfo();

    BArray<CFrameInfo *> frames; // owned
    std::int32_t width = 11906, height = 16838; // twips; A4 until set
    std::int32_t paperCode = 4;
    std::int32_t marginTop = 0, marginBottom = 0, marginLeft = 0, marginRight = 0;

    CFrameInfo *PictureLayer() const { return frames.GetSize() > 0 ? frames[0] : nullptr; }
    CFrameInfo *TextFlow() const { return frames.GetSize() > 1 ? frames[1] : nullptr; }
};

class CDocModel : public BrBase
{
public:
    static constexpr int MinimumLineStep = 14; // twips; 10 for slides

    CDocModel();
    CDocModel(const CDocModel &) = delete;
    CDocModel &operator=(const CDocModel &) = delete;
    virtual ~CDocModel(); // deletes pages, attribute sets and picture copies

    // Creates pageCount pages; picture copies go to tempFolder. Registers the
    // default run attribute ("Arial", 9.5 points, black).
    bool Begin(int pageCount, const QString &tempFolder);
    // Page numbers count from 1; sizes are pixels at resolution.
    bool SetPageSize(int pageNumber, int resolution, int width, int height);
    // Fills the current page's text flow with the paragraphs of one band
    // (band box in page pixels).
    bool AddTextFlow(const QList<DocLine> &lines, const QList<DocGridCell> &cells, const DocBox &band, bool lastBand);
    // The same for a band cut into strips from top to bottom: a strip of one
    // column becomes paragraphs, a strip of several a column set whose
    // columns start at the same place in the flow; the flow goes on below
    // the longest.
    bool AddTextFlow(const QList<DocTextStrip> &strips, const DocBox &band, bool lastBand);
    // A text box at the rectangle (twips) with its own paragraphs; its lines
    // are relative to the box. No effect without lines or cells.
    bool AddTextBox(const QList<DocLine> &lines, const QList<DocGridCell> &cells, int left, int top, int right,
                    int bottom);
    // How AddPicture copies a JPEG: re-encoded smaller when it is large (see
    // LoadPicture), or byte for byte, for a picture made at the size the
    // writer keeps (KeptPictureSize) that must not be decoded again.
    enum class PictureStorage { ReduceLarge, AsItIs };
    // Takes the picture file into a picture file of the model's own and
    // places it (page pixels). The caller's file is left as it is.
    bool AddPicture(const QString &pictureFile, const DocBox &box, int resolution, bool behindText,
                    PictureStorage storage = PictureStorage::ReduceLarge);
    // A table of the table band (see DocTableInput).
    bool AddTable(const DocTableInput &table);

    // Marks pages 1..pageNumber complete (built, or given up by the driver):
    // each one not yet stored is offered to StorePage in order and, when
    // stored, freed. A complete page takes no more changes. False when a page
    // could not be stored; the document then cannot be saved.
    bool FinishPage(int pageNumber);
    // Pages marked complete so far.
    int FinishedPageCount() const { return m_finishedPages; }
    // Pages whose frames (paragraphs, tables, text boxes, picture layer) are
    // in memory.
    int HeldPageCount() const;
    bool PageStoreFailed() const { return m_pageStoreFailed; }

    // Index of an equal set, or of the appended copy; -1 when out of memory.
    int AddParaAtt(const CParaAtt &att);
    int AddTextAttr(const CTextAttrInfo &attr);

    int PageCount() const { return m_pages.GetSize(); }
    CPageInfo *Page(int i) const { return m_pages[i]; }
    int ParaAttCount() const { return m_paraAtts.GetSize(); }
    const CParaAtt &ParaAtt(int i) const { return *m_paraAtts[i]; }
    int TextAttrCount() const { return m_textAttrs.GetSize(); }
    const CTextAttrInfo &TextAttr(int i) const { return *m_textAttrs[i]; }
    int DefaultTextAttr() const { return m_defaultTextAttr; }
    int PictureCount() const;
    const QString &TempFolder() const { return m_tempFolder; }

    // Pixels at the current resolution to twips, to the nearest integer.
    int ToTwips(double pixels) const;

protected:
    enum class PageStore { Kept, Stored, Failed };
    // Called by FinishPage for each complete page in order (index from 0):
    // Stored when the page went to the writer's working files and its frames
    // may go. The plain model has nowhere to store a page and keeps it.
    virtual PageStore StorePage(int pageIndex);

    int m_minimumLineStep = MinimumLineStep;

private:
    // Frees the page's frames; its picture records move to m_storedPictures.
    // False when a record could not be kept (out of memory).
    bool ReleasePage(CPageInfo *page);
    CFrameInfo *AddFrame(CPageInfo *page, std::uint8_t kind);
    // originX: the frame's left edge in pixels, where tab runs count from.
    bool FillParagraphs(CFrameInfo *frame, const QList<DocLine> &lines, const QList<DocGridCell> &cells,
                        int startPosition, int *endPosition, int originX = 0);
    bool AddColumnSet(CFrameInfo *flow, const DocTextStrip &strip, int startPosition, int *endPosition);
    void AddSpacer(CFrameInfo *frame, int height);
    int ExactParaAtt(double lineSpacing);

    BArray<CPageInfo *> m_pages;
    CPageInfo *m_currentPage = nullptr;
    int m_finishedPages = 0;
    bool m_pageStoreFailed = false;
    // The picture records of freed pages: a stored page's XML refers to them
    // until the save, and their files go with the model.
    BArray<CDocPicture *> m_storedPictures;
    BArray<CParaAtt *> m_paraAtts;
    BArray<CTextAttrInfo *> m_textAttrs;
    int m_defaultTextAttr = -1;
    int m_resolution = 300;
    int m_nextFrameId = 1;
    int m_nextPicture = 1;
    QString m_tempFolder;
};
