// Axis titles of the result graphs in the unit system of the run, and the
// run's unit system for the unit labels of every graph.
#pragma once

#include "framework/unit_tokens.h"

namespace korvex::app {

class TGraphSet;

void ApplyAxisTitles(TGraphSet& graphs, UnitSystem units);

}  // namespace korvex::app
