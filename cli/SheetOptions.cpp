/*
 * Carries the three Excel options from the command line into the conversion settings. The
 * constructor declares them on a parser it shares with other options, read() checks the parsed
 * text and fills a SheetRequest, and applyTo() writes that request into ConversionOptions as 0 or
 * 1. The constructor must therefore run before the parser processes the arguments, and read()
 * after it.
 */
#include "SheetOptions.h"

namespace cli {

void SheetRequest::applyTo(ConversionOptions &options) const
{
    // The flags are copied as they are; pairs that do not go together are refused in read().
    options.eachPageIntoExcelSheet = eachPage ? 1 : 0;
    options.retainWithoutFormatting = withoutFormatting ? 1 : 0;
    options.retainOnlyTableContent = onlyTableContent ? 1 : 0;
}

SheetOptions::SheetOptions(QCommandLineParser &parser)
    : m_sheets(QStringLiteral("excel-sheets"),
               QStringLiteral("With --format excel: each-page puts each page into a sheet of its own (default), "
                              "all-pages combines all pages into a single sheet."),
               QStringLiteral("each-page|all-pages"), QStringLiteral("each-page"))
    , m_values(QStringLiteral("excel-values"),
               QStringLiteral("With --excel-sheets each-page: retain the values without formatting (default) or "
                              "with formatting (ruled tables become bordered, merged cells)."),
               QStringLiteral("without-formatting|with-formatting"), QStringLiteral("without-formatting"))
    , m_onlyTables(QStringLiteral("only-table-content"),
                   QStringLiteral("With --excel-sheets all-pages: only retain table content."))
{
    parser.addOptions({m_sheets, m_values, m_onlyTables});
}

bool SheetOptions::read(const QCommandLineParser &parser, SheetRequest &request, QString &error) const
{
    // Lower-casing lets "All-Pages" through, while the error message quotes the value as it was
    // typed.
    const QString sheets = parser.value(m_sheets).toLower();
    if (sheets != QLatin1String("each-page") && sheets != QLatin1String("all-pages")) {
        error = QStringLiteral("unknown Excel sheet choice: %1 (each-page or all-pages)").arg(parser.value(m_sheets));
        return false;
    }
    const QString values = parser.value(m_values).toLower();
    if (values != QLatin1String("without-formatting") && values != QLatin1String("with-formatting")) {
        error = QStringLiteral("unknown Excel value choice: %1 (without-formatting or with-formatting)")
                    .arg(parser.value(m_values));
        return false;
    }
    // The request is filled before the pairs are checked, so a false return from the checks below
    // leaves it changed.
    request.eachPage = sheets == QLatin1String("each-page");
    request.withoutFormatting = values == QLatin1String("without-formatting");
    request.onlyTableContent = parser.isSet(m_onlyTables);
    // The options dialog offers each choice only beside its sheet choice.
    if (request.eachPage && request.onlyTableContent) {
        error = QStringLiteral("--only-table-content goes with --excel-sheets all-pages");
        return false;
    }
    // isSet() ignores defaults: all-pages alone passes, but all-pages with "--excel-values
    // without-formatting" spelled out is refused.
    if (!request.eachPage && parser.isSet(m_values)) {
        error = QStringLiteral("--excel-values goes with --excel-sheets each-page");
        return false;
    }
    return true;
}

} // namespace cli
