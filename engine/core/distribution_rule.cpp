/*
 * Adds each record's values into every table at a range of stations, either as a constant over one
 * record's range or as a linear run between consecutive linear records. The tables are per-station
 * sums whose span ends take half weight, and an optional table of end halves gets back the halves
 * taken at station 0 or at its last station.
 */
#include "core/distribution_rule.h"

#include "core/data_error.h"
#include "core/data_messages.h"

#include <utility>

namespace korvex {

DistributionRule::DistributionRule(std::vector<StationArray*> tables, const char* recordKind, StationArray* endHalves)
    : tables_(std::move(tables)), recordKind_(recordKind), endHalves_(endHalves) {}

// Linear records chain: each one closes the span opened by the one before and opens the next at
// its own station. Any other record that follows a non-linear record spreads its one set of values
// from `from` to `to`.
void DistributionRule::apply(int from, int to, bool linear, const std::vector<double>& values) {
    if (!previousLinear_ && !linear) {
        spread(from, values, to, values);
    } else if (!previousLinear_) {
        spanStart_ = from;
        spanStartValues_ = values;
    } else {
        spread(spanStart_, spanStartValues_, to, values);
        spanStart_ = to;
        spanStartValues_ = values;
    }
    previousLinear_ = linear;
}

void DistributionRule::checkStation(int station) const {
    if (!tables_.front()->holds(station)) throw DataError(messages::stationOutsideWall(recordKind_, station));
}

// Values are interpolated from u at a to w at b, and half of each end value is then taken off.
// Example: a=2, b=4, u=10, w=20 adds 10, 15, 20, then 5 and 10 are taken off, leaving 5, 15, 10.
// Entry v of u and w belongs to table v.
void DistributionRule::spread(int a, const std::vector<double>& u, int b, const std::vector<double>& w) {
    if (b < a) throw DataError(messages::kStationsNotInOrder);
    checkStation(a);
    checkStation(b);
    for (size_t v = 0; v < tables_.size(); ++v) {
        StationArray& table = *tables_[v];
        for (int i = a; i <= b; ++i) {
            table[i] += b == a ? u[v] : u[v] + (w[v] - u[v]) * (i - a) / (b - a);
        }
        // A single station (b == a) keeps its full value, with no halves taken.
        if (b > a) {
            table[a] += -0.5 * u[v];
            table[b] += -0.5 * w[v];
        }
    }
    addEndHalves(a, u, b, w);
}

// Only the first value of each end feeds the end-halves table.
void DistributionRule::addEndHalves(int a, const std::vector<double>& u, int b, const std::vector<double>& w) {
    if (!endHalves_ || b == a) return;
    // Any span that starts at the top or ends at the tip took half there,
    // wherever its other end lies (above the top or beyond the tip).
    const int tip = endHalves_->ni();
    if (a == 0) (*endHalves_)[0] += 0.5 * u.front();
    if (b == tip) (*endHalves_)[tip] += 0.5 * w.front();
}

}  // namespace korvex
