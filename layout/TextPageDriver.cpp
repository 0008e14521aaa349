// Text page driver. For page 3 of a file whose pages 3 and 7 are selected:
//
//   1. extract the page at 300 dpi without table detection and without the
//      background picture (the text needs only the lines);
//   2. clean the lines: drop empty spans, resolve overprinted copies;
//   3. (no layout grid: the text keeps the lines' order, so a grid would be
//      computed for nothing, and on a page of tens of thousands of words it
//      costs far more than everything else);
//   4. write FF FE (page 3 is the file's first page), then every line as its
//      spans' UTF-16 units plus CR LF, then
//      "-----...-----Page 3-----...-----" CR LF;
//   5. release the page and its lines, so page 7 starts from an empty model.
//
// With recognition in pictures, the usable picture regions are saved by the
// extraction and their recognised words become lines after the page's own
// (each region in its share of 0.1 .. 0.8 of the page band). The progress
// moves to 0.4 of the page band after the extraction (0.1 with recognition)
// and to 0.8 after the clean-up (0.9); the dispatch moves it to the band's end.

#include "TextPageDriver.h"

#include "ConvProgress.h"
#include "LineCleanup.h"
#include "PageDriverSteps.h"

#include <QtDebug>

namespace layout {

namespace {

const char kHyphens[] = "-----------------------------------------------------"; // 53
static_assert(sizeof(kHyphens) == 54);

// UTF-16LE bytes of the units, exactly as held (surrogates stay as they are).
QByteArray utf16le(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar unit : text) {
        const char16_t u = unit.unicode();
        bytes.append(char(u & 0xff));
        bytes.append(char(u >> 8));
    }
    return bytes;
}

bool writeAll(QIODevice &out, const QByteArray &bytes)
{
    return out.write(bytes) == bytes.size();
}

const QByteArray &lineEnd()
{
    static const QByteArray crlf = utf16le(QStringLiteral("\r\n"));
    return crlf;
}

} // namespace

QByteArray pageSeparator(int pageNumber)
{
    const QString text = QString::fromLatin1(kHyphens) + QStringLiteral("Page %1").arg(pageNumber) +
                         QString::fromLatin1(kHyphens) + QStringLiteral("\r\n");
    return utf16le(text);
}

bool writePageText(QIODevice &out, const QList<PageLine> &lines, int pageNumber, bool firstPage)
{
    if (firstPage && !writeAll(out, QByteArray("\xff\xfe", 2)))
        return false;
    for (const PageLine &line : lines) {
        if (conv::stopIsRequested())
            break;
        QByteArray bytes;
        for (const PageSpan &span : line.spans)
            bytes += utf16le(span.text);
        bytes += lineEnd();
        if (!writeAll(out, bytes))
            return false;
    }
    return writeAll(out, pageSeparator(pageNumber));
}

bool convertTextPage(Converter &converter, const ConvFileInfo &file, int ordinal, int pageNumber,
                     const ConversionOptions &options, QIODevice *stream)
{
    const ProgressBand band = currentProgressBand();
    if (!stream) {
        qWarning("text page %d: no open output", pageNumber);
        return false;
    }
    const bool recognise = options.applyOCRInPDF != 0;

    if (!converter.extractPageData(pageNumber, 300, false, false, recognise, true, false, &file, false, "jpg",
                                   false)) {
        endPage(converter, band);
        if (conv::stopIsRequested())
            return false;
        // The page keeps its place in the text: its separator, no lines.
        converter.notePageFailure(pageNumber);
        return writePageText(*stream, QList<PageLine>(), pageNumber, ordinal == 1);
    }
    conv::setPageProgress(recognise ? 0.1f : 0.4f);
    if (recognise && !recognisePictureRegions(converter, options, band, 300)) {
        if (conv::stopIsRequested()) {
            endPage(converter, band);
            return false;
        }
        // The page's own text is still written.
        converter.notePageFailure(pageNumber, QStringLiteral("text recognition in pictures failed"));
    }

    PageModel &model = converter.pageModel();
    pagelayout::dropEmptySpans(model.lines);
    pagelayout::removeOverprints(model.lines);
    conv::setPageProgress(recognise ? 0.9f : 0.8f);

    const bool written = writePageText(*stream, model.lines, pageNumber, ordinal == 1);
    if (!written)
        qWarning("text page %d: %s", pageNumber, qUtf8Printable(stream->errorString()));
    endPage(converter, band);
    return written;
}

void installTextDriver()
{
    Converter::setPageDriver(OutputFormat::Text, &convertTextPage);
}

} // namespace layout
