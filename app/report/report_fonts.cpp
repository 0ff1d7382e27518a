#include "report/report_fonts.h"

namespace korvex::app {
namespace {

struct TStyleLook {
    double points;
    bool bold;
    bool italic;
    bool monospaced;
    double leading;  // line height over the font's height
};

TStyleLook LookOf(TTextStyle style) {
    switch (style) {
    case TTextStyle::DocumentTitle: return {18, true, false, false, 1.3};
    case TTextStyle::Heading: return {13, true, false, false, 1.25};
    case TTextStyle::Subheading: return {11, true, false, false, 1.25};
    case TTextStyle::TableCaption: return {9, true, false, false, 1.15};
    case TTextStyle::TableHeader: return {8, true, false, false, 1.05};
    case TTextStyle::TableCell: return {8.5, false, false, false, 1.1};
    case TTextStyle::FigureCaption: return {8.5, false, true, false, 1.2};
    case TTextStyle::Listing: return {8, false, false, true, 1.0};
    case TTextStyle::TitleBlock: return {8.5, false, false, false, 1.1};
    case TTextStyle::TitleBlockTitle: return {10.5, true, false, false, 1.1};
    }
    return {9, false, false, false, 1.1};
}

}  // namespace

QFont ReportFont(TTextStyle style, double scale) {
    const TStyleLook look = LookOf(style);
    // The families the package depends on; the style hint stands in for a
    // build run where they are missing.
    QFont font(look.monospaced ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
    font.setStyleHint(look.monospaced ? QFont::TypeWriter : QFont::SansSerif);
    font.setFixedPitch(look.monospaced);
    font.setPointSizeF(look.points * scale);
    font.setBold(look.bold);
    font.setItalic(look.italic);
    // Without ligatures the text of the document reads and searches as
    // typed: "fl" stays two letters.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

const QFontMetricsF& TDeviceTextMetrics::Metrics(TTextStyle style, double scale) const {
    const auto key = std::make_pair(static_cast<int>(style), scale);
    auto found = cache_.find(key);
    if (found == cache_.end()) found = cache_.emplace(key, QFontMetricsF(ReportFont(style, scale), device_)).first;
    return found->second;
}

double TDeviceTextMetrics::Width(const QString& text, TTextStyle style, double scale) const {
    return Metrics(style, scale).horizontalAdvance(text) * pointsPerPixel_;
}

double TDeviceTextMetrics::LineHeight(TTextStyle style, double scale) const {
    return Metrics(style, scale).height() * LookOf(style).leading * pointsPerPixel_;
}

}  // namespace korvex::app
