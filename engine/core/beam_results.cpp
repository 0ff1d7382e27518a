#include "core/beam_results.h"

namespace korvex {
namespace {

double bendingMoment(double ei, const StationArray& y, int i, double h) {
    return ei * (y[i - 1] - 2.0 * y[i] + y[i + 1]) / (h * h);
}

double slopeAt(const StationArray& y, int i, double h) { return (y[i + 1] - y[i - 1]) / (2.0 * h); }

// The couples acting at single stations, each as M / (2h): the moments of the
// LOADS records, then every rotational spring's couple, its stiffness times
// the slope at its station, which the difference equations take exactly like
// an applied moment.
std::vector<ConcentratedMoment> stationCouples(const StationArray& y, const BeamResultsInput& in) {
    std::vector<ConcentratedMoment> couples = in.couples;
    for (int j = -1; j <= y.ni() + 1; ++j) {
        if (in.r[j] != 0) couples.push_back({j, in.r[j] * slopeAt(y, j, in.h) / (2.0 * in.h)});
    }
    return couples;
}

class ResultRows {
public:
    ResultRows(const StationArray& y, const BeamResultsInput& in)
        : y_(y), in_(in), ni_(y.ni()), moments_(y.ni()), couples_(stationCouples(y, in)) {
        // The moments at stations -2 and -1 are taken as zero.
        for (int i = 0; i <= ni_ + 2; ++i) moments_[i] = bendingMoment(in.f[i], y, i, in.h);
    }

    StationResult row(int i) const {
        StationResult r;
        r.station = i;
        r.x = i * in_.h;
        r.deflection = y_[i];
        r.slope = slopeAt(y_, i, in_.h);
        r.moment = isEnd(i) ? endMoment(i) : moments_[i];
        const double before = momentSeenFrom(i, i - 1);
        const double after = momentSeenFrom(i, i + 1);
        r.shear = (after - before) / (2.0 * in_.h);
        r.reaction = (before - 2.0 * moments_[i] + after) / in_.h;
        r.ei = in_.f[i];
        correctForCouples(r);
        if (insideWall(i) && restrainedEnd(i)) r.shear = shearJustInside(i);
        if (i == ni_ + 1 && in_.tip.restrained) r.shear = r.reaction = 0;  // nothing of the wall lies beyond
        return r;
    }

private:
    bool insideWall(int i) const { return i >= 0 && i <= ni_; }
    bool isEnd(int i) const { return i == 0 || i == ni_; }
    bool restrainedEnd(int i) const { return (i == 0 && in_.top.restrained) || (i == ni_ && in_.tip.restrained); }
    double endMoment(int i) const { return bendingMoment(i == 0 ? in_.top.fullEi : in_.tip.fullEi, y_, i, in_.h); }

    // The moment at station j as the differences of row i take it. The table
    // holds half the rigidity at a wall end; at a restrained end that half
    // moment is not the moment of the wall, so a row inside the wall takes
    // the full one, which is the moment just inside the wall there.
    double momentSeenFrom(int i, int j) const {
        return insideWall(i) && restrainedEnd(j) ? endMoment(j) : moments_[j];
    }

    // A couple at a restrained end is already inside the moment just inside
    // the wall there, so only the end's own row is corrected for it.
    bool correctsRow(const ConcentratedMoment& c, int i) const {
        return !(insideWall(i) && restrainedEnd(c.station) && c.station != i);
    }

    void correctForCouples(StationResult& r) const {
        for (const ConcentratedMoment& c : couples_) {
            if (!correctsRow(c, r.station)) continue;
            if (r.station == c.station) {
                r.shear -= c.value;
            } else if (r.station - 1 == c.station) {
                r.shear -= 0.5 * c.value;
                r.reaction += c.value;
            } else if (r.station + 1 == c.station) {
                r.shear -= 0.5 * c.value;
                r.reaction -= c.value;
            }
        }
    }

    // The shear between a restrained end and the station next to it (one-sided
    // difference of the moment), which is the force equilibrium of the wall on
    // the far side of that station. The table moment at the next station is
    // the mean of the moments on its two sides; a couple there makes them
    // differ by the couple.
    double shearJustInside(int end) const {
        const int next = end == 0 ? 1 : ni_ - 1;
        const double step = (momentSeenFrom(end, next) - endMoment(end)) / in_.h;
        double shear = end == 0 ? step : -step;
        for (const ConcentratedMoment& c : couples_) {
            if (c.station == next && correctsRow(c, end)) shear -= c.value;
        }
        return shear;
    }

    const StationArray& y_;
    const BeamResultsInput& in_;
    int ni_;
    StationArray moments_;  // table rigidity x curvature
    std::vector<ConcentratedMoment> couples_;
};

}  // namespace

std::vector<StationResult> beamResults(StationArray& y, const BeamResultsInput& in) {
    const int ni = y.ni();
    y[-2] = 2.0 * y[-1] - y[0];
    y[ni + 2] = 2.0 * y[ni + 1] - y[ni];
    const ResultRows rows(y, in);
    std::vector<StationResult> out;
    for (int i = -1; i <= ni + 1; ++i) out.push_back(rows.row(i));
    return out;
}

}  // namespace korvex
