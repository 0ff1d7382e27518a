/*
 * Computes where things stand on the page from the paper kind. The paper size is set in points, a
 * title-block strip sits just under the top margin, and the content area fills the rest of the
 * page down to the bottom margin.
 */
#include "report/page_frame.h"

#include "framework/unit_tokens.h"

namespace korvex::app {
namespace {

constexpr double kMargin = 42.5;  // 15 mm
constexpr double kTitleBlockHeight = 34;
constexpr double kTitleBlockGap = 14;

}  // namespace

TPaper DefaultPaper(UnitSystem units) { return units == UnitSystem::English ? TPaper::Letter : TPaper::A4; }

std::optional<TPaper> PaperNamed(const QString& name) {
    if (name.compare(QLatin1String("a4"), Qt::CaseInsensitive) == 0) return TPaper::A4;
    if (name.compare(QLatin1String("letter"), Qt::CaseInsensitive) == 0) return TPaper::Letter;
    return std::nullopt;
}

TPageFrame PageFrame(TPaper paper) {
    TPageFrame frame;
    // Any paper other than A4 gets the Letter size of 8.5 by 11 inches.
    frame.Paper = paper == TPaper::A4 ? QSizeF(595.276, 841.89) : QSizeF(612, 792);
    const double width = frame.Paper.width() - 2 * kMargin;
    frame.TitleBlock = QRectF(kMargin, kMargin, width, kTitleBlockHeight);
    // Worked example for Letter: top = 42.5 + 34 + 14 = 90.5, so the content is 527 wide and 792 −
    // 42.5 − 90.5 = 659 high.
    const double top = frame.TitleBlock.bottom() + kTitleBlockGap;
    frame.Content = QRectF(kMargin, top, width, frame.Paper.height() - kMargin - top);
    return frame;
}

}  // namespace korvex::app
