/*
 * Builds a 3D scene from the project. LoadedDeflections samples the loaded deflection curve at
 * each node. BuildScene passes a shared TSceneContext to the builder of each group that the
 * switches show and the project uses. The context also lists panel centres and boundaries on both
 * sides of the axis.
 */
#include "views/scene_builder.h"

#include "graphics/graph_set.h"
#include "project/program_data.h"
#include "views/scene_parts.h"

#include <algorithm>

namespace korvex::app {

std::vector<float> TSceneContext::PanelCentres() const {
    std::vector<float> centres;
    // There are ten panels on each side, with centres at ±(k+0.5) widths; a width of 2 gives ±1,
    // ±3 … ±19.
    for (int k = 0; k < 10; ++k)
        for (float side : {-1.0f, 1.0f}) centres.push_back(side * static_cast<float>(dims.panelWidth * (k + 0.5)));
    return centres;
}

std::vector<float> TSceneContext::PanelBoundaries() const {
    // Boundaries start at 0 and add ±(k+1) widths, giving 21 values.
    std::vector<float> boundaries{0};
    for (int k = 0; k < 10; ++k)
        for (float side : {-1.0f, 1.0f}) boundaries.push_back(side * static_cast<float>(dims.panelWidth * (k + 1)));
    return boundaries;
}

void TSceneContext::Add(std::vector<TSolid> solids) const {
    // Solids are moved into the scene the context refers to.
    for (TSolid& solid : solids) scene.solids.push_back(std::move(solid));
}

std::vector<double> LoadedDeflections(const TGraphSet& graphs, const TProgramData& project,
                                      const TSceneDimensions& dims) {
    const TGraphPlot& deflection = graphs.Deflection;
    if (deflection.CurveCount(kMainCurves) == 0 || deflection.PointCount(kMainCurves) == 0) return {};
    // With several stages, the current stage, counted from 1, picks the curve; the index is
    // clamped to the curves present.
    const int stage = project.StageCount > 1 ? project.CurrentStage - 1 : 0;
    const TLine& curve = deflection.Curve(kMainCurves, std::clamp(stage, 0, deflection.CurveCount(kMainCurves) - 1));
    std::vector<double> values;
    for (int n = 0; n <= project.Increments; ++n) {
        // Nodes beyond the curve's last point reuse that point.
        const int j = std::min(n, curve.PointCount() - 1);
        values.push_back(static_cast<double>(curve.Point(j).X) * dims.projectLength);
    }
    return values;
}

TScene BuildScene(const TProgramData& project, const TSceneDimensions& dims, const TSceneSwitches& switches,
                  const TDeformedShape& deformed, const std::vector<double>& deflections) {
    TScene scene;
    const TSceneContext c{project, dims, deformed, deflections, scene};
    // Soil layers and water tables appear only when p-y curves are generated.
    const bool generated = project.GeneratePY != 0;
    if (switches.Shows(TSceneGroup::Wall)) AddWall(c);
    if (switches.Shows(TSceneGroup::SoilLayers) && generated) AddSoilLayers(c);
    if (switches.Shows(TSceneGroup::WaterLevel) && generated) AddWaterTables(c);
    if (switches.Shows(TSceneGroup::UniformLoad) && project.UniformLoad > 0) AddUniformLoad(c);
    if (switches.Shows(TSceneGroup::Surcharge)) AddSurcharges(c);
    if (switches.Shows(TSceneGroup::ConcentratedLoads) && project.UseLoads) AddConcentratedLoads(c);
    if (switches.Shows(TSceneGroup::BoundaryConditions) && project.UseRestraints) AddRestraints(c);
    if (switches.Shows(TSceneGroup::LateralSprings) && project.UseSprings) AddSprings(c);
    if (switches.Shows(TSceneGroup::TieBacks) && project.UseTiebacks) AddTiebacks(c);
    return scene;
}

}  // namespace korvex::app
