// Slope, bending moment, shear and net soil reaction from the deflections of
// the last iteration, for stations -1 to NI + 1.
#pragma once

#include "core/station_array.h"
#include "core/station_tables.h"

#include <vector>

namespace korvex {

struct StationResult {
    int station = 0;
    double x = 0;
    double deflection = 0;
    double slope = 0;
    double moment = 0;
    double shear = 0;
    double reaction = 0;  // net soil reaction per station
    double ei = 0;
};

// The top (station 0) or the tip (station NI) of the wall.
struct WallEnd {
    // The wall's full rigidity there, from which the moment reported at the end
    // is taken (the station table holds half of it where the wall ends).
    double fullEi = 0;
    // A deflection or slope is specified there and the wall ends there: the
    // support carries a force (and, for a slope, a moment), so the shear is
    // the one just inside the wall.
    bool restrained = false;
};

struct BeamResultsInput {
    double h = 0;                                   // increment length
    const StationArray& f;                          // station rigidities
    const StationArray& r;                          // rotational spring stiffness
    const std::vector<ConcentratedMoment>& couples;  // moments of the LOADS records
    WallEnd top;
    WallEnd tip;
};

// Extends the deflections linearly past both ends (y(-2), y(NI + 2)), then
// derives the results.
std::vector<StationResult> beamResults(StationArray& y, const BeamResultsInput& in);

}  // namespace korvex
