/*
 * Fills the per-station tables from the SECTION, LOADS, SPRINGS and TIEBACK records, in that
 * order, echoing each record as a stiffness line just before it is spread. Each record kind has
 * its own DistributionRule over a fixed set of tables; the LOADS and SPRINGS rules both write
 * transverseLoad. Loads, springs and tiebacks may also set the carried top and bottom support
 * depths.
 */
#include "core/station_tables.h"

#include "core/distribution_rule.h"

namespace korvex {
namespace {

// Only code 2 is linear; the echo shows the code less one.
bool isLinear(int interpolation) { return interpolation == 2; }

void spreadSections(const ProblemInput& input, StationTables& tables, InputEcho& echo) {
    if (input.sections.empty()) echo.noSectionRecords();
    DistributionRule rule({&tables.ei}, "SECTION", &tables.eiEndHalves);
    for (const SectionRecord& rec : input.sections) {
        // Echoed before apply, so previousLinear() still describes the record before this one when
        // the span layout is chosen.
        echo.stiffnessLine(spanLayout(rule.previousLinear(), isLinear(rec.interpolation)), rec.from, rec.to,
                           rec.interpolation - 1, {rec.ei, 0, 0, 0, 0, 0});
        rule.apply(rec.from, rec.to, isLinear(rec.interpolation), {rec.ei});
    }
}

void spreadLoads(const ProblemInput& input, StationTables& tables, InputEcho& echo, CarriedState& carried) {
    DistributionRule rule({&tables.transverseLoad, &tables.couple, &tables.axialLoad}, "LOADS");
    const double dx = input.wall.dx;
    for (size_t k = 0; k < input.loads.size(); ++k) {
        const LoadRecord& rec = input.loads[k];
        echo.stiffnessLine(spanLayout(rule.previousLinear(), isLinear(rec.interpolation)), rec.from, rec.to,
                           rec.interpolation - 1,
                           {tables.ei.valueOr0(rec.from), rec.lateralLoad, 0, rec.moment, 0, rec.axialLoad});
        // The axial load goes in with its sign reversed, as the header states for axialLoad.
        rule.apply(rec.from, rec.to, isLinear(rec.interpolation), {rec.lateralLoad, rec.moment, -rec.axialLoad});
        // For example, a moment of 120 with dx 6 is kept as 10 at the from-station.
        if (rec.moment != 0) tables.moments.push_back({rec.from, rec.moment / (2.0 * dx)});
        // Only a record at a single station marks a support; the first such record sets the top
        // depth and the last the bottom, and one record can set both.
        if (rec.from != rec.to) continue;
        if (k == 0) carried.topSupportDepth = rec.from * dx;
        if (k + 1 == input.loads.size()) carried.bottomSupportDepth = rec.from * dx;
    }
}

// Springs and tiebacks form one sequence; a record at a single station marks
// a support: the first of them the top one, the last spring or the last of all
// the bottom one.
void spreadSpringsAndTiebacks(const ProblemInput& input, StationTables& tables, InputEcho& echo,
                              CarriedState& carried) {
    DistributionRule rule({&tables.springStiffness, &tables.rotationalStiffness, &tables.transverseLoad}, "SPRINGS");
    const double dx = input.wall.dx;
    // Tiebacks are numbered after the springs in one count, so k == 0 and k + 1 == total refer to
    // the combined sequence.
    const size_t total = input.springs.size() + input.tiebacks.size();
    auto markSupport = [&](size_t k, int station, bool lastSpring) {
        if (k == 0) carried.topSupportDepth = station * dx;
        // A later tieback overwrites the last spring's bottom depth: with two springs and one
        // tieback, k = 1 sets it, then k = 2 sets it again.
        if (lastSpring || k + 1 == total) carried.bottomSupportDepth = station * dx;
    };
    for (size_t k = 0; k < input.springs.size(); ++k) {
        const SpringRecord& rec = input.springs[k];
        echo.stiffnessLine(spanLayout(rule.previousLinear(), isLinear(rec.interpolation)), rec.from, rec.to,
                           rec.interpolation - 1,
                           {tables.ei.valueOr0(rec.from), 0, rec.kLateral, 0, rec.kRotational, 0});
        rule.apply(rec.from, rec.to, isLinear(rec.interpolation), {rec.kLateral, rec.kRotational, 0});
        if (rec.from == rec.to) markSupport(k, rec.from, k + 1 == input.springs.size());
    }
    for (size_t n = 0; n < input.tiebacks.size(); ++n) {
        // The number is 1-based for its error message; makeTieback throws DataError for a zero
        // length, spacing or width, or an unbounded result.
        const Tieback tb = makeTieback(input.tiebacks[n], static_cast<int>(n) + 1, dx, input.wall.wa);
        echo.stiffnessLine(spanLayout(rule.previousLinear(), false), tb.station, tb.station, 0,
                           {tables.ei.valueOr0(tb.station), tb.load, tb.stiffness, 0, 0, 0});
        // The tieback's stiffness acts as a lateral spring and its prestress force as a transverse
        // load at its station.
        rule.apply(tb.station, tb.station, false, {tb.stiffness, 0, tb.load});
        tables.tiebacks.push_back(tb);
        // A tieback is always a single station, so it always marks a support.
        markSupport(input.springs.size() + n, tb.station, false);
    }
}

}  // namespace

StationTables buildStationTables(const ProblemInput& input, InputEcho& echo, CarriedState& carried) {
    // Sections are spread first because the load and spring echo lines read EI at their
    // from-station. Springs come after loads so their support depths override those the loads set.
    StationTables tables(input.wall.ni);
    echo.stiffnessHeading();
    spreadSections(input, tables, echo);
    spreadLoads(input, tables, echo, carried);
    spreadSpringsAndTiebacks(input, tables, echo, carried);
    return tables;
}

// Stations NI + 1 and NI + 2 are read, but only NI + 1 for the transverse load and the lateral
// spring stiffness; they stay zero unless a record put a value there.
double dataBeyondTip(const StationTables& t) {
    const int n = t.ei.ni();
    return t.ei[n + 1] + t.ei[n + 2] + t.transverseLoad[n + 1] + t.springStiffness[n + 1] + t.couple[n + 1] +
           t.couple[n + 2] + t.rotationalStiffness[n + 1] + t.rotationalStiffness[n + 2] + t.axialLoad[n + 1] +
           t.axialLoad[n + 2];
}

}  // namespace korvex
