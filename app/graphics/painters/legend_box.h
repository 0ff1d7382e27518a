// The legend of printed and saved graphs: a white box with a black frame
// that lists the shown curves in their colours, each with its marker and
// its name, in the legend font of the window.
#pragma once

#include <QFont>
#include <QSize>

class QPainter;
class QPaintDevice;

namespace korvex::app {

class TGraphPlot;
struct TPlotScene;

// "Times New Roman" at the legend size, grown with the axis font size.
QFont LegendFont(const TGraphPlot& graph);

// The size of the box on a device of `px` pixels per inch; empty when no
// curve is shown.
QSize LegendBoxSize(const TGraphPlot& graph, QPaintDevice* device, int px);

// Draws the box at the scene's legend box.
void DrawLegendBox(QPainter& painter, const TPlotScene& scene);

}  // namespace korvex::app
