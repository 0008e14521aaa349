// The letter spacing of a span, from where its glyphs are drawn. A glyph's
// extent runs from its origin over its own advance (font size times the
// advance width), so on a page set without spacing each glyph starts where
// the one before it ends, and a spaced page leaves the same gap after
// every character.
//
// Every pair of neighbouring letters gives an estimate; the spaces between
// them (the page's own or the ones the text extraction puts into wide gaps)
// count at the font's space advance, and the spacing falls once after each
// character, spaces included:
//
//   "Hit" at 24 points with Tc 3:  H 100..117.3, i 120.3..125.6,
//     t 128.6..135.3: pairs H-i and i-t, no space between: gaps of 3, so 3
//     per character. (A span needs two pairs: one pair is a kerned pair as
//     likely as spacing.)
//   "H e l" at 24 points with Tc 10 (the extraction puts a space into each
//   10-point gap; the space advance is 6.67):
//     H 100..117.3, " ", e 127.3..140.7, " ", l 150.6..156
//     pair H-e: (127.3 - 117.3 - 6.67) / 2 = 1.66, pair e-l likewise:
//     1.66 after every character sets H, space, e 10 points apart again.
//   "Hello World" set plainly with a wider word gap (8 points):
//     pairs H-e, e-l, l-l, l-o, W-o, o-r, r-l, l-d give 0, o-W gives 0.67:
//     most pairs agree on 0, so no spacing.
//
// The estimates must mostly agree (kerned pairs, justified word gaps and
// rounding differ pair by pair) and the spacing must be clear of rounding
// noise; a span whose pairs agree on nothing, or on a spacing of more than
// an em, keeps 0. Accents drawn over their letters take no part.

#include "LetterSpacing.h"

#include "AccentMarks.h"

#include <QChar>

#include <algorithm>
#include <cmath>

namespace textmarks {
namespace {

constexpr float kSmallestSpacingEm = 0.03f; // below: rounding noise, left out
constexpr float kLargestSpacingEm = 1.0f;   // above: not spacing (glyphs spread across a line)
constexpr float kAgreementEm = 0.015f;      // how close the pairs' estimates must come
constexpr int kLeastPairs = 2;

bool isSpaceCharacter(char32_t code) { return code == U' ' || code == 0xA0; }

bool isAccent(char32_t code)
{
    if (code > 0xFFFF)
        return false;
    const QChar c{char16_t(code)};
    return c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_Enclosing ||
           combiningFormOf(char16_t(code)) != 0;
}

// Tabs, other widths of space, controls: no advance to compare with.
bool breaksPairs(char32_t code) { return code > 0xFFFF ? false : QChar(char16_t(code)).isSpace() || code < 0x20; }

} // namespace

float measureLetterSpacing(const std::vector<GlyphAdvance> &glyphs, float fontSize, float spaceAdvance)
{
    if (!(fontSize > 0.0f) || !(spaceAdvance >= 0.0f))
        return 0.0f;
    std::vector<float> estimates;
    const GlyphAdvance *previous = nullptr;
    int spacesBetween = 0;
    for (const GlyphAdvance &glyph : glyphs) {
        if (isSpaceCharacter(glyph.code)) {
            spacesBetween += previous ? 1 : 0;
            continue;
        }
        if (isAccent(glyph.code))
            continue;
        if (breaksPairs(glyph.code)) {
            previous = nullptr;
            spacesBetween = 0;
            continue;
        }
        if (previous) {
            const float gap = glyph.start - previous->end - float(spacesBetween) * spaceAdvance;
            estimates.push_back(gap / float(spacesBetween + 1));
        }
        previous = &glyph;
        spacesBetween = 0;
    }
    if (int(estimates.size()) < kLeastPairs)
        return 0.0f;

    std::vector<float> sorted = estimates;
    std::sort(sorted.begin(), sorted.end());
    const float median = sorted[sorted.size() / 2];
    const float tolerance = kAgreementEm * fontSize;
    float sum = 0.0f;
    int agreeing = 0;
    for (const float estimate : estimates) {
        if (std::fabs(estimate - median) <= tolerance) {
            sum += estimate;
            ++agreeing;
        }
    }
    if (agreeing * 3 < int(estimates.size()) * 2)
        return 0.0f;
    const float spacing = sum / float(agreeing);
    if (!(std::fabs(spacing) >= kSmallestSpacingEm * fontSize) || std::fabs(spacing) > kLargestSpacingEm * fontSize)
        return 0.0f;
    return spacing;
}

} // namespace textmarks
