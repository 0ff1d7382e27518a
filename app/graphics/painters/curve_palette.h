// The fixed colours of the curves of a graph window, by curve position.
#pragma once

#include <QColor>

namespace korvex::app {

class TLine;

constexpr int kCurveColourCount = 17;

// The colour of the curve at `position` among the listed curves (mod 17).
QColor CurveColour(int position);

// The colour a curve is drawn and listed in: its position's, except for an
// envelope, drawn dark grey so that it is not taken for a problem's curve.
QColor CurveInk(const TLine& curve, int position);

}  // namespace korvex::app
