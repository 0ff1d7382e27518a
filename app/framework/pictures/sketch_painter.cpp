/*
 * Paints a laid-out TSketch with QPainter. PaintSketch lays the sketch out in the painter's
 * current font, so the label rectangles match the text later drawn, clears the client to white
 * and, when the scale is positive, hands each kind list to TSketchPainter in a fixed order: areas,
 * grounds, lines, springs, turns, arrows, dimensions, angles, nodes, water marks, labels, each
 * painting over the ones before. TSketchPainter maps drawing coordinates to pixels through the
 * layout, while symbol sizes are fixed pixel constants, so heads, hatches and dots keep their size
 * at any scale. Every method that sets a brush clears it again, since the others stroke without
 * expecting a fill.
 */
#include "framework/pictures/sketch_painter.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace korvex::app {
namespace {

// Symbol sizes in pixels.
constexpr double kArrowHead = 9;
constexpr double kDimensionHead = 7;
constexpr double kAngleHead = 5;
constexpr double kHatchSpacing = 8;
constexpr double kHatchLength = 6;
constexpr double kNodeRadius = 2.5;
constexpr double kSpringAmplitude = 5;
constexpr int kSpringTeeth = 6;

// The final return covers a value outside the six named inks.
QColor InkColour(TSketchInk ink) {
    switch (ink) {
        case TSketchInk::Structure: return QColor(0x5d, 0x6d, 0x7e);
        case TSketchInk::Soil: return QColor(0xec, 0xdf, 0xbf);
        case TSketchInk::Water: return QColor(0x1f, 0x6f, 0xd1);
        case TSketchInk::Load: return QColor(0xc0, 0x39, 0x2b);
        case TSketchInk::Support: return QColor(0x1e, 0x7d, 0x3a);
        case TSketchInk::Dimension: return QColor(0x40, 0x40, 0x40);
    }
    return Qt::black;
}

const QColor kOutline(0x2c, 0x3e, 0x50);
const QColor kEarth(0x7a, 0x55, 0x25);

QPen Pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(colour, width, style);
    // Flat caps end a stroke exactly at its end point, so a shaft doesn't poke out past a head or
    // a bar.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QPointF Unit(QPointF v) {
    const double length = QLineF({0, 0}, v).length();
    return length > 0 ? v / length : QPointF();
}

// A quarter turn of the vector: (1, 0) gives (0, 1).
QPointF Normal(QPointF unit) { return {-unit.y(), unit.x()}; }

// A filled arrow head with its tip at `tip`, pointing along `direction`.
void Head(QPainter& painter, QPointF tip, QPointF direction, double length, const QColor& colour) {
    const QPointF along = Unit(direction);
    // The base half-width is 35% of the length, so a 9 px head is 6.3 px wide at its base; a zero
    // direction collapses the head onto its tip.
    const QPointF across = Normal(along) * (length * 0.35);
    const QPointF base = tip - along * length;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF{tip, base + across, base - across});
    // Cleared so the following strokes aren't filled.
    painter.setBrush(Qt::NoBrush);
}

class TSketchPainter {
public:
    TSketchPainter(QPainter& painter, const TSketchLayout& layout) : p_(painter), layout_(layout) {}

    void Areas(const QList<TSketchArea>& areas) {
        for (const TSketchArea& area : areas) {
            QPolygonF outline;
            for (QPointF point : area.outline) outline << Map(point);
            const bool structure = area.ink == TSketchInk::Structure;
            p_.setPen(structure ? Pen(kOutline, 1.2) : QPen(Qt::NoPen));
            // Load areas (pressure diagrams) get a pale fill instead of the load colour, so the
            // load arrows on them stand out; only structure areas get an outline.
            p_.setBrush(area.ink == TSketchInk::Load ? QColor(0xf5, 0xc6, 0xc0) : InkColour(area.ink));
            p_.drawPolygon(outline);
        }
        p_.setBrush(Qt::NoBrush);
    }

    // The surface drawn heavy, with short strokes toward the soil at a
    // fixed pixel spacing along it.
    void Grounds(const QList<TSketchGround>& grounds) {
        for (const TSketchGround& ground : grounds) {
            QPolygonF surface;
            for (QPointF point : ground.surface) surface << Map(point);
            p_.setPen(Pen(kEarth, 1));
            // The stroke lies halfway between the hatch and its quarter turn: hatch (0, 1) with
            // Rotated (1, 0) gives a 6 px stroke down and to the right at 45°. The scale is the
            // same on both axes, so a drawing direction stays valid in pixels.
            const QPointF stroke = Unit(Unit(ground.hatch) + Unit(Rotated(ground.hatch))) * kHatchLength;
            for (int i = 1; i < surface.size(); ++i) {
                const QLineF segment(surface[i - 1], surface[i]);
                // The first stroke is 4 px into each segment, then one every 8 px; the spacing
                // restarts at every vertex, and a zero-length segment gets none.
                for (double s = kHatchSpacing / 2; s < segment.length(); s += kHatchSpacing) {
                    const QPointF at = segment.pointAt(s / segment.length());
                    p_.drawLine(at, at + stroke);
                }
            }
            // The surface is drawn after the strokes so its heavy line covers their bases.
            p_.setPen(Pen(kEarth, 2));
            p_.drawPolyline(surface);
        }
    }

    void Lines(const QList<TSketchLine>& lines) {
        for (const TSketchLine& line : lines) {
            const double width = line.heavy ? 3 : line.ink == TSketchInk::Dimension ? 0.8 : 1.5;
            p_.setPen(Pen(InkColour(line.ink), width, line.dashed ? Qt::DashLine : Qt::SolidLine));
            p_.drawLine(Map(line.from), Map(line.to));
        }
    }

    void Arrows(const QList<TSketchArrow>& arrows) {
        for (const TSketchArrow& arrow : arrows) {
            const QPointF from = Map(arrow.from), to = Map(arrow.to);
            const QColor colour = InkColour(arrow.ink);
            // The head is capped at 60% of the arrow's length so a short arrow keeps a shaft: a 10
            // px arrow gets a 6 px head.
            const double head = std::min(kArrowHead, QLineF(from, to).length() * 0.6);
            p_.setPen(Pen(colour, 1.8));
            // The shaft stops 80% of a head length back from the tip, inside the filled head, so
            // its flat end is hidden.
            p_.drawLine(from, to - Unit(to - from) * head * 0.8);
            Head(p_, to, to - from, head, colour);
        }
    }

    void Turns(const QList<TSketchTurn>& turns) {
        for (const TSketchTurn& turn : turns) {
            const QColor colour = InkColour(turn.ink);
            p_.setPen(Pen(colour, 1.6));
            const QPointF centre = Map(turn.centre);
            // The turn's radius is in drawing lengths and is scaled like the geometry.
            const double radius = turn.radius * layout_.scale;
            if (turn.spiral) {
                Spiral(centre, radius);
                continue;
            }
            // Three quarters of a circle, counter-clockwise from the right,
            // with the head at its end.
            const QRectF box(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
            // QPainter counts arc angles in sixteenths of a degree, counter-clockwise from 3
            // o'clock: starting at -30° and sweeping 270° ends at 240°, leaving the gap from 240°
            // to 330°.
            p_.drawArc(box, -30 * 16, 270 * 16);
            const double end = qDegreesToRadians(240.0);
            // y is negated because screen y grows downward.
            const QPointF tip = centre + QPointF(std::cos(end), -std::sin(end)) * radius;
            // The derivative of (cos a, -sin a), pointing counter-clockwise, the way the arc runs.
            const QPointF tangent(-std::sin(end), -std::cos(end));
            Head(p_, tip, tangent, kArrowHead, colour);
        }
    }

    void Springs(const QList<TSketchSpring>& springs) {
        for (const TSketchSpring& spring : springs) {
            const QPointF from = Map(spring.from), to = Map(spring.to);
            const QLineF axis(from, to);
            const QPointF across = Normal(Unit(to - from)) * kSpringAmplitude;
            // A straight lead over the first 20% of the axis, and another over the last 20% below.
            QPolygonF zigzag{from, axis.pointAt(0.2)};
            for (int i = 0; i < kSpringTeeth; ++i)
                zigzag << axis.pointAt(0.2 + 0.6 * (i + 0.5) / kSpringTeeth) + (i % 2 ? -across : across);
            zigzag << axis.pointAt(0.8) << to;
            p_.setPen(Pen(InkColour(TSketchInk::Support), 1.5));
            p_.drawPolyline(zigzag);
            // The anchored end is `to`, with the bar across the axis.
            Anchorage(to, Unit(to - from));
        }
    }

    void Dimensions(const QList<TSketchDimension>& dimensions) {
        const QColor colour = InkColour(TSketchInk::Dimension);
        for (const TSketchDimension& dimension : dimensions) {
            const QPointF from = Map(dimension.from), to = Map(dimension.to);
            p_.setPen(Pen(colour, 0.8));
            p_.drawLine(from, to);
            Head(p_, to, to - from, kDimensionHead, colour);
            // Heads at both ends, each pointing outward.
            Head(p_, from, from - to, kDimensionHead, colour);
        }
    }

    void Angles(const QList<TSketchAngle>& angles) {
        const QColor colour = InkColour(TSketchInk::Dimension);
        for (const TSketchAngle& angle : angles) {
            const QPointF centre = Map(angle.centre);
            const double radius = angle.radius * layout_.scale;
            // Screen angles counter-clockwise as the painter counts them.
            const double from = ScreenDegrees(angle.fromDirection);
            // The sweep is folded into -180 .. 180 so the smaller arc is drawn: from 350° to 10°
            // gives -340, then +20.
            double sweep = ScreenDegrees(angle.toDirection) - from;
            while (sweep > 180) sweep -= 360;
            while (sweep < -180) sweep += 360;
            p_.setPen(Pen(colour, 0.8));
            p_.drawArc(QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)), qRound(from * 16),
                       qRound(sweep * 16));
            // The start head points back away from the arc and the end head along the sweep, so
            // for a positive sweep they turn -1 and +1.
            ArcHead(centre, radius, from, sweep < 0 ? 1 : -1, colour);
            ArcHead(centre, radius, from + sweep, sweep < 0 ? -1 : 1, colour);
        }
    }

    void Nodes(const QList<QPointF>& nodes) {
        p_.setPen(Qt::NoPen);
        p_.setBrush(kOutline);
        // A fixed 2.5 px radius whatever the scale.
        for (QPointF node : nodes) p_.drawEllipse(Map(node), kNodeRadius, kNodeRadius);
        p_.setBrush(Qt::NoBrush);
    }

    // The water sign: an open triangle standing on the water table, point
    // down, with two short strokes under it.
    void WaterMarks(const QList<QPointF>& marks) {
        p_.setPen(Pen(InkColour(TSketchInk::Water), 1.2));
        for (QPointF mark : marks) {
            const QPointF at = Map(mark);
            // The white fill hides the water line behind the triangle.
            p_.setBrush(Qt::white);
            // The point stands on the water table with the base 9 px above and 12 px wide; the two
            // strokes lie 3 and 6 px below.
            p_.drawPolygon(QPolygonF{at, at + QPointF(-6, -9), at + QPointF(6, -9)});
            p_.drawLine(at + QPointF(-5, 3), at + QPointF(5, 3));
            p_.drawLine(at + QPointF(-2.5, 6), at + QPointF(2.5, 6));
        }
        p_.setBrush(Qt::NoBrush);
    }

    void Labels(const QList<TSketchLabel>& labels) {
        for (int i = 0; i < labels.size(); ++i) {
            // value(i) gives an empty rectangle if the layout holds fewer rectangles than labels;
            // the rectangles were measured in the same font the text is drawn with.
            const QRectF rect = layout_.labelRects.value(i);
            // A translucent white backing, 1 px wider on each side, keeps the text readable over
            // lines.
            p_.fillRect(rect.adjusted(-1, 0, 1, 0), QColor(255, 255, 255, 200));
            p_.setPen(QColor(0x1a, 0x1a, 0x1a));
            p_.drawText(rect, TextAlignment(labels[i].side), labels[i].text);
        }
    }

private:
    QPointF Map(QPointF p) const { return layout_.Map(p); }

    // Lines of a label beside its anchor are ranged toward the anchor.
    static Qt::Alignment TextAlignment(TLabelSide side) {
        switch (side) {
            case TLabelSide::Left: return Qt::AlignRight | Qt::AlignVCenter;
            case TLabelSide::Right: return Qt::AlignLeft | Qt::AlignVCenter;
            default: return Qt::AlignCenter;
        }
    }

    // The quarter turn opposite to Normal: (0, 1) gives (1, 0).
    static QPointF Rotated(QPointF v) { return {v.y(), -v.x()}; }

    static double ScreenDegrees(QPointF direction) {
        // y is negated so angles count counter-clockwise on screen, as drawArc does: the upward
        // direction (0, -1) gives 90°.
        return qRadiansToDegrees(std::atan2(-direction.y(), direction.x()));
    }

    // An arrow head at the end of an arc; `turn` +1 points counter-clockwise.
    void ArcHead(QPointF centre, double radius, double degrees, int turn, const QColor& colour) {
        const double a = qDegreesToRadians(degrees);
        const QPointF tip = centre + QPointF(std::cos(a), -std::sin(a)) * radius;
        // turn -1 reverses the tangent so the head points clockwise.
        const QPointF tangent = QPointF(-std::sin(a), -std::cos(a)) * turn;
        Head(p_, tip, tangent, kAngleHead, colour);
    }

    // A fixed end: a bar across the spring with hatch strokes behind it.
    void Anchorage(QPointF at, QPointF along) {
        // The bar is 14 px long, centred on the spring's end.
        const QPointF across = Normal(along) * 7;
        p_.setPen(Pen(kEarth, 2));
        p_.drawLine(at - across, at + across);
        p_.setPen(Pen(kEarth, 1));
        // Five strokes, at t = -1, -0.5, 0, 0.5 and 1 along the bar (steps of 0.5 add up exactly),
        // each reaching 5 px onward past the end and 4 px sideways.
        for (double t = -1; t <= 1; t += 0.5) {
            const QPointF base = at + across * t;
            p_.drawLine(base, base + along * 5 + Normal(along) * 4);
        }
    }

    // Two turns of a spiral growing from the centre to `radius`.
    void Spiral(QPointF centre, double radius) {
        QPolygonF path;
        constexpr int kSteps = 72;
        for (int i = 0; i <= kSteps; ++i) {
            // 4π over 72 steps is two turns at 10° a step, the radius growing linearly from 0; the
            // last point, at 4π, lies to the right of the centre at full radius.
            const double a = 4 * M_PI * i / kSteps;
            path << centre + QPointF(std::cos(a), -std::sin(a)) * (radius * i / kSteps);
        }
        p_.drawPolyline(path);
        // The anchorage sits at that outer end with its bar vertical.
        Anchorage(path.last(), QPointF(1, 0));
    }

    QPainter& p_;
    const TSketchLayout& layout_;
};

}  // namespace

TSketchLayout PaintSketch(QPainter& painter, const TSketch& sketch, QSizeF client) {
    const TSketchLayout layout = LayOutSketch(sketch, client, QFontMetricsF(painter.font()));
    // save and restore return the painter to the caller's pen, brush and render hints.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The whole client is cleared even when nothing fits and nothing else is drawn.
    painter.fillRect(QRectF(QPointF(), client), Qt::white);
    if (layout.scale > 0) {
        TSketchPainter draw(painter, layout);
        draw.Areas(sketch.areas);
        draw.Grounds(sketch.grounds);
        draw.Lines(sketch.lines);
        draw.Springs(sketch.springs);
        draw.Turns(sketch.turns);
        draw.Arrows(sketch.arrows);
        draw.Dimensions(sketch.dimensions);
        draw.Angles(sketch.angles);
        draw.Nodes(sketch.nodes);
        draw.WaterMarks(sketch.waterMarks);
        draw.Labels(sketch.labels);
    }
    painter.restore();
    // The layout is returned so the caller can read the scale and where each label went.
    return layout;
}

}  // namespace korvex::app
