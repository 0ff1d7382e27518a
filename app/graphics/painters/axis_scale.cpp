/*
 * Computes axis bounds, tick steps and zoom ranges as plain doubles, with no shared state.
 * AutomaticRange rounds a data extent outward to a step taken from its span, TickSteps picks major
 * and minor steps from the pixel room, and TickPositions and IsMajorTick list and classify the
 * ticks. ZoomedIn and ZoomedOut derive a visible range and keep it inside the full range.
 */
#include "graphics/painters/axis_scale.h"

#include <algorithm>
#include <cmath>

namespace korvex::app {
namespace {

// Rounds v / step away from zero, treating a quotient within rounding noise
// of a whole number as that number.
double AwayFromZero(double v, double step) {
    double q = v / step;
    const double whole = std::round(q);
    // Snapping matters for quotients just above a whole number: 1.1 / 0.1 gives
    // 11.000000000000002, which ceil would push to 12 and so to a bound of 1.2.
    if (std::abs(q - whole) < 1e-9) q = whole;
    // Positive values round up and negative values round down, so both bounds move outward, and 0
    // stays 0.
    return (v >= 0 ? std::ceil(q) : std::floor(q)) * step;
}

}  // namespace

std::optional<TAxisRange> AutomaticRange(TAxisRange extent) {
    // Equal bounds give a span of 0, whose log10 is minus infinity; widening to a span of 0.02
    // gives a finite step.
    if (extent.Min == extent.Max) {
        extent.Min -= 0.01;
        extent.Max += 0.01;
    }
    const double decade = std::log10(extent.Span());
    double step = std::pow(10.0, std::floor(decade));
    // The step is the span's power of ten, or a tenth of it when the span's leading part is below
    // 3. Span 250 gives a fraction of 0.398 below 0.477, so the step is 10; span 400 gives a step
    // of 100. The extent [-3, 247] becomes [-10, 250].
    if (decade - std::floor(decade) < std::log10(3.0)) step /= 10;
    if (!(step > 0) || !std::isfinite(step)) return std::nullopt;
    return TAxisRange{AwayFromZero(extent.Min, step), AwayFromZero(extent.Max, step)};
}

std::optional<TTickSteps> TickSteps(const TAxisRange& range, int axisLength, int spacing) {
    const int intervals = spacing > 0 ? axisLength / spacing : 0;
    // Integer division counts whole spacings, so an axis shorter than one spacing has no ticks.
    if (intervals <= 0 || !(range.Span() > 0)) return std::nullopt;
    const double raw = range.Span() / intervals;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double h = std::floor(raw / power);
    // The major step is raw truncated to its leading digit. For a span of 100 on 500 px with a
    // spacing of 60, there are 8 intervals and raw is 12.5, so major is 10 and minor is 2. A raw
    // of 37 gives major 30 and minor 6.
    const double major = h < 2 ? power : h * power;
    return TTickSteps{major, major / 5};
}

std::vector<double> TickPositions(const TAxisRange& range, double step) {
    std::vector<double> positions;
    if (!(step > 0)) return positions;
    const double tolerance = step * 1e-9;
    // Each position is computed as k * step, not by repeated addition, so errors do not build up.
    // The tolerance lets bounds that are multiples up to rounding count as inside.
    for (double k = std::ceil((range.Min - tolerance) / step); k * step <= range.Max + tolerance; ++k) {
        positions.push_back(k * step);
    }
    return positions;
}

bool IsMajorTick(double position, double major) {
    const double q = position / major;
    return std::abs(q - std::round(q)) < 1e-6;
}

TAxisRange ZoomedIn(double from, double to, const TAxisRange& full) {
    TAxisRange range{std::min(from, to), std::max(from, to)};
    // A selection at least a twentieth of the full span is kept as it is. With a full span of 200,
    // a selection [50, 52] becomes [46, 56], centred on 51 with half width 5.
    if (full.Span() <= 20 * range.Span()) return range;
    const double centre = (range.Min + range.Max) / 2;
    const double half = full.Span() / 40;
    range = {centre - half, centre + half};
    // A window that runs past either end is shifted back so that it lies along that end and keeps
    // its width.
    if (range.Min < full.Min) range = {full.Min, full.Min + 2 * half};
    if (range.Max > full.Max) range = {full.Max - 2 * half, full.Max};
    return range;
}

TAxisRange ZoomedOut(double at, const TAxisRange& current, const TAxisRange& full) {
    // The half width equals the current span, so the range doubles, capped at the full range.
    // Clamping the centre keeps the result inside the full range, and the cap keeps the clamp
    // bounds in order.
    const double half = std::min(current.Span(), full.Span() / 2);
    const double centre = std::clamp(at, full.Min + half, full.Max - half);
    return {centre - half, centre + half};
}

}  // namespace korvex::app
