#pragma once
// The letter spacing of a span: how much farther apart than its glyphs'
// own advances the page sets its characters (PDF Tc, tracking by TJ
// offsets), so a writer can space the characters of its run alike.

#include <vector>

namespace textmarks {

// One glyph of a span along its line's writing direction, in page pixels.
struct GlyphAdvance {
    char32_t code = 0;
    float start = 0.0f; // where the glyph starts
    float end = 0.0f;   // start plus the glyph's own advance
};

// The distance added after every character of the span, in the units of
// the extents; 0 when the span is set at its glyphs' own advances or when
// its gaps do not agree on one spacing (kerned pairs, a few widened word
// gaps). fontSize and spaceAdvance (the width of the font's space) are in
// the same units.
float measureLetterSpacing(const std::vector<GlyphAdvance> &glyphs, float fontSize, float spaceAdvance);

} // namespace textmarks
