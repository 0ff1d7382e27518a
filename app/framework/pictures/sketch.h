// TSketch: an explanatory picture as drawing geometry, apart from painting.
// Coordinates are the picture's own lengths: x grows toward the excavation
// (to the right), y grows downward (depth), so a wall stands with its top at
// small y. What is drawn is listed by kind; the painter draws the kinds in a
// fixed order (areas, then lines, then symbols, then labels) and chooses the
// colours from the ink, so every picture has the same look.
#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace korvex::app {

// What a stroke or area stands for; the painter gives each its colour.
enum class TSketchInk { Structure, Soil, Water, Load, Support, Dimension };

// Where a label's text sits relative to its anchor point.
enum class TLabelSide { Left, Right, Above, Below, Centre };

struct TSketchLabel {
    QPointF at;
    QString text;  // may hold line breaks
    TLabelSide side = TLabelSide::Centre;
};

struct TSketchLine {
    QPointF from;
    QPointF to;
    TSketchInk ink = TSketchInk::Dimension;
    bool dashed = false;
    bool heavy = false;
};

struct TSketchArea {
    QPolygonF outline;
    TSketchInk ink = TSketchInk::Soil;
};

// A ground surface: the polyline drawn heavy with short strokes toward the
// soil, whose direction is `hatch` (a drawing-space vector, length unused).
struct TSketchGround {
    QPolygonF surface;
    QPointF hatch;
};

// A force: a straight arrow with its head at `to`.
struct TSketchArrow {
    QPointF from;
    QPointF to;
    TSketchInk ink = TSketchInk::Load;
};

// A dimension line with arrow heads at both ends.
struct TSketchDimension {
    QPointF from;
    QPointF to;
};

// An angle between two directions seen from `centre`, drawn as an arc of
// the given radius with arrow heads at both ends (the smaller of the two arcs).
struct TSketchAngle {
    QPointF centre;
    double radius = 0;
    QPointF fromDirection;
    QPointF toDirection;
};

// A lateral spring, a zig-zag from `from` to `to` (the anchored end).
struct TSketchSpring {
    QPointF from;
    QPointF to;
};

// A couple or a rotational restraint: a curved arrow (open circle of about
// three quarters) around `centre`; a spiral when it is a spring.
struct TSketchTurn {
    QPointF centre;
    double radius = 0;
    TSketchInk ink = TSketchInk::Load;
    bool spiral = false;
};

struct TSketch {
    QList<TSketchArea> areas;
    QList<TSketchGround> grounds;
    QList<TSketchLine> lines;
    QList<TSketchArrow> arrows;
    QList<TSketchTurn> turns;
    QList<TSketchSpring> springs;
    QList<TSketchDimension> dimensions;
    QList<TSketchAngle> angles;
    QList<QPointF> nodes;
    QList<QPointF> waterMarks;  // the water sign stands on the water table at this point
    QList<TSketchLabel> labels;

    // The extent of everything drawn, label anchors included (label texts
    // are measured by the layout, which knows the font).
    QRectF Bounds() const;
    // Every text the picture shows, in the order added.
    QStringList Texts() const;

    // Building blocks shared by all pictures.
    void Wall(const QRectF& section);
    // Soil filling `body`, with its surface (a polyline) hatched toward the soil.
    void Ground(const QPolygonF& body, const QPolygonF& surface, QPointF hatch);
    // A water table from x0 to x1 at depth y, marked with the water sign at xMark.
    void WaterTable(double x0, double x1, double y, double xMark);
    void Line(QPointF from, QPointF to, TSketchInk ink = TSketchInk::Dimension, bool dashed = false);
    void Arrow(QPointF from, QPointF to, TSketchInk ink = TSketchInk::Load);
    // A dimension between a and b drawn shifted by `offset`, with extension
    // lines from the measured points, and its label (if any) beside the middle.
    void Dimension(QPointF a, QPointF b, QPointF offset, const QString& label, TLabelSide side);
    void Angle(QPointF centre, double radius, QPointF fromDirection, QPointF toDirection, const QString& label,
               TLabelSide side);
    void Label(QPointF at, const QString& text, TLabelSide side);
    // A node of the wall: a dot with its label beside it.
    void Node(QPointF at, const QString& label = {}, TLabelSide side = TLabelSide::Right);
};

}  // namespace korvex::app
