/*
 * Implements the drawing surface of a graph window over a TGraphPlot held by reference. Two range
 * sets drive it: full_ keeps the automatic ranges from ResetRanges and bounds every zoom, while
 * ranges_ is what is drawn. Painting, the mouse readout and zooming each build the current scene
 * from the layout and ranges_, so they agree on where the panels are. The legend is a child list
 * box: RebuildLegend fills and sizes it, PlaceLegend moves it, and an event filter on its viewport
 * lets it be dragged.
 */
#include "graphics/widgets/plot_canvas.h"

#include "framework/number_text.h"
#include "graphics/graph_plot.h"
#include "graphics/painters/curve_palette.h"
#include "graphics/painters/legend_box.h"
#include "graphics/painters/legend_placement.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <algorithm>

namespace korvex::app {
namespace {

constexpr int kLegendSpare = 3;

QString ShownMark(const TLine& curve) { return curve.Shown ? QStringLiteral(" *") : QString(); }

}  // namespace

std::vector<int> ListedCurves(const TGraphPlot& graph) {
    std::vector<int> listed;
    for (int c = 0; c < graph.CurveCount(kMainCurves); ++c) {
        if (graph.Curve(kMainCurves, c).Listed) listed.push_back(c);
    }
    return listed;
}

QString GraphCaption(const TGraphPlot& graph) {
    QString caption = graph.FullCaption();
    // The owner's callback, when set, may rewrite the caption in place.
    if (graph.onGetCaption) graph.onGetCaption(graph, caption);
    return caption;
}

bool CanDrawGraph(const TGraphPlot& graph) { return AutomaticRanges(graph).has_value(); }

TPlotCanvas::TPlotCanvas(TGraphPlot& graph, QWidget* parent)
    : QWidget(parent), graph_(graph), legend_(new QListWidget(this)), band_(new QRubberBand(QRubberBand::Rectangle, this)) {
    setMouseTracking(true);
    setFont(QFont(QStringLiteral("Times New Roman")));
    legend_->setObjectName(QStringLiteral("Legend"));
    legend_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    legend_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A list box's mouse events arrive at its viewport, so the filter is installed there to drag
    // the legend.
    legend_->viewport()->installEventFilter(this);
    connect(legend_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { LegendDoubleClicked(legend_->row(item)); });
}

bool TPlotCanvas::ResetRanges() {
    const std::optional<TPanelRanges> automatic = AutomaticRanges(graph_);
    if (!automatic) return false;
    // Both sets get the automatic ranges, which also undoes any zoom.
    full_ = ranges_ = *automatic;
    return true;
}

bool TPlotCanvas::LegendShown() const { return graph_.CurveCount(kMainCurves) > 0 && graph_.ShowLegend; }

void TPlotCanvas::RebuildLegend() {
    legend_->clear();
    const QFont font = LegendFont(graph_);
    legend_->setFont(font);
    const QFontMetrics metrics(font);
    // A quarter inch of slack on the width: at 96 logical dots per inch, this is 24 pixels.
    const int spare = logicalDpiX() / 4;
    int width = 0;
    for (int c : ListedCurves(graph_)) {
        const TLine& curve = graph_.Curve(kMainCurves, c);
        auto* item = new QListWidgetItem(graph_.DisplayName(kMainCurves, c) + ShownMark(curve), legend_);
        item->setForeground(CurveInk(curve, legend_->count() - 1));
        // The width is measured with the " *" mark on every entry, so toggling a curve never makes
        // its name outgrow the box.
        width = std::max(width, metrics.horizontalAdvance(graph_.DisplayName(kMainCurves, c) + QStringLiteral(" *")));
    }
    const int rowHeight = legend_->count() > 0 ? legend_->sizeHintForRow(0) : metrics.height();
    // For example, five rows of 18 pixels give a height of 5 × 18 + 3 = 93.
    legend_->resize(width + spare, legend_->count() * rowHeight + kLegendSpare);
    legend_->setVisible(LegendShown());
}

TPlotLayout TPlotCanvas::CurrentLayout() const {
    return LayOutPlot(graph_, rect(), AxisFontHeight(graph_, const_cast<TPlotCanvas*>(this)), logicalDpiX(), logicalDpiY(),
                      LegendShown() ? legendMargin_ : 0);
}

TPlotScene TPlotCanvas::CurrentScene() const {
    TPlotScene scene = MakeScene(graph_, CurrentLayout(), ranges_);
    // The scene carries the legend's rectangle, so that marks are labelled clear of it.
    if (LegendShown()) scene.LegendBox = legend_->geometry();
    return scene;
}

void TPlotCanvas::PlaceLegend() {
    if (!LegendShown()) {
        update();
        return;
    }
    if (legendAnchor_) {
        legend_->move(LegendAtAnchor(CurrentLayout(), legend_->size(), *legendAnchor_).topLeft());
    } else {
        const TPlotScene scene = SceneWithLegend(graph_, rect(), AxisFontHeight(graph_, this), logicalDpiX(), logicalDpiY(),
                                                 ranges_, legend_->size());
        // The automatic placement may need a margin right of the plot; it is kept for
        // CurrentLayout, which lays the surface out with it.
        legendMargin_ = scene.Layout.LegendMargin.width();
        legend_->move(scene.LegendBox->topLeft());
    }
    update();
}

void TPlotCanvas::ToggleCurve(int curve) {
    TLine& line = graph_.Curve(kMainCurves, curve);
    line.Shown = !line.Shown;
    const std::vector<int> listed = ListedCurves(graph_);
    const auto at = std::find(listed.begin(), listed.end(), curve);
    if (at != listed.end()) {
        // Legend rows follow the ListedCurves order, so the curve's index in that list is its row.
        legend_->item(static_cast<int>(at - listed.begin()))->setText(graph_.DisplayName(kMainCurves, curve) + ShownMark(line));
    }
    PlaceLegend();
    emit curveToggled();
}

void TPlotCanvas::LegendDoubleClicked(int row) {
    const std::vector<int> listed = ListedCurves(graph_);
    if (row >= 0 && row < static_cast<int>(listed.size())) ToggleCurve(listed[static_cast<std::size_t>(row)]);
}

void TPlotCanvas::Render(QPainter& painter, const QRect& page, int px, int py) const {
    // Printing and pictures lay the graph out anew for the device, using the legend anchor but not
    // the widget's legend position.
    DrawPlot(painter, PrintedScene(graph_, painter.device(), page, px, py, ranges_, legendAnchor_));
}

void TPlotCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawPlot(painter, CurrentScene());
}

// The legend keeps its place through every resize: tiling, cascading and
// maximising the window lay it out anew.
void TPlotCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceLegend();
}

int TPlotCanvas::PanelAt(QPoint point, const TPlotLayout& layout) const {
    for (int i = 0; i < layout.PanelCount; ++i) {
        if (layout.Panels[static_cast<std::size_t>(i)].contains(point)) return i;
    }
    return -1;
}

void TPlotCanvas::mousePressEvent(QMouseEvent* event) {
    const TPlotLayout layout = CurrentLayout();
    const QPoint at = event->position().toPoint();
    // There is no zooming when ShowThree is set or when the press is outside the plot.
    if (graph_.ShowThree || !layout.Plot.contains(at)) return;
    if (event->button() == Qt::LeftButton) {
        zooming_ = true;
        zoomStart_ = at;
        band_->setGeometry(QRect(at, QSize()));
        band_->show();
    } else if (event->button() == Qt::RightButton) {
        ZoomOut(at);
    }
}

void TPlotCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const TPlotScene scene = CurrentScene();
    const int panel = PanelAt(at, scene.Layout);
    if (panel >= 0) {
        const QPointF value = scene.Maps[static_cast<std::size_t>(panel)].ToValue(at);
        emit pointed(GraphCaption(graph_) + QStringLiteral(" X: ") + FormatGeneral(value.x(), 5, -4) + QStringLiteral(" Y: ") +
                     FormatGeneral(value.y(), 5, -4));
    }
    if (zooming_) band_->setGeometry(QRect(zoomStart_, at).normalized());
}

void TPlotCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (!zooming_ || event->button() != Qt::LeftButton) return;
    zooming_ = false;
    band_->hide();
    ZoomIn(event->position().toPoint());
}

// A zoom moves the curves under the legend, which finds its corner again.
void TPlotCanvas::ZoomIn(QPoint release) {
    const TPlotScene scene = CurrentScene();
    // A drag with no width or no height, such as a plain click, changes nothing.
    if (release.x() == zoomStart_.x() || release.y() == zoomStart_.y()) return;
    const QRect& plot = scene.Layout.Plot;
    // The release point is held inside the plot, so dragging past an edge zooms up to that edge.
    release = QPoint(std::clamp(release.x(), plot.left(), plot.right()), std::clamp(release.y(), plot.top(), plot.bottom()));
    // Only panel 0 is zoomed: the values come from its map, and ZoomedIn is given the full ranges
    // as bounds.
    const QPointF from = scene.Maps[0].ToValue(zoomStart_);
    const QPointF to = scene.Maps[0].ToValue(release);
    ranges_.X[0] = ZoomedIn(from.x(), to.x(), full_.X[0]);
    ranges_.Y[0] = ZoomedIn(from.y(), to.y(), full_.Y[0]);
    PlaceLegend();
}

void TPlotCanvas::ZoomOut(QPoint at) {
    const QPointF value = CurrentScene().Maps[0].ToValue(at);
    ranges_.X[0] = ZoomedOut(value.x(), ranges_.X[0], full_.X[0]);
    ranges_.Y[0] = ZoomedOut(value.y(), ranges_.Y[0], full_.Y[0]);
    PlaceLegend();
}

bool TPlotCanvas::eventFilter(QObject* watched, QEvent* event) {
    if (watched == legend_->viewport()) DragLegend(event);
    // The event is not consumed, so the list still gets the clicks and double-clicks that toggle
    // curves.
    return QWidget::eventFilter(watched, event);
}

// Dragging the legend with the left button moves it, kept inside the
// surface; where it is let go it stays, relative to the plot.
void TPlotCanvas::DragLegend(QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && legendDragging_) {
        legendDragging_ = false;
        // Only a real move sets the anchor, so a click or double-click on the legend leaves
        // automatic placement in force.
        if (legend_->pos() != legendPressedAt_) legendAnchor_ = AnchorOf(CurrentLayout(), legend_->pos());
    }
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove) return;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint global = mouse->globalPosition().toPoint();
    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        legendDragging_ = true;
        legendPressedAt_ = legend_->pos();
        // The offset of the grab from the legend's corner, kept so that the legend does not jump
        // under the cursor.
        legendGrab_ = global - legend_->pos();
        return;
    }
    if (!legendDragging_ || !(mouse->buttons() & Qt::LeftButton)) return;
    const QPoint to = global - legendGrab_;
    // Clamps the legend inside the surface; when the legend is larger than the surface, its corner
    // is held at 0.
    legend_->move(std::clamp(to.x(), 0, std::max(0, width() - legend_->width())),
                  std::clamp(to.y(), 0, std::max(0, height() - legend_->height())));
    update();
}

}  // namespace korvex::app
