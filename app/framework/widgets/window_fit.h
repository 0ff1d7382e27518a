// Sizing a window to what its content asks for within the room it has: a
// window of the workspace within the workspace, a window of its own within
// the screen's available area. The window is moved as little as needed to
// lie wholly inside.
#pragma once

#include <QRect>

class QMdiSubWindow;
class QWidget;

namespace korvex::app {

// The geometry of `wanted` size (cut to the area) placed as close to
// `current` as lies wholly inside `area`.
QRect FitInside(const QRect& current, const QSize& wanted, const QRect& area);

// The width a workspace window needs to show its whole caption beside the
// title bar's icon and buttons; no window is fitted narrower.
int CaptionWidth(const QMdiSubWindow& frame);

// Fits the window that holds `content`: its workspace frame, or the content
// itself when it is a window.
void FitWindowToContents(QWidget& content);

}  // namespace korvex::app
