// The fonts of the calculation report's text styles, and the measuring of
// texts with them on the device the report is painted on, so that the
// layout places texts exactly where the painter draws them. Sizes in points.
#pragma once

#include "report/text_metrics.h"

#include <QFont>
#include <QFontMetricsF>
#include <map>
#include <utility>

class QPaintDevice;

namespace korvex::app {

// The style's font at a share of its size.
QFont ReportFont(TTextStyle style, double scale = 1);

class TDeviceTextMetrics : public TTextMetrics {
public:
    // `device` is the device painted on, `pointsPerPixel` its size of a pixel.
    TDeviceTextMetrics(QPaintDevice* device, double pointsPerPixel) : device_(device), pointsPerPixel_(pointsPerPixel) {}

    double Width(const QString& text, TTextStyle style, double scale = 1) const override;
    double LineHeight(TTextStyle style, double scale = 1) const override;

private:
    const QFontMetricsF& Metrics(TTextStyle style, double scale) const;

    QPaintDevice* device_;
    double pointsPerPixel_;
    mutable std::map<std::pair<int, double>, QFontMetricsF> cache_;
};

}  // namespace korvex::app
