/*
 * Finds the single scale at which a sketch's geometry and its fixed-size labels fit a client area,
 * then centres the picture. Extent measures the picture at a trial scale with the drawing origin
 * at pixel 0; since labels don't grow with the scale, LargestScale searches for the scale by
 * bisection; LayOutSketch then places the origin and each label's rectangle, which the painter
 * reads back by label index.
 */
#include "framework/pictures/sketch_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvex::app {
namespace {

constexpr int kBisectionSteps = 40;

QRectF Unite(const QRectF& a, const QRectF& b) { return a.isNull() ? b : a.united(b); }

// Everything the picture covers at a scale, with the drawing's origin at
// pixel (0, 0): geometry and labels. Labels keep their pixel size, so the
// extent is not proportional to the scale.
QRectF Extent(const TSketch& sketch, double scale, const QFontMetricsF& metrics) {
    const QRectF bounds = sketch.Bounds();
    // Geometry grows linearly with the scale.
    QRectF extent(bounds.topLeft() * scale, bounds.size() * scale);
    // Labels move with their scaled anchors but keep their font size.
    for (const TSketchLabel& label : sketch.labels) extent = Unite(extent, LabelRect(label, label.at * scale, metrics));
    return extent;
}

// The largest scale whose extent still fits `room`.
double LargestScale(const TSketch& sketch, QSizeF room, const QFontMetricsF& metrics) {
    const QRectF bounds = sketch.Bounds();
    // No scale beyond the one at which the bare drawing fills the room.
    double high = std::numeric_limits<double>::infinity();
    // Upper bound: room 428 x 428 and bounds 10 x 8 give min(42.8, 53.5) = 42.8; labels can only
    // push the fitting scale lower.
    if (bounds.width() > 0) high = room.width() / bounds.width();
    if (bounds.height() > 0) high = std::min(high, room.height() / bounds.height());
    // Bounds with neither width nor height, or a room without size, give scale 0, which the
    // painter treats as nothing to draw.
    if (!std::isfinite(high) || high <= 0) return 0;
    const auto fits = [&](double scale) {
        const QRectF extent = Extent(sketch, scale, metrics);
        return extent.width() <= room.width() && extent.height() <= room.height();
    };
    // low holds the largest scale taken to fit, starting at 0; high is known not to fit once the
    // check below fails.
    double low = 0;
    if (fits(high)) return high;
    // Forty halvings narrow the interval to high / 2^40, far below a pixel.
    for (int i = 0; i < kBisectionSteps; ++i) {
        const double middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    // The fitting side is returned, not the middle, so the result stays within the room.
    return low;
}

QSizeF Shrunk(QSizeF size) { return {size.width() - 2 * kSketchMargin, size.height() - 2 * kSketchMargin}; }

}  // namespace

QRectF LabelRect(const TSketchLabel& label, QPointF anchor, const QFontMetricsF& metrics) {
    // The size of the whole text block in the given font, line breaks included.
    const QSizeF size = metrics.boundingRect(QRectF(), Qt::AlignLeft, label.text).size();
    QRectF rect(QPointF(), size);
    // Centred first, so Left and Right labels stay centred vertically and Above and Below labels
    // horizontally.
    rect.moveCenter(anchor);
    switch (label.side) {
        case TLabelSide::Left: rect.moveRight(anchor.x() - kLabelGap); break;
        case TLabelSide::Right: rect.moveLeft(anchor.x() + kLabelGap); break;
        case TLabelSide::Above: rect.moveBottom(anchor.y() - kLabelGap); break;
        case TLabelSide::Below: rect.moveTop(anchor.y() + kLabelGap); break;
        case TLabelSide::Centre: break;
    }
    return rect;
}

TSketchLayout LayOutSketch(const TSketch& sketch, QSizeF client, const QFontMetricsF& metrics) {
    TSketchLayout layout;
    // Too small for the margins: scale 0 and no label rectangles, and PaintSketch then only clears
    // the area.
    if (client.width() <= 2 * kSketchMargin || client.height() <= 2 * kSketchMargin) return layout;
    layout.scale = FittingScale(sketch, client, metrics);
    const QRectF extent = Extent(sketch, layout.scale, metrics);
    // The extent was measured with the origin at pixel 0, so shifting by the difference of the
    // centres centres the picture.
    layout.origin = QRectF(QPointF(), client).center() - extent.center();
    for (const TSketchLabel& label : sketch.labels)
        layout.labelRects << LabelRect(label, layout.Map(label.at), metrics);
    return layout;
}

double FittingScale(const TSketch& sketch, QSizeF client, const QFontMetricsF& metrics) {
    // The room is the client less the margin on each side: 440 x 440 gives 428 x 428.
    return LargestScale(sketch, Shrunk(client), metrics);
}

QSizeF SketchSizeAtScale(const TSketch& sketch, double scale, const QFontMetricsF& metrics) {
    const QSizeF extent = Extent(sketch, scale, metrics).size();
    // Adds the margins back, the inverse of FittingScale.
    return {extent.width() + 2 * kSketchMargin, extent.height() + 2 * kSketchMargin};
}

}  // namespace korvex::app
