// Definitions that the analysis engine and the desktop application agree on:
// the codes of the data file (unit system, earth-pressure option, soil and
// surcharge types) and its record names. Header only; nothing here is linked
// into either deliverable.
#pragma once

namespace korvex::shared {

// Unit system of a data-file section (CONTROL value 1).
enum class UnitSystem : int {
    English = 1,  // lbs, in
    SI = 2,       // kN, m
    Other = 3,    // consistent units F, L
};

// Earth-pressure option of a data-file section (CONTROL value 5): how the
// earth pressure on the wall is found. The codes are the ones the file holds.
enum class EarthPressureMode : int {
    None = 0,           // no earth pressure
    UserSpecified = 1,  // a distribution given by the user (DISTLOAD)
    Triangular = 2,     // generated from the soil layers, triangular distribution
    Trapezoidal = 3,    // generated from the soil layers, trapezoidal distribution (anchored walls)
};

// Soil-type codes of the LAYERS record.
enum class SoilType : int {
    SoftClay = 1,
    StiffClayFreeWater = 2,
    StiffClayNoFreeWater = 3,
    Sand = 4,
    Silt = 5,
    StrongRock = 6,
    WeakRock = 7,
};

// Surcharge-type codes of the SURCHARGE record; the engine takes any other
// code as a point load.
enum class SurchargeType : int {
    Point = 1,
    Line = 2,
    Strip = 3,
};

// Data-file record names, in the order a section holds them.
inline constexpr const char* kRecordNames[] = {
    "TITLE",  "CONTROL", "WALL",  "RESTRAINT", "SECTION", "LOADS",
    "SPRINGS", "TIEBACK", "PYMOD", "DISTLOAD",  "EARTH",   "SURFACE",
    "SURCHARGE", "LAYERS", "PYCURVES", "MEICURVES", "NEXT",
};

// Continuation code after a short-term section that is followed by a long-term one.
inline constexpr int kLongTermFollows = 9;

// Interface code the engine entry point accepts.
inline constexpr int kInterfaceCode = 21;

// Results of the engine entry point: the run took place (whatever the
// analysis found; its findings are in the report), the interface code was
// refused (nothing was read or written), or a result file could not be
// created or written in full (the engine names it on the standard error
// stream, and in the report when the report itself could be written).
inline constexpr int kRunTookPlace = 0;
inline constexpr int kInterfaceRefused = 1;
inline constexpr int kResultFileFailed = 2;

// Version text written as line 1 of the run file list.
inline constexpr const char* kVersionText = "2015.5.21";

}  // namespace korvex::shared
