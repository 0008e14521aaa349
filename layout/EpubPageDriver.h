#pragma once
// The output driver of the Epub format: an EPUB 2 book with one page per
// converted PDF page and, when a cover picture is chosen, a title page
// showing it. With textImage2EPUB a page is its background picture, the
// pictures it contains and its text and tables laid out over them;
// without, each page is one picture of the whole rendered page.

#include "Converter.h"

namespace layout {

// "bg%1%2.jpg": the page number with at least three digits and the picture
// number with five ("bg00700001.jpg" for the background of page 7).
QString bookPictureName(int pageNumber, int pictureNumber);

// Registers the Epub output driver; call once at start-up by every program
// that converts.
void installEpubDriver();

} // namespace layout
