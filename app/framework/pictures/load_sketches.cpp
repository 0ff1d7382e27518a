/*
 * Builds three of the load pictures as drawing geometry: a user-specified earth pressure diagram
 * against the wall, concentrated loads on a noded wall, and the three surcharge kinds behind a
 * retained wall. Each starts from the shared wall scene of retained_wall.h and then adds arrows,
 * labels and dimensions in drawing lengths, with depth growing downward and the backfill on the
 * left at negative x. kHalfThickness matches the wall's default half thickness, so loads end on
 * the backfill face at x = -0.2.
 */
#include "framework/pictures/help_sketches.h"
#include "framework/pictures/retained_wall.h"

namespace korvex::app {
namespace {

constexpr double kHalfThickness = 0.2;

// Arrows at every x from `from` to `to` (step `step`) pushing down on a
// level surface at depth y.
void AddDownArrows(TSketch& sketch, double from, double to, double step, double y, double length) {
    // The limit to + step / 2 keeps the last arrow at `to` despite rounding in the repeated
    // additions; from -11.2 to -8.0 by 0.8 this gives five arrows, at -11.2, -10.4, -9.6, -8.8 and
    // -8.0.
    for (double x = from; x <= to + step / 2; x += step) sketch.Arrow({x, y - length}, {x, y});
}

}  // namespace

// The user's distribution: rows of depth and load, drawn as a diagram
// pressing on the backfill face of the wall.
TSketch EarthPressureSketch() {
    TSketch sketch;
    TRetainedWall wall;
    // With the backfill ending at the wall face no backfill soil is drawn, which leaves the left
    // side free for the diagram.
    wall.left = -kHalfThickness;
    wall.right = 3;
    AddRetainedWall(sketch, wall);
    // The first row is at zero load at the top and the last at depth 10, the wall's default tip,
    // so the outline closes on the wall face at both ends.
    const QList<QPointF> rows{{0, 0}, {0.9, 2}, {2.4, 4.5}, {1.7, 7}, {1.3, 10}};  // (load, depth)
    // Loads are measured leftward from the backfill face, so a row's point is at x = -0.2 - load.
    QPolygonF diagram{{-kHalfThickness, 0}};
    for (QPointF row : rows) diagram << QPointF(-kHalfThickness - row.x(), row.y());
    diagram << QPointF(-kHalfThickness, 10);
    sketch.areas.append({diagram, TSketchInk::Load});
    // One arrow at each whole depth from 1 to 9, its length the load interpolated between the rows
    // around that depth.
    for (int depth = 1; depth < 10; ++depth) {
        const double y = depth;
        int k = 1;
        while (rows[k].y() < y) ++k;
        // At depth 1: k = 1, load = 0 + (0.9 - 0) * (1 - 0) / (2 - 0) = 0.45.
        const double load = rows[k - 1].x() + (rows[k].x() - rows[k - 1].x()) * (y - rows[k - 1].y()) /
                                                  (rows[k].y() - rows[k - 1].y());
        // Only loads above 0.3 get an arrow; the filled diagram still shows the smaller ones.
        if (load > 0.3) sketch.Arrow({-kHalfThickness - load, y}, {-kHalfThickness, y});
    }
    for (int i = 0; i < rows.size(); ++i)
        sketch.Node(QPointF(-kHalfThickness - rows[i].x(), rows[i].y()), QStringLiteral("Row %1").arg(i + 1),
                    TLabelSide::Left);

    const QPointF row3(-kHalfThickness - rows[2].x(), rows[2].y());
    // Dashed lines at the top of the wall and at the third row's depth, the widest point of the
    // diagram, reach out to the depth dimension at x = -4.2; the second stops 0.9 left of the
    // row's point.
    sketch.Line({-4.6, 0}, {-kHalfThickness, 0}, TSketchInk::Dimension, true);
    sketch.Line({-4.6, row3.y()}, row3 + QPointF(-0.9, 0), TSketchInk::Dimension, true);
    // Zero offset, so Dimension draws no extension lines of its own; the two dashed lines above
    // serve instead.
    sketch.Dimension({-4.2, 0}, {-4.2, row3.y()}, {}, QStringLiteral("Depth measured from\nthe top of the wall"),
                     TLabelSide::Left);
    const QPointF row5(-kHalfThickness - rows[4].x(), rows[4].y());
    // Spans the fifth row's load horizontally from its point to the wall face, shifted 0.8 below
    // depth 10.
    sketch.Dimension(row5, {-kHalfThickness, row5.y()}, {0, 0.8}, QStringLiteral("Lateral distributed line load"),
                     TLabelSide::Below);
    sketch.Label({0.5, 2.2}, QStringLiteral("Excavation side"), TLabelSide::Right);
    return sketch;
}

TSketch ConcentratedLoadsSketch() {
    TSketch sketch;
    // Eleven node dots, at depths 0 to 10.
    AddNodedWall(sketch, 10, 1);
    // The head stops 0.05 above the top of the wall, on the wall's axis.
    sketch.Arrow({0, -1.8}, {0, -0.05});
    sketch.Label({0, -1.8}, QStringLiteral("Axial Load"), TLabelSide::Above);
    sketch.Arrow({-2.6, 1}, {-kHalfThickness, 1});
    sketch.Label({-2.6, 1}, QStringLiteral("Lateral Load"), TLabelSide::Above);
    // A curved moment arrow (not a spiral) of radius 0.75 around node 3.
    sketch.turns.append({{0, 3}, 0.75, TSketchInk::Load, false});
    sketch.Label({-0.75, 3}, QStringLiteral("Moment"), TLabelSide::Left);
    // One arrow per node from 6 to 9, the range the dimension beside them names.
    for (int node = 6; node <= 9; ++node) sketch.Arrow({-1.8, double(node)}, {-kHalfThickness, double(node)});
    sketch.Label({kHalfThickness, 0}, QStringLiteral("Node 0"), TLabelSide::Right);
    sketch.Label({kHalfThickness, 1}, QStringLiteral("Node 1"), TLabelSide::Right);
    sketch.Dimension({kHalfThickness, 6}, {kHalfThickness, 9}, {1.0, 0},
                     QStringLiteral("From Node No. (Start)\nTo Node No. (End):\nthe same loads\nat every node"),
                     TLabelSide::Right);
    // Placed at 11.2, below the wall's tip at 10.
    AddSideNames(sketch, 11.2);
    return sketch;
}

// The three kinds of surcharge on the backfill surface, each placed by its
// distance X from the wall; a strip also by its width W.
TSketch SurchargeSketch() {
    TSketch sketch;
    TRetainedWall wall;
    // The backfill reaches x = -12.5 so the strip fits; excavation at 1.8 and tip and soil bottom
    // both at 3.6 keep the scene shallow.
    wall.left = -12.5;
    wall.right = 2;
    wall.excavation = 1.8;
    wall.tip = 3.6;
    wall.bottom = 3.6;
    AddRetainedWall(sketch, wall);
    const double face = -kHalfThickness;

    sketch.Arrow({-2.4, -1.8}, {-2.4, 0});
    sketch.Label({-2.4, -1.8}, QStringLiteral("Point Load"), TLabelSide::Above);
    sketch.Arrow({-5.4, -1.8}, {-5.4, 0});
    sketch.Label({-5.4, -1.8}, QStringLiteral("Line Load"), TLabelSide::Above);
    constexpr double kStripFrom = -11.2, kStripTo = -8.0;
    AddDownArrows(sketch, kStripFrom, kStripTo, 0.8, 0, 1.4);
    sketch.Line({kStripFrom, -1.4}, {kStripTo, -1.4}, TSketchInk::Load);
    sketch.Label({(kStripFrom + kStripTo) / 2, -1.4}, QStringLiteral("Strip Load"), TLabelSide::Above);

    const double stripMiddle = (kStripFrom + kStripTo) / 2;
    // The three X dimensions are stacked 0.8, 1.9 and 3.0 below the surface so they don't overlap;
    // each starts at the backfill face.
    sketch.Dimension({face, 0}, {-2.4, 0}, {0, 0.8}, QStringLiteral("Distance, X"), TLabelSide::Below);
    sketch.Dimension({face, 0}, {-5.4, 0}, {0, 1.9}, QStringLiteral("Distance, X"), TLabelSide::Below);
    // A strip's X is measured to its middle, (-11.2 + -8.0) / 2 = -9.6.
    sketch.Dimension({face, 0}, {stripMiddle, 0}, {0, 3.0}, QStringLiteral("Distance, X"), TLabelSide::Below);
    sketch.Dimension({kStripFrom, 0}, {kStripTo, 0}, {0, 0.8}, QStringLiteral("Width of Strip Load, W"),
                     TLabelSide::Below);
    return sketch;
}

}  // namespace korvex::app
