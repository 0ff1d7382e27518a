// Why the engine stopped a run that wrote its results: the data error its
// report ends with. The engine writes its report, plot-data file and run
// notes also when it stops on bad data, so a run that "completed" in the
// sense of the files may still have analysed nothing.
#pragma once

#include <QString>
#include <optional>

namespace korvex::app {

// The engine's own words for the data error that ended the run of the data
// file, read from the report beside it; none when the report tells of none.
std::optional<QString> EngineStopReason(const QString& dataFile);

}  // namespace korvex::app
