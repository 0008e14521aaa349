// Excel output driver. For pages 2 and 5 of "Report.pdf" (each 2550 x 3300
// pixels at 300 dpi):
//
// One sheet per page, with formatting (table detection on):
//   begin:   a workbook writer with two sheets;
//   page 2:  extract at 300 dpi with table detection, pictures kept out of
//            the background and whole-point font sizes; clean the lines
//            (fitting them to the ruled cells); lay the page out as one grid
//            over 0, 0, 2550, 3300; save the background as a picture file in
//            the working folder; AddPage fills sheet 1, "Page 2", and the
//            file is removed; the page is finished: the writer stores
//            sheet 1's worksheet part in its private folder and frees the
//            sheet, so memory holds one page's sheet whatever the page count;
//   page 5:  the same into sheet 2, "Page 5";
//   finish:  save the workbook over "Report.xlsx" (the stored sheets taken
//            in as they are); the private folder goes.
//
// All pages in one sheet ("All Page"): page 2 is extracted and its lines
// and table cells stay in the page model; the vertical offset grows by 3300,
// so page 5's lines and cells arrive 3300 pixels lower. Only page 5, the
// last, is laid out: one grid over 0, 0, 2550, 6600 whose rows continue
// from page 2 into page 5, with page 5's background. With "only table
// content" tables are detected and every line that overlaps no table cell is
// dropped first; otherwise no tables are detected.
//
// Progress within the page band: 0.4 after extraction (0.1 with recognition,
// whose regions run to 0.8), 0.8 after the clean-up (0.9), the band's end
// when the sheet is filled. A page that cannot be converted leaves its sheet
// empty and the file goes on; with all pages in one sheet the pages stacked
// before it stay, and when it is the last page they are laid out without a
// background picture.

#include "XlsxPageDriver.h"

#include "BuilderInput.h"
#include "ConvProgress.h"
#include "HtmlWriter.h"
#include "LayoutGrid.h"
#include "LineCleanup.h"
#include "PageDriverSteps.h"
#include "TableSideText.h"
#include "Watermark.h"
#include "XlsxWriter.h"

#include <QDir>
#include <QTemporaryFile>
#include <QtDebug>

#include <exception>
#include <memory>

namespace layout {

bool sheetTableDetection(const ConversionOptions &options)
{
    return options.eachPageIntoExcelSheet ? !options.retainWithoutFormatting : options.retainOnlyTableContent != 0;
}

int dropLinesOutsideTables(QList<PageLine> &lines, const QList<TableCell> &cells)
{
    const auto overlapsCell = [&cells](const PageLine &line) {
        for (const TableCell &cell : cells) {
            if (cell.top < line.box.y1 && line.box.x0 < cell.right && cell.left < line.box.x1 &&
                line.box.y0 < cell.bottom)
                return true;
        }
        return false;
    };
    int dropped = 0;
    for (PageLine &line : lines) {
        if (!overlapsCell(line)) {
            line.flag = 1;
            ++dropped;
        }
    }
    lines.removeIf([](const PageLine &line) { return line.flag == 1; });
    return dropped;
}

QList<int> rowsEndingPages(const LayoutGrid &grid, const QList<int> &pageTops)
{
    QList<int> rows;
    int row = 0, rowTop = 0;
    for (const int top : pageTops) {
        while (row < grid.rowCount && rowTop + grid.rowHeights[row] <= top)
            rowTop += grid.rowHeights[row++];
        if (row > 0 && (rows.isEmpty() || rows.last() != row - 1))
            rows.append(row - 1);
    }
    return rows;
}

namespace {

class XlsxOutput : public OutputDriver {
public:
    bool begin(Converter &converter, const ConvFileInfo &file, const ConversionOptions &options) override;
    bool convertPage(Converter &converter, const ConvFileInfo &file, int ordinal, int pageNumber,
                     const ConversionOptions &options) override;
    bool finish(Converter &converter, const ConvFileInfo &file) override;
    void abandon(Converter &converter, const ConvFileInfo &file) override;

private:
    bool fillPage(Converter &converter, const ConvFileInfo &file, int ordinal, int pageNumber,
                  const ConversionOptions &options);
    bool extractPage(Converter &converter, const ConvFileInfo &file, int pageNumber, const ConversionOptions &options,
                     const ProgressBand &band);
    bool fillSheet(Converter &converter, int ordinal, int pageNumber, const ConversionOptions &options, int width,
                   int height, bool withBackground);
    bool addPageWithBreaks(int ordinal, int pageNumber, const DocTableInput &input, const LayoutGrid &grid,
                           const QString &backgroundFile);

    std::unique_ptr<CXlsxWriter> m_writer;
    QList<int> m_pageTops; // tops of the pages stacked after the first
    int m_pageCount = 0;
    int m_stackWidth = 0; // width of the last page stacked into the shared sheet
};

bool XlsxOutput::begin(Converter &converter, const ConvFileInfo &file, const ConversionOptions &options)
{
    m_pageCount = int(converter.selectedPages().size());
    m_pageTops.clear();
    m_stackWidth = 0;
    const QString folder = Converter::temporaryFolder();
    if (m_pageCount == 0 || folder.isEmpty())
        return false;
    m_writer = std::make_unique<CXlsxWriter>();
    m_writer->SetStopCheck(&conv::stopIsRequested);
    return m_writer->Begin(QDir::fromNativeSeparators(fieldText(file.outputPath)), m_pageCount,
                           options.eachPageIntoExcelSheet != 0, options.retainWithoutFormatting != 0,
                           options.retainOnlyTableContent != 0, folder);
}

// Extraction, watermark and recognition of one page; false when any fails.
bool XlsxOutput::extractPage(Converter &converter, const ConvFileInfo &file, int pageNumber,
                             const ConversionOptions &options, const ProgressBand &band)
{
    const bool recognise = options.applyOCRInPDF != 0;
    if (!converter.extractPageData(pageNumber, 300, sheetTableDetection(options), false, recognise, true, true,
                                   &file, false, "jpg"))
        return false;
    fz_pixmap *background = converter.pagePixmap();
    if (!background)
        return false;
    if (options.applyWatermark &&
        !watermark::stampWatermark(converter.pageData().context(), background, fieldText(options.watermarkText),
                                   options.watermarkAngle, options.watermarkOpacity,
                                   watermark::watermarkFolder(converter.applicationFolder())))
        return false;
    conv::setPageProgress(recognise ? 0.1f : 0.4f);
    return !recognise || recognisePictureRegions(converter, options, band, 300);
}

bool XlsxOutput::convertPage(Converter &converter, const ConvFileInfo &file, int ordinal, int pageNumber,
                             const ConversionOptions &options)
{
    if (!m_writer)
        return false;
    const bool filled = fillPage(converter, file, ordinal, pageNumber, options);
    // Filled or given up, the page is complete: the writer stores its sheet
    // and frees it. A sheet that cannot be stored fails the workbook's save.
    if (!m_writer->FinishPage(ordinal)) {
        qWarning("excel: cannot store page %d in %s", pageNumber,
                 qUtf8Printable(QDir::toNativeSeparators(m_writer->TempFolder())));
        return false;
    }
    return filled;
}

bool XlsxOutput::fillPage(Converter &converter, const ConvFileInfo &file, int ordinal, int pageNumber,
                          const ConversionOptions &options)
{
    const ProgressBand band = currentProgressBand();
    if (!m_writer)
        return false;
    const bool eachPage = options.eachPageIntoExcelSheet != 0;
    const bool lastPage = ordinal >= m_pageCount;
    if (!extractPage(converter, file, pageNumber, options, band)) {
        // Lines of earlier stacked pages stay for the shared sheet.
        endPage(converter, band, eachPage);
        if (conv::stopIsRequested())
            return false;
        if (eachPage) {
            m_writer->SetSheetName(ordinal - 1, QStringLiteral("Page %1").arg(pageNumber));
        } else if (lastPage && m_stackWidth > 0) {
            // The pages stacked so far still make the sheet, without a background.
            const int height = converter.pageModel().verticalOffset;
            fillSheet(converter, ordinal, pageNumber, options, m_stackWidth, height, false);
            converter.releasePageData(true);
        }
        return false; // the Converter reports the page and goes on
    }
    conv::setPageProgress(options.applyOCRInPDF ? 0.9f : 0.8f);

    PageModel &model = converter.pageModel();
    const int width = model.pagePixelBox.x1 - model.pagePixelBox.x0;
    const int height = model.pagePixelBox.y1 - model.pagePixelBox.y0;
    if (!eachPage && !lastPage) {
        model.verticalOffset += height;
        m_pageTops.append(model.verticalOffset);
        m_stackWidth = width;
        endPage(converter, band, false);
        return true;
    }
    const bool filled = fillSheet(converter, ordinal, pageNumber, options, width, model.verticalOffset + height, true);
    endPage(converter, band);
    return filled;
}

// Steps of the page that is laid out: filter, clean, grid over 0, 0, width,
// height, sheet (with the page's picture as background when asked).
bool XlsxOutput::fillSheet(Converter &converter, int ordinal, int pageNumber, const ConversionOptions &options,
                           int width, int height, bool withBackground)
{
    PageModel &model = converter.pageModel();
    if (!options.eachPageIntoExcelSheet && options.retainOnlyTableContent)
        dropLinesOutsideTables(model.lines, model.tables);
    pagelayout::dropEmptySpans(model.lines);
    pagelayout::joinMarksToLines(model.lines);
    pagelayout::removeOverprints(model.lines);
    if (model.tables.isEmpty()) {
        pagelayout::separateOverlappingLines(model.lines);
    } else {
        pagelayout::splitLinesByHeight(model.lines);
        pagelayout::removeOverprints(model.lines);
        pagelayout::fitLinesToCells(model.lines, model.tables);
        pagelayout::fitSpansToCells(model.lines, model.tables);
        // On a sheet of its own a table keeps its rows to itself.
        if (options.eachPageIntoExcelSheet)
            height += moveSideTextAboveTables(model.lines, model.tables);
    }

    LayoutGrid grid;
    QList<GridCell> cells;
    GridOptions gridOptions;
    gridOptions.gapRowsAroundCells = true;
    gridOptions.wholeCells = true;
    gridOptions.freeTextTables = !sheetTableDetection(options);
    gridOptions.pageTops = m_pageTops;
    try {
        if (!buildLayoutGrid(0, 0, width, height, &model.lines, &model.tables, &grid, &cells, gridOptions))
            return false;
    } catch (const std::exception &e) {
        qWarning("excel page %d: layout failed: %s", pageNumber, e.what());
        return false;
    }
    if (conv::stopIsRequested())
        return false;
    const DocTableInput input = toDocTableInput(grid, cells, model.lines, model.tables, 300);
    if (!withBackground)
        return addPageWithBreaks(ordinal, pageNumber, input, grid, QString());

    // A name of our own: several conversions may share the working folder.
    QTemporaryFile picture(Converter::temporaryFolder() + QStringLiteral("sheet-XXXXXX.jpg"));
    if (!picture.open())
        return false;
    picture.close();
    if (!html::saveBackgroundJpeg(converter.pageData().context(), converter.pagePixmap(), picture.fileName())) {
        qWarning("excel page %d: cannot write %s", pageNumber,
                 qUtf8Printable(QDir::toNativeSeparators(picture.fileName())));
        return false;
    }
    return addPageWithBreaks(ordinal, pageNumber, input, grid, picture.fileName());
}

bool XlsxOutput::addPageWithBreaks(int ordinal, int pageNumber, const DocTableInput &input, const LayoutGrid &grid,
                                   const QString &backgroundFile)
{
    if (!m_writer->AddPage(ordinal, pageNumber, input, backgroundFile))
        return false;
    const int sheet = 0; // only the stacked sheet has page tops
    for (const int row : rowsEndingPages(grid, m_pageTops))
        m_writer->AddRowBreak(sheet, row);
    return true;
}

bool XlsxOutput::finish(Converter &, const ConvFileInfo &file)
{
    if (!m_writer)
        return false;
    m_writer->SetProgress([](double share) { conv::conversionProgress = 90.0f + 10.0f * float(share); });
    const int result = m_writer->Save();
    m_writer.reset();
    if (result != 1)
        qWarning("excel: cannot save %s (code %d)", qUtf8Printable(fieldText(file.outputPath)), result);
    return result == 1;
}

void XlsxOutput::abandon(Converter &, const ConvFileInfo &)
{
    m_writer.reset(); // nothing was written over the destination
}

std::unique_ptr<OutputDriver> makeXlsxOutput()
{
    return std::make_unique<XlsxOutput>();
}

} // namespace

void installXlsxDriver()
{
    Converter::setOutputDriver(OutputFormat::Excel, &makeXlsxOutput);
}

} // namespace layout
