// The soil-layer and wall overlay of the deflection-moment-shear graph: one
// line per soil layer (its name, its fill code as X and its bottom depth as
// Y), then two wall lines "PILE" at the wall's length and its free height.
// The column is captioned with the stage it shows, as it follows the stage
// on display while the graph holds the curves of every stage.
#pragma once

#include <QString>

namespace korvex::app {

class TGraphPlot;
struct TPlotProject;

void BuildWallOverlay(TGraphPlot& graph, const TPlotProject& project);

// The name of a soil layer by its type: " CLAY ", " SAND ", " SILT ",
// "STRONG ROCK", "WEAK ROCK", or "LAYER " + its number from 1.
QString LayerName(int soilType, int number);

}  // namespace korvex::app
