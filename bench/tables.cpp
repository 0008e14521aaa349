// Measures ruled-table detection against the ICDAR 2013 table competition
// ground truth: for every page that holds ground-truth tables, the page's
// commands are collected, detectRuledCells runs at 300 dpi, the cells are
// grouped into tables, and detected cell boxes are compared with the
// ground-truth cell boxes.
//
//   tables [CORPUS_TABLES_DIR] [--pages FILE] [--cells FILE]
//
// Ground-truth cells are boxes around the cell's text (PDF user space, origin
// bottom-left); detected cells run border to border. Three matchings, each
// one to one, are reported:
//   - IoU >= 0.5 of the detected cell box and the ground-truth box (best
//     pairs first), as the competition's boxes are given;
//   - IoU >= 0.5 of the box around the text inside the detected cell (the
//     page's characters whose centre lies in it) and the ground-truth box,
//     which compares like with like;
//   - a detected cell that contains the centre of a ground-truth box.
// A ground-truth table is hit when a detected cell lies mostly over it.
//
// A ground-truth table counts as ruled when most of its cells are enclosed
// on all four sides by rule candidates (thin filled bars or stroked
// axis-aligned segments, taken before any cell search) within the table.
// --pages writes one line per page: document, page, ground-truth tables,
// ruled ground-truth tables, detected tables. --cells writes one line per
// detected cell (document, page, left, top, right, bottom in 300-dpi pixels),
// so two builds' detections can be compared page by page.

#include "PathCollector.h"
#include "RuledTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <mupdf/fitz.h>
#include <mupdf/pdf.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

using namespace layout;

namespace {

constexpr float kDpi = 300;

struct Rect {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double area() const { return std::max(0.0, x1 - x0) * std::max(0.0, y1 - y0); }
    bool contains(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

double intersection(const Rect &a, const Rect &b)
{
    return Rect{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)}.area();
}

double iou(const Rect &a, const Rect &b)
{
    const double i = intersection(a, b);
    const double u = a.area() + b.area() - i;
    return u > 0 ? i / u : 0;
}

struct GtTable {
    int page = 0; // from 1
    std::vector<Rect> cells; // page coordinates, points, y downwards
    Rect box;
    bool ruled = false;
};

struct Counts {
    int gtCells = 0, detected = 0, matchedIou = 0, matchedContent = 0, matchedCentre = 0, gtTables = 0,
        tablesHit = 0;
    void add(const Counts &o)
    {
        gtCells += o.gtCells, detected += o.detected, matchedIou += o.matchedIou, matchedContent += o.matchedContent;
        matchedCentre += o.matchedCentre, gtTables += o.gtTables, tablesHit += o.tablesHit;
    }
};

QString prf(int matched, int detected, int truth)
{
    const double p = detected ? double(matched) / detected : 0;
    const double r = truth ? double(matched) / truth : 0;
    const double f = p + r > 0 ? 2 * p * r / (p + r) : 0;
    return QString::asprintf("%5.3f %5.3f %5.3f", p, r, f);
}

// One-to-one matching of detected and ground-truth boxes, best pairs first.
int matchByIou(const std::vector<Rect> &detected, const std::vector<Rect> &truth)
{
    struct Pair {
        double score;
        size_t d, t;
    };
    std::vector<Pair> pairs;
    for (size_t d = 0; d < detected.size(); ++d)
        for (size_t t = 0; t < truth.size(); ++t) {
            const double s = iou(detected[d], truth[t]);
            if (s >= 0.5)
                pairs.push_back({s, d, t});
        }
    std::sort(pairs.begin(), pairs.end(), [](const Pair &a, const Pair &b) { return a.score > b.score; });
    std::vector<bool> usedD(detected.size()), usedT(truth.size());
    int matched = 0;
    for (const Pair &p : pairs) {
        if (usedD[p.d] || usedT[p.t])
            continue;
        usedD[p.d] = usedT[p.t] = true;
        ++matched;
    }
    return matched;
}

int matchByCentre(const std::vector<Rect> &detected, const std::vector<Rect> &truth)
{
    std::vector<bool> usedD(detected.size());
    int matched = 0;
    for (const Rect &t : truth) {
        const double cx = (t.x0 + t.x1) / 2, cy = (t.y0 + t.y1) / 2;
        for (size_t d = 0; d < detected.size(); ++d) {
            if (!usedD[d] && detected[d].contains(cx, cy)) {
                usedD[d] = true;
                ++matched;
                break;
            }
        }
    }
    return matched;
}

// Rule candidates of the page, as boxes: thin bars and stroked segments.
void ruleCandidates(const std::vector<VectorCommand> &page, std::vector<Rect> &horizontal,
                    std::vector<Rect> &vertical)
{
    std::vector<VectorCommand> commands = page;
    ruled::RuleLists lists;
    ruled::classifyCommands(commands, lists, nullptr);
    for (int node : lists.thinRules) {
        const Box &b = commands[node].box;
        (b.height() < b.width() ? horizontal : vertical).push_back(Rect{b.x0, b.y0, b.x1, b.y1});
    }
    for (const RuleSegment &s : lists.horizontal)
        horizontal.push_back(Rect{s.start.x, s.start.y - 0.5, s.end.x, s.end.y + 0.5});
    for (const RuleSegment &s : lists.vertical)
        vertical.push_back(Rect{s.start.x - 0.5, s.start.y, s.end.x + 0.5, s.end.y});
}

// A cell is enclosed when rules lie on all four sides of its text inside
// the table's box (widened by kMargin), each overlapping the text along the
// rule; a table is ruled when most of its cells are enclosed.
constexpr double kMargin = 6;

bool enclosed(const Rect &cell, const Rect &table, const std::vector<Rect> &horizontal,
              const std::vector<Rect> &vertical)
{
    bool above = false, below = false, left = false, right = false;
    for (const Rect &r : horizontal) {
        if (std::min(r.x1, cell.x1) <= std::max(r.x0, cell.x0))
            continue;
        const double y = (r.y0 + r.y1) / 2;
        above = above || (y >= table.y0 - kMargin && y <= cell.y0 + 1);
        below = below || (y >= cell.y1 - 1 && y <= table.y1 + kMargin);
    }
    for (const Rect &r : vertical) {
        if (std::min(r.y1, cell.y1) <= std::max(r.y0, cell.y0))
            continue;
        const double x = (r.x0 + r.x1) / 2;
        left = left || (x >= table.x0 - kMargin && x <= cell.x0 + 1);
        right = right || (x >= cell.x1 - 1 && x <= table.x1 + kMargin);
    }
    return above && below && left && right;
}

bool isRuled(const GtTable &table, const std::vector<Rect> &horizontal, const std::vector<Rect> &vertical)
{
    const auto count = std::count_if(table.cells.begin(), table.cells.end(), [&](const Rect &cell) {
        return enclosed(cell, table.box, horizontal, vertical);
    });
    return count * 2 > static_cast<long>(table.cells.size());
}

struct DocumentResult {
    QString name;
    Counts all, ruled, unruled;
};

// Converts a box of PDF user space (y upwards) to page coordinates.
Rect toPage(const QJsonArray &bbox, fz_matrix ctm)
{
    const fz_rect r = fz_transform_rect(
        fz_make_rect(float(bbox[0].toDouble()), float(bbox[1].toDouble()), float(bbox[2].toDouble()),
                     float(bbox[3].toDouble())),
        ctm);
    return Rect{r.x0, r.y0, r.x1, r.y1};
}

// The page's transform from user space to page coordinates.
bool pageTransform(fz_context *ctx, fz_document *doc, int pageIndex, fz_matrix &ctm)
{
    fz_page *page = nullptr;
    bool ok = true;
    fz_var(page);
    fz_var(ok);
    fz_try(ctx)
    {
        page = fz_load_page(ctx, doc, pageIndex);
        pdf_page *pdfPage = pdf_page_from_fz_page(ctx, page);
        if (!pdfPage)
            fz_throw(ctx, FZ_ERROR_GENERIC, "not a PDF page");
        fz_rect mediabox;
        pdf_page_transform(ctx, pdfPage, &mediabox, &ctm);
    }
    fz_always(ctx) { fz_drop_page(ctx, page); }
    fz_catch(ctx) { ok = false; }
    return ok;
}

fz_document *openPdf(fz_context *ctx, const QString &path)
{
    fz_document *doc = nullptr;
    fz_var(doc);
    const QByteArray name = QFile::encodeName(path);
    fz_try(ctx) { doc = fz_open_document(ctx, name.constData()); }
    fz_catch(ctx) { doc = nullptr; }
    return doc;
}

// Boxes of the page's characters (spaces left out), page coordinates.
bool pageCharBoxes(fz_context *ctx, fz_document *doc, int pageIndex, std::vector<Rect> &out)
{
    fz_page *page = nullptr;
    fz_stext_page *text = nullptr;
    bool ok = true;
    fz_var(page);
    fz_var(text);
    fz_var(ok);
    fz_try(ctx)
    {
        page = fz_load_page(ctx, doc, pageIndex);
        text = fz_new_stext_page_from_page(ctx, page, nullptr);
        for (fz_stext_block *b = text->first_block; b; b = b->next) {
            if (b->type != FZ_STEXT_BLOCK_TEXT)
                continue;
            for (fz_stext_line *l = b->u.t.first_line; l; l = l->next)
                for (fz_stext_char *c = l->first_char; c; c = c->next) {
                    if (c->c == ' ')
                        continue;
                    const fz_rect r = fz_rect_from_quad(c->quad);
                    out.push_back(Rect{r.x0, r.y0, r.x1, r.y1});
                }
        }
    }
    fz_always(ctx)
    {
        fz_drop_stext_page(ctx, text);
        fz_drop_page(ctx, page);
    }
    fz_catch(ctx) { ok = false; }
    return ok;
}

// The box around the characters whose centre lies in the cell; empty (all
// zero) when the cell holds no text.
Rect contentBox(const Rect &cell, const std::vector<Rect> &chars)
{
    Rect box;
    bool any = false;
    for (const Rect &c : chars) {
        if (!cell.contains((c.x0 + c.x1) / 2, (c.y0 + c.y1) / 2))
            continue;
        box = any ? Rect{std::min(box.x0, c.x0), std::min(box.y0, c.y0), std::max(box.x1, c.x1),
                         std::max(box.y1, c.y1)}
                  : c;
        any = true;
    }
    return box;
}

Counts measureTables(const std::vector<GtTable> &tables, const std::vector<Rect> &detected,
                     const std::vector<Rect> &content, const std::vector<int> &owner, int tableIndexBase,
                     bool wantRuled, bool all)
{
    Counts c;
    std::vector<Rect> truth;
    std::vector<Rect> mine, mineContent;
    for (size_t t = 0; t < tables.size(); ++t) {
        if (!all && tables[t].ruled != wantRuled)
            continue;
        ++c.gtTables;
        truth.insert(truth.end(), tables[t].cells.begin(), tables[t].cells.end());
        const bool hit = std::any_of(owner.begin(), owner.end(),
                                     [&](int o) { return o == tableIndexBase + static_cast<int>(t); });
        c.tablesHit += hit ? 1 : 0;
    }
    for (size_t d = 0; d < detected.size(); ++d) {
        const int o = owner[d];
        const bool belongs = o >= 0 && (all || tables[o - tableIndexBase].ruled == wantRuled);
        if (all || belongs) {
            mine.push_back(detected[d]);
            mineContent.push_back(content[d]);
        }
    }
    c.gtCells = static_cast<int>(truth.size());
    c.detected = static_cast<int>(mine.size());
    c.matchedIou = matchByIou(mine, truth);
    c.matchedContent = matchByIou(mineContent, truth);
    c.matchedCentre = matchByCentre(mine, truth);
    return c;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString root = QStringLiteral(PDFVELLIX_CORPUS_DIR "/tables");
    QString pagesPath, cellsPath;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--pages" && i + 1 < args.size())
            pagesPath = args[++i];
        else if (args[i] == "--cells" && i + 1 < args.size())
            cellsPath = args[++i];
        else
            root = args[i];
    }
    QFile gtFile(root + "/icdar2013_gt_cells.json");
    if (!gtFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(gtFile.fileName()));
        return 1;
    }
    const QJsonObject gt = QJsonDocument::fromJson(gtFile.readAll()).object();
    QFile pagesFile(pagesPath);
    QTextStream pagesOut(&pagesFile);
    if (!pagesPath.isEmpty() && !pagesFile.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(pagesPath));
        return 1;
    }
    QFile cellsFile(cellsPath);
    QTextStream cellsOut(&cellsFile);
    if (!cellsPath.isEmpty() && !cellsFile.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(cellsPath));
        return 1;
    }

    fz_context *ctx = fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT);
    if (!ctx)
        return 1;
    fz_register_document_handlers(ctx);
    fz_set_warning_callback(ctx, [](void *, const char *) {}, nullptr);

    std::vector<DocumentResult> results;
    QStringList names = gt.keys();
    names.sort();
    for (const QString &name : names) {
        // A few ground-truth entries (the "b" parts of split documents) have
        // no PDF of their own; they are left out.
        QString file;
        for (const char *folder : {"competition-dataset-eu", "competition-dataset-us"}) {
            const QString path = root + "/icdar2013/" + folder + "/" + name;
            if (file.isEmpty() && QFileInfo::exists(path))
                file = path;
        }
        if (file.isEmpty()) {
            std::printf("%s: no PDF, left out\n", qPrintable(name));
            continue;
        }
        fz_document *doc = openPdf(ctx, file);
        if (!doc) {
            std::fprintf(stderr, "%s: cannot open\n", qPrintable(name));
            continue;
        }
        std::map<int, std::vector<GtTable>> byPage;
        for (const QJsonValue &t : gt.value(name).toArray()) {
            GtTable table;
            table.page = t.toObject().value("page").toInt();
            fz_matrix ctm;
            if (!pageTransform(ctx, doc, table.page - 1, ctm))
                continue;
            for (const QJsonValue &cell : t.toObject().value("cells").toArray())
                table.cells.push_back(toPage(cell.toObject().value("bbox").toArray(), ctm));
            if (table.cells.empty())
                continue;
            table.box = table.cells.front();
            for (const Rect &r : table.cells)
                table.box = Rect{std::min(table.box.x0, r.x0), std::min(table.box.y0, r.y0),
                                 std::max(table.box.x1, r.x1), std::max(table.box.y1, r.y1)};
            byPage[table.page].push_back(table);
        }
        DocumentResult result;
        result.name = name;
        for (auto &[page, tables] : byPage) {
            std::vector<VectorCommand> commands;
            if (!collectPageCommands(ctx, doc, page - 1, commands))
                continue;
            std::vector<Rect> horizontal, vertical;
            ruleCandidates(commands, horizontal, vertical);
            for (GtTable &t : tables)
                t.ruled = isRuled(t, horizontal, vertical);

            QList<TableCell> cells;
            bool hasText = false;
            detectRuledCells(commands, cells, kDpi, 0, hasText);
            if (cellsFile.isOpen()) {
                for (const TableCell &c : cells)
                    cellsOut << QFileInfo(file).fileName() << '\t' << page << '\t' << c.left << '\t' << c.top
                             << '\t' << c.right << '\t' << c.bottom << '\n';
            }
            std::vector<Rect> detected;
            for (const TableCell &c : cells)
                detected.push_back(Rect{c.left * 72.0 / kDpi, c.top * 72.0 / kDpi, c.right * 72.0 / kDpi,
                                        c.bottom * 72.0 / kDpi});
            std::vector<Rect> chars;
            pageCharBoxes(ctx, doc, page - 1, chars);
            std::vector<Rect> content;
            for (const Rect &d : detected)
                content.push_back(contentBox(d, chars));
            // Each detected cell belongs to the table it mostly lies over, if any.
            std::vector<int> owner(detected.size(), -1);
            for (size_t d = 0; d < detected.size(); ++d) {
                double best = detected[d].area() / 2;
                for (size_t t = 0; t < tables.size(); ++t) {
                    const double shared = intersection(detected[d], tables[t].box);
                    if (shared > best) {
                        best = shared;
                        owner[d] = static_cast<int>(t);
                    }
                }
            }
            result.all.add(measureTables(tables, detected, content, owner, 0, false, true));
            result.ruled.add(measureTables(tables, detected, content, owner, 0, true, false));
            result.unruled.add(measureTables(tables, detected, content, owner, 0, false, false));

            QList<QList<TableCell>> grouped;
            QList<TableCell> boxes;
            int tableCount = 0;
            groupTableCells(cells, grouped, boxes, tableCount);
            if (pagesFile.isOpen())
                pagesOut << QFileInfo(file).fileName() << '\t' << page << '\t' << tables.size() << '\t'
                         << std::count_if(tables.begin(), tables.end(), [](const GtTable &t) { return t.ruled; })
                         << '\t' << tableCount << '\n';
        }
        fz_drop_document(ctx, doc);
        results.push_back(result);
    }
    fz_drop_context(ctx);

    auto line = [](const QString &label, const Counts &c) {
        std::printf("%-12s %6d %6d  %5d %s  %5d %s  %5d %s  %4d/%-4d\n", qPrintable(label), c.gtCells, c.detected,
                    c.matchedIou, qPrintable(prf(c.matchedIou, c.detected, c.gtCells)), c.matchedContent,
                    qPrintable(prf(c.matchedContent, c.detected, c.gtCells)), c.matchedCentre,
                    qPrintable(prf(c.matchedCentre, c.detected, c.gtCells)), c.tablesHit, c.gtTables);
    };
    std::printf("%-12s %6s %6s  %-23s  %-23s  %-23s\n", "", "", "", "IoU >= 0.5, cell box", "IoU >= 0.5, its text",
                "text centre in cell");
    std::printf("%-12s %6s %6s  %5s %-17s  %5s %-17s  %5s %-17s  %s\n", "document", "gt", "found", "match",
                "P     R     F1", "match", "P     R     F1", "match", "P     R     F1", "tables hit");
    Counts all, ruled, unruled;
    for (const DocumentResult &r : results) {
        line(r.name, r.all);
        all.add(r.all);
        ruled.add(r.ruled);
        unruled.add(r.unruled);
    }
    std::printf("\n");
    line("all tables", all);
    line("ruled", ruled);
    line("unruled", unruled);
    return 0;
}
