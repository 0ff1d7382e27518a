/*
 * Builds, detects and switches the envelope pair of a graph's main curve list. AddEnvelope samples
 * every problem curve, by interpolation, at the depths of the problem curve reaching deepest.
 * Afterwards the pair is recognised only by its curve role, which HasEnvelope and ShowEnvelope
 * test.
 */
#include "graphics/stage_envelope.h"

#include "graphics/graph_plot.h"

#include <algorithm>
#include <optional>

namespace korvex::app {
namespace {

// The value of a curve at a depth, interpolated between its two stations
// around it; none when the curve does not reach that depth.
std::optional<long double> ValueAtDepth(const TLine& curve, long double depth) {
    for (int j = 0; j < curve.PointCount(); ++j) {
        const TFloatPoint& p = curve.Point(j);
        if (p.Y == depth) return p.X;
        if (j == 0 || p.Y < depth) continue;
        const TFloatPoint& above = curve.Point(j - 1);
        if (above.Y > depth) continue;
        // Interpolates between a station at or above the depth and the next one below it; as
        // above.Y <= depth < p.Y, the divisor is never zero. E.g. stations (X 2, Y 1) and (X 6, Y
        // 3) at depth 2 give 2 + 4 * 1 / 2 = 4.
        return above.X + (p.X - above.X) * (depth - above.Y) / (p.Y - above.Y);
    }
    return std::nullopt;
}

// The problem curve reaching deepest gives the depths of the envelope.
int DeepestCurve(const TGraphPlot& graph, int problems) {
    int deepest = 0;
    const int last = graph.PointCount(kMainCurves) - 1;
    for (int c = 1; c < problems; ++c)
        if (graph.Point(kMainCurves, c, last).Y > graph.Point(kMainCurves, deepest, last).Y) deepest = c;
    return deepest;
}

}  // namespace

void AddEnvelope(TGraphPlot& graph) {
    const int problems = graph.CurveCount(kMainCurves);
    // The envelope check keeps a second call from adding an envelope of the envelope, and an empty
    // list would make DeepestCurve read point -1.
    if (problems < 2 || HasEnvelope(graph) || graph.PointCount(kMainCurves) == 0) return;
    const int depths = DeepestCurve(graph, problems);
    graph.SetCurveCount(kMainCurves, problems + 2);
    TLine& upper = graph.Curve(kMainCurves, problems);
    TLine& lower = graph.Curve(kMainCurves, problems + 1);
    upper.Name = QStringLiteral("Envelope (max)");
    upper.Role = TCurveRole::EnvelopeMax;
    lower.Name = QStringLiteral("Envelope (min)");
    lower.Role = TCurveRole::EnvelopeMin;
    for (int j = 0; j < graph.PointCount(kMainCurves); ++j) {
        const long double depth = graph.Point(kMainCurves, depths, j).Y;
        std::optional<long double> most, least;
        for (int c = 0; c < problems; ++c) {
            const std::optional<long double> value = ValueAtDepth(graph.Curve(kMainCurves, c), depth);
            if (!value) continue;
            // The first value found seeds both bounds, so values 3, -1 and 5 give 5 and -1.
            most = std::max(most.value_or(*value), *value);
            least = std::min(least.value_or(*value), *value);
        }
        // A depth that no problem curve reaches is set to 0 on both curves.
        upper.Point(j) = {most.value_or(0), depth};
        lower.Point(j) = {least.value_or(0), depth};
    }
}

bool HasEnvelope(const TGraphPlot& graph) {
    for (int c = 0; c < graph.CurveCount(kMainCurves); ++c)
        if (graph.Curve(kMainCurves, c).IsEnvelope()) return true;
    return false;
}

void ShowEnvelope(TGraphPlot& graph, bool shown) {
    for (int c = 0; c < graph.CurveCount(kMainCurves); ++c) {
        TLine& curve = graph.Curve(kMainCurves, c);
        if (curve.IsEnvelope()) curve.Shown = shown;
    }
}

}  // namespace korvex::app
