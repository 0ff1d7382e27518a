/*
 * Maps a curve's position to a fixed table of 17 colours. Envelope curves get dark grey instead,
 * and the legend box and the marks both take their colour from CurveInk.
 */
#include "graphics/painters/curve_palette.h"

#include "graphics/line.h"

#include <array>

namespace korvex::app {

QColor CurveColour(int position) {
    static const std::array<QColor, kCurveColourCount> palette = {
        QColor(0, 0, 0),       QColor(0, 0, 255),     QColor(255, 0, 0),     QColor(0, 128, 0),
        QColor(128, 0, 128),   QColor(128, 0, 0),     QColor(0, 0, 128),     QColor(255, 0, 255),
        QColor(128, 128, 0),   QColor(0, 128, 128),   QColor(128, 128, 128), QColor(0, 255, 0),
        QColor(128, 128, 128), QColor(192, 192, 192), QColor(192, 192, 192), QColor(255, 255, 0),
        QColor(0, 255, 255)};
    // C++ % keeps the sign of the dividend, so -1 % 17 is -1, which is folded to 16.
    const int index = position % kCurveColourCount;
    return palette[static_cast<std::size_t>(index < 0 ? index + kCurveColourCount : index)];
}

QColor CurveInk(const TLine& curve, int position) {
    return curve.IsEnvelope() ? QColor(64, 64, 64) : CurveColour(position);
}

}  // namespace korvex::app
