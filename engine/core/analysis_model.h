// The records of one problem of a data file, as the engine reads them.
// Values are kept as read (in the problem's units); conversions that the
// engine applies (feet to inches for tiebacks in English units, millimetres
// to metres for SI surcharge distances) are applied by the reader and noted
// at the field.
#pragma once

#include "korvex_shared.h"

#include <array>
#include <string>
#include <vector>

namespace korvex {

// CONTROL record. The unit system and the earth-pressure option hold the
// file's code as read, also one outside the named codes.
struct Control {
    shared::UnitSystem units = shared::UnitSystem::English;
    int restraintCount = 0;
    int sectionCount = 0;
    int pyModifierCount = 0;
    shared::EarthPressureMode earthPressure = shared::EarthPressureMode::None;
    int pyCurveOption = 0;  // 2: curves generated from the soil layers; otherwise the user's curves only
    int userCurveCount = 0;
    int stageCount = 1;  // construction stages of the run
    int momentStiffnessCurveCount = 0;
    int tiebackCount = 0;

    // Every code above the user's distribution generates the earth pressure.
    bool generateEarthPressure() const { return earthPressure >= shared::EarthPressureMode::Triangular; }
    bool userEarthPressure() const { return earthPressure == shared::EarthPressureMode::UserSpecified; }
    bool generatePyCurves() const { return pyCurveOption == kGeneratedPyCurves; }
    bool readsSoilBlock() const { return generateEarthPressure() || generatePyCurves(); }

    static constexpr int kGeneratedPyCurves = 2;
};

struct Wall {
    int ni = 0;                // number of increments
    double dx = 0;             // increment length
    double maxDeflection = 0;  // largest deflection the iteration allows
    double closureTolerance = 0;
    double freeHeight = 0;  // depth of the excavation below the top of the wall
    double wa = 0;          // width of wall one analysis represents

    double length() const { return ni * dx; }
};

struct Restraint {
    int caseCode = 1;  // <=1 deflection, 2 slope, >=3 both
    int station = 0;
    double deflection = 0;
    double slope = 0;
};

struct SectionRecord {
    int from = 0;
    int to = 0;
    int interpolation = 1;  // 1 constant, 2 linear to the next record
    double ei = 0;
};

struct LoadRecord {
    int interpolation = 1;
    int from = 0;
    int to = 0;
    double lateralLoad = 0;
    double moment = 0;
    double axialLoad = 0;
};

struct SpringRecord {
    int from = 0;
    int to = 0;
    int interpolation = 1;
    double kLateral = 0;
    double kRotational = 0;
};

// Depth, unbonded length and spacing are in the base length unit here:
// in English units the reader has multiplied the file's feet by 12.
struct TiebackRecord {
    double depth = 0;
    double area = 0;
    double modulus = 0;
    double unbondedLength = 0;
    double angle = 0;  // degrees from the horizontal
    double spacing = 0;
    double prestress = 0;
};

struct PyModFactor {
    double depth = 0;
    double pMult = 1;
    double yMult = 1;
};

struct DistLoadPoint {
    double depth = 0;
    double load = 0;  // load per unit length of wall
};

// EARTH record.
struct EarthRecord {
    double freeHeight = 0;
    double wa = 0;  // width loaded by earth pressure above the excavation
    double wp = 0;  // width for soil resistance below the excavation
    double backfillWaterDepth = 0;    // depth of the water table on the backfill side
    double excavationWaterDepth = 0;  // depth of the water table on the excavation side
    double activePressureFactor = 0;  // modification factor for active earth pressure
    int carriedOption = 0;            // carried with the project, not used by the analysis
    double backfillSlope = 0;         // degrees
};

// SURFACE record: the uniform load on the backfill surface, and the single
// surcharge that older projects gave in place of the SURCHARGE rows.
struct SurfaceRecord {
    double uniformLoad = 0;
    double legacyDistance = 0;  // from the wall
    double legacyPointLoad = 0;
    double legacyLineLoad = 0;
    double legacyStripLoad = 0;
    double legacyStripWidth = 0;
};

// SURCHARGE row. In SI units the reader has divided X and W (millimetres) by 1000.
struct SurchargeLoad {
    shared::SurchargeType type = shared::SurchargeType::Point;
    double magnitude = 0;
    double x = 0;
    double width = 0;
};

// LAYERS entry: soil type, depth of the layer's bottom, properties P1..P6 at
// the top and at the bottom of the layer (meaning by soil type: gamma, c or qu,
// phi, E50 or krm, k or Em, K or RQD).
struct SoilLayer {
    shared::SoilType soilType = shared::SoilType::SoftClay;
    double bottomDepth = 0;
    std::array<double, 6> topProperties{};
    std::array<double, 6> bottomProperties{};
};

struct SoilBlock {
    EarthRecord earth;
    SurfaceRecord surface;
    std::vector<SurchargeLoad> surcharges;
    std::vector<SoilLayer> layers;
};

struct CurvePoint {
    double y = 0;
    double p = 0;
};

// A PYCURVES record as given by the user (values unmultiplied).
struct UserPyCurve {
    int station = 0;
    double pMult = 1;
    double yMult = 1;
    std::vector<CurvePoint> points;
};

struct MomentStiffnessPoint {
    double moment = 0;
    double ei = 0;
};

struct MeiCurve {
    int from = 0;
    int to = 0;
    std::vector<MomentStiffnessPoint> points;
};

// Everything one problem reads from the data file.
struct ProblemInput {
    std::string title;  // the title line cut or padded to 70 characters
    Control control;
    Wall wall;
    std::vector<Restraint> restraints;
    std::vector<SectionRecord> sections;
    std::vector<LoadRecord> loads;
    std::vector<SpringRecord> springs;
    std::vector<TiebackRecord> tiebacks;
    std::vector<PyModFactor> pyMods;
    std::vector<DistLoadPoint> distLoads;  // the user's earth-pressure distribution
    bool hasSoilBlock = false;             // generated earth pressure or p-y curves
    SoilBlock soil;
    std::vector<UserPyCurve> userCurves;
    std::vector<MeiCurve> meiCurves;
    int nextCode = 0;  // continuation code that ends the problem
};

}  // namespace korvex
