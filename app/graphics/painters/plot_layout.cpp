/*
 * Computes the rectangles of a graph page from the axis font height h and the pixels per inch. The
 * legend margin comes off the page's right first. AxesArea then sets the room for tick labels and
 * axis titles. The title and the layer column shrink the plot after that, and only then is the
 * plot split into panels.
 */
#include "graphics/painters/plot_layout.h"

#include "graphics/graph_plot.h"

namespace korvex::app {
namespace {

// The plot's edges before the title and the layer column take their room.
QRect AxesArea(const TGraphPlot& graph, const QRect& page, int h, int px, int py) {
    // Room on the left for the rotated Y title and tick labels: 2h plus an eighth of an inch plus
    // h/8.
    const int left = page.left() + 2 * h + px / 8 + h / 8;
    const int right = page.right() - px / 4 - h / 2;
    // With X on top, the wide margin for the X title and tick labels is at the top and a narrow
    // one at the bottom; otherwise the other way round.
    if (graph.XOnTop) return QRect(QPoint(left, page.top() + 2 * h + py / 8 + h / 8), QPoint(right, page.bottom() - py / 4 - h / 2));
    return QRect(QPoint(left, page.top() + h / 2 + py / 4), QPoint(right, page.bottom() - 2 * h - py / 8 - h / 8));
}

}  // namespace

TPlotLayout LayOutPlot(const TGraphPlot& graph, const QRect& page, int fontHeight, int px, int py, int legendMargin) {
    TPlotLayout layout;
    layout.Page = page;
    layout.H = fontHeight;
    layout.Px = px;
    layout.Py = py;
    const int h = fontHeight;
    QRect plot = AxesArea(graph, page.adjusted(0, 0, -legendMargin, 0), h, px, py);
    if (legendMargin > 0)
        layout.LegendMargin = QRect(QPoint(page.right() - legendMargin + 1, plot.top()), QPoint(page.right(), plot.bottom()));
    if (!graph.Title.isEmpty()) {
        if (graph.TitleOnTop) plot.setTop(plot.top() + h / 8 + h);
        else plot.setBottom(plot.bottom() - h);
    }
    if (graph.ShowLayers) {
        const int oldRight = plot.right();
        // The layer column takes one inch off the plot's right, less a fifth-inch gap before it.
        plot.setRight(oldRight - px);
        layout.LayerColumn = QRect(QPoint(plot.right() + px / 5, plot.top()), QPoint(oldRight, plot.bottom()));
    }
    layout.Plot = plot;
    layout.Panels.fill(plot);
    if (graph.ShowThree) {
        layout.PanelCount = 3;
        const int gap = 2 * h + px / 4;
        // Three panels share the plot less two gaps. With plot.right() - plot.left() = 900, h 20
        // and px 96, the gap is 64 and the width is (900 - 80 - 48) / 3 = 257, so the panels start
        // 0, 321 and 642 from the left.
        const int width = (plot.right() - plot.left() - 4 * h - px / 2) / 3;
        for (int i = 0; i < 3; ++i) {
            layout.Panels[static_cast<std::size_t>(i)] = QRect(plot.left() + i * (width + gap), plot.top(), width, plot.height());
        }
    }
    return layout;
}

}  // namespace korvex::app
