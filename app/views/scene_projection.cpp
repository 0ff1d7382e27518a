/*
 * Maps the built scene to the screen. BoundsOf gathers the box around every vertex, FitCamera
 * turns that box into the camera's fit and centre, Projection and ModelView give the matrices the
 * renderer loads, and ScreenPoint reuses the model-view to place painter text. FitCamera must run
 * before ModelView has a meaningful centre to subtract; the matrices are rebuilt on every call and
 * nothing is cached.
 */
#include "views/scene_projection.h"

#include <algorithm>

namespace korvex::app {

namespace {

constexpr double kBorder = 50;  // pixels left free across and down, half on each side

void Widen(TSceneBounds& box, const QVector3D& p) {
    box.min = QVector3D(std::min(box.min.x(), p.x()), std::min(box.min.y(), p.y()), std::min(box.min.z(), p.z()));
    box.max = QVector3D(std::max(box.max.x(), p.x()), std::max(box.max.y(), p.y()), std::max(box.max.z(), p.z()));
}

// Pixels per scene unit that fit a length into the pixels less the border: 650 pixels across a
// length of 30 give 20. A flat axis (length 0) gives 1.
double Fit(double pixels, double length) { return length > 0 ? (pixels - kBorder) / length : 1; }

}  // namespace

std::optional<TSceneBounds> BoundsOf(const TScene& scene) {
    std::optional<TSceneBounds> box;
    const auto add = [&box](const QVector3D& p) {
        // The first point opens a zero-sized box at itself, so Widen leaves it unchanged.
        if (!box) box = TSceneBounds{p, p};
        Widen(*box, p);
    };
    for (const TSolid& solid : scene.solids)
        for (const TFace& face : solid.faces)
            for (const QVector3D& p : face) add(p);
    for (const TSceneLine& line : scene.lines) {
        add(line.from);
        add(line.to);
    }
    return box;
}

void FitCamera(TCamera& camera, const std::optional<TSceneBounds>& bounds, const TSceneDimensions& dims, QSize surface) {
    // Without a box: x from -halfWidth to halfWidth, z from -depth to 0, and y flat at 0.
    const TSceneBounds box = bounds.value_or(TSceneBounds{QVector3D(static_cast<float>(-dims.halfWidth), 0, static_cast<float>(-dims.depth)),
                                                          QVector3D(static_cast<float>(dims.halfWidth), 0, 0)});
    const QVector3D size = box.max - box.min;
    // The smaller ratio makes the box fit both across (x) and up (z); y, the axis seen end-on from
    // the front, is ignored.
    const double scale = std::min(Fit(surface.width(), size.x()), Fit(surface.height(), size.z()));
    // A surface smaller than the border gives a negative scale; fit 1 is used instead.
    camera.fit = scale > 0 ? scale : 1;
    camera.centre = (box.min + box.max) / 2;
}

QMatrix4x4 Projection(const TSceneDimensions& dims, QSize surface) {
    const double w = surface.width(), h = surface.height();
    const double m = std::min(2 * dims.halfWidth, 2 * dims.halfLength);
    // Half the depth range. With extent 20, m 10 and a 600×400 surface, r = 20/10·200·640 =
    // 256000; with m zero it is half the larger side.
    const double r = m != 0 ? dims.extent / m * (std::min(w, h) / 2) * 640 : std::max(w, h) / 2;
    QMatrix4x4 projection;
    projection.ortho(static_cast<float>(-w / 2), static_cast<float>(w / 2), static_cast<float>(-h / 2),
                     static_cast<float>(h / 2), static_cast<float>(-r), static_cast<float>(r));
    return projection;
}

QMatrix4x4 ModelView(const TCamera& camera) {
    QMatrix4x4 mv;
    // Turning -90° about x maps scene z onto screen y, so depth runs down the screen as FitCamera
    // assumes.
    mv.rotate(-90, 1, 0, 0);
    mv.rotate(static_cast<float>(camera.a1), 1, 0, 0);
    mv.rotate(static_cast<float>(camera.a2), 0, 1, 0);
    mv.rotate(static_cast<float>(camera.a3), 0, 0, 1);
    // Qt multiplies each call on the right, so a point is first panned, then moved so the centre
    // sits at the origin, then scaled by fit and zoom, then turned.
    mv.scale(static_cast<float>(camera.zoom));
    mv.scale(static_cast<float>(camera.fit));
    mv.translate(-camera.centre);
    mv.translate(static_cast<float>(camera.px), static_cast<float>(camera.py), static_cast<float>(camera.pz));
    return mv;
}

QPointF ScreenPoint(const QMatrix4x4& modelView, QSize surface, QVector3D point) {
    const QVector3D p = modelView.map(point);
    // The projection is orthographic in pixels centred on the surface, so the mapped x and y are
    // already pixel offsets from the centre; y is flipped because screen rows grow downwards.
    return {surface.width() / 2.0 + p.x(), surface.height() / 2.0 - p.y()};
}

}  // namespace korvex::app
