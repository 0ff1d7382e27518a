/*
 * Draws one report figure into a box on a page. A result graph goes through the graph window's
 * plot painter at automatic ranges. A stage's profile goes through the profile window's painter,
 * fitted to the box. Paint clips to the box and restores the painter afterwards, so the clip, the
 * profile's translation and its font never carry over to the next figure.
 */
#include "report/figure_painter.h"

#include "graphics/graph_set.h"
#include "graphics/painters/plot_painter.h"
#include "graphics/painters/printed_scene.h"
#include "report/analysed_project.h"
#include "report/report_fonts.h"
#include "views/painters/profile_geometry.h"
#include "views/painters/profile_painter.h"

#include <QPainter>

namespace korvex::app {
namespace {

// EarthPressure and Profile both fall through to the earth-pressure plot. Callers therefore keep
// profiles away from this lookup.
TGraphPlot& GraphOf(TGraphSet& graphs, TFigureKind kind) {
    switch (kind) {
    case TFigureKind::Deflection: return graphs.Deflection;
    case TFigureKind::Moment: return graphs.Moment;
    case TFigureKind::Shear: return graphs.Shear;
    case TFigureKind::EarthPressure:
    case TFigureKind::Profile: break;  // a profile is no graph
    }
    return graphs.EarthPressure;
}

}  // namespace

// A profile counts as drawable without reading its stage; a graph counts only when automatic
// ranges can be found for it.
bool CanDrawFigure(TGraphSet& graphs, TFigureKind kind) {
    return kind == TFigureKind::Profile || AutomaticRanges(GraphOf(graphs, kind)).has_value();
}

QString TFigurePainter::Paint(QPainter& painter, const TFigure& figure, const QRect& box, int dpi) const {
    painter.save();
    painter.setClipRect(box);
    QString error;
    if (figure.Kind == TFigureKind::Profile)
        error = PaintProfile(painter, figure.Problem, box);
    else
        PaintGraph(painter, figure.Kind, box, dpi);
    painter.restore();
    return error;
}

void TFigurePainter::PaintGraph(QPainter& painter, TFigureKind kind, const QRect& box, int dpi) const {
    const TGraphPlot& graph = GraphOf(graphs_, kind);
    // A graph without automatic ranges leaves its box empty and returns no error.
    if (const auto ranges = AutomaticRanges(graph))
        DrawPlot(painter, PrintedScene(graph, painter.device(), box, dpi, dpi, *ranges));
}

// The profile as its window prints it, fitted to the box, with its labels in
// the report's table font.
QString TFigurePainter::PaintProfile(QPainter& painter, int problem, const QRect& box) const {
    const QString error = project_.Show(problem);
    if (!error.isEmpty()) return error;
    const TProfileGeometry geometry = BuildProfileGeometry(project_.Project());
    // A degenerate world extent has nothing to fit, so the box stays empty and no error is
    // reported.
    if (geometry.world.IsDegenerate()) return {};
    // After the translation the target is built in box-local coordinates, from the box's size
    // alone.
    painter.translate(box.topLeft());
    painter.setFont(ReportFont(TTextStyle::TableCell));
    const TProfileTarget target = TProfileTarget::Page(FitToClient(geometry.world, box.size()), box.size(), box.size());
    app::PaintProfile(painter, target, project_.Project(), geometry, {}, {QColor(), Qt::black});
    return {};
}

}  // namespace korvex::app
