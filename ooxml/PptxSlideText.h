#pragma once
// Text and tables of a slide as DrawingML: the paragraphs of a text frame,
// the runs of a paragraph or table cell (adjacent runs of equal attributes
// joined into one a:r), and a table as a graphic frame. Used by the slide
// part writer only.

#include "DrawingML.h"

#include <QString>

#include <cstdint>

class CBrDMLWriter;
class CBrXmlElement;
class CDocModel;
class CLineInfo;
class CTableInfo;
class CTextAttrInfo;

// The model's default tab stop (24 twips) in EMU.
constexpr std::int32_t SlideDefaultTabEmu = 24 * 635;

// a:rPr of a run: lang "en-US", altLang "ko-KR", sz, u, i, b, strike, spc
// (the character spacing), colour and the font as Latin and East Asian
// typeface.
CBrDMLTextRunPro SlideRunProperties(const CTextAttrInfo &attr);

// Collects the runs of one paragraph, joining a run to the previous one when
// their attributes are equal, and ends it with a:endParaRPr (lang "zh-TW",
// altLang "en-US", the last run's size, underline, italic and bold).
class SlideRunJoiner
{
public:
    explicit SlideRunJoiner(CBrDMLParagraph &paragraph) : m_paragraph(paragraph) {}
    bool Add(const QString &text, const CTextAttrInfo &attr);
    // emptySize: sz (hundredths of a point) when the paragraph has no run.
    void End(std::int32_t emptySize);
    const CTextAttrInfo *Last() const { return m_last; }

private:
    CBrDMLParagraph &m_paragraph;
    const CTextAttrInfo *m_last = nullptr;
};

// The paragraphs of a text frame, appended to a shape's text body.
class SlideTextBuilder
{
public:
    explicit SlideTextBuilder(const CDocModel &model) : m_model(model) {}
    // One a:p with the paragraph's exact line height and its runs.
    bool AddParagraph(CBrDMLShape &shape, const CLineInfo &line);
    // One a:p of the runs [firstRun, endRun) of a line, with the line's exact
    // height; firstTab is the ordinal of the first tab run among them (the
    // index into the line's tab targets). The shape's text starts origin
    // twips right of the frame's text edge, which margins and stops allow for.
    bool AddParagraph(CBrDMLShape &shape, const CLineInfo &line, int firstRun, int endRun, int firstTab,
                      int origin = 0);
    // An empty a:p of the given exact height (twips).
    bool AddSpacer(CBrDMLShape &shape, int height);

private:
    CBrDMLParagraph *NewParagraph(CBrDMLShape &shape, double lineSpacingTwips);
    // The size of the last run written, at first the default run's.
    std::int32_t LastSize() const;

    const CDocModel &m_model;
    std::int32_t m_lastSize = -1; // of the last run written, for empty paragraphs
};

// The exact height of a paragraph of the model (twips), 0 when it has none.
int SlideParagraphHeight(const CDocModel &model, const CLineInfo &line);

// Whether a run is a run of tab characters only.
bool IsSlideTabRun(const QString &text);

// The height a table is written with (each row at least 36000 EMU), twips.
int SlideTableHeight(const CTableInfo &table);

// p:graphicFrame "table" with its a:tbl, placed at the table's indent and
// the given top (twips).
bool AddSlideTable(CBrXmlElement *spTree, CBrDMLWriter &dml, const CTableInfo &table, int id, int top);
