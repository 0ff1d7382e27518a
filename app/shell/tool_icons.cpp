/*
 * Draws the tool-bar pictures as vector glyphs on a 24-unit square and turns a command's name into
 * an icon. Pictures() builds a table from each command name to a theme icon name, which may be
 * empty, and a drawing function built from shared helpers such as Page, Curve and WallInGround.
 * ToolIcon looks the command up and renders its function at four pixel sizes through Draw. When a
 * theme name is given, the desktop theme's icon takes precedence over the drawn one.
 */
#include "shell/tool_icons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace korvex::app {
namespace {

// Every picture is drawn on a 24 x 24 square in the same few colours.
using TGlyph = std::function<void(QPainter&)>;

// The palette every glyph draws with; kCurve marks result curves and the stiffness arrow, kSoil
// the ground.
const QColor kInk(0x2b, 0x3a, 0x4a);
const QColor kSteel(0x3a, 0x78, 0xc2);
const QColor kSoil(0xc8, 0x9b, 0x5a);
const QColor kPaper(0xfb, 0xfb, 0xf7);
const QColor kCurve(0xc8, 0x32, 0x32);

// Round caps and joins; the width is in the 24-unit grid, so 1.6 becomes 3.2 pixels on a 48-pixel
// icon.
void Pen(QPainter& p, const QColor& colour, qreal width = 1.6) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A sheet with its top-right corner folded: the outline cuts the corner from (15,2) to (19,6), and
// the polyline draws the fold.
void Page(QPainter& p) {
    Pen(p, kInk);
    p.setBrush(kPaper);
    p.drawPolygon(QPolygonF({{5, 2}, {15, 2}, {19, 6}, {19, 22}, {5, 22}}));
    p.drawPolyline(QPolygonF({{15, 2}, {15, 6}, {19, 6}}));
}

// A depth axis down the left and the wall's top line: the frame of the
// result diagrams against depth.
void DepthAxes(QPainter& p) {
    Pen(p, kInk, 1.2);
    p.drawLine(QPointF(4, 3), QPointF(20, 3));
    p.drawLine(QPointF(12, 3), QPointF(12, 21));
}

// Joins the points with quadratic pieces, each taking a control point and then an end point. Five
// points p0..p4 give quadTo(p1,p2) and then quadTo(p3,p4); with an even count the last point is
// left unused.
void Curve(QPainter& p, const QList<QPointF>& points) {
    Pen(p, kCurve, 2);
    p.setBrush(Qt::NoBrush);
    QPainterPath path(points.front());
    for (qsizetype i = 1; i + 1 < points.size(); i += 2) path.quadTo(points[i], points[i + 1]);
    p.drawPath(path);
}

void Magnifier(QPainter& p) {
    Pen(p, kInk, 2);
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(10, 10), 6, 6);
    p.drawLine(QPointF(14.5, 14.5), QPointF(21, 21));
}

// A stage number in a rounded box; the text pen replaces the outline pen, so the digit is drawn in
// steel.
void Digit(QPainter& p, int digit) {
    Pen(p, kInk);
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(3, 3, 18, 18), 3, 3);
    QFont font = p.font();
    font.setPixelSize(14);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kSteel);
    p.drawText(QRectF(3, 3, 18, 18), Qt::AlignCenter, QString::number(digit));
}

// Filled soil without an outline, so neighbouring bands merge into one ground.
void Ground(QPainter& p, const QRectF& band) {
    p.setPen(Qt::NoPen);
    p.setBrush(kSoil);
    p.drawRect(band);
}

// A wall between the backfill on the left, its surface at `backfill`, and
// the lower excavation on the right.
void WallInGround(QPainter& p, qreal backfill) {
    // The left band runs to x 11, under the wall's span of 10.5 to 13.5. The wall is drawn after
    // both bands so that it covers their edges. With backfill 6, the left band spans y 6 to 22,
    // while the excavation side starts lower, at 14.
    Ground(p, QRectF(2, backfill, 9, 22 - backfill));
    Ground(p, QRectF(14, 14, 8, 8));
    Pen(p, kInk, 1.2);
    p.setBrush(kSteel);
    p.drawRect(QRectF(10.5, 2, 3, 20));
}

// Built once by ToolIcon; an empty theme name means the drawn picture is used on every desktop.
QHash<QString, std::pair<QString, TGlyph>> Pictures() {
    QHash<QString, std::pair<QString, TGlyph>> pictures;
    // QHash::insert replaces an earlier entry with the same name, so the last add for a command
    // wins.
    const auto add = [&](const char* command, const char* theme, TGlyph glyph) {
        pictures.insert(QLatin1String(command), {QLatin1String(theme), std::move(glyph)});
    };
    add("FileNew", "document-new", [](QPainter& p) {
        Page(p);
        Pen(p, kSteel, 2);
        p.drawLine(QPointF(12, 10), QPointF(12, 18));
        p.drawLine(QPointF(8, 14), QPointF(16, 14));
    });
    add("FileOpen", "document-open", [](QPainter& p) {
        Pen(p, kInk);
        p.setBrush(kSoil);
        p.drawPolygon(QPolygonF({{2, 6}, {9, 6}, {11, 8}, {20, 8}, {20, 20}, {2, 20}}));
        p.setBrush(kPaper);
        p.drawPolygon(QPolygonF({{5, 11}, {23, 11}, {20, 20}, {2, 20}}));
    });
    add("FileSave", "document-save", [](QPainter& p) {
        Pen(p, kInk);
        p.setBrush(kSteel);
        p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
        p.setBrush(kPaper);
        p.drawRect(QRectF(7, 3, 10, 6));
        p.drawRect(QRectF(6, 13, 12, 8));
    });
    add("DataTitle", "", [](QPainter& p) {
        Page(p);
        Pen(p, kSteel, 2.2);
        p.drawLine(QPointF(8, 9), QPointF(16, 9));
        p.drawLine(QPointF(12, 9), QPointF(12, 18));
    });
    add("DataWallProperties", "", [](QPainter& p) {
        // A wall section with its stiffness, EI.
        Pen(p, kInk, 1.4);
        p.setBrush(kSteel);
        p.drawRect(QRectF(4, 4, 10, 3));
        p.drawRect(QRectF(4, 17, 10, 3));
        p.drawRect(QRectF(7.5, 7, 3, 10));
        Pen(p, kCurve, 1.4);
        p.drawLine(QPointF(18, 4), QPointF(18, 20));
        p.drawLine(QPointF(16, 6), QPointF(18, 4));
        p.drawLine(QPointF(20, 6), QPointF(18, 4));
    });
    add("ToolWallConfiguration", "", [](QPainter& p) {
        WallInGround(p, 6);
        Pen(p, kSteel, 1.2);
        p.drawLine(QPointF(15, 10), QPointF(22, 10));
    });
    add("ToolSoilLayers", "", [](QPainter& p) {
        const QColor layers[] = {kSoil.lighter(120), kSoil, kSoil.darker(130)};
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(kInk, 1));
            p.setBrush(layers[i]);
            p.drawRect(QRectF(3, 4 + 6 * i, 18, 6));
        }
    });
    add("CompRun", "media-playback-start", [](QPainter& p) {
        Pen(p, kInk, 1.2);
        p.setBrush(QColor(0x2e, 0x9e, 0x4f));
        p.drawPolygon(QPolygonF({{6, 3}, {20, 12}, {6, 21}}));
    });
    add("ToolStageOption", "", [](QPainter& p) {
        // An excavation taken down in steps.
        Pen(p, kInk, 1.2);
        p.setBrush(kSoil);
        p.drawPolygon(QPolygonF({{2, 4}, {8, 4}, {8, 10}, {14, 10}, {14, 16}, {22, 16}, {22, 22}, {2, 22}}));
    });
    add("ToolViewOutput", "", [](QPainter& p) {
        Page(p);
        Pen(p, kInk, 1.2);
        for (int y = 9; y <= 18; y += 3) p.drawLine(QPointF(8, y), QPointF(16, y));
    });
    add("ToolProfile", "", [](QPainter& p) {
        WallInGround(p, 8);
        Pen(p, kSteel, 1.6);
        p.drawLine(QPointF(4, 6), QPointF(9, 6));
    });
    add("Comp3DView", "", [](QPainter& p) {
        Pen(p, kInk, 1.4);
        p.setBrush(kSteel.lighter(150));
        p.drawPolygon(QPolygonF({{4, 8}, {14, 8}, {14, 20}, {4, 20}}));
        p.setBrush(kSteel);
        p.drawPolygon(QPolygonF({{4, 8}, {10, 3}, {20, 3}, {14, 8}}));
        p.setBrush(kSteel.darker(120));
        p.drawPolygon(QPolygonF({{14, 8}, {20, 3}, {20, 15}, {14, 20}}));
    });
    add("GraphPY", "", [](QPainter& p) {
        Pen(p, kInk, 1.2);
        p.drawLine(QPointF(3, 12), QPointF(21, 12));
        p.drawLine(QPointF(12, 3), QPointF(12, 21));
        // Five points make two quadratic pieces, running from one plateau through the crossing of
        // the axes to the other.
        Curve(p, {{3, 19}, {8, 19}, {12, 12}, {16, 5}, {21, 5}});
    });
    add("GraphDeflection", "", [](QPainter& p) {
        DepthAxes(p);
        Curve(p, {{20, 3}, {14, 12}, {11, 21}});
    });
    add("GraphMoment", "", [](QPainter& p) {
        DepthAxes(p);
        Curve(p, {{12, 3}, {22, 12}, {12, 21}});
    });
    add("GraphShear", "", [](QPainter& p) {
        DepthAxes(p);
        Curve(p, {{12, 3}, {19, 7}, {12, 12}, {4, 16}, {12, 21}});
    });
    add("GraphReaction", "", [](QPainter& p) {
        DepthAxes(p);
        Pen(p, kCurve, 2);
        p.drawPolyline(QPolygonF({{12, 8}, {6, 13}, {12, 16}, {18, 19}, {12, 21}}));
    });
    add("GraphDMS", "", [](QPainter& p) {
        Pen(p, kInk, 1);
        for (int x : {4, 12, 20}) p.drawLine(QPointF(x, 3), QPointF(x, 21));
        Curve(p, {{6, 3}, {4.5, 12}, {4, 21}});
        Curve(p, {{12, 3}, {16, 12}, {12, 21}});
        Curve(p, {{20, 3}, {23, 8}, {20, 12}, {17, 16}, {20, 21}});
    });
    add("GraphPressure", "", [](QPainter& p) {
        Pen(p, kInk, 1.2);
        p.setBrush(kCurve.lighter(160));
        p.drawPolygon(QPolygonF({{6, 3}, {6, 21}, {19, 21}}));
    });
    // Adds ToolStage1 to ToolStage5. Each lambda captures its own stage by value, so each draws
    // its own digit, and none has a theme icon.
    for (int stage = 1; stage <= 5; ++stage) {
        const QByteArray name = QByteArrayLiteral("ToolStage") + QByteArray::number(stage);
        pictures.insert(QLatin1String(name), {QString(), [stage](QPainter& p) { Digit(p, stage); }});
    }
    add("Tool3DPanning", "", [](QPainter& p) {
        Pen(p, kInk, 1.8);
        p.drawLine(QPointF(12, 3), QPointF(12, 21));
        p.drawLine(QPointF(3, 12), QPointF(21, 12));
        // Each tuple is an arrowhead's tip with its two barb ends, one for each arm of the cross.
        for (const auto& [tip, a, b] : {std::tuple{QPointF(12, 3), QPointF(9, 6), QPointF(15, 6)},
                                        std::tuple{QPointF(12, 21), QPointF(9, 18), QPointF(15, 18)},
                                        std::tuple{QPointF(3, 12), QPointF(6, 9), QPointF(6, 15)},
                                        std::tuple{QPointF(21, 12), QPointF(18, 9), QPointF(18, 15)}})
            p.drawPolyline(QPolygonF({a, tip, b}));
    });
    add("Tool3DZoomWindow", "zoom-fit-best", [](QPainter& p) {
        p.setPen(QPen(kInk, 1.2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2, 2, 14, 12));
        // Shrinks the magnifier into the dashed window's corner: the lens centre at 10 lands at 6
        // + 0.75 × 10 = 13.5, with a radius of 4.5.
        p.translate(6, 6);
        p.scale(0.75, 0.75);
        Magnifier(p);
    });
    add("Tool3DZooming", "zoom-original", [](QPainter& p) { Magnifier(p); });
    add("Tool3DRotating", "object-rotate-right", [](QPainter& p) {
        Pen(p, kInk, 2);
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock. The
        // arc starts at twelve and sweeps 270 degrees, which leaves the top-right quarter open for
        // the arrowhead.
        p.drawArc(QRectF(4, 4, 16, 16), 90 * 16, 270 * 16);
        p.drawPolyline(QPolygonF({{12, 1}, {16, 4}, {12, 7}}));
    });
    add("Tool3DZoomIn", "zoom-in", [](QPainter& p) {
        Magnifier(p);
        p.drawLine(QPointF(7, 10), QPointF(13, 10));
        p.drawLine(QPointF(10, 7), QPointF(10, 13));
    });
    add("Tool3DZoomOut", "zoom-out", [](QPainter& p) {
        Magnifier(p);
        p.drawLine(QPointF(7, 10), QPointF(13, 10));
    });
    add("Tool3DRestart", "go-home", [](QPainter& p) {
        Pen(p, kInk, 1.6);
        p.setBrush(kPaper);
        p.drawPolygon(QPolygonF({{3, 12}, {12, 3}, {21, 12}, {18, 12}, {18, 21}, {6, 21}, {6, 12}}));
    });
    add("Tool3DDeformed", "", [](QPainter& p) {
        p.setPen(QPen(kInk, 1.2, Qt::DashLine));
        p.drawLine(QPointF(8, 2), QPointF(8, 22));
        Curve(p, {{18, 2}, {12, 12}, {8, 22}});
    });
    return pictures;
}

// Renders on a transparent pixmap, so only the glyph's strokes and fills are opaque.
QPixmap Draw(const TGlyph& glyph, int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the 24-unit grid onto the pixmap: at 48 pixels the scale is 2, so the point (12,3) is
    // drawn at (24,6).
    painter.scale(side / 24.0, side / 24.0);
    glyph(painter);
    return pixmap;
}

}  // namespace

QIcon ToolIcon(const QString& command) {
    // A function-local static: the table is built on the first call and shared by every later one.
    static const QHash<QString, std::pair<QString, TGlyph>> pictures = Pictures();
    const auto found = pictures.constFind(command);
    if (found == pictures.constEnd()) return {};
    QIcon drawn;
    // Each size is painted at its own resolution instead of being scaled from one bitmap.
    for (int side : {16, 24, 32, 48}) drawn.addPixmap(Draw(found->second, side));
    // QIcon::fromTheme returns the drawn icon when the theme has no icon of that name.
    return found->first.isEmpty() ? drawn : QIcon::fromTheme(found->first, drawn);
}

}  // namespace korvex::app
