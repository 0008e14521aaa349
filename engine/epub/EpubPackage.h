#pragma once
// Writes a book as its EPUB archive. The archive is built in a temporary
// file beside the destination ("Book.epub" -> ".Book.epub.qbk-1a2b3c4d"),
// checked, synced and renamed over the destination only when complete (see
// OutputFile.h): a failure or a stop request leaves no partial book, and a
// previous file of that name survives.

#include "epub/EpubBook.h"

#include <QString>

namespace epub {

// An archive this small cannot hold a page: it is never published.
constexpr qint64 kSmallestBook = 141;

// The book's archive entries in order, "mimetype" first and stored
// uncompressed, every picture after the first page that shows it. False,
// with the reason in *error, when a part or picture cannot be written, a
// stop is requested, the book has no page, or the archive is not larger
// than kSmallestBook bytes.
bool saveBook(const Book &book, const QString &destination, QString *error);

} // namespace epub
