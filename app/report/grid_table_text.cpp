/*
 * Turns a grid table into report text. ReportedColumns picks the visible columns that are not
 * sub-tables, HeaderLines takes each one's trimmed caption lines, and CellText renders each cell
 * of those columns, so the header and the rows line up column for column.
 */
#include "report/grid_table_text.h"

#include "framework/enum_column.h"
#include "framework/grid_table.h"

namespace korvex::app {
namespace {

QStringList HeaderLines(const TColumn& column) {
    QStringList lines;
    for (int i = 0; i < column.CaptionLineCount(); ++i) lines << column.CaptionLine(i).trimmed();
    return lines;
}

std::vector<int> ReportedColumns(const TGridTable& table) {
    std::vector<int> columns;
    for (int c = 0; c < table.ColumnCount(); ++c) {
        const TColumn* column = table.Column(c);
        if (column->Visible() && column->Kind() != TColumnKind::Table) columns.push_back(c);
    }
    return columns;
}

}  // namespace

QString CellText(const TGridTable& table, int column, int row) {
    const TColumn* cell = table.Column(column);
    if (const auto* choice = dynamic_cast<const TEnumColumn*>(cell)) {
        // Items are numbered from 1, so item 2 shows the text of Items()[1]; 0, or a number past
        // the list, shows as the number itself.
        const int item = choice->GetInt(row);
        return item >= 1 && item <= choice->Items().size() ? choice->Items()[item - 1].trimmed() : QString::number(item);
    }
    return cell->GetText(row).trimmed();
}

TReportTable TableText(const TGridTable& table, const QString& caption, bool rowLabels) {
    TReportTable text;
    text.Caption = caption;
    const std::vector<int> columns = ReportedColumns(table);
    // An empty header cell above the row labels keeps the other headers over their columns.
    if (rowLabels) text.Header.push_back({});
    for (int c : columns) text.Header.push_back(HeaderLines(*table.Column(c)));
    for (int row = 0; row < table.RowCount(); ++row) {
        QStringList cells;
        if (rowLabels) cells << table.RowLabel(row);
        for (int c : columns) cells << CellText(table, c, row);
        text.Rows.push_back(cells);
    }
    return text;
}

}  // namespace korvex::app
