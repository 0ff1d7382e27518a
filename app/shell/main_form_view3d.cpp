// The commands of the 3-D view in the main window: the "Show 3DView" menu
// of object switches and the 3-D tool buttons, shown while the view is open.
#include "graphics/plot_project.h"
#include "project/program_data.h"
#include "shell/main_form.h"
#include "views/profile_form.h"
#include "views/view3d_form.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QToolBar>

namespace korvex::app {
namespace {

// Pairs a menu caption with the scene group it switches; the group's number also names the menu
// action through SwitchName.
struct TSwitchItem {
    const char* caption;
    TSceneGroup group;
};

// The menu entries appear in this order; Create3DMenu builds one checkable action per entry, and
// Update3DCommands walks the same list to sync their checks.
constexpr TSwitchItem kSwitchItems[] = {
    {"Wall", TSceneGroup::Wall},
    {"Soil Layers", TSceneGroup::SoilLayers},
    {"Water Level", TSceneGroup::WaterLevel},
    {"Uniform Load at Backfill", TSceneGroup::UniformLoad},
    {"Additional Surcharge", TSceneGroup::Surcharge},
    {"Concentrated Loads", TSceneGroup::ConcentratedLoads},
    {"Tie Backs", TSceneGroup::TieBacks},
    {"Boundary Conditions", TSceneGroup::BoundaryConditions},
    {"Lateral Springs", TSceneGroup::LateralSprings},
};

// The name is the key of the action in actions_, and the hint is its text.
struct TModeButton {
    const char* name;
    const char* hint;
    TMouseMode mode;
};

constexpr TModeButton kModeButtons[] = {
    {"Tool3DPanning", "Panning", TMouseMode::Panning},
    {"Tool3DZoomWindow", "Zoom Window", TMouseMode::ZoomWindow},
    {"Tool3DZooming", "Zooming", TMouseMode::Zooming},
    {"Tool3DRotating", "Rotating", TMouseMode::Rotating},
};

// The key of the view's subwindow in children_: Show3DView registers the window under it, and
// View3D looks it up.
const QString kView3DKey = QStringLiteral("View3D");

// A group whose value is 2 gives "Show3D2", the object name that Update3DCommands later finds the
// action by.
QString SwitchName(TSceneGroup group) { return QStringLiteral("Show3D%1").arg(static_cast<int>(group)); }

}  // namespace

// Returns null when no window is under the key or its widget is not a T3DForm; every handler below
// tests this, so clicks with the view closed do nothing.
T3DForm* TMainForm::View3D() const {
    QMdiSubWindow* window = children_.value(kView3DKey);
    return window ? qobject_cast<T3DForm*>(window->widget()) : nullptr;
}

// The drawings follow the stage on display: the 3-D view with its deflected
// wall, the side view, and the soil column beside the three-panel graph.
void TMainForm::ShowStageInDrawings() {
    // The wall overlay is rebuilt only when results are loaded, since without them there are no
    // deflections to draw.
    if (resultsAvailable_) graphs_.RebuildWallOverlay(PlotProjectOf(Project()));
    if (T3DForm* view = View3D()) view->ProjectChanged();
    QMdiSubWindow* side = children_.value(QStringLiteral("Profile"));
    if (auto* profile = side ? qobject_cast<TProfileForm*>(side->widget()) : nullptr) profile->Activate();
}

// The view tells when it goes, so that its commands hide again.
void TMainForm::Show3DView() {
    if (!factories_.view3d) return;
    // The factory lambda creates the view and hooks its destruction, so that when the view closes
    // the 3-D commands are hidden again.
    ShowChild(kView3DKey, [this]() -> QWidget* {
        QWidget* view = factories_.view3d(Project(), graphs_, nullptr);
        connect(view, &QObject::destroyed, this, [this] { Update3DCommands(nullptr); });
        return view;
    }, TChildSize::Drawing);
    // Runs after ShowChild so that the commands appear and the switches show the state of the view
    // now open.
    Update3DCommands(View3D());
}

void TMainForm::Create3DMenu() {
    view3dMenu_ = menuBar()->addMenu(QStringLiteral("Show 3DView"));
    view3dMenu_->setObjectName(QStringLiteral("View3DMenu"));
    for (const TSwitchItem& item : kSwitchItems) {
        QAction* action = view3dMenu_->addAction(QLatin1String(item.caption));
        action->setObjectName(SwitchName(item.group));
        action->setCheckable(true);
        // The group is captured by value for each action, and the checked state of the action
        // decides whether the view shows that group.
        connect(action, &QAction::triggered, this, [this, group = item.group](bool on) {
            if (T3DForm* view = View3D()) view->SetShown(group, on);
        });
    }
    // The action is stored under "Show3DDeformed", and Update3DCommands enables it only when the
    // view has deflections.
    QAction* deformed = Act("Show3DDeformed", QStringLiteral("Deformed Shape"), nullptr);
    connect(deformed, &QAction::triggered, this, [this] {
        if (T3DForm* view = View3D()) view->DeformedShapeClick();
    });
    view3dMenu_->addAction(deformed);
    // The check marks are refreshed each time the menu opens, so they follow changes made in the
    // view itself.
    connect(view3dMenu_, &QMenu::aboutToShow, this, [this] { Update3DCommands(View3D()); });
    // The menu starts hidden because no view is open yet.
    view3dMenu_->menuAction()->setVisible(false);
}

// The mouse-mode buttons act as one group; the zoom-window flag follows the
// "Zoom Window" button.
void TMainForm::Create3DButtons(QToolBar* bar) {
    bar->addSeparator();
    // A QActionGroup is exclusive by default, so checking one mode button unchecks the others.
    auto* modes = new QActionGroup(this);
    for (const TModeButton& item : kModeButtons) {
        QAction* button = Act(item.name, QLatin1String(item.hint), nullptr);
        button->setCheckable(true);
        modes->addAction(button);
        connect(button, &QAction::triggered, this, [this, mode = item.mode] {
            if (T3DForm* view = View3D()) {
                view->SetMouseMode(mode);
                // The zoom-window flag is set by the Zoom Window button and cleared by each of the
                // other modes.
                view->SetZoomWindow(mode == TMouseMode::ZoomWindow);
            }
        });
        bar->addAction(button);
    }
    // Each button made here calls one member of T3DForm on the open view, through the member
    // pointer it is given.
    const auto command = [&](const char* name, const QString& hint, void (T3DForm::*act)()) {
        QAction* button = Act(name, hint, nullptr);
        connect(button, &QAction::triggered, this, [this, act] {
            if (T3DForm* view = View3D()) (view->*act)();
        });
        bar->addAction(button);
    };
    command("Tool3DZoomIn", QStringLiteral("Zoom In"), &T3DForm::ZoomIn);
    command("Tool3DZoomOut", QStringLiteral("Zoom Out"), &T3DForm::ZoomOut);
    command("Tool3DRestart", QStringLiteral("Restart View"), &T3DForm::RestartView);
    command("Tool3DDeformed", QStringLiteral("Deformed Shape"), &T3DForm::DeformedShapeClick);
    // With no view open, all 3-D buttons start hidden.
    Update3DCommands(nullptr);
}

// Shown while the view exists; "Deformed Shape" only once deflections are loaded.
void TMainForm::Update3DCommands(const T3DForm* view) {
    // The null test of the pointer decides visibility: a menu exists only while there is a view.
    view3dMenu_->menuAction()->setVisible(view);
    for (const TSwitchItem& item : kSwitchItems)
        if (view) view3dMenu_->findChild<QAction*>(SwitchName(item.group))->setChecked(view->Shows(item.group));
    // The names in this list must match those given to Act above, since the result of
    // actions_.value is dereferenced directly.
    for (const char* name : {"Tool3DPanning", "Tool3DZoomWindow", "Tool3DZooming", "Tool3DRotating", "Tool3DZoomIn",
                             "Tool3DZoomOut", "Tool3DRestart", "Tool3DDeformed"})
        actions_.value(QLatin1String(name))->setVisible(view);
    // Deflections count as false when no view is open, so both deformed-shape commands grey out.
    const bool deflections = view && view->HasDeflections();
    actions_.value(QStringLiteral("Tool3DDeformed"))->setEnabled(deflections);
    actions_.value(QStringLiteral("Show3DDeformed"))->setEnabled(deflections);
}

}  // namespace korvex::app
