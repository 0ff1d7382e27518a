/*
 * Derives the sizes the 3-D scene is built and framed with from the project: unit factors, the
 * increment and wall length, panel and pile widths, wall thickness, and the half-extents of the
 * ground block. The two helpers give the ground's reach across and its depth, and
 * ComputeSceneDimensions reads the project once and returns a plain value, keeping no state.
 */
#include "views/scene_dimensions.h"

#include "framework/unit_tokens.h"
#include "project/program_data.h"

#include <algorithm>

namespace korvex::app {

namespace {

// Zero when surcharges are off; otherwise the largest 0.9·x·scale over the rows, where x is the
// load's distance, or for a strip load its distance plus half its width (distance 10, width 4
// gives 0.9·12 = 10.8 times scale). Starting at 0 keeps the result at 0 when every distance is
// negative.
double SurchargeReach(const TProgramData& project, double scale) {
    if (!project.UseSurcharge) return 0;
    TGridTable& table = project.Tables().Surcharges();
    double reach = 0;
    for (int i = 0; i < table.RowCount(); ++i) {
        double x = static_cast<double>(table.Cell(TSurchargeColumn::Distance, i).AsFloat());
        if (table.Cell(TSurchargeColumn::Type, i).AsInteger() == kStripLoad)
            x += static_cast<double>(table.Cell(TSurchargeColumn::Width, i).AsFloat()) / 2;
        reach = std::max(reach, 0.9 * x * scale);
    }
    return reach;
}

// The last row's bottom is taken as the deepest; with no layers it is 0, so the wall length alone
// sets the depth.
double LastLayerBottom(const TProgramData& project) {
    TGridTable& soil = project.Tables().SoilLayers();
    if (soil.RowCount() == 0) return 0;
    return static_cast<double>(soil.Cell(TSoilLayerColumn::Bottom, soil.RowCount() - 1).AsFloat());
}

}  // namespace

TSceneDimensions ComputeSceneDimensions(const TProgramData& project) {
    TSceneDimensions s;
    const bool english = project.Units == UnitSystem::English;
    const bool si = project.Units == UnitSystem::SI;
    // English lengths are scaled by 1/12 and small SI lengths by 1e-3; other values are used as
    // they stand.
    s.projectLength = english ? 1.0 / 12 : 1;
    s.smallLength = english ? 1.0 / 12 : si ? 1e-3 : 1;
    s.smallArea = s.smallLength * s.smallLength;
    s.increment = static_cast<double>(project.IncrementLength) * s.projectLength;
    s.wallLength = project.Increments * s.increment;
    const double active = static_cast<double>(project.WidthActive) * s.projectLength;
    const double pile = static_cast<double>(project.WidthPY) * s.projectLength;
    // A zero width falls back to a tenth of the wall length: 20 increments of 0.5 give panels 1
    // wide.
    s.panelWidth = active != 0 ? active : 0.1 * s.wallLength;
    s.pileWidth = pile != 0 ? pile : 0.1 * s.wallLength;
    // When the p-y width differs from the active width, the thickness follows the pile width;
    // otherwise it follows the panel width.
    s.thickness = project.WidthPY != project.WidthActive ? 0.25 * s.pileWidth : 0.1 * s.panelWidth;
    s.surchargeReach = SurchargeReach(project, s.smallLength);
    s.halfLength = 5 * s.panelWidth;
    s.halfWidth = std::max(12.5 * s.panelWidth, s.surchargeReach);
    s.depth = std::max(s.wallLength, LastLayerBottom(project));
    // With depth 10 and half-width 12.5 the extent is 20.
    s.extent = std::max({2 * s.depth, s.halfWidth, s.halfLength});
    return s;
}

}  // namespace korvex::app
