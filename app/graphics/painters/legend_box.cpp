/*
 * Builds the legend box of printed and saved graphs from the main curve list. ShownEntries
 * collects the curves that are both listed and shown, each with its colour position. LegendBoxSize
 * measures those entries so a caller can place the box, and DrawLegendBox paints the same entries
 * at the scene's LegendBox, so both must see the graph in the same state.
 */
#include "graphics/painters/legend_box.h"

#include "graphics/graph_plot.h"
#include "graphics/painters/curve_palette.h"
#include "graphics/painters/plot_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace korvex::app {
namespace {

struct TEntry {
    const TLine* Curve;
    int Position;
    QString Name;
};

std::vector<TEntry> ShownEntries(const TGraphPlot& graph) {
    std::vector<TEntry> entries;
    const std::vector<int> positions = ListedPositions(graph, kMainCurves);
    for (int c = 0; c < graph.CurveCount(kMainCurves); ++c) {
        const TLine& curve = graph.Curve(kMainCurves, c);
        if (curve.Listed && curve.Shown)
            entries.push_back({&curve, positions[static_cast<std::size_t>(c)], graph.DisplayName(kMainCurves, c)});
    }
    return entries;
}

// Room for the marker left of the names.
int SampleWidth(int px) { return px / 4; }

}  // namespace

QFont LegendFont(const TGraphPlot& graph) {
    QFont font(QStringLiteral("Times New Roman"));
    // Integer arithmetic with a floor of 1 point: LegendFont 10 and SizeFont 12 give 12 pt, and 8
    // and 11 give 8 pt.
    font.setPointSize(std::max(1, graph.LegendFont * graph.SizeFont / 10));
    return font;
}

QSize LegendBoxSize(const TGraphPlot& graph, QPaintDevice* device, int px) {
    const std::vector<TEntry> entries = ShownEntries(graph);
    if (entries.empty()) return {};
    const QFontMetrics metrics(LegendFont(graph), device);
    int width = 0;
    for (const TEntry& entry : entries) width = std::max(width, metrics.horizontalAdvance(entry.Name));
    // The width is the longest name plus two sample widths, and the height is one row per entry
    // plus 3 px for the frame. At 96 px per inch with names up to 100 px, the box is 148 px wide.
    return {width + 2 * SampleWidth(px), static_cast<int>(entries.size()) * metrics.height() + 3};
}

void DrawLegendBox(QPainter& painter, const TPlotScene& scene) {
    const TGraphPlot& graph = *scene.Graph;
    const std::vector<TEntry> entries = ShownEntries(graph);
    if (entries.empty()) return;
    painter.setFont(LegendFont(graph));
    const QFontMetrics metrics(painter.font(), painter.device());
    const int sample = SampleWidth(scene.Layout.Px);
    // The scene's LegendBox must already be set, as SceneWithLegend does; it is dereferenced
    // without a check.
    const QRect box = *scene.LegendBox;
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // Shrinking by one pixel keeps the outline inside the box.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setBrush(Qt::NoBrush);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const int row = box.top() + 1 + static_cast<int>(k) * metrics.height();
        painter.setPen(CurveInk(*entries[k].Curve, entries[k].Position));
        // Envelopes get no marker, only their name in grey.
        if (!entries[k].Curve->IsEnvelope())
            DrawMarker(painter, QPoint(box.left() + sample / 2, row + metrics.height() / 2), entries[k].Position,
                       scene.Layout.Px / 32);
        painter.drawText(QRect(box.left() + sample, row, box.width() - sample, metrics.height()),
                         Qt::AlignVCenter | Qt::AlignLeft, entries[k].Name);
    }
}

}  // namespace korvex::app
