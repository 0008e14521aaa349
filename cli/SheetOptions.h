#pragma once
// The command-line options of the Excel format, one per choice of the
// options dialog:
//   --excel-sheets each-page|all-pages   "Each page into a single Excel sheet" (default)
//                                        or "Combine all pages into a single Excel sheet"
//   --excel-values without-formatting|with-formatting
//                                        "Retain the values without formatting" (default)
//                                        or "... with formatting" (each-page only)
//   --only-table-content                 "Only retain table content" (all-pages only)

#include "ConvRecords.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

namespace cli {

struct SheetRequest {
    bool eachPage = true;
    bool withoutFormatting = true;
    bool onlyTableContent = false;

    // Copies the request into the conversion options.
    void applyTo(ConversionOptions &options) const;
};

class SheetOptions {
public:
    // Adds the options to the parser.
    explicit SheetOptions(QCommandLineParser &parser);
    // Reads them after the parser processed the arguments; false with a
    // message for the user when a value is not accepted or the choices do
    // not go together.
    bool read(const QCommandLineParser &parser, SheetRequest &request, QString &error) const;

private:
    QCommandLineOption m_sheets;
    QCommandLineOption m_values;
    QCommandLineOption m_onlyTables;
};

} // namespace cli
