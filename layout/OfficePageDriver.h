#pragma once
// The output driver of the Word format (and, with the presentation writer,
// of PowerPoint): every selected page becomes one section of a .docx
// document (one slide), with the page's background picture behind the text,
// its pictures, its text as flowing paragraphs, its ruled tables as tables
// and colliding or framed text as text boxes. The package is built in a
// private folder and replaces the destination only when it is complete.

#include "Converter.h"

class CDocModel;

namespace layout {

// Converts one page of the converter's open document into page `ordinal`
// (counting from 1) of the document model: extraction at 300 dpi (with
// ruled-table detection unless presentation; the background at the size
// the writer keeps, and none when it is blank), the watermark on the
// background, recognised pictures as text boxes when options ask for
// recognition, then the planned layout (see OfficePagePlan.h). Working files
// go to workFolder and are deleted before it returns. False when the page
// cannot be extracted, recognised or laid out, or a stop was requested; the
// model's page then stays empty (at the page's size when it is known).
bool convertOfficePage(Converter &converter, CDocModel &document, const QString &workFolder, int ordinal,
                       int pageNumber, const ConversionOptions &options, bool presentation);

// Registers the Word and PowerPoint output drivers; call once at start-up
// by every program that converts.
void installOfficeDriver();

} // namespace layout
