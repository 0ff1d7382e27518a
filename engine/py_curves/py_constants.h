// Constants of the p-y curve generation shared by the frame and the soil models.
#pragma once

#include "core/single_precision.h"
#include "korvex_shared.h"

namespace korvex::py {

inline constexpr double kPi = nearestFloat(3.1416f);  // angles of the frame, clays and sand
inline constexpr double kDepthOffset = nearestFloat(0.1f);  // first and last curve of a layer lie this far inside it
inline constexpr double kTinyDeflection = nearestFloat(1.0E-14f);
inline constexpr double kTinyDepth = nearestFloat(1.0E-6f);
// Spacing ratio below which the wall acts as continuous.
inline constexpr double kContinuousWallRatio = nearestFloat(1.1f);

inline double depthOffset(shared::UnitSystem units) {
    return units == shared::UnitSystem::SI ? kDepthOffset / 10.0 : kDepthOffset;
}

}  // namespace korvex::py
