// Accents drawn as glyphs of their own. TeX and many other producers draw
// "ä" as the letter "a" and a separate dieresis glyph "¨" placed over it,
// and "≠" as "=" with a slash (U+0338) drawn over it; the text extraction
// gives the glyphs in drawing order, often the mark first:
//
//   drawn:   "¨" box x 100..110,  "a" box x 100..112,  "b" box 112..124
//   step 1   the "¨" lies over the "a" (most of its width inside the
//            letter's box) and the letter is not itself a mark: the two
//            change places and "¨" becomes its combining form U+0308:
//            "a", U+0308, "b"
//   step 2   "a" + U+0308 composes (NFC) into "ä": one character whose
//            box is the union of both, x 100..112: "äb"
//
// A mark drawn after its letter only gets its combining form. A mark over
// no letter (a spacing "¨" between words, or at a line's end) stays as it
// is. Only letters and marks of the Basic Multilingual Plane take part.
//
// Math sets its accents in a font of their own, so the mark is a span by
// itself: spans "˜" (x 100..106) and "X = 1" (X at x 99..108). The mark
// span lies over the next span's first letter, so it moves behind that
// letter and the span reads "X̃ = 1" (X, U+0303); the mark's span goes.

#include "AccentMarks.h"

#include <algorithm>

namespace textmarks {
namespace {

bool isMark(QChar c) { return c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_Enclosing; }

bool isAccent(QChar c) { return isMark(c) || combiningFormOf(c.unicode()) != 0; }

bool isBase(QChar c) { return !c.isSpace() && !c.isSurrogate() && !isAccent(c); }

// Most of the mark's width lies inside the letter's box.
bool liesOver(const PixelBox &mark, const PixelBox &letter)
{
    const int overlap = std::min(mark.x1, letter.x1) - std::max(mark.x0, letter.x0);
    const int width = std::max(1, mark.x1 - mark.x0);
    return overlap * 2 > width;
}

PixelBox unite(const PixelBox &a, const PixelBox &b)
{
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

QChar combining(QChar accent)
{
    const char16_t form = combiningFormOf(accent.unicode());
    return form ? QChar(form) : accent;
}

PixelBox unitedBoxes(const QList<PixelBox> &boxes)
{
    PixelBox box = boxes.first();
    for (const PixelBox &b : boxes)
        box = unite(box, b);
    return box;
}

bool onlyAccents(const PageSpan &span)
{
    if (span.text.isEmpty() || span.charBoxes.size() != span.text.size())
        return false;
    return std::all_of(span.text.cbegin(), span.text.cend(), isAccent);
}

// Puts the mark span's characters into target after its character at, then
// composes them.
void joinMarks(const PageSpan &marks, PageSpan &target, qsizetype at)
{
    QString text = marks.text;
    for (QChar &c : text)
        c = combining(c);
    target.text.insert(at + 1, text);
    for (qsizetype k = 0; k < marks.charBoxes.size(); ++k)
        target.charBoxes.insert(at + 1 + k, marks.charBoxes[k]);
    target.box = unite(target.box, marks.box);
    attachAccentMarks(target.text, target.charBoxes);
}

} // namespace

char16_t combiningFormOf(char16_t accent)
{
    switch (accent) {
    case 0x0060: return 0x0300; // ` grave
    case 0x00B4: return 0x0301; // ´ acute
    case 0x02C6: return 0x0302; // ˆ circumflex
    case 0x02DC: return 0x0303; // ˜ tilde
    case 0x00AF: return 0x0304; // ¯ macron
    case 0x02D8: return 0x0306; // ˘ breve
    case 0x02D9: return 0x0307; // ˙ dot above
    case 0x00A8: return 0x0308; // ¨ dieresis
    case 0x02DA: return 0x030A; // ˚ ring above
    case 0x02DD: return 0x030B; // ˝ double acute
    case 0x02C7: return 0x030C; // ˇ caron
    case 0x00B8: return 0x0327; // ¸ cedilla
    case 0x02DB: return 0x0328; // ˛ ogonek
    default: return 0;
    }
}

void attachAccentMarks(QString &text, QList<PixelBox> &boxes)
{
    if (boxes.size() != text.size())
        return;
    // Step 1: every accent that lies over a letter follows it.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isAccent(text[i]))
            continue;
        const bool overPrevious = i > 0 && isBase(text[i - 1]) && liesOver(boxes[i], boxes[i - 1]);
        const bool overNext = i + 1 < text.size() && isBase(text[i + 1]) && liesOver(boxes[i], boxes[i + 1]);
        if (overNext && !overPrevious) {
            const QChar mark = combining(text[i]);
            text[i] = text[i + 1];
            text[i + 1] = mark;
            boxes.swapItemsAt(i, i + 1);
            ++i;
        } else if (overPrevious) {
            text[i] = combining(text[i]);
        }
    }
    // Step 2: compose each letter with the marks that follow it.
    QString composedText;
    QList<PixelBox> composedBoxes;
    composedText.reserve(text.size());
    composedBoxes.reserve(boxes.size());
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = i + 1;
        if (isBase(text[i])) {
            while (end < text.size() && isMark(text[end]))
                ++end;
        }
        const QString cluster = text.mid(i, end - i);
        const QString composed = end - i > 1 ? cluster.normalized(QString::NormalizationForm_C) : cluster;
        if (composed.size() < cluster.size() && !composed.isEmpty()) {
            PixelBox box = boxes[i];
            for (qsizetype k = i + 1; k < end; ++k)
                box = unite(box, boxes[k]);
            composedText.append(composed);
            for (qsizetype k = 0; k < composed.size(); ++k)
                composedBoxes.append(box);
        } else {
            composedText.append(cluster);
            composedBoxes.append(boxes.mid(i, end - i));
        }
        i = end;
    }
    text = composedText;
    boxes = composedBoxes;
}

void attachAccentSpans(QList<PageSpan> &spans)
{
    for (qsizetype i = 0; i < spans.size();) {
        if (!onlyAccents(spans[i])) {
            ++i;
            continue;
        }
        const PageSpan marks = spans[i]; // a copy: the neighbours change below
        const PixelBox markBox = unitedBoxes(marks.charBoxes);
        auto letterAt = [&](qsizetype s, qsizetype at) {
            const PageSpan &span = spans[s];
            return span.charBoxes.size() == span.text.size() && at >= 0 && at < span.text.size()
                   && isBase(span.text[at]) && liesOver(markBox, span.charBoxes[at]);
        };
        const bool overPrevious = i > 0 && letterAt(i - 1, spans[i - 1].text.size() - 1);
        const bool overNext = i + 1 < spans.size() && letterAt(i + 1, 0);
        if (overPrevious) {
            joinMarks(marks, spans[i - 1], spans[i - 1].text.size() - 1);
        } else if (overNext) {
            joinMarks(marks, spans[i + 1], 0);
        } else {
            ++i;
            continue;
        }
        spans.removeAt(i);
    }
}

} // namespace textmarks
