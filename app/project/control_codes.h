// Deriving the codes of CONTROL before a section is written: tables of
// switched-off options are emptied (their rows leave the project), and the
// earth-pressure and p-y codes and the counts of moment-EI curves and
// tiebacks are recomputed from the option switches.
#pragma once

#include "korvex_shared.h"

namespace korvex::app {

class TProgramData;

enum class TSection { ShortTerm, LongTerm };

// The p-y curves of a section (CONTROL value 6): none, the user's curves
// only, or generated from the soil layers.
enum TPyCurveCode : int { kNoPyCurves = 0, kUserPyCurves = 1, kGeneratedPyCurves = 2 };

// The codes of CONTROL that follow from the options rather than from a
// table's rows, as the file read last or written last holds them.
struct TControlCodes {
    korvex::shared::EarthPressureMode earthPressure = korvex::shared::EarthPressureMode::None;  // KEP
    int pyCurves = kNoPyCurves;  // KPY, as the file holds it
    int momentCurves = 0;        // nMEI
    int tiebacks = 0;            // nTieback
};

void DeriveControlCodes(TProgramData& project, TSection section);

// Whether a section holds the soil records (EARTH, SURFACE, SURCHARGE and
// LAYERS): for generated earth pressure, of any code above 1, and for
// generated p-y curves.
bool HasSoilRecords(const TControlCodes& codes);

}  // namespace korvex::app
