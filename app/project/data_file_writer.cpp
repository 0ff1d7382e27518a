/*
 * Turns the project into the text of a data file and saves it. TSectionWriter writes one section
 * record by record, in the order the reader expects, after DeriveControlCodes has brought the
 * codes in line with the switches. It converts table units to file units with the inverse of the
 * reader's factors. ProjectFileText joins section S, the NEXT value and, for a long-term problem,
 * section L (kept lines or freshly written) and a closing 0, while StageBlockText writes one
 * stage. The lines become Latin-1 text with CRLF endings and go to disk through replaceFile, whose
 * failure is thrown as an EInOutError.
 */
#include "project/data_file_writer.h"

#include "framework/decimal_separator.h"
#include "framework/errors.h"
#include "framework/number_text.h"
#include "framework/unit_tokens.h"
#include "project/control_codes.h"
#include "project/data_file_format.h"
#include "project/program_data.h"
#include "project/soil_properties.h"

#include "korvex_shared.h"
#include "run/file_replacement.h"

#include <QFile>
#include <QStringList>

namespace korvex::app {

namespace {

using korvex::shared::EarthPressureMode;

// Written for a slot that has no value, so each property line keeps its six fields.
const QString kPlaceholder = QStringLiteral("0.0  ");
constexpr long double kFeet = 12;             // in per ft
constexpr long double kSquareMetreMm = 1e6L;  // mm^2 per m^2

QString Int(int value) { return QString::number(value); }
QString Real(long double value) { return FormatReal8(value); }
// Values within a record line are separated by tabs.
QString Tabbed(const QStringList& values) { return values.join(u'\t'); }

class TSectionWriter {
public:
    TSectionWriter(TProgramData& project, QStringList& lines) : p_(project), t_(project.Tables()), lines_(lines) {}

    void Write(const QString& firstLine, TSection section);

private:
    bool English() const { return p_.Units == UnitSystem::English; }
    // Factor from a table value in feet (English) to the file's length.
    long double Feet() const { return English() ? kFeet : 1; }
    QString Cell(TGridTable& table, int column, int row) const { return table.Cell(column, row).AsText(); }
    QString Scaled(TGridTable& table, int column, int row, long double factor) const {
        return Real(table.Cell(column, row).AsFloat() * factor);
    }
    QStringList RowTexts(TGridTable& table, int row, const QList<int>& columns) const;
    void Rows(TGridTable& table, const QList<int>& columns);

    void Control();
    void Wall();
    void Tiebacks();
    void PyModifications();
    void DistributedLoads(TGridTable& table);
    void EarthAndSurface();
    void Surcharges();
    void Layers(TGridTable& table, TSection section);
    QString PropertyLine(const TGridTable* parameters, int soilType, int row, TSection section) const;
    void PyCurves();
    void MomentCurves();

    TProgramData& p_;
    TProjectTables& t_;
    QStringList& lines_;
};

// DeriveControlCodes must run before Control, which writes the codes it sets and the counts of the
// tables it may empty.
void TSectionWriter::Write(const QString& firstLine, TSection section) {
    lines_ << firstLine;
    DeriveControlCodes(p_, section);
    Control();
    Wall();
    Rows(t_.Restraints(), kRestraintLine);
    Rows(t_.Sections(), kSectionLine);
    // LOADS and SPRINGS counts go on lines of their own, matching the reader.
    lines_ << Int(t_.Loads().RowCount());
    Rows(t_.Loads(), kLoadLine);
    lines_ << Int(t_.Springs().RowCount());
    Rows(t_.Springs(), kSpringLine);
    Tiebacks();
    PyModifications();
    const bool longTerm = section == TSection::LongTerm;
    const TControlCodes& codes = p_.ControlCodes;
    if (codes.earthPressure == EarthPressureMode::UserSpecified)
        DistributedLoads(longTerm ? t_.LongTermDistributedLoads() : t_.DistributedLoads());
    if (HasSoilRecords(codes)) {
        EarthAndSurface();
        Surcharges();
        Layers(longTerm ? t_.LongTermSoilLayers() : t_.SoilLayers(), section);
    }
    PyCurves();
    MomentCurves();
}

QStringList TSectionWriter::RowTexts(TGridTable& table, int row, const QList<int>& columns) const {
    QStringList values;
    for (int column : columns) values << Cell(table, column, row);
    return values;
}

void TSectionWriter::Rows(TGridTable& table, const QList<int>& columns) {
    for (int row = 0; row < table.RowCount(); ++row) lines_ << Tabbed(RowTexts(table, row, columns));
}

// Every count, nStages, nMEI and nTieback included, is always written, whatever format the project
// was read from.
void TSectionWriter::Control() {
    const TControlCodes& codes = p_.ControlCodes;
    const QString counts =
        Tabbed({Int(t_.Restraints().RowCount()), Int(t_.Sections().RowCount()), Int(t_.PyModifiers().RowCount()),
                Int(static_cast<int>(codes.earthPressure)), Int(codes.pyCurves)});
    const QStringList rest{Int(t_.PyCurveSets().RowCount()), Int(p_.StageCount), Int(codes.momentCurves),
                           Int(codes.tiebacks)};
    // The units code is followed by a space, the first five counts are separated by tabs and the
    // last four by spaces.
    lines_ << Int(static_cast<int>(p_.Units)) + u' ' + counts + u' ' + rest.join(u' ');
}

void TSectionWriter::Wall() {
    // WidthActive is always written as the sixth value.
    lines_ << Int(p_.Increments) + u' ' +
                  Tabbed({Real(p_.IncrementLength), Real(p_.MaxDeflection), Real(p_.Tolerance), Real(p_.FreeHeight),
                          Real(p_.WidthActive)});
}

// The area is entered in mm^2 under SI and written in m^2.
void TSectionWriter::Tiebacks() {
    TGridTable& table = t_.Tiebacks();
    // Dividing by 1e6 means 500 mm^2 is written as 0.0005 m^2.
    const long double area = p_.Units == UnitSystem::SI ? 1 / kSquareMetreMm : 1;
    // The loop runs to the derived tieback count, which is 0 when tiebacks are off.
    for (int row = 0; row < p_.ControlCodes.tiebacks; ++row) {
        QStringList values = RowTexts(table, row, kTiebackLine);
        // values is indexed by the column constant, which picks the area only while each constant
        // equals its place in kTiebackLine.
        values[TTiebackColumn::Area] = Scaled(table, TTiebackColumn::Area, row, area);
        lines_ << Tabbed(values);
    }
}

void TSectionWriter::PyModifications() {
    TGridTable& table = t_.PyModifiers();
    // Feet become inches, so a depth of 2 ft is written as 24.
    for (int row = 0; row < table.RowCount(); ++row)
        lines_ << Tabbed({Scaled(table, TPyModifierColumn::Depth, row, Feet()),
                          Cell(table, TPyModifierColumn::PMultiplier, row),
                          Cell(table, TPyModifierColumn::YMultiplier, row)});
}

// English loads are entered per foot of depth and written per inch.
void TSectionWriter::DistributedLoads(TGridTable& table) {
    lines_ << Int(table.RowCount());
    // Loads scale the other way from depths: a load of 6 per foot is written as 0.5 per inch.
    for (int row = 0; row < table.RowCount(); ++row)
        lines_ << Tabbed({Scaled(table, TDistributedLoadColumn::Depth, row, Feet()),
                          Scaled(table, TDistributedLoadColumn::Load, row, 1 / Feet())});
}

void TSectionWriter::EarthAndSurface() {
    // Writes two lines: the EARTH values with the earth integer, then the surface line with the
    // legacy surcharge values kept from the last read.
    lines_ << Tabbed({Real(p_.FreeHeight), Real(p_.WidthActive), Real(p_.WidthPY), Real(p_.WaterBackfill),
                      Real(p_.WaterExcavation), Real(p_.ActiveFactor), Int(p_.EarthInteger), Real(p_.BackfillSlope)});
    lines_ << Tabbed({Real(p_.UniformLoad), Real(p_.LegacyDistance), Real(p_.LegacyPoint), Real(p_.LegacyLine),
                      Real(p_.LegacyStrip), Real(p_.LegacyWidth)});
}

void TSectionWriter::Surcharges() {
    lines_ << Int(t_.Surcharges().RowCount());
    Rows(t_.Surcharges(), kSurchargeLine);
}

void TSectionWriter::Layers(TGridTable& table, TSection section) {
    lines_ << Int(table.RowCount());
    for (int row = 0; row < table.RowCount(); ++row) {
        const int soilType = table.Cell(TSoilLayerColumn::Type, row).AsInteger();
        // The type-and-bottom line ends in a space, as each property value does.
        lines_ << Int(soilType) + u' ' + Scaled(table, TSoilLayerColumn::Bottom, row, Feet()) + u' ';
        const TGridTable* parameters = table.Cell(TSoilLayerColumn::Parameters, row).AsTable();
        for (int level = 0; level < 2; ++level) lines_ << PropertyLine(parameters, soilType, level, section);
    }
}

QString TSectionWriter::PropertyLine(const TGridTable* parameters, int soilType, int row, TSection section) const {
    const TPropertySlots& properties = PropertySlots(soilType);
    QString line;
    for (int i = 0; i < 6; ++i) {
        const TPropertySlot& slot = properties[i];
        // The sixth value is dropped from the long-term property lines of soil types that carry an
        // earth coefficient.
        const bool dropped = i == 5 && section == TSection::LongTerm && HasEarthCoefficient(soilType);
        // A missing parameters table, or a level beyond its rows, also gets the placeholder
        // instead of a value.
        if (slot.IsPlaceholder() || dropped || !parameters || row >= parameters->RowCount()) {
            line += kPlaceholder;
            continue;
        }
        // This multiplication is undone by the reader's division by the same factor.
        const long double factor = English() ? EnglishFileFactor(slot.conversion) : 1;
        line += Real(parameters->Cell(slot.column, row).AsFloat() * factor) + u' ';
    }
    return line;
}

void TSectionWriter::PyCurves() {
    TGridTable& sets = t_.PyCurveSets();
    for (int row = 0; row < sets.RowCount(); ++row) {
        TGridTable* points = sets.Cell(TPyCurveSetColumn::Points, row).AsTable();
        // A set without a points table is written with a count of 0 and no point lines.
        const int count = points ? points->RowCount() : 0;
        lines_ << Tabbed({Cell(sets, TPyCurveSetColumn::Node, row), Int(count),
                          Cell(sets, TPyCurveSetColumn::PMultiplier, row),
                          Cell(sets, TPyCurveSetColumn::YMultiplier, row)});
        for (int point = 0; point < count; ++point) lines_ << Tabbed(RowTexts(*points, point, kPyPointLine));
    }
}

void TSectionWriter::MomentCurves() {
    TGridTable& curves = t_.MomentCurves();
    // The loop is bounded by the derived count, which is 0 when moment-EI curves are off. PyCurves
    // writes every row instead, since its table is emptied when its option is off.
    for (int row = 0; row < p_.ControlCodes.momentCurves; ++row) {
        TGridTable* points = curves.Cell(TMomentCurveColumn::Points, row).AsTable();
        const int count = points ? points->RowCount() : 0;
        lines_ << Tabbed(
            {Cell(curves, TMomentCurveColumn::From, row), Cell(curves, TMomentCurveColumn::To, row), Int(count)});
        for (int point = 0; point < count; ++point) lines_ << Tabbed(RowTexts(*points, point, kMomentPointLine));
    }
}

QByteArray Text(const QStringList& lines) {
    QByteArray bytes;
    // Each line is converted to Latin-1 and followed by CRLF, the last line included.
    for (const QString& line : lines) bytes += line.toLatin1() + "\r\n";
    return bytes;
}

}  // namespace

// Stage 3 gives " Stage No : 3", leading space included.
QString StageMarker(int stage) { return QStringLiteral(" Stage No : %1").arg(stage); }

QStringList SectionLines(TProgramData& project, TSection section) {
    // The separator object lives across the whole write, so whatever it sets holds for every
    // number formatted.
    const TPointSeparator point;
    QStringList lines;
    // Writing also changes the project, since DeriveControlCodes empties the tables of
    // switched-off options.
    TSectionWriter(project, lines).Write(project.Title, section);
    return lines;
}

QByteArray ProjectFileText(TProgramData& project) {
    QStringList lines = SectionLines(project, TSection::ShortTerm);
    // NEXT is kLongTermFollows for a long-term problem and 0 otherwise.
    lines << Int(project.LongTerm ? korvex::shared::kLongTermFollows : 0);
    if (project.LongTerm) {
        // Section L's lines kept at reading win over a fresh write from the shared tables.
        lines << (project.OwnLongTerm ? project.OwnLongTerm->lines : SectionLines(project, TSection::LongTerm));
        // This is the closing value after section L.
        lines << Int(0);
    }
    return Text(lines);
}

QByteArray StageBlockText(TProgramData& project) {
    const TPointSeparator point;
    QStringList lines;
    // Stages 2 and above open with a stage marker, and all others with the title.
    const QString first = project.CurrentStage >= 2 ? StageMarker(project.CurrentStage) : project.Title;
    TSectionWriter(project, lines).Write(first, TSection::ShortTerm);
    // The block ends with the current stage number.
    lines << Int(project.CurrentStage);
    return Text(lines);
}

void SaveFileSafely(const QString& fileName, const QByteArray& bytes) {
    // replaceFile returns a fault text on failure, which is thrown as an EInOutError.
    if (const auto fault = run::replaceFile(QFile::encodeName(fileName).toStdString(),
                                            std::string_view(bytes.constData(), bytes.size())))
        throw EInOutError(QString::fromStdString(*fault));
}

void WriteProject(TProgramData& project) {
    SaveFileSafely(project.FileName, ProjectFileText(project));
    // This is reached only when the save did not throw, so a failed save leaves the project marked
    // modified.
    project.ClearModified();
}

void WriteStageBlock(TProgramData& project) {
    SaveFileSafely(project.StageFileName, StageBlockText(project));
    project.ClearModified();
}

}  // namespace korvex::app
