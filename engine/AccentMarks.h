#pragma once
// Accents drawn as glyphs of their own, put back on their letters.

#include "PageModel.h"

#include <QList>
#include <QString>

namespace textmarks {

// The combining form of an accent that PDFs draw as a spacing glyph
// ("¨" U+00A8 -> U+0308); 0 for any other character.
char16_t combiningFormOf(char16_t accent);

// Rewrites one left-to-right span: an accent or combining mark drawn over a
// letter follows that letter as a combining mark, and a pair that Unicode
// composes becomes one character ("a" + U+0308 -> "ä"). Boxes stay one per
// UTF-16 unit; a composed character gets the union of its parts' boxes.
void attachAccentMarks(QString &text, QList<PixelBox> &boxes);

// The spans of one left-to-right line, in order: a span made only of accents
// (a math or symbol font drawing "˜" over an "X" of the text font) joins the
// letter of the neighbouring span it lies over, and is then composed with it
// as above. The mark's own span goes.
void attachAccentSpans(QList<PageSpan> &spans);

} // namespace textmarks
