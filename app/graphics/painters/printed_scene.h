// A graph drawn whole, without a window: on paper, in a picture or in the
// calculation report. Its ranges are the automatic ones of the window
// before any zoom, and its legend box stands inside the page.
#pragma once

#include "graphics/painters/plot_scene.h"

#include <QPointF>
#include <QRect>
#include <optional>

class QPaintDevice;

namespace korvex::app {

class TGraphPlot;

// The automatic ranges of every panel; none when a panel has no usable
// step, and the graph cannot be drawn at all.
std::optional<TPanelRanges> AutomaticRanges(const TGraphPlot& graph);

// The scene laid out for the device's resolution, with the legend box where
// the user put it (`legendAnchor`, fractions of the plot) or else where it
// covers no curve.
TPlotScene PrintedScene(const TGraphPlot& graph, QPaintDevice* device, const QRect& page, int px, int py,
                        const TPanelRanges& ranges, std::optional<QPointF> legendAnchor = std::nullopt);

}  // namespace korvex::app
