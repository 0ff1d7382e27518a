/*
 * Draws the peak and tieback marks of a plot scene. DrawMarks sets a smaller label font, then for
 * each panel clips to the panel's area and calls DrawPanelMarks. That gathers the panel's peak
 * marks and then its tieback marks, draws each point in its curve's ink, and places its label with
 * LabelBox. One list of taken rectangles, seeded with the legend box when there is one, runs
 * across all panels, so each label avoids the legend and every label placed before it.
 */
#include "graphics/widgets/mark_painter.h"

#include "graphics/graph_marks.h"
#include "graphics/graph_plot.h"
#include "graphics/widgets/curve_palette.h"
#include "graphics/widgets/plot_painter.h"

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

void DrawPoint(QPainter& painter, const TGraphMark& mark, QPoint at, int radius) {
    if (mark.Kind != TMarkKind::Tieback) {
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
    // With no room on the right, the label goes left of the point. For example, with the right
    // edge at 99, the point at 90, a gap of 4 and a width of 20, x starts at 94; 114 passes 99, so
    // x becomes 66.
    if (x + size.width() > area.right()) x = at.x() - gap - size.width();
    x = std::clamp(x, area.left(), std::max(area.left(), area.right() - size.width()));
    const int startY = std::clamp(at.y() - size.height() / 2, area.top(), std::max(area.top(), area.bottom() - size.height()));
    const auto free = [&](const QRect& box) {
        return std::none_of(taken.begin(), taken.end(), [&](const QRect& other) { return other.intersects(box); });
    };
    // Tries boxes one label height apart, first downward from the start and then upward, until a
    // box leaves the area. The first free box wins; if none is free, the start box is used even
    // though it overlaps.
    for (int step : {1, -1})
        for (QRect box(QPoint(x, startY), size); area.contains(box); box.translate(0, step * size.height()))
            if (free(box)) return box;
    return QRect(QPoint(x, startY), size);
}

void DrawPanelMarks(QPainter& painter, const TPlotScene& scene, int panel, std::vector<QRect>& taken) {
    const TGraphPlot& graph = *scene.Graph;
    const int list = PanelList(panel);
    const TPanelMap& map = scene.Maps[static_cast<std::size_t>(panel)];
    std::vector<TGraphMark> marks = PeakMarks(graph, list);
    const std::vector<TGraphMark> tiebacks = TiebackMarks(graph, list);
    marks.insert(marks.end(), tiebacks.begin(), tiebacks.end());
    const std::vector<int> positions = ListedPositions(graph, list);
    const QFontMetrics metrics(painter.font(), painter.device());
    // The point radius is scene.Layout.Px / 32 and at least 2: 96 gives 3 and 72 gives 2. The
    // label gap is twice the radius.
    const int radius = std::max(2, scene.Layout.Px / 32);
    for (const TGraphMark& mark : marks) {
        const QColor ink = CurveInk(graph.Curve(list, mark.Curve), positions[static_cast<std::size_t>(mark.Curve)]);
        const QPoint at = map.ToDevice(static_cast<double>(mark.X), static_cast<double>(mark.Y));
        painter.setPen(ink);
        painter.setBrush(ink);
        DrawPoint(painter, mark, at, radius);
        const QSize size(metrics.horizontalAdvance(mark.Text) + 4, metrics.height());
        const QRect box = LabelBox(map.Area.adjusted(1, 1, -1, -1), at, size, 2 * radius, taken);
        taken.push_back(box);
        // A mostly opaque white backing keeps the label readable over curves and grid.
        painter.fillRect(box, QColor(255, 255, 255, 210));
        painter.drawText(box, Qt::AlignCenter, mark.Text);
    }
}

}  // namespace

void DrawMarks(QPainter& painter, const TPlotScene& scene) {
    const TGraphPlot& graph = *scene.Graph;
    if (!graph.PeakValues || !graph.ShowPeaks) return;
    painter.save();
    painter.setFont(LabelFont(graph));
    std::vector<QRect> taken;
    if (scene.LegendBox) taken.push_back(*scene.LegendBox);
    for (int i = 0; i < scene.Layout.PanelCount; ++i) {
        painter.setClipRect(scene.Maps[static_cast<std::size_t>(i)].Area);
        DrawPanelMarks(painter, scene, i, taken);
    }
    painter.restore();
}

}  // namespace korvex::app
