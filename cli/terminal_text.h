// The messages of the project and plot-data readers are written for message
// boxes, with carriage returns between their lines; on a terminal a carriage
// return would overwrite the line, so they are printed as line breaks.
#pragma once

#include <QString>
#include <string>

namespace korvex::cli {

std::string terminalText(const QString& message);

}  // namespace korvex::cli
