/*
 * Builds the texts of the archive entries from a Book and returns them as bytes, without touching
 * any file. The style sheet and the container are fixed literals; the table of contents, the
 * package document and the pages are assembled as element trees and turned into text by serialise.
 * Lengths arrive in points and pass through em, apart from a run's gap, which is measured in its
 * own font size. The texts refer to each other by name, so ids, links and the archive paths used
 * by writeEntries have to change together.
 */
#include "epub/EpubParts.h"

#include "BrXmlElement.h"
#include "BrXmlStream.h"

#include <QSet>

#include <memory>

namespace epub {

namespace {

constexpr char kXmlDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
constexpr char kOpfNamespace[] = "http://www.idpf.org/2007/opf";
constexpr char kDublinCoreNamespace[] = "http://purl.org/dc/elements/1.1/";
constexpr char kNcxNamespace[] = "http://www.daisy.org/z3986/2005/ncx/";
constexpr char kXhtmlNamespace[] = "http://www.w3.org/1999/xhtml";

// The prologue is put in front as it is, so a caller can pass a declaration, a declaration with a
// document type, or nothing.
QByteArray serialise(const CBrXmlElement &root, const QByteArray &prologue)
{
    CBrXmlStream stream;
    root.Write(stream);
    return prologue + stream.GetBytes();
}

// Bits above the 24 colour bits are masked off and short values padded, since CSS needs six
// digits: 0xFF becomes "0000FF".
QByteArray hexColor(std::uint32_t rgb)
{
    return QByteArray::number(rgb & 0xFFFFFFu, 16).toUpper().rightJustified(6, '0');
}

// Returns the new child so that a caller can still add attributes, as packageDocument does for the
// identifier.
CBrXmlElement *addTextChild(CBrXmlElement *parent, const char *name, const QString &text)
{
    CBrXmlElement *child = parent->AddChild(name);
    child->SetText(text);
    return child;
}

void addManifestItem(CBrXmlElement *manifest, const QString &id, const QString &href, const char *mediaType)
{
    CBrXmlElement *item = manifest->AddChild("item", true);
    item->AddAttribute("id", id);
    item->AddAttribute("href", href);
    item->AddAttribute("media-type", mediaType);
}

// "font-size", colour and the emphasis of a run; with a gap its padding.
QByteArray runStyle(const FontEntry &font, float gap)
{
    QByteArray style;
    if (font.underline)
        style += "text-decoration:underline;";
    if (font.italic)
        style += "font-style: italic;";
    if (font.bold)
        style += "font-weight: bold;";
    // The size is in em of 16 points, so 9.5 points are written as 0.593750em.
    style += "font-size:" + em(font.size) + ";";
    style += "color:#" + hexColor(font.color) + ";";
    // An em in the padding refers to the font size of the span itself, so the gap is divided by
    // that size and not by 16: 19 points before a 9.5 point run are 2.000000em. The size test also
    // prevents a division by zero.
    if (gap > 0.0f && font.size > 0.0f)
        style += "padding-left:" + QByteArray::number(double(gap) / double(font.size), 'f', 6) + "em;";
    style += "vertical-align: top;";
    return style;
}

// A font index outside the list falls back to entry 0, which the Book constructor provides. Table
// cells pass withGaps as false: their text is placed by the cell's alignment and padding, and the
// runs' gaps are ignored.
void addRuns(CBrXmlElement *parent, const Book &book, const QList<TextRun> &runs, bool withGaps)
{
    for (const TextRun &run : runs) {
        const FontEntry &font = book.fonts().value(run.font, book.fonts().first());
        CBrXmlElement *span = parent->AddChild("span");
        span->AddAttribute("style", runStyle(font, withGaps ? run.gap : 0.0f).constData());
        span->SetText(run.text);
    }
}

// The paragraph has its height even without runs, which is how a spacer line pushes the following
// lines down.
void addLine(CBrXmlElement *parent, const Book &book, const TextLine &line)
{
    CBrXmlElement *paragraph = parent->AddChild("p");
    paragraph->AddAttribute("style", ("height:" + em(line.height) + ";").constData());
    addRuns(paragraph, book, line.runs, true);
}

// The result ends with a semicolon, so callers can append their z-index to it.
QByteArray placement(float top, float left)
{
    return "position:absolute; top:" + em(top) + "; left:" + em(left) + "; padding-top:6px;";
}

// On the title page the picture stays in the normal flow and fills the width, and its box is
// ignored. Elsewhere it is placed absolutely: z-index -1 puts it under the flowing text and 10000
// above it, yet still below the text boxes, which pageDocument puts at 20000.
void addPicture(CBrXmlElement *body, const PictureFrame &frame, bool titlePage)
{
    CBrXmlElement *div = body->AddChild("div");
    QByteArray divStyle;
    QByteArray imageStyle = "width:100.00%";
    if (!titlePage) {
        divStyle = placement(frame.top, frame.left) + (frame.behindText ? " z-index:-1;" : " z-index:10000;");
        const float height = frame.bottom - frame.top;
        imageStyle = "width:" + em(frame.right - frame.left) + ";height:" + em(height) + ";min-height:" + em(height)
            + ";";
    }
    div->AddAttribute("style", divStyle.constData());
    CBrXmlElement *image = div->AddChild("img", true);
    image->AddAttribute("src", QStringLiteral("images/") + frame.name);
    image->AddAttribute("style", imageStyle.constData());
    image->AddAttribute("alt", "marvolt");
}

QByteArray cellStyle(const TableCellInfo &cell)
{
    QByteArray style = "width:" + em(cell.width) + "; height:" + em(cell.height) + ";";
    const std::pair<const char *, qint64> borders[] = {{"top", cell.borderTop},
                                                       {"left", cell.borderLeft},
                                                       {"bottom", cell.borderBottom},
                                                       {"right", cell.borderRight}};
    for (const auto &border : borders) {
        // Zero is a valid colour, black, so the test is for a negative value and not for zero.
        if (border.second >= 0)
            style += QByteArray("border-") + border.first + ":1px solid #" + hexColor(std::uint32_t(border.second))
                + ";";
    }
    const QByteArray background = hexColor(cell.background);
    // White is the default of a cell and is left out to keep the page short.
    if (background != "FFFFFF")
        style += "background-color:#" + background + ";";
    // The four padding values follow the CSS order top, right, bottom, left, so left-aligned text
    // uses the fourth and right-aligned text the second. Centred text takes no padding.
    switch (cell.align) {
    case HorizontalAlign::Left:
        style += "text-align:left;";
        if (cell.padding > 0.0f)
            style += "padding:0em 0em 0em " + em(cell.padding) + ";";
        break;
    case HorizontalAlign::Center:
        style += "text-align:center;";
        break;
    case HorizontalAlign::Right:
        style += "text-align:right;";
        if (cell.padding > 0.0f)
            style += "padding:0em " + em(cell.padding) + " 0em 0em;";
        break;
    }
    switch (cell.verticalAlign) {
    case VerticalAlign::Middle:
        style += "vertical-align:middle;";
        break;
    case VerticalAlign::Bottom:
        style += "vertical-align:bottom;";
        break;
    case VerticalAlign::Top:
        style += "vertical-align:top;";
        break;
    }
    return style;
}

void addTable(CBrXmlElement *body, const Book &book, const TableInfo &table)
{
    if (table.cells.isEmpty())
        return; // a table needs a row with a cell
    CBrXmlElement *table_ = body->AddChild("div")->AddChild("table");
    table_->AddAttribute("border", "0");
    table_->AddAttribute("cellpadding", "0");
    table_->AddAttribute("cellspacing", "0");
    QByteArray style = "width:" + em(table.width) + ";";
    if (table.indent > 0.0f)
        style += "margin-left:" + em(table.indent);
    table_->AddAttribute("style", style.constData());
    CBrXmlElement *row = nullptr;
    int rowIndex = -1;
    // The cells must come sorted by row, because a row once left is not reopened. Rows without a
    // cell of their own still get an empty "tr", so that row spans count correctly: after a cell
    // in row 0, a cell in row 2 adds two rows and lands in the second. Testing row for null
    // ensures that the first cell has a row to go into.
    for (const TableCellInfo &cell : table.cells) {
        while (rowIndex < cell.row || !row) {
            row = table_->AddChild("tr");
            ++rowIndex;
        }
        CBrXmlElement *td = row->AddChild("td");
        if (cell.columnSpan > 1)
            td->AddAttribute("colspan", cell.columnSpan);
        if (cell.rowSpan > 1)
            td->AddAttribute("rowspan", cell.rowSpan);
        td->AddAttribute("style", cellStyle(cell).constData());
        addRuns(td, book, cell.runs, false);
    }
}

} // namespace

// One em stands for 16 points, so a width of 612 points becomes 38.250000em. QByteArray::number
// writes a decimal point whatever the locale, as CSS requires.
QByteArray em(double points)
{
    return QByteArray::number(points / 16.0, 'f', 6) + "em";
}

// Numbers are padded to three digits and grow beyond that: 7 gives "page-007" and 1000 gives
// "page-1000".
QString numberedName(const char *prefix, int k)
{
    if (k > 999)
        return QStringLiteral("%1-%2").arg(QLatin1String(prefix)).arg(k);
    return QStringLiteral("%1-%2").arg(QLatin1String(prefix)).arg(k, 3, 10, QLatin1Char('0'));
}

// The number comes from the position in the page list, whereas the package document and the table
// of contents count the normal pages from 1. The two agree as long as the title page stands after
// the converted pages; in front of them it would shift every file name by one.
QString pageEntryName(const Book &book, int pageIndex)
{
    if (book.pages().at(pageIndex).titlePage)
        return QStringLiteral("OPS/titlepage.html");
    return QStringLiteral("OPS/") + numberedName("page", pageIndex + 1) + QStringLiteral(".html");
}

// The zero margins and paddings matter for the layout: a reader's default paragraph spacing would
// add to the exact line heights and push the flow away from the absolutely placed pictures.
QByteArray styleSheet()
{
    // The families name fonts a reader may have; no font file is linked,
    // since the book carries none and may reach nothing outside itself.
    return QByteArrayLiteral("body {\nfont-family:\"cnepub\", serif;\nfont-family: \"msyh\";\nmargin: 0px;\n}\n"
                             "p {\npadding: 0em;\nmargin: 0px;\n-webkit-margin-before: 0em;\n"
                             "-webkit-margin-after: 0em;\n}\n"
                             "div p span {\nvertical-align: top;\n}\n"
                             "table {\nborder-collapse: collapse;\ntable-layout: fixed;\n}\n"
                             "td {\npadding: 0px;\n}");
}

// The full path must equal the archive entry name of the package document, since a reader finds
// the book through it.
QByteArray containerDocument()
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<container xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\" version=\"1.0\">\n"
                             "\t<rootfiles>\n"
                             "\t\t<rootfile full-path=\"OPS/fb.opf\" media-type=\"application/oebps-package+xml\"/>\n"
                             "\t</rootfiles>\n"
                             "</container>");
}

// Lists one entry per normal page, labelled with the page's file name without its ending; the
// title page is not listed. The links are relative to the OPS folder, where both this document and
// the pages lie.
QByteArray tableOfContents(const Book &book)
{
    CBrXmlElement ncx("ncx");
    ncx.AddAttribute("xmlns", kNcxNamespace);
    ncx.AddAttribute("version", "2005-1");
    CBrXmlElement *head = ncx.AddChild("head");
    // The uid has to match the dc:identifier of the package document, so both are taken from
    // book.identifier().
    const std::pair<const char *, QString> metas[] = {{"dtb:uid", book.identifier()},
                                                      {"dtb:depth", QStringLiteral("1")},
                                                      {"dtb:totalPageCount", QStringLiteral("0")},
                                                      {"dtb:maxPageNumber", QStringLiteral("0")}};
    for (const auto &meta : metas) {
        CBrXmlElement *element = head->AddChild("meta", true);
        element->AddAttribute("name", meta.first);
        element->AddAttribute("content", meta.second);
    }
    addTextChild(ncx.AddChild("docTitle"), "text", book.baseName());
    CBrXmlElement *navMap = ncx.AddChild("navMap");
    const int pageCount = book.normalPageCount();
    for (int k = 1; k <= pageCount; ++k) {
        CBrXmlElement *point = navMap->AddChild("navPoint");
        point->AddAttribute("id", QStringLiteral("navpoint-%1").arg(k));
        point->AddAttribute("playOrder", k);
        addTextChild(point->AddChild("navLabel"), "text", numberedName("page", k));
        point->AddChild("content", true)->AddAttribute("src", numberedName("page", k) + QStringLiteral(".html"));
    }
    return serialise(ncx, QByteArray(kXmlDeclaration)
                              + "<!DOCTYPE ncx\n PUBLIC \"-//NISO//DTD ncx 2005-1//EN\" "
                                "\"http://www.daisy.org/z3986/2005/ncx-2005-1.dtd\">\n");
}

// Describes the book in three steps that depend on each other: the metadata, the manifest giving
// each file an id, and the spine putting those ids in reading order. An id used in the spine must
// have been listed in the manifest.
QByteArray packageDocument(const Book &book)
{
    CBrXmlElement package("package");
    package.AddAttribute("xmlns", kOpfNamespace);
    package.AddAttribute("unique-identifier", "EPB-UUID");
    package.AddAttribute("version", "2.0");

    CBrXmlElement *metadata = package.AddChild("metadata");
    metadata->AddAttribute("xmlns:opf", kOpfNamespace);
    metadata->AddAttribute("xmlns:dc", kDublinCoreNamespace);
    const Metadata &info = book.metadata();
    // A book needs a title: without one from the document, the file's name.
    addTextChild(metadata, "dc:title", info.title.trimmed().isEmpty() ? book.baseName() : info.title);
    // Unlike the date, these elements are written even when their value is empty.
    addTextChild(metadata, "dc:creator", info.creator);
    addTextChild(metadata, "dc:subject", info.subject);
    addTextChild(metadata, "dc:description", QString());
    addTextChild(metadata, "dc:contributor", info.contributor);
    // A date must be a date: without one the element is left out.
    if (!info.date.trimmed().isEmpty())
        addTextChild(metadata, "dc:date", info.date);
    for (const char *empty : {"dc:type", "dc:format", "dc:source", "dc:relation", "dc:coverage", "dc:rights"})
        addTextChild(metadata, empty, QString());
    // This id is the one named by the package's unique-identifier attribute; the two strings must
    // stay equal.
    addTextChild(metadata, "dc:identifier", book.identifier())->AddAttribute("id", "EPB-UUID");
    addTextChild(metadata, "dc:language", QStringLiteral("en-gb"));

    CBrXmlElement *manifest = package.AddChild("manifest");
    const int pageCount = book.normalPageCount();
    for (int k = 1; k <= pageCount; ++k)
        addManifestItem(manifest, numberedName("page", k), numberedName("page", k) + QStringLiteral(".html"),
                        "application/xhtml+xml");
    QSet<QString> listed; // a picture shown twice is one file of the book
    int j = 0;
    for (const BookPage &page : book.pages()) {
        for (const PictureFrame &frame : page.pictures) {
            if (listed.contains(frame.name))
                continue;
            listed.insert(frame.name);
            // The counter advances only for a newly listed picture: frames named a, b, a give
            // img-001 for a and img-002 for b. The name test matches the one in writeEntries, so
            // the manifest and the archive hold the same pictures.
            addManifestItem(manifest, numberedName("img", ++j), QStringLiteral("images/") + frame.name,
                            "image/jpeg");
        }
    }
    if (book.hasCover())
        addManifestItem(manifest, QStringLiteral("titlepage"), QStringLiteral("titlepage.html"),
                        "application/xhtml+xml");
    addManifestItem(manifest, QStringLiteral("style"), QStringLiteral("css/style.css"), "text/css");
    addManifestItem(manifest, QStringLiteral("ncx"), QStringLiteral("fb.ncx"), "application/x-dtbncx+xml");

    CBrXmlElement *spine = package.AddChild("spine");
    // Refers to the manifest id of the table of contents, not to its file name.
    spine->AddAttribute("toc", "ncx");
    auto addItemRef = [spine](const QString &id) {
        CBrXmlElement *ref = spine->AddChild("itemref", true);
        ref->AddAttribute("idref", id);
        ref->AddAttribute("linear", "yes");
    };
    // The title page is the last to be added to the book but comes first in reading order, so it
    // is put ahead of the numbered pages here.
    if (book.hasCover())
        addItemRef(QStringLiteral("titlepage"));
    for (int k = 1; k <= pageCount; ++k)
        addItemRef(numberedName("page", k));
    return serialise(package, kXmlDeclaration);
}

// Builds the body in the order pictures, flow, text boxes. The flow gets its position from the
// heights of its items, added up from the top, while pictures and boxes are placed absolutely and
// take no room in it. A title page goes without the style sheet link, the content type and the
// background.
QByteArray pageDocument(const Book &book, int pageIndex)
{
    const BookPage &page = book.pages().at(pageIndex);
    CBrXmlElement html("html");
    html.AddAttribute("xmlns", kXhtmlNamespace);
    html.AddAttribute("xml:lang", page.titlePage ? "en" : "zh-cn");
    CBrXmlElement *head = html.AddChild("head");
    if (!page.titlePage) {
        CBrXmlElement *link = head->AddChild("link", true);
        link->AddAttribute("rel", "stylesheet");
        link->AddAttribute("type", "text/css");
        link->AddAttribute("href", "css/style.css");
    }
    addTextChild(head, "title", page.titlePage ? QStringLiteral("cover") : numberedName("page", pageIndex + 1));
    if (!page.titlePage) {
        CBrXmlElement *meta = head->AddChild("meta", true);
        meta->AddAttribute("http-equiv", "Content-Type");
        meta->AddAttribute("content", "text/html; charset=utf-8");
    }
    CBrXmlElement *body = html.AddChild("body");
    if (!page.titlePage)
        body->AddAttribute("style", "background-color:#ffffff; ");
    for (const PictureFrame &frame : page.pictures)
        addPicture(body, frame, page.titlePage);
    for (const FlowItem &item : page.flow) {
        if (item.isTable)
            addTable(body, book, item.table);
        else
            addLine(body, book, item.line);
    }
    for (const TextBox &box : page.textBoxes) {
        CBrXmlElement *div = body->AddChild("div");
        // The value 20000 lies above the 10000 of pictures in front of the text, so a box's lines
        // stay visible over the picture they belong to.
        div->AddAttribute("style", (placement(box.top, box.left) + " z-index:20000;").constData());
        for (const TextLine &line : box.lines)
            addLine(div, book, line);
    }
    // Every page is a complete XML document; the title page's declaration
    // is what readers expect of the first document they open.
    return serialise(html, page.titlePage ? QByteArray(kXmlDeclaration) : QByteArray());
}

} // namespace epub
