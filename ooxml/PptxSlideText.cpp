// The paragraphs and runs of slide text frames.
//
// Example: a paragraph of the model with exact line spacing 288 twips and
// the runs "\t\t\t" (Arial 9.5, the tab run, whose text starts 72 twips from
// the frame's left edge), "Net " and "sales" (Arial 12, black), "\t" (the
// next tab run, to 1920 twips) and "12" (Arial 12) becomes
//   <a:p><a:pPr marL="45720" defTabSz="15240"><a:lnSpc><a:spcPts val="1440" />
//     </a:lnSpc><a:tabLst><a:tab pos="1219200" algn="l" /></a:tabLst></a:pPr>
//     <a:r><a:rPr .. sz="1200">..</a:rPr><a:t>Net sales\t12</a:t></a:r>
//     <a:endParaRPr lang="zh-TW" altLang="en-US" sz="1200" /></a:p>
// The exact line heights keep every line at the height the page had it; an
// empty spacer paragraph takes the size of the last run before it. The tab
// run a line starts with becomes the paragraph's left margin: every reader
// honours a margin, while some readers ignore a paragraph's tab stops and
// would start every line at their own default stop; for the same reason the
// slide part moves text after a tab inside a line to a column shape (see
// PptxSlidePart.cpp) whenever the frame's line heights are exact. Otherwise a
// later run of tabs becomes a single tab to an explicit stop where the page
// had the next text,
// since readers differ in the default tab size they honour (up to 32 stops a
// paragraph; further tab runs keep their tabs). Stops are measured from the
// frame's text edge, not from the margin, so they keep their positions.

#include "PptxSlideText.h"

#include "DocModel.h"
#include "PptxParts.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr std::int32_t MinimumRunSize = 100; // hundredths of a point
constexpr std::int32_t MaximumRunSize = 400000;
constexpr std::int32_t MaximumLineSpacing = 158400; // hundredths of a point

constexpr int MaximumTabStops = 32; // of one paragraph
// The largest paragraph margin a slide may state (56 inches); text further
// right on a larger page keeps its tab.
constexpr std::int64_t MaximumMarginEmu = 51206400;

std::int32_t runSize(float points)
{
    return std::clamp(std::int32_t(std::lround(points * 100.0)), MinimumRunSize, MaximumRunSize);
}

} // namespace

bool IsSlideTabRun(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c == QLatin1Char('\t'); });
}

CBrDMLTextRunPro SlideRunProperties(const CTextAttrInfo &attr)
{
    CBrDMLTextRunPro pro;
    pro.language = "en-US";
    pro.alternativeLanguage = "ko-KR";
    pro.size = runSize(attr.size);
    if (attr.underline)
        pro.underline = "sng";
    pro.italic = attr.italic != 0;
    pro.bold = attr.bold != 0;
    if (attr.strikeOut)
        pro.strike = "sngStrike";
    pro.spacing = attr.spacing * 5; // twips to hundredths of a point
    pro.color = std::int32_t(attr.color & 0xFFFFFFu);
    pro.latinTypeface = attr.fontName;
    pro.eastAsianTypeface = attr.fontName;
    return pro;
}

bool SlideRunJoiner::Add(const QString &text, const CTextAttrInfo &attr)
{
    const int count = m_paragraph.runs.GetSize();
    if (m_last && count > 0 && *m_last == attr) {
        m_paragraph.runs[count - 1]->text += text;
        return true;
    }
    auto run = std::make_unique<CBrDMLTextRun>();
    run->properties = SlideRunProperties(attr);
    run->text = text;
    if (m_paragraph.runs.Add(run.get()) < 0)
        return false;
    run.release();
    m_last = &attr;
    return true;
}

void SlideRunJoiner::End(std::int32_t emptySize)
{
    CBrDMLTextRunPro &end = m_paragraph.endProperties;
    m_paragraph.hasEndProperties = true;
    end.language = "zh-TW";
    end.alternativeLanguage = "en-US";
    if (!m_last) {
        end.size = emptySize;
        return;
    }
    end.size = runSize(m_last->size);
    if (m_last->underline)
        end.underline = "sng";
    end.italic = m_last->italic != 0;
    end.bold = m_last->bold != 0;
}

CBrDMLParagraph *SlideTextBuilder::NewParagraph(CBrDMLShape &shape, double lineSpacingTwips)
{
    auto paragraph = std::make_unique<CBrDMLParagraph>();
    paragraph->properties.defaultTabSize = SlideDefaultTabEmu;
    if (lineSpacingTwips > 0)
        paragraph->properties.lineSpacing =
            std::min(MaximumLineSpacing, std::int32_t(std::lround(lineSpacingTwips * 5.0)));
    if (shape.paragraphs.Add(paragraph.get()) < 0)
        return nullptr;
    return paragraph.release();
}

std::int32_t SlideTextBuilder::LastSize() const
{
    if (m_lastSize >= 0)
        return m_lastSize;
    const int defaults = m_model.DefaultTextAttr();
    return runSize(defaults >= 0 ? m_model.TextAttr(defaults).size : 10.0f);
}

namespace {

double exactLineSpacing(const CDocModel &model, const CLineInfo &line)
{
    if (line.paraAttIndex < 0 || line.paraAttIndex >= model.ParaAttCount())
        return 0;
    const CParaAtt &att = model.ParaAtt(line.paraAttIndex);
    return att.lineRule == LineExact ? att.lineSpacing : 0;
}

} // namespace

int SlideParagraphHeight(const CDocModel &model, const CLineInfo &line)
{
    return int(std::lround(exactLineSpacing(model, line)));
}

bool SlideTextBuilder::AddParagraph(CBrDMLShape &shape, const CLineInfo &line)
{
    return AddParagraph(shape, line, 0, int(line.runTexts.size()), 0);
}

bool SlideTextBuilder::AddParagraph(CBrDMLShape &shape, const CLineInfo &line, int firstRun, int endRun, int firstTab,
                                    int origin)
{
    const auto fromOrigin = [origin](int target) { return std::int32_t(TwipsToEmu(std::max(target - origin, 0))); };
    CBrDMLParagraph *paragraph = NewParagraph(shape, exactLineSpacing(m_model, line));
    if (!paragraph)
        return false;
    SlideRunJoiner runs(*paragraph);
    int tabRun = firstTab;
    endRun = std::min(endRun, std::min(int(line.runTexts.size()), line.runAttrs.GetSize()));
    for (int i = std::max(firstRun, 0); i < endRun; ++i) {
        const int attr = line.runAttrs[i];
        if (attr < 0 || attr >= m_model.TextAttrCount())
            continue;
        QString text = line.runTexts[i];
        // The tab run the line starts with places the paragraph's text: the
        // margin does it, and the run is left out.
        if (i == firstRun && IsSlideTabRun(text) && tabRun < line.tabTargets.GetSize() &&
            fromOrigin(line.tabTargets[tabRun]) <= MaximumMarginEmu) {
            const std::int32_t margin = fromOrigin(line.tabTargets[tabRun++]);
            if (margin > 0)
                paragraph->properties.marginLeft = margin;
            continue;
        }
        // A later run of tabs becomes one tab to a stop where the text after
        // it starts, so it lands there whatever default tab size a reader uses.
        if (IsSlideTabRun(text) && tabRun < line.tabTargets.GetSize() &&
            paragraph->properties.tabStops.GetSize() < MaximumTabStops) {
            paragraph->properties.tabStops.Add(fromOrigin(line.tabTargets[tabRun++]));
            text = QStringLiteral("\t");
        }
        if (!runs.Add(text, m_model.TextAttr(attr)))
            return false;
    }
    runs.End(LastSize());
    if (runs.Last())
        m_lastSize = runSize(runs.Last()->size);
    return true;
}

bool SlideTextBuilder::AddSpacer(CBrDMLShape &shape, int height)
{
    CBrDMLParagraph *paragraph = NewParagraph(shape, height);
    if (!paragraph)
        return false;
    SlideRunJoiner(*paragraph).End(LastSize());
    return true;
}
