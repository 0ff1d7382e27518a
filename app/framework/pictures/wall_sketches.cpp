/*
 * Builds help sketches of the wall itself: a section with sloping backfill, surcharge and water
 * tables, a plan of wall units, the node numbering, and stiffness lines between nodes. y grows
 * downward from the top of the wall, the backfill lies at negative x and the excavation at
 * positive x. AddUniformLoad reads the ground level from BackfillSurface, so the wall's rise must
 * be set before the load is added.
 */
#include "framework/pictures/help_sketches.h"
#include "framework/pictures/retained_wall.h"

#include <QtMath>
#include <algorithm>

namespace korvex::app {
namespace {

// Half the wall's thickness, for marks on the wall faces at x = ±0.2.
constexpr double kHalfThickness = 0.2;

// Uniform load arrows standing on the backfill surface, joined at their tails.
void AddUniformLoad(TSketch& sketch, const TRetainedWall& wall, double from, double to, int count, double length) {
    // count must be at least 2, since the step divides by count - 1; from -6 to -1 with 6 arrows
    // the step is 1.0.
    const double step = (to - from) / (count - 1);
    for (int i = 0; i < count; ++i) {
        const double x = from + i * step;
        // Each arrow starts length above the sloping surface and ends on it, so every head touches
        // the ground.
        sketch.Arrow({x, BackfillSurface(wall, x) - length}, {x, BackfillSurface(wall, x)});
    }
    const QPointF tailFrom(from, BackfillSurface(wall, from) - length);
    const QPointF tailTo(to, BackfillSurface(wall, to) - length);
    sketch.Line(tailFrom, tailTo, TSketchInk::Load);
    // Above the highest tail, so the text clears every arrow.
    const QPointF over((from + to) / 2, std::min(tailFrom.y(), tailTo.y()));
    sketch.Label(over, QStringLiteral("Uniform Distributed Load"), TLabelSide::Above);
}

}  // namespace

TSketch WallSectionSketch() {
    TSketch sketch;
    TRetainedWall wall;
    wall.left = -6.5;
    wall.right = 5;
    wall.excavation = 4.5;
    // Rise of a 16° slope across the backfill from the wall face to wall.left, so the surface
    // starts at y = 0 on the wall and climbs leftward.
    wall.backfillRise = (-wall.left - wall.halfThickness) * std::tan(qDegreesToRadians(16.0));
    AddRetainedWall(sketch, wall);
    AddUniformLoad(sketch, wall, -6.0, -1.0, 6, 1.1);

    // The slope of the backfill, measured from the horizontal at the top of the wall.
    const QPointF top(-wall.halfThickness, 0);
    sketch.Line({-4.2, 0}, top, TSketchInk::Dimension, true);
    // The second arm runs from the wall top to the far end of the raised surface, so the arc spans
    // the 16° slope.
    sketch.Angle(top, 3.4, {-1, 0}, {wall.left - top.x(), -wall.backfillRise}, QStringLiteral("Beta"),
                 TLabelSide::Left);

    // Water tables, both measured from the top of the wall.
    sketch.WaterTable(wall.left, -wall.halfThickness, 2.3, -4.9);
    // DWb measures the 2.3 depth of the backfill water table from the top of the wall.
    sketch.Dimension({-1.4, 0}, {-1.4, 2.3}, {}, QStringLiteral("DWb"), TLabelSide::Left);
    // The excavation-side water table lies at 6.2, below the 4.5 excavation level.
    sketch.WaterTable(wall.halfThickness, wall.right, 6.2, 4.3);
    sketch.Line({wall.halfThickness, 0}, {3.6, 0}, TSketchInk::Dimension, true);
    sketch.Label({3.6, 0}, QStringLiteral("Top of wall"), TLabelSide::Right);
    sketch.Dimension({1.2, 0}, {1.2, wall.excavation}, {}, QStringLiteral("H"), TLabelSide::Right);
    sketch.Dimension({3.0, 0}, {3.0, 6.2}, {}, QStringLiteral("DWe"), TLabelSide::Right);

    AddSideNames(sketch, 8.6);
    return sketch;
}

// Wall units seen from above: the backfill at the top of the picture.
TSketch WallPlanSketch() {
    TSketch sketch;
    constexpr double kSpacing = 2.4;
    constexpr double kRadius = 0.4;
    // Soil band from y = -2 to 0, from x = -1.3 to 6.1, overhanging the outer units by 1.3 on each
    // side.
    sketch.areas.append({QPolygonF(QRectF(-1.3, -2.0, 2 * kSpacing + 2.6, 2.0)), TSketchInk::Soil});
    // Three round units of radius 0.4 at x = 0, 2.4 and 4.8, each with a centre line.
    for (int i = 0; i < 3; ++i) {
        const double x = i * kSpacing;
        sketch.Line({x, -2.4}, {x, 1.3}, TSketchInk::Dimension, true);
        sketch.areas.append({Circle({x, 0}, kRadius), TSketchInk::Structure});
    }
    sketch.Dimension({0, 0}, {kSpacing, 0}, {0, 1.5}, QStringLiteral("Wa"), TLabelSide::Below);
    const double last = 2 * kSpacing;
    // Wp is the width of the last unit, 2·0.4 = 0.8, drawn 2.5 toward the backfill.
    sketch.Dimension({last - kRadius, 0}, {last + kRadius, 0}, {0, -2.5}, QStringLiteral("Wp"), TLabelSide::Above);
    sketch.Label({kSpacing / 2, -1.1}, QStringLiteral("Backfill side"), TLabelSide::Centre);
    sketch.Label({kSpacing * 1.5, 0.9}, QStringLiteral("Excavation side"), TLabelSide::Centre);
    sketch.Label({-1.3, -2.6}, QStringLiteral("Plan view"), TLabelSide::Right);
    return sketch;
}

TSketch WallNodesSketch() {
    TSketch sketch;
    TRetainedWall wall;
    wall.excavation = 4;
    wall.left = -4;
    wall.right = 3.5;
    AddRetainedWall(sketch, wall);
    // Eleven nodes, 0 to 10, one unit apart; only 0, 1, 2 and the last carry labels.
    for (int node = 0; node <= 10; ++node) sketch.Node({0, double(node)});
    sketch.Label({kHalfThickness, 0}, QStringLiteral("Node 0"), TLabelSide::Right);
    sketch.Label({kHalfThickness, 1}, QStringLiteral("Node 1"), TLabelSide::Right);
    sketch.Label({kHalfThickness, 2}, QStringLiteral("Node 2"), TLabelSide::Right);
    sketch.Label({kHalfThickness, 10}, QStringLiteral("Node = Increments"), TLabelSide::Right);
    sketch.Dimension({-kHalfThickness, 1}, {-kHalfThickness, 2}, {-1.2, 0}, QStringLiteral("Increment Length"),
                     TLabelSide::Left);
    sketch.Line({kHalfThickness, 0}, {3.0, 0}, TSketchInk::Dimension, true);
    sketch.Dimension({2.6, 0}, {2.6, wall.excavation}, {}, QStringLiteral("Free Height\nof Wall"), TLabelSide::Right);
    // Offset 3.2 to the left, beyond the 1.2 of the increment dimension, so the two do not
    // overlap.
    sketch.Dimension({-kHalfThickness, 0}, {-kHalfThickness, 10}, {-3.2, 0},
                     QStringLiteral("Increments\n\u00d7 Increment\nLength"), TLabelSide::Left);
    return sketch;
}

TSketch WallStiffnessSketch() {
    TSketch sketch;
    AddNodedWall(sketch, 10, 1);
    sketch.Label({-kHalfThickness, 0}, QStringLiteral("Node 0"), TLabelSide::Left);
    sketch.Label({-kHalfThickness, 4}, QStringLiteral("Node 4"), TLabelSide::Left);
    sketch.Label({-kHalfThickness, 10}, QStringLiteral("Node 10"), TLabelSide::Left);
    // The two lines share node 4: the first covers nodes 0 to 4, the second 4 to 10.
    sketch.Dimension({kHalfThickness, 0}, {kHalfThickness, 4}, {1.0, 0},
                     QStringLiteral("Line 1\nFrom Node No. (Start) 0\nTo Node No. (End) 4\nFlexural Stiffness (EI)"),
                     TLabelSide::Right);
    sketch.Dimension({kHalfThickness, 4}, {kHalfThickness, 10}, {1.0, 0},
                     QStringLiteral("Line 2\nFrom Node No. (Start) 4\nTo Node No. (End) 10\nFlexural Stiffness (EI)"),
                     TLabelSide::Right);
    return sketch;
}

}  // namespace korvex::app
