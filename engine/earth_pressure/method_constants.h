// Decimal constants of the earth-pressure method, each used as the double
// value of the nearest single-precision number.
#pragma once

#include "core/single_precision.h"

namespace korvex::earth_pressure {

// Depths closer than this are taken as equal (length units).
inline constexpr double kDepthTolerance = nearestFloat(1.0E-5f);
// Degrees per radian for the friction and slope angles.
inline constexpr double kDegreesPerRadian = nearestFloat(57.2958f);
inline constexpr double kPi = nearestFloat(3.1416f);

// A user's earth-pressure coefficient counts as given above this value.
inline constexpr double kOptionalCoefficientGiven = nearestFloat(1.0E-7f);
// Pressures below this are replaced by the tiny row floor.
inline constexpr double kPressureFloor = nearestFloat(1.0E-5f);
inline constexpr float kRowFloorStep = 1.0E-12f;
// Net active force above the excavation below this is reported as negative.
inline constexpr double kNetForceLimit = nearestFloat(1.0E-5f);
// A uniform surface pressure below this has no share in the surcharge column.
inline constexpr double kUniformPressureNone = nearestFloat(1.0E-6f);
// A surcharge of this magnitude or less adds nothing to a layer resultant.
inline constexpr double kSurchargeNone = nearestFloat(1.0E-4f);

// Apparent-pressure trapezoid of anchored walls carries this times the computed force.
inline constexpr double kTrapezoidFactor = nearestFloat(1.3f);

// Modified Boussinesq surcharge formulas.
inline constexpr double kNearRatio = nearestFloat(0.4f);    // m <= 0.4: load close to the wall
inline constexpr double kNearRatioSq = nearestFloat(0.16f);
inline constexpr double kPointNear = nearestFloat(0.28f);
inline constexpr double kPointFar = nearestFloat(1.77f);
inline constexpr double kLineNear = nearestFloat(0.203f);
inline constexpr double kLineFarResultant = nearestFloat(1.273f);   // layer resultants, in place of 4 / pi
inline constexpr double kStripResultant = nearestFloat(0.6366f);    // layer resultants, in place of 2 / pi

// The wall length is cut into this many steps for the surcharge staircase.
inline constexpr int kSurchargeSteps = 200;

// Capacity of the working layer table after subdivision.
inline constexpr int kMaxWorkingLayers = 21;

// Initial values of the per-layer result fields.
inline constexpr double kUnsetResultantDepth = -1000.0;
inline constexpr double kUnsetTensionDepth = nearestFloat(-1.0E-5f);

}  // namespace korvex::earth_pressure
