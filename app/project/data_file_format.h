// The four formats of the data file the application reads, and the layout
// differences a reader follows for each.
#pragma once

#include "project/table_columns.h"

#include <QList>
#include <QString>

namespace korvex::app {

enum class TDataFileFormat : int { Format2 = 2, Format3 = 3, Format4 = 4, Format5 = 5 };

// ".rw4d" is format 4, ".rwd" format 3, any other name format 5.
TDataFileFormat FormatFromFileName(const QString& fileName);

// Which records and values a section of a file holds.
struct TRecordLayout {
    bool stageCount = true;     // nStages in CONTROL
    bool meiCount = true;       // nMEI in CONTROL and MEICURVES
    bool tiebacks = true;       // nTieback, TIEBACK rows, sixth WALL value
    bool surcharges = true;     // the SURCHARGE record
    bool pyMultipliers = true;  // multipliers on PYCURVES set lines
    bool continuation = true;   // NEXT
    bool legacyLayers = false;  // the LAYERS layout of format 2
};

TRecordLayout LayoutOf(TDataFileFormat format);

// The layout of a stage side file, from what the project knows about it.
TRecordLayout StageBlockLayout(bool hasMEICount, bool hasTiebackCount);

// The columns of a table that one line of its record holds, in the order of
// the line: the table's own order, except that a SPRINGS line starts with
// the node range and holds the interpolation choice third.
inline const QList<int> kRestraintLine{TRestraintColumn::Case, TRestraintColumn::Node, TRestraintColumn::Deflection,
                                       TRestraintColumn::Slope};
inline const QList<int> kSectionLine{TSectionColumn::From, TSectionColumn::To, TSectionColumn::Interpolation,
                                     TSectionColumn::Stiffness};
inline const QList<int> kLoadLine{TLoadColumn::Interpolation, TLoadColumn::From,   TLoadColumn::To,
                                  TLoadColumn::Lateral,       TLoadColumn::Moment, TLoadColumn::Axial};
inline const QList<int> kSpringLine{TSpringColumn::From, TSpringColumn::To, TSpringColumn::Interpolation,
                                    TSpringColumn::Lateral, TSpringColumn::Rotational};
// A TIEBACK line holds the area in m^2 under SI, the table in mm^2; a line of
// older files ends before the prestressing force.
inline const QList<int> kTiebackLine{TTiebackColumn::Depth,          TTiebackColumn::Area,  TTiebackColumn::Modulus,
                                     TTiebackColumn::UnbondedLength, TTiebackColumn::Angle, TTiebackColumn::Spacing,
                                     TTiebackColumn::Prestress};
inline const QList<int> kSurchargeLine{TSurchargeColumn::Type, TSurchargeColumn::Magnitude, TSurchargeColumn::Distance,
                                       TSurchargeColumn::Width};
// A point of a p-y curve (y, p) or of a moment-EI curve (moment, EI).
inline const QList<int> kPyPointLine{TPyPointColumn::Deflection, TPyPointColumn::Resistance};
inline const QList<int> kMomentPointLine{TMomentPointColumn::Moment, TMomentPointColumn::Stiffness};

}  // namespace korvex::app
