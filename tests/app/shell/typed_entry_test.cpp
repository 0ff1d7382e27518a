// The main window's commands take the text being typed in a table window:
// what the user sees in the cell is what is saved, analysed and asked about.
#include "fake_prompts.h"
#include "framework/grid_table.h"
#include "framework/widgets/table_form.h"
#include "message_catcher.h"
#include "project/program_data.h"
#include "qstring_printer.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace korvex::app::test {
namespace {

// A cantilever in one sand layer 50 ft deep, its soil layers open, and a
// new depth typed into the layer's cell with the editor still open.
struct TTypedDepth : TShellFixture {
    explicit TTypedDepth(const QString& example = QStringLiteral("cantilever_sand_generated_english.rw5d"))
        : TShellFixture(AvailableWindowFactories()), data(CopyExample(example)) {
        form.OpenNamedFile(data);
        prompts->messages.clear();
        // A cell opens its editor only on screen.
        form.show();
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    void Type(const QString& text) {
        form.findChild<QAction*>(QStringLiteral("DataSoil"))->trigger();
        TTableForm* window = form.findChild<TTableForm*>();
        ASSERT_NE(window, nullptr);
        TTableGrid& grid = window->Grid();
        grid.setCurrentCell(grid.rowCount() - 1, 1);
        auto* editor = qobject_cast<QLineEdit*>(grid.Editor());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }
    TGridTable& Soil() { return form.Project().Tables().SoilLayers(); }
    long double LastDepth() { return Soil().Cell(TSoilLayerColumn::Bottom, Soil().RowCount() - 1).AsFloat(); }
    void Trigger(const char* action) { form.findChild<QAction*>(QLatin1String(action))->trigger(); }

    QString data;
};

TEST(TypedEntryTest, SavingWritesTheDepthBeingTyped) {
    TTypedDepth f;
    f.Type(QStringLiteral("30"));
    f.Trigger("FileSave");
    EXPECT_FALSE(f.form.Project().IsModified());
    f.form.OpenNamedFile(f.data);
    EXPECT_EQ(f.LastDepth(), 30) << "read back from the saved file";
}

// The pre-run check sees the typed depth, shallower than the 36 ft wall.
TEST(TypedEntryTest, RunChecksTheDepthBeingTyped) {
    TTypedDepth f;
    f.InstallEngine();
    f.Type(QStringLiteral("5"));
    f.Trigger("CompRun");
    ASSERT_EQ(f.prompts->warnings.size(), 1);
    EXPECT_TRUE(f.prompts->warnings.first().startsWith(QStringLiteral("Depth of Bottom of Soil Layering: 5 ft")))
        << f.prompts->warnings.first().toStdString();
}

TEST(TypedEntryTest, CommandsThatDropTheProjectAskToSaveTheTypedEdit) {
    const struct {
        const char* command;
        std::function<void(TMainForm&)> run;
    } commands[] = {
        {"New", [](TMainForm& form) { form.FileNewClick(); }},
        {"Open", [](TMainForm& form) { form.FileOpenClick(); }},
        {"Exit", [](TMainForm& form) { form.close(); }},
    };
    for (const auto& c : commands) {
        TTypedDepth f;
        f.Type(QStringLiteral("30"));
        f.prompts->answers.push_back(TAnswer::Cancel);
        c.run(f.form);
        EXPECT_EQ(f.prompts->questions, QStringList{QStringLiteral("Do you want to save any changes?")}) << c.command;
        EXPECT_EQ(f.LastDepth(), 30) << c.command;
        EXPECT_TRUE(f.form.Project().IsModified()) << c.command;
    }
}

TEST(TypedEntryTest, InvalidTextStopsTheSaveWithTheCellsMessage) {
    TTypedDepth f;
    QFile::remove(f.data);
    f.Type(QStringLiteral("3+"));
    TMessageCatcher catcher;
    EXPECT_FALSE(f.form.FileSaveClick());
    EXPECT_EQ(catcher.Messages(), QStringList{QStringLiteral("Entry could not be evaluated:\ninvalid expression")});
    EXPECT_FALSE(QFile::exists(f.data)) << "nothing written";
    EXPECT_EQ(f.LastDepth(), 50);
}

TEST(TypedEntryTest, SwitchingStagesKeepsTheDepthTypedInTheStageLeft) {
    TTypedDepth f(QStringLiteral("staged_excavation_layered_si.rw5d"));
    f.Type(QStringLiteral("25"));
    f.Trigger("ToolStage2");
    EXPECT_EQ(f.form.Project().CurrentStage, 2);
    EXPECT_EQ(f.LastDepth(), 20) << "stage 2 has its own layers";
    f.Trigger("ToolStage1");
    EXPECT_EQ(f.LastDepth(), 25);
}

}  // namespace
}  // namespace korvex::app::test
