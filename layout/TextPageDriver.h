#pragma once
// The page driver of the Text format: the text lines of each selected page,
// cleaned like every layout output, written to one UTF-16LE file with the
// byte order mark once at its start, CR LF line ends and a separator line
// naming the page after each page's lines.

#include "Converter.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>

namespace layout {

// The separator written after a page's lines: 53 hyphens, "Page <n>", 53
// hyphens, CR LF, as UTF-16LE bytes.
QByteArray pageSeparator(int pageNumber);

// Writes the lines of one page: the byte order mark first when firstPage,
// then each line's spans with nothing between them and CR LF, then the
// separator. A stop request ends the lines early; the separator is still
// written. False when the device refuses a write.
bool writePageText(QIODevice &out, const QList<PageLine> &lines, int pageNumber, bool firstPage);

// Converts one page into the open text output (Converter::PageDriver).
bool convertTextPage(Converter &converter, const ConvFileInfo &file, int ordinal, int pageNumber,
                     const ConversionOptions &options, QIODevice *stream);

// Registers convertTextPage as the Text format's page driver; call once at
// start-up by every program that converts.
void installTextDriver();

} // namespace layout
