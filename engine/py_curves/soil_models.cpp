/*
 * Picks the soil model for a soil type. Each named type gets its own model.
 */
#include "py_curves/soil_models.h"

namespace korvex::py {

std::unique_ptr<SoilModel> makeSoilModel(shared::SoilType type) {
    switch (type) {
    case shared::SoilType::StiffClayFreeWater: return makeStiffClayWithFreeWater();
    case shared::SoilType::StiffClayNoFreeWater: return makeStiffClayWithoutFreeWater();
    case shared::SoilType::Sand: return makeSand();
    case shared::SoilType::Silt: return makeSilt();
    case shared::SoilType::StrongRock: return makeStrongRock();
    case shared::SoilType::WeakRock: return makeWeakRock();
    // Any type without a case of its own, soft clay included, falls through to the soft-clay
    // model.
    default: return makeSoftClay();
    }
}

}  // namespace korvex::py
