/*
 * Finds the largest and smallest value of each result quantity, with its depth and problem.
 * ProblemPeaks scans one problem's rows in report units. EnvelopePeaks takes the extremes over the
 * peaks of several problems.
 */
#include "report/result_peaks.h"

#include "framework/unit_tokens.h"

namespace korvex::app {
namespace {

// The graphs show English runs in ft, in-kips and kips; the report's units
// are in and lbs.
struct TReportScale {
    long double depth = 1;
    long double force = 1;
};

TReportScale ScaleOf(UnitSystem units) {
    // For English units, depth is multiplied by 12 and forces by 1000: a moment of 2.5 in-kips
    // reads 2500 lbs-in.
    return units == UnitSystem::English ? TReportScale{12, 1000} : TReportScale{};
}

long double ValueOf(const TResultRow& row, TResultQuantity q, const TReportScale& scale) {
    switch (q) {
    // Deflection is never scaled.
    case TResultQuantity::Deflection: return row.Deflection;
    case TResultQuantity::Moment: return row.Moment * scale.force;
    case TResultQuantity::Shear: return row.Shear * scale.force;
    }
    return 0;
}

}  // namespace

TPeaks ProblemPeaks(const TProblemResults& results, UnitSystem units, int problem) {
    TPeaks peaks{};
    const TReportScale scale = ScaleOf(units);
    for (TResultQuantity q : kResultQuantities) {
        TPeakPair& pair = peaks[static_cast<std::size_t>(q)];
        for (std::size_t j = 0; j < results.Rows.size(); ++j) {
            const TPeak at{ValueOf(results.Rows[j], q, scale), results.Rows[j].Depth * scale.depth, problem};
            // The first row seeds both extremes. Later rows replace them only on strictly larger
            // or smaller values, so among ties the first row in order keeps the peak.
            if (j == 0 || at.Value > pair.Largest.Value) pair.Largest = at;
            if (j == 0 || at.Value < pair.Smallest.Value) pair.Smallest = at;
        }
        // With no rows, both peaks keep their zeroed values, and only the problem index is set.
        if (results.Rows.empty()) pair.Largest.Problem = pair.Smallest.Problem = problem;
    }
    return peaks;
}

TPeaks EnvelopePeaks(const std::vector<TPeaks>& problems) {
    TPeaks envelope{};
    // k runs over problems and q over quantities; empty input returns the zeroed envelope.
    for (std::size_t k = 0; k < problems.size(); ++k)
        for (std::size_t q = 0; q < envelope.size(); ++q) {
            const TPeakPair& pair = problems[k][q];
            // Problem 0 seeds the envelope, and ties keep the earlier problem, as with rows above.
            if (k == 0 || pair.Largest.Value > envelope[q].Largest.Value) envelope[q].Largest = pair.Largest;
            if (k == 0 || pair.Smallest.Value < envelope[q].Smallest.Value) envelope[q].Smallest = pair.Smallest;
        }
    return envelope;
}

}  // namespace korvex::app
