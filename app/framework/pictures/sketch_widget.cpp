/*
 * Shows one sketch in a widget, refitted to the current size on every repaint; the size hints ask
 * for the room the drawing needs at the box's fitting scale, or 60 % of it.
 */
#include "framework/pictures/sketch_widget.h"

#include "framework/pictures/sketch_layout.h"
#include "framework/pictures/sketch_painter.h"

#include <QPainter>
#include <QtMath>

namespace korvex::app {

TSketchWidget::TSketchWidget(TSketch sketch, QSize box, QWidget* parent)
    : QWidget(parent), sketch_(std::move(sketch)), box_(box) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// The size that shows the drawing at a share of its natural scale.
QSize TSketchWidget::SizeAtScale(double share) const {
    const QFontMetricsF metrics(font());
    // Labels are measured in the widget's current font, so the returned size depends on the font
    // as well as on the share.
    const QSizeF size = SketchSizeAtScale(sketch_, share * FittingScale(sketch_, box_, metrics), metrics);
    return {qCeil(size.width()), qCeil(size.height())};
}

QSize TSketchWidget::sizeHint() const { return SizeAtScale(1); }

QSize TSketchWidget::minimumSizeHint() const { return SizeAtScale(0.6); }

void TSketchWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintSketch(painter, sketch_, size());
}

}  // namespace korvex::app
