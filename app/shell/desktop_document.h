// Documents handed to the desktop's program for their type, such as an
// exported workbook to the spreadsheet program.
#pragma once

#include <QString>

namespace korvex::app {

// Opens the document; false when the desktop has no program for its type
// or the program cannot be started. The desktop is asked first whether it
// knows such a program, as its opener starts without one and fails unseen.
bool OpenWithDesktopProgram(const QString& fileName);

}  // namespace korvex::app
