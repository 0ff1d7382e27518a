/*
 * Builds the shared wall scene and small helpers on a TSketch: soil with its surfaces, the wall,
 * node dots, side names and circle polygons. AddRetainedWall appends the soil before the wall, so
 * the wall, painted later among the areas, covers the soil behind it.
 */
#include "framework/pictures/retained_wall.h"

#include <QtMath>

namespace korvex::app {

double BackfillSurface(const TRetainedWall& wall, double x) {
    const double run = wall.left + wall.halfThickness;
    // A straight line from depth 0 at the backfill face (x = -halfThickness) to -backfillRise at
    // `left`: with left -6, half thickness 0.2 and rise 1, x = -3 gives -1 * (-2.8) / (-5.8) ≈
    // -0.48. A zero run, backfill ending at the face, gives 0 everywhere.
    return run == 0 ? 0 : -wall.backfillRise * (x + wall.halfThickness) / run;
}

void AddRetainedWall(TSketch& sketch, const TRetainedWall& wall) {
    const double t = wall.halfThickness;
    const QPointF backfillEnd(wall.left, -wall.backfillRise);
    const QPolygonF body{backfillEnd,          {-t, 0},
                         {-t, wall.excavation}, {wall.right, wall.excavation},
                         {wall.right, wall.bottom}, {wall.left, wall.bottom}};
    // Hatch {0, 1} points the surface strokes down into the soil.
    sketch.Ground(body, QPolygonF{backfillEnd, {-t, 0}}, {0, 1});
    // The excavation surface starts at +t, the wall's excavation face, not at its axis.
    sketch.grounds.append({QPolygonF{{t, wall.excavation}, {wall.right, wall.excavation}}, {0, 1}});
    // Appended after the soil area so it is painted over it.
    sketch.Wall(QRectF(-t, 0, 2 * t, wall.tip));
}

void AddNodedWall(TSketch& sketch, double tip, double nodeSpacing, double halfThickness) {
    sketch.Wall(QRectF(-halfThickness, 0, 2 * halfThickness, tip));
    // The half-step allowance keeps the node at `tip` despite rounding; the loop ends only when y
    // passes tip, so nodeSpacing must be positive.
    for (double y = 0; y <= tip + nodeSpacing / 2; y += nodeSpacing) sketch.Node({0, y});
}

void AddSideNames(TSketch& sketch, double depth) {
    sketch.Label({-0.5, depth}, QStringLiteral("Backfill side"), TLabelSide::Left);
    sketch.Label({0.5, depth}, QStringLiteral("Excavation side"), TLabelSide::Right);
}

QPolygonF Circle(QPointF centre, double radius, int count) {
    QPolygonF circle;
    for (int i = 0; i < count; ++i) {
        // Angles start at +x; with y growing downward the points run clockwise on screen, and the
        // first point is not repeated at the end.
        const double a = 2 * M_PI * i / count;
        circle << centre + QPointF(std::cos(a), std::sin(a)) * radius;
    }
    return circle;
}

}  // namespace korvex::app
