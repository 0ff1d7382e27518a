// The governing values: over the wall's stations, in the report's units
// (the graphs hold English runs in ft, in-kips and kips), and their
// envelope over the problems with the problem of each.
#include "framework/unit_tokens.h"
#include "report/result_peaks.h"

#include <gtest/gtest.h>

namespace korvex::app {
namespace {

// Rows of depth, deflection, moment and shear as the graphs hold them.
TProblemResults Rows(std::initializer_list<std::array<long double, 4>> rows) {
    TProblemResults results;
    for (const auto& r : rows) results.Rows.push_back({r[0], r[1], r[2], r[3], 0});
    return results;
}

TEST(ResultPeaksTest, LargestAndSmallestOfEachQuantityWithTheirDepths) {
    const TProblemResults results = Rows({{0, 1.5, 0, 0}, {1, 0.5, 12, -3}, {2, -0.25, -4, 2}, {3, -0.25, 0, 0}});
    const struct {
        UnitSystem units;
        long double depthScale;
        long double forceScale;
    } systems[] = {{UnitSystem::SI, 1, 1}, {UnitSystem::English, 12, 1000}, {UnitSystem::Other, 1, 1}};
    for (const auto& system : systems) {
        SCOPED_TRACE(static_cast<int>(system.units));
        const TPeaks peaks = ProblemPeaks(results, system.units, 4);
        const TPeakPair& deflection = PeaksOf(peaks, TResultQuantity::Deflection);
        EXPECT_EQ(deflection.Largest.Value, 1.5L);
        EXPECT_EQ(deflection.Largest.Depth, 0);
        // The first of equal values stands for them.
        EXPECT_EQ(deflection.Smallest.Value, -0.25L);
        EXPECT_EQ(deflection.Smallest.Depth, 2 * system.depthScale);
        const TPeakPair& moment = PeaksOf(peaks, TResultQuantity::Moment);
        EXPECT_EQ(moment.Largest.Value, 12 * system.forceScale);
        EXPECT_EQ(moment.Largest.Depth, 1 * system.depthScale);
        EXPECT_EQ(moment.Smallest.Value, -4 * system.forceScale);
        const TPeakPair& shear = PeaksOf(peaks, TResultQuantity::Shear);
        EXPECT_EQ(shear.Smallest.Value, -3 * system.forceScale);
        EXPECT_EQ(shear.Largest.Problem, 4);
    }
}

TEST(ResultPeaksTest, EnvelopeNamesTheProblemOfEachPeak) {
    const TPeaks first = ProblemPeaks(Rows({{0, 1, 5, -2}, {1, 0, -1, 1}}), UnitSystem::SI, 0);
    const TPeaks second = ProblemPeaks(Rows({{0, 1, 2, -7}, {1, -3, -1, 0}}), UnitSystem::SI, 1);
    const TPeaks envelope = EnvelopePeaks({first, second});
    const TPeakPair& deflection = PeaksOf(envelope, TResultQuantity::Deflection);
    EXPECT_EQ(deflection.Largest.Problem, 0);  // a tie stays with the first problem
    EXPECT_EQ(deflection.Smallest.Value, -3);
    EXPECT_EQ(deflection.Smallest.Problem, 1);
    EXPECT_EQ(PeaksOf(envelope, TResultQuantity::Moment).Largest.Problem, 0);
    EXPECT_EQ(PeaksOf(envelope, TResultQuantity::Moment).Smallest.Problem, 0);  // -1 in both, first wins
    EXPECT_EQ(PeaksOf(envelope, TResultQuantity::Shear).Smallest.Value, -7);
    EXPECT_EQ(PeaksOf(envelope, TResultQuantity::Shear).Smallest.Problem, 1);
}

}  // namespace
}  // namespace korvex::app
