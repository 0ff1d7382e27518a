// Limit-equilibrium check of the embedment, with the factor of safety taken
// on the passive resistance: the factor F by which the passive resistance
// must be divided for the wall to be just in equilibrium.
//
// * A wall with tiebacks: free-earth support, moments about the upper tieback
//   of the active pressure down to the tip and of the passive resistance
//   below the excavation; F = (moment of passive) / (moment of active).
// * A cantilever: fixed-earth support by the simplified method; the wall
//   turns about a point O at D / 1.2 below the excavation (the usual 20 %
//   added to the depth of O gives the embedment D), and the net pressure
//   below O is a force at O; moments about O give F.
//
// The embedment a factor needs is found by the same moments, searched down to
// ten times the free height below the excavation level.
#pragma once

#include "design/lateral_pressure.h"

#include <optional>
#include <vector>

namespace korvex::design {

enum class SupportMethod { FreeEarth, FixedEarth };

struct EmbedmentCheck {
    SupportMethod method = SupportMethod::FixedEarth;
    double pivot = 0;      // depth of the upper tieback (free earth) or of the point O (fixed earth)
    double embedment = 0;  // wall tip below the excavation level
    // F at the actual embedment; none when the active pressure turns the wall
    // toward the backfill (no passive resistance is called on).
    std::optional<double> factor;
    // Embedment for F = 1 and for the target; none when deeper than searchDepth.
    std::optional<double> embedmentForUnity;
    std::optional<double> embedmentForTarget;
    double searchDepth = 0;  // below the excavation level

    bool stable() const { return !factor || *factor >= 1.0; }
};

// Moments of the active and passive pressures about any depth, over any
// depth from the top, from their integrals on a fine grid.
class PressureMoments {
public:
    PressureMoments(const LateralPressure& pressure, double bottom);

    // Moment about depth `about` of the pressures from the top down to depth
    // `to`, positive for pressure below `about` pushing toward the excavation.
    double active(double to, double about) const;
    double passive(double to, double about) const;

private:
    struct Integrals {
        std::vector<double> force, firstMoment;  // of p and of p z from the top to each grid depth
    };
    double moment(const Integrals& i, double to, double about) const;

    double step_ = 0;
    Integrals active_, passive_;
};

// free earth about the upper tieback when `upperTieback` is given, else fixed earth.
EmbedmentCheck checkEmbedment(const LateralPressure& pressure, double wallLength,
                              std::optional<double> upperTieback, double targetFactor);

}  // namespace korvex::design
