/*
 * Reads a data file into the project in the order the writer produces it: a title line, section S,
 * NEXT and, when NEXT announces it, section L with a closing value. TSectionReader walks one
 * section record by record through a TWordReader, and TRecordLayout says which optional values and
 * records the file's format holds. Along the way it converts English inches to the tables' feet,
 * and SI square metres and metres to the tables' millimetre units. Section S sets the units and
 * the option switches from its counts, while section L only fills tables. Both sections share one
 * set of tables, so KeepOwnLongTermSection rereads section S and keeps section L's lines apart
 * when they differ. Read errors come back as the message of an EInOutError.
 */
#include "project/data_file_reader.h"

#include "framework/errors.h"
#include "framework/unit_tokens.h"
#include "framework/word_reader.h"
#include "project/control_codes.h"
#include "project/data_file_writer.h"
#include "project/program_data.h"
#include "project/soil_properties.h"

#include "korvex_shared.h"

#include <optional>

namespace korvex::app {

namespace {

using korvex::shared::EarthPressureMode;

// Inches per foot: English files hold lengths in inches where the tables hold feet.
constexpr long double kFeet = 12;
// These are mm^2 per m^2 and mm per m, for values the file holds in m^2 or m and the tables in
// mm^2 or mm.
constexpr long double kSquareMetreMm = 1e6L;
constexpr long double kMetreMm = 1000;
// Files of earlier versions held the unit weight of water in place of the
// active-pressure factor.
constexpr long double kLegacyWaterWeight = 0.036L;

// Holds the CONTROL values that are not kept as TControlCodes. stages stays 1 when the layout has
// no nStages.
struct TControl {
    int units = 1, restraints = 0, sections = 0, pyMods = 0, pySets = 0, stages = 1;
    TControlCodes codes;
};

// One TSectionReader reads one section. It holds references to the project, its tables and the
// word reader, and a copy of the layout, which it never changes.
class TSectionReader {
public:
    TSectionReader(TProgramData& project, TWordReader& reader, const TRecordLayout& layout)
        : p_(project), t_(project.Tables()), r_(reader), layout_(layout) {}

    // Reads CONTROL through MEICURVES; the derived members are set when
    // `derive` is true (section S and stage blocks).
    void Read(TSection section, bool derive);

private:
    bool English() const { return p_.Units == UnitSystem::English; }
    // Divisor that turns the file's inches into the tables' feet under English units, and 1
    // otherwise.
    long double Feet() const { return English() ? kFeet : 1; }

    // Grows the table row by row while reading, so a count that the file
    // does not hold ends at the end of the file instead of making rows.
    template <typename ReadRow>
    void ReadRows(TGridTable& table, int count, ReadRow readRow) {
        // Clearing first drops whatever the table held, so the section's rows replace those of an
        // earlier read instead of adding to them.
        table.SetRowCount(0);
        for (int row = 0; row < count; ++row) {
            table.SetRowCount(row + 1);
            readRow(row);
        }
    }
    void ReadCells(TGridTable& table, int row, const QList<int>& columns);
    // Reads `count` lines that each hold the columns in the order given.
    void ReadLines(TGridTable& table, int count, const QList<int>& line) {
        ReadRows(table, count, [&](int row) { ReadCells(table, row, line); });
    }
    // Multiplies the file value by the factor: a factor of 1 / Feet() turns 24 inches into 2 feet.
    void ReadScaled(TGridTable& table, int column, int row, long double factor) {
        table.Cell(column, row).SetFloat(r_.ReadFloat() * factor);
    }

    TControl ReadControl();
    void ReadWall();
    void ReadTiebacks(int count);
    void ReadEarthAndSurface();
    int ReadSurcharges();
    void AddLegacySurcharges();
    void ReadLayers(TGridTable& table);
    void ReadPropertyLine(TGridTable* parameters, int soilType, int row);
    void ReadLegacyLayers(TGridTable& table);
    void ReadPyCurves(int count);
    void ReadMomentCurves(int count);
    void Derive(const TControl& c, int loads, int springs, int surcharges);

    TProgramData& p_;
    TProjectTables& t_;
    TWordReader& r_;
    TRecordLayout layout_;
};

// Records are read in the writer's order, and each count is read before its lines. Moving any step
// would shift every word that follows.
void TSectionReader::Read(TSection section, bool derive) {
    const TControl c = ReadControl();
    // Units come from section S only, so section L is read with the units that S set.
    if (derive) p_.SetUnits(UnitSystem{c.units});
    ReadWall();
    ReadLines(t_.Restraints(), c.restraints, kRestraintLine);
    ReadLines(t_.Sections(), c.sections, kSectionLine);
    // LOADS and SPRINGS carry their counts on lines of their own, not in CONTROL.
    const int loads = r_.ReadInteger();
    ReadLines(t_.Loads(), loads, kLoadLine);
    const int springs = r_.ReadInteger();
    ReadLines(t_.Springs(), springs, kSpringLine);
    // The tieback count comes from CONTROL, and formats without nTieback read no TIEBACK rows.
    if (layout_.tiebacks) ReadTiebacks(c.codes.tiebacks);
    ReadRows(t_.PyModifiers(), c.pyMods, [&](int row) {
        // Depth is in inches in English files and in feet in the table. The two multipliers are
        // plain factors and are not scaled.
        ReadScaled(t_.PyModifiers(), TPyModifierColumn::Depth, row, 1 / Feet());
        ReadCells(t_.PyModifiers(), row, {TPyModifierColumn::PMultiplier, TPyModifierColumn::YMultiplier});
    });
    // Only user-specified earth pressure has a distributed-load record, with its own count line.
    // Section L fills the long-term table, so section S's loads are kept.
    if (c.codes.earthPressure == EarthPressureMode::UserSpecified) {
        TGridTable& table = section == TSection::LongTerm ? t_.LongTermDistributedLoads() : t_.DistributedLoads();
        ReadRows(table, r_.ReadInteger(), [&](int row) {
            ReadScaled(table, TDistributedLoadColumn::Depth, row, 1 / Feet());
            // Loads scale the other way from depths: 0.5 per inch in the file becomes 6 per foot.
            ReadScaled(table, TDistributedLoadColumn::Load, row, Feet());
        });
    }
    int surcharges = 0;
    // The soil records appear only for earth-pressure codes above 1 or for generated p-y curves,
    // the same condition the writer uses.
    if (HasSoilRecords(c.codes)) {
        ReadEarthAndSurface();
        surcharges = layout_.surcharges ? ReadSurcharges() : 0;
        // A format without SURCHARGE keeps one legacy surcharge in the surface line. A positive
        // distance turns it into three table rows, and the surcharge option then counts those
        // rows.
        if (!layout_.surcharges && p_.LegacyDistance > 0) {
            AddLegacySurcharges();
            surcharges = t_.Surcharges().RowCount();
        }
        TGridTable& layers = section == TSection::LongTerm ? t_.LongTermSoilLayers() : t_.SoilLayers();
        // Format 2 lays layers out as thicknesses followed by a single property line.
        layout_.legacyLayers ? ReadLegacyLayers(layers) : ReadLayers(layers);
    }
    // p-y curve sets are read for any count. A count of 0 only empties the table.
    ReadPyCurves(c.pySets);
    // Moment-EI curves are read only where the format carries nMEI and the count is positive.
    // Otherwise the table keeps whatever it held.
    if (layout_.meiCount && c.codes.momentCurves > 0) ReadMomentCurves(c.codes.momentCurves);
    // Derive runs last, once every count is known, including a surcharge count the legacy path may
    // have produced.
    if (derive) Derive(c, loads, springs, surcharges);
}

void TSectionReader::ReadCells(TGridTable& table, int row, const QList<int>& columns) {
    for (int column : columns) {
        // A float column takes a float word and every other kind takes an integer word, so the
        // column kinds decide how each word is parsed.
        if (table.Column(column)->Kind() == TColumnKind::Float)
            table.Cell(column, row).SetFloat(r_.ReadFloat());
        else
            table.Cell(column, row).SetInteger(r_.ReadInteger());
    }
}

TControl TSectionReader::ReadControl() {
    TControl c;
    // The fixed order is units, restraints, sections and p-y modifiers, then KEP, KPY and p-y
    // sets, and then the optional stage, moment-EI and tieback counts.
    for (int* value : {&c.units, &c.restraints, &c.sections, &c.pyMods}) *value = r_.ReadInteger();
    c.codes.earthPressure = EarthPressureMode{r_.ReadInteger()};
    c.codes.pyCurves = r_.ReadInteger();
    c.pySets = r_.ReadInteger();
    // Each optional count is read only when its layout flag is set. When absent, stages stays 1
    // and the other two counts stay 0.
    if (layout_.stageCount) c.stages = r_.ReadInteger();
    if (layout_.meiCount) c.codes.momentCurves = r_.ReadInteger();
    if (layout_.tiebacks) c.codes.tiebacks = r_.ReadInteger();
    return c;
}

// The sixth value is the active width. EARTH repeats it when present; a file
// without EARTH (earth pressure given by the user) would otherwise lose it.
void TSectionReader::ReadWall() {
    p_.Increments = r_.ReadInteger();
    for (long double* value : {&p_.IncrementLength, &p_.MaxDeflection, &p_.Tolerance, &p_.FreeHeight})
        *value = r_.ReadFloat();
    if (layout_.tiebacks) p_.WidthActive = r_.ReadFloat();
}

// A line of six values (older files) has no prestressing force.
void TSectionReader::ReadTiebacks(int count) {
    TGridTable& table = t_.Tiebacks();
    // Under SI the file holds m^2 and the table mm^2, so 0.0005 m^2 becomes 500 mm^2.
    const long double area = p_.Units == UnitSystem::SI ? kSquareMetreMm : 1;
    ReadRows(table, count, [&](int row) {
        ReadCells(table, row, {TTiebackColumn::Depth});
        ReadScaled(table, TTiebackColumn::Area, row, area);
        ReadCells(table, row, {TTiebackColumn::Modulus, TTiebackColumn::UnbondedLength, TTiebackColumn::Angle,
                               TTiebackColumn::Spacing});
        // The prestressing force is read only when the reader's word count exceeds the Prestress
        // column's index.
        if (r_.WordCount() > TTiebackColumn::Prestress) ReadCells(table, row, {TTiebackColumn::Prestress});
    });
}

void TSectionReader::ReadEarthAndSurface() {
    // The FreeHeight and WidthActive read here overwrite the values WALL gave, so EARTH's copies
    // win when both are present.
    for (long double* value : {&p_.FreeHeight, &p_.WidthActive, &p_.WidthPY, &p_.WaterBackfill,
                               &p_.WaterExcavation, &p_.ActiveFactor})
        *value = r_.ReadFloat();
    // The comparison is exact, so an active factor that differs from the legacy weight in any
    // digit is kept as read.
    if (p_.ActiveFactor == kLegacyWaterWeight) p_.ActiveFactor = 1;
    p_.EarthInteger = r_.ReadInteger();
    p_.BackfillSlope = r_.ReadFloat();
    // The surface line holds the uniform load and the legacy surcharge's distance, point, line and
    // strip magnitudes and width. These are kept on the project even when a SURCHARGE record
    // follows.
    for (long double* value : {&p_.UniformLoad, &p_.LegacyDistance, &p_.LegacyPoint, &p_.LegacyLine,
                               &p_.LegacyStrip, &p_.LegacyWidth})
        *value = r_.ReadFloat();
}

int TSectionReader::ReadSurcharges() {
    const int count = r_.ReadInteger();
    ReadLines(t_.Surcharges(), count, kSurchargeLine);
    return count;
}

// The single legacy surcharge becomes a point, a line and a strip load at
// its distance. The table holds distances in mm under SI where the legacy
// values are in m, so they are scaled on the way.
void TSectionReader::AddLegacySurcharges() {
    TGridTable& table = t_.Surcharges();
    const long double distance = p_.Units == UnitSystem::SI ? kMetreMm : 1;
    const long double magnitudes[] = {p_.LegacyPoint, p_.LegacyLine, p_.LegacyStrip};
    // Any earlier rows are replaced by exactly three.
    table.SetRowCount(3);
    for (int row = 0; row < 3; ++row) {
        // Type codes run kPointLoad, kPointLoad + 1 and kPointLoad + 2, paired with the point,
        // line and strip magnitudes in that order.
        table.Cell(TSurchargeColumn::Type, row).SetInteger(kPointLoad + row);
        table.Cell(TSurchargeColumn::Magnitude, row).SetFloat(magnitudes[row]);
        // Under SI, a distance of 2.5 m becomes 2500 mm, and the width is scaled the same way.
        table.Cell(TSurchargeColumn::Distance, row).SetFloat(p_.LegacyDistance * distance);
        table.Cell(TSurchargeColumn::Width, row).SetFloat(p_.LegacyWidth * distance);
    }
}

void TSectionReader::ReadLayers(TGridTable& table) {
    ReadRows(table, r_.ReadInteger(), [&](int row) {
        const int soilType = r_.ReadInteger();
        table.Cell(TSoilLayerColumn::Type, row).SetInteger(soilType);
        ReadScaled(table, TSoilLayerColumn::Bottom, row, 1 / Feet());
        TGridTable* parameters = table.Cell(TSoilLayerColumn::Parameters, row).AsTable();
        // Each layer has two property lines, which fill levels 0 and 1 of its parameters table.
        for (int level = 0; level < 2; ++level) ReadPropertyLine(parameters, soilType, level);
    });
}

void TSectionReader::ReadPropertyLine(TGridTable* parameters, int soilType, int row) {
    for (const TPropertySlot& slot : PropertySlots(soilType)) {
        // Every slot's word is read, placeholders included, so the reader stays aligned with the
        // line even when nothing is stored.
        const long double value = r_.ReadFloat();
        if (slot.IsPlaceholder() || !parameters) continue;
        // Dividing undoes the writer's multiplication by the same factor, so a value survives a
        // round trip through an English file.
        const long double factor = English() ? EnglishFileFactor(slot.conversion) : 1;
        parameters->Cell(slot.column, row).SetFloat(value / factor);
    }
}

// Format 2: layer thicknesses, and one line of five values in table units
// for the top and bottom of the layer; weak rock has no such line.
void TSectionReader::ReadLegacyLayers(TGridTable& table) {
    // Depth accumulates thicknesses into bottoms with no unit scaling: thicknesses 3 and 5 give
    // bottoms 3 and 8.
    long double depth = 0;
    ReadRows(table, r_.ReadInteger(), [&](int row) {
        const int soilType = r_.ReadInteger();
        table.Cell(TSoilLayerColumn::Type, row).SetInteger(soilType);
        depth += r_.ReadFloat();
        table.Cell(TSoilLayerColumn::Bottom, row).SetFloat(depth);
        // Weak rock has no property line, so nothing more is read for it and its parameters keep
        // what they held.
        if (soilType == static_cast<int>(korvex::shared::SoilType::WeakRock)) return;
        TGridTable* parameters = table.Cell(TSoilLayerColumn::Parameters, row).AsTable();
        const TPropertySlots& properties = PropertySlots(soilType);
        for (int i = 0; i < 5; ++i) {
            const long double value = r_.ReadFloat();
            if (properties[i].IsPlaceholder() || !parameters) continue;
            // Each single value is copied to both levels, top and bottom alike.
            for (int level = 0; level < 2; ++level) parameters->Cell(properties[i].column, level).SetFloat(value);
        }
    });
}

void TSectionReader::ReadPyCurves(int count) {
    TGridTable& sets = t_.PyCurveSets();
    ReadRows(sets, count, [&](int row) {
        ReadCells(sets, row, {TPyCurveSetColumn::Node});
        const int points = r_.ReadInteger();
        // Formats without multipliers on set lines get 1 for both multipliers.
        if (layout_.pyMultipliers) {
            ReadCells(sets, row, {TPyCurveSetColumn::PMultiplier, TPyCurveSetColumn::YMultiplier});
        } else {
            sets.Cell(TPyCurveSetColumn::PMultiplier, row).SetFloat(1);
            sets.Cell(TPyCurveSetColumn::YMultiplier, row).SetFloat(1);
        }
        if (TGridTable* curve = sets.Cell(TPyCurveSetColumn::Points, row).AsTable())
            ReadLines(*curve, points, kPyPointLine);
    });
}

void TSectionReader::ReadMomentCurves(int count) {
    TGridTable& curves = t_.MomentCurves();
    ReadRows(curves, count, [&](int row) {
        ReadCells(curves, row, {TMomentCurveColumn::From, TMomentCurveColumn::To});
        const int points = r_.ReadInteger();
        if (TGridTable* curve = curves.Cell(TMomentCurveColumn::Points, row).AsTable())
            ReadLines(*curve, points, kMomentPointLine);
    });
}

// Each switch follows from a count: an option is on exactly when its count is positive.
void TSectionReader::Derive(const TControl& c, int loads, int springs, int surcharges) {
    p_.ControlCodes = c.codes;
    p_.UseRestraints = c.restraints > 0;
    p_.EarthPressure = c.codes.earthPressure;
    // Generated p-y needs KPY 2 and an earth-pressure code other than None. KPY 2 together with
    // None leaves the switch off.
    p_.GeneratePY = c.codes.pyCurves == kGeneratedPyCurves && c.codes.earthPressure != EarthPressureMode::None ? 1 : 0;
    p_.UseExtPY = c.pySets > 0;
    p_.UsePYMod = c.pyMods > 0;
    p_.UseLoads = loads > 0;
    p_.UseSprings = springs > 0;
    p_.UseTiebacks = c.codes.tiebacks > 0;
    p_.UseSurcharge = surcharges > 0;
    p_.UseMEI = c.codes.momentCurves > 0;
    p_.StageCount = c.stages;
}

// Section S, NEXT and, when NEXT is 9, section L and its closing value.
void ReadProjectSections(TProgramData& project, TWordReader& reader, const TRecordLayout& layout) {
    // Section S is read with derive on, so the units and switches come from it.
    project.Title = reader.ReadLine();
    TSectionReader sections(project, reader, layout);
    sections.Read(TSection::ShortTerm, true);
    // Formats without NEXT end after section S.
    if (!layout.continuation) return;
    project.NextCode = reader.ReadInteger();
    project.LongTerm = project.NextCode == korvex::shared::kLongTermFollows;
    if (!project.LongTerm) return;
    // The two lines before section L are read and discarded.
    reader.ReadLine();
    reader.ReadLine();
    // Section L is read without derive. It fills the shared and long-term tables and leaves units,
    // codes and switches as section S set them, though its WALL and EARTH values overwrite the
    // project's.
    sections.Read(TSection::LongTerm, false);
    // The closing value after section L is consumed and not kept.
    reader.ReadInteger();
}

void ReadStageSections(TProgramData& project, TWordReader& reader) {
    project.Title = reader.ReadLine();
    // Restraints and loads start off. Derive turns them back on from the counts only if reading
    // gets that far.
    project.UseRestraints = false;
    project.UseLoads = false;
    // The stage file's layout comes from what the project learned from its own data file.
    TSectionReader(project, reader, StageBlockLayout(project.HasMEICount, project.HasTiebackCount))
        .Read(TSection::ShortTerm, true);
    project.NextCode = reader.ReadInteger();
    project.LongTerm = project.NextCode == korvex::shared::kLongTermFollows;
}

// The tables section L reads into as section S does: the project holds one
// of each for both problems.
QList<TGridTable*> SharedTables(TProjectTables& t) {
    // Long-term soil layers and long-term distributed loads are left out because they have tables
    // of their own.
    return {&t.Restraints(), &t.Sections(), &t.Loads(), &t.Springs(), &t.Tiebacks(), &t.PyModifiers(),
            &t.Surcharges(), &t.PyCurveSets(), &t.MomentCurves()};
}

// Every cell of the table, row by row, the points of a curve in a cell
// included, as the writer shows them.
void AppendCells(const TGridTable& table, QStringList& cells) {
    // The row count leads, so two tables whose cells agree but whose row counts differ still
    // compare as different.
    cells << QString::number(table.RowCount());
    for (int row = 0; row < table.RowCount(); ++row)
        for (int column = 0; column < table.ColumnCount(); ++column) {
            if (table.Column(column)->Kind() != TColumnKind::Table) {
                cells << table.Cell(column, row).AsText();
            } else if (const TGridTable* inner = table.Cell(column, row).AsTable()) {
                AppendCells(*inner, cells);
            }
        }
}

QList<QStringList> ContentsOf(const QList<TGridTable*>& tables) {
    QList<QStringList> contents;
    // Builds one list per table, in the order given, so the lists from two calls pair up by index.
    for (const TGridTable* table : tables) AppendCells(*table, contents.emplaceBack());
    return contents;
}

// Section L, just read, has left its values in the shared tables. When they
// differ from section S's, the tables take section S's values again (read
// anew) and the project keeps section L as read, naming what differs.
void KeepOwnLongTermSection(TProgramData& project, const QString& fileName, const TRecordLayout& layout) {
    const QList<TGridTable*> shared = SharedTables(project.Tables());
    // Section L's contents are captured now, before the reread overwrites the shared tables.
    const QList<QStringList> longTerm = ContentsOf(shared);
    // These are section L's lines as the writer would produce them from the project as it now
    // stands.
    const QStringList longTermLines = SectionLines(project, TSection::LongTerm);
    TWordReader reader(fileName);
    reader.ReadLine();
    // Reading section S anew with derive on restores its tables, units, switches and wall values.
    // The line read just before it is the title.
    TSectionReader(project, reader, layout).Read(TSection::ShortTerm, true);
    // This is the same long-term write, now from section S's data. Equal lines mean section L adds
    // nothing of its own, and nothing is kept.
    const QStringList shortTermLines = SectionLines(project, TSection::LongTerm);
    if (shortTermLines == longTermLines) return;
    TProgramData::TOwnLongTermSection own{longTermLines, {}};
    const QList<QStringList> shortTerm = ContentsOf(shared);
    for (qsizetype i = 0; i < shared.size(); ++i)
        if (shortTerm[i] != longTerm[i]) own.differing << shared[i]->Caption();
    // When only scalar values differ no table is named, so the wall data is named instead.
    if (own.differing.isEmpty()) own.differing << QStringLiteral("the wall data");
    project.OwnLongTerm = own;
}

// Returns an empty string on success and the message of an EInOutError otherwise. Any other
// exception passes through.
template <typename ReadAll>
QString ReadGuarded(ReadAll readAll) {
    try {
        readAll();
    } catch (const EInOutError& e) {
        return e.Message();
    }
    return {};
}

}  // namespace

TReadResult ReadProject(const QString& fileName, TDataFileFormat format, TProjectTables& tables) {
    TReadResult result{std::make_unique<TProgramData>(tables), {}};
    TProgramData& project = *result.project;
    project.FileName = fileName;
    // Tables are emptied first so that nothing of an earlier project survives into this one.
    tables.Empty();
    result.error = ReadGuarded([&] {
        TWordReader reader(fileName);
        ReadProjectSections(project, reader, LayoutOf(format));
        if (project.LongTerm) KeepOwnLongTermSection(project, fileName, LayoutOf(format));
    });
    // This runs even after a failed read, so the tables hold at least their minimum rows and the
    // partly read project counts as unmodified.
    tables.TopUpToMinimum();
    project.ClearModified();
    // Format 4 already carries nMEI; only format 5 carries nTieback.
    project.HasMEICount = format >= TDataFileFormat::Format4;
    project.HasTiebackCount = format == TDataFileFormat::Format5;
    return result;
}

QString ReadStageBlock(const QString& fileName, TProgramData& project) {
    // Tables are not emptied here. Each table a section reads is reset by ReadRows, and the tables
    // it skips keep the project's rows.
    const QString error = ReadGuarded([&] {
        TWordReader reader(fileName);
        ReadStageSections(project, reader);
    });
    project.Tables().TopUpToMinimum();
    project.ClearModified();
    return error;
}

}  // namespace korvex::app
