// The design checks of one analysed problem: the embedment by limit
// equilibrium, the passive resistance the p-y solution mobilises with the
// movement of the toe, and, when the design data give them, the bending
// utilisation of the wall and the tieback forces against their capacities.
#pragma once

#include "core/analysis_model.h"
#include "core/beam_results.h"
#include "core/curve_table.h"
#include "core/tiebacks.h"
#include "design/design_data.h"
#include "design/limit_equilibrium.h"
#include "design/passive_mobilisation.h"

#include <optional>
#include <string>
#include <vector>

namespace korvex::design {

struct SectionCheck {
    double moment = 0;  // largest in magnitude
    double depth = 0;
    double yieldMoment = 0;
    double utilisation() const { return std::abs(moment) / yieldMoment; }
};

struct AnchorCheck {
    int row = 0;  // 1-based, in the order of the data file
    double depth = 0;
    double force = 0;  // per tieback
    double capacity = 0;
    double utilisation() const { return std::abs(force) / capacity; }
};

// The worst outcome of a problem's checks, from the best to the worst; or
// that no check could be made (no soil, no design data), or that the design
// data could not be used.
enum class Verdict { ChecksMet, Flagged, Exceeded, NotStable, NothingToCheck, NotChecked };

struct DesignChecks {
    std::string fault;  // design data that could not be used: no checks are made
    double targetFactor = 1.5;
    PressureTheory theory = PressureTheory::Rankine;
    std::optional<EmbedmentCheck> embedment;              // none without soil layers below the excavation
    std::optional<PassiveMobilisation> mobilisation;      // none without soil curves below the excavation
    std::optional<SectionCheck> section;                  // none without a yield moment
    std::vector<AnchorCheck> anchors;                     // rows with a capacity

    bool belowTarget() const;
    Verdict verdict() const;
};

struct AnalysedProblem {
    const ProblemInput& input;
    const std::vector<SoilCurve>& curves;
    const StationArray& y;
    const std::vector<StationResult>& rows;  // stations -1 .. NI + 1
    const std::vector<Tieback>& tiebacks;
};

DesignChecks designChecks(const AnalysedProblem& problem, const DesignDataReading& design);

}  // namespace korvex::design
