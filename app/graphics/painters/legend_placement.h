// Where the legend of a graph stands so that it hides no data: in the first
// corner of a panel (bottom right, top right, bottom left, top left) where
// it covers no part of a drawn curve, or, when every corner is taken, in a
// margin the layout keeps for it right of the plot. The same placement
// serves the window's legend list and the legend box of printed and saved
// pictures.
#pragma once

#include "graphics/painters/plot_scene.h"

#include <QSize>
#include <optional>

namespace korvex::app {

// Whether a rectangle covers a point or crosses a segment of a drawn curve.
bool CoversCurve(const TPlotScene& scene, const QRect& box);

// The first free corner of a panel for a box of this size, a little inside
// the panel's frame; none when every corner covers a curve or the box does
// not fit.
std::optional<QRect> FreeCorner(const TPlotScene& scene, QSize box);

// Lays the graph out on a page and places a legend box of the given size.
TPlotScene SceneWithLegend(const TGraphPlot& graph, const QRect& page, int fontHeight, int px, int py,
                           const TPanelRanges& ranges, QSize box);

// A legend kept where the user put it: at the same fractions of the plot,
// moved back inside the page where it would leave it.
QRect LegendAtAnchor(const TPlotLayout& layout, QSize box, QPointF anchor);

// The fractions of the plot at which a legend's top-left corner stands.
QPointF AnchorOf(const TPlotLayout& layout, QPoint corner);

}  // namespace korvex::app
