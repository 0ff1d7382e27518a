// Fitting a sketch into a client area: one scale for both axes, so the
// picture keeps its proportions, and the largest scale at which the drawing
// and every label (set in the widget's font, which does not scale) fit
// inside the area with a small margin. The result is centred.
#pragma once

#include "framework/pictures/sketch.h"

#include <QFontMetricsF>
#include <QSizeF>

namespace korvex::app {

struct TSketchLayout {
    double scale = 0;   // pixels per drawing length
    QPointF origin;     // pixel position of the drawing's point (0, 0)
    QList<QRectF> labelRects;  // one per label of the sketch, in pixels

    QPointF Map(QPointF p) const { return origin + p * scale; }
};

// Gap in pixels between a label and its anchor, and the blank margin kept
// around the whole picture.
constexpr double kLabelGap = 4;
constexpr double kSketchMargin = 6;

// The pixel rectangle a label occupies when its anchor lies at `anchor`.
QRectF LabelRect(const TSketchLabel& label, QPointF anchor, const QFontMetricsF& metrics);

TSketchLayout LayOutSketch(const TSketch& sketch, QSizeF client, const QFontMetricsF& metrics);

// The largest scale at which the sketch, labels and margin included, fits
// a client area of the given size.
double FittingScale(const TSketch& sketch, QSizeF client, const QFontMetricsF& metrics);

// The client size that shows the sketch at `scale` with nothing to spare.
QSizeF SketchSizeAtScale(const TSketch& sketch, double scale, const QFontMetricsF& metrics);

}  // namespace korvex::app
