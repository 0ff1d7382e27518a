/*
 * Draws the soil-layer column beside a depth graph from the graph's overlay list. The first
 * WallLineCount overlay curves are layers; each one's first point holds the soil code in X and the
 * layer's bottom depth in Y. Of the curves after them, the first gives the row the wall reaches
 * down to and the second the row above which the right strip is cut off. DrawLayerColumn draws the
 * caption first, then the clipped layer bands, across the whole column or in two strips around a
 * grey wall, and the names last. LayerBands serves both the fills and the names.
 */
#include "graphics/painters/layer_column.h"

#include "graphics/graph_plot.h"
#include "graphics/painters/plot_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace korvex::app {
namespace {

// Fill of a layer by its soil code: the clay, sand, silt and rock codes get
// stippled pictures in earth colours; the hatching codes their hatching.
QBrush LayerBrush(int code) {
    // Codes outside 1 to 12 get no fill, so their band is only outlined.
    switch (code) {
        case 1: return QBrush(QColor(139, 90, 43), Qt::Dense5Pattern);
        case 2: return QBrush(Qt::black, Qt::BDiagPattern);
        case 3: return QBrush(Qt::black, Qt::CrossPattern);
        case 4: return QBrush(Qt::black, Qt::DiagCrossPattern);
        case 5: return QBrush(Qt::black, Qt::HorPattern);
        case 6: return QBrush(Qt::black, Qt::VerPattern);
        case 7: return QBrush(QColor(194, 160, 40), Qt::Dense6Pattern);
        case 8: return QBrush(QColor(110, 110, 90), Qt::Dense4Pattern);
        case 9: return QBrush(QColor(70, 70, 70), Qt::Dense3Pattern);
        case 10: return QBrush(QColor(120, 100, 80), Qt::Dense4Pattern);
        case 11: return QBrush(Qt::darkGray, Qt::Dense2Pattern);
        case 12: return QBrush(Qt::darkGray, Qt::Dense7Pattern);
        default: return QBrush(Qt::NoBrush);
    }
}

struct TStrip {
    int Left;
    int Right;
    int FromRow;  // layers are cut off above this row
};

// The bands of the layers in the column, from the column's top down.
std::vector<QRect> LayerBands(const TPlotScene& scene, const TStrip& strip) {
    const TGraphPlot& graph = *scene.Graph;
    const TPanelMap& map = scene.Maps[0];
    const QRect& column = scene.Layout.LayerColumn;
    std::vector<QRect> bands;
    int top = column.top();
    // Taking the smaller count keeps the loop from reading past a short overlay list.
    const int layers = std::min(graph.WallLineCount, graph.CurveCount(kOverlayLines));
    for (int i = 0; i < layers; ++i) {
        const TLine& layer = graph.Curve(kOverlayLines, i);
        // Each band runs from the previous band's bottom to this layer's bottom row, clamped into
        // the column. A layer without points gets a band of no depth.
        const int bottom = layer.PointCount() < 1
                               ? top
                               : std::clamp(map.Row(static_cast<double>(layer.Point(0).Y)), column.top(), column.bottom());
        // A strip that starts lower cuts the tops of its bands at FromRow; a band wholly above
        // that row comes out inverted.
        bands.emplace_back(QPoint(strip.Left, std::max(top, strip.FromRow)), QPoint(strip.Right, bottom));
        top = bottom;
    }
    return bands;
}

void DrawLayers(QPainter& painter, const TPlotScene& scene, const TStrip& strip) {
    const TGraphPlot& graph = *scene.Graph;
    const std::vector<QRect> bands = LayerBands(scene, strip);
    painter.setPen(Qt::black);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // QRect height is bottom - top + 1, so bands with no depth, inverted bands and layers
        // without points are skipped here. That also keeps Point(0) from being read on an empty
        // point list, where at() would throw.
        if (bands[i].height() <= 1) continue;
        painter.setBrush(LayerBrush(static_cast<int>(graph.Curve(kOverlayLines, static_cast<int>(i)).Point(0).X)));
        painter.drawRect(bands[i]);
    }
}

// Layer names go on top of everything, the wall included, centred across
// the whole column at the height of their layer, set smaller where the
// column is narrow and cut short only when even that does not fit.
void DrawLayerNames(QPainter& painter, const TPlotScene& scene) {
    const TGraphPlot& graph = *scene.Graph;
    const QRect& column = scene.Layout.LayerColumn;
    // Names are laid over the full column width whatever strips were drawn, so each layer gets one
    // label.
    const std::vector<QRect> bands = LayerBands(scene, {column.left(), column.right(), column.top()});
    const QFont font = painter.font();
    painter.setPen(Qt::black);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const QString name =
            FittedText(painter, font, graph.DisplayName(kOverlayLines, static_cast<int>(i)).trimmed(), column.width() - 4);
        // The metrics are taken after FittedText from the painter's current font, so they measure
        // the font the name is drawn in.
        const QFontMetrics metrics(painter.font(), painter.device());
        // A name is skipped when its band is shorter than one text line.
        if (bands[i].height() < metrics.height()) continue;
        QRect label(0, 0, metrics.horizontalAdvance(name) + 4, metrics.height());
        label.moveCenter(bands[i].center());
        // The white ground keeps the name readable over hatching and the wall.
        painter.fillRect(label, Qt::white);
        painter.drawText(label, Qt::AlignCenter, name);
    }
}

// The stage the column shows, above the column.
void DrawColumnCaption(QPainter& painter, const TPlotScene& scene) {
    const QString& caption = scene.Graph->LayerCaption;
    if (caption.isEmpty()) return;
    const QRect& column = scene.Layout.LayerColumn;
    const QFontMetrics metrics(painter.font(), painter.device());
    // The caption row sits just above the column. It is drawn before the clip is set, which is why
    // it is not cut off.
    const QRect row(column.left(), column.top() - metrics.height() - 2, column.width(), metrics.height());
    painter.setPen(Qt::black);
    painter.drawText(row, Qt::AlignCenter, metrics.elidedText(caption, Qt::ElideRight, column.width()));
}

int WallRow(const TPlotScene& scene, int wallLine) {
    const TGraphPlot& graph = *scene.Graph;
    const int index = graph.WallLineCount + wallLine;
    if (index >= graph.CurveCount(kOverlayLines) || graph.Curve(kOverlayLines, index).PointCount() < 1) {
        return scene.Layout.LayerColumn.top();
    }
    return scene.Maps[0].Row(static_cast<double>(graph.Curve(kOverlayLines, index).Point(0).Y));
}

}  // namespace

void DrawLayerColumn(QPainter& painter, const TPlotScene& scene) {
    const QRect& column = scene.Layout.LayerColumn;
    // save and restore keep the font and clip changes from reaching later painting.
    painter.save();
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(10);
    painter.setFont(font);
    DrawColumnCaption(painter, scene);
    // The clip is one pixel larger because a rectangle outlined with a 1 px pen covers one pixel
    // past right() and bottom().
    painter.setClipRect(column.adjusted(0, 0, 1, 1));
    if (!scene.Graph->ShowWall) {
        DrawLayers(painter, scene, {column.left(), column.right(), column.top()});
    } else {
        // For a column 100 px wide, fifth is 20: each side strip is 40 px wide and the wall takes
        // the 20 px between them.
        const int fifth = column.width() / 5;
        DrawLayers(painter, scene, {column.left(), column.left() + 2 * fifth, column.top()});
        DrawLayers(painter, scene, {column.right() - 2 * fifth, column.right(), WallRow(scene, 1)});
        const QRect wall(QPoint(column.left() + 2 * fifth, column.top()),
                         QPoint(column.right() - 2 * fifth, WallRow(scene, 0)));
        painter.fillRect(wall, QColor(128, 128, 128));
    }
    DrawLayerNames(painter, scene);
    painter.restore();
}

}  // namespace korvex::app
