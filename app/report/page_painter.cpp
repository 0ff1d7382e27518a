/*
 * Draws one laid-out page by scaling every point coordinate by k into device pixels. It draws
 * shades first, so that rules and texts lie over them, then rules, then texts, and figures last.
 * The first figure that fails to paint ends the page.
 */
#include "report/page_painter.h"

#include "report/figure_painter.h"
#include "report/report_fonts.h"

#include <QPainter>
#include <cmath>

namespace korvex::app {
namespace {

const QColor kShade(236, 236, 236);
const QColor kLightRule(170, 170, 170);
constexpr double kPointsPerInch = 72;

QRectF OnDevice(const QRectF& box, double k) { return QRectF(box.topLeft() * k, box.size() * k); }

}  // namespace

QString PaintPage(QPainter& painter, const TReportPage& page, const TFigurePainter& figures, double k) {
    for (const QRectF& shade : page.Shades) painter.fillRect(OnDevice(shade, k), kShade);
    for (const TPlacedRule& rule : page.Rules) {
        painter.setPen(QPen(rule.Light ? kLightRule : Qt::black, rule.Width * k, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QLineF(rule.Line.p1() * k, rule.Line.p2() * k));
    }
    painter.setPen(Qt::black);
    for (const TPlacedText& text : page.Texts) {
        painter.setFont(ReportFont(text.Style, text.Scale));
        // Texts are not clipped to their boxes, so a text measured slightly wider than its box
        // still shows in full.
        painter.drawText(OnDevice(text.Box, k), static_cast<int>(text.Align | Qt::TextSingleLine | Qt::TextDontClip), text.Text);
    }
    // k pixels per point times 72 points per inch gives dots per inch; for k = 2, figures are
    // drawn at 144 dpi.
    const int dpi = static_cast<int>(std::lround(k * kPointsPerInch));
    for (const TPlacedFigure& figure : page.Figures) {
        const QString error = figures.Paint(painter, figure.Figure, OnDevice(figure.Box, k).toAlignedRect(), dpi);
        // Figures after a failing one are left undrawn, and the caller gets that failure's
        // message.
        if (!error.isEmpty()) return error;
    }
    return {};
}

}  // namespace korvex::app
