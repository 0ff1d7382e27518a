/*
 * Copies from the project data the facts the plot-data reader uses: units, long-term switch,
 * stage, wall geometry, and one layer per row of the soil-layer table, with its type code and
 * bottom depth.
 */
#include "graphics/plot_project.h"

#include "project/program_data.h"

namespace korvex::app {

TPlotProject PlotProjectOf(TProgramData& project) {
    TPlotProject facts;
    facts.Units = project.Units;
    facts.LongTerm = project.LongTerm;
    // A single-stage project gets stage 0.
    facts.Stage = project.StageCount > 1 ? project.CurrentStage : 0;
    facts.Increments = project.Increments;
    facts.IncrementLength = project.IncrementLength;
    facts.FreeHeight = project.FreeHeight;
    const TGridTable& layers = project.Tables().SoilLayers();
    for (int row = 0; row < layers.RowCount(); ++row)
        facts.Layers.push_back({layers.Cell(TSoilLayerColumn::Type, row).AsInteger(),
                                layers.Cell(TSoilLayerColumn::Bottom, row).AsFloat()});
    return facts;
}

}  // namespace korvex::app
