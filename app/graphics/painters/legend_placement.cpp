/*
 * Places a legend box so that it hides no drawn curve. Curve points are mapped to device
 * coordinates through each panel's map and tested segment by segment against a candidate box.
 * FreeCorner tries four corners of each panel in turn, and SceneWithLegend falls back to a layout
 * with a right margin. LegendAtAnchor and AnchorOf convert between a box corner and fractions of
 * the plot, so a moved legend keeps its place relative to the plot.
 */
#include "graphics/painters/legend_placement.h"

#include "graphics/graph_plot.h"

#include <QLineF>
#include <algorithm>
#include <array>

namespace korvex::app {
namespace {

bool SegmentCrosses(const QRectF& box, QPointF a, QPointF b) {
    // A segment lying wholly inside the box crosses no edge, so the end points are checked first.
    if (box.contains(a) || box.contains(b)) return true;
    const std::array<QLineF, 4> edges = {QLineF(box.topLeft(), box.topRight()), QLineF(box.topRight(), box.bottomRight()),
                                         QLineF(box.bottomRight(), box.bottomLeft()), QLineF(box.bottomLeft(), box.topLeft())};
    const QLineF segment(a, b);
    // BoundedIntersection requires the crossing to lie on both segments, not on their extensions.
    for (const QLineF& edge : edges)
        if (segment.intersects(edge) == QLineF::BoundedIntersection) return true;
    return false;
}

bool CurveCrosses(const TPanelMap& map, const TLine& curve, const QRectF& box) {
    const auto at = [&](int j) {
        return QPointF(map.ToDevice(static_cast<double>(curve.Point(j).X), static_cast<double>(curve.Point(j).Y)));
    };
    // A curve with one point has no segments, so only that point is tested; an empty curve never
    // counts as covered.
    if (curve.PointCount() == 1) return box.contains(at(0));
    for (int j = 1; j < curve.PointCount(); ++j)
        if (SegmentCrosses(box, at(j - 1), at(j))) return true;
    return false;
}

// The gap between a legend in a corner and the panel's frame.
int Inset(const TPlotLayout& layout) { return std::max(2, layout.Px / 16); }

int MarginFor(QSize box, int px) { return box.width() + px / 4; }

}  // namespace

bool CoversCurve(const TPlotScene& scene, const QRect& box) {
    const TGraphPlot& graph = *scene.Graph;
    const QRectF area(box);
    // Every panel's curves are tested against the same box, so a box is also rejected if it lies
    // over curves mapped into another panel.
    for (int i = 0; i < scene.Layout.PanelCount; ++i) {
        const int list = PanelList(i);
        const TPanelMap& map = scene.Maps[static_cast<std::size_t>(i)];
        for (int c = 0; c < graph.CurveCount(list); ++c) {
            const TLine& curve = graph.Curve(list, c);
            if (curve.Listed && curve.Shown && CurveCrosses(map, curve, area)) return true;
        }
    }
    return false;
}

std::optional<QRect> FreeCorner(const TPlotScene& scene, QSize box) {
    const int inset = Inset(scene.Layout);
    for (int i = 0; i < scene.Layout.PanelCount; ++i) {
        // For a 400 x 300 panel at 96 px per inch, the inset is 6, which leaves 388 x 288 for the
        // box.
        const QRect inside = scene.Layout.Panels[static_cast<std::size_t>(i)].adjusted(inset, inset, -inset, -inset);
        if (box.width() > inside.width() || box.height() > inside.height()) continue;
        const std::array<QPoint, 4> corners = {
            QPoint(inside.right() - box.width() + 1, inside.bottom() - box.height() + 1),
            QPoint(inside.right() - box.width() + 1, inside.top()), QPoint(inside.left(), inside.bottom() - box.height() + 1),
            inside.topLeft()};
        for (const QPoint& corner : corners) {
            const QRect candidate(corner, box);
            if (!CoversCurve(scene, candidate)) return candidate;
        }
    }
    return std::nullopt;
}

TPlotScene SceneWithLegend(const TGraphPlot& graph, const QRect& page, int fontHeight, int px, int py,
                           const TPanelRanges& ranges, QSize box) {
    // The first try uses the layout without a margin, so a free corner leaves the plot at full
    // width.
    TPlotScene scene = MakeScene(graph, LayOutPlot(graph, page, fontHeight, px, py), ranges);
    if (const std::optional<QRect> corner = FreeCorner(scene, box)) {
        scene.LegendBox = *corner;
        return scene;
    }
    // The second layout keeps a margin of the box width plus a quarter inch, for example 150 + 24
    // = 174 px.
    scene = MakeScene(graph, LayOutPlot(graph, page, fontHeight, px, py, MarginFor(box, px)), ranges);
    const QRect& margin = scene.Layout.LegendMargin;
    // The box is aligned with the margin's top but kept above the page bottom. The max keeps the
    // clamp bounds in order when the box is taller than the page.
    const int top = std::clamp(margin.top(), page.top(), std::max(page.top(), page.bottom() - box.height() + 1));
    scene.LegendBox = QRect(QPoint(page.right() - box.width() - px / 16, top), box);
    return scene;
}

QRect LegendAtAnchor(const TPlotLayout& layout, QSize box, QPointF anchor) {
    const QRect& plot = layout.Plot;
    const QRect& page = layout.Page;
    // Anchors are fractions of the plot: with the plot at left 50 and 600 wide, 0.5 gives x = 350.
    // The clamp keeps the box on the page.
    const int x = plot.left() + static_cast<int>(anchor.x() * plot.width());
    const int y = plot.top() + static_cast<int>(anchor.y() * plot.height());
    return QRect(QPoint(std::clamp(x, page.left(), std::max(page.left(), page.right() - box.width() + 1)),
                        std::clamp(y, page.top(), std::max(page.top(), page.bottom() - box.height() + 1))),
                 box);
}

QPointF AnchorOf(const TPlotLayout& layout, QPoint corner) {
    const QRect& plot = layout.Plot;
    // The max(1, ...) avoids dividing by zero for an empty plot.
    return {double(corner.x() - plot.left()) / std::max(1, plot.width()),
            double(corner.y() - plot.top()) / std::max(1, plot.height())};
}

}  // namespace korvex::app
