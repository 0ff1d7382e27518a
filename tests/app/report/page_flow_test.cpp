// Laying the report out on pages, measured with a fixed width per
// character: tables split with their caption and header repeated and never
// one row alone, short tables and headings kept with what follows, lines of
// the listing never broken nor ending with a line or two alone on a page,
// and a title block on every page.
#include "report/page_flow.h"
#include "report/text_metrics.h"

#include <gtest/gtest.h>

namespace korvex::app {
namespace {

class TFixedMetrics : public TTextMetrics {
public:
    double Width(const QString& text, TTextStyle, double scale) const override { return text.size() * 5 * scale; }
    double LineHeight(TTextStyle, double scale) const override { return 10 * scale; }
};

const TFixedMetrics kMetrics;
const TPageFrame kFrame = PageFrame(TPaper::A4);

TReportTable Table(const QString& caption, int rows) {
    TReportTable table;
    table.Caption = caption;
    table.Header = {{QStringLiteral("Row")}, {QStringLiteral("Value"), QStringLiteral("(m)")}};
    for (int r = 0; r < rows; ++r) table.Rows.push_back({QString::number(r), QStringLiteral("%1.5").arg(r)});
    return table;
}

TListing Lines(int count, int width = 20) {
    TListing listing;
    for (int i = 0; i < count; ++i) listing.Lines << QStringLiteral("%1").arg(i, width, 10, QLatin1Char('x'));
    return listing;
}

std::vector<const TPlacedText*> TextsOf(const TReportPage& page, TTextStyle style) {
    std::vector<const TPlacedText*> texts;
    for (const TPlacedText& text : page.Texts)
        if (text.Style == style) texts.push_back(&text);
    return texts;
}

// The texts of the first column of a table's rows on a page, in order.
QStringList FirstCells(const TReportPage& page) {
    QStringList cells;
    for (const TPlacedText* text : TextsOf(page, TTextStyle::TableCell))
        if (text->Box.left() < kFrame.Content.left() + 10) cells << text->Text;
    return cells;
}

void ExpectInsideContent(const std::vector<TReportPage>& pages) {
    for (const TReportPage& page : pages)
        for (const TPlacedText& text : page.Texts)
            EXPECT_LE(text.Box.bottom(), kFrame.Content.bottom() + 1e-9) << text.Text.toStdString();
}

TEST(PageFlowTest, LongTableGoesOnOverPagesWithCaptionAndHeaderRepeated) {
    const TFlowedReport report = FlowPages({Table(QStringLiteral("Stations"), 120)}, kFrame, kMetrics);
    ASSERT_GE(report.Pages.size(), 3u);
    QStringList rows;
    for (std::size_t p = 0; p < report.Pages.size(); ++p) {
        const TReportPage& page = report.Pages[p];
        const auto captions = TextsOf(page, TTextStyle::TableCaption);
        ASSERT_EQ(captions.size(), 1u);
        EXPECT_EQ(captions[0]->Text, p == 0 ? QStringLiteral("Stations") : QStringLiteral("Stations (continued)"));
        EXPECT_EQ(TextsOf(page, TTextStyle::TableHeader).size(), 3u);  // "Row", "Value", "(m)"
        EXPECT_GE(FirstCells(page).size(), 2);
        rows << FirstCells(page);
    }
    QStringList all;
    for (int r = 0; r < 120; ++r) all << QString::number(r);
    EXPECT_EQ(rows, all);
    ExpectInsideContent(report.Pages);
}

// A table split where one row would stand alone on the next page gives
// that page two rows.
TEST(PageFlowTest, NoTableRowStandsAloneOnAPage) {
    const double rowHeight = 13;
    const int perPage = static_cast<int>((kFrame.Content.height() - 16 - 23) / rowHeight);
    for (int rows : {perPage + 1, perPage + 2, 2 * perPage + 1}) {
        SCOPED_TRACE(rows);
        const TFlowedReport report = FlowPages({Table(QStringLiteral("Stations"), rows)}, kFrame, kMetrics);
        int placed = 0;
        for (const TReportPage& page : report.Pages) {
            EXPECT_GE(FirstCells(page).size(), 2);
            placed += static_cast<int>(FirstCells(page).size());
        }
        EXPECT_EQ(placed, rows);
        ExpectInsideContent(report.Pages);
    }
}

// After a page nearly full, a short table and a heading go to the next page
// whole, the heading with the table under it.
TEST(PageFlowTest, ShortTablesAndHeadingsAreKeptWithTheirContent) {
    const int fillerLines = static_cast<int>(kFrame.Content.height() / 10) - 8;
    const TFlowedReport report = FlowPages(
        {Lines(fillerLines), THeading{1, QStringLiteral("2 Results")}, Table(QStringLiteral("Peaks"), 6)}, kFrame, kMetrics);
    ASSERT_EQ(report.Pages.size(), 2u);
    EXPECT_TRUE(TextsOf(report.Pages[0], TTextStyle::Heading).empty());
    ASSERT_EQ(TextsOf(report.Pages[1], TTextStyle::Heading).size(), 1u);
    EXPECT_EQ(FirstCells(report.Pages[1]).size(), 6);
    EXPECT_EQ(report.SectionPages, std::vector<int>{2});
}

// A line wider than the page sets the whole listing smaller, every line in
// one piece; page breaks start new pages but never an empty one.
TEST(PageFlowTest, ListingLinesAreNeverBroken) {
    const int wide = static_cast<int>(kFrame.Content.width() / 5) + 40;
    TListing listing = Lines(150);
    listing.Lines[3] = QString(wide, QLatin1Char('=')) ;
    const TFlowedReport report = FlowPages({TPageBreak{}, listing, TPageBreak{}, TPageBreak{}, Lines(1)}, kFrame, kMetrics);
    int lines = 0;
    double scale = 0;
    for (std::size_t p = 0; p + 1 < report.Pages.size(); ++p)
        for (const TPlacedText* text : TextsOf(report.Pages[p], TTextStyle::Listing)) {
            ++lines;
            if (scale == 0) scale = text->Scale;
            EXPECT_EQ(text->Scale, scale);
            EXPECT_LE(kMetrics.Width(text->Text, TTextStyle::Listing, text->Scale), kFrame.Content.width() + 1e-9);
        }
    EXPECT_EQ(lines, 150);
    EXPECT_LT(scale, 1);
    EXPECT_EQ(TextsOf(report.Pages.back(), TTextStyle::Listing).size(), 1u);
    ExpectInsideContent(report.Pages);
}

// A listing one line longer than a page does not leave that line alone on
// the next page: its last twenty lines go there together.
TEST(PageFlowTest, ListingEndsOnAPageWithItsLastLinesTogether) {
    const int perPage = static_cast<int>(kFrame.Content.height() / 10);
    const TFlowedReport report = FlowPages({Lines(perPage + 1)}, kFrame, kMetrics);
    ASSERT_EQ(report.Pages.size(), 2u);
    EXPECT_EQ(TextsOf(report.Pages[0], TTextStyle::Listing).size(), static_cast<std::size_t>(perPage + 1 - 20));
    EXPECT_EQ(TextsOf(report.Pages[1], TTextStyle::Listing).size(), 20u);
}

TEST(PageFlowTest, WideTablesAreSetSmallerToFitThePage) {
    TReportTable table = Table(QStringLiteral("Tiebacks"), 3);
    table.Header.push_back({QString(150, QLatin1Char('h'))});
    for (QStringList& row : table.Rows) row << QStringLiteral("1");
    const TFlowedReport report = FlowPages({table}, kFrame, kMetrics);
    ASSERT_EQ(report.Pages.size(), 1u);
    double right = 0;
    for (const TPlacedRule& rule : report.Pages[0].Rules) right = std::max(right, rule.Line.x2());
    EXPECT_NEAR(right, kFrame.Content.right(), 1e-9);
    EXPECT_LT(TextsOf(report.Pages[0], TTextStyle::TableCell).front()->Scale, 1);
}

TEST(PageFlowTest, EveryPageCarriesItsNumberAndTheProjectInTheTitleBlock) {
    TFlowedReport report = FlowPages({Lines(200)}, kFrame, kMetrics);
    const QString longFile = QStringLiteral("/projects/") + QString(200, QLatin1Char('d')) + QStringLiteral("/wall.rw5d");
    PlaceTitleBlocks(report.Pages, {QStringLiteral("Quay wall"), longFile, QStringLiteral("March 07, 2026, 09:05:04")},
                     kFrame, kMetrics);
    const int count = static_cast<int>(report.Pages.size());
    ASSERT_EQ(count, 3);
    for (int n = 0; n < count; ++n) {
        const auto texts = TextsOf(report.Pages[static_cast<std::size_t>(n)], TTextStyle::TitleBlock);
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[0]->Text, QStringLiteral("Page %1 of %2").arg(n + 1).arg(count));
        // The file's name is shortened in its middle to its room, its end kept.
        EXPECT_TRUE(texts[1]->Text.contains(QChar(0x2026)));
        EXPECT_TRUE(texts[1]->Text.endsWith(QStringLiteral("/wall.rw5d")));
        EXPECT_LE(kMetrics.Width(texts[1]->Text, TTextStyle::TitleBlock, texts[1]->Scale), texts[1]->Box.width());
        EXPECT_EQ(texts[2]->Text, QStringLiteral("Run of March 07, 2026, 09:05:04"));
        EXPECT_EQ(TextsOf(report.Pages[static_cast<std::size_t>(n)], TTextStyle::TitleBlockTitle).front()->Text,
                  QStringLiteral("Quay wall"));
    }
}

}  // namespace
}  // namespace korvex::app
