#pragma once
// The plain rules behind the file list and the conversion run: size texts,
// page-selection checks, which dropped files belong to a list kind, the
// destination write test and the run summary counts.

#include "ConvRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace filelist {

// "512B", "1.50KB", "3.25MB"; empty from 1 GiB on.
QString sizeText(qint64 bytes);

// "All", or comma-separated pages and ranges "a-b" within 1..pageCount.
// Empty pieces, "0", "3-" and pages past the end are refused; "8-4" is fine.
bool isValidPageText(const QString &text, int pageCount);

// Whether a file name has a suffix the list kind takes: "pdf" for the PDF
// formats, "png", "jpg", "bmp", "tif" or "tiff" for the pictures of the Ocr
// format.
bool hasListedSuffix(const QString &fileName, bool pictureKind);

// The files a drop of these paths contributes: a file with a listed suffix
// itself, a folder every matching file below it. For pictures the folder is
// walked once per suffix (png, jpg, bmp, tif, tiff); a walk takes a folder's
// own files before its subfolders.
QStringList collectDroppedFiles(const QStringList &paths, bool pictureKind);

// How many files of such a drop the list kind does not take: files of the
// other kind (also inside folders) and dropped files of neither kind.
int countSkippedDrops(const QStringList &paths, bool pictureKind);

// Creates and removes a uniquely named file in the folder; true when both
// worked. An existing file of the user is never touched.
bool folderIsWritable(const QString &folder);

struct RunCounts {
    int total = 0;
    int succeeded = 0;
    int failed = 0;
    int skipped = 0;
};
RunCounts countResults(const QList<int> &results);

} // namespace filelist
