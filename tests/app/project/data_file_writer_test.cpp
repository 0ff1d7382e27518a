/*
 * Tests that turn a project into its data-file text and check the result line by line.
 * ProjectFileText gives the text alone, while WriteProject and WriteStageBlock write a file on
 * disk. Lines are split at LF, so each one still ends in CR. The fixture supplies a new project
 * and its tables, which each test edits before writing. Covered are the text of a new project,
 * tables that writing empties or corrects, the earth-pressure code of each section, unit
 * conversion of table values, the stage block, and saves that fail without replacing the previous
 * file or clearing the modified flag.
 */
#include "framework/decimal_separator.h"
#include "project/data_file_writer.h"
#include "file_size_limit.h"
#include "framework/errors.h"
#include "project_fixture.h"

#include <QDir>

namespace korvex::app {
namespace {

using DataFileWriter = ProjectFixture;

TEST_F(DataFileWriter, NewProjectSavedAtOnce) {
    project->FileName = Path("NewWall.rw5d");
    SetDecimalSeparator(u',');  // the file uses '.' whatever the user's setting
    project->Tolerance = 1.5e-5L;
    // Only this last value is written: the third line shows 1E-5, not 1.5E-5.
    project->Tolerance = 1e-5L;
    WriteProject(*project);
    // Restores the separator so the setting made above does not carry into later code.
    SetDecimalSeparator(u'.');
    // Fourteen lines, each closed by CR LF: split at the line ends the text
    // gives fifteen pieces, the last one empty.
    EXPECT_EQ(ReadFile(project->FileName), Lines({
                                               "New Wall",
                                               "1 0\t1\t0\t2\t2 0 1 0 0",
                                               "0 0\t100\t1E-5\t0\t0",
                                               "0\t1\t1\t0",
                                               "0",
                                               "0",
                                               "0\t0\t0\t0\t0\t1\t1\t0",
                                               "0\t0\t0\t0\t0\t0",
                                               "0",
                                               "1",
                                               "1 0 ",
                                               "0 0 0.0  0 0 0 ",
                                               "0 0 0.0  0 0 0 ",
                                               "0",
                                           }));
    EXPECT_EQ(ReadFile(project->FileName).split('\n').size(), 15);
    // A successful save clears the modified flag.
    EXPECT_FALSE(project->IsModified());
}

TEST_F(DataFileWriter, SwitchedOffTablesAreEmptiedAndLastWallLineIsConstant) {
    SetRow(tables.Loads(), 0, {1, 0, 4, 100, 0, 0});
    SetRow(tables.Sections(), 0, {0, 40, 2, 1e7});
    // With loads switched off, writing empties the loads table even though a row was set.
    project->UseLoads = false;
    const QList<QByteArray> lines = ProjectFileText(*project).split('\n');
    // The interpolation of 2 entered in the only (and so the last) section row is written as 1,
    // and the stiffness 1e7 appears as 10000000.
    EXPECT_EQ(lines[3], "0\t40\t1\t10000000\r");
    EXPECT_EQ(lines[4], "0\r");
    EXPECT_EQ(tables.Loads().RowCount(), 0);
    // The correction is made in the table itself, not just in the written text.
    EXPECT_EQ(tables.Sections().Cell(TSectionColumn::Interpolation, 0).AsInteger(), 1);
}

TEST_F(DataFileWriter, LongTermSectionHasTriangularPressureAndNoEarthCoefficient) {
    project->EarthPressure = korvex::shared::EarthPressureMode::Trapezoidal;
    project->LongTerm = true;
    for (TGridTable* layers : {&tables.SoilLayers(), &tables.LongTermSoilLayers()}) {
        layers->Cell(TSoilLayerColumn::Type, 0).SetInteger(4);
        layers->Cell(TSoilLayerColumn::Parameters, 0).AsTable()->Cell(TSandColumn::EarthCoefficient, 0).SetFloat(0.5);
    }
    // A long-term project writes two sections of fourteen lines each; with the empty piece after
    // the last CR LF this gives 29 pieces, and the long-term section starts at piece 14 with its
    // title.
    const QList<QByteArray> lines = ProjectFileText(*project).split('\n');
    ASSERT_EQ(lines.size(), 29);
    // The short-term section keeps the chosen trapezoidal code 3, while piece 15 gives code 2 for
    // the long-term section.
    EXPECT_EQ(lines[1], "1 0\t1\t0\t3\t2 0 1 0 0\r");
    // The sand layer's earth coefficient 0.5 appears in the short-term soil line, but piece 25
    // writes 0.0 in its place for the long-term layers.
    EXPECT_EQ(lines[11], "0 0.0  0 0.0  0 0.5 \r");
    EXPECT_EQ(lines[13], "9\r");
    EXPECT_EQ(lines[14], "New Wall\r");
    EXPECT_EQ(lines[15], "1 0\t1\t0\t2\t2 0 1 0 0\r");
    EXPECT_EQ(lines[25], "0 0.0  0 0.0  0 0.0  \r");
    EXPECT_EQ(lines[27], "0\r");
}

// The one earth-pressure choice gives the code of both sections; a
// long-term section generates the triangular shape, and a generated shape,
// also one of a later version, stays generated without p-y generation.
TEST_F(DataFileWriter, EarthPressureCodeOfEachSectionFollowsTheOneChoice) {
    using korvex::shared::EarthPressureMode;
    const struct {
        EarthPressureMode choice;
        int generatePY;
        const char* shortTerm;
        const char* longTerm;
    } cases[] = {
        {EarthPressureMode::UserSpecified, 1, "1", "1"}, {EarthPressureMode::UserSpecified, 0, "1", "1"},
        {EarthPressureMode::Triangular, 1, "2", "2"},    {EarthPressureMode::Trapezoidal, 1, "3", "2"},
        {EarthPressureMode::Trapezoidal, 0, "3", "2"},   {EarthPressureMode{4}, 0, "4", "2"},
        {EarthPressureMode::None, 0, "0", "0"},
    };
    project->LongTerm = true;
    for (const auto& c : cases) {
        project->EarthPressure = c.choice;
        project->GeneratePY = c.generatePY;
        // CONTROL: units, then restraints, sections, p-y modifiers and the
        // earth-pressure code, separated by tabs.
        QList<QByteArray> codes;
        // Each section has one control line; with the fixture's values it begins with units 1 0,
        // no restraints, one section and no p-y modifiers, so field 3 after splitting at tabs is
        // the earth-pressure code.
        for (const QByteArray& line : ProjectFileText(*project).split('\n'))
            if (line.startsWith("1 0\t1\t0\t")) codes << line.split('\t').at(3);
        // The short-term code comes first and the long-term code second; for example Trapezoidal
        // gives "3" then "2", and mode 4 passes through as "4" in the short-term section.
        EXPECT_EQ(codes, (QList<QByteArray>{c.shortTerm, c.longTerm}))
            << static_cast<int>(c.choice) << " " << c.generatePY;
    }
}

TEST_F(DataFileWriter, EnglishTableUnitsAreConvertedAndSIAreaIsInSquareMetres) {
    project->UsePYMod = true;
    SetRow(tables.PyModifiers(), 0, {10, 1, 1});
    // Depths are entered in feet and written in inches: the modifier depth 10 becomes 120 and the
    // layer bottom 20 becomes 240.
    tables.SoilLayers().Cell(TSoilLayerColumn::Bottom, 0).SetFloat(20);
    TGridTable& clay = *tables.SoilLayers().Cell(TSoilLayerColumn::Parameters, 0).AsTable();
    clay.Cell(TClayColumn::UnitWeight, 0).SetFloat(1728);  // lb/ft^3
    clay.Cell(TClayColumn::Cohesion, 0).SetFloat(144);     // lb/ft^2
    QList<QByteArray> lines = ProjectFileText(*project).split('\n');
    EXPECT_EQ(lines[6], "120\t1\t1\r");
    EXPECT_EQ(lines[12], "1 240 \r");
    // 1728 lb/ft^3 divided by 1728 and 144 lb/ft^2 divided by 144 both come out as 1, the per-inch
    // values.
    EXPECT_EQ(lines[13], "1 1 0.0  0 0 0 \r");

    project->SetUnits(UnitSystem::SI);
    project->UseTiebacks = true;
    SetRow(tables.Tiebacks(), 0, {3, 500, 2e8, 5, 15, 2, 100});
    lines = ProjectFileText(*project).split('\n');
    // The first field now starts with 2 for SI, and the last flag of the line turns to 1 with
    // tiebacks on.
    EXPECT_EQ(lines[1], "2 0\t1\t2\t2\t2 0 1 0 1\r");
    // The tieback area 500 is written as 0.0005, a factor of 1e-6, while the other columns keep
    // their values.
    EXPECT_EQ(lines[6], "3\t0.0005\t2E8\t5\t15\t2\t100\r");
}

TEST_F(DataFileWriter, StageBlockOpensWithTheMarkerAndEndsWithTheStage) {
    project->StageCount = 3;
    project->CurrentStage = 2;
    project->StageFileName = Path("wall.st2");
    WriteStageBlock(*project);
    const QList<QByteArray> lines = ReadFile(project->StageFileName).split('\n');
    // The stage file opens with the marker line instead of the title, and its control line shows
    // the stage count 3.
    EXPECT_EQ(lines.first(), " Stage No : 2\r");
    EXPECT_EQ(lines[1], "1 0\t1\t0\t2\t2 0 3 0 0\r");
    // The text ends in CR LF, so the last piece is empty and the piece before it holds the current
    // stage.
    EXPECT_EQ(lines[lines.size() - 2], "2\r");
}

TEST_F(DataFileWriter, UnwritableFileRaisesAndLeavesNoPartialFile) {
    project->FileName = Path("missing-folder/wall.rw5d");
    EXPECT_ANY_THROW(WriteProject(*project));
    // The failure leaves no file behind at the target path.
    EXPECT_FALSE(QFile::exists(project->FileName));
}

// A save cut short (a full disk, a file-size limit) must neither replace the
// project with a truncated file nor pass for a save.
TEST_F(DataFileWriter, SaveCutShortRaisesItsReasonAndLeavesThePreviousFile) {
    project->FileName = Path("wall.rw5d");
    WriteProject(*project);
    const QByteArray previous = ReadFile(project->FileName);
    // Forty " longer" words add 280 characters to the title, more than the whole 256-byte limit
    // set below.
    for (int words = 0; words < 40; ++words) project->Title += QStringLiteral(" longer");
    project->MarkModified();
    {
        // While this object lives, the write fails, and the error reports "File too large" after
        // the path.
        test::FileSizeLimit limit(256);
        try {
            WriteProject(*project);
            ADD_FAILURE() << "a save cut short passed";
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.Message(), QStringLiteral("cannot write ") + project->FileName + ": File too large");
        }
    }
    // The earlier file is left byte for byte as it was.
    EXPECT_EQ(ReadFile(project->FileName), previous);
    // Only the project file remains in the folder, hidden files included, so no temporary or
    // partial copy is left over.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("wall.rw5d")});
    // The failed save keeps the modified flag, so the changes still count as unsaved.
    EXPECT_TRUE(project->IsModified());
}

}  // namespace
}  // namespace korvex::app
