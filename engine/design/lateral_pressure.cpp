/*
 * Computes the classical limit pressures at any depth from the problem's soil layers. The
 * constructor copies the wall geometry, water depths, uniform load and active factor from the
 * input. It then builds one Layer per input layer down to the first layer without positive
 * thickness, each holding its top depth and the Ka, cohesion term and Kp that limitCoefficients
 * chooses. active and passive find a depth's layer with layerAt, integrate effective weight
 * through all layers with effectiveWeight, and scale the pressure by the width that face
 * represents. Without a soil block, only the surcharge is built and empty() reports true.
 */
#include "design/lateral_pressure.h"

#include "core/water_unit_weight.h"
#include "earth_pressure/pressure_distribution.h"
#include "earth_pressure/soil_profile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvex::design {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// Coulomb coefficients of a vertical wall with wall friction delta; the
// backfill slopes at beta (level ground when beta is not below phi), the
// ground in front of the wall is level.
EarthPressureCoefficients coulomb(double phi, double beta, double delta) {
    const double f = phi * kRadiansPerDegree, d = delta * kRadiansPerDegree;
    // When |beta| is not below phi the backfill is taken as level, which keeps sin(phi - b) from
    // going negative under the square root.
    const double b = std::fabs(beta) < phi ? beta * kRadiansPerDegree : 0.0;
    const double cf2 = std::cos(f) * std::cos(f);
    const double activeRoot = std::sqrt(std::sin(f + d) * std::sin(f - b) / (std::cos(d) * std::cos(b)));
    const double passiveRoot = std::sqrt(std::sin(f + d) * std::sin(f) / std::cos(d));
    // With phi 30 and delta 0, both roots are 0.5: Ka = 0.75 / 2.25 = 0.333 and Kp = 0.75 / 0.25 =
    // 3. Kp grows without bound as passiveRoot nears 1.
    return {cf2 / (std::cos(d) * (1 + activeRoot) * (1 + activeRoot)),
            cf2 / (std::cos(d) * (1 - passiveRoot) * (1 - passiveRoot))};
}

// Zero above the water table; for example gammaW 9.81, z 5 and table 3 give 19.62.
double waterPressure(double z, double waterTable, double gammaW) { return gammaW * std::max(0.0, z - waterTable); }

}  // namespace

EarthPressureCoefficients limitCoefficients(double phi, double backfillSlope, const DesignData& data) {
    // Coulomb is used only when phi > 0, so a purely cohesive layer always takes the Rankine
    // values. For example, ratio 0.5 with phi 30 gives delta 15 degrees.
    if (data.theory == PressureTheory::Coulomb && phi > 0) return coulomb(phi, backfillSlope, data.wallFrictionRatio * phi);
    const earth_pressure::Coefficients rankine = earth_pressure::earthPressureCoefficients(phi, backfillSlope);
    return {rankine.ka, rankine.kp};
}

LateralPressure::LateralPressure(const ProblemInput& input, const DesignData& data)
    : surcharge_(input.soil.surcharges, input.soil.earth.freeHeight, input.wall.length()) {
    // The surcharge is already built in the initialiser; the other members keep their defaults.
    if (!input.hasSoilBlock) return;
    const EarthRecord& e = input.soil.earth;
    freeHeight_ = e.freeHeight;
    // A negative depth, meaning water above the surface, is held at the surface for pressures.
    backfillWater_ = std::max(e.backfillWaterDepth, 0.0);
    excavationWater_ = e.excavationWaterDepth;
    gammaW_ = waterUnitWeight(input.control.units);
    uniformLoad_ = input.soil.surface.uniformLoad;
    activeFactor_ = e.activePressureFactor;
    widthAbove_ = e.wa;
    widthBelow_ = e.wp;
    // For example, wa 2 and wp 0.5 give 1.5, while wp 1 is capped at wa, giving 2.
    passiveWidth_ = std::min(e.wa, 3.0 * e.wp);
    double top = 0;
    for (const earth_pressure::WorkingLayer& w : earth_pressure::inputLayers(input)) {
        // The first layer without positive thickness, NaN included, ends the list; layers after it
        // are not used.
        if (!(w.thickness > 0)) break;
        const EarthPressureCoefficients k = limitCoefficients(w.phi, e.backfillSlope, data);
        // A user's active coefficient replaces Ka and leaves out the cohesion
        // term, as in the generated earth pressure.
        const bool userK = w.optionalK > earth_pressure::kOptionalCoefficientGiven;
        const double ka = userK ? w.optionalK : k.ka;
        // Cohesion term 2 c sqrt(Ka): c 10 with Ka 0.25 gives 10.
        layers_.push_back({top, w.gamma, w.strength, w.drained, ka, userK ? 0.0 : 2 * w.strength * std::sqrt(ka), k.kp});
        top += w.thickness;
    }
}

const LateralPressure::Layer& LateralPressure::layerAt(double z) const {
    // The first layer whose top lies below z follows the one that holds z. A depth exactly at a
    // top belongs to the lower layer, and a depth above the first top falls to the first layer. At
    // least one layer is needed.
    auto below = std::upper_bound(layers_.begin(), layers_.end(), z,
                                  [](double depth, const Layer& l) { return depth < l.top; });
    return below == layers_.begin() ? layers_.front() : *(below - 1);
}

double LateralPressure::effectiveWeight(double from, double z, double water) const {
    double sum = 0;
    for (size_t i = 0; i < layers_.size(); ++i) {
        const double top = std::max(from, layers_[i].top);
        // The last layer has no bottom of its own and runs down to z.
        const double bottom = i + 1 < layers_.size() ? std::min(z, layers_[i + 1].top) : z;  // the last layer goes on
        if (bottom <= top) continue;
        // `dry` is the part of this slice above the water table; below the table the slice loses
        // gammaW per unit depth. For a slice from 2 to 6 with water at 4, dry is 2, giving gamma x
        // 4 - gammaW x 2.
        const double dry = std::clamp(water, top, bottom) - top;
        sum += layers_[i].gamma * (bottom - top) - gammaW_ * (bottom - top - dry);
    }
    return sum;
}

double LateralPressure::active(double z) const {
    const Layer& l = layerAt(z);
    // Measured from the top of the wall, with the uniform surface load added and the backfill
    // water table used.
    const double overburden = uniformLoad_ + effectiveWeight(0, z, backfillWater_);
    // Where the cohesion term exceeds Ka times the overburden, the soil pressure is held at zero
    // instead of pulling. The surcharge is added after that limit, and activeFactor_ below scales
    // both.
    const double soil = std::max(0.0, l.ka * overburden - l.rootKaCohesion) + surcharge_.at(z);
    // Water pressures on both faces are not factored: they stay with the load.
    const double water = waterPressure(z, backfillWater_, gammaW_) - waterPressure(z, excavationWater_, gammaW_);
    const double pressure = activeFactor_ * soil + water;
    // The width is wa down to and including the free height, and wp below it.
    return pressure * (z <= freeHeight_ ? widthAbove_ : widthBelow_);
}

double LateralPressure::passive(double z) const {
    if (z <= freeHeight_) return 0;
    const Layer& l = layerAt(z);
    // Overburden is measured from the excavation level, and a water table above that level is
    // treated as lying at it.
    const double overburden = effectiveWeight(freeHeight_, z, std::max(excavationWater_, freeHeight_));
    // Kp times the overburden, plus 2 c sqrt(Kp), applied over the passive width.
    return (l.kp * overburden + 2 * l.cohesion * std::sqrt(l.kp)) * passiveWidth_;
}

}  // namespace korvex::design
