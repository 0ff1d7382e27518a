/*
 * Writes the soil section of the report through Fortran-style format strings. It prints the layers
 * with their descriptions, then the unit-weight points, then the strength points, each point's x
 * shifted by the free height. The table of reduction factors is written separately and only when
 * factors exist.
 */
#include "py_curves/profile_report.h"

#include "core/single_precision.h"
#include "py_curves/py_constants.h"

namespace korvex::py {
namespace {

constexpr double kNoE50 = nearestFloat(1.0E-6f);

// Any type not listed, soft clay included, is described as soft clay.
const char* soilDescription(shared::SoilType type) {
    switch (type) {
    case shared::SoilType::StiffClayFreeWater: return "THE SOIL IS A STIFF CLAY BELOW THE WATER TABLE";
    case shared::SoilType::StiffClayNoFreeWater: return "THE SOIL IS A STIFF CLAY ABOVE THE WATER TABLE";
    case shared::SoilType::Sand: return "THE SOIL IS A SAND";
    case shared::SoilType::Silt: return "THE SOIL IS A SILT";
    case shared::SoilType::StrongRock: return "THE LAYER IS ROCK";
    case shared::SoilType::WeakRock: return "THE LAYER IS WEAK ROCK";
    default: return "THE SOIL IS A SOFT CLAY";
    }
}

void writeLayers(fortran::FormattedWriter& out, const UnitLabels& units, double freeHeight, const SoilProfile& p) {
    out.write("(/,/,6X,50\"*\",/,6X,\"*        SOIL LAYERS AND STRENGTH DATA           *\",/,6X,50\"*\")");
    out.write("(/,6X,\"X AT THE SURFACE OF EXCAVATION SIDE     = \",F10.2,A)", {freeHeight, units.length});
    // The I1 field leaves a single digit for the layer count.
    out.write("(/,6X,I1,\" LAYER(S) OF SOIL\")", {static_cast<int>(p.layers.size())});
    int number = 0;
    for (const ProfileLayer& layer : p.layers)
        out.write("(/,6X,\"LAYER\",I3,/,6X,A)", {++number, soilDescription(layer.soilType)});
}

void writeUnitWeights(fortran::FormattedWriter& out, const UnitLabels& units, double freeHeight, const SoilProfile& p) {
    out.write("(/,/,6X,\"DISTRIBUTION OF EFFECTIVE UNIT WEIGHT WITH DEPTH\",/,6X,I2,\" POINTS\",/)",
              {static_cast<int>(p.unitWeight.size())});
    out.write("(13X,\"X,\",A3,7X,\"WEIGHT,\",A)", {units.length, units.unitWeight});
    // The weight is printed in D exponent form, 15 wide with 4 decimals.
    for (const UnitWeightPoint& pt : p.unitWeight) out.write("(F15.4,D15.4)", {freeHeight + pt.x, pt.gamma});
}

void writeStrengths(fortran::FormattedWriter& out, const UnitLabels& units, double freeHeight, const SoilProfile& p) {
    out.write("(/,/,6X,\"DISTRIBUTION OF STRENGTH PARAMETERS WITH DEPTH\",/,6X,I2,\" POINTS\",/)",
              {static_cast<int>(p.strength.size())});
    out.write("(13X,\"X,\",A3,5X,\"S,\",A,2X,\"PHI,DEGREES\",12X,\"E50\")", {units.length, units.pressure});
    for (const StrengthPoint& pt : p.strength) {
        const double depth = freeHeight + pt.x;
        const double c = pt[Strength::Cohesion];
        // Phi is held in radians and converted with kPi, whose value is 3.1416 rather than exact
        // pi.
        const double phiDegrees = pt[Strength::Phi] * 180.0 / kPi;
        const double e50 = pt[Strength::E50];
        // An E50 at or below kNoE50 counts as not given and prints dashes. The A15 field keeps the
        // column as wide as D15.4.
        if (e50 <= kNoE50)
            out.write("(F15.2,D13.4,F13.3,A15)", {depth, c, phiDegrees, "-----"});
        else
            out.write("(F15.2,D13.4,F13.3,D15.4)", {depth, c, phiDegrees, e50});
    }
}

}  // namespace

// The sections always appear in this order: layers, unit weights, strengths.
void writeProfileReport(fortran::FormattedWriter& out, const UnitLabels& units, double freeHeight,
                        const SoilProfile& profile) {
    writeLayers(out, units, freeHeight, profile);
    writeUnitWeights(out, units, freeHeight, profile);
    writeStrengths(out, units, freeHeight, profile);
}

void writeModificationFactors(fortran::FormattedWriter& out, const std::vector<PyModFactor>& factors) {
    // With no factors nothing is written, not even the heading.
    if (factors.empty()) return;
    out.write("(/,/,6X,\"REDUCTION FACTORS FOR CLOSELY-SPACED WALL ELEMENTS\",/,/,"
              "\"      DEPTH     P-FACTOR     Y-FACTOR        \")");
    // Each row is written as depth, p factor, y factor in F7.2, F6.2, F6.2.
    for (const PyModFactor& f : factors) out.write("(F7.2,F6.2,F6.2)", {f.depth, f.pMult, f.yMult});
}

}  // namespace korvex::py
