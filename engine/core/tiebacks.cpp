#include "core/tiebacks.h"

#include "core/data_error.h"
#include "core/single_precision.h"
#include "core/station_array.h"

#include <cmath>
#include <string>

namespace korvex {

Tieback makeTieback(const TiebackRecord& record, int number, double dx, double wa) {
    if (record.unbondedLength == 0 || record.spacing == 0 || wa == 0) {
        throw DataError("ERROR -- TIEBACK " + std::to_string(number) +
                        ": UNBONDED LENGTH, SPACING AND WIDTH WA MUST NOT BE ZERO");
    }
    Tieback t;
    t.record = record;
    t.station = nearestStation(record.depth, dx);
    t.cosAngle = std::cos(record.angle * nearestFloat(3.1416f) / 180.0);
    // An axial member: a horizontal movement y stretches it by y cos(angle) and
    // the horizontal part of the force that follows is cos(angle) of that.
    t.stiffness = record.area * record.modulus * t.cosAngle * t.cosAngle / (record.unbondedLength * record.spacing / wa);
    t.load = -(wa / record.spacing) * t.cosAngle * record.prestress;
    // A length or spacing too small for its quotient (1E-320) gives a spring
    // no number can hold, and a force no report field can show.
    if (!std::isfinite(t.stiffness) || !std::isfinite(t.load)) {
        throw DataError("ERROR -- TIEBACK " + std::to_string(number) +
                        ": STIFFNESS OR PRESTRESS BEYOND RANGE; UNBONDED LENGTH, SPACING OR WIDTH WA TOO SMALL");
    }
    return t;
}

TiebackForces tiebackForces(const Tieback& tieback, double y, double wa) {
    TiebackForces f;
    f.horizontalPerStation = tieback.load - y * tieback.stiffness;
    f.perStation = f.horizontalPerStation / tieback.cosAngle;
    f.perTieback = f.perStation * tieback.record.spacing / wa;
    return f;
}

}  // namespace korvex
