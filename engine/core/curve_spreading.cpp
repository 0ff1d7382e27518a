/*
 * Spreads linearised soil curves over the station loads and stiffnesses. add() walks the curves in
 * order and decides which pairs form spans. Spreader evaluates both curves' lines at each
 * station's deflection, blends them by the station's fraction of the span, and adds the result to
 * qw and sw. It reuses per-station segment guesses that SoilCurveSpreading keeps between
 * iterations.
 */
#include "core/curve_spreading.h"

#include "core/data_error.h"
#include "core/data_messages.h"

#include <algorithm>

namespace korvex {
namespace {

class Spreader {
public:
    Spreader(const StationArray& y, StationArray& qw, StationArray& sw, const CurveSpreadOptions& options,
             std::vector<std::size_t>& guesses)
        : y_(y), qw_(qw), sw_(sw), options_(options), guesses_(guesses) {}

    bool offCurve = false;

    // The stations a to b share the lines of the start and end curves; a curve
    // alone acts at its own station (start == end, a == b).
    void span(const CurveLineFinder& start, const CurveLineFinder& end) {
        const int a = start.curve().station;
        const int b0 = end.curve().station;
        const int ni = y_.ni();
        // A lone curve is skipped only when it lies beyond NI. A span that starts at NI or deeper
        // is skipped, and a span that reaches past NI is cut at NI.
        if (a == b0 ? a > ni : a >= ni) return;
        const int b = std::min(b0, ni);
        Share atA, atB;
        for (int i = a; i <= b; ++i) {
            const double t = a == b0 ? 0.0 : static_cast<double>(i - a) / (b0 - a);
            const Share s = share(start, end, i, t);
            add(i, s, 1.0);
            if (i == a) atA = s;
            if (i == b) atB = s;
        }
        // The end stations get half weight, so that two spans meeting at a station add one full
        // share there. For curves at 4 and 8, station 4 gets half the start line from this span,
        // and station 6 gets the mean of both lines.
        if (b > a) {
            add(a, atA, -0.5);
            add(b, atB, -0.5);
        }
    }

private:
    struct Share {
        double load = 0;
        double stiffness = 0;
    };

    Share share(const CurveLineFinder& start, const CurveLineFinder& end, int station, double t) {
        const double y = y_[station];
        std::size_t* const guesses = &guesses_[2 * static_cast<std::size_t>(station - y_.first())];
        const CurveLine s = start.at(y, guesses[0]);
        const CurveLine e = end.at(y, guesses[1]);
        offCurve = offCurve || s.offCurve || e.offCurve;
        return {s.p0 + t * (e.p0 - s.p0), s.ks + t * (e.ks - s.ks)};
    }

    void add(int station, const Share& s, double factor) {
        if (station != options_.excavationStation) qw_[station] += factor * s.load;
        sw_[station] += factor * s.stiffness;
    }

    const StationArray& y_;
    StationArray& qw_;
    StationArray& sw_;
    const CurveSpreadOptions& options_;
    std::vector<std::size_t>& guesses_;
};

}  // namespace

SoilCurveSpreading::SoilCurveSpreading(const std::vector<SoilCurve>& curves) {
    curves_.reserve(curves.size());
    for (const SoilCurve& c : curves) curves_.emplace_back(c);
}

bool SoilCurveSpreading::add(const StationArray& y, StationArray& qw, StationArray& sw,
                             const CurveSpreadOptions& options) {
    segmentGuesses_.resize(2 * y.values().size());
    Spreader spreader(y, qw, sw, options, segmentGuesses_);
    const CurveLineFinder* start = nullptr;
    bool previousInterpolates = false;
    for (const CurveLineFinder& lines : curves_) {
        const SoilCurve& c = lines.curve();
        // A curve that follows a non-interpolating one starts afresh. An interpolating curve adds
        // loads only through a span to a later curve.
        if (!previousInterpolates) {
            start = &lines;
            if (!c.interpolate) spreader.span(lines, lines);
        } else if (c.station < start->curve().station) {
            throw DataError(messages::kStationsNotInOrder);
        } else if (c.station > start->curve().station) {
            spreader.span(*start, lines);
            if (c.interpolate) start = &lines;
        }
        previousInterpolates = c.interpolate;
    }
    return spreader.offCurve;
}

}  // namespace korvex
