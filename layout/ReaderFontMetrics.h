#pragma once
// How wide a reader draws text in the families the Office outputs name:
// Arial, Times New Roman and Courier New (and their Liberation
// counterparts) have the metrics of the standard PDF faces Helvetica, Times
// and Courier, which the PDF library carries. The writers use it to give a
// span the character spacing that makes the reader's text as wide as the
// page's, whatever face the page used.

#include <QString>

namespace layout {

// The width of text in the family (ems: multiply by the size in points),
// or a negative value when the family's metrics are unknown or a character
// is missing from it.
double readerTextWidth(const QString &family, bool bold, bool italic, const QString &text);

// The spacing (points, after every character) that makes text of `size`
// points in the family as wide as `widthPoints`, the width the page gives
// it from its first glyph's start to its last glyph's end; 0 when the family's metrics are unknown, the text is shorter than two
// characters, or the spacing found lies beyond what tracking could explain
// (a third of the size narrower, half of it wider): the span is then
// something else than spaced text, such as characters set apart by the page.
double readerSpacingFor(const QString &family, bool bold, bool italic, const QString &text, double size,
                        double widthPoints);

} // namespace layout
