// Draws the marks of a graph: a dot at the largest and smallest value of
// each shown curve and a small arrow at each tieback, each with its label in
// the curve's colour, kept inside the panel and clear of one another.
// Drawn while the graph's peak values are switched on.
#pragma once

class QPainter;

namespace korvex::app {

struct TPlotScene;

void DrawMarks(QPainter& painter, const TPlotScene& scene);

}  // namespace korvex::app
