// Texts of the data errors that end a run. The exception carries the bare text;
// the run sequence writes it to the report (see problem_analysis.h).
#pragma once

#include <string>

namespace korvex::messages {

inline constexpr const char* kStationsNotInOrder = "ERROR STOP -- STATIONS NOT IN ORDER";
inline constexpr const char* kDataBeyondEnd = "ERROR -- NON-ZERO TABLE 4 DATA BEYOND END";
inline constexpr const char* kIncrementLengthOutOfRange =
    "ERROR -- INCREMENT LENGTH OUTSIDE 1E-100 TO 1E+100: ITS POWERS IN THE DIFFERENCE EQUATIONS VANISH OR OVERFLOW";

// A station that lies outside the tables (-3 to NI + 3) in a record of the given kind.
std::string stationOutsideWall(const char* recordKind, int station);

// A deflection of the given iteration that is not a finite number: the data
// lie beyond the range of double-precision arithmetic.
std::string deflectionNotFinite(int station, int iteration);

}  // namespace korvex::messages
