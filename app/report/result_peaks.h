// The governing values of a run: the largest and the smallest deflection,
// moment and shear of every problem with the depth where each occurs, taken
// over the wall's stations 0 to NI as the graphs hold them, and their
// envelope over the stages (or the short-term and long-term problems).
// Values are in the units of the engine's report: in and lbs, m and kN.
#pragma once

#include "framework/unit_tokens.h"
#include "graphics/problem_results.h"

#include <array>
#include <vector>

namespace korvex::app {

enum class TResultQuantity { Deflection = 0, Moment = 1, Shear = 2 };
constexpr std::array<TResultQuantity, 3> kResultQuantities{TResultQuantity::Deflection, TResultQuantity::Moment,
                                                           TResultQuantity::Shear};

struct TPeak {
    long double Value = 0;
    long double Depth = 0;
    int Problem = 0;  // position of the problem in the run
};

struct TPeakPair {
    TPeak Largest;
    TPeak Smallest;
};

using TPeaks = std::array<TPeakPair, 3>;  // by TResultQuantity

inline const TPeakPair& PeaksOf(const TPeaks& peaks, TResultQuantity q) { return peaks[static_cast<std::size_t>(q)]; }

// The peaks of one problem's rows; a problem without rows has zero peaks.
TPeaks ProblemPeaks(const TProblemResults& results, UnitSystem units, int problem);

// The largest of the largest and the smallest of the smallest values over
// the problems, each with its depth and problem; the first problem wins a tie.
TPeaks EnvelopePeaks(const std::vector<TPeaks>& problems);

}  // namespace korvex::app
