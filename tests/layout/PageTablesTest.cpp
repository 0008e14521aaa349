// Table detection on a recorded page: a ruled grid drawn as stroked lines is
// found through the page extraction, and its rules are kept out of the
// background while the text stays.

#include "ConvProgress.h"
#include "PageExtraction.h"
#include "PageTables.h"
#include "PdfBuilder.h"
#include "PdfDocument.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A 2 x 2 grid from (72, 72) to (272, 172) in PDF points (y upwards), one word
// in every cell, and a red square far from the grid.
const char *const kGridPage =
    "0 0 0 RG 1 w "
    "72 720 m 272 720 l S 72 670 m 272 670 l S 72 620 m 272 620 l S "
    "72 720 m 72 620 l S 172 720 m 172 620 l S 272 720 m 272 620 l S "
    "BT /F1 10 Tf 80 700 Td (North) Tj 100 0 Td (East) Tj -100 -50 Td (South) Tj 100 0 Td (West) Tj ET "
    "1 0 0 rg 400 400 60 60 re f";

int pixels(float points)
{
    return int(0.5f + 300.0f * points / 72.0f);
}

} // namespace

TEST(PageTables, RuledGridIsFoundThroughTheExtraction)
{
    conv::stopRequested = 0;
    layout::installTableDetection();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grid.pdf"));
    ASSERT_TRUE(PdfBuilder().addPage(kGridPage).save(path));

    pdf::PdfContext context;
    pdf::PdfDocumentHandle document;
    bool needsPassword = false;
    ASSERT_TRUE(pdf::openDocument(context, path, QByteArray(), needsPassword, document));
    ExtractRequest request;
    request.detectTables = true;
    request.renderBackground = false;
    request.temporaryFolder = dir.path();
    PageData data(context.get());
    PageModel model;
    FontFamilyIndex fonts;
    ASSERT_TRUE(extractPageData(context.get(), document.get(), request, fonts, data, model));

    ASSERT_EQ(model.tables.size(), 4);
    // Cells sorted top to bottom, left to right; page y runs downwards.
    const int top = pixels(792 - 720), middle = pixels(792 - 670), bottom = pixels(792 - 620);
    const int left = pixels(72), centre = pixels(172), right = pixels(272);
    const int expected[4][4] = {
        {top, left, middle, centre}, {top, centre, middle, right},
        {middle, left, bottom, centre}, {middle, centre, bottom, right}};
    QList<TableCell> cells = model.tables;
    std::sort(cells.begin(), cells.end(), [](const TableCell &a, const TableCell &b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(cells[i].top, expected[i][0], 3) << i;
        EXPECT_NEAR(cells[i].left, expected[i][1], 3) << i;
        EXPECT_NEAR(cells[i].bottom, expected[i][2], 3) << i;
        EXPECT_NEAR(cells[i].right, expected[i][3], 3) << i;
        EXPECT_EQ(cells[i].colorTop, 0xFF000000u) << i;
    }

    // Every stroked rule is taken by the table; the red square is not.
    int rules = 0;
    for (const pagelist::DisplayNode &node : data.list->nodes()) {
        if (node.kind == pagelist::NodeKind::StrokePath) {
            EXPECT_EQ(node.disposition, pagelist::TableRule);
            ++rules;
        }
        if (node.kind == pagelist::NodeKind::FillPath) {
            EXPECT_NE(node.disposition, pagelist::TableRule);
        }
    }
    EXPECT_EQ(rules, 6);
    EXPECT_EQ(model.lines.size(), 4) << "one line per cell word";
}
