/*
 * Runs the design checks of one analysed problem. A fault in the design data stops all checks;
 * otherwise the embedment, passive mobilisation, section bending and anchor checks are made
 * independently, each left out when its data are missing. verdict() then ranks the outcomes from
 * worst down.
 */
#include "design/design_checks.h"

#include <algorithm>

namespace korvex::design {
namespace {

std::optional<EmbedmentCheck> embedmentCheck(const ProblemInput& input, const DesignData& data) {
    const LateralPressure pressure(input, data);
    // The negated test also rejects a NaN free height; the wall must reach below the excavation
    // level.
    if (pressure.empty() || !(pressure.freeHeight() > 0) || input.wall.length() <= pressure.freeHeight())
        return std::nullopt;
    std::optional<double> upperTieback;
    // Seeding min with the tieback's own depth yields the shallowest depth; with no tiebacks it
    // stays empty.
    for (const TiebackRecord& t : input.tiebacks)
        upperTieback = std::min(upperTieback.value_or(t.depth), t.depth);
    return checkEmbedment(pressure, input.wall.length(), upperTieback, data.targetFactor);
}

std::optional<SectionCheck> sectionCheck(const std::vector<StationResult>& rows, int ni, const DesignData& data) {
    const std::optional<double> yield = data.wallYieldMoment();
    if (!yield) return std::nullopt;
    SectionCheck check;
    check.yieldMoment = *yield;
    for (const StationResult& r : rows) {
        // Rows run from station -1 to NI + 1, so the rows outside the wall are skipped. Only a
        // strictly larger magnitude replaces the current one, so on a tie the shallower row stays;
        // if all moments are zero, moment and depth stay 0.
        if (r.station < 0 || r.station > ni || std::abs(r.moment) <= std::abs(check.moment)) continue;
        check.moment = r.moment;
        check.depth = r.x;
    }
    return check;
}

std::vector<AnchorCheck> anchorChecks(const AnalysedProblem& p, const DesignData& data) {
    std::vector<AnchorCheck> checks;
    for (size_t k = 0; k < p.tiebacks.size(); ++k) {
        const std::optional<double> capacity = data.anchorCapacity(k);
        // Rows without a capacity are skipped, but k + 1 keeps the row number of the data file.
        if (!capacity) continue;
        const Tieback& tb = p.tiebacks[k];
        // The force comes from the deflection at the tieback's station, zero if the table does not
        // hold it.
        const double force = tiebackForces(tb, p.y.valueOr0(tb.station), p.input.wall.wa).perTieback;
        checks.push_back({static_cast<int>(k + 1), tb.record.depth, force, *capacity});
    }
    return checks;
}

}  // namespace

bool DesignChecks::belowTarget() const {
    // False when there is no embedment check, or no factor because no passive resistance is called
    // on.
    return embedment && embedment->factor && *embedment->factor < targetFactor;
}

Verdict DesignChecks::verdict() const {
    // Checks run from the worst outcome down, so a fault outranks everything and instability
    // outranks an exceeded capacity; a utilisation of exactly 1 is not exceeded.
    if (!fault.empty()) return Verdict::NotChecked;
    if (!embedment && !mobilisation && !section && anchors.empty()) return Verdict::NothingToCheck;
    if (embedment && !embedment->stable()) return Verdict::NotStable;
    const bool exceeded = (section && section->utilisation() > 1) ||
                          std::any_of(anchors.begin(), anchors.end(), [](const AnchorCheck& a) { return a.utilisation() > 1; });
    if (exceeded) return Verdict::Exceeded;
    const bool flagged = belowTarget() || (mobilisation && (mobilisation->mostlyAtUltimate() || mobilisation->toeMoves()));
    return flagged ? Verdict::Flagged : Verdict::ChecksMet;
}

DesignChecks designChecks(const AnalysedProblem& p, const DesignDataReading& design) {
    DesignChecks checks;
    checks.fault = design.fault;
    if (!checks.fault.empty()) return checks;
    const DesignData& data = design.data;
    checks.targetFactor = data.targetFactor;
    checks.theory = data.theory;
    checks.embedment = embedmentCheck(p.input, data);
    const PassiveMobilisation m =
        passiveMobilisation(p.curves, p.y, p.input.wall.dx, p.input.wall.freeHeight);
    // Kept only when at least one station lies below the excavation.
    if (m.stationsBelow > 0) checks.mobilisation = m;
    checks.section = sectionCheck(p.rows, p.input.wall.ni, data);
    checks.anchors = anchorChecks(p, data);
    return checks;
}

}  // namespace korvex::design
