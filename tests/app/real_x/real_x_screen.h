// Helpers of the tests on a real X server: letting the windows settle,
// saving screenshots as test artefacts, where a window lies on the screen,
// and typing on the X server's keyboard as a user does.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace korvex::app::test {

// The folder of the run's screenshots: KORVEX_ARTEFACTS, else
// "screenshots" in the working folder. Created when missing.
QString ArtefactFolder();

// Handles pending events for a while, so that windows are laid out and
// painted before they are looked at.
void Settle(int milliseconds = 150);

// Saves the whole screen as <name>.png in the artefact folder (characters
// other than letters, digits, '-' and '_' become '_'); returns the path.
QString SaveScreenshot(const QString& name);

// The rectangle the widget covers on the screen.
QRect ScreenRect(const QWidget& widget);
// The screen's whole rectangle.
QRect ScreenGeometry();

// Sends keys through the X server to the window that has the keyboard
// focus, with xdotool's arguments ("type", "30" or "key", "ctrl+s");
// false when xdotool could not be run.
bool XdoTool(const QStringList& arguments);

}  // namespace korvex::app::test
