// The classical limit pressures on both faces of the wall, from the same soil
// layers, water tables and surcharges as the generated earth pressure: the
// active pressure of the backfill down the whole wall and the passive
// resistance of the soil in front of the wall below the excavation level.
// They are the pressures of limit-equilibrium design, not the p-y analysis:
// below the excavation the active pressure keeps growing with the overburden
// and the passive resistance is the full Rankine (or Coulomb) value.
#pragma once

#include "core/analysis_model.h"
#include "design/design_data.h"
#include "earth_pressure/surcharge_pressure.h"

#include <vector>

namespace korvex::design {

struct EarthPressureCoefficients {
    double ka = 0;
    double kp = 0;
};

// Rankine (sloped-backfill form for Ka, level ground for Kp) or Coulomb with
// wall friction delta = ratio x phi on both faces; angles in degrees.
EarthPressureCoefficients limitCoefficients(double phi, double backfillSlope, const DesignData& data);

class LateralPressure {
public:
    // Throws nothing; a problem without soil layers has no pressures (empty()).
    LateralPressure(const ProblemInput& input, const DesignData& data);

    bool empty() const { return layers_.empty(); }
    double freeHeight() const { return freeHeight_; }

    // Force per unit length of wall at depth z below the top of the wall, on
    // the width the analysis represents: the active pressure and water of the
    // backfill (wa above the excavation, wp below it), and the passive
    // resistance with its water below the excavation level (on three times wp,
    // the width of the passive wedge in front of a soldier pile, at most wa).
    double active(double z) const;
    double passive(double z) const;

private:
    struct Layer {
        double top = 0;
        double gamma = 0;
        double cohesion = 0;
        bool drained = true;
        double ka = 0, rootKaCohesion = 0;  // rootKaCohesion: 2 c sqrt(Ka), 0 with a user coefficient
        double kp = 0;
    };
    const Layer& layerAt(double z) const;
    // Integral of the effective unit weight from depth `from` to z, with the water table at `water`.
    double effectiveWeight(double from, double z, double water) const;

    std::vector<Layer> layers_;
    double freeHeight_ = 0;
    double backfillWater_ = 0, excavationWater_ = 0, gammaW_ = 0;
    double uniformLoad_ = 0, activeFactor_ = 1;
    double widthAbove_ = 1, widthBelow_ = 1, passiveWidth_ = 1;
    SurchargePressure surcharge_;
};

}  // namespace korvex::design
