// Unit weight of water, in the unit system of the problem: force per cubic
// inch in English units (and in other units), kN per cubic metre in SI units.
#pragma once

#include "core/single_precision.h"
#include "korvex_shared.h"

namespace korvex {

inline double waterUnitWeight(shared::UnitSystem units) {
    return units == shared::UnitSystem::SI ? nearestFloat(9.81f) : nearestFloat(0.036f);
}

}  // namespace korvex
