#pragma once
// Columns of a text band: the band's lines cut into horizontal strips from
// top to bottom, each either one column across the band or columns side by
// side (split at gutters no line of the strip crosses), so a writer can let
// each column read top to bottom before the next. See TextColumns.cpp.

#include "PageModel.h"

#include <QList>

namespace layout {

struct TextColumn {
    PixelBox box; // its left edge is where its text starts (the band's left for the first column)
    QList<PageLine> lines;
};

struct TextStrip {
    QList<TextColumn> columns; // left to right; one for a strip across the band
};

// Cuts a band's lines (page coordinates, all inside the band) into strips
// that cover the band from its top to its bottom. A band without columns is
// one strip holding the lines as they came.
QList<TextStrip> splitTextColumns(QList<PageLine> &&lines, const PixelBox &band);

} // namespace layout
