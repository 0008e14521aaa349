#pragma once
// The output driver of the Html format: a folder with "index.html" (menu
// beside the first page), "paging.html" (links to every page), and per page
// "page%05d.html" with its spans placed over "bgimg/bg%05d.jpg". The folder
// is built under a temporary name beside the destination and renamed into
// place when the last page is written.

#include "Converter.h"

namespace layout {

// Registers the Html output driver; call once at start-up by every program
// that converts.
void installHtmlDriver();

} // namespace layout
