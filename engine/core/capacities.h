// Capacities of the engine's tables. Data beyond them end the run with a
// message in the report.
#pragma once

#include "table_capacities.h"

#include <cstddef>

namespace korvex {

inline constexpr int kMaxIncrements = shared::kMaxIncrements;
inline constexpr int kStationMargin = 3;  // stations -3 .. NI + 3
inline constexpr std::size_t kMaxRestraints = shared::kMaxRestraints;
inline constexpr std::size_t kMaxCurves = shared::kMaxCurves;
inline constexpr int kMaxCurvePoints = shared::kMaxCurvePoints;
inline constexpr int kMaxEarthPressurePoints = shared::kMaxEarthPressurePoints;
inline constexpr int kMaxMeiPoints = shared::kMaxMeiPoints;
inline constexpr int kMaxMeiCurves = shared::kMaxMeiCurves;
inline constexpr int kMaxTiebacks = shared::kMaxTiebacks;
inline constexpr int kMaxPyMods = shared::kMaxPyMods;
inline constexpr int kMaxSurcharges = shared::kMaxSurcharges;
inline constexpr int kMaxLayers = shared::kMaxLayers;

}  // namespace korvex
