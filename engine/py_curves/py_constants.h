// Constants of the p-y curve generation shared by the frame and the soil models.
#pragma once

#include "core/single_precision.h"
#include "korvex_shared.h"

namespace korvex::py {

// Angles of the frame, the clays and sand.
inline constexpr double kPi = nearestFloat(3.1416f);
// Unit weight of water: force per cubic inch (and in other units), kN per cubic metre in SI units.
inline constexpr double kWaterUnitWeight = nearestFloat(0.036f);
inline constexpr double kWaterUnitWeightSI = nearestFloat(9.81f);
// The first and the last curve of a layer lie this far inside it.
inline constexpr double kDepthOffset = nearestFloat(0.1f);
inline constexpr double kTinyDeflection = nearestFloat(1.0E-14f);
inline constexpr double kTinyDepth = nearestFloat(1.0E-6f);
// Spacing ratio below which the wall acts as continuous.
inline constexpr double kContinuousWallRatio = nearestFloat(1.1f);

inline double waterUnitWeight(shared::UnitSystem units) {
    return units == shared::UnitSystem::SI ? kWaterUnitWeightSI : kWaterUnitWeight;
}
inline double depthOffset(shared::UnitSystem units) {
    return units == shared::UnitSystem::SI ? kDepthOffset / 10.0 : kDepthOffset;
}

}  // namespace korvex::py
