// The project editor without a window: the option switches, the
// earth-pressure choice, the unit system, and the construction stages that
// pass through the tables one at a time.
#include "file_size_limit.h"
#include "project/input_check.h"
#include "project/project_editor.h"
#include "project/stage_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvex::app {
namespace {

using korvex::shared::EarthPressureMode;

const QString kStaged = QStringLiteral("staged_excavation_layered_si.rw5d");

class ProjectEditor : public ::testing::Test {
protected:
    TProgramData& Project() { return editor.Project(); }

    // A copy of a shipped example, opened as the main window opens a file.
    void Open(const QString& example) {
        const QString copy = folder.filePath(example);
        ASSERT_TRUE(QFile::copy(QStringLiteral(KORVEX_EXAMPLES "/") + example, copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_EQ(editor.Open(copy, FormatFromFileName(copy)), "");
        if (Project().StageCount > 1) editor.OpenStages([](int) {});
    }

    QByteArray Side(int stage) {
        QFile file(StageFileName(Project().FileName, stage));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A side file between its first line (title or stage marker) and its
    // last (the stage number).
    QByteArray Body(int stage) {
        const QByteArray side = Side(stage);
        const qsizetype first = side.indexOf("\r\n") + 2;
        return side.mid(first, side.lastIndexOf("\r\n", side.size() - 3) - first);
    }

    QTemporaryDir folder;
    QStringList messages;
    QStringList questions;
    bool answer = false;
    TProjectEditor editor{[this](const QString& message) { messages << message; },
                          [this](const QString& question) {
                              questions << question;
                              return answer;
                          }};
};

// A file that is not a whole project must not become the project's file,
// or the next Save would overwrite it.
TEST_F(ProjectEditor, FileThatIsNoProjectLeavesANewProjectInItsPlace) {
    Open(kStaged);
    const QString notes = folder.filePath(QStringLiteral("notes.rw5d"));
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Shopping list\r\nmilk\r\n");
    file.close();

    EXPECT_FALSE(editor.Open(notes, TDataFileFormat::Format5).isEmpty());

    EXPECT_EQ(Project().FileName, QStringLiteral("NewWall.rw5d"));
    EXPECT_EQ(Project().StageCount, 1);
    EXPECT_FALSE(Project().IsModified());
}

TEST_F(ProjectEditor, SwitchingPyGenerationOffLeavesTheEarthPressureToTheUser) {
    Project().UseSurcharge = Project().UseTiebacks = true;

    editor.SwitchGeneratePY();

    EXPECT_EQ(Project().GeneratePY, 0);
    EXPECT_EQ(Project().EarthPressure, EarthPressureMode::UserSpecified);
    EXPECT_FALSE(Project().UseSurcharge || Project().UseTiebacks);
    EXPECT_TRUE(Project().UseExtPY);
    EXPECT_TRUE(Project().IsModified());

    editor.SwitchGeneratePY();
    EXPECT_EQ(Project().GeneratePY, 1);
    EXPECT_EQ(Project().EarthPressure, EarthPressureMode::UserSpecified);
}

// What the earth-pressure menu shows, and what the project then holds:
// without p-y generation, and in place of no earth pressure, the user's.
TEST_F(ProjectEditor, EarthPressureMenuSettlesTheChoice) {
    const struct {
        EarthPressureMode held;
        int generatePY;
        EarthPressureMode shown;
        bool surcharges;
    } cases[] = {
        {EarthPressureMode::None, 1, EarthPressureMode::UserSpecified, true},
        {EarthPressureMode::Trapezoidal, 1, EarthPressureMode::Trapezoidal, true},
        {EarthPressureMode::Trapezoidal, 0, EarthPressureMode::UserSpecified, false},
        {EarthPressureMode{4}, 1, EarthPressureMode{4}, true},
    };
    for (const auto& c : cases) {
        Project().EarthPressure = c.held;
        Project().GeneratePY = c.generatePY;
        Project().UseSurcharge = true;
        EXPECT_EQ(editor.SettleEarthPressure(), c.shown) << static_cast<int>(c.held);
        EXPECT_EQ(Project().EarthPressure, c.shown) << static_cast<int>(c.held);
        EXPECT_EQ(Project().UseSurcharge, c.surcharges) << static_cast<int>(c.held);
    }
}

TEST_F(ProjectEditor, ChoosingTheUsersEarthPressureTakesTheSurchargesOff) {
    Project().UseSurcharge = true;
    editor.ChooseEarthPressure(EarthPressureMode::Trapezoidal);
    EXPECT_TRUE(Project().UseSurcharge);
    EXPECT_TRUE(Project().GeneratedShapeChosen());
    editor.ChooseEarthPressure(EarthPressureMode::UserSpecified);
    EXPECT_FALSE(Project().UseSurcharge);
    EXPECT_FALSE(Project().GeneratedEarthPressure());
    EXPECT_TRUE(Project().IsModified());
}

TEST_F(ProjectEditor, UnitsChangeOnlyToAnotherSystem) {
    EXPECT_FALSE(editor.SetUnits(UnitSystem::English));
    EXPECT_FALSE(Project().IsModified());
    EXPECT_TRUE(editor.SetUnits(UnitSystem::SI));
    EXPECT_EQ(Project().Units, UnitSystem::SI);
    EXPECT_NEAR(static_cast<double>(Project().MaxDeflection), 2.54, 1e-12);
    EXPECT_TRUE(Project().IsModified());
}

TEST_F(ProjectEditor, SelectingAStageWritesTheOneLeftAndKeepsTheProjectModified) {
    Open(kStaged);
    ASSERT_EQ(Project().CurrentStage, 1);
    Project().FreeHeight = 2.5;
    Project().MarkModified();

    ASSERT_TRUE(editor.SelectStage(3));

    EXPECT_EQ(Project().CurrentStage, 3);
    EXPECT_DOUBLE_EQ(static_cast<double>(Project().FreeHeight), 7.0);
    EXPECT_TRUE(Side(1).contains("\r\n70 0.2\t0.5\t1E-6\t2.5\t"));
    EXPECT_TRUE(Project().IsModified());
    ASSERT_TRUE(editor.SelectStage(1));
    EXPECT_DOUBLE_EQ(static_cast<double>(Project().FreeHeight), 2.5);
    EXPECT_TRUE(messages.isEmpty());
}

// A side file that cannot be written keeps the stage on display, and says why.
TEST_F(ProjectEditor, StageThatCannotBeWrittenStaysOnDisplay) {
    Open(kStaged);
    const QByteArray before = Side(1);
    Project().FreeHeight = 2.5;
    {
        test::FileSizeLimit limit(64);
        EXPECT_FALSE(editor.SelectStage(2));
    }
    EXPECT_EQ(Project().CurrentStage, 1);
    EXPECT_DOUBLE_EQ(static_cast<double>(Project().FreeHeight), 2.5);
    EXPECT_EQ(Side(1), before);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("File too large"))) << messages.first().toStdString();
}

TEST_F(ProjectEditor, CopyPreviousStageAndFewerStages) {
    Open(kStaged);
    ASSERT_TRUE(editor.SelectStage(3));
    editor.CopyPreviousStage();
    EXPECT_DOUBLE_EQ(static_cast<double>(Project().FreeHeight), 5.0);
    EXPECT_EQ(Body(3), Body(2));
    EXPECT_TRUE(Side(3).startsWith(" Stage No : 3\r\n"));

    ASSERT_TRUE(editor.AcceptsStageCount(2));
    ASSERT_TRUE(editor.ApplyStageCount(2));
    EXPECT_EQ(Project().StageCount, 2);
    EXPECT_EQ(Project().CurrentStage, 1);
    EXPECT_FALSE(QFile::exists(StageFileName(Project().FileName, 3)));
}

TEST_F(ProjectEditor, LongTermProjectCannotBeStaged) {
    editor.SwitchLongTerm();
    EXPECT_FALSE(editor.AcceptsStageCount(3));
    EXPECT_TRUE(editor.AcceptsStageCount(1));
}

// A stage without earth pressure after one whose pressure is generated: no
// soil layers take part in its analysis, so none are checked against its
// wall, which reaches far below the layers of the stage before.
TEST_F(ProjectEditor, StageWithoutEarthPressureUsesNoSoilLayers) {
    Open(kStaged);
    ASSERT_TRUE(Project().GeneratedEarthPressure());
    ASSERT_TRUE(editor.SelectStage(2));
    Project().GeneratePY = 0;
    Project().EarthPressure = EarthPressureMode::None;
    Project().Increments = 400;  // 80 m, within the engine's 407 increments
    ASSERT_TRUE(editor.SelectStage(1));
    ASSERT_EQ(CheckInput(Project()), std::nullopt);
    ASSERT_TRUE(editor.SelectStage(2));

    EXPECT_EQ(Project().EarthPressure, EarthPressureMode::None);
    EXPECT_FALSE(Project().GeneratedEarthPressure());
    EXPECT_EQ(CheckInput(Project()), std::nullopt);
}

}  // namespace
}  // namespace korvex::app

namespace korvex::app {
namespace {

// The application holds one wall-section table for both problems: it names
// the difference on opening, and saving asks before the long-term section's
// own stiffness is replaced by the short-term one.
TEST_F(ProjectEditor, SavingOverALongTermSectionOfItsOwnIsAskedFirst) {
    Open(QStringLiteral("cantilever_short_long_term_english.rw5d"));
    QFile file(Project().FileName);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray text = file.readAll();
    const QByteArray section = "0\t48\t1\t3.19E9\r\n";
    ASSERT_NE(text.lastIndexOf(section), text.indexOf(section));
    text.replace(text.lastIndexOf(section), section.size(), "0\t48\t1\t6.38E9\r\n");
    file.resize(0);
    file.write(text);
    file.close();
    ASSERT_EQ(editor.Open(Project().FileName, TDataFileFormat::Format5), "");
    EXPECT_TRUE(editor.LongTermNotice().contains(editor.Tables().Sections().Caption())) << editor.LongTermNotice().toStdString();
    EXPECT_TRUE(editor.LongTermNotice().contains("uses the short-term values"));

    EXPECT_FALSE(editor.Save());
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains(editor.Tables().Sections().Caption()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), text) << "a No leaves the file as it was";
    file.close();

    answer = true;
    EXPECT_TRUE(editor.Save());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    EXPECT_FALSE(saved.contains("6.38E9"));
    EXPECT_EQ(saved.count(section), 2);
    EXPECT_EQ(editor.LongTermNotice(), "");
}

}  // namespace
}  // namespace korvex::app
