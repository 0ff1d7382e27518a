// TSketchWidget: shows one explanatory picture, redrawn to fit whenever the
// window around it changes size. It asks for the room that shows the
// drawing at a readable size with nothing to spare.
#pragma once

#include "framework/pictures/sketch.h"

#include <QWidget>

namespace korvex::app {

class TSketchWidget : public QWidget {
    Q_OBJECT

public:
    // The natural size shows the drawing as large as fits `box`; the widget
    // may be shrunk until the drawing is 60 % of that, labels keeping their size.
    TSketchWidget(TSketch sketch, QSize box, QWidget* parent = nullptr);

    const TSketch& Sketch() const { return sketch_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize SizeAtScale(double share) const;

    TSketch sketch_;
    QSize box_;
};

}  // namespace korvex::app
