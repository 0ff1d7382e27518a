/*
 * Builds the labelled marks of a result graph from its curve data. PeakMarks scans each drawn
 * curve once for its largest and smallest X, and TiebackMarks puts each tieback of a list on the
 * point of its problem's curve nearest its depth. Both pass over curves that are unlisted, hidden,
 * envelopes or empty, and both write their values through Value with the graph's units.
 */
#include "graphics/graph_marks.h"

#include "framework/number_text.h"
#include "framework/unit_tokens.h"
#include "graphics/graph_plot.h"

#include <cmath>

namespace korvex::app {
namespace {

// Values on marks carry four significant digits, enough to read a design
// value and short enough to stay beside its curve.
QString Value(long double v) { return FormatGeneral(v, 4, -4); }

// Gives "<value> at <depth> <unit>", the depth unit following the run's unit system.
QString AtDepth(long double value, long double depth, UnitSystem units) {
    return Value(value) + QStringLiteral(" at ") + Value(depth) + QLatin1Char(' ') + DepthUnit(units);
}

// The point of a curve nearest to a depth.
const TFloatPoint* NearestPoint(const TLine& curve, long double depth) {
    // Only a strictly smaller distance replaces the current point, so of two equally near points
    // the earlier one wins; an empty curve yields null, which the callers avoid by testing Drawn
    // first.
    const TFloatPoint* nearest = nullptr;
    for (int j = 0; j < curve.PointCount(); ++j) {
        const TFloatPoint& p = curve.Point(j);
        if (!nearest || std::fabs(p.Y - depth) < std::fabs(nearest->Y - depth)) nearest = &p;
    }
    return nearest;
}

// At least one point is required so that callers can read Point(0) and the point NearestPoint
// returns.
bool Drawn(const TLine& curve) { return curve.Listed && curve.Shown && !curve.IsEnvelope() && curve.PointCount() > 0; }

// Tieback forces keep the sign of a lateral load: negative in tension.
QString ForceKind(long double force) {
    if (force < 0) return QStringLiteral(" tension");
    // A force of exactly zero gets no kind at all.
    return force > 0 ? QStringLiteral(" compression") : QString();
}

}  // namespace

QString DepthUnit(UnitSystem units) {
    return units == UnitSystem::English ? QStringLiteral("ft") : QStringLiteral("m");
}

QString ForceUnit(UnitSystem units) {
    return units == UnitSystem::English ? QStringLiteral("kips") : QStringLiteral("kN");
}

std::vector<TGraphMark> PeakMarks(const TGraphPlot& graph, int list) {
    std::vector<TGraphMark> marks;
    for (int c = 0; c < graph.CurveCount(list); ++c) {
        const TLine& curve = graph.Curve(list, c);
        if (!Drawn(curve)) continue;
        // Both searches start at the first point; on a curve whose X values are all equal both
        // stay there, and at most one mark follows.
        const TFloatPoint* largest = &curve.Point(0);
        const TFloatPoint* smallest = &curve.Point(0);
        for (int j = 1; j < curve.PointCount(); ++j) {
            if (curve.Point(j).X > largest->X) largest = &curve.Point(j);
            if (curve.Point(j).X < smallest->X) smallest = &curve.Point(j);
        }
        // Only a positive maximum and a negative minimum are marked: X values 0, 3, -2 give
        // Largest 3 and Smallest -2, while 0, 3, 1 give Largest 3 alone.
        if (largest->X > 0)
            marks.push_back({TMarkKind::Largest, c, largest->X, largest->Y, AtDepth(largest->X, largest->Y, graph.Units())});
        if (smallest->X < 0)
            marks.push_back(
                {TMarkKind::Smallest, c, smallest->X, smallest->Y, AtDepth(smallest->X, smallest->Y, graph.Units())});
    }
    return marks;
}

std::vector<TGraphMark> TiebackMarks(const TGraphPlot& graph, int list) {
    std::vector<TGraphMark> marks;
    for (const TTiebackForce& tieback : graph.Tiebacks) {
        // Tiebacks of another list, or naming a curve position past the list's end, are skipped
        // instead of being indexed.
        if (tieback.List != list || tieback.Curve >= graph.CurveCount(list)) continue;
        const TLine& curve = graph.Curve(list, tieback.Curve);
        if (!Drawn(curve)) continue;
        const TFloatPoint* at = NearestPoint(curve, tieback.Depth);
        const QString text = QStringLiteral("Tieback %1: ").arg(tieback.Number) + Value(tieback.Force) +
                             QLatin1Char(' ') + ForceUnit(graph.Units()) + ForceKind(tieback.Force);
        // The mark keeps the tieback's own depth but takes X from the nearest curve point, so it
        // sits on the curve even where no point lies at that depth.
        marks.push_back({TMarkKind::Tieback, tieback.Curve, at->X, tieback.Depth, text});
    }
    return marks;
}

}  // namespace korvex::app
