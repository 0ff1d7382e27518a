// The files a run names beside the project's data file (the report, the
// plot-data file and the run notes) and others named like it, named as the
// run itself names them.
#pragma once

#include "run/result_files.h"

#include <QString>
#include <string_view>

namespace korvex::app {

// The data file with its extension replaced.
QString FileWithExtension(const QString& dataFile, std::string_view extension);

QString ResultFileName(const QString& dataFile, run::ResultKind kind);

}  // namespace korvex::app
