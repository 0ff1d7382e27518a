#include "report/page_flow.h"

#include "report/table_layout.h"
#include "report/text_metrics.h"

#include <algorithm>
#include <cmath>

namespace korvex::app {
namespace {

constexpr double kSpaceBeforeSection = 16;
constexpr double kSpaceBeforeHeading = 10;
constexpr double kSpaceAfterHeading = 5;
constexpr double kSpaceBeforeTable = 9;
constexpr double kFigureGap = 14;         // between figures side by side
constexpr double kFigureCaptionGap = 4;   // between a figure and its caption
constexpr double kSmallestFigureShare = 0.4;  // of the content height, else the row goes to the next page
constexpr int kRowsKeptTogether = 2;      // a table is split only after this many rows
constexpr double kKeptWholeShare = 0.35;  // of the content height: a table no taller is never split
constexpr int kListingLinesKeptTogether = 3;
// The last lines of a listing go to a page together, so that its last page
// never holds a line or two alone (a verdict and the end of the analysis).
constexpr int kListingLastLinesKept = 20;
constexpr double kSmallestTitleScale = 0.75;

TTextStyle HeadingStyle(int level) {
    if (level <= 0) return TTextStyle::DocumentTitle;
    return level == 1 ? TTextStyle::Heading : TTextStyle::Subheading;
}

class TPageFlow {
public:
    TPageFlow(const TPageFrame& frame, const TTextMetrics& metrics) : frame_(frame), metrics_(metrics) {}

    TFlowedReport Flow(const std::vector<TReportBlock>& blocks);

private:
    const QRectF& Content() const { return frame_.Content; }
    double Room() const { return Content().bottom() - y_; }
    bool AtTop() const { return y_ <= Content().top(); }
    TReportPage& Page() { return result_.Pages.back(); }
    void NewPage();
    // Space kept before a block, none at the top of a page or under a heading.
    double SpaceBefore(double space) const { return AtTop() || underHeading_ ? 0 : space; }
    double LeastHeight(const std::vector<TReportBlock>& blocks, std::size_t i) const;
    // A short table is never split; a long one may be.
    bool KeptWhole(const TTableGeometry& g, int rows) const { return g.Height(rows) <= kKeptWholeShare * Content().height(); }

    void Place(const THeading& heading, double leastAfter);
    void Place(const TReportTable& table);
    void PlaceNote(const QString& note);
    void Place(const TFigureRow& row);
    void Place(const TListing& listing);

    const TPageFrame& frame_;
    const TTextMetrics& metrics_;
    TFlowedReport result_;
    double y_ = 0;
    bool underHeading_ = false;
};

void TPageFlow::NewPage() {
    result_.Pages.emplace_back();
    y_ = Content().top();
}

TFlowedReport TPageFlow::Flow(const std::vector<TReportBlock>& blocks) {
    NewPage();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const TReportBlock& block = blocks[i];
        if (const auto* heading = std::get_if<THeading>(&block)) {
            Place(*heading, LeastHeight(blocks, i + 1));
            continue;
        }
        if (std::holds_alternative<TPageBreak>(block)) {
            if (!AtTop()) NewPage();
        } else if (const auto* table = std::get_if<TReportTable>(&block)) {
            Place(*table);
        } else if (const auto* row = std::get_if<TFigureRow>(&block)) {
            Place(*row);
        } else if (const auto* listing = std::get_if<TListing>(&block)) {
            Place(*listing);
        }
        underHeading_ = false;
    }
    return std::move(result_);
}

// The least a block needs below a heading so that the heading does not end
// a page alone.
double TPageFlow::LeastHeight(const std::vector<TReportBlock>& blocks, std::size_t i) const {
    if (i >= blocks.size()) return 0;
    const TReportBlock& block = blocks[i];
    if (const auto* heading = std::get_if<THeading>(&block))
        return metrics_.LineHeight(HeadingStyle(heading->Level)) + kSpaceAfterHeading + LeastHeight(blocks, i + 1);
    if (const auto* table = std::get_if<TReportTable>(&block)) {
        const TTableGeometry g = MeasureTable(*table, metrics_, Content().width());
        const int rows = static_cast<int>(table->Rows.size());
        return g.Height(KeptWhole(g, rows) ? rows : std::min(rows, kRowsKeptTogether));
    }
    if (const auto* row = std::get_if<TFigureRow>(&block))
        return (row->HeightShare > 0 ? row->HeightShare : kSmallestFigureShare) * Content().height();
    if (std::holds_alternative<TListing>(block)) return kListingLinesKeptTogether * metrics_.LineHeight(TTextStyle::Listing);
    return 0;
}

void TPageFlow::Place(const THeading& heading, double leastAfter) {
    const TTextStyle style = HeadingStyle(heading.Level);
    const double height = metrics_.LineHeight(style);
    double space = SpaceBefore(heading.Level <= 1 ? kSpaceBeforeSection : kSpaceBeforeHeading);
    if (Room() < space + height + kSpaceAfterHeading + leastAfter && !AtTop()) {
        NewPage();
        space = 0;
    }
    y_ += space;
    if (heading.Level == 1) result_.SectionPages.push_back(static_cast<int>(result_.Pages.size()));
    Page().Texts.push_back({QRectF(Content().left(), y_, Content().width(), height), heading.Text, style,
                            Qt::AlignLeft | Qt::AlignVCenter, 1});
    y_ += height + kSpaceAfterHeading;
    underHeading_ = true;
}

// A short table is kept whole; a longer one goes on as long as rows fit,
// and is split only where two rows or more stand on either side.
void TPageFlow::Place(const TReportTable& table) {
    const TTableGeometry g = MeasureTable(table, metrics_, Content().width());
    const int rows = static_cast<int>(table.Rows.size());
    y_ += SpaceBefore(kSpaceBeforeTable);
    if (Room() < g.Height(rows) && KeptWhole(g, rows) && !AtTop()) NewPage();
    for (int first = 0;;) {
        const int fit = static_cast<int>(std::floor((Room() - g.Height(0)) / g.RowHeight));
        if (fit < std::min(rows - first, kRowsKeptTogether) && !AtTop()) {
            NewPage();
            continue;
        }
        int last = std::min(rows, first + std::max(fit, 1));
        if (last < rows && rows - last < kRowsKeptTogether) last = std::max(first + 1, rows - kRowsKeptTogether);
        y_ = PlaceTable(Page(), table, g, QPointF(Content().left(), y_), first, last);
        first = last;
        if (first >= rows) break;
        NewPage();
    }
    PlaceNote(table.Note);
}

void TPageFlow::PlaceNote(const QString& note) {
    if (note.isEmpty()) return;
    const double height = metrics_.LineHeight(TTextStyle::FigureCaption);
    if (Room() < height) NewPage();
    Page().Texts.push_back({QRectF(Content().left(), y_, Content().width(), height), note, TTextStyle::FigureCaption,
                            Qt::AlignLeft | Qt::AlignVCenter, 1});
    y_ += height;
}

// The figures share the width; a row without a share of the height ends
// the page.
void TPageFlow::Place(const TFigureRow& row) {
    if (row.Figures.empty()) return;
    y_ += SpaceBefore(kSpaceBeforeTable);
    const double captionHeight = metrics_.LineHeight(TTextStyle::FigureCaption);
    const double wanted = row.HeightShare > 0 ? row.HeightShare * Content().height() - kSpaceBeforeTable
                                              : kSmallestFigureShare * Content().height();
    if (Room() < wanted) NewPage();
    const double height = (row.HeightShare > 0 ? wanted : Room()) - captionHeight - kFigureCaptionGap;
    const int count = static_cast<int>(row.Figures.size());
    const double width = (Content().width() - (count - 1) * kFigureGap) / count;
    for (int i = 0; i < count; ++i) {
        const TFigure& figure = row.Figures[static_cast<std::size_t>(i)];
        const double left = Content().left() + i * (width + kFigureGap);
        Page().Figures.push_back({QRectF(left, y_, width, height), figure});
        Page().Texts.push_back({QRectF(left, y_ + height + kFigureCaptionGap, width, captionHeight), figure.Caption,
                                TTextStyle::FigureCaption, Qt::AlignHCenter | Qt::AlignVCenter, 1});
    }
    y_ = row.HeightShare > 0 ? y_ + height + kFigureCaptionGap + captionHeight : Content().bottom();
}

// Every line whole: the listing is set at the size at which its widest line
// fits the page.
void TPageFlow::Place(const TListing& listing) {
    double widest = 0;
    for (const QString& line : listing.Lines) widest = std::max(widest, metrics_.Width(line, TTextStyle::Listing));
    const double scale = widest > Content().width() ? Content().width() / widest : 1;
    const double height = metrics_.LineHeight(TTextStyle::Listing, scale);
    const int count = static_cast<int>(listing.Lines.size());
    for (int i = 0; i < count; ++i) {
        const QString& line = listing.Lines[i];
        const bool tailBreaks = count - i == kListingLastLinesKept && Room() < kListingLastLinesKept * height;
        if (Room() < height || tailBreaks) NewPage();
        if (!line.trimmed().isEmpty())
            Page().Texts.push_back({QRectF(Content().left(), y_, Content().width(), height), line, TTextStyle::Listing,
                                    Qt::AlignLeft | Qt::AlignVCenter, scale});
        y_ += height;
    }
}

// The text at the largest size down to three quarters of its style's that
// fits the width; shortened in the middle when even that is too wide.
TPlacedText FittedTitleText(const TTextMetrics& metrics, const QString& text, TTextStyle style, const QRectF& box,
                       Qt::Alignment align) {
    double scale = 1;
    while (scale > kSmallestTitleScale && metrics.Width(text, style, scale) > box.width()) scale -= 0.05;
    QString shown = text;
    for (int cut = 1; metrics.Width(shown, style, scale) > box.width() && cut < text.size(); ++cut) {
        const int kept = text.size() - cut;
        shown = text.left((kept + 1) / 2) + QChar(0x2026) + text.right(kept / 2);
    }
    return {box, shown, style, align, scale};
}

}  // namespace

TFlowedReport FlowPages(const std::vector<TReportBlock>& blocks, const TPageFrame& frame, const TTextMetrics& metrics) {
    return TPageFlow(frame, metrics).Flow(blocks);
}

void PlaceTitleBlocks(std::vector<TReportPage>& pages, const TTitleBlock& block, const TPageFrame& frame,
                      const TTextMetrics& metrics) {
    const QRectF& area = frame.TitleBlock;
    const double line = area.height() / 2;
    const double gap = 12;
    const QString date = QStringLiteral("Run of ") + block.RunDate;
    const double dateWidth = metrics.Width(date, TTextStyle::TitleBlock);
    const int count = static_cast<int>(pages.size());
    for (int n = 0; n < count; ++n) {
        TReportPage& page = pages[static_cast<std::size_t>(n)];
        const QString number = QStringLiteral("Page %1 of %2").arg(n + 1).arg(count);
        const double numberWidth = metrics.Width(number, TTextStyle::TitleBlock);
        const QRectF first(area.left(), area.top(), area.width(), line);
        const QRectF second(area.left(), area.top() + line, area.width(), line);
        page.Texts.push_back(FittedTitleText(metrics, block.Title, TTextStyle::TitleBlockTitle,
                                        first.adjusted(0, 0, -(numberWidth + gap), 0), Qt::AlignLeft | Qt::AlignVCenter));
        page.Texts.push_back({first, number, TTextStyle::TitleBlock, Qt::AlignRight | Qt::AlignVCenter, 1});
        page.Texts.push_back(FittedTitleText(metrics, block.File, TTextStyle::TitleBlock,
                                        second.adjusted(0, 0, -(dateWidth + gap), 0), Qt::AlignLeft | Qt::AlignVCenter));
        page.Texts.push_back({second, date, TTextStyle::TitleBlock, Qt::AlignRight | Qt::AlignVCenter, 1});
        page.Rules.push_back({QLineF(area.bottomLeft(), area.bottomRight()), 0.8, false});
    }
}

}  // namespace korvex::app
