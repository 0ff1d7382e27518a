/*
 * Tells, for each soil type code, which column of that soil's parameter table holds each of six
 * properties, and which carry a unit conversion. It also says which soils have an earth-pressure
 * coefficient, and gives the English file factor of each conversion kind.
 */
#include "project/soil_properties.h"

#include "project/table_columns.h"

#include "korvex_shared.h"

namespace korvex::app {

namespace {

using korvex::shared::SoilType;

// Every soil can then share kGamma, with its column fixed at 0.
static_assert(TClayColumn::UnitWeight == 0 && TSandColumn::UnitWeight == 0 && TSiltColumn::UnitWeight == 0 &&
              TStrongRockColumn::UnitWeight == 0 && TWeakRockColumn::UnitWeight == 0);
constexpr TPropertySlot kGamma{0, TSoilConversion::UnitWeight};
// A slot with column -1 marks a property that the soil's table does not have.
constexpr TPropertySlot kNone{-1};

// The six slots run in the same order for every soil. The second slot, for example, is cohesion
// for clay and silt, compressive strength for both rocks, and empty for sand.
constexpr TPropertySlots kClay{{kGamma, {TClayColumn::Cohesion, TSoilConversion::Cohesion}, kNone, {TClayColumn::E50},
                                {TClayColumn::Kpy}, {TClayColumn::EarthCoefficient}}};
constexpr TPropertySlots kSand{
    {kGamma, kNone, {TSandColumn::Friction}, kNone, {TSandColumn::Kpy}, {TSandColumn::EarthCoefficient}}};
constexpr TPropertySlots kSilt{{kGamma, {TSiltColumn::Cohesion, TSoilConversion::Cohesion}, {TSiltColumn::Friction},
                                {TSiltColumn::E50}, {TSiltColumn::Kpy}, {TSiltColumn::EarthCoefficient}}};
constexpr TPropertySlots kStrongRock{{kGamma, {TStrongRockColumn::Compressive}, kNone, kNone, kNone, kNone}};
constexpr TPropertySlots kWeakRock{{kGamma, {TWeakRockColumn::Compressive}, kNone, {TWeakRockColumn::Krm},
                                    {TWeakRockColumn::Modulus}, {TWeakRockColumn::Rqd}}};
constexpr TPropertySlots kUnknown{{kNone, kNone, kNone, kNone, kNone, kNone}};

}  // namespace

// A code outside the switch gets kUnknown, whose every slot is empty. The three clay types share
// the clay slots, as they share the clay template.
const TPropertySlots& PropertySlots(int soilType) {
    switch (static_cast<SoilType>(soilType)) {
    case SoilType::SoftClay:
    case SoilType::StiffClayFreeWater:
    case SoilType::StiffClayNoFreeWater: return kClay;
    case SoilType::Sand: return kSand;
    case SoilType::Silt: return kSilt;
    case SoilType::StrongRock: return kStrongRock;
    case SoilType::WeakRock: return kWeakRock;
    }
    return kUnknown;
}

bool HasEarthCoefficient(int soilType) {
    // A range check over the codes from SoftClay through Silt inclusive; the rock templates have
    // no earth-coefficient column.
    return soilType >= static_cast<int>(SoilType::SoftClay) && soilType <= static_cast<int>(SoilType::Silt);
}

long double EnglishFileFactor(TSoilConversion conversion) {
    switch (conversion) {
    case TSoilConversion::UnitWeight: return 1.0L / 1728;
    case TSoilConversion::Cohesion: return 1.0L / 144;
    case TSoilConversion::None: break;
    }
    // TSoilConversion::None, or any value outside the switch, gives a factor of 1, which leaves
    // the value unchanged.
    return 1;
}

}  // namespace korvex::app
