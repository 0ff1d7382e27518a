/*
 * Places and draws the marks of a graph: each panel's peak marks and tieback marks, drawn as a
 * point in the curve's colour with a text label. PlaceMarks works out each mark's device point,
 * colour, fitted font and label rectangle without painting, and DrawMarks paints what it returns.
 * Labels are placed in order against a list of taken rectangles that starts with the legend box,
 * so each label avoids the legend and the labels before it.
 */
#include "graphics/painters/mark_painter.h"

#include "graphics/graph_plot.h"
#include "graphics/painters/curve_palette.h"
#include "graphics/painters/plot_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

namespace korvex::app {
namespace {

// Marks are labelled a little smaller than the axes.
constexpr double kLabelScale = 0.8;

QFont LabelFont(const TGraphPlot& graph) {
    QFont font = AxisFont(graph);
    font.setPointSizeF(font.pointSizeF() * kLabelScale);
    return font;
}

// The radius is a thirty-second of an inch, at least 2 px: 3 px at 96 px per inch.
int MarkRadius(const TPlotScene& scene) { return std::max(2, scene.Layout.Px / 32); }

void DrawPoint(QPainter& painter, const TPlacedMark& placed, int radius) {
    const QPoint at = placed.At;
    if (placed.Mark.Kind != TMarkKind::Tieback) {
        painter.drawEllipse(at, radius, radius);
        return;
    }
    // An arrowhead pointing at the wall from the backfill side, where the anchor pulls.
    painter.drawPolygon(QPolygon({at, at + QPoint(-2 * radius, -radius), at + QPoint(-2 * radius, radius)}));
}

// The label beside its point, on the side with room, moved down (or up,
// when the panel ends) until it overlaps no label placed before.
QRect LabelBox(const QRect& area, QPoint at, QSize size, int gap, const std::vector<QRect>& taken) {
    int x = at.x() + gap;
    // The label goes right of the point by the gap, or left of it when it would pass the area's
    // right edge; it is then clamped into the area.
    if (x + size.width() > area.right()) x = at.x() - gap - size.width();
    x = std::clamp(x, area.left(), std::max(area.left(), area.right() - size.width()));
    // The label starts centred on the point's height, kept inside the area.
    const int startY = std::clamp(at.y() - size.height() / 2, area.top(), std::max(area.top(), area.bottom() - size.height()));
    const auto free = [&](const QRect& box) {
        return std::none_of(taken.begin(), taken.end(), [&](const QRect& other) { return other.intersects(box); });
    };
    // The search steps down one label height at a time while the box stays inside the area, then
    // up. If no free spot turns up, the start position is used even though it overlaps. With a
    // label 14 high starting at y 100, the tries are 100, 114, 128 and so on.
    for (int step : {1, -1})
        for (QRect box(QPoint(x, startY), size); area.contains(box); box.translate(0, step * size.height()))
            if (free(box)) return box;
    return QRect(QPoint(x, startY), size);
}

std::vector<TGraphMark> PanelMarks(const TGraphPlot& graph, int list) {
    // Peak marks come first, so their labels claim room before tieback labels.
    std::vector<TGraphMark> marks = PeakMarks(graph, list);
    const std::vector<TGraphMark> tiebacks = TiebackMarks(graph, list);
    marks.insert(marks.end(), tiebacks.begin(), tiebacks.end());
    return marks;
}

}  // namespace

std::vector<TPlacedMark> PlaceMarks(const TPlotScene& scene, QPaintDevice* device) {
    const TGraphPlot& graph = *scene.Graph;
    std::vector<TPlacedMark> placed;
    // There are no marks unless both PeakValues and ShowPeaks hold.
    if (!graph.PeakValues || !graph.ShowPeaks) return placed;
    std::vector<QRect> taken;
    if (scene.LegendBox) taken.push_back(*scene.LegendBox);
    for (int panel = 0; panel < scene.Layout.PanelCount; ++panel) {
        const int list = PanelList(panel);
        const TPanelMap& map = scene.Maps[static_cast<std::size_t>(panel)];
        // The area lies one pixel inside the panel frame, so labels do not cover it.
        const QRect area = map.Area.adjusted(1, 1, -1, -1);
        const std::vector<int> positions = ListedPositions(graph, list);
        for (const TGraphMark& mark : PanelMarks(graph, list)) {
            TPlacedMark item{mark, map.ToDevice(static_cast<double>(mark.X), static_cast<double>(mark.Y)),
                             CurveInk(graph.Curve(list, mark.Curve), positions[static_cast<std::size_t>(mark.Curve)]),
                             std::nullopt, FittedFont(LabelFont(graph), mark.Text, area.width() - 4, device), map.Area};
            const QFontMetrics metrics(item.Font, device);
            const QSize size(metrics.horizontalAdvance(mark.Text) + 4, metrics.height());
            // A label wider than the area gets no box, and only its point is drawn.
            if (size.width() <= area.width()) {
                item.Label = LabelBox(area, item.At, size, 2 * MarkRadius(scene), taken);
                // Each placed label is added to taken, so later labels, in this panel and in the
                // next, avoid it.
                taken.push_back(*item.Label);
            }
            placed.push_back(item);
        }
    }
    return placed;
}

void DrawMarks(QPainter& painter, const TPlotScene& scene) {
    const std::vector<TPlacedMark> marks = PlaceMarks(scene, painter.device());
    painter.save();
    for (const TPlacedMark& placed : marks) {
        // Clipping to the mark's panel keeps points near its edge out of neighbouring panels and
        // margins.
        painter.setClipRect(placed.Panel);
        painter.setPen(placed.Ink);
        painter.setBrush(placed.Ink);
        DrawPoint(painter, placed, MarkRadius(scene));
        if (!placed.Label) continue;
        painter.setFont(placed.Font);
        // The white ground is partly transparent (alpha 210), so curves behind a label stay
        // faintly visible.
        painter.fillRect(*placed.Label, QColor(255, 255, 255, 210));
        painter.drawText(*placed.Label, Qt::AlignCenter, placed.Mark.Text);
    }
    painter.restore();
}

}  // namespace korvex::app
