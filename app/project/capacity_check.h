// The check of a project against the capacities of the engine's tables
// (table_capacities.h), table by table as the data file will hold them, so
// that a project the engine would refuse is never called ready to run.
#pragma once

#include <QString>
#include <optional>

namespace korvex::app {

class TProgramData;

// The warning naming the first table beyond its capacity, or none.
std::optional<QString> CheckCapacities(TProgramData& project);

}  // namespace korvex::app
