// Table detection on pages written in code and on a real document, read
// through the page-command collector.

#include "PathCollector.h"
#include "PdfBuilder.h"
#include "RuledTables.h"
#include "TestPaths.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <mupdf/fitz.h>

using namespace layout;

namespace {

// One library context and one open document for a test.
class OpenPdf {
public:
    explicit OpenPdf(const QString &path)
    {
        m_ctx = fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT);
        if (!m_ctx)
            return;
        const QByteArray name = path.toLocal8Bit();
        fz_try(m_ctx)
        {
            fz_register_document_handlers(m_ctx);
            m_doc = fz_open_document(m_ctx, name.constData());
        }
        fz_catch(m_ctx) { m_doc = nullptr; }
    }
    ~OpenPdf()
    {
        if (m_ctx) {
            fz_drop_document(m_ctx, m_doc);
            fz_drop_context(m_ctx);
        }
    }
    OpenPdf(const OpenPdf &) = delete;
    OpenPdf &operator=(const OpenPdf &) = delete;

    bool ok() const { return m_doc != nullptr; }
    std::vector<VectorCommand> commands(int pageIndex) const
    {
        std::vector<VectorCommand> out;
        EXPECT_TRUE(collectPageCommands(m_ctx, m_doc, pageIndex, out));
        return out;
    }

private:
    fz_context *m_ctx = nullptr;
    fz_document *m_doc = nullptr;
};

// Rows at PDF y = 692, 642, 592 (page y 100, 150, 200 on a 792 page) and
// columns at x = 100, 200, 300.
const char *kText = "BT /F1 10 Tf 110 670 Td (Cell) Tj ET\n";
const char *kBars = "0 0 1 rg 100 691.5 200 1 re f 100 641.5 200 1 re f 100 591.5 200 1 re f\n"
                    "99.5 592 1 100 re f 199.5 592 1 100 re f 299.5 592 1 100 re f\n";
const char *kLines = "1 0 0 RG 0.5 w 100 692 m 300 692 l S 100 642 m 300 642 l S 100 592 m 300 592 l S\n"
                     "100 692 m 100 592 l S 200 692 m 200 592 l S 300 692 m 300 592 l S\n";

QList<TableCell> detectOnPage(const std::string &content, std::vector<VectorCommand> *commandsOut = nullptr)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("grid.pdf");
    EXPECT_TRUE(PdfBuilder().addPage(content).save(path));
    OpenPdf pdf(path);
    EXPECT_TRUE(pdf.ok());
    std::vector<VectorCommand> commands = pdf.ok() ? pdf.commands(0) : std::vector<VectorCommand>{};
    QList<TableCell> cells;
    bool hasText = false;
    detectRuledCells(commands, cells, 300, 0, hasText);
    if (commandsOut)
        *commandsOut = commands;
    return cells;
}

} // namespace

TEST(RuledPdf, FilledBarsGiveFourBlueBorderedCells)
{
    std::vector<VectorCommand> commands;
    const QList<TableCell> cells = detectOnPage(std::string(kText) + kBars, &commands);
    ASSERT_EQ(cells.size(), 4);
    EXPECT_EQ(cells[0].top, 417);
    EXPECT_EQ(cells[0].left, 417);
    EXPECT_EQ(cells[3].bottom, 833);
    EXPECT_EQ(cells[3].right, 1250);
    EXPECT_EQ(cells[0].borderTop, 1);
    EXPECT_EQ(cells[0].colorTop, 0xFF0000FFu);
    for (const VectorCommand &c : commands) {
        if (c.kind == CommandKind::FillPath) {
            EXPECT_EQ(c.disposition, DispositionTableRule);
        }
    }
}

TEST(RuledPdf, StrokedLinesGiveFourRedBorderedCells)
{
    const QList<TableCell> cells = detectOnPage(std::string(kText) + kLines);
    ASSERT_EQ(cells.size(), 4);
    EXPECT_EQ(cells[1].left, 833);
    EXPECT_EQ(cells[1].right, 1250);
    EXPECT_EQ(cells[1].borderRight, 0);
    EXPECT_EQ(cells[1].colorRight, 0xFFFF0000u);
}

TEST(RuledPdf, StrokedHeadingRuleAboveAStrokedGridStaysOutOfTheTable)
{
    // A thin stroked rule over the table's caption, 10 points above the
    // grid's top rule and as wide as the grid. It closes no cell: the grid
    // keeps its four cells (no row from the heading rule down to the grid)
    // and the rule is drawn with the background.
    const std::string heading = "0 0 0 RG 0.5 w 100 702 m 300 702 l S\n";
    std::vector<VectorCommand> commands;
    const QList<TableCell> cells = detectOnPage(std::string(kText) + kLines + heading, &commands);
    ASSERT_EQ(cells.size(), 4);
    for (const TableCell &cell : cells)
        EXPECT_GE(cell.top, 417) << "a cell starts above the grid";
    int rules = 0;
    for (const VectorCommand &c : commands) {
        if (c.kind != CommandKind::StrokePath)
            continue;
        const bool isHeading = (c.box.y0 + c.box.y1) / 2 < 95; // page y 90
        EXPECT_EQ(c.disposition, isHeading ? DispositionBackground : DispositionTableRule) << c.box.y0;
        ++rules;
    }
    EXPECT_EQ(rules, 7);
}

TEST(RuledPdf, PageWithoutTextGivesNoCells)
{
    EXPECT_TRUE(detectOnPage(kBars).isEmpty());
}

TEST(RuledPdf, RuledGovernmentTablesAreFoundAndGrouped)
{
    struct Case {
        const char *file;
        int page;
        int tables;
        int minCells; // the ground truth has one cell per text box
    };
    const Case cases[] = {
        {"tables/icdar2013/competition-dataset-us/us-012.pdf", 1, 1, 121},
        {"tables/icdar2013/competition-dataset-eu/eu-001.pdf", 1, 3, 112},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        SKIP_WITHOUT_CORPUS(c.file);
        OpenPdf pdf(corpusPath(c.file));
        ASSERT_TRUE(pdf.ok());
        std::vector<VectorCommand> commands = pdf.commands(c.page - 1);
        QList<TableCell> cells;
        bool hasText = false;
        detectRuledCells(commands, cells, 300, 0, hasText);
        EXPECT_TRUE(hasText);
        EXPECT_GE(cells.size(), c.minCells);
        QList<QList<TableCell>> tables;
        QList<TableCell> boxes;
        int count = 0;
        groupTableCells(cells, tables, boxes, count);
        EXPECT_EQ(count, c.tables);
    }
}
