#pragma once
// The font family an Office document names for a span. PDF files embed
// their fonts; a document names a family the reader must have. A family a
// reader lacks is drawn in its fallback font, often far wider than the PDF's
// (a sans fallback for a TeX roman), so the lines of a text flow overflow
// their place and wrap. Families every Office reader resolves (the core
// Windows families with metric-compatible equivalents elsewhere, and those
// equivalents) are kept; any other Latin family, also a Windows one such as
// Garamond or Tahoma, is named by its look: a fixed-pitch family as
// "Courier New", a sans one as "Arial" ("Arial Narrow" when condensed), the
// rest as "Times New Roman".
// Symbol and dingbat families and non-Latin names are kept as they are:
// their characters mean nothing in another font.
//
// Examples: "CMR10" -> "Times New Roman"; "HelveticaNeueLTStd" -> "Arial";
// "CMTT10" -> "Courier New"; "Calibri" -> "Calibri"; "Garamond" -> "Times
// New Roman"; "Consolas" -> "Courier New"; "ZapfDingbatsStd" and
// "MS Mincho" are kept.

#include <QString>

namespace layout {

QString officeFontName(const QString &family, bool monospace);

} // namespace layout
