// The size at which a window that draws (a graph, the side view, the 3-D
// view) opens and is cascaded; the user resizes it freely.
#pragma once

#include <QSize>

namespace korvex::app {

inline constexpr QSize kDrawingWindowSize{640, 480};

}  // namespace korvex::app
