#include "framework/pictures/help_sketches.h"
#include "framework/pictures/retained_wall.h"

#include <cmath>

namespace korvex::app {

// Layers are listed from the top; each row gives the depth of the layer's
// bottom below the top of the wall. Row 1 of a layer's parameters holds the
// values at its top, row 2 those at its bottom.
TSketch SoilLayersSketch() {
    TSketch sketch;
    TRetainedWall wall;
    wall.left = -7;
    wall.right = 3.5;
    wall.excavation = 4;
    wall.bottom = 12;
    AddRetainedWall(sketch, wall);
    const double face = -wall.halfThickness;
    const QList<double> bottoms{3, 7, 12};
    for (double depth : bottoms.mid(0, 2)) sketch.Line({wall.left, depth}, {face, depth});
    sketch.Line({wall.halfThickness, 7}, {wall.right, 7});
    double top = 0;
    for (int i = 0; i < bottoms.size(); ++i) {
        sketch.Label({-3.6, (top + bottoms[i]) / 2}, QStringLiteral("Layer %1 (row %1)").arg(i + 1),
                     TLabelSide::Centre);
        // Each row's name near the end of its dimension, clear of the notes
        // at the boundaries of layer 2.
        const double x = -7.8 - 1.2 * i;
        sketch.Dimension({x, 0}, {x, bottoms[i]}, {}, {}, TLabelSide::Left);
        sketch.Label({x, bottoms[i] - 1.5}, QStringLiteral("Row %1").arg(i + 1), TLabelSide::Left);
        top = bottoms[i];
    }
    sketch.Line({-10.8, 0}, {wall.left, 0}, TSketchInk::Dimension, true);
    sketch.Label({-9.0, -0.3}, QStringLiteral("Depth at Bottom of the Layer"), TLabelSide::Above);
    sketch.Label({face - 0.3, 3.45}, QStringLiteral("parameters row 1: top of layer"), TLabelSide::Left);
    sketch.Label({face - 0.3, 6.55}, QStringLiteral("parameters row 2: bottom of layer"), TLabelSide::Left);
    sketch.Label({0.5, 2.0}, QStringLiteral("Excavation side"), TLabelSide::Right);
    return sketch;
}

// A curve entered point by point in increasing y: soil resistance p is
// positive where the wall moves toward the backfill (negative y).
TSketch PYCurveSketch() {
    TSketch sketch;
    constexpr double kReach = 5;
    constexpr double kHeight = 3.4;
    sketch.Arrow({-kReach, 0}, {kReach, 0}, TSketchInk::Dimension);
    sketch.Arrow({0, kHeight}, {0, -kHeight}, TSketchInk::Dimension);
    const auto drawn = [](double y) { return QPointF(y, 2.8 * std::tanh(y / 1.3)); };  // p upward
    const QList<double> points{-4.5, -3, -2, -1.2, -0.5, 0, 0.5, 1.2, 2, 3, 4.5};
    for (int i = 1; i < points.size(); ++i)
        sketch.lines.append({drawn(points[i - 1]), drawn(points[i]), TSketchInk::Support, false, true});
    for (double y : points) sketch.Node(drawn(y));
    sketch.Label({kReach, 0}, QStringLiteral("Lateral Deflection, y\n+y toward excavation"), TLabelSide::Right);
    sketch.Label({-kReach, 0}, QStringLiteral("-y toward backfill"), TLabelSide::Below);
    sketch.Label({0, -kHeight}, QStringLiteral("Soil Resistance, p"), TLabelSide::Right);
    sketch.Label(drawn(-3.5) + QPointF(0, -0.3), QStringLiteral("+p with -y"), TLabelSide::Above);
    sketch.Label(drawn(3.5) + QPointF(0, 0.3), QStringLiteral("-p with +y"), TLabelSide::Below);
    return sketch;
}

}  // namespace korvex::app
