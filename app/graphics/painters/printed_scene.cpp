/*
 * Prepares a graph for drawing without a window: it takes the automatic ranges of each panel and
 * builds a scene for them. The legend box is placed at a given anchor or by SceneWithLegend.
 * Printing is set so that DrawPlot draws the box.
 */
#include "graphics/painters/printed_scene.h"

#include "graphics/graph_plot.h"
#include "graphics/painters/legend_box.h"
#include "graphics/painters/legend_placement.h"
#include "graphics/painters/plot_painter.h"

namespace korvex::app {

std::optional<TPanelRanges> AutomaticRanges(const TGraphPlot& graph) {
    TPanelRanges ranges;
    const std::size_t panels = graph.ShowThree ? 3 : 1;
    // Only the panels the graph shows are filled; the others keep their default ranges.
    for (std::size_t i = 0; i < panels; ++i) {
        const auto x = AutomaticRange(PanelExtentX(graph, static_cast<int>(i)));
        const auto y = AutomaticRange(PanelExtentY(graph, static_cast<int>(i)));
        // One panel without a usable range makes the whole graph undrawable.
        if (!x || !y) return std::nullopt;
        ranges.X[i] = *x;
        ranges.Y[i] = *y;
    }
    return ranges;
}

TPlotScene PrintedScene(const TGraphPlot& graph, QPaintDevice* device, const QRect& page, int px, int py,
                        const TPanelRanges& ranges, std::optional<QPointF> legendAnchor) {
    const int h = AxisFontHeight(graph, device);
    const QSize box = LegendBoxSize(graph, device, px);
    TPlotScene scene;
    // With the legend hidden, no main curves or an empty box, the page gets a plain layout and no
    // legend box.
    if (!graph.ShowLegend || graph.CurveCount(kMainCurves) == 0 || box.isEmpty()) {
        scene = MakeScene(graph, LayOutPlot(graph, page, h, px, py), ranges);
    } else if (legendAnchor) {
        scene = MakeScene(graph, LayOutPlot(graph, page, h, px, py), ranges);
        // An anchor keeps the plain layout, with no legend margin, and sets the box where the user
        // put it.
        scene.LegendBox = LegendAtAnchor(scene.Layout, box, *legendAnchor);
    } else {
        scene = SceneWithLegend(graph, page, h, px, py, ranges, box);
    }
    scene.Printing = true;
    return scene;
}

}  // namespace korvex::app
