/*
 * Checks a saved project before a run and returns the text of the first warning, or none.
 * CheckInput runs four checks in a fixed order: capacities, wall-stiffness nodes, backfill slope
 * against friction, and soil depth against wall depth. It stops at the first one that returns a
 * message. None of the checks changes the project, and the messages use '\r' to break lines.
 */
#include "project/input_check.h"

#include "framework/number_text.h"
#include "framework/unit_tokens.h"
#include "project/capacity_check.h"
#include "project/program_data.h"

#include "korvex_shared.h"

namespace korvex::app {

namespace {

using korvex::shared::SoilType;

// Every row of the Sections table must name From and To nodes no higher than Increments. From is
// tested first, so a row with both too high reports its Initial Node. For example, with Increments
// 40, row 3 holding To = 45 gives "End Node, 45 in row 3 … defined, 40."
std::optional<QString> CheckWallStiffness(TProgramData& p) {
    TGridTable& table = p.Tables().Sections();
    const QString tail = QStringLiteral(" in row %1 of Wall Stiffness definition\ris greater than number of nodes "
                                        "defined, %2.\rPlease check on Wall Properties Windows and Wall Stiffness Table");
    for (int row = 0; row < table.RowCount(); ++row) {
        const int from = table.Cell(TSectionColumn::From, row).AsInteger();
        const int to = table.Cell(TSectionColumn::To, row).AsInteger();
        if (from > p.Increments)
            return QStringLiteral("Initial Node, %1").arg(from) + tail.arg(row + 1).arg(p.Increments);
        if (to > p.Increments) return QStringLiteral("End Node, %1").arg(to) + tail.arg(row + 1).arg(p.Increments);
    }
    return std::nullopt;
}

// The friction angle is the value at the top of the layer.
std::optional<QString> CheckBackfillSlope(TProgramData& p) {
    // A level backfill, or a slope of zero or less, passes without looking at the layers.
    if (p.BackfillSlope <= 0) return std::nullopt;
    TGridTable& layers = p.Tables().SoilLayers();
    const QString beta = FormatReal15(p.BackfillSlope);
    for (int row = 0; row < layers.RowCount(); ++row) {
        const int type = layers.Cell(TSoilLayerColumn::Type, row).AsInteger();
        const TGridTable* parameters = layers.Cell(TSoilLayerColumn::Parameters, row).AsTable();
        // Layers without a parameter table, or with an empty one, are skipped rather than failed.
        if (!parameters || parameters->RowCount() == 0) continue;
        // One read of the Friction column serves both sand and silt, because the assertion ties
        // the two tables to the same column; row 0 is the top of the layer.
        static_assert(int{TSandColumn::Friction} == int{TSiltColumn::Friction});
        const long double phi = parameters->Cell(TSandColumn::Friction, 0).AsFloat();
        // Only a slope strictly greater than phi fails. A slope of 30 against phi 30 passes, and
        // against phi 28 it fails.
        if (phi >= p.BackfillSlope) continue;
        const QString angle = FormatReal15(phi);
        // Any other soil type with a low friction angle falls through to the next row without a
        // warning.
        if (type == static_cast<int>(SoilType::Sand))
            return QStringLiteral("Slope of the Backfill: %1 deg.\ris greater than friction angle, %2 deg.,\rin layer "
                                  "%3\rPlease check on Wall Configuration and Soil Layers Windows")
                .arg(beta, angle).arg(row + 1);
        if (type == static_cast<int>(SoilType::Silt))
            return QStringLiteral("Slope of the Backfill: %1\ris greater than friction angle, %2,\rin layer %3\rPlease "
                                  "check Soil Layers")
                .arg(beta, angle).arg(row + 1);
    }
    return std::nullopt;
}

std::optional<QString> CheckSoilDepth(TProgramData& p) {
    TGridTable& layers = p.Tables().SoilLayers();
    // Soil depth matters only when earth pressure is generated or p-y generation is on, and only
    // when there are layers to compare.
    if (!(p.GeneratedEarthPressure() || p.GeneratePY) || layers.RowCount() == 0) return std::nullopt;
    const bool english = p.Units == UnitSystem::English;
    // Under English units the wall depth is in inches and is divided by 12 into feet; under SI it
    // stays in metres. For example, 40 increments × 6 in = 240 in, which gives 20 ft.
    const long double wall = p.Increments * p.IncrementLength / (english ? 12 : 1);
    // The last row's bottom is taken as the deepest point of the layering. A bottom equal to the
    // wall depth passes.
    const long double bottom = layers.Cell(TSoilLayerColumn::Bottom, layers.RowCount() - 1).AsFloat();
    if (bottom >= wall) return std::nullopt;
    const QString unit = english ? QStringLiteral(" ft") : QStringLiteral(" m");
    return QStringLiteral("Depth of Bottom of Soil Layering: ") + FormatReal15(bottom) + unit +
           QStringLiteral("\rshould extend at least below Depth of Wall: ") + FormatReal15(wall) + unit +
           QStringLiteral("\rPlease check Soil Layer Data and/or Wall Properties Windows");
}

}  // namespace

std::optional<QString> CheckInput(TProgramData& project) {
    // The first check that returns a message ends the loop, so later checks never run on that
    // project.
    for (auto check : {CheckCapacities, CheckWallStiffness, CheckBackfillSlope, CheckSoilDepth})
        if (auto warning = check(project)) return warning;
    return std::nullopt;
}

}  // namespace korvex::app
