// The marks of a graph on a page: a dot at the largest and smallest value
// of each shown curve and a small arrow at each tieback, each with its
// label in the curve's colour, kept inside the panel and clear of one
// another and of the legend. A label the panel cannot hold whole is left
// out rather than cut short, as a value cut short would be misread. Drawn
// while the graph's peak values are switched on.
#pragma once

#include "graphics/graph_marks.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <optional>
#include <vector>

class QPainter;
class QPaintDevice;

namespace korvex::app {

struct TPlotScene;

struct TPlacedMark {
    TGraphMark Mark;
    QPoint At;
    QColor Ink;
    std::optional<QRect> Label;
    QFont Font;
    QRect Panel;
};

// Where the marks and their labels of a scene go on a device.
std::vector<TPlacedMark> PlaceMarks(const TPlotScene& scene, QPaintDevice* device);

void DrawMarks(QPainter& painter, const TPlotScene& scene);

}  // namespace korvex::app
