// The files a run names beside the project's data file: the report
// (".rw5o"), the plot-data file (".rw5p") and the run notes (".rw5r"),
// named as the run itself names them.
#pragma once

#include <QString>

namespace korvex::app {

// The data file with its extension replaced.
QString ResultFileName(const QString& dataFile, const char* extension);

}  // namespace korvex::app
