#pragma once
// The texts of a book's archive entries, each built from the book alone:
//
//   "OPS/css/style.css"        styleSheet()
//   "META-INF/container.xml"   containerDocument()
//   "OPS/fb.ncx"               tableOfContents(book): one navigation point
//                              per converted page ("page-001" -> page-001.html)
//   "OPS/fb.opf"               packageDocument(book): metadata, the manifest
//                              (pages, pictures in page order, title page,
//                              style sheet, table of contents) and the spine
//                              (title page first)
//   "OPS/page-001.html" ...    pageDocument(book, index); "OPS/titlepage.html"
//
// Sizes are written in em of 16 points with six decimals: a Letter page of
// 612 x 792 points has a background frame "width:38.250000em;" and
// "height:49.500000em;".

#include "epub/EpubBook.h"

#include <QByteArray>
#include <QString>

namespace epub {

QByteArray styleSheet();
QByteArray containerDocument();
QByteArray tableOfContents(const Book &book);
QByteArray packageDocument(const Book &book);
QByteArray pageDocument(const Book &book, int pageIndex);

// "page-001" for k = 1, "page-1000" above 999 (the same for "img-").
QString numberedName(const char *prefix, int k);
// The archive entry of a page: "OPS/page-%03d.html" by its position in the
// book (1-based), "OPS/titlepage.html" for the title page.
QString pageEntryName(const Book &book, int pageIndex);
// A length in points as em: points / 16 with six decimals.
QByteArray em(double points);

} // namespace epub
