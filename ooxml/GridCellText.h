#pragma once
// What a layout grid cell shows and where its text sits, shared by the
// builders that turn grids into tables (documents) and sheets (workbooks).
//
// Example at 300 dots per inch, a cell x 0..900, y 0..100, its text
// x 600..880, y 20..80: left gap 600, right gap 20, top and bottom gaps 20.
// The gaps are not within 10% of each other, so the text is not centred;
// a document table leaves it left with an indent of 600 px; a sheet, which
// asks for right alignment, sees the right gap below two thirds of the left
// one and aligns it right with an indent of 20 px. Vertically both gaps are
// 20: middle.

#include "DocBuilderInput.h"

#include <QList>

namespace gridcell {

enum Horizontal : int { Left = 1, Centre = 2, Right = 3 };
enum Vertical : int { Top = 0, Middle = 1, Bottom = 2 };

struct TextPlacement
{
    int horizontal = Left;
    int vertical = Top;
    int indentPixels = 0; // from the edge the text is aligned to; 0 when centred
};

// The lines of a cell in reading order: rows top to bottom (a line whose
// middle lies above the bottom of the row begun so far joins it), each row
// left to right.
QList<const DocLine *> inReadingOrder(QList<const DocLine *> lines);

// The lines a grid cell shows: its one line, or every line whose centre lies
// inside a block of several lines, and its stray lines; with stray lines,
// in reading order.
QList<const DocLine *> cellLines(const DocGridCell &cell, const QList<DocLine> &lines);

// Whether cellLines would find any line, without collecting them.
bool showsText(const DocGridCell &cell, const QList<DocLine> &lines);

// The union of the spans' boxes of the lines; false when there is no span.
bool textBox(const QList<const DocLine *> &lines, DocBox *box);

// Where the text box sits in the cell box. Horizontally: no left gap ->
// left; gaps within 10% of each other -> centre; with allowRight, no right
// gap, or a right gap below two thirds of the left gap -> right, indented by
// the right gap; otherwise left, indented by the left gap. Vertically: no top
// gap -> top; no bottom gap -> bottom; gaps within 10% -> middle; else the
// side with the smaller gap.
TextPlacement placeText(const DocBox &text, const DocBox &cell, bool allowRight);

} // namespace gridcell
