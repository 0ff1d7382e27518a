/*
 * Builds the data-error texts that carry a station number: one names the record kind, the other
 * the iteration whose deflection is not finite. Both open with the report's ERROR heading.
 */
#include "core/data_messages.h"

namespace korvex::messages {

std::string stationOutsideWall(const char* recordKind, int station) {
    return "ERROR -- STATION " + std::to_string(station) + " OF " + recordKind +
           " DATA LIES OUTSIDE THE WALL TABLES";
}

std::string deflectionNotFinite(int station, int iteration) {
    return "ERROR -- IN ITERATION " + std::to_string(iteration) + " THE DEFLECTION AT STATION " +
           std::to_string(station) +
           " IS NOT A FINITE NUMBER: THE LOADS, STIFFNESSES OR INCREMENT LENGTH ARE BEYOND THE RANGE OF THE ARITHMETIC";
}

}  // namespace korvex::messages
