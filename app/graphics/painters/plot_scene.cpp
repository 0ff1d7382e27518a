/*
 * Builds the scene shared by every drawing target and checks that its panels can map values.
 */
#include "graphics/painters/plot_scene.h"

#include "graphics/graph_plot.h"

namespace korvex::app {

TPlotScene MakeScene(const TGraphPlot& graph, const TPlotLayout& layout, const TPanelRanges& ranges) {
    TPlotScene scene;
    scene.Graph = &graph;
    scene.Layout = layout;
    // All three maps are filled, even for one panel; depth graphs (X on top) map Y downwards.
    for (std::size_t i = 0; i < 3; ++i) scene.Maps[i] = {layout.Panels[i], ranges.X[i], ranges.Y[i], graph.XOnTop};
    return scene;
}

bool HasRanges(const TPlotScene& scene) {
    for (int i = 0; i < scene.Layout.PanelCount; ++i) {
        const TPanelMap& map = scene.Maps[static_cast<std::size_t>(i)];
        // The negated test also rejects a NaN span.
        if (!(map.X.Span() > 0) || !(map.Y.Span() > 0)) return false;
    }
    return true;
}

}  // namespace korvex::app
