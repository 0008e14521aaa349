/*
 * Builds the HTML output of a conversion: a frameset, a menu of page links, and one document per
 * page that lays text spans at absolute pixel positions over an optional background picture. Link
 * rectangles are turned into pixel boxes, matched against the spans of a line, and stored in those
 * spans. A span becomes an element when its line is added to the page document, so links have to
 * be assigned before that. Saving joins the detached parts into the tree and writes it.
 */
#include "HtmlWriter.h"

#include "ConvProgress.h"
#include "PictureSavers.h"

#include <QDir>
#include <QFile>

namespace html {

namespace {

using markup::Element;

// Every file starts with html > head > meta (content type UTF-8).
std::unique_ptr<Element> htmlWithHead()
{
    auto root = Element::create("<html>");
    Element *head = root->appendChild(Element::create("<head>"));
    Element *meta = head->appendChild(Element::create("<meta/>"));
    meta->setAttribute("http-equiv", "content-type");
    meta->setAttribute("content", "text/html;charset=UTF-8");
    return root;
}

bool within(int v, int low, int high)
{
    return low <= v && v <= high;
}

bool contains(const PixelBox &outer, const PixelBox &inner)
{
    return outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

// A left or right edge of a within b's horizontal extent and a top or bottom
// edge of a within b's vertical extent.
bool edgesWithin(const PixelBox &a, const PixelBox &b)
{
    // Together the two conditions mean that some corner of a lies in b, borders included.
    return (within(a.x0, b.x0, b.x1) || within(a.x1, b.x0, b.x1)) &&
           (within(a.y0, b.y0, b.y1) || within(a.y1, b.y0, b.y1));
}

int toPixels(float points, int resolution)
{
    // A point is 1/72 inch. Adding 0.5 before the cut rounds coordinates of zero or more to the
    // nearest pixel: 100 points at 300 dpi give 416.67, then 417.17, so 417.
    return int(float(resolution) * points / 72.0f + 0.5f);
}

// Font family names come from the PDF: only characters that cannot end the
// style declaration or open a url() reach the style attribute.
QByteArray cssFamily(const QByteArray &family)
{
    // Bytes from 0x80 up are kept so that UTF-8 names survive. Quotes, semicolons and brackets are
    // dropped, not escaped: "Arial;x(1)" becomes "Arialx1".
    QByteArray out;
    for (const char c : family) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
            c == '-' || c == '_' || c == '.')
            out.append(c);
    }
    return out;
}

// The library's link list, walked outside the error scope.
fz_link *loadLinks(fz_context *ctx, fz_page *page)
{
    fz_link *links = nullptr;
    // The pointer changes inside fz_try, which returns by longjmp on an error; without fz_var its
    // value afterwards would be undefined. A failure counts as a page without links.
    fz_var(links);
    fz_try(ctx)
        links = fz_load_links(ctx, page);
    fz_catch(ctx)
        links = nullptr;
    return links;
}

bool saveJpeg(fz_context *ctx, fz_pixmap *pixmap, const char *path)
{
    bool ok = true;
    fz_var(ok);
    fz_try(ctx)
        SavePixmapAsJpeg(ctx, pixmap, path);
    fz_catch(ctx)
        ok = false;
    return ok;
}

} // namespace

QString pageFileName(int pageNumber)
{
    // Pads to five digits, so 12 gives page00012.html. The frameset and the menu link to this
    // name, so the page must be saved under it.
    return QStringLiteral("page%1.html").arg(pageNumber, 5, 10, QLatin1Char('0'));
}

QString backgroundFileName(int pageNumber)
{
    return QStringLiteral("bg%1.jpg").arg(pageNumber, 5, 10, QLatin1Char('0'));
}

markup::Document framesetDocument(int firstPageNumber)
{
    markup::Document document;
    Element *root = document.setRoot(htmlWithHead());
    Element *frameset = root->appendChild(Element::create("<frameset>"));
    frameset->setAttribute("cols", "150, *");
    frameset->setAttribute("border", "0");
    Element *menu = frameset->appendChild(Element::create("<frame>"));
    menu->setAttribute("name", "menu");
    menu->setAttribute("src", "paging.html");
    menu->setAttribute("noresize", "noresize");
    Element *content = frameset->appendChild(Element::create("<frame>"));
    // The menu's links name this frame as their target; the two strings must stay equal.
    content->setAttribute("name", "content");
    content->setAttribute("src", pageFileName(firstPageNumber).toUtf8());
    content->setAttribute("noresize", "noresize");
    return document;
}

markup::Document pagingDocument(const QList<int> &pageNumbers)
{
    markup::Document document;
    Element *root = document.setRoot(htmlWithHead());
    Element *body = root->appendChild(Element::create("<body>"));
    for (const int page : pageNumbers) {
        Element *paragraph = body->appendChild(Element::create("<p>"));
        Element *link = paragraph->appendChild(Element::create("<a>"));
        link->setAttribute("href", pageFileName(page).toUtf8());
        link->setAttribute("target", "content");
        link->addText("Page " + QByteArray::number(page));
    }
    return document;
}

bool isCarriedLinkUri(const QByteArray &uri)
{
    const qsizetype colon = uri.indexOf(':');
    // Covers both a missing colon (-1) and an empty scheme (0).
    if (colon < 1)
        return false;
    const QByteArray scheme = uri.left(colon).toLower();
    return scheme == "http" || scheme == "https" || scheme == "mailto" || scheme == "ftp";
}

bool linkAreaMatches(const PixelBox &area, const PixelBox &box)
{
    // Touching borders count as a match, and the order of the two boxes does not matter.
    return contains(area, box) || contains(box, area) || edgesWithin(area, box) || edgesWithin(box, area);
}

QList<PageLink> loadPageLinks(fz_context *ctx, fz_page *page, int resolution, int verticalOffset)
{
    QList<PageLink> result;
    if (!ctx || !page)
        return result;
    // This function owns the list until fz_drop_link below, so the loop must not return early.
    fz_link *links = loadLinks(ctx, page);
    for (fz_link *link = links; link; link = link->next) {
        if (!link->uri || !fz_is_external_link(ctx, link->uri))
            continue;
        const QByteArray uri(link->uri);
        if (!isCarriedLinkUri(uri))
            continue;
        const fz_rect r = link->rect;
        // The offset is in pixels already and is added after rounding, moving top and bottom
        // alike.
        result.append({{toPixels(r.x0, resolution), toPixels(r.y0, resolution) + verticalOffset,
                        toPixels(r.x1, resolution), toPixels(r.y1, resolution) + verticalOffset},
                       uri});
    }
    fz_drop_link(ctx, links);
    return result;
}

void assignLinks(PageLine &line, const QList<PageLink> &links)
{
    for (PageSpan &span : line.spans) {
        if (conv::stopIsRequested())
            return;
        // Clears the result of an earlier call, so a span that no longer matches loses its link.
        // After a stop request the remaining spans keep what they had.
        span.hasLink = 0;
        span.linkUri.clear();
        for (const PageLink &link : links) {
            if (linkAreaMatches(link.area, span.box)) {
                span.hasLink = 1;
                span.linkUri = link.uri;
                // The first matching link in list order wins where areas overlap.
                break;
            }
        }
    }
}

QByteArray spanStyle(const PageSpan &span)
{
    // Packs the components as RRGGBB. Red 0, green 128, blue 255 give 33023, hex 80FF, which the
    // padding below turns into 0080FF.
    const int color = span.red * 65536 + span.green * 256 + span.blue;
    QByteArray style = QByteArray("position:absolute; top:") + QByteArray::number(span.box.y0) + "px; left:" +
                       QByteArray::number(span.box.x0) + "px; color:#" +
                       QByteArray::number(color, 16).toUpper().rightJustified(6, '0') + "; font:";
    // The CSS font shorthand needs style, variant and weight before the size, and the family last;
    // another order makes browsers drop the whole declaration.
    if (span.italic)
        style += "italic ";
    if (span.smallCaps)
        style += "small-caps ";
    if (span.bold)
        style += "bold ";
    // The size is cut to whole pixels, not rounded as in toPixels.
    style += QByteArray::number(int(span.fontSize * float(kResolution) / 72.0f)) + "px ";
    style += cssFamily(span.fontFamily());
    if (span.underline)
        style += "; text-decoration:underline";
    return style;
}

std::unique_ptr<markup::Element> spanElement(const PageSpan &span)
{
    std::unique_ptr<Element> element;
    if (span.hasLink) {
        element = Element::create("<a>");
        element->setAttribute("href", span.linkUri);
    } else {
        element = Element::create("<span>");
    }
    element->setAttribute("style", spanStyle(span));
    element->addText(span.text.left(span.charCount()).toUtf8());
    return element;
}

PageDocument::PageDocument(int pageNumber, const PixelBox &pagePixelBox, bool withBackground)
    : m_body(Element::create("<body>")), m_div(Element::create("<div>"))
{
    m_document.setRoot(htmlWithHead());
    // The right and bottom edges serve as width and height, which presumes a box starting at 0,0.
    m_div->setAttribute("style", "width:" + QByteArray::number(pagePixelBox.x1) + "px;height:" +
                                     QByteArray::number(pagePixelBox.y1) + "px;");
    if (withBackground) {
        // The path is relative, so the background folder must sit beside the page file.
        m_body->setAttribute("background", (backgroundFolderName() + u'/' + backgroundFileName(pageNumber)).toUtf8());
        m_body->setAttribute("style", "background-repeat:no-repeat;");
    }
}

void PageDocument::addLine(const PageLine &line)
{
    if (!m_div)
        return; // already saved
    for (const PageSpan &span : line.spans)
        m_div->appendChild(spanElement(span));
}

bool PageDocument::save(const QString &path)
{
    // The div has to join the body before the body is moved away. Both pointers are null
    // afterwards, so a second save skips these steps and writes the same tree.
    if (m_div)
        m_body->appendChild(std::move(m_div));
    if (m_body)
        m_document.root()->appendChild(std::move(m_body));
    return m_document.save(path);
}

bool saveBackgroundJpeg(fz_context *ctx, fz_pixmap *pixmap, const QString &path)
{
    if (!ctx || !pixmap)
        return false;
    // The named array keeps the encoded path alive while saveJpeg uses its pointer.
    const QByteArray file = QFile::encodeName(QDir::fromNativeSeparators(path));
    return saveJpeg(ctx, pixmap, file.constData());
}

} // namespace html
