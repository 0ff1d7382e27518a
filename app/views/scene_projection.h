// The projection and model-view transform of the 3-D view: an orthographic
// projection in pixel units centred on the surface, and the scene turned,
// scaled by zoom and fit, centred on what it holds and panned.
#pragma once

#include "views/scene_dimensions.h"
#include "views/scene_types.h"
#include "views/view_state.h"

#include <QMatrix4x4>
#include <QSize>
#include <optional>

namespace korvex::app {

struct TSceneBounds {
    QVector3D min, max;
};

// The box around every solid and line of a scene; none for an empty scene.
std::optional<TSceneBounds> BoundsOf(const TScene& scene);

// Sets the fit and the centre so that the box, seen from the front (x
// across, z up), fills the surface less a border of 25 pixels all round.
// Without a box the depth range of the dimensions is fitted as it is wide.
void FitCamera(TCamera& camera, const std::optional<TSceneBounds>& bounds, const TSceneDimensions& dims, QSize surface);
QMatrix4x4 Projection(const TSceneDimensions& dims, QSize surface);
QMatrix4x4 ModelView(const TCamera& camera);
// The pixel (from the top-left corner) at which a scene point appears.
QPointF ScreenPoint(const QMatrix4x4& modelView, QSize surface, QVector3D point);

}  // namespace korvex::app
