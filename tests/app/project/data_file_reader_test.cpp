/*
 * Tests reading project data files of several formats into a project and its grid tables, mostly
 * by round trip: write a project, read it back, write it again and compare the bytes. ReadProject
 * fills the fixture's tables in place and returns a TReadResult, whose project then replaces the
 * fixture's, so later checks see what was read. Other tests build files line by line to pin legacy
 * layouts, tolerated odd records and the handling of cut files. A final test feeds truncated and
 * randomly edited text to every reader.
 */
#include "project/data_file_reader.h"
#include "project/data_file_writer.h"
#include "project_fixture.h"

#include <random>

namespace korvex::app {
namespace {

using korvex::shared::EarthPressureMode;

class DataFileReader : public ProjectFixture {
protected:
    // A project that uses every record: restraints, loads, springs,
    // tiebacks, p-y modifiers, surcharges, all seven soil types, external
    // p-y curves, moment-EI curves and a long-term section.
    void FillRichProject() {
        // Gives each table at least one distinct non-default row, so that any field dropped or
        // misplaced on reading shows up as a byte difference when the file is written again.
        TProgramData& p = *project;
        p.Title = "Anchored wall, 80 characters at most";
        p.Increments = 40;
        p.IncrementLength = 6;
        p.FreeHeight = 120;
        p.WidthActive = 24;
        p.WidthPY = 24;
        p.WaterBackfill = 60;
        p.WaterExcavation = 130;
        p.BackfillSlope = 5;
        p.UniformLoad = 0.6944;
        p.EarthPressure = EarthPressureMode::Trapezoidal;
        p.UseRestraints = p.UseLoads = p.UseSprings = p.UseTiebacks = p.UsePYMod = p.UseSurcharge = true;
        p.UseExtPY = p.UseMEI = p.LongTerm = true;
        SetRow(tables.Restraints(), 0, {1, 0, 0.25, 0});
        SetRow(tables.Sections(), 0, {0, 20, 2, 1.2345678e9L});
        SetRow(tables.Sections(), 1, {21, 40, 1, 9.8765432e8L});
        SetRow(tables.Loads(), 0, {1, 0, 0, 1000, -2500.5L, 0});
        SetRow(tables.Springs(), 0, {2, 10, 12, 350, 0.001L});
        SetRow(tables.Tiebacks(), 0, {4.5L, 1.25L, 2.9e7L, 15, 15, 8, 50000});
        SetRow(tables.PyModifiers(), 1, {12.5L, 0.8L, 1.1L});
        SetRow(tables.Surcharges(), 0, {3, 2.5L, 36, 48});
        // Both the short-term and the long-term layer tables get seven layers of types 1 to 7,
        // with bottoms 3 × type (3, 6, … 21).
        for (TGridTable* layers : {&tables.SoilLayers(), &tables.LongTermSoilLayers()})
            for (int type = 1; type <= 7; ++type) {
                SetRow(*layers, type - 1, {static_cast<long double>(type), 3.0L * type});
                TGridTable* parameters = layers->Cell(TSoilLayerColumn::Parameters, type - 1).AsTable();
                for (int row = 0; row < 2; ++row)
                    for (int c = 0; c < parameters->ColumnCount(); ++c)
                        parameters->Cell(c, row).SetFloat(10.5L * (c + 1) + row + type);
            }
        SetRow(tables.PyCurveSets(), 0, {12, 0, 1.5L, 0.75L});
        TGridTable* curve = tables.PyCurveSets().Cell(TPyCurveSetColumn::Points, 0).AsTable();
        SetRow(*curve, 0, {-1, 200});
        SetRow(*curve, 1, {0, 0});
        SetRow(*curve, 2, {1, -200});
        SetRow(tables.MomentCurves(), 0, {0, 20});
        TGridTable* moments = tables.MomentCurves().Cell(TMomentCurveColumn::Points, 0).AsTable();
        SetRow(*moments, 0, {1e6, 2e9});
        SetRow(*moments, 1, {2e6, 1.5e9L});
    }

    // Reads in place into the fixture's tables; the format defaults to the current one.
    TReadResult Read(const QString& name, TDataFileFormat format = TDataFileFormat::Format5) {
        return ReadProject(Path(name), format, tables);
    }

    // Writes the project, reads it back, replaces the project with the one read and writes it
    // under a second name; both texts must match byte for byte. On a mismatch, each differing line
    // within the shorter text is reported with its 1-based number. Returns the first text for
    // further checks.
    QByteArray SaveAndReadBack(TDataFileFormat format = TDataFileFormat::Format5) {
        project->FileName = Path("first.rw5d");
        WriteProject(*project);
        const QByteArray first = ReadFile(project->FileName);
        TReadResult result = Read("first.rw5d", format);
        EXPECT_EQ(result.error, "");
        project = std::move(result.project);
        project->FileName = Path("second.rw5d");
        WriteProject(*project);
        const QByteArray second = ReadFile(project->FileName);
        EXPECT_EQ(second, first);
        if (second != first) {
            const QList<QByteArray> a = first.split('\n'), b = second.split('\n');
            for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
                if (a[i] != b[i]) ADD_FAILURE() << "line " << i + 1 << ": " << a[i].toStdString() << " | " << b[i].toStdString();
        }
        return first;
    }
};

TEST_F(DataFileReader, EnglishProjectReadsAndWritesBackByteForByte) {
    FillRichProject();
    const QByteArray text = SaveAndReadBack();
    EXPECT_TRUE(project->LongTerm);
    EXPECT_EQ(project->EarthPressure, EarthPressureMode::Trapezoidal);
    EXPECT_TRUE(project->UseMEI && project->UseExtPY && project->UseTiebacks && project->UseSurcharge);
    EXPECT_EQ(tables.Tiebacks().Cell(TTiebackColumn::Prestress, 0).AsFloat(), 50000);
    // The seventh layer's bottom is 3 × 7 = 21 after the round trip.
    EXPECT_NEAR(tables.SoilLayers().Cell(TSoilLayerColumn::Bottom, 6).AsFloat(), 21, 1e-12L);
    // Lines end in CRLF, and a line holding only 9 is the marker ahead of the long-term section.
    EXPECT_TRUE(text.contains("\r\n9\r\n"));
}

// A long-term section with values of its own in every table (one p-y curve
// set fewer, another wall stiffness, other loads ...): written back as read,
// section by section, while the project's tables hold the short-term values.
TEST_F(DataFileReader, LongTermSectionWithItsOwnTablesIsWrittenBackAsRead) {
    FillRichProject();
    // A second p-y curve set is added before the short-term lines are captured, so that the
    // long-term section can hold one set fewer.
    SetRow(tables.PyCurveSets(), 1, {30, 0, 1, 1});
    SetRow(*tables.PyCurveSets().Cell(TPyCurveSetColumn::Points, 1).AsTable(), 0, {0, 0});
    SetRow(*tables.PyCurveSets().Cell(TPyCurveSetColumn::Points, 1).AsTable(), 1, {1, -50});
    // Captures the short-term section first; the edits that follow change only what the long-term
    // section will hold.
    QStringList lines = SectionLines(*project, TSection::ShortTerm);
    SetRow(tables.Restraints(), 0, {2, 0, 0.5L, 0});
    SetRow(tables.Sections(), 0, {0, 20, 2, 2.5e9L});
    SetRow(tables.Loads(), 0, {3, 0, 0, 900, -1200, 0});
    SetRow(tables.Springs(), 0, {2, 12, 12, 300, 0.002L});
    SetRow(tables.Tiebacks(), 0, {5, 1.25L, 2.9e7L, 15, 15, 8, 40000});
    SetRow(tables.PyModifiers(), 1, {13.5L, 0.7L, 1.1L});
    SetRow(tables.Surcharges(), 0, {3, 1.5L, 36, 48});
    tables.PyCurveSets().SetRowCount(1);
    SetRow(*tables.MomentCurves().Cell(TMomentCurveColumn::Points, 0).AsTable(), 1, {2e6, 1.2e9L});
    SetRow(tables.LongTermSoilLayers(), 0, {1, 4});
    // Short-term lines, the 9 marker, the long-term lines and a closing 0 make up the file.
    lines << "9" << SectionLines(*project, TSection::LongTerm) << "0";
    const QByteArray file = Lines(lines);
    WriteFile("own.rw5d", file);

    TReadResult read = Read("own.rw5d");

    ASSERT_EQ(read.error, "");
    project = std::move(read.project);
    EXPECT_EQ(ProjectFileText(*project), file);
    // After reading, the tables hold the short-term values again: the first stiffness and two
    // curve sets.
    EXPECT_EQ(tables.Sections().Cell(TSectionColumn::Stiffness, 0).AsFloat(), 1.2345678e9L);
    EXPECT_EQ(tables.PyCurveSets().RowCount(), 2);
    ASSERT_TRUE(project->OwnLongTerm);
    QStringList shared;
    for (TGridTable* table : {&tables.Restraints(), &tables.Sections(), &tables.Loads(), &tables.Springs(),
                              &tables.Tiebacks(), &tables.PyModifiers(), &tables.Surcharges(),
                              static_cast<TGridTable*>(&tables.PyCurveSets()),
                              static_cast<TGridTable*>(&tables.MomentCurves())})
        shared << table->Caption();
    // All nine edited tables must be recorded by caption as differing from the short-term ones.
    EXPECT_EQ(project->OwnLongTerm->differing, shared);

    // A project whose sections agree holds nothing of its own.
    project->OwnLongTerm.reset();
    WriteFile("same.rw5d", ProjectFileText(*project));
    EXPECT_FALSE(Read("same.rw5d").project->OwnLongTerm);
}

TEST_F(DataFileReader, SIProjectWithUserEarthPressureRoundTrips) {
    FillRichProject();
    project->SetUnits(UnitSystem::SI);
    project->EarthPressure = EarthPressureMode::UserSpecified;
    project->GeneratePY = 0;
    SetRow(tables.DistributedLoads(), 0, {0, 0});
    SetRow(tables.DistributedLoads(), 1, {10, 1.5L});
    SetRow(tables.LongTermDistributedLoads(), 0, {3, 2});
    SaveAndReadBack();
    EXPECT_EQ(project->Units, UnitSystem::SI);
    EXPECT_TRUE(project->UserEarthPressure());
    EXPECT_EQ(tables.DistributedLoads().RowCount(), 2);
    EXPECT_EQ(tables.LongTermDistributedLoads().RowCount(), 1);
    // Switching to SI converts the tieback area from square inches to mm²: 1.25 × 0.0254² × 10⁶ ≈
    // 806.45.
    EXPECT_NEAR(tables.Tiebacks().Cell(TTiebackColumn::Area, 0).AsFloat(), 1.25L * 0.0254L * 0.0254L * 1e6L, 1e-9L);
}

TEST_F(DataFileReader, KepZeroTurnsGenerationOff) {
    // The generation field is written as 2, but with the fourth field of the second line at 0 it
    // is read as GeneratePY 0 and saved back as 0.
    WriteFile("kep0.rw5d", Lines({"t", "1 0\t1\t0\t0\t2 0 1 0 0", "0 0\t100\t1E-5\t0\t0", "0\t1\t1\t0", "0", "0",
                                  "0\t0\t0\t0\t0\t1\t1\t0", "0\t0\t0\t0\t0\t0", "0", "0", "0"}));
    TReadResult result = Read("kep0.rw5d");
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.project->GeneratePY, 0);
    project = std::move(result.project);
    EXPECT_TRUE(ProjectFileText(*project).startsWith("t\r\n1 0\t1\t0\t0\t0 0 1 0 0\r\n"));
}

// A curve table is not topped up to its minimum rows: a default curve would
// be saved as one more curve.
TEST_F(DataFileReader, SingleExternalCurveSetWritesBackAlone) {
    // A file with exactly one external curve set of two points, which must be written back
    // unchanged.
    const QByteArray text = Lines({"t", "1 0\t1\t0\t0\t1 1 1 0 0", "10 1\t100\t1E-5\t0\t0", "0\t10\t1\t0", "0", "0",
                                   "5\t2\t1\t1", "-1\t100", "1\t-100", "0"});
    WriteFile("one.rw5d", text);
    TReadResult result = Read("one.rw5d");
    EXPECT_EQ(result.error, "");
    project = std::move(result.project);
    EXPECT_EQ(ProjectFileText(*project), text);
}

// Readers take the soil records for any earth-pressure code above 1.
TEST_F(DataFileReader, UnknownGeneratedShapeKeepsItsSoilRecords) {
    // Carries 4 in the earth-pressure field of the second line, followed by one soil record that
    // must survive the round trip.
    const QByteArray text = Lines({"t", "1 0\t1\t0\t4\t0 0 1 0 0", "0 0\t100\t1E-5\t0\t0", "0\t1\t1\t0", "0", "0",
                                   "0\t0\t0\t0\t0\t1\t1\t0", "0\t0\t0\t0\t0\t0", "0", "1", "1 0 ", "0 0 0.0  0 0 0 ",
                                   "0 0 0.0  0 0 0 ", "0"});
    WriteFile("kep4.rw5d", text);
    TReadResult result = Read("kep4.rw5d");
    EXPECT_EQ(result.error, "");
    project = std::move(result.project);
    EXPECT_EQ(ProjectFileText(*project), text);
}

TEST_F(DataFileReader, TiebackLineOfSixValuesHasNoPrestress) {
    // The header's last field asks for two tiebacks: the first line holds six values and the
    // second seven.
    WriteFile("six.rw5d", Lines({"t", "1 0\t1\t0\t0\t0 0 1 0 2", "0 0\t100\t1E-5\t0\t0", "0\t1\t1\t0", "0", "0",
                                 "1\t2\t3\t4\t5\t6", "1\t2\t3\t4\t5\t6\t7", "0"}));
    TReadResult result = Read("six.rw5d");
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(tables.Tiebacks().Cell(TTiebackColumn::Prestress, 0).AsFloat(), 0);
    EXPECT_EQ(tables.Tiebacks().Cell(TTiebackColumn::Depth, 1).AsFloat(), 1);
    // The seventh value of the second line is read as its prestress.
    EXPECT_EQ(tables.Tiebacks().Cell(TTiebackColumn::Prestress, 1).AsFloat(), 7);
}

TEST_F(DataFileReader, ActiveFactorOfLegacyWaterWeightBecomesOne) {
    // Exactly "0.036" is read as an active factor of 1; a value just above it is kept as written.
    for (auto [written, read] : {std::pair{"0.036", 1.0L}, {"0.0360001", 0.0360001L}}) {
        WriteFile("gw.rw5d", Lines({"t", "1 0\t1\t0\t2\t2 0 1 0 0", "0 0\t100\t1E-5\t0\t0", "0\t1\t1\t0", "0", "0",
                                    QStringLiteral("0\t0\t0\t0\t0\t%1\t1\t0").arg(written), "0\t0\t0\t0\t0\t0", "0",
                                    "0", "0"}));
        EXPECT_EQ(Read("gw.rw5d").project->ActiveFactor, read) << written;
    }
}

// Builds a Format 3 file whose legacy surcharge line carries the given distance as its second
// field.
QStringList Format3File(const QString& legacyDistance) {
    return {"old", "1 0\t1\t0\t2\t2 1 1", "0 0\t100\t1E-5\t0", "0\t1\t1\t0", "0", "0",
            "0\t0\t0\t0\t0\t1\t1\t0", QStringLiteral("0\t%1\t100\t20\t5\t6").arg(legacyDistance), "1", "4 120 ",
            "0.07 0.0  30 0.0  90 0 ", "0.07 0.0  30 0.0  90 0 ", "5\t2", "-1\t100", "1\t-100", "0"};
}

TEST_F(DataFileReader, Format3LegacySurchargeAndCurveMultipliers) {
    WriteFile("old.rwd", Lines(Format3File("10")));
    TReadResult result = Read("old.rwd", TDataFileFormat::Format3);
    EXPECT_EQ(result.error, "");
    project = std::move(result.project);
    TGridTable& surcharges = tables.Surcharges();
    // One legacy line becomes three surcharge rows of types 1 to 3, all sharing the line's
    // distance and width.
    ASSERT_EQ(surcharges.RowCount(), 3);
    EXPECT_TRUE(project->UseSurcharge);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(surcharges.Cell(TSurchargeColumn::Type, row).AsInteger(), row + 1);
        EXPECT_EQ(surcharges.Cell(TSurchargeColumn::Distance, row).AsFloat(), 10);
        EXPECT_EQ(surcharges.Cell(TSurchargeColumn::Width, row).AsFloat(), 6);
    }
    EXPECT_EQ(surcharges.Cell(TSurchargeColumn::Magnitude, 2).AsFloat(), 5);
    EXPECT_EQ(tables.PyCurveSets().Cell(TPyCurveSetColumn::PMultiplier, 0).AsFloat(), 1);
    EXPECT_FALSE(project->HasTiebackCount);
    const QList<QByteArray> lines = ProjectFileText(*project).split('\n');
    // The curve set is written back in the current layout, with p and y multipliers of 1 appended.
    EXPECT_TRUE(lines.contains("5\t2\t1\t1\r"));
    EXPECT_TRUE(lines.contains("0\t10\t100\t20\t5\t6\r"));

    WriteFile("none.rwd", Lines(Format3File("0")));
    Read("none.rwd", TDataFileFormat::Format3);
    // A distance of 0 yields no legacy surcharge rows.
    EXPECT_EQ(tables.Surcharges().RowCount(), 1);  // topped up to its minimum, no legacy rows
}

// The legacy distances are in m under SI, the surcharge table's in mm.
TEST_F(DataFileReader, SILegacySurchargeDistancesBecomeMillimetres) {
    QStringList lines = Format3File("0.5");
    // Replacing the first field of the second line with 2 makes the project SI, so the legacy
    // distances are in metres.
    lines[1] = "2 0\t1\t0\t2\t2 1 1";
    WriteFile("si.rwd", Lines(lines));
    EXPECT_EQ(Read("si.rwd", TDataFileFormat::Format3).error, "");
    // 0.5 m becomes 500 mm, and the width of 6 m becomes 6000 mm.
    EXPECT_EQ(tables.Surcharges().Cell(TSurchargeColumn::Distance, 0).AsFloat(), 500);
    EXPECT_EQ(tables.Surcharges().Cell(TSurchargeColumn::Width, 2).AsFloat(), 6000);
}

TEST_F(DataFileReader, Format2LayersByThickness) {
    WriteFile("older.rwd", Lines({"oldest", "1 0\t1\t0\t2\t2 0", "0 0\t100\t1E-5\t0", "0\t1\t1\t0", "0", "0",
                                  "0\t0\t0\t0\t0\t1\t1\t0", "0\t0\t0\t0\t0\t0", "3", "1 10", "110 500 0 0.02 100",
                                  "7 5", "4 2.5", "120 0 32 0 60"}));
    TReadResult result = Read("older.rwd", TDataFileFormat::Format2);
    EXPECT_EQ(result.error, "");
    TGridTable& layers = tables.SoilLayers();
    ASSERT_EQ(layers.RowCount(), 3);
    // Thicknesses 10, 5 and 2.5 accumulate to bottoms of 10, 15 and 17.5.
    EXPECT_EQ(layers.Cell(TSoilLayerColumn::Bottom, 2).AsFloat(), 17.5L);
    TGridTable* clay = layers.Cell(TSoilLayerColumn::Parameters, 0).AsTable();
    EXPECT_EQ(clay->Cell(TClayColumn::UnitWeight, 1).AsFloat(), 110);
    EXPECT_EQ(clay->Cell(TClayColumn::Cohesion, 0).AsFloat(), 500);
    EXPECT_EQ(clay->Cell(TClayColumn::E50, 1).AsFloat(), 0.02L);
    TGridTable* sand = layers.Cell(TSoilLayerColumn::Parameters, 2).AsTable();
    EXPECT_EQ(sand->Cell(TSandColumn::Friction, 0).AsFloat(), 32);
    EXPECT_EQ(sand->Cell(TSandColumn::EarthCoefficient, 0).AsFloat(), 0);
}

TEST_F(DataFileReader, FileCutInsideLayersKeepsWhatWasRead) {
    FillRichProject();
    project->LongTerm = false;
    const QByteArray text = ProjectFileText(*project);
    // Locates the fourth layer's line in the written text. Keeping everything up to and including
    // the CRLF before it ends the file right after the third layer's data.
    const qsizetype cut = text.indexOf("\r\n4 144 \r\n");
    ASSERT_GT(cut, 0);
    WriteFile("cut.rw5d", text.left(cut + 2));
    TReadResult result = Read("cut.rw5d");
    EXPECT_EQ(result.error, "This file either invalid or incomplete.");
    ASSERT_EQ(tables.SoilLayers().RowCount(), 4);  // the fourth layer was begun when the file ended
    EXPECT_EQ(tables.SoilLayers().Cell(TSoilLayerColumn::Type, 2).AsInteger(), 3);
    EXPECT_EQ(tables.SoilLayers().Cell(TSoilLayerColumn::Bottom, 2).AsFloat(), 9);
    // Tables that come after the layers in the file stay empty, while the p-y modifiers, read
    // earlier, keep both rows.
    EXPECT_EQ(tables.PyCurveSets().RowCount(), 0);
    EXPECT_EQ(tables.MomentCurves().RowCount(), 0);
    EXPECT_EQ(tables.PyModifiers().RowCount(), 2);
    // A partly read project is returned unmodified.
    EXPECT_FALSE(result.project->IsModified());
}

TEST_F(DataFileReader, MissingFileGivesTheSystemsMessage) {
    TReadResult result = Read("absent.rw5d");
    EXPECT_FALSE(result.error.isEmpty());
    // After a failed open the section table keeps its single default row.
    EXPECT_EQ(tables.Sections().RowCount(), 1);
}

TEST_F(DataFileReader, FormatFollowsTheExtension) {
    EXPECT_EQ(FormatFromFileName("a.rw4d"), TDataFileFormat::Format4);
    // The extension is matched without regard to case, and an unknown extension falls back to
    // Format 5.
    EXPECT_EQ(FormatFromFileName("a.RWD"), TDataFileFormat::Format3);
    EXPECT_EQ(FormatFromFileName("a.rw5d"), TDataFileFormat::Format5);
    EXPECT_EQ(FormatFromFileName("a.txt"), TDataFileFormat::Format5);
}

// Truncated and garbled files must end in the reader's message, never in a
// crash, a hang or a huge allocation.
TEST_F(DataFileReader, TruncatedAndGarbledFilesNeverCrash) {
    FillRichProject();
    const QByteArray text = ProjectFileText(*project);
    // Cuts the file at every seventh length, from empty to almost whole; each read must simply
    // return.
    for (qsizetype length = 0; length < text.size(); length += 7) {
        WriteFile("fuzz.rw5d", text.left(length));
        Read("fuzz.rw5d");
    }
    // A fixed seed makes every garbled file the same on each run, so a failure can be reproduced.
    std::mt19937 random(20150521);
    const QByteArray noise = "0123456789-.eE \t\r\n9x";
    for (int round = 0; round < 300; ++round) {
        QByteArray garbled = text;
        for (int edits = 0; edits < 4; ++edits)
            garbled[random() % garbled.size()] = noise[random() % noise.size()];
        WriteFile("fuzz.rw5d", garbled);
        for (auto format : {TDataFileFormat::Format2, TDataFileFormat::Format3, TDataFileFormat::Format5})
            Read("fuzz.rw5d", format);
    }
    // Counts of two billion must end in the reader's error message rather than in an allocation of
    // that size.
    WriteFile("huge.rw5d", Lines({"t", "1 2000000000\t2000000000\t0\t2\t2 2000000000 1 0 0"}));
    EXPECT_EQ(Read("huge.rw5d").error, "This file either invalid or incomplete.");
}

}  // namespace
}  // namespace korvex::app
