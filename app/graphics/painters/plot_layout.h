// Where a graph is drawn on a page: the axes area of one panel or of three
// panels side by side, the soil-layer column, and the margin kept for the
// legend when it has no free corner, from the axis font height and the
// device's resolution.
#pragma once

#include <QRect>
#include <array>

namespace korvex::app {

class TGraphPlot;

struct TPlotLayout {
    QRect Page;
    QRect Plot;
    std::array<QRect, 3> Panels;
    int PanelCount = 1;
    QRect LayerColumn;
    QRect LegendMargin;  // empty unless a margin is kept for the legend
    int H = 0;   // axis font height
    int Px = 96; // pixels per inch across
    int Py = 96; // pixels per inch down
};

// A legend margin of `legendMargin` pixels is taken from the right of the
// page before the plot and the layer column are laid out.
TPlotLayout LayOutPlot(const TGraphPlot& graph, const QRect& page, int fontHeight, int px, int py, int legendMargin = 0);

}  // namespace korvex::app
