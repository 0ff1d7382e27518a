/*
 * Keeps the curve lists of one result graph together with its presentation settings. Each list
 * owns its curves through unique pointers, and SetCurveCount and SetPointCount keep every curve of
 * a list at the point count of the list's first curve. Decorations and SetDecorations copy the
 * user-changeable settings out and back, which lets a graph set restore them later. Units reach
 * the graph only through SetUnits, which passes them through ClampUnits.
 */
#include "graphics/graph_plot.h"

#include "framework/number_text.h"
#include "framework/unit_tokens.h"

#include <algorithm>

namespace korvex::app {

QString UnitsTitle(const QString& caption, const QString& token, UnitSystem units) {
    if (token.isEmpty()) return caption;
    return caption + QStringLiteral(" (") + UnitLabel(token, units, TLabelVariant::Graph) + QStringLiteral(")");
}

TGraphPlot::TGraphPlot(QObject* parent) : QObject(parent) {}

TGraphPlot::~TGraphPlot() = default;

int TGraphPlot::CurveCount(int list) const { return static_cast<int>(List(list).size()); }

void TGraphPlot::SetCurveCount(int list, int n) {
    // The point count is read before the list shrinks; new curves then get the same count as the
    // curves already there, and an empty list gives 0.
    const int points = PointCount(list);
    TCurveArray& curves = lists_.at(list);
    curves.resize(std::min(curves.size(), static_cast<std::size_t>(std::max(n, 0))));
    while (CurveCount(list) < n) {
        // Each new curve is numbered one past the current size of the main list, whatever list it
        // joins; in the main list that numbers the curves 1, 2, 3 in order.
        auto curve = std::make_unique<TLine>(this, CurveCount(kMainCurves) + 1);
        curve->SetPointCount(points);
        curves.push_back(std::move(curve));
    }
}

int TGraphPlot::PointCount(int list) const {
    const TCurveArray& curves = List(list);
    return curves.empty() ? 0 : curves.front()->PointCount();
}

void TGraphPlot::SetPointCount(int list, int n) {
    for (const auto& curve : lists_.at(list)) curve->SetPointCount(n);
}

TLine& TGraphPlot::Curve(int list, int i) { return *lists_.at(list).at(i); }

const TLine& TGraphPlot::Curve(int list, int i) const { return *List(list).at(i); }

QString TGraphPlot::DisplayName(int list, int i) const {
    const TLine& curve = Curve(list, i);
    if (!curve.Name.isEmpty()) return curve.Name;
    // The name list is indexed by position, so a shorter list leaves the later curves to the
    // CurveName fallback.
    if (i < names_.size()) return names_[i];
    return CurveName + FormatReal15(curve.Number);
}

QString TGraphPlot::FullCaption() const {
    return Subject.isEmpty() ? Caption : Caption + QStringLiteral(" (") + Subject + QLatin1Char(')');
}

void TGraphPlot::ShowGroup(int group) {
    GroupShown = group;
    // Only the main curves are shown or hidden; overlay and panel curves keep their Shown flag,
    // and a group of -1 shows every main curve.
    for (const auto& curve : lists_[kMainCurves]) curve->Shown = group < 0 || curve->Group == group;
}

TGraphDecorations TGraphPlot::Decorations() const {
    // Aggregate initialisation: the values must stand in the order of TGraphDecorations' members.
    return {ShowLegend, ShowLayers, ShowWall, Markers, SizeFont, LegendFont, WidthLine, Title, TitleOnTop, ShowPeaks,
            GroupShown};
}

void TGraphPlot::SetDecorations(const TGraphDecorations& look) {
    ShowLegend = look.ShowLegend;
    ShowLayers = look.ShowLayers;
    ShowWall = look.ShowWall;
    Markers = look.Markers;
    SizeFont = look.SizeFont;
    LegendFont = look.LegendFont;
    WidthLine = look.WidthLine;
    Title = look.Title;
    TitleOnTop = look.TitleOnTop;
    ShowPeaks = look.ShowPeaks;
    GroupShown = look.GroupShown;
}

// Both SetUnits and SetUnitsCode, which the published Units property writes through, pass the
// system through ClampUnits before it is kept.
void TGraphPlot::SetUnits(UnitSystem system) { units_ = ClampUnits(system); }

}  // namespace korvex::app
