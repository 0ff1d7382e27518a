/*
 * Builds help sketches for supports: a tieback anchor in section with a plan of its rows, springs
 * on a noded wall, and a wall bent to a prescribed deflection and slope. Each function fills a
 * fresh TSketch whose y grows downward from the top of the wall, so depths are positive and the
 * backfill lies at negative x.
 */
#include "framework/pictures/help_sketches.h"
#include "framework/pictures/retained_wall.h"

#include <QtMath>

namespace korvex::app {
namespace {

// Half the wall's thickness, for placing marks on the wall faces at x = ±0.2; used here instead of
// the wall's own halfThickness.
constexpr double kHalfThickness = 0.2;

// The bonded length of an anchor: a grout body around the tendon.
QPolygonF BondBody(QPointF from, QPointF to, double halfWidth) {
    // from and to must differ, since the direction is divided by its length.
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    // A quarter turn of the tendon direction, scaled to halfWidth, gives the side offset; for
    // along (3, 4) and halfWidth 0.28 that is (-0.8, 0.6)·0.28 = (-0.224, 0.168).
    const QPointF across = QPointF(-along.y(), along.x()) / length * halfWidth;
    return {from + across, to + across, to - across, from - across};
}

// The tieback rows seen from above: anchors leaving the wall into the
// backfill at their spacing.
void AddAnchorPlan(TSketch& sketch, double top, double spacing) {
    const double wallY = top + 1.8;
    sketch.Label({-10.5, top}, QStringLiteral("Plan view"), TLabelSide::Right);
    sketch.areas.append({QPolygonF(QRectF(-10.5, top + 0.2, 12.0, 1.6)), TSketchInk::Soil});
    sketch.Wall(QRectF(-10.5, wallY, 12.0, 0.3));
    for (int i = 0; i < 3; ++i) {
        const double x = -7.0 + i * spacing;
        sketch.lines.append({{x, wallY}, {x, top + 0.8}, TSketchInk::Support, false, true});
        sketch.lines.append({{x, top + 0.8}, {x, top + 0.3}, TSketchInk::Support, false, true});
    }
    sketch.Dimension({-7.0, wallY + 0.3}, {-7.0 + spacing, wallY + 0.3}, {0, 0.6},
                     QStringLiteral("Anchor spacing in each row"), TLabelSide::Below);
}

}  // namespace

TSketch TiebackSketch() {
    TSketch sketch;
    TRetainedWall wall;
    wall.left = -10.5;
    wall.right = 3.5;
    wall.excavation = 5;
    AddRetainedWall(sketch, wall);

    constexpr double kDepth = 2.0;
    constexpr double kUnbonded = 5.6;
    constexpr double kBonded = 3.2;
    const double angle = qDegreesToRadians(20.0);
    const QPointF head(-kHalfThickness, kDepth);
    // Unit direction into the backfill, 20° below horizontal: about (-0.940, 0.342), positive y
    // being deeper.
    const QPointF along(-std::cos(angle), std::sin(angle));
    const QPointF bondStart = head + along * kUnbonded;
    // bondStart ≈ (-0.2 - 5.262, 2 + 1.915) = (-5.46, 3.92); 3.2 further gives end ≈ (-8.47,
    // 5.01), still inside wall.left.
    const QPointF end = bondStart + along * kBonded;
    sketch.areas.append({BondBody(bondStart, end, 0.28), TSketchInk::Support});
    sketch.lines.append({head, end, TSketchInk::Support, false, true});
    // Bearing plate on the excavation face, 0.3 wide and 0.7 tall, centred on the head depth.
    sketch.areas.append({QPolygonF(QRectF(kHalfThickness, kDepth - 0.35, 0.3, 0.7)), TSketchInk::Structure});

    // Depth of the anchor head, measured from the top of the wall.
    sketch.Line({kHalfThickness, 0}, {2.0, 0}, TSketchInk::Dimension, true);
    sketch.Line({kHalfThickness + 0.3, kDepth}, {2.0, kDepth}, TSketchInk::Dimension, true);
    sketch.Dimension({1.4, 0}, {1.4, kDepth}, {}, QStringLiteral("Depth from top of wall"), TLabelSide::Right);

    sketch.Line(head, head + QPointF(-3.0, 0), TSketchInk::Dimension, true);
    sketch.Angle(head, 3.6, {-1, 0}, along, QStringLiteral("Angle from\nhorizontal"), TLabelSide::Above);
    // With along ≈ (-0.940, 0.342), down ≈ (0.342, 0.940).
    const QPointF down(along.y(), -along.x());  // across the tendon, toward its lower side
    sketch.Dimension(head, bondStart, down, QStringLiteral("Unbonded anchor length"), TLabelSide::Below);
    sketch.Label((bondStart + end) / 2 + down * 0.7, QStringLiteral("Bonded length"), TLabelSide::Below);
    sketch.Arrow({3.4, kDepth}, {kHalfThickness + 0.3, kDepth});
    sketch.Label({3.4, kDepth}, QStringLiteral("Prestressing Force"), TLabelSide::Right);

    // The plan starts at y = 12.6, below the section; spacing 3.0 puts the anchors at x = -7, -4
    // and -1.
    AddAnchorPlan(sketch, 12.6, 3.0);
    return sketch;
}

TSketch SpringsSketch() {
    TSketch sketch;
    AddNodedWall(sketch, 10, 1);
    // Springs on nodes 5 to 8 inclusive, each from the excavation face at x = 0.2 out to x = 2.2.
    for (int node = 5; node <= 8; ++node) sketch.springs.append({{kHalfThickness, double(node)}, {2.2, double(node)}});
    sketch.Label({2.4, 5}, QStringLiteral("Lateral Spring\nStiffness"), TLabelSide::Right);
    sketch.Line({-kHalfThickness, 5}, {-2.6, 5}, TSketchInk::Dimension, true);
    sketch.Line({-kHalfThickness, 8}, {-2.6, 8}, TSketchInk::Dimension, true);
    sketch.Dimension({-2.2, 5}, {-2.2, 8}, {}, QStringLiteral("From Node No. (Start)\nTo Node No. (End)"),
                     TLabelSide::Left);
    sketch.Line({kHalfThickness, 0}, {1.4, 0}, TSketchInk::Support);
    sketch.turns.append({{1.4, 0}, 0.55, TSketchInk::Support, true});
    sketch.Label({2.1, 0}, QStringLiteral("Rotational Spr. Stiff."), TLabelSide::Right);
    sketch.Label({-kHalfThickness, 0}, QStringLiteral("Node 0"), TLabelSide::Left);
    sketch.Label({-kHalfThickness, 5}, QStringLiteral("Node 5"), TLabelSide::Above);
    sketch.Label({-kHalfThickness, 8}, QStringLiteral("Node 8"), TLabelSide::Below);
    AddSideNames(sketch, 11.2);
    return sketch;
}

// A wall bent toward the excavation, with the deflection and slope that a
// row of the table prescribes at one node.
TSketch RestraintsSketch() {
    TSketch sketch;
    constexpr double kTip = 10;
    constexpr double kTopShift = 2.4;
    // Offset of the bent wall: 2.4 at the top, shrinking as (1 - y/10)² to 0 at the tip; at y = 5
    // it is 2.4·0.25 = 0.6.
    const auto shifted = [](double y) { return kTopShift * std::pow(1 - y / kTip, 2); };
    sketch.Line({0, 0}, {0, kTip}, TSketchInk::Structure, true);
    for (int i = 0; i < 20; ++i) {
        const double y0 = kTip * i / 20, y1 = kTip * (i + 1) / 20;
        sketch.lines.append({{shifted(y0), y0}, {shifted(y1), y1}, TSketchInk::Structure, false, true});
    }
    const QPointF node(kTopShift, 0);
    sketch.Node(node, QStringLiteral("Nodal No."), TLabelSide::Right);
    sketch.Dimension({0, 0}, node, {0, -1.0}, QStringLiteral("Deflection"), TLabelSide::Above);
    // The derivative of shifted at y = 0 is -2·2.4/10 = -0.48, so the tangent at the node is
    // (-0.48, 1).
    const QPointF tangent(-2 * kTopShift / kTip, 1);
    sketch.Line(node, node + tangent * 4.5, TSketchInk::Dimension, true);
    sketch.Line(node, node + QPointF(0, 4.5), TSketchInk::Dimension, true);
    sketch.Angle(node, 4.0, {0, 1}, tangent, QStringLiteral("Slope"), TLabelSide::Right);
    sketch.Label({0, kTip}, QStringLiteral("Wall before loading"), TLabelSide::Left);
    AddSideNames(sketch, kTip + 1.2);
    return sketch;
}

}  // namespace korvex::app
