// Painting a sketch onto any painter (a widget, or an image in a test): the
// fitted drawing on a white ground, in the painter's font. Symbols (arrow
// heads, hatch strokes, the water sign) keep their pixel size whatever the
// scale, as a drawing on paper does.
#pragma once

#include "framework/pictures/sketch_layout.h"

class QPainter;

namespace korvex::app {

// Paints the sketch fitted to a client area of the given size and returns
// the layout used.
TSketchLayout PaintSketch(QPainter& painter, const TSketch& sketch, QSizeF client);

}  // namespace korvex::app
