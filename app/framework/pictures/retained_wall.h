// The scene most pictures stand on: a wall with the backfill on its left,
// level with the top of the wall, and the excavation on its right at the
// free height. Depths are measured from the top of the wall.
#pragma once

#include "framework/pictures/sketch.h"

namespace korvex::app {

struct TRetainedWall {
    double tip = 10;           // depth of the wall's tip
    double excavation = 4.5;   // free height: depth of the excavation surface
    double left = -6;          // far end of the backfill
    double right = 5;          // far end of the excavation
    double bottom = 11.5;      // depth the soil is drawn to
    double backfillRise = 0;   // height of the backfill surface at `left` above the top of the wall
    double halfThickness = 0.2;
};

// Soil, both ground surfaces and the wall; the backfill surface rises in a
// straight line from the top of the wall to `left`.
void AddRetainedWall(TSketch& sketch, const TRetainedWall& wall);

// The backfill surface's depth at x (negative above the top of the wall).
double BackfillSurface(const TRetainedWall& wall, double x);

// A free-standing wall from depth 0 to `tip`, with a node dot every
// `nodeSpacing` (the picture's nodes 0, 1, 2 ...).
void AddNodedWall(TSketch& sketch, double tip, double nodeSpacing, double halfThickness = 0.2);

// The two sides named left and right of a free-standing wall at a depth, so
// a picture shows which way is positive.
void AddSideNames(TSketch& sketch, double depth);

// A polygon through `count` points of a circle.
QPolygonF Circle(QPointF centre, double radius, int count = 32);

}  // namespace korvex::app
