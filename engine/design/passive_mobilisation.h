// How much of the soil's resistance below the excavation level the wall
// calls on, from the soil curves and the final deflections: at every station
// below the excavation level the soil reaction is set against the ultimate
// resistance of the curves in the direction the station moves, both measured
// from the curve's value at zero deflection (the active pressure the
// generated curves carry). The toe's deflection is set against the largest.
#pragma once

#include "core/curve_table.h"
#include "core/single_precision.h"
#include "core/station_array.h"

#include <optional>
#include <vector>

namespace korvex::design {

// A station counts as at its ultimate resistance once it mobilises this share of it.
inline constexpr double kAtUltimate = nearestFloat(0.99f);

struct PassiveMobilisation {
    int stationsBelow = 0;    // stations below the excavation level that carry soil
    int stationsAtUltimate = 0;
    double reaction = 0;   // net soil reaction there (force on the wall, + toward the excavation)
    // Resistance called on and ultimate resistance, each station's in the
    // direction it moves, summed as magnitudes (stations below a point of
    // rotation resist the other way).
    double resistance = 0;
    double ultimate = 0;
    double mobilised() const { return ultimate > 0 ? resistance / ultimate : 0; }
    std::optional<double> ultimateTop, ultimateBottom;  // depths of the first and last station at ultimate
    double toeDeflection = 0;
    double largestDeflection = 0;  // largest in magnitude, with its sign

    // Most of the embedment at its ultimate resistance, or the toe moving more
    // than half as much as the wall's largest deflection (the wall translates).
    bool mostlyAtUltimate() const { return stationsAtUltimate * 2 > stationsBelow; }
    bool toeMoves() const { return 2 * std::abs(toeDeflection) > std::abs(largestDeflection); }
};

// y: the final deflections; stations deeper than the free height count.
PassiveMobilisation passiveMobilisation(const std::vector<SoilCurve>& curves, const StationArray& y, double dx,
                                        double freeHeight);

}  // namespace korvex::design
