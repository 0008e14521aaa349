#pragma once
// The default theme part every package with a theme carries: one per slide
// master of a presentation ("ppt/theme/theme1.xml", ...) and
// "word/theme/theme1.xml" in a word-processing document with pictures.
//
// a:theme name="Office Theme" (number 1; later themes are named
// "Converted Theme " followed by number - 1) holds the Office colour scheme
// (dark 1 windowText, light 1 window, dark 2 1F497D, ...), the font scheme
// with Gulim as major and minor Latin font plus one typeface per script,
// the format scheme of fills, lines, effects and background fills built on
// the placeholder colour, then empty object defaults and extra colour
// schemes.

class CBrXmlElement;
class CBrXmlPackage;
class CBrXmlWriter;

// Builds the theme tree as the writer's root and returns it.
CBrXmlElement *BuildTheme(CBrXmlWriter &writer, int themeNumber);

// Adds the part, writes the theme into it and closes it.
bool WriteTheme(CBrXmlPackage &package, CBrXmlWriter &writer, const char *partName, int themeNumber);
