// The explanatory pictures of the data windows and the table windows, each
// built as drawing geometry. Labels use the names of the fields and table
// columns they explain.
#pragma once

#include "framework/pictures/sketch.h"

namespace korvex::app {

// Wall configuration: the wall in section (free height H, water tables DWb
// and DWe, slope Beta, uniform load) and the wall units in plan (Wa, Wp).
TSketch WallSectionSketch();
TSketch WallPlanSketch();
// Wall properties: nodes, increment length, free height.
TSketch WallNodesSketch();
// Wall stiffness: lines of the table as node ranges with their EI.
TSketch WallStiffnessSketch();

// User-specified earth pressure: depth and load of each row.
TSketch EarthPressureSketch();
// Concentrated loads, moments and axial loads at nodes.
TSketch ConcentratedLoadsSketch();
// Point, line and strip surcharges behind the wall: X and W.
TSketch SurchargeSketch();

// Tieback: depth, angle from horizontal, unbonded length, spacing, prestress.
TSketch TiebackSketch();
// Lateral and rotational springs at nodes.
TSketch SpringsSketch();
// Specified deflection and slope at a node.
TSketch RestraintsSketch();

// Soil layers: depth at the bottom of each layer, top and bottom rows of a
// layer's parameters.
TSketch SoilLayersSketch();
// External p-y curve: signs of y and p.
TSketch PYCurveSketch();

}  // namespace korvex::app
