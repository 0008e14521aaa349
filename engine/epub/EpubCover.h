#pragma once
// The cover picture of a book: any picture file the PDF library reads
// (PNG, JPEG, BMP, GIF, TIFF, ...) rewritten as a JPEG file for the title
// page.

#include <QString>

namespace epub {

struct CoverPicture {
    QString path; // the JPEG file
    int width = 0; // pixels
    int height = 0;
};

// Reads source and writes it as JPEG to target. False, with the reason in
// *error, when the picture cannot be read or written.
bool prepareCover(const QString &source, const QString &target, CoverPicture *cover, QString *error);

} // namespace epub
