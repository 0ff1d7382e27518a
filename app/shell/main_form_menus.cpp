// The menus and the tool bar of the main window, and the states their
// items take each time a menu opens.
#include "project/program_data.h"
#include "project/stage_files.h"
#include "shell/help/user_guide.h"
#include "shell/main_form.h"
#include "shell/tool_icons.h"

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QUrl>

namespace korvex::app {

using korvex::shared::EarthPressureMode;

// Builds the main window's menu bar and tool bar and sets each item's state whenever a menu opens.
// Act creates named actions and keeps them in actions_ under their object name, where the update
// functions and the tool bar find them again. Most tool-bar buttons reuse menu actions, so
// CreateMenus must run before CreateToolBar, and a state set by a menu update also shows on the
// matching button. Most aboutToShow handlers first commit the active data form, then read the
// project to enable, check or show items. UpdateDataMenu also sets two tool-bar actions, so it
// needs CreateToolBar to have run.
QAction* TMainForm::Act(const char* name, const QString& text, void (TMainForm::*slot)(), const QKeySequence& key) {
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(key);
    // With a null slot, the caller connects the trigger itself, as it must for slots that take
    // arguments or return a value.
    if (slot) connect(action, &QAction::triggered, this, slot);
    actions_.insert(QLatin1String(name), action);
    return action;
}

// Each toggle is checkable and passes its project member and table to SwitchOption; the table may
// be null, as it is for tiebacks.
QAction* TMainForm::Toggle(const char* name, const QString& text, bool TProgramData::*option, TGridTable* table) {
    QAction* action = Act(name, text, nullptr);
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, option, table] { SwitchOption(option, table); });
    return action;
}

void TMainForm::CreateMenus() {
    CreateFileMenu();
    CreateDataMenu();
    CreateOptionsMenu();
    CreateStageMenu();
    CreateComputationMenu();
    CreateGraphicsMenu();
    CreateWindowMenu();
    Create3DMenu();
    CreateHelpMenu();
}

void TMainForm::CreateFileMenu() {
    fileMenu_ = menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu_->addAction(Act("FileNew", QStringLiteral("&New"), &TMainForm::FileNewClick, QKeySequence(QStringLiteral("Ctrl+N"))));
    fileMenu_->addAction(Act("FileOpen", QStringLiteral("&Open..."), &TMainForm::FileOpenClick, QKeySequence(QStringLiteral("Ctrl+O"))));
    // Save and Save As return bool, which does not fit Act's void slot type, so lambdas call them
    // and drop the result.
    fileMenu_->addAction(Act("FileSave", QStringLiteral("&Save"), nullptr, QKeySequence(QStringLiteral("Ctrl+S"))));
    connect(actions_["FileSave"], &QAction::triggered, this, [this] { FileSaveClick(); });
    fileMenu_->addAction(Act("FileSaveAs", QStringLiteral("Save &As..."), nullptr));
    connect(actions_["FileSaveAs"], &QAction::triggered, this, [this] { FileSaveAsClick(); });
    fileMenu_->addSeparator();
    fileMenu_->addAction(Act("FileExportReport", QStringLiteral("Export Calculation &Report..."), &TMainForm::ExportReportClick));
    fileMenu_->addSeparator();
    // kMostRecentFiles items are made once and only renamed or hidden by UpdateFileMenu, never
    // rebuilt.
    for (int i = 0; i < kMostRecentFiles; ++i) {
        auto* item = fileMenu_->addAction(QString());
        item->setObjectName(QStringLiteral("FileRecent%1").arg(i + 1));
        connect(item, &QAction::triggered, this, [this, i] {
            // The name is read from position i of the list when the item is triggered, after edits
            // are committed and the save question is answered.
            if (CommitEdits() && AskToSaveChanges()) OpenNamedFile(recent_.Names().at(i));
        });
        recentActions_ << item;
    }
    recentSeparator_ = fileMenu_->addSeparator();
    fileMenu_->addAction(Act("FileExit", QStringLiteral("E&xit"), nullptr, QKeySequence(QStringLiteral("Ctrl+Q"))));
    // Exit goes through QWidget::close, so the window's own close handling runs.
    connect(actions_["FileExit"], &QAction::triggered, this, &QWidget::close);
    connect(fileMenu_, &QMenu::aboutToShow, this, &TMainForm::UpdateFileMenu);
    // Called once here so the recent items are right before the menu first opens.
    UpdateFileMenu();
}

void TMainForm::UpdateFileMenu() {
    CommitActiveDataForm();
    // Recent names are shown relative to the current folder, which OpenNamedFile sets to the last
    // opened file's folder.
    const QString folder = QDir::currentPath();
    for (int i = 0; i < recentActions_.size(); ++i) {
        const bool used = i < recent_.Names().size();
        recentActions_[i]->setVisible(used);
        if (used) recentActions_[i]->setText(recent_.MenuText(i, folder));
    }
    // With an empty list, both the recent items and their separator are hidden.
    recentSeparator_->setVisible(!recent_.Names().isEmpty());
}

void TMainForm::CreateDataMenu() {
    QMenu* menu = menuBar()->addMenu(QStringLiteral("Da&ta"));
    TProjectTables& t = editor_.Tables();
    menu->addAction(Act("DataTitle", QStringLiteral("&Title"), &TMainForm::TitleClick));
    menu->addAction(Act("DataWallProperties", QStringLiteral("Wall &Properties"), &TMainForm::WallPropertiesClick));
    menu->addAction(Act("DataWallConfiguration", QStringLiteral("&Wall Configuration"), &TMainForm::WallConfigurationClick));
    // The table is captured by reference, so the item always shows the same table object of the
    // editor.
    const auto tableItem = [&](QMenu* into, const char* name, const QString& text, TGridTable& table) {
        QAction* action = Act(name, text, nullptr);
        connect(action, &QAction::triggered, this, [this, &table] { ShowTable(table); });
        into->addAction(action);
    };
    tableItem(menu, "DataSoil", QStringLiteral("&Soil Layer Data"), t.SoilLayers());
    // Soil data has a plain item and a submenu with short- and long-term tables; UpdateDataMenu
    // shows only one of the two, depending on LongTerm. The same holds for distributed pressure.
    soilMenu_ = menu->addMenu(QStringLiteral("&Soil Layer Data"));
    tableItem(soilMenu_, "DataSoilShort", QStringLiteral("Short-Term"), t.SoilLayers());
    tableItem(soilMenu_, "DataSoilLong", QStringLiteral("Long-Term"), t.LongTermSoilLayers());
    tableItem(menu, "DataDist", QStringLiteral("&Distributed Active Earth Pressure"), t.DistributedLoads());
    distMenu_ = menu->addMenu(QStringLiteral("&Distributed Active Earth Pressure"));
    tableItem(distMenu_, "DataDistShort", QStringLiteral("Short-Term"), t.DistributedLoads());
    tableItem(distMenu_, "DataDistLong", QStringLiteral("Long-Term"), t.LongTermDistributedLoads());
    menu->addAction(Act("DataSurcharge", QStringLiteral("&Additional Surcharge Loads"), &TMainForm::SurchargeClick));
    menu->addAction(Act("DataLoads", QStringLiteral("&Concentrated Loads on the Wall"), &TMainForm::LoadsClick));
    menu->addAction(Act("DataTieback", QStringLiteral("Tieback (Ground Anchor) Data"), &TMainForm::TiebackClick));
    tableItem(menu, "DataRestraints", QStringLiteral("&Boundary Condition on Deflection or Slope"), t.Restraints());
    tableItem(menu, "DataPYMod", QStringLiteral("Modification &Factors for p-y Curves"), t.PyModifiers());
    tableItem(menu, "DataExtPY", QStringLiteral("Sets of &External p-y Curves"), t.PyCurveSets());
    menu->addAction(Act("DataSprings", QStringLiteral("&Lateral Springs and Rotational Restraints"), &TMainForm::SpringsClick));
    tableItem(menu, "DataMEI", QStringLiteral("Sets of Nonlinear Moment vs EI Curves"), t.MomentCurves());
    connect(menu, &QMenu::aboutToShow, this, [this] {
        CommitActiveDataForm();
        UpdateDataMenu();
    });
}

void TMainForm::UpdateDataMenu() {
    const TProgramData& p = Project();
    // Soil tables and wall configuration count as usable when earth pressure is generated or p-y
    // curves are generated.
    const bool generated = p.GeneratedEarthPressure() || p.GeneratePY;
    // Without a table factory, every item that opens a grid table is disabled.
    const bool tables = static_cast<bool>(factories_.table);
    const auto set = [this](const char* name, bool enabled) { actions_[QLatin1String(name)]->setEnabled(enabled); };
    set("DataWallConfiguration", generated);
    // With LongTerm on, for example, the plain soil and pressure items are hidden and their
    // two-table submenus are shown.
    actions_["DataSoil"]->setVisible(!p.LongTerm);
    soilMenu_->menuAction()->setVisible(p.LongTerm);
    actions_["DataDist"]->setVisible(!p.LongTerm);
    distMenu_->menuAction()->setVisible(p.LongTerm);
    // Hidden items are enabled or disabled too, so whichever form is visible already has the right
    // state.
    for (const char* name : {"DataSoil", "DataSoilShort", "DataSoilLong"}) set(name, generated && tables);
    for (const char* name : {"DataDist", "DataDistShort", "DataDistLong"}) set(name, p.UserEarthPressure() && tables);
    set("DataSurcharge", p.UseSurcharge);
    set("DataLoads", p.UseLoads);
    set("DataTieback", p.UseTiebacks);
    set("DataRestraints", p.UseRestraints && tables);
    set("DataPYMod", p.UsePYMod && tables);
    set("DataExtPY", p.UseExtPY && tables);
    set("DataSprings", p.UseSprings);
    set("DataMEI", p.UseMEI && tables);
    set("ToolSoilLayers", generated && !p.LongTerm && tables);
    set("ToolStageOption", !p.LongTerm && factories_.stagedDialog);
}

void TMainForm::CreateOptionsMenu() {
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Options"));
    QMenu* units = menu->addMenu(QStringLiteral("&Units"));
    auto* unitGroup = new QActionGroup(this);
    const char* unitNames[] = {"UnitsEnglish", "UnitsSI", "UnitsOther"};
    const QString unitTexts[] = {QStringLiteral("&English Units (lbs, in)"), QStringLiteral("&SI Units (kN, m)"),
                                 QStringLiteral("&Other Units (F, L)")};
    // The loop index i from 0 to 2 becomes UnitSystem 1 to 3, so unitNames, unitTexts and the
    // enum's numbering must stay in the same order.
    for (int i = 0; i < 3; ++i) {
        QAction* action = Act(unitNames[i], unitTexts[i], nullptr);
        action->setCheckable(true);
        // The action group makes the three unit items exclusive.
        unitGroup->addAction(action);
        units->addAction(action);
        connect(action, &QAction::triggered, this, [this, i] { SetUnits(UnitSystem{i + 1}); });
    }
    connect(units, &QMenu::aboutToShow, this, [this] {
        const UnitSystem units = Project().Units;
        // Any unit value other than SI or Other checks the English item.
        const char* checked = units == UnitSystem::SI ? "UnitsSI" : units == UnitSystem::Other ? "UnitsOther" : "UnitsEnglish";
        actions_[QLatin1String(checked)]->setChecked(true);
    });
    earthMenu_ = menu->addMenu(QStringLiteral("Earth-Pressure Options"));
    auto* earthGroup = new QActionGroup(this);
    const char* earthNames[] = {"EarthUser", "EarthTriangular", "EarthTrapezoidal"};
    const QString earthTexts[] = {QStringLiteral("Earth-Pressure Specified by User"),
                                  QStringLiteral("Generate Triangular-Distribution Earth-Pressure"),
                                  QStringLiteral("Generate Trapezoidal-Distribution Pressure (Anchored Walls)")};
    // Earth-pressure modes are numbered the same way, EarthPressureMode i + 1, in the order of
    // earthNames.
    for (int i = 0; i < 3; ++i) {
        QAction* action = Act(earthNames[i], earthTexts[i], nullptr);
        action->setCheckable(true);
        earthGroup->addAction(action);
        earthMenu_->addAction(action);
        connect(action, &QAction::triggered, this, [this, i] { ChooseEarthPressure(EarthPressureMode{i + 1}); });
    }
    connect(earthMenu_, &QMenu::aboutToShow, this, &TMainForm::UpdateEarthPressureMenu);
    TProjectTables& t = editor_.Tables();
    // p-y generation has its own slot instead of SwitchOption, and its check state is set in
    // UpdateOptionsMenu.
    QAction* generate = Act("OptGeneratePY", QStringLiteral("Generate &p-y Curves"), &TMainForm::GeneratePYClick);
    generate->setCheckable(true);
    menu->addAction(generate);
    menu->addAction(Toggle("OptLoads", QStringLiteral("Apply &Concentrated Loads"), &TProgramData::UseLoads, &t.Loads()));
    menu->addAction(Toggle("OptTiebacks", QStringLiteral("Apply Tieback (Ground  Anchor)"), &TProgramData::UseTiebacks, nullptr));
    menu->addAction(Toggle("OptRestraints", QStringLiteral("Apply &Restraints on Deflection or Slope"), &TProgramData::UseRestraints, &t.Restraints()));
    menu->addAction(Toggle("OptExtPY", QStringLiteral("Apply User Specified p-y Curves (&External)"), &TProgramData::UseExtPY, &t.PyCurveSets()));
    menu->addAction(Toggle("OptSprings", QStringLiteral("Apply &Lateral Springs and Rotation Restraints"), &TProgramData::UseSprings, &t.Springs()));
    menu->addAction(Toggle("OptPYMod", QStringLiteral("Apply External p-y &Modification Factors "), &TProgramData::UsePYMod, &t.PyModifiers()));
    menu->addAction(Toggle("OptSurcharge", QStringLiteral("Apply Additional Surcharge Loads"), &TProgramData::UseSurcharge, &t.Surcharges()));
    menu->addAction(Toggle("OptMEI", QStringLiteral("Apply Nonlinear Moment vs EI Curves"), &TProgramData::UseMEI, &t.MomentCurves()));
    QAction* longTerm = Act("OptLongTerm", QStringLiteral("Conduct Short-Term and Long-Term &Analyses"), &TMainForm::LongTermClick);
    longTerm->setCheckable(true);
    menu->addAction(longTerm);
    QAction* staged = Act("OptStaged", QStringLiteral("Conduct &Staged-Construction Analysis..."), nullptr);
    staged->setCheckable(true);
    // The menu opens the staged dialog with true; the tool-bar button opens it with false.
    connect(staged, &QAction::triggered, this, [this] { StagedDialog(true); });
    menu->addAction(staged);
    menu->addAction(Act("OptTextEditor", QStringLiteral("&Option of Text Editor..."), &TMainForm::OptionsClick));
    connect(menu, &QMenu::aboutToShow, this, &TMainForm::UpdateOptionsMenu);
}

void TMainForm::UpdateOptionsMenu() {
    CommitActiveDataForm();
    TProgramData& p = Project();
    const auto check = [this](const char* name, bool on) { actions_[QLatin1String(name)]->setChecked(on); };
    // GeneratePY is compared with zero, so any nonzero value checks the item.
    check("OptGeneratePY", p.GeneratePY != 0);
    check("OptLoads", p.UseLoads);
    check("OptTiebacks", p.UseTiebacks);
    // Tiebacks can be switched only while p-y curves are generated.
    actions_["OptTiebacks"]->setEnabled(p.GeneratePY != 0);
    check("OptRestraints", p.UseRestraints);
    check("OptExtPY", p.UseExtPY);
    check("OptSprings", p.UseSprings);
    check("OptPYMod", p.UsePYMod);
    const bool generatedShape = p.GeneratedShapeChosen();
    actions_["OptSurcharge"]->setEnabled(generatedShape);
    // Surcharge shows as checked only with a generated shape chosen, so UseSurcharge may be true
    // while the item is unchecked.
    check("OptSurcharge", generatedShape && p.UseSurcharge);
    check("OptMEI", p.UseMEI);
    check("OptLongTerm", p.LongTerm);
    // Long-term and staged analyses exclude each other here: long-term needs a single stage, and
    // staged needs long-term off and a staged-dialog factory.
    actions_["OptLongTerm"]->setEnabled(p.StageCount <= 1);
    check("OptStaged", p.StageCount > 1);
    actions_["OptStaged"]->setEnabled(!p.LongTerm && factories_.stagedDialog);
}

void TMainForm::CreateStageMenu() {
    stageMenu_ = menuBar()->addMenu(QStringLiteral("&Stage Construction"));
    stageMenu_->setObjectName(QStringLiteral("StageMenu"));
    // Five stage items are made and found again through findChild by object name, not through
    // actions_.
    for (int stage = 1; stage <= 5; ++stage) {
        QAction* action = stageMenu_->addAction(QStringLiteral("Stage &%1").arg(stage));
        action->setObjectName(QStringLiteral("Stage%1").arg(stage));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, stage] { SelectStage(stage); });
    }
    stageMenu_->addAction(Act("StageUpdate", QStringLiteral("Update &Current Stage"), &TMainForm::UpdateCurrentStage));
    stageMenu_->addAction(Act("StageCopy", QStringLiteral("Copy &Previous Stage"), &TMainForm::CopyPreviousStage));
    connect(stageMenu_, &QMenu::aboutToShow, this, &TMainForm::UpdateStageMenu);
    // The stage menu starts hidden; no code in this file shows it.
    stageMenu_->menuAction()->setVisible(false);
}

void TMainForm::UpdateStageMenu() {
    CommitActiveDataForm();
    const TProgramData& p = Project();
    const bool staged = p.StageCount > 1;
    for (int stage = 1; stage <= 5; ++stage) {
        auto* action = findChild<QAction*>(QStringLiteral("Stage%1").arg(stage));
        // With StageCount 3, for example, stages 1 to 3 are enabled and 4 and 5 are disabled; an
        // unstaged project disables all five.
        action->setEnabled(staged && stage <= p.StageCount);
        action->setChecked(stage == p.CurrentStage);
    }
    // Copying the previous stage needs the current stage to be 2 or later.
    actions_["StageCopy"]->setEnabled(staged && p.CurrentStage >= 2);
}

void TMainForm::CreateComputationMenu() {
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Computation"));
    menu->addAction(Act("CompRun", QStringLiteral("&Run Analysis"), &TMainForm::CompRunClick));
    menu->addAction(Act("CompEditInput", QStringLiteral("Edit I&nput Text"), &TMainForm::EditInputClick));
    menu->addAction(Act("CompEditNotes", QStringLiteral("Edit &Processor-Run Notes"), &TMainForm::EditNotesClick));
    menu->addAction(Act("CompEditOutput", QStringLiteral("Edit &Output Text"), &TMainForm::EditOutputClick));
    menu->addAction(Act("CompViewGeometry", QStringLiteral("&View Wall Geometry"), &TMainForm::ShowProfile));
    menu->addAction(Act("Comp3DView", QStringLiteral("3D View"), &TMainForm::Show3DView));
    connect(menu, &QMenu::aboutToShow, this, [this] {
        CommitActiveDataForm();
        UpdateResultCommands();
    });
}

void TMainForm::CreateGraphicsMenu() {
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Graphics"));
    const auto graphItem = [&](const char* name, const QString& text, TGraphPlot& graph) {
        QAction* action = Act(name, text, nullptr);
        connect(action, &QAction::triggered, this, [this, &graph] { ShowGraph(graph); });
        menu->addAction(action);
    };
    TGraphSet& g = graphs_;
    graphItem("GraphPY", QStringLiteral("p-&y Curves"), g.PyCurves);
    graphItem("GraphDeflection", QStringLiteral("&Deflection vs Depth"), g.Deflection);
    graphItem("GraphMoment", QStringLiteral("&Moment vs Depth"), g.Moment);
    graphItem("GraphShear", QStringLiteral("&Shear vs Depth"), g.Shear);
    graphItem("GraphReaction", QStringLiteral("Net &Reaction vs Depth"), g.NetReaction);
    graphItem("GraphDMS", QStringLiteral("&Deflection, Moment and Shear"), g.DeflectionMomentShear);
    graphItem("GraphPressure", QStringLiteral("Earth &Pressure Distribution"), g.EarthPressure);
    graphItem("GraphCombined", QStringLiteral("Earth Pressure Combined"), g.EarthPressureCombined);
    menu->addAction(Act("GraphExport", QStringLiteral("Export Plots To Excel"), &TMainForm::ExportGraphs));
    // The graphics menu refreshes result commands without first committing the active data form.
    connect(menu, &QMenu::aboutToShow, this, &TMainForm::UpdateResultCommands);
}

void TMainForm::CreateWindowMenu() {
    windowMenu_ = menuBar()->addMenu(QStringLiteral("&Window"));
    connect(windowMenu_, &QMenu::aboutToShow, this, &TMainForm::UpdateWindowMenu);
    UpdateWindowMenu();
}

// Cascade, arrange, then one item per child window, the active one checked.
void TMainForm::UpdateWindowMenu() {
    CommitActiveDataForm();
    // The menu is rebuilt on every opening, so it lists the child windows open at that moment.
    windowMenu_->clear();
    windowMenu_->addAction(QStringLiteral("&Cascade"), this, &TMainForm::CascadeChildren);
    // The "Arrange Icons" item tiles the sub-windows.
    windowMenu_->addAction(QStringLiteral("&Arrange Icons"), mdi_, &QMdiArea::tileSubWindows);
    const QList<QMdiSubWindow*> children = mdi_->subWindowList();
    if (!children.isEmpty()) windowMenu_->addSeparator();
    for (QMdiSubWindow* child : children) {
        // A caption's own "&" is shown, not taken as the item's shortcut letter.
        QAction* item = windowMenu_->addAction(QString(child->windowTitle()).replace(u'&', QStringLiteral("&&")));
        item->setCheckable(true);
        item->setChecked(child == mdi_->activeSubWindow());
        // The captured child is valid only until the menu is rebuilt, which happens each time it
        // opens.
        connect(item, &QAction::triggered, this, [this, child] { mdi_->setActiveSubWindow(child); });
    }
}

void TMainForm::CreateHelpMenu() {
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Help"));
    // The guide file is a char pointer captured by value and turned into a string only when
    // triggered.
    const auto page = [&](const char* name, const QString& text, const char* file, const QKeySequence& key = {}) {
        QAction* item = Act(name, text, nullptr, key);
        connect(item, &QAction::triggered, this, [this, file] { OpenGuide(QLatin1String(file)); });
        menu->addAction(item);
    };
    page("HelpContents", QStringLiteral("&Contents"), kGuideContents, QKeySequence::HelpContents);
    page("HelpUsersManual", QStringLiteral("&User's Manual"), kGuideFirstAnalysis);
    page("HelpTechnical", QStringLiteral("&Technical Manual"), kGuideTechnical);
    menu->addAction(Act("HelpAbout", QStringLiteral("&About..."), &TMainForm::ShowAbout));
    // The maker's page that tells whether a newer release exists.
    QAction* updates = Act("HelpUpdates", QStringLiteral("Check for &Updates"), nullptr);
    connect(updates, &QAction::triggered, this, [this] {
        const QUrl page(QStringLiteral("https://www.vandre.com/korvex/updates?version=2015.5.21"));
        // If the browser cannot open the page, the user is shown a message built from the address.
        if (!browser_->Open(page)) BrowserFailed(page);
    });
    menu->addAction(updates);
}

// A missing guide, or no browser to show it, is told to the user with the
// file's name.
void TMainForm::OpenGuide(const QString& page) {
    // OpenGuidePage returns an empty message when the page opened; anything else is shown as it
    // is.
    if (const QString message = OpenGuidePage(*browser_, programFolder_, page); !message.isEmpty())
        prompts_->Information(message);
}

void TMainForm::BrowserFailed(const QUrl& page) { prompts_->Information(NoBrowserMessage(page)); }

void TMainForm::CreateToolBar() {
    QToolBar* bar = addToolBar(QStringLiteral("Tools"));
    bar->setObjectName(QStringLiteral("ToolBar"));
    // button reuses an action from the menus, only adding a tooltip, so that action must already
    // exist.
    const auto button = [&](const char* name, const QString& hint) {
        QAction* action = actions_[QLatin1String(name)];
        action->setToolTip(hint);
        bar->addAction(action);
    };
    // tool creates an action that appears only on the tool bar.
    const auto tool = [&](const char* name, const QString& hint, void (TMainForm::*slot)()) {
        QAction* action = Act(name, hint, slot);
        bar->addAction(action);
    };
    button("FileNew", QStringLiteral("New Data File"));
    button("FileOpen", QStringLiteral("Open Data File"));
    button("FileSave", QStringLiteral("Save Data File"));
    bar->addSeparator();
    button("DataTitle", QStringLiteral("Title"));
    button("DataWallProperties", QStringLiteral("Wall Properties"));
    // Unlike its menu item, the button stays enabled whatever the earth-pressure options.
    tool("ToolWallConfiguration", QStringLiteral("Wall Configuration"), &TMainForm::WallConfigurationClick);
    tool("ToolSoilLayers", QStringLiteral("Soil Layers"), nullptr);
    connect(actions_["ToolSoilLayers"], &QAction::triggered, this,
            [this] { ShowTable(editor_.Tables().SoilLayers()); });
    bar->addSeparator();
    button("CompRun", QStringLiteral("Run Analysis"));
    tool("ToolStageOption", QStringLiteral("Stage Construction Option"), nullptr);
    connect(actions_["ToolStageOption"], &QAction::triggered, this, [this] { StagedDialog(false); });
    tool("ToolViewOutput", QStringLiteral("View Output File"), &TMainForm::EditOutputClick);
    tool("ToolProfile", QStringLiteral("View Soil Profile"), &TMainForm::ShowProfile);
    button("Comp3DView", QStringLiteral("3D View"));
    bar->addSeparator();
    button("GraphPY", QStringLiteral("View p-y Curves"));
    button("GraphDeflection", QStringLiteral("Deflection Diagram"));
    button("GraphMoment", QStringLiteral("Moment Diagram"));
    button("GraphShear", QStringLiteral("Shear Diagram"));
    button("GraphReaction", QStringLiteral("Net Reaction Diagram"));
    button("GraphDMS", QStringLiteral("DMV Diagrams"));
    button("GraphPressure", QStringLiteral("Pressure Diagram"));
    CreateStageButtons(bar);
    Create3DButtons(bar);
    // Each button shows its picture, its text as the tooltip, so that the
    // whole bar fits the window.
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Icons are looked up by object name, so each action on the bar needs one, including the stage
    // and 3D buttons added above; separators are skipped.
    for (QAction* action : bar->actions())
        if (!action->isSeparator()) action->setIcon(ToolIcon(action->objectName()));
}

void TMainForm::CreateStageButtons(QToolBar* bar) {
    bar->addSeparator();
    // Stage buttons are named ToolStage1 to ToolStage kMostStages and, like the menu items, call
    // SelectStage with their number.
    for (int stage = 1; stage <= kMostStages; ++stage) {
        const QByteArray name = QByteArrayLiteral("ToolStage") + QByteArray::number(stage);
        QAction* button = Act(name.constData(), QStringLiteral("Stage Const. %1").arg(stage), nullptr);
        button->setCheckable(true);
        connect(button, &QAction::triggered, this, [this, stage] { SelectStage(stage); });
        bar->addAction(button);
    }
    // Called once so the new stage buttons match the project before anything changes it.
    UpdateStageButtons();
}

}  // namespace korvex::app
