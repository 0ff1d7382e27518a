#include "framework/widgets/window_fit.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace korvex::app {

QRect FitInside(const QRect& current, const QSize& wanted, const QRect& area) {
    const QSize size = wanted.boundedTo(area.size());
    const int x = std::clamp(current.x(), area.left(), area.left() + area.width() - size.width());
    const int y = std::clamp(current.y(), area.top(), area.top() + area.height() - size.height());
    return {QPoint(x, y), size};
}

namespace {
// Content with wrapped text asks for the height it takes at the width it
// asks for, not for the height of its size hint's guess.
QSize ContentSize(const QWidget& content) {
    const QSize hint = content.sizeHint();
    const int height = content.hasHeightForWidth() ? content.heightForWidth(hint.width()) : -1;
    return height > 0 ? QSize(hint.width(), height) : hint;
}
}  // namespace

int CaptionWidth(const QMdiSubWindow& frame) {
    QFont bold = frame.font();
    bold.setBold(true);
    const int bar = frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &frame);
    return QFontMetrics(bold).horizontalAdvance(frame.windowTitle()) + 5 * bar;
}

void FitWindowToContents(QWidget& content) {
    auto* frame = qobject_cast<QMdiSubWindow*>(content.parentWidget());
    if (frame && frame->mdiArea()) {
        // The frame's size hint adds its title bar and borders to the content's.
        const QSize decoration = frame->sizeHint() - content.sizeHint();
        QSize wanted = ContentSize(content) + decoration;
        wanted.setWidth(std::max(wanted.width(), CaptionWidth(*frame)));
        frame->setGeometry(FitInside(frame->geometry(), wanted, frame->mdiArea()->viewport()->rect()));
        return;
    }
    if (!content.isWindow() || !content.screen()) return;
    const QSize decoration = content.frameGeometry().size() - content.geometry().size();
    const QRect outer =
        FitInside(content.frameGeometry(), ContentSize(content) + decoration, content.screen()->availableGeometry());
    content.resize(outer.size() - decoration);
    content.move(outer.topLeft());
}

}  // namespace korvex::app
