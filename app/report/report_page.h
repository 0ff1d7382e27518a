// One laid-out page of the calculation report: what stands where, in points
// from the top-left corner of the paper. The painter draws these and
// nothing else, so that the placing is tested without painting.
#pragma once

#include "report/report_blocks.h"
#include "report/text_metrics.h"

#include <QLineF>
#include <QRectF>
#include <vector>

namespace korvex::app {

struct TPlacedText {
    QRectF Box;
    QString Text;
    TTextStyle Style = TTextStyle::TableCell;
    Qt::Alignment Align = Qt::AlignLeft | Qt::AlignVCenter;
    double Scale = 1;  // share of the style's size
};

struct TPlacedRule {
    QLineF Line;
    double Width = 0.5;  // points
    bool Light = false;  // grey, between the rows of a table
};

struct TPlacedFigure {
    QRectF Box;
    TFigure Figure;
};

struct TReportPage {
    std::vector<TPlacedText> Texts;
    std::vector<TPlacedRule> Rules;
    std::vector<QRectF> Shades;  // light backgrounds of table headers
    std::vector<TPlacedFigure> Figures;
};

}  // namespace korvex::app
