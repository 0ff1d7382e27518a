// TProgramData: the current project's scalars (file names, title, unit
// system, wall values, option switches, stage bookkeeping) over the project
// tables. A new object holds the values of a new project.
#pragma once

#include "project/control_codes.h"
#include "project/project_tables.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace korvex::app {

class TProgramData {
public:
    // Creates a new project: new-project values, and every table reset to
    // English units and its minimum rows of default values.
    explicit TProgramData(TProjectTables& tables);

    TProjectTables& Tables() const { return *tables_; }

    // Converts the project's values and tables to another unit system.
    void SetUnits(UnitSystem system);

    void MarkModified() { tables_->SetModified(true); }
    void ClearModified() { tables_->SetModified(false); }
    bool IsModified() const { return tables_->IsModified(); }

    QString FileName = QStringLiteral("NewWall.rw5d");
    QString Title = QStringLiteral("New Wall");
    UnitSystem Units = UnitSystem::English;
    int Increments = 0;
    long double IncrementLength = 0;
    long double MaxDeflection = 100;
    long double Tolerance = 1e-5L;
    long double FreeHeight = 0;
    long double WidthActive = 0;
    long double WidthPY = 0;
    long double WaterBackfill = 0;
    long double WaterExcavation = 0;
    long double ActiveFactor = 1;
    int EarthInteger = 1;
    long double BackfillSlope = 0;
    long double UniformLoad = 0;
    long double LegacyDistance = 0;
    long double LegacyPoint = 0;
    long double LegacyLine = 0;
    long double LegacyStrip = 0;
    long double LegacyWidth = 0;
    // The earth-pressure option: the choice of the Options menu, from which
    // the code each section is written with follows.
    korvex::shared::EarthPressureMode EarthPressure = korvex::shared::EarthPressureMode::Triangular;
    bool UserEarthPressure() const { return EarthPressure == korvex::shared::EarthPressureMode::UserSpecified; }
    // Generated from the soil layers, by one of the menu's shapes or by a code
    // of a file that only readers of a later version know: any code above 1.
    // The soil records are then written also when p-y generation is off.
    bool GeneratedEarthPressure() const { return static_cast<int>(EarthPressure) > 1; }
    // A shape the menu offers for generating earth pressure.
    bool GeneratedShapeChosen() const {
        return EarthPressure == korvex::shared::EarthPressureMode::Triangular ||
               EarthPressure == korvex::shared::EarthPressureMode::Trapezoidal;
    }
    int GeneratePY = 1;
    bool UseExtPY = false;
    bool UseMEI = false;
    bool UsePYMod = false;
    bool UseLoads = false;
    bool UseSprings = false;
    bool UseTiebacks = false;
    bool UseSurcharge = false;
    bool UseRestraints = false;
    bool LongTerm = false;
    int StageCount = 1;
    int CurrentStage = 1;
    QString StageFileName;
    QString SaveTarget;
    QString SaveAsSource;
    bool HasMEICount = true;
    bool HasTiebackCount = true;
    // The codes of CONTROL as the file read or written last holds them; the
    // writer derives them anew from the options each time.
    TControlCodes ControlCodes;
    // The continuation code read last (NEXT).
    int NextCode = 0;
    // A long-term section read with values of its own in tables the project
    // holds once for both problems (the wall's sections, the p-y curve sets
    // ...): the tables then hold the short-term values, and this keeps the
    // section as read, so that a file written from the project keeps it too.
    struct TOwnLongTermSection {
        QStringList lines;           // section L as the writer writes it
        QStringList differing;  // the captions of the tables that differ, or the wall data
    };
    std::optional<TOwnLongTermSection> OwnLongTerm;

private:
    void ConvertMembers(long double length, long double force);
    void ConvertSurchargeMagnitudes(long double length, long double force);

    TProjectTables* tables_;
};

}  // namespace korvex::app
