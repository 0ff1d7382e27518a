/*
 * Runs the 3-D view window. It owns the scene, camera, switches and deformed-shape settings,
 * rebuilds the scene from the project and the loaded deflections whenever one of them changes, and
 * hands it to a renderer that the surface's paint callback drives. Nothing is measured until the
 * first activation, and until then project changes and resizes rebuild nothing. A left-button
 * press opens a TCameraDrag holding the camera at the press, each move replaces the camera with
 * the drag's result, and the release commits it. The overlay paints the axis labels and the
 * zoom-window rectangle with QPainter over the GL picture.
 */
#include "views/view3d_form.h"

#include "graphics/graph_set.h"
#include "views/activation_watch.h"
#include "views/deformed_shape_form.h"
#include "views/gl_window.h"
#include "views/scene_builder.h"
#include "views/scene_projection.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace korvex::app {

namespace {
// Close to √2, so two zoom-in steps about double the zoom.
constexpr double kZoomStep = 1.4142;
}

T3DForm::T3DForm(TProgramData& project, const TGraphSet& graphs, QWidget* parent)
    : QWidget(parent),
      project_(project),
      graphs_(graphs),
      surface_(new TglWindow(this)),
      watch_(new TActivationWatch(this, [this] { Activate(); })) {
    // The window deletes itself when closed, and the destructor then deletes the deformed-shape
    // form.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("3-D View"));
    resize(sizeHint());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(surface_);
    // The callback reads the members at paint time, so each paint uses the current camera and
    // dimensions.
    surface_->onPaint = [this](QOpenGLFunctions_1_1& gl) { renderer_.Draw(gl, dims_, camera_, surface_->size()); };
    surface_->onOverlay = [this](QPainter& painter) { Overlay(painter); };
    connect(surface_, &TglWindow::mousePressed, this, &T3DForm::MouseDown);
    connect(surface_, &TglWindow::mouseMoved, this, &T3DForm::MouseMove);
    connect(surface_, &TglWindow::mouseReleased, this, &T3DForm::MouseUp);
    connect(surface_, &TglWindow::failed, this, &T3DForm::ReportFailure);
}

// QPointer becomes null once its form is destroyed, so deleting an already closed form deletes
// nothing.
T3DForm::~T3DForm() { delete deformedForm_.data(); }

void T3DForm::Activate() {
    watch_->Attach();
    // Only the first activation measures the project and builds; later ones just redraw, and a
    // changed project waits for ProjectChanged.
    if (!measured_) {
        measured_ = ComputeSceneDimensions(project_);
        dims_ = *measured_;
        Rebuild();
    }
    surface_->update();
}

// The view is framed on everything the project holds, whichever groups are
// switched on, so that switching a group keeps the picture where it was.
void T3DForm::Rebuild() {
    // The deflections are read on every rebuild, so newly loaded results show at the next one.
    const std::vector<double> deflections = LoadedDeflections(graphs_, project_, dims_);
    scene_ = BuildScene(project_, dims_, switches_, deformed_, deflections);
    // The second build, with every group switched on, serves only the bounds; zoom and pan stay,
    // while fit and centre follow the scene and the surface size.
    FitCamera(camera_, BoundsOf(BuildScene(project_, dims_, TSceneSwitches{}, deformed_, deflections)), dims_,
              surface_->size());
    // The renderer keeps a pointer to scene_, a member that lives as long as the renderer.
    renderer_.SetScene(&scene_);
    surface_->update();
}

void T3DForm::ProjectChanged() {
    // Before the first activation there is nothing to update; that activation measures anyway.
    if (!measured_) return;
    measured_ = ComputeSceneDimensions(project_);
    dims_ = *measured_;
    Rebuild();
}

void T3DForm::SetShown(TSceneGroup group, bool shown) {
    switches_.Set(group, shown);
    Rebuild();
}

void T3DForm::ZoomIn() {
    // Only the zoom changes; the fit stays, so zoom 1 returns to the fitted frame.
    camera_.zoom *= kZoomStep;
    surface_->update();
}

void T3DForm::ZoomOut() {
    camera_.zoom /= kZoomStep;
    surface_->update();
}

void T3DForm::RestartView() {
    // Fit and centre stay, so the view returns to the framed picture.
    camera_.Restart();
    surface_->update();
}

bool T3DForm::HasDeflections() const {
    const TGraphPlot& deflection = graphs_.Deflection;
    // Only a curve with more than one point counts as results.
    for (int i = 0; i < deflection.CurveCount(kMainCurves); ++i)
        if (deflection.Curve(kMainCurves, i).PointCount() > 1) return true;
    return false;
}

void T3DForm::DeformedShapeClick() {
    // Once the form has been destroyed the QPointer is null and a new one is made.
    if (!deformedForm_) deformedForm_ = new TDeformedShapeForm(*this);
    deformedForm_->show();
    deformedForm_->raise();
    deformedForm_->activateWindow();
}

void T3DForm::SetShowDeformed(bool on) {
    deformed_.showDeformed = on;
    Rebuild();
}

void T3DForm::SetShowUndeformed(bool on) {
    deformed_.showUndeformed = on;
    Rebuild();
}

void T3DForm::SetDeformationFactor(double factor) {
    deformed_.factor = factor;
    Rebuild();
}

void T3DForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The fit depends on the surface size, so a resize refits; before the first activation there
    // is nothing to rebuild.
    if (measured_) Rebuild();
}

void T3DForm::MouseDown(QMouseEvent* event) {
    // Only the left button, and only with a mode chosen; the zoom-window mode also needs the zoom
    // window switched on.
    if (event->button() != Qt::LeftButton || mode_ == TMouseMode::None) return;
    if (mode_ == TMouseMode::ZoomWindow && !zoomWindow_) return;
    // The drag keeps the mode, the press point and the camera at the press, so each move is worked
    // from the press rather than added up.
    drag_.emplace(mode_, event->position().toPoint(), camera_);
    pointer_ = event->position().toPoint();
}

void T3DForm::MouseMove(QMouseEvent* event) {
    // Moves without the left button held are ignored even while a drag is open.
    if (!drag_ || !(event->buttons() & Qt::LeftButton)) return;
    pointer_ = event->position().toPoint();
    camera_ = drag_->Moved(pointer_, event->modifiers() & Qt::ShiftModifier, surface_->size());
    surface_->update();
}

void T3DForm::MouseUp(QMouseEvent* event) {
    if (!drag_ || event->button() != Qt::LeftButton) return;
    camera_ = drag_->Released(event->position().toPoint(), event->modifiers() & Qt::ShiftModifier, surface_->size());
    // Cleared so that the next press starts a fresh drag.
    drag_.reset();
    surface_->update();
}

void T3DForm::ReportFailure(const QString& message) { QMessageBox::information(this, windowTitle(), message); }

// The axis labels at the axis ends, and the zoom-window box while dragged.
void T3DForm::Overlay(QPainter& painter) const {
    const QMatrix4x4 mv = ModelView(camera_);
    const float scale = static_cast<float>(camera_.fit * camera_.zoom);
    // The same 80-pixel length as the renderer's axes, so each label sits at its axis end.
    const float length = scale != 0 ? 80 / scale : 0;
    const QSize size = surface_->size();
    painter.setPen(Qt::blue);
    painter.drawText(ScreenPoint(mv, size, {length, 0, 0}), QStringLiteral("X"));
    painter.setPen(Qt::green);
    painter.drawText(ScreenPoint(mv, size, {0, length, 0}), QStringLiteral("Y"));
    painter.setPen(Qt::red);
    painter.drawText(ScreenPoint(mv, size, {0, 0, -length}), QStringLiteral("D"));
    if (!drag_ || drag_->Mode() != TMouseMode::ZoomWindow) return;
    painter.setPen(Qt::green);
    // Normalised so that dragging up or to the left still gives a rectangle of positive size.
    painter.drawRect(QRect(drag_->Start(), pointer_).normalized());
}

}  // namespace korvex::app
