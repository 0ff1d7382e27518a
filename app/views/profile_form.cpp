/*
 * Hosts the side-view window, made of a title, a Print button and a canvas that paints the
 * profile. The geometry is rebuilt from the project whenever the activation watch calls Activate.
 * The canvas keeps a reference to that member, so it always paints the latest build. Results are
 * fetched through a callback at paint time, and the depth the canvas reports is shown in the
 * window title.
 */
#include "views/profile_form.h"

#include "framework/unit_tokens.h"
#include "graphics/graph_set.h"
#include "project/program_data.h"
#include "views/activation_watch.h"
#include "views/painters/profile_painter.h"
#include "views/profile_canvas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvex::app {

namespace {

const QString kCaption = QStringLiteral("Side View");

// The depth is shown with one decimal, in exponent form beyond six digits,
// in the unit of the depth axes of the graphs: ft for English projects
// (whose lengths are held in inches), m for SI ones.
QString DepthText(long double depth, UnitSystem units) {
    // English depths are divided by 12, so 120 becomes "10.0 ft".
    const double v = static_cast<double>(units == UnitSystem::English ? depth / 12 : depth);
    // Values of one million or more switch to exponent form with five decimals.
    const QString number = std::abs(v) < 1e6 ? QString::number(v, 'f', 1) : QString::number(v, 'E', 5);
    if (units == UnitSystem::English) return number + QStringLiteral(" ft");
    // A unit system other than English or SI gets no unit suffix.
    return units == UnitSystem::SI ? number + QStringLiteral(" m") : number;
}

}  // namespace

TProfileForm::TProfileForm(TProgramData& project, QWidget* parent)
    : QWidget(parent),
      project_(project),
      title_(new QLabel(QStringLiteral("Wall Profile"), this)),
      canvas_(new TProfileCanvas(project, geometry_, [this] { return Results(); }, this)),
      watch_(new TActivationWatch(this, [this] { Activate(); })) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kCaption);
    resize(sizeHint());
    auto* print = new QPushButton(QStringLiteral("Print"), this);
    auto* bar = new QHBoxLayout;
    bar->addWidget(title_);
    bar->addStretch();
    bar->addWidget(print);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(canvas_, 1);
    connect(print, &QPushButton::clicked, this, &TProfileForm::PrintClick);
    connect(canvas_, &TProfileCanvas::depthPointed, this, &TProfileForm::ShowDepth);
}

TProfileResults TProfileForm::Results() const {
    // Without loaded graphs the row count is 0, which hides the external p-y marks on screen.
    return TProfileResults{graphs_ ? graphs_->EarthPressure.PointCount(kMainCurves) : 0};
}

void TProfileForm::SetGraphs(const TGraphSet* graphs) {
    graphs_ = graphs;
    // The canvas repaints so that the marks follow the new results.
    canvas_->update();
}

void TProfileForm::Activate() {
    watch_->Attach();
    geometry_ = BuildProfileGeometry(project_);
    canvas_->update();
}

void TProfileForm::ShowDepth(long double depth) {
    setWindowTitle(QStringLiteral("  Depth: ") + DepthText(depth, project_.Units));
}

void TProfileForm::PrintOn(QPrinter& printer) const {
    // A degenerate window would give a zero-range mapping, so nothing is printed.
    if (geometry_.world.IsDegenerate()) return;
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(QStringLiteral("Soil-Pile Profile"));
    QPainter painter;
    if (!painter.begin(&printer)) return;
    painter.setFont(title_->font());
    painter.setBackgroundMode(Qt::TransparentMode);
    const QSize page = painter.viewport().size();
    // The page target takes the canvas's current fitted view and size. The printout therefore
    // keeps the screen's aspect ratio, and the circles keep the screen mapping.
    const TProfileTarget target = TProfileTarget::Page(canvas_->View(), page, canvas_->size());
    // An invalid background leaves the page unfilled; the ink is black.
    PaintProfile(painter, target, project_, geometry_, Results(), {QColor(), Qt::black});
    painter.end();
}

void TProfileForm::PrintClick() {
    QPrinter printer(QPrinter::HighResolution);
    // Setting this before the dialog makes landscape the default it offers.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) PrintOn(printer);
}

}  // namespace korvex::app
