/*
 * Maps a panel's graph values to device pixels and back, and gives each panel its curve list, axis
 * titles and data extent. Extent walks the curves of the panel's list that count for the range,
 * reading X or Y through a member pointer, and the two PanelExtent functions are thin wrappers
 * over it. TPanelMap divides by the span of each axis, so both spans must be positive; HasRanges
 * checks that before anything is drawn.
 */
#include "graphics/painters/panel_map.h"

#include "graphics/graph_plot.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace korvex::app {
namespace {

// The member pointer picks X or Y, so one loop serves both axes; curves that CountsForRange
// rejects add nothing to the extent.
TAxisRange Extent(const TGraphPlot& graph, int panel, long double TFloatPoint::*coordinate) {
    TAxisRange extent;
    const int list = PanelList(panel);
    for (int i = 0; i < graph.CurveCount(list); ++i) {
        const TLine& curve = graph.Curve(list, i);
        if (!graph.CountsForRange(curve)) continue;
        for (int j = 0; j < curve.PointCount(); ++j) {
            const double v = static_cast<double>(curve.Point(j).*coordinate);
            extent.Min = std::min(extent.Min, v);
            extent.Max = std::max(extent.Max, v);
        }
    }
    return extent;
}

}  // namespace

int TPanelMap::Column(double x) const {
    // Linear in the span: with Area left 100, width 400, X.Min 0 and a span of 10, x = 2.5 gives
    // 100 + lround(0.25 * 400) = 200.
    return Area.left() + static_cast<int>(std::lround((x - X.Min) / X.Span() * Area.width()));
}

int TPanelMap::Row(double y) const {
    const int amount = static_cast<int>(std::lround((y - Y.Min) / Y.Span() * Area.height()));
    // Depth graphs count from the top, others from the bottom up. With top 50, height 300, Y.Min
    // 0, span 10 and y = 4, amount is 120: row 170 when YDown, else 349 - 120 = 229.
    return YDown ? Area.top() + amount : Area.bottom() - amount;
}

QPointF TPanelMap::ToValue(QPointF device) const {
    const double x = X.Min + (device.x() - Area.left()) / Area.width() * X.Span();
    const double fromTop = (device.y() - Area.top()) / Area.height();
    const double y = YDown ? Y.Min + fromTop * Y.Span() : Y.Max - fromTop * Y.Span();
    return {x, y};
}

int PanelList(int panel) {
    static constexpr std::array<int, 3> lists = {kMainCurves, kSecondPanel, kThirdPanel};
    // at() throws std::out_of_range for a panel outside 0 to 2.
    return lists.at(static_cast<std::size_t>(panel));
}

QString PanelXTitle(const TGraphPlot& graph, int panel) {
    const UnitSystem units = graph.Units();
    if (panel == 1) return UnitsTitle(graph.XCaption2, graph.XUnits2, units);
    if (panel == 2) return UnitsTitle(graph.XCaption3, graph.XUnits3, units);
    // Panel 0, and any other number, takes the graph's own X title.
    return graph.XTitle();
}

QString PanelYTitle(const TGraphPlot& graph, int panel) {
    const UnitSystem units = graph.Units();
    if (panel == 1) return UnitsTitle(graph.YCaption2, graph.YUnits2, units);
    if (panel == 2) return UnitsTitle(graph.YCaption3, graph.YUnits3, units);
    return graph.YTitle();
}

TAxisRange PanelExtentX(const TGraphPlot& graph, int panel) { return Extent(graph, panel, &TFloatPoint::X); }

TAxisRange PanelExtentY(const TGraphPlot& graph, int panel) { return Extent(graph, panel, &TFloatPoint::Y); }

}  // namespace korvex::app
