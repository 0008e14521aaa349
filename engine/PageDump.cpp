/*
 * Turns the extraction result of a PDF page into plain text for inspection, and measures how fast
 * pages are extracted. Both entry points open the document through openForExtraction(), load the
 * font index, build their request with wordRequest() and hand the page data back through
 * releasePageData(). dumpPage() formats the model before that release, because the text is read
 * from the live page data. measureExtraction() reuses one model and one data object for its whole
 * run and produces no text.
 */
#include "PageDump.h"

#include "PdfDocument.h"

#include <QElapsedTimer>
#include <QTextStream>

namespace {

// The switch has no default case, so a compiler can warn when a new kind lacks a name; a value
// outside the listed kinds falls through to "unknown".
const char *nodeKindName(pagelist::NodeKind kind)
{
    using pagelist::NodeKind;
    switch (kind) {
    case NodeKind::FillPath: return "fill-path";
    case NodeKind::StrokePath: return "stroke-path";
    case NodeKind::ClipPath: return "clip-path";
    case NodeKind::ClipStrokePath: return "clip-stroke-path";
    case NodeKind::FillText: return "fill-text";
    case NodeKind::StrokeText: return "stroke-text";
    case NodeKind::ClipText: return "clip-text";
    case NodeKind::ClipStrokeText: return "clip-stroke-text";
    case NodeKind::IgnoreText: return "ignore-text";
    case NodeKind::FillShade: return "fill-shade";
    case NodeKind::FillImage: return "fill-image";
    case NodeKind::FillImageMask: return "fill-image-mask";
    case NodeKind::ClipImageMask: return "clip-image-mask";
    case NodeKind::PopClip: return "pop-clip";
    case NodeKind::BeginMask: return "begin-mask";
    case NodeKind::EndMask: return "end-mask";
    case NodeKind::BeginGroup: return "begin-group";
    case NodeKind::EndGroup: return "end-group";
    case NodeKind::BeginTile: return "begin-tile";
    case NodeKind::EndTile: return "end-tile";
    case NodeKind::RenderFlags: return "render-flags";
    case NodeKind::DefaultColorspaces: return "default-colorspaces";
    case NodeKind::BeginLayer: return "begin-layer";
    case NodeKind::EndLayer: return "end-layer";
    }
    return "unknown";
}

QString boxText(const PixelBox &box)
{
    return QStringLiteral("%1 %2 %3 %4").arg(box.x0).arg(box.y0).arg(box.x1).arg(box.y1);
}

// Fixed at two decimals, so 12.5 prints as 12.50 and differences below the second decimal mostly
// vanish when two dumps are compared.
QString pointsText(const fz_rect &box)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(double(box.x0), 0, 'f', 2)
        .arg(double(box.y0), 0, 'f', 2)
        .arg(double(box.x1), 0, 'f', 2)
        .arg(double(box.y1), 0, 'f', 2);
}

// Text in double quotes with quotes, backslashes and control characters escaped.
QString quoted(const QString &text)
{
    // Escaping keeps each string on one line of the dump: a line feed becomes \x0a and a tab \x09,
    // always two hex digits. Since the backslash is escaped as well, a literal \x0a in the page's
    // text prints as \\x0a and cannot be mistaken for a control character.
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            out += u'\\' + QString(c);
        else if (c.unicode() < 0x20)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
        else
            out += c;
    }
    return out + u'"';
}

// Selects the nodes that get a line of their own in the dump. Shadings and image masks are named
// explicitly beside the three group tests.
bool isDrawingNode(const pagelist::DisplayNode &node)
{
    return node.isPath() || node.isText() || node.isPicture() || node.kind == pagelist::NodeKind::FillShade
           || node.kind == pagelist::NodeKind::FillImageMask;
}

} // namespace

// The dump has a fixed order: page header, lines with their spans, table cells, regions, then
// display nodes. Section headings carry a count, and entries follow in the order in which the
// model holds them.
QByteArray formatPageModel(const PageModel &model, const PageData &data, int pageNumber, int resolution)
{
    QString text;
    QTextStream out(&text);
    out << "page " << pageNumber << " resolution " << resolution << " box " << boxText(model.pagePixelBox)
        << " largestFontSize " << model.largestFontSize << " verticalOffset " << model.verticalOffset << '\n';
    out << "lines " << model.lines.size() << '\n';
    for (qsizetype i = 0; i < model.lines.size(); ++i) {
        const PageLine &line = model.lines.at(i);
        out << "line " << i << " box " << boxText(line.box) << " spans " << line.spans.size() << '\n';
        for (const PageSpan &span : line.spans) {
            out << "  span box " << boxText(span.box) << " font " << quoted(QString::fromUtf8(span.fontName))
                << " size " << QString::number(double(span.fontSize), 'f', 2) << " bold " << span.bold << " italic "
                << span.italic << " underline " << span.underline
                << QStringLiteral(" color #%1%2%3")
                       .arg(span.red, 2, 16, QChar(u'0'))
                       .arg(span.green, 2, 16, QChar(u'0'))
                       .arg(span.blue, 2, 16, QChar(u'0'));
            // Written only when set, so a reader of the dump must treat the spacing field as
            // optional; a span without it has spacing 0.
            if (span.letterSpacing != 0.0f)
                out << " spacing " << QString::number(double(span.letterSpacing), 'f', 2);
            out << " text " << quoted(span.text) << '\n';
        }
    }
    out << "tables " << model.tables.size() << '\n';
    // Cells print as top, left, bottom, right, whereas boxes elsewhere in the dump print as x0,
    // y0, x1, y1.
    for (const TableCell &cell : model.tables)
        out << "  cell " << cell.top << ' ' << cell.left << ' ' << cell.bottom << ' ' << cell.right << '\n';
    out << "regions " << model.regions.size() << '\n';
    for (qsizetype i = 0; i < model.regions.size(); ++i) {
        const PictureRegion &region = model.regions.at(i);
        out << "region " << i << " kind " << region.kind << " box " << pointsText(region.box) << " pixelBox "
            << boxText(region.pixelBox) << " picture " << region.width << 'x' << region.height << ' '
            << quoted(region.imageName) << " usable " << region.usable << " nodes";
        // Nodes are given by sequence number, the same number that begins their "node" line below,
        // so a region can be matched to what it was built from.
        for (const pagelist::DisplayNode *node : region.nodes)
            out << ' ' << node->sequence;
        out << '\n';
    }
    // Without a display list the whole section is absent, heading included.
    if (data.list) {
        // The count covers the full list, but only drawing nodes are printed. A list of 10 nodes
        // with 4 clip or group markers thus says "nodes 10" and, if the others all draw, prints 6
        // lines; the gaps in the sequence numbers show where nodes were skipped.
        out << "nodes " << data.list->nodes().size() << '\n';
        for (const pagelist::DisplayNode &node : data.list->nodes()) {
            if (!isDrawingNode(node))
                continue;
            out << "  node " << node.sequence << ' ' << nodeKindName(node.kind) << " disposition "
                << node.disposition << (node.nested ? " nested" : "") << " box " << pointsText(node.box) << '\n';
        }
    }
    out.flush();
    return text.toUtf8();
}

namespace {

// The order of the members matters: they are destroyed in reverse, so the document handle goes
// while the context it was opened with still exists.
struct OpenedDocument {
    pdf::PdfContext context;
    pdf::PdfDocumentHandle document;
};

// On failure the reason is in error and opened must not be used for extraction. A document that
// wants a password is reported like other failures, through the context's last error.
bool openForExtraction(const QString &path, const QByteArray &password, OpenedDocument &opened, QString &error)
{
    if (!opened.context.isValid()) {
        error = QStringLiteral("cannot create the PDF library context");
        return false;
    }
    bool needsPassword = false;
    if (!pdf::openDocument(opened.context, path, password, needsPassword, opened.document)) {
        error = opened.context.lastError();
        return false;
    }
    return true;
}

// The settings shared by both entry points: tables and pictures are processed at resolution 300,
// with the caller's folder as the temporary folder. measureExtraction() switches parts of it off
// for its lines-only run.
ExtractRequest wordRequest(int pageNumber, const QString &pictureFolder)
{
    ExtractRequest request;
    request.pageNumber = pageNumber;
    request.resolution = 300;
    request.detectTables = true;
    request.processPictures = true;
    request.keepPicturesOutOfBackground = true;
    request.temporaryFolder = pictureFolder;
    return request;
}

} // namespace

QByteArray dumpPage(const QString &path, const QByteArray &password, int pageNumber, const QString &pictureFolder,
                    QString &error)
{
    OpenedDocument opened;
    if (!openForExtraction(path, password, opened, error))
        return QByteArray();
    const int count = pdf::countPages(opened.context, opened.document.get());
    // Pages count from 1: for a document of 5 pages, 0 and 6 are both refused. A count of 0
    // refuses every number.
    if (pageNumber < 1 || pageNumber > count) {
        error = QStringLiteral("no page %1 (the document has %2)").arg(pageNumber).arg(count);
        return QByteArray();
    }
    FontFamilyIndex fonts;
    fonts.load();
    PageModel model;
    // Declared after opened, so it is destroyed before the context it was given.
    PageData data(opened.context.get());
    const ExtractRequest request = wordRequest(pageNumber, pictureFolder);
    QByteArray text;
    if (extractPageData(opened.context.get(), opened.document.get(), request, fonts, data, model))
        text = formatPageModel(model, data, pageNumber, request.resolution);
    else
        error = opened.context.lastError();
    // Runs after a failed extraction too, and only once the text is formatted and the error read.
    releasePageData(data, model, true);
    return text;
}

// Returns pages per second, or -1.0 when the document does not open, there is no page to run or no
// time was measured. No reason is passed on, as the error text stays local.
double measureExtraction(const QString &path, int maxPages, bool wordDriver, const QString &pictureFolder,
                         int *pagesDone)
{
    OpenedDocument opened;
    QString error;
    *pagesDone = 0;
    if (!openForExtraction(path, QByteArray(), opened, error))
        return -1.0;
    // The smaller number wins: a limit of 50 on a document of 12 pages runs 12, and a limit of 0
    // ends with -1.0 below.
    const int count = std::min(maxPages, pdf::countPages(opened.context, opened.document.get()));
    if (count < 1)
        return -1.0;
    FontFamilyIndex fonts;
    fonts.load();
    PageModel model;
    PageData data(opened.context.get());
    // Started after opening the document and loading the fonts, so the rate covers extraction and
    // release alone.
    QElapsedTimer timer;
    timer.start();
    for (int page = 1; page <= count; ++page) {
        // Built anew for each page, since the number changes and the lines-only branch alters the
        // fields.
        ExtractRequest request = wordRequest(page, pictureFolder);
        if (!wordDriver) {
            // The Text driver: lines only, no background.
            request.detectTables = false;
            request.processPictures = false;
            request.renderBackground = false;
        }
        extractPageData(opened.context.get(), opened.document.get(), request, fonts, data, model);
        // Inside the timed loop because data and model are used again for the next page; the cost
        // of releasing is part of the rate.
        releasePageData(data, model, true);
        ++*pagesDone;
    }
    // Nanoseconds to seconds: 12 pages in 3,000,000,000 ns are 3 s, which gives 4 pages per
    // second. The test on the next line avoids a division by zero.
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    return seconds > 0 ? double(count) / seconds : -1.0;
}
