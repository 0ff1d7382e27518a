// Deriving the codes of CONTROL before a section is written: tables of
// switched-off options are emptied (their rows leave the project), and the
// earth-pressure and p-y codes and the counts of moment-EI curves and
// tiebacks are recomputed from the option switches.
#pragma once

#include "korvex_shared.h"

namespace korvex::app {

class TProgramData;

enum class TSection { ShortTerm, LongTerm };

// The codes of CONTROL that follow from the options rather than from a
// table's rows, as the file read last or written last holds them.
struct TControlCodes {
    korvex::shared::EarthPressureMode earthPressure = korvex::shared::EarthPressureMode::None;  // KEP
    int pyCurves = 0;      // KPY: 2 generated from the soil layers, 1 the user's curves only, 0 none
    int momentCurves = 0;  // nMEI
    int tiebacks = 0;      // nTieback
};

void DeriveControlCodes(TProgramData& project, TSection section);

// Whether a section holds the soil records (EARTH, SURFACE, SURCHARGE and
// LAYERS): for generated earth pressure, of any code above 1, and for
// generated p-y curves.
bool HasSoilRecords(const TControlCodes& codes);

}  // namespace korvex::app
