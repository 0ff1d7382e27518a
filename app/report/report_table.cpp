/*
 * Helpers for simple tables: a two-column table of quantities and values, and the test that picks
 * numeric cells.
 */
#include "report/report_table.h"

#include "framework/number_text.h"

namespace korvex::app {

TReportTable ValueTable(const QString& caption, const std::vector<std::pair<QString, QString>>& rows) {
    TReportTable table;
    table.Caption = caption;
    // Two empty header lists give the table two columns, since ColumnCount counts header entries,
    // without any header text.
    table.Header = {QStringList(), QStringList()};
    for (const auto& [quantity, value] : rows) table.Rows.push_back({quantity, value});
    return table;
}

// The text is trimmed first, so " 12.5 " counts as a number.
bool IsNumberText(const QString& text) { return ParseReal(text.trimmed(), QLatin1Char('.')).has_value(); }

}  // namespace korvex::app
