// The one drawing routine of a graph: it draws a graph on any painter
// (window, printer page or picture) into the page of a scene, with axes,
// titles, ticks, curves with markers, the peak-value and tieback marks, the
// legend box when printing or saving, the soil-layer column and the frames
// of the panels.
#pragma once

#include "graphics/painters/plot_scene.h"

#include <QFont>
#include <QPoint>

class QPainter;
class QPaintDevice;

namespace korvex::app {

class TGraphPlot;

// "Times New Roman" at the graph's axis font size, optionally bold.
QFont AxisFont(const TGraphPlot& graph, bool bold = false);
// The axis font height on a device.
int AxisFontHeight(const TGraphPlot& graph, QPaintDevice* device);

void DrawPlot(QPainter& painter, const TPlotScene& scene);

// The font no larger than `font` and small enough for the text to fit
// `width` on the device, down to three fifths of its size.
QFont FittedFont(QFont font, const QString& text, int width, QPaintDevice* device);
// Sets the painter's font to the fitted font; returns the text, cut short
// with "..." when even three fifths of the size do not fit.
QString FittedText(QPainter& painter, const QFont& font, const QString& text, int width);

// Draws the marker of the curve at `position` among the listed curves.
void DrawMarker(QPainter& painter, QPoint centre, int position, int radius);

// Positions of the listed curves of a list among themselves, by curve: the
// colour numbering of the window (-1 for a curve that is not listed).
std::vector<int> ListedPositions(const TGraphPlot& graph, int list);

}  // namespace korvex::app
