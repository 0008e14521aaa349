#pragma once
// The page model of one page as stable text, for debugging and golden tests:
// lines and spans (text, box, font, size, flags, colour), picture regions
// (kind, boxes, picture name, nodes) and the disposition of every drawing node
// of the display list.

#include "PageExtraction.h"

#include <QByteArray>
#include <QString>

// Formats an extracted page (the model and the display list of `data`).
QByteArray formatPageModel(const PageModel &model, const PageData &data, int pageNumber, int resolution);

// Opens the PDF, extracts the page as the Word driver does (300 dpi, tables
// when a detector is registered, pictures saved into `pictureFolder`) and
// formats it. Empty with `error` set on failure.
QByteArray dumpPage(const QString &path, const QByteArray &password, int pageNumber, const QString &pictureFolder,
                    QString &error);

// Pages per second of the extraction alone (what the Text driver asks for, or
// with pictures and the background as the Word driver does) over pages
// 1..maxPages of a document; -1 on failure. For the benchmark.
double measureExtraction(const QString &path, int maxPages, bool wordDriver, const QString &pictureFolder,
                         int *pagesDone);
