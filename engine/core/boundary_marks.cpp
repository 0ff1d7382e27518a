/*
 * Checks the restraint records and turns them into per-station boundary marks, stored at index
 * station + 3 for stations -3 to NI + 3. Each restraint's deflection and slope values are kept in
 * input order.
 */
#include "core/boundary_marks.h"

#include "core/data_error.h"
#include "core/data_messages.h"

namespace korvex {
namespace {

void checkRestraints(const std::vector<Restraint>& restraints, int ni) {
    if (restraints.size() > kMaxRestraints) throw StorageExceeded("RESTRAINTS", kMaxRestraints);
    int previous = -1;
    for (const Restraint& r : restraints) {
        // Equal stations pass; only a decrease stops the run.
        if (r.station < previous) throw DataError(messages::kStationsNotInOrder);
        // The station after a slope station must lie within the tables.
        if (r.station > ni + 2) throw DataError(messages::stationOutsideWall("RESTRAINT", r.station));
        previous = r.station;
    }
}

}  // namespace

BoundaryConditions makeBoundaryConditions(const std::vector<Restraint>& restraints, int ni) {
    checkRestraints(restraints, ni);
    BoundaryConditions bc;
    bc.ni = ni;
    bc.marks.assign(static_cast<size_t>(ni + 7), kFree);
    auto set = [&](int station, int mark) { bc.marks[static_cast<size_t>(station + 3)] = mark; };
    for (const Restraint& r : restraints) {
        bc.deflections.push_back(r.deflection);
        bc.slopes.push_back(r.slope);
        // Codes up to 1 mark only the station itself. Higher codes mark the stations on either
        // side, and codes of 3 or more mark the station as well; a later restraint overwrites an
        // earlier mark at the same index.
        if (r.caseCode <= 1) {
            set(r.station, kDeflection);
            continue;
        }
        set(r.station - 1, kBeforeSlope);
        set(r.station + 1, kAfterSlope);
        if (r.caseCode >= 3) set(r.station, kSlopeDeflection);
    }
    return bc;
}

}  // namespace korvex
