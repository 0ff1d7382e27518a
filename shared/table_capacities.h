// The capacities of the engine's tables: how many rows of each kind of data
// one problem may hold. The engine refuses data beyond them, and every
// reader that checks a data file before a run holds it to the same figures.
#pragma once

namespace korvex::shared {

inline constexpr int kMaxIncrements = 407;
inline constexpr int kMaxRestraints = 20;
inline constexpr int kMaxCurves = 63;  // p-y curves of a problem, the user's and the generated ones
inline constexpr int kMaxCurvePoints = 34;
inline constexpr int kMaxEarthPressurePoints = 2000;
inline constexpr int kMaxMeiPoints = 100;
inline constexpr int kMaxMeiCurves = 20;
inline constexpr int kMaxTiebacks = 20;
inline constexpr int kMaxPyMods = 51;
inline constexpr int kMaxSurcharges = 20;
inline constexpr int kMaxLayers = 20;

}  // namespace korvex::shared
