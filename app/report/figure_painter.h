// The figures of the calculation report, drawn by the painters of the graph
// window and of the soil-wall profile window, so that the paper shows what
// the screen shows: the result graphs of the run with their peak values,
// tieback forces and legend, and the profile of each stage.
#pragma once

#include "report/report_blocks.h"

#include <QRect>

class QPainter;

namespace korvex::app {

class TAnalysedProject;
class TGraphSet;

class TFigurePainter {
public:
    TFigurePainter(TGraphSet& graphs, TAnalysedProject& project) : graphs_(graphs), project_(project) {}

    // Draws the figure into `box` (device pixels) of a device of `dpi`
    // pixels per inch. A profile brings its problem into the project's
    // tables first; the message of a stage that cannot be read is returned.
    QString Paint(QPainter& painter, const TFigure& figure, const QRect& box, int dpi) const;

private:
    void PaintGraph(QPainter& painter, TFigureKind kind, const QRect& box, int dpi) const;
    QString PaintProfile(QPainter& painter, int problem, const QRect& box) const;

    TGraphSet& graphs_;
    TAnalysedProject& project_;
};

// Whether the run's results give the graph of a figure something to draw.
bool CanDrawFigure(TGraphSet& graphs, TFigureKind kind);

}  // namespace korvex::app
