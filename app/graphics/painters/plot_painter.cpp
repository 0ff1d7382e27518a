/*
 * Draws a whole graph page from a prepared scene, in a fixed order so that later layers lie over
 * earlier ones. The order is: white page, titles, ticks with labels, curves with their envelope
 * band and markers, peak and tieback marks, the legend box, the layer column, and last the panel
 * frames. Every length comes from the axis font height H and the pixels per inch in the layout, so
 * one scene scales from a window to a printer. A text that does not fit is first set smaller by
 * FittedFont and only then cut short.
 */
#include "graphics/painters/plot_painter.h"

#include "framework/number_text.h"
#include "graphics/graph_plot.h"
#include "graphics/painters/curve_palette.h"
#include "graphics/painters/layer_column.h"
#include "graphics/painters/legend_box.h"
#include "graphics/painters/mark_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <cmath>
#include <numbers>

namespace korvex::app {
namespace {

// Markers cycle through this many shapes by listed position.
constexpr int kMarkerVertexLimit = 10;
// A text that does not fit its room is set smaller, down to this share of
// its font, before it is cut short.
constexpr double kSmallestTextScale = 0.6;

// Rotating by -90 about the column's centre makes text read bottom to top; the rectangle swaps
// width and height so the text runs along the column's length.
void DrawRotatedText(QPainter& painter, const QRect& column, const QString& text) {
    painter.save();
    painter.translate(column.center());
    painter.rotate(-90);
    painter.drawText(QRect(-column.height() / 2, -column.width() / 2, column.height(), column.width()), Qt::AlignCenter, text);
    painter.restore();
}

// The row of the X title: at the top of the page below a top title, or at
// the bottom above a bottom title.
QRect XTitleRow(const TGraphPlot& graph, const TPlotLayout& layout, const QRect& panel) {
    const int h = layout.H;
    const bool titleTop = !graph.Title.isEmpty() && graph.TitleOnTop;
    const bool titleBottom = !graph.Title.isEmpty() && !graph.TitleOnTop;
    // When X is on top, the row starts at the page top, pushed down h/8 + h below a top title.
    if (graph.XOnTop) return QRect(panel.left(), layout.Page.top() + (titleTop ? h / 8 + h : 0), panel.width(), h);
    return QRect(panel.left(), layout.Page.bottom() - h - (titleBottom ? h : 0), panel.width(), h);
}

int YTitleLeft(const TPlotLayout& layout, int panel) {
    if (panel == 0) return layout.Page.left();
    // Sits in the gap between panels, 2h plus an eighth of an inch left of the panel.
    return layout.Panels[static_cast<std::size_t>(panel)].left() - 2 * layout.H - layout.Px / 8;
}

void DrawTitles(QPainter& painter, const TPlotScene& scene) {
    const TGraphPlot& graph = *scene.Graph;
    const TPlotLayout& layout = scene.Layout;
    painter.setPen(Qt::black);
    for (int i = 0; i < layout.PanelCount; ++i) {
        const QRect& panel = layout.Panels[static_cast<std::size_t>(i)];
        const QRect xRow = XTitleRow(graph, layout, panel);
        // Axis titles use the bold font, each fitted to its own row width or column height.
        painter.drawText(xRow, Qt::AlignCenter, FittedText(painter, AxisFont(graph, true), PanelXTitle(graph, i), xRow.width()));
        const QRect yColumn(YTitleLeft(layout, i), panel.top(), layout.H, panel.height());
        DrawRotatedText(painter, yColumn, FittedText(painter, AxisFont(graph, true), PanelYTitle(graph, i), yColumn.height()));
    }
    if (graph.Title.isEmpty()) return;
    const QRect& page = layout.Page;
    const QRect row = graph.TitleOnTop ? QRect(page.left(), page.top(), page.width(), layout.H)
                                       : QRect(page.left(), page.bottom() - layout.H, page.width(), layout.H);
    // The graph title uses the plain axis font across the whole page width.
    painter.drawText(row, Qt::AlignCenter, FittedText(painter, AxisFont(graph), graph.Title, row.width()));
}

QString TickLabel(double value, double major) {
    // A value within a billionth of the major step of zero prints as 0, so that rounding left over
    // from stepping through the ticks does not show as a tiny number.
    return FormatGeneral(std::abs(value) < major * 1e-9 ? 0 : value, 6, -4);
}

void DrawXTicks(QPainter& painter, const TPlotScene& scene, const TPanelMap& map, int spacing) {
    const auto steps = TickSteps(map.X, map.Area.width(), spacing);
    // No ticks at all when TickSteps finds no usable step.
    if (!steps) return;
    const TPlotLayout& layout = scene.Layout;
    const bool top = scene.Graph->XOnTop;
    const int edge = top ? map.Area.top() : map.Area.bottom();
    // Ticks point outward from the axis: up when X is on top, down otherwise.
    const int sign = top ? -1 : 1;
    for (double x : TickPositions(map.X, steps->Minor)) {
        const int column = map.Column(x);
        const bool major = IsMajorTick(x, steps->Major);
        // Major ticks are an eighth of an inch long, minor ones a sixteenth; only major ticks get
        // a label.
        painter.drawLine(column, edge, column, edge + sign * (major ? layout.Py / 8 : layout.Py / 16));
        if (!major) continue;
        const int labelTop = top ? edge - layout.Py / 8 - layout.H : edge + layout.Py / 8;
        // The label box is 6h wide, centred on the tick, just beyond the end of the major tick.
        painter.drawText(QRect(column - 3 * layout.H, labelTop, 6 * layout.H, layout.H), Qt::AlignCenter, TickLabel(x, steps->Major));
    }
}

void DrawYTicks(QPainter& painter, const TPlotScene& scene, const TPanelMap& map, int spacing) {
    const auto steps = TickSteps(map.Y, map.Area.height(), spacing);
    if (!steps) return;
    const TPlotLayout& layout = scene.Layout;
    const int edge = map.Area.left();
    for (double y : TickPositions(map.Y, steps->Minor)) {
        const int row = map.Row(y);
        const bool major = IsMajorTick(y, steps->Major);
        painter.drawLine(edge, row, edge - (major ? layout.Px / 8 : layout.Px / 16), row);
        if (!major) continue;
        // An h-wide, 6h-tall column left of the major tick, centred on its row, holds the rotated
        // label.
        const QRect column(edge - layout.Px / 8 - layout.H, row - 3 * layout.H, layout.H, 6 * layout.H);
        DrawRotatedText(painter, column, TickLabel(y, steps->Major));
    }
}

void DrawTicks(QPainter& painter, const TPlotScene& scene) {
    painter.setFont(AxisFont(*scene.Graph));
    painter.setPen(Qt::black);
    // Three narrow panels take a tighter tick spacing: with H 20 it is 80 px, against 120 for one
    // panel.
    const int spacing = (scene.Layout.PanelCount == 3 ? 4 : 6) * scene.Layout.H;
    for (int i = 0; i < scene.Layout.PanelCount; ++i) {
        DrawXTicks(painter, scene, scene.Maps[static_cast<std::size_t>(i)], spacing);
        DrawYTicks(painter, scene, scene.Maps[static_cast<std::size_t>(i)], spacing);
    }
}

bool HasLine(const TGraphPlot& graph, int list) {
    for (int i = 0; i < graph.CurveCount(list); ++i) {
        // A panel is drawn only when some curve of its list has at least two points, whether shown
        // or not.
        if (graph.Curve(list, i).PointCount() > 1) return true;
    }
    return false;
}

// An envelope is drawn dashed and without markers, so that it reads as a
// bound of the problems' curves rather than one of them.
void DrawCurve(QPainter& painter, const TPlotScene& scene, const TPanelMap& map, const TLine& curve, int position) {
    const TGraphPlot& graph = *scene.Graph;
    QPen pen(CurveInk(curve, position));
    // Pen width grows with resolution. At 96 dpi lround(0.32) is 0, so the width is WidthLine; at
    // 600 dpi it is (2 + 1) times WidthLine.
    pen.setWidth((static_cast<int>(std::lround(scene.Layout.Px / 300.0)) + 1) * graph.WidthLine);
    if (curve.IsEnvelope()) pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    QPolygon line;
    for (int j = 0; j < curve.PointCount(); ++j) {
        line << map.ToDevice(static_cast<double>(curve.Point(j).X), static_cast<double>(curve.Point(j).Y));
    }
    painter.drawPolyline(line);
    if (graph.Markers <= 0 || curve.IsEnvelope()) return;
    pen.setStyle(Qt::SolidLine);
    painter.setPen(pen);
    // Every Markers-th point gets a marker, starting at the first; the radius is a 32nd of an
    // inch.
    for (int j = 0; j < line.size(); j += graph.Markers) DrawMarker(painter, line[j], position, scene.Layout.Px / 32);
}

const TLine* ShownCurveOfRole(const TGraphPlot& graph, int list, TCurveRole role) {
    for (int c = 0; c < graph.CurveCount(list); ++c) {
        const TLine& curve = graph.Curve(list, c);
        // Returns the first curve of that role that is both listed and shown, or null if there is
        // none.
        if (curve.Role == role && curve.Listed && curve.Shown) return &curve;
    }
    return nullptr;
}

// The band between the two sides of a shown envelope, lightly shaded behind
// the curves, so that the envelope reads at a glance even where it runs on
// a stage's curve.
void DrawEnvelopeBand(QPainter& painter, const TGraphPlot& graph, int list, const TPanelMap& map) {
    const TLine* upper = ShownCurveOfRole(graph, list, TCurveRole::EnvelopeMax);
    const TLine* lower = ShownCurveOfRole(graph, list, TCurveRole::EnvelopeMin);
    if (!upper || !lower) return;
    QPolygon band;
    // The upper side left to right, then the lower side back, gives one closed outline of the
    // band.
    for (int j = 0; j < upper->PointCount(); ++j)
        band << map.ToDevice(static_cast<double>(upper->Point(j).X), static_cast<double>(upper->Point(j).Y));
    for (int j = lower->PointCount() - 1; j >= 0; --j)
        band << map.ToDevice(static_cast<double>(lower->Point(j).X), static_cast<double>(lower->Point(j).Y));
    painter.setPen(Qt::NoPen);
    // Translucent black, alpha 28 of 255, so the curves stay visible through it.
    painter.setBrush(QColor(0, 0, 0, 28));
    painter.drawPolygon(band);
    // The brush is cleared so that later shapes are not filled.
    painter.setBrush(Qt::NoBrush);
}

void DrawCurves(QPainter& painter, const TPlotScene& scene) {
    const TGraphPlot& graph = *scene.Graph;
    for (int i = 0; i < scene.Layout.PanelCount; ++i) {
        const int list = PanelList(i);
        if (!HasLine(graph, list)) continue;
        const TPanelMap& map = scene.Maps[static_cast<std::size_t>(i)];
        painter.save();
        // Clipping to the axes area cuts curves at the edges of the current range. The restore
        // lifts the clip before the next panel.
        painter.setClipRect(map.Area);
        DrawEnvelopeBand(painter, graph, list, map);
        // Positions are indexed by curve, so unlisted curves do not shift the markers and colours
        // of the listed ones.
        const std::vector<int> positions = ListedPositions(graph, list);
        for (int c = 0; c < graph.CurveCount(list); ++c) {
            const TLine& curve = graph.Curve(list, c);
            if (curve.Listed && curve.Shown) DrawCurve(painter, scene, map, curve, positions[static_cast<std::size_t>(c)]);
        }
        painter.restore();
    }
}

void DrawFrames(QPainter& painter, const TPlotLayout& layout) {
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < layout.PanelCount; ++i) painter.drawRect(layout.Panels[static_cast<std::size_t>(i)]);
}

}  // namespace

QFont AxisFont(const TGraphPlot& graph, bool bold) {
    QFont font(QStringLiteral("Times New Roman"));
    // A point size below 1 is raised to 1.
    font.setPointSize(std::max(1, graph.SizeFont));
    font.setBold(bold);
    return font;
}

int AxisFontHeight(const TGraphPlot& graph, QPaintDevice* device) { return QFontMetrics(AxisFont(graph), device).height(); }

QFont FittedFont(QFont font, const QString& text, int width, QPaintDevice* device) {
    const double full = font.pointSizeF();
    // Tries full size, then nine, eight, seven and six tenths; if none fits, the font stays at the
    // smallest size tried.
    for (double scale = 1; scale >= kSmallestTextScale; scale -= 0.1) {
        font.setPointSizeF(full * scale);
        if (QFontMetrics(font, device).horizontalAdvance(text) <= width) break;
    }
    return font;
}

QString FittedText(QPainter& painter, const QFont& font, const QString& text, int width) {
    painter.setFont(FittedFont(font, text, width, painter.device()));
    // Elides with the fitted font, so "..." appears only when even the smallest size is too wide.
    return QFontMetrics(painter.font(), painter.device()).elidedText(text, Qt::ElideRight, width);
}

std::vector<int> ListedPositions(const TGraphPlot& graph, int list) {
    std::vector<int> positions;
    int position = 0;
    // For listed flags true, false, true this gives 0, -1, 1.
    for (int c = 0; c < graph.CurveCount(list); ++c) positions.push_back(graph.Curve(list, c).Listed ? position++ : -1);
    return positions;
}

void DrawMarker(QPainter& painter, QPoint centre, int position, int radius) {
    // a runs 1 to 10. At 1 it is a triangle with a vertex to the left, at 2 an upright square, at
    // 3 a triangle pointing right, at 4 a diamond, and above that a regular a-gon starting at 0
    // degrees. Position 12 gives a = 3.
    const int a = position % kMarkerVertexLimit + 1;
    const double start = a == 1 ? 180 : a == 2 ? 45 : 0;
    const int vertices = a == 1 ? 3 : a == 2 ? 4 : a;
    QPolygon polygon;
    for (int v = 0; v < vertices; ++v) {
        const double angle = (start + 360.0 * v / vertices) * std::numbers::pi / 180;
        // Y is negated because device rows grow downwards.
        polygon << centre + QPoint(static_cast<int>(std::lround(radius * std::cos(angle))),
                                   static_cast<int>(std::lround(-radius * std::sin(angle))));
    }
    painter.save();
    // Markers are outlines only, whatever brush the caller left set.
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(polygon);
    painter.restore();
}

void DrawPlot(QPainter& painter, const TPlotScene& scene) {
    const TPlotLayout& layout = scene.Layout;
    // The page is cleared first, so even a graph that cannot be drawn leaves a blank page.
    painter.fillRect(layout.Page, Qt::white);
    // Nothing more is drawn on a page under an inch in either direction. The same holds when a
    // panel's span is not positive, since the mapping divides by it.
    if (layout.Page.width() < layout.Px || layout.Page.height() < layout.Py || !HasRanges(scene)) return;
    DrawTitles(painter, scene);
    DrawTicks(painter, scene);
    DrawCurves(painter, scene);
    DrawMarks(painter, scene);
    // The legend box is drawn only when printing or saving.
    if (scene.Printing && scene.LegendBox) DrawLegendBox(painter, scene);
    if (scene.Graph->ShowLayers) DrawLayerColumn(painter, scene);
    // Frames come last, so they lie over the clipped ends of the curves and over the layer column.
    DrawFrames(painter, layout);
}

}  // namespace korvex::app
