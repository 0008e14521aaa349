#pragma once
// The files of the HTML output, built as markup trees (engine/xml): the
// frameset "index.html", the menu "paging.html" and one "page%05d.html" per
// page, which places every span of the page at its pixel position over the
// page's background picture "bgimg/bg%05d.jpg". Pages are laid out at 120
// dots per inch, so one output pixel is one CSS pixel. The page driver that
// runs these steps lives in the layout module (it cleans the lines first).

#include "PageModel.h"
#include "xml/MarkupDocument.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

extern "C" {
#include <mupdf/fitz.h>
}

namespace html {

constexpr int kResolution = 120;

QString pageFileName(int pageNumber);       // "page00002.html"
QString backgroundFileName(int pageNumber); // "bg00002.jpg", in the folder "bgimg"
inline QString backgroundFolderName() { return QStringLiteral("bgimg"); }

// "index.html": the menu frame beside the first converted page.
markup::Document framesetDocument(int firstPageNumber);
// "paging.html": one link per converted page, in conversion order.
markup::Document pagingDocument(const QList<int> &pageNumbers);

// A web link of the page: its area in output pixels and its address.
struct PageLink {
    PixelBox area;
    QByteArray uri;
};

// Whether an address may be carried into the output: only http, https,
// mailto and ftp (any case); javascript:, data:, file:, relative and
// malformed addresses are dropped, so a converted page never runs script.
bool isCarriedLinkUri(const QByteArray &uri);
// The link area matches a span box (edges inclusive) when one contains the
// other, or a left/right edge of one lies within the other's horizontal
// extent and a top/bottom edge within its vertical extent.
bool linkAreaMatches(const PixelBox &area, const PixelBox &box);
// The page's links with a carried address, areas scaled to pixels at the
// resolution ((int)(v * resolution / 72 + 0.5)) and moved down by
// verticalOffset. An unreadable link list gives no links.
QList<PageLink> loadPageLinks(fz_context *ctx, fz_page *page, int resolution, int verticalOffset);
// Gives each span of the line the first link whose area matches its box
// (hasLink, linkUri), clearing the others. A stop request ends the step.
void assignLinks(PageLine &line, const QList<PageLink> &links);

// The span's style: position, colour and font at 120 dpi.
QByteArray spanStyle(const PageSpan &span);
// A "<a>" with href (linked span) or "<span>" with the style and the text.
std::unique_ptr<markup::Element> spanElement(const PageSpan &span);

// One page file being built: head, body (with the background picture unless
// it is left out) and the page-sized div that holds the spans.
class PageDocument {
public:
    PageDocument(int pageNumber, const PixelBox &pagePixelBox, bool withBackground);
    void addLine(const PageLine &line);
    // Completes the tree (div into body, body into html) and writes it.
    bool save(const QString &path);

private:
    markup::Document m_document;
    std::unique_ptr<markup::Element> m_body;
    std::unique_ptr<markup::Element> m_div;
};

// Writes the pixmap as a JPEG file; false (the reason on the library's error
// channel) when it cannot.
bool saveBackgroundJpeg(fz_context *ctx, fz_pixmap *pixmap, const QString &path);

} // namespace html
