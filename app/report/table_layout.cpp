/*
 * Lays out report tables. MeasureTable measures a table once: column widths, one shared scale,
 * which columns are numeric, and the heights of caption, header and row. PlaceTable then pushes
 * texts, shades and rules for a range of rows into a page and returns the foot of what it placed.
 * A table split across pages is placed by calling PlaceTable with consecutive row ranges and the
 * same geometry. Only the first range has first equal to 0, so later parts get the continued
 * caption.
 */
#include "report/table_layout.h"

#include "report/text_metrics.h"

#include <algorithm>
#include <numeric>

namespace korvex::app {
namespace {

// The two paddings are multiplied by the table's scale wherever used. The caption gap and the rule
// widths are never scaled.
constexpr double kCellPadding = 4;     // left and right of a text, at full size
constexpr double kRowPadding = 1.5;    // above and below a line, at full size
constexpr double kCaptionGap = 3;      // between the caption and the table
constexpr double kOuterRule = 0.8;
constexpr double kHeaderRule = 0.5;
constexpr double kRowRule = 0.25;

// Empty or missing cells are skipped and header texts are not looked at. A column whose cells are
// all empty is not numeric, so it aligns left.
bool NumericColumn(const TReportTable& table, int column) {
    bool any = false;
    for (const QStringList& row : table.Rows) {
        const QString& cell = row.value(column);
        if (cell.isEmpty()) continue;
        if (!IsNumberText(cell)) return false;
        any = true;
    }
    return any;
}

// The most lines any column's header has. It is 0 when no column has header text.
int HeaderLineCount(const TReportTable& table) {
    int lines = 0;
    for (const QStringList& header : table.Header) lines = std::max(lines, static_cast<int>(header.size()));
    return lines;
}

// Widths are measured at full size: the widest header line or cell, plus padding on both sides. A
// widest text of 40 gives 48. Header is indexed for every column up to ColumnCount, so it must
// hold that many entries.
std::vector<double> NaturalWidths(const TReportTable& table, const TTextMetrics& metrics) {
    std::vector<double> widths(static_cast<std::size_t>(table.ColumnCount()), 0);
    for (int c = 0; c < table.ColumnCount(); ++c) {
        double& width = widths[static_cast<std::size_t>(c)];
        for (const QString& line : table.Header[static_cast<std::size_t>(c)])
            width = std::max(width, metrics.Width(line, TTextStyle::TableHeader));
        for (const QStringList& row : table.Rows)
            width = std::max(width, metrics.Width(row.value(c), TTextStyle::TableCell));
        width += 2 * kCellPadding;
    }
    return widths;
}

Qt::Alignment Aligned(bool numeric) { return (numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter; }

// Insets the text by the scaled padding on each side, so scaled widths keep their proportions.
QRectF TextBox(double left, double top, double width, double height, double scale) {
    return QRectF(left + kCellPadding * scale, top, width - 2 * kCellPadding * scale, height);
}

}  // namespace

double TTableGeometry::Width() const { return std::accumulate(Widths.begin(), Widths.end(), 0.0); }

TTableGeometry MeasureTable(const TReportTable& table, const TTextMetrics& metrics, double availableWidth) {
    TTableGeometry g;
    g.Widths = NaturalWidths(table, metrics);
    const double natural = g.Width();
    // Tables are only made smaller, never larger. A natural width of 600 with 450 available gives
    // a scale of 0.75, and every column, padding included, shrinks by it.
    g.Scale = natural > availableWidth ? availableWidth / natural : 1;
    for (double& width : g.Widths) width *= g.Scale;
    for (int c = 0; c < table.ColumnCount(); ++c) g.Numeric.push_back(NumericColumn(table, c));
    // The caption is measured at full size and is never scaled with the table.
    g.CaptionHeight = table.Caption.isEmpty() ? 0 : metrics.LineHeight(TTextStyle::TableCaption) + kCaptionGap;
    const int headerLines = HeaderLineCount(table);
    // Header lines stack without padding between them; the padding goes once above and once below.
    g.HeaderHeight = headerLines == 0 ? 0
                                      : headerLines * metrics.LineHeight(TTextStyle::TableHeader, g.Scale) +
                                            2 * kRowPadding * g.Scale;
    g.RowHeight = metrics.LineHeight(TTextStyle::TableCell, g.Scale) + 2 * kRowPadding * g.Scale;
    return g;
}

// Draws a top rule under the caption, a shaded header between rules, a light rule between rows and
// a bottom rule. With first equal to last it still places the caption, header and both outer
// rules.
double PlaceTable(TReportPage& page, const TReportTable& table, const TTableGeometry& g, QPointF topLeft, int first,
                  int last) {
    const double left = topLeft.x();
    const double right = left + g.Width();
    double y = topLeft.y();
    if (g.CaptionHeight > 0) {
        // A part that does not start at row 0 continues the table from an earlier page.
        const QString caption = first > 0 ? table.Caption + QStringLiteral(" (continued)") : table.Caption;
        // The caption's box excludes the gap, so the gap stays as space above the top rule.
        page.Texts.push_back({QRectF(left, y, right - left, g.CaptionHeight - kCaptionGap), caption,
                              TTextStyle::TableCaption, Qt::AlignLeft | Qt::AlignVCenter, 1});
        y += g.CaptionHeight;
    }
    page.Rules.push_back({QLineF(left, y, right, y), kOuterRule, false});
    if (g.HeaderHeight > 0) {
        page.Shades.push_back(QRectF(left, y, right - left, g.HeaderHeight));
        const int lines = HeaderLineCount(table);
        // The line height is recovered from the geometry. The geometry must therefore come from
        // this same table, or lines could be 0 while HeaderHeight is not.
        const double lineHeight = (g.HeaderHeight - 2 * kRowPadding * g.Scale) / lines;
        double x = left;
        for (int c = 0; c < table.ColumnCount(); ++c) {
            const QStringList& header = table.Header[static_cast<std::size_t>(c)];
            const double width = g.Widths[static_cast<std::size_t>(c)];
            for (int i = 0; i < header.size(); ++i) {
                // Shorter headers are pushed down by their missing lines. With 2 header lines, a
                // one-line header starts one line lower, level with the other columns' last line.
                const double top = y + kRowPadding * g.Scale + (lines - header.size() + i) * lineHeight;
                page.Texts.push_back({TextBox(x, top, width, lineHeight, g.Scale), header[i], TTextStyle::TableHeader,
                                      Aligned(g.Numeric[static_cast<std::size_t>(c)]), g.Scale});
            }
            x += width;
        }
        y += g.HeaderHeight;
        page.Rules.push_back({QLineF(left, y, right, y), kHeaderRule, false});
    }
    for (int row = first; row < last; ++row) {
        // No light rule above the first row, since the header rule or the top rule already stands
        // there.
        if (row > first) page.Rules.push_back({QLineF(left, y, right, y), kRowRule, true});
        double x = left;
        for (int c = 0; c < table.ColumnCount(); ++c) {
            const double width = g.Widths[static_cast<std::size_t>(c)];
            // value() gives an empty string for a cell missing from a short row, so the column
            // still gets an empty cell.
            page.Texts.push_back({TextBox(x, y, width, g.RowHeight, g.Scale),
                                  table.Rows[static_cast<std::size_t>(row)].value(c), TTextStyle::TableCell,
                                  Aligned(g.Numeric[static_cast<std::size_t>(c)]), g.Scale});
            x += width;
        }
        y += g.RowHeight;
    }
    // The returned foot includes every placed row, so the next block can start from it.
    page.Rules.push_back({QLineF(left, y, right, y), kOuterRule, false});
    return y;
}

}  // namespace korvex::app
