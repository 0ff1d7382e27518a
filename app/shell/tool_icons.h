// The pictures of the tool-bar buttons. A command the desktop's icon theme
// knows (new, open, save, run, zoom ...) takes the theme's icon; every
// command also has a picture drawn here, used where the theme has none, so
// that each button shows a picture on any desktop.
#pragma once

#include <QIcon>

namespace korvex::app {

// The icon of the tool-bar command with this object name; a null icon for
// a command without a picture.
QIcon ToolIcon(const QString& command);

}  // namespace korvex::app
