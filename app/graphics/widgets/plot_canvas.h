// The drawing surface of a graph window: it draws the graph with the
// current ranges, keeps the automatic ranges that limit zooming, zooms in
// by a dragged rectangle and out by a right click, reports the values under
// the mouse, and carries the legend list box (one entry per listed curve,
// double-click toggles the curve, draggable inside the surface). The legend
// stands where it hides no curve and keeps its place through every resize;
// once the user drags it, it keeps the dragged place relative to the plot.
#pragma once

#include "graphics/painters/plot_painter.h"
#include "graphics/painters/printed_scene.h"

#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

class QListWidget;
class QRubberBand;

namespace korvex::app {

class TGraphPlot;

// Positions in list 0 of the curves that take part in the window.
std::vector<int> ListedCurves(const TGraphPlot& graph);
// The caption of the graph with the problem it shows, as its owner
// supplies it when it wants to.
QString GraphCaption(const TGraphPlot& graph);
// Whether every panel of the graph has automatic ranges with a usable
// step, so that the graph can be drawn at all.
bool CanDrawGraph(const TGraphPlot& graph);

class TPlotCanvas : public QWidget {
    Q_OBJECT

public:
    explicit TPlotCanvas(TGraphPlot& graph, QWidget* parent = nullptr);

    // Sets the automatic ranges of every panel; false when a range has no
    // usable step and the graph cannot be shown.
    bool ResetRanges();
    // Refills the legend from the listed curves and sizes it to its entries.
    void RebuildLegend();
    // Lays the surface out again and places the legend: where the user put
    // it, or else where it covers no curve.
    void PlaceLegend();
    // Forgets where the user put the legend, so that it is placed anew.
    void ReleaseLegend() { legendAnchor_.reset(); }
    bool LegendDragged() const { return legendAnchor_.has_value(); }
    // Shows or hides a curve (position in list 0) and redraws.
    void ToggleCurve(int curve);
    // Draws the graph on another device (printer page or picture) into
    // `page`, laid out for the given resolution, with the whole legend box
    // inside the page.
    void Render(QPainter& painter, const QRect& page, int px, int py) const;

    QListWidget* Legend() const { return legend_; }
    const TAxisRange& XRange(int panel) const { return ranges_.X[static_cast<std::size_t>(panel)]; }
    const TAxisRange& YRange(int panel) const { return ranges_.Y[static_cast<std::size_t>(panel)]; }
    TPlotLayout CurrentLayout() const;
    TPlotScene CurrentScene() const;

signals:
    // "Caption X: x Y: y" for the point under the mouse.
    void pointed(const QString& text);
    void curveToggled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool LegendShown() const;
    int PanelAt(QPoint point, const TPlotLayout& layout) const;
    void ZoomIn(QPoint release);
    void ZoomOut(QPoint at);
    void DragLegend(QEvent* event);
    void LegendDoubleClicked(int row);

    TGraphPlot& graph_;
    TPanelRanges full_, ranges_;
    QListWidget* legend_;
    QRubberBand* band_;
    bool zooming_ = false;
    QPoint zoomStart_;
    QPoint legendGrab_;
    QPoint legendPressedAt_;
    bool legendDragging_ = false;
    // Where the user put the legend, as fractions of the plot; none while
    // it is placed automatically.
    std::optional<QPointF> legendAnchor_;
    // The margin the layout keeps right of the plot for a legend that has no
    // free corner.
    int legendMargin_ = 0;
};

}  // namespace korvex::app
