/*
 * Implements TSketch: the builders only append entries to the kind lists and the two queries read
 * them back. Composite builders append several entries at once (Dimension up to two extension
 * lines, a dimension and a label; Ground an area and a surface; Angle and Node a shape and a
 * label), so labels sit in the order of the calls that made them, which is the order Texts reports
 * and the layout indexes its label rectangles by.
 */
#include "framework/pictures/sketch.h"

#include <QLineF>

namespace korvex::app {
namespace {

// Normalised so a line drawn leftward or upward still gives a rectangle of positive size.
QRectF Span(QPointF a, QPointF b) { return QRectF(a, b).normalized(); }

// A zero vector gives zero instead of a division by zero.
QPointF Unit(QPointF v) {
    const double length = QLineF({0, 0}, v).length();
    return length > 0 ? v / length : QPointF();
}

}  // namespace

QRectF TSketch::Bounds() const {
    QRectF box;
    // A still-null box takes the next rectangle whole; otherwise the two are united.
    const auto add = [&box](const QRectF& r) { box = box.isNull() ? r : box.united(r); };
    for (const TSketchArea& a : areas) add(a.outline.boundingRect());
    for (const TSketchGround& g : grounds) add(g.surface.boundingRect());
    for (const TSketchLine& l : lines) add(Span(l.from, l.to));
    for (const TSketchArrow& a : arrows) add(Span(a.from, a.to));
    // The square of the whole circle, though the painter draws only part of it.
    for (const TSketchTurn& t : turns) add(QRectF(t.centre - QPointF(t.radius, t.radius), QSizeF(2, 2) * t.radius));
    for (const TSketchSpring& s : springs) add(Span(s.from, s.to));
    for (const TSketchDimension& d : dimensions) add(Span(d.from, d.to));
    for (const TSketchAngle& a : angles) {  // the arc's ends and middle
        // The arc's two ends and the point on its bisector; for opposite directions the bisector
        // is zero and that point is the centre.
        const QPointF from = Unit(a.fromDirection) * a.radius, to = Unit(a.toDirection) * a.radius;
        add(Span(a.centre + from, a.centre + to));
        add(Span(a.centre, a.centre + Unit(from + to) * a.radius));
    }
    for (QPointF n : nodes) add(QRectF(n, n));
    for (QPointF w : waterMarks) add(QRectF(w, w));
    for (const TSketchLabel& l : labels) add(QRectF(l.at, l.at));
    return box;
}

QStringList TSketch::Texts() const {
    QStringList texts;
    for (const TSketchLabel& l : labels) texts << l.text;
    return texts;
}

void TSketch::Wall(const QRectF& section) { areas.append({QPolygonF(section), TSketchInk::Structure}); }

void TSketch::Ground(const QPolygonF& body, const QPolygonF& surface, QPointF hatch) {
    areas.append({body, TSketchInk::Soil});
    grounds.append({surface, hatch});
}

void TSketch::WaterTable(double x0, double x1, double y, double xMark) {
    // Water tables are always dashed.
    lines.append({{x0, y}, {x1, y}, TSketchInk::Water, true});
    waterMarks.append({xMark, y});
}

void TSketch::Line(QPointF from, QPointF to, TSketchInk ink, bool dashed) { lines.append({from, to, ink, dashed}); }

void TSketch::Arrow(QPointF from, QPointF to, TSketchInk ink) { arrows.append({from, to, ink}); }

// Extension lines run from the measured points a little past the dimension
// line, so the dimension reads as belonging to them.
void TSketch::Dimension(QPointF a, QPointF b, QPointF offset, const QString& label, TLabelSide side) {
    // A zero offset draws the dimension on the measured points themselves, with no extension
    // lines.
    if (!offset.isNull()) {
        // The overshoot is 4% of the measured length along the offset: a = (0, 0), b = (10, 0) and
        // offset (0, 0.8) give extension lines down to y = 1.2.
        const QPointF overshoot = Unit(offset) * (QLineF(a, b).length() * 0.04);
        Line(a, a + offset + overshoot);
        Line(b, b + offset + overshoot);
    }
    dimensions.append({a + offset, b + offset});
    // The label sits at the middle of the shifted dimension line.
    if (!label.isEmpty()) Label((a + b) / 2 + offset, label, side);
}

void TSketch::Angle(QPointF centre, double radius, QPointF fromDirection, QPointF toDirection, const QString& label,
                    TLabelSide side) {
    angles.append({centre, radius, fromDirection, toDirection});
    // The label sits on the bisector at the arc's radius; opposite directions put it at the
    // centre.
    Label(centre + Unit(Unit(fromDirection) + Unit(toDirection)) * radius, label, side);
}

void TSketch::Label(QPointF at, const QString& text, TLabelSide side) { labels.append({at, text, side}); }

void TSketch::Node(QPointF at, const QString& label, TLabelSide side) {
    nodes.append(at);
    // An empty label adds only the dot.
    if (!label.isEmpty()) Label(at, label, side);
}

}  // namespace korvex::app
