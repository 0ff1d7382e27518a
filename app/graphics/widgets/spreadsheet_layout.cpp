/*
 * Turns graphs into a workbook plan without writing any file. A Legend sheet maps graph k to its
 * data sheet Page_k and chart Plot_k; each data sheet holds an X and Y column pair per curve, and
 * each chart draws its series from those columns through range formulas. Cell rows and columns
 * here are zero-based, while range formulas use the spreadsheet's one-based letters and rows, so
 * both must agree on where the points start.
 */
#include "graphics/widgets/spreadsheet_layout.h"

#include "framework/decimal_separator.h"
#include "framework/number_text.h"
#include "graphics/graph_plot.h"

namespace korvex::app {
namespace {

const QString kLegendSheet = QStringLiteral("Legend");
const QStringList kLegendHeaders = {QStringLiteral("     N    "),
                                    QStringLiteral("                             Plot Name                             "),
                                    QStringLiteral("  Sheet Name  "), QStringLiteral("  Chart Name  "),
                                    QStringLiteral("          Status          ")};
constexpr int kFirstLegendColumn = 1;  // column B
// Zero-based, so points begin on spreadsheet row 6, the first row of every chart range.
constexpr int kFirstPointRow = 5;      // row 6

TSheetCell Text(int row, int column, const QString& text) { return {row, column, text, std::nullopt, {}, false}; }

// A value as the general float-to-text conversion gives it, held as a
// number so that the charts can plot it.
TSheetCell Number(int row, int column, long double value) {
    const TPointSeparator point;
    const QString text = FormatReal15(value);
    // The text is parsed back with a point separator so the stored number equals the text shown;
    // if it does not parse, the raw value is used.
    return {row, column, text, static_cast<double>(ParseReal(text, QLatin1Char('.')).value_or(static_cast<double>(value))), {}, false};
}

TWorksheetPlan LegendSheet(const std::vector<const TGraphPlot*>& graphs) {
    TWorksheetPlan sheet{kLegendSheet, {}, {}};
    for (int i = 0; i < kLegendHeaders.size(); ++i) {
        TSheetCell header = Text(1, kFirstLegendColumn + i, kLegendHeaders[i]);
        header.Bold = true;
        sheet.Cells.push_back(header);
        // Widths follow the lengths of the space-padded header texts, one per column starting at
        // B.
        sheet.ColumnWidths.push_back(kLegendHeaders[i].size());
    }
    for (int k = 1; k <= static_cast<int>(graphs.size()); ++k) {
        const int row = k + 1;
        const QString page = QStringLiteral("Page_%1").arg(k);
        // Row k+1 holds graph k, so graph 1 lands on spreadsheet row 3, below the header on row 2.
        sheet.Cells.push_back({row, 1, QString::number(k), k, {}, false});
        sheet.Cells.push_back(Text(row, 2, graphs[static_cast<std::size_t>(k - 1)]->FullCaption()));
        TSheetCell link = Text(row, 3, page);
        link.Link = page + QStringLiteral("!A1");
        sheet.Cells.push_back(link);
        sheet.Cells.push_back(Text(row, 4, QStringLiteral("Plot_%1").arg(k)));
        sheet.Cells.push_back(Text(row, 5, QStringLiteral("Complete")));
    }
    return sheet;
}

TWorksheetPlan DataSheet(const TGraphPlot& graph, int k) {
    TWorksheetPlan sheet{QStringLiteral("Page_%1").arg(k), {}, {}};
    TSheetCell back = Text(0, 6, QStringLiteral("Go to Legend Page"));
    back.Link = kLegendSheet + QStringLiteral("!A1");
    sheet.Cells.push_back(back);
    sheet.Cells.push_back(Text(0, 0, graph.FullCaption()));
    sheet.Cells.push_back(Text(1, 0, QStringLiteral("X")));
    sheet.Cells.push_back(Text(1, 1, graph.XTitle()));
    sheet.Cells.push_back(Text(2, 0, QStringLiteral("Y")));
    sheet.Cells.push_back(Text(2, 1, graph.YTitle()));
    const int points = graph.PointCount(kMainCurves);
    for (int c = 0; c < graph.CurveCount(kMainCurves); ++c) {
        const TLine& curve = graph.Curve(kMainCurves, c);
        sheet.Cells.push_back(Text(3, 2 * c, graph.DisplayName(kMainCurves, c)));
        sheet.Cells.push_back(Text(4, 2 * c, QStringLiteral("X")));
        sheet.Cells.push_back(Text(4, 2 * c + 1, QStringLiteral("Y")));
        // Points stop at the graph's point count or the curve's own, whichever is fewer.
        for (int j = 0; j < points && j < curve.PointCount(); ++j) {
            sheet.Cells.push_back(Number(kFirstPointRow + j, 2 * c, curve.Point(j).X));
            sheet.Cells.push_back(Number(kFirstPointRow + j, 2 * c + 1, curve.Point(j).Y));
        }
    }
    return sheet;
}

QString ColumnRange(const QString& sheet, int column, int lastRow) {
    const QString letters = GetExcelCol(column);
    // Example: sheet Page_1, column 3 and last row 8 give =Page_1!$C$6:$C$8.
    return QStringLiteral("=%1!$%2$6:$%2$%3").arg(sheet, letters).arg(lastRow);
}

TChartPlan Chart(const TGraphPlot& graph, int k, const QString& dataSheet) {
    TChartPlan chart{QStringLiteral("Plot_%1").arg(k), graph.XTitle(), graph.YTitle(), graph.XOnTop, {}};
    // Example: 3 points occupy rows 6 to 8, and 3 + 5 gives 8 as the last row.
    const int lastRow = graph.PointCount(kMainCurves) + kFirstPointRow;
    for (int c = 1; c <= graph.CurveCount(kMainCurves); ++c) {
        // Curve c, counted from 1, takes letters 2c-1 and 2c, so the first curve uses A and B,
        // matching the zero-based columns 0 and 1 that DataSheet filled.
        chart.Series.push_back({graph.DisplayName(kMainCurves, c - 1), ColumnRange(dataSheet, 2 * c - 1, lastRow),
                                ColumnRange(dataSheet, 2 * c, lastRow)});
    }
    return chart;
}

}  // namespace

const TSheetCell* TWorksheetPlan::Cell(int row, int column) const {
    const TSheetCell* found = nullptr;
    for (const TSheetCell& cell : Cells) {
        // The last matching cell wins when a position was filled twice; nullptr when none matches.
        if (cell.Row == row && cell.Column == column) found = &cell;
    }
    return found;
}

QString GetExcelCol(int i) {
    // 1 to 26 map to A to Z; above that two letters are used: 27 gives AA, 52 gives AZ and 53
    // gives BA.
    if (i <= 26) return QString(QChar(64 + i));
    return QString(QChar((i - 1) / 26 + 64)) + QChar((i - 1) % 26 + 65);
}

TWorkbookPlan PlanWorkbook(const std::vector<const TGraphPlot*>& graphs) {
    TWorkbookPlan plan{LegendSheet(graphs), {}};
    for (int k = 1; k <= static_cast<int>(graphs.size()); ++k) {
        const TGraphPlot& graph = *graphs[static_cast<std::size_t>(k - 1)];
        TWorksheetPlan data = DataSheet(graph, k);
        TChartPlan chart = Chart(graph, k, data.Name);
        plan.Graphs.push_back({std::move(data), std::move(chart)});
    }
    return plan;
}

}  // namespace korvex::app
