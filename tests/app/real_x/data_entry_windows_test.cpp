// The data-entry windows as a user sees them on a real X server: every data
// and table window of a project with every option on opens wholly on the
// screen and inside the work area, table windows need no horizontal scroll
// bar, sub-table buttons carry captions, the tool bar fits, and a value
// typed into a cell and saved with Ctrl+S on the keyboard is in the file.
// Each window is saved as a screenshot.
#include "fake_prompts.h"
#include "framework/grid_table.h"
#include "framework/widgets/table_form.h"
#include "project/program_data.h"
#include "real_x_screen.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace korvex::app::test {
namespace {

// The main window on screen, in front and holding the keyboard.
struct TOnScreen : TShellFixture {
    TOnScreen() : TShellFixture(AvailableWindowFactories()) {
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    QMdiArea& Area() { return *form.findChild<QMdiArea*>(); }
    void Trigger(const QString& command) { form.findChild<QAction*>(command)->trigger(); }
    QMenu* Menu(const QString& title) {
        for (QAction* item : form.menuBar()->actions())
            if (item->menu() && item->text() == title) return item->menu();
        return nullptr;
    }
    // Brings the menu's items up to date as opening it does.
    QMenu* ShowMenu(const QString& title) {
        QMenu* menu = Menu(title);
        emit menu->aboutToShow();
        return menu;
    }
};

// A soldier-pile project with every option switched on, so that every data
// window, table window and sub-table window of the Data menu opens.
struct TEveryWindow : TOnScreen {
    TEveryWindow() {
        form.OpenNamedFile(CopyExample(QStringLiteral("anchored_soldier_pile_si.rw5d")));
        TProgramData& p = form.Project();
        p.GeneratePY = 1;
        p.UseLoads = p.UseSprings = p.UseTiebacks = p.UseSurcharge = p.UseRestraints = true;
        p.UsePYMod = p.UseExtPY = p.UseMEI = p.LongTerm = true;
        ShowMenu(QStringLiteral("Da&ta"));
        Settle();
    }

    // Opens a window through its command, brings it to the front and looks at it.
    void Open(const std::function<void()>& command) {
        const qsizetype before = Area().subWindowList().size();
        command();
        Settle();
        ASSERT_GT(Area().subWindowList().size(), before) << "a window opened";
        Look(*Area().subWindowList(QMdiArea::CreationOrder).last());
    }

    void Look(QMdiSubWindow& window) {
        Area().setActiveSubWindow(&window);
        Settle();
        const std::string title = window.windowTitle().toStdString();
        SaveScreenshot(QStringLiteral("%1 %2").arg(++shots, 2, 10, QLatin1Char('0')).arg(window.windowTitle()));
        EXPECT_TRUE(ScreenGeometry().contains(ScreenRect(window))) << title << ": on the screen";
        EXPECT_TRUE(Area().viewport()->rect().contains(window.geometry())) << title << ": inside the work area";
        if (auto* table = qobject_cast<TTableForm*>(window.widget())) LookAtTable(*table, title);
    }

    static void LookAtTable(TTableForm& table, const std::string& title) {
        TTableGrid& grid = table.Grid();
        EXPECT_FALSE(grid.horizontalScrollBar()->isVisible()) << title << ": every column in view";
        for (int r = 0; r < grid.rowCount(); ++r)
            for (int c = 0; c < grid.columnCount(); ++c)
                if (auto* button = qobject_cast<QPushButton*>(grid.cellWidget(r, c))) {
                    EXPECT_FALSE(button->text().isEmpty()) << title << ": sub-table button of row " << r + 1;
                }
    }

    // The table windows behind a data window's buttons.
    void OpenTablesOf(const QString& dataWindow, const QStringList& buttons) {
        for (const QString& caption : buttons) Open([&] { ButtonIn(dataWindow, caption)->click(); });
    }
    QPushButton* ButtonIn(const QString& windowTitle, const QString& caption) {
        for (QMdiSubWindow* window : Area().subWindowList())
            if (window->windowTitle() == windowTitle)
                for (QPushButton* button : window->findChildren<QPushButton*>())
                    if (button->text() == caption) return button;
        ADD_FAILURE() << "no button " << caption.toStdString() << " in " << windowTitle.toStdString();
        return nullptr;
    }
    // Every sub-table of a table window, through the buttons of its rows.
    void OpenSubTablesOf(const TGridTable& table) {
        TTableGrid& grid = TTableForm::Of(table)->Grid();
        for (int r = 0; r < grid.rowCount(); ++r)
            for (int c = 0; c < grid.columnCount(); ++c)
                if (auto* button = qobject_cast<QPushButton*>(grid.cellWidget(r, c))) Open([&] { button->click(); });
    }

    int shots = 0;
};

TEST(DataEntryWindowsOnX, EveryWindowFitsAndShowsItsWholeContent) {
    TEveryWindow f;
    for (const char* command : {"DataTitle", "DataWallProperties", "DataWallConfiguration", "DataSoilShort",
                                "DataSoilLong", "DataDistShort", "DataDistLong", "DataSurcharge", "DataLoads",
                                "DataTieback", "DataRestraints", "DataPYMod", "DataExtPY", "DataSprings", "DataMEI",
                                "OptTextEditor"})
        f.Open([&] { f.Trigger(QLatin1String(command)); });
    f.OpenTablesOf(QStringLiteral("Wall Properties"), {QStringLiteral("Enter Section Data")});
    f.OpenTablesOf(QStringLiteral("Additional Surcharge"), {QStringLiteral("&Edit Surcharge Loads")});
    f.OpenTablesOf(QStringLiteral("Concentrated Loads"), {QStringLiteral("&Edit Concentrated Loads")});
    f.OpenTablesOf(QStringLiteral("Tieback (Ground Anchor)"), {QStringLiteral("&Enter Tieback data")});
    f.OpenTablesOf(QStringLiteral("Lateral & Rotational Springs"), {QStringLiteral("&Edit Spring Stiffness")});
    TProjectTables& tables = f.form.Project().Tables();
    for (TGridTable* table : {&tables.SoilLayers(), &tables.LongTermSoilLayers(), static_cast<TGridTable*>(&tables.PyCurveSets()),
                              static_cast<TGridTable*>(&tables.MomentCurves())})
        f.OpenSubTablesOf(*table);

    for (QAction* action : f.ShowMenu(QStringLiteral("&Window"))->actions())
        if (action->text() == QStringLiteral("&Cascade")) action->trigger();
    Settle();
    SaveScreenshot(QStringLiteral("99 cascaded"));
    for (QMdiSubWindow* window : f.Area().subWindowList()) {
        EXPECT_TRUE(f.Area().viewport()->rect().contains(window->geometry()))
            << window->windowTitle().toStdString() << ": inside the work area after Cascade";
        EXPECT_GE(window->widget()->height(), window->widget()->minimumSizeHint().height())
            << window->windowTitle().toStdString() << ": its content in full after Cascade";
    }
}

// Every button, stage and 3-D tools included, on one row of a window as
// wide as the screen.
TEST(DataEntryWindowsOnX, WholeToolBarFitsAWindowAsWideAsTheScreen) {
    TOnScreen f;
    f.form.resize(ScreenGeometry().width(), f.form.height());
    auto* bar = f.form.findChild<QToolBar*>(QStringLiteral("ToolBar"));
    for (QAction* action : bar->actions()) action->setVisible(true);
    Settle();
    SaveScreenshot(QStringLiteral("tool bar"));
    auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    EXPECT_TRUE(!overflow || !overflow->isVisible()) << "no button in the overflow";
    for (QAction* action : bar->actions())
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->icon().isNull()) << action->toolTip().toStdString();
            EXPECT_FALSE(action->toolTip().isEmpty()) << action->objectName().toStdString();
        }
}

QByteArray Contents(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The cell keeps its editor open: the typed depth goes to the file only if
// Save enters it first.
TEST(DataEntryWindowsOnX, DepthTypedAndSavedWithCtrlSIsInTheFile) {
    TOnScreen f;
    const QString data = f.CopyExample(QStringLiteral("cantilever_sand_generated_english.rw5d"));
    f.form.OpenNamedFile(data);
    f.Trigger(QStringLiteral("DataSoil"));
    Settle();
    TTableForm* soil = TTableForm::Of(f.form.Project().Tables().SoilLayers());
    ASSERT_NE(soil, nullptr);
    TTableGrid& grid = soil->Grid();
    grid.setCurrentCell(0, 1);
    grid.setFocus();
    Settle();
    ASSERT_TRUE(XdoTool({QStringLiteral("key"), QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(XdoTool({QStringLiteral("type"), QStringLiteral("30")}));
    Settle();
    SaveScreenshot(QStringLiteral("typed depth"));
    const QByteArray before = Contents(data);
    ASSERT_TRUE(XdoTool({QStringLiteral("key"), QStringLiteral("ctrl+s")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Contents(data) != before; }, 5000)) << "the file was written";
    f.form.OpenNamedFile(data);
    EXPECT_EQ(f.form.Project().Tables().SoilLayers().Cell(TSoilLayerColumn::Bottom, 0).AsFloat(), 30) << "read back from the file";
}

}  // namespace
}  // namespace korvex::app::test
