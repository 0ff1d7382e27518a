// The soil curves acting on the stations in one iteration: each curve is
// linearised at the deflection of the station it loads, and an interpolating
// curve shares its line with the next curve over the stations between them.
#pragma once

#include "core/curve_table.h"
#include "core/station_array.h"

#include <vector>

namespace korvex {

struct CurveSpreadOptions {
    // Station at the excavation level when the earth pressure is generated: it
    // receives the curves' stiffness but not their loads. -1 when none.
    int excavationStation = -1;
};

// The soil curves of a problem, each prepared once for the search of its
// segments, spread over the stations at every iteration. Each station keeps
// the segments its deflection lay on, as the guess for the next iteration.
class SoilCurveSpreading {
public:
    explicit SoilCurveSpreading(const std::vector<SoilCurve>& curves);

    // Adds the curves' loads to qw and stiffnesses to sw at the deflections y.
    // Returns whether a deflection lay off a curve. Throws DataError when an
    // interpolating curve is followed by one at a shallower station.
    bool add(const StationArray& y, StationArray& qw, StationArray& sw, const CurveSpreadOptions& options);

private:
    std::vector<CurveLineFinder> curves_;
    std::vector<std::size_t> segmentGuesses_;  // two per station: on the start and on the end curve of its span
};

}  // namespace korvex
