#pragma once
// Stamps a line of text across a rendered page picture, centred, rotated and
// blended. The glyph shapes and the colour come from a template PDF in the
// "watermark" folder beside the executable: the first text object of its
// first page is shown in a font whose glyphs are ordered so that a
// character's glyph number follows from its code (see templateGlyph), so any
// text can be drawn without a character map.
//
// Example: "DRAFT", angle 315, opacity 0.3, on a 2550 x 3300 page picture.
//  1. No Hangul or ideograph: "watermark_chn.pdf" is the template.
//  2. Its text object is re-targeted: D R A F T become glyphs 39 53 36 41 55
//     (code - 29); the template's positions after the fifth draw nothing.
//  3. The glyphs are laid out in one row at the template's text size: each
//     advances by its drawn width plus 2 (a blank by 20); the row, say
//     170 x 35 units, is centred in the template page.
//  4. The row is scaled by 2550 / 170 = 15 (it becomes as wide as the
//     page's shorter side), turned by 315 degrees about the template page's
//     centre, which lands on the picture's centre, and painted in the
//     template text's colour at 30 % alpha.

#include <QString>

extern "C" {
#include <mupdf/fitz.h>
}

namespace watermark {

enum class Template { Korean, Chinese };

// The template for a text: the first Hangul syllable or CJK ideograph
// decides (Korean for Hangul); without either, Chinese.
Template chooseTemplate(const QString &text);
// "watermark_kor.pdf" or "watermark_chn.pdf".
QString templateFileName(Template choice);
// The folder of the templates: "watermark" beside the program, in an
// installed share/pdfvellix, or in the build tree (see DataFolders.h).
QString watermarkFolder(const QString &applicationFolder);

// The template font's glyph number of a UTF-16 unit; a unit outside the
// table keeps templateGlyph (the glyph the template has at that position).
int templateGlyph(char16_t unit, int templateGlyph);

// Draws text onto picture (a renderer pixmap), rotated by angleDegrees and
// blended with opacity (0..1), with the template of templateFolder. An empty
// text stamps nothing. False, with "cannot load page in watermark file"
// raised on ctx's error channel, when the template cannot be opened or holds
// no text; false also when drawing fails. Stops early (true, nothing drawn)
// on a stop request.
bool stampWatermark(fz_context *ctx, fz_pixmap *picture, const QString &text, int angleDegrees, float opacity,
                    const QString &templateFolder);

} // namespace watermark
