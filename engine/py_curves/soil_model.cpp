/*
 * Holds the parts of the soil-model interface that models share: the inherited clay
 * active-pressure offset, the step that turns a raw branch into the written points, the side and
 * Y/P report headings, and the error that ends a run when an input value leaves a curve undefined.
 */
#include "py_curves/soil_model.h"

#include "core/data_error.h"

namespace korvex::py {

double SoilModel::activeOffset(const CurveSite& s) const {
    return clayActiveOffset(s.b, s.c, s.excavationOverburden, s.earthLoad, s.ratio);
}

BranchPoints applyModifiers(const BranchPoints& raw, Multipliers m, double offset, Side side) {
    // The offset lowers p on the excavation side and raises it on the backfill side. For example,
    // raw p 100 with pm 0.8 and offset 5 gives 75 and 85.
    const double pa = side == Side::Excavation ? -offset : offset;
    BranchPoints out{};
    for (size_t k = 0; k < raw.size(); ++k) out[k] = {m.y * raw[k].y, m.p * raw[k].p + pa};
    return out;
}

void writeSideLine(fortran::FormattedWriter& out, Side side) {
    out.write("(/,6X,A)", {side == Side::Excavation ? "AT THE EXCAVATION SIDE" : "AT THE BACKFILL SIDE"});
}

void writeDeflectionResistanceHeading(BranchReport r) {
    r.out.write("(/,36X,\"Y\",19X,\"P\",/,33X,A3,12X,A)", {r.units.length, r.units.forcePerLength});
}

void undefinedCurve(const CurveSite& site, const char* what, double value) {
    throw DataError("ERROR -- SOIL LAYER " + std::to_string(site.layerNumber) + " BELOW THE EXCAVATION: " + what +
                    " =" + fortran::formatE(value, 10, 3) + " AT X =" + fortran::formatF(site.x, 10, 2) +
                    " LEAVES ITS P-Y CURVE UNDEFINED");
}

}  // namespace korvex::py
