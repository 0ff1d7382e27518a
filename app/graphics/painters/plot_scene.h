// What one drawing of a graph needs: the graph, the layout of its page,
// the mapping of every panel with its current ranges, and the legend box.
// A scene is made for the window, a printer page or a picture alike, so
// that every target shows the same graph.
#pragma once

#include "graphics/painters/panel_map.h"
#include "graphics/painters/plot_layout.h"

#include <QRect>
#include <array>
#include <optional>

namespace korvex::app {

class TGraphPlot;

// The current ranges of the three panels (only the first is used by a
// graph of one panel).
struct TPanelRanges {
    std::array<TAxisRange, 3> X{};
    std::array<TAxisRange, 3> Y{};
};

struct TPlotScene {
    const TGraphPlot* Graph = nullptr;
    TPlotLayout Layout;
    std::array<TPanelMap, 3> Maps;
    // Where the legend stands; drawn as a box by the painter only when
    // printing or saving, as the window shows its own legend list there.
    std::optional<QRect> LegendBox;
    bool Printing = false;
};

TPlotScene MakeScene(const TGraphPlot& graph, const TPlotLayout& layout, const TPanelRanges& ranges);

// Whether every panel of the scene has ranges to map values with.
bool HasRanges(const TPlotScene& scene);

}  // namespace korvex::app
