// The analysis run of the main window, the commands that follow from its
// results (text files, graphs, views) and their enabling.
#include "graphics/plot_project.h"
#include "project/input_check.h"
#include "project/program_data.h"
#include "project/result_file_name.h"
#include "report/run_files.h"
#include "shell/main_form.h"
#include "shell/result_text_viewer.h"
#include "shell/run_controller.h"
#include "shell/workbook_delivery.h"

#include <QFileInfo>
#include <QStatusBar>

namespace korvex::app {

void TMainForm::CompRunClick() {
    if (!FileSaveClick() || Project().FileName == QLatin1String("NewWall.rw5d")) return;
    if (const std::optional<QString> warning = CheckInput(Project())) {
        prompts_->Warning(*warning);
        return;
    }
    TRunController controller(programFolder_, *prompts_);
    const TRunOutcome outcome = controller.Run(Project().FileName);
    if (outcome == TRunOutcome::NotRun) return;
    resultsAvailable_ = false;
    if (outcome == TRunOutcome::Completed && QFileInfo::exists(ResultFileName(Project().FileName, run::ResultKind::PlotData)))
        LoadResults(true);
    UpdateResultCommands();
    CloseChildWindows();
}

// Builds the graphs from the plot-data file beside the project. Results
// that cannot be read are said so once when the project opens, with the
// line and item where reading stopped, rather than leaving every graph
// command greyed without a reason.
void TMainForm::LoadResults(bool afterRun) {
    const QString file = ResultFileName(Project().FileName, run::ResultKind::PlotData);
    // Results of an earlier state of the project are not shown as its own:
    // the rule the command line and the calculation report keep too.
    if (const auto fault = afterRun ? std::nullopt : ResultsFault(RunFilesBeside(Project().FileName))) {
        resultsAvailable_ = false;
        prompts_->Information(*fault);
        return;
    }
    resultsAvailable_ = graphs_.LoadPlotData(file, PlotProjectOf(Project()), afterRun);
    if (resultsAvailable_ || afterRun) return;
    prompts_->Information(QStringLiteral("The results of this project could not be read from ") + file +
                          QStringLiteral(":\n") + QString(graphs_.LastReadError()).replace(QLatin1Char('\r'), QLatin1Char('\n')) +
                          QStringLiteral("\nRun the analysis again to see its graphs."));
}

bool TMainForm::GraphHasCurve(const TGraphPlot& graph) const {
    for (int i = 0; i < graph.CurveCount(kMainCurves); ++i)
        if (graph.Curve(kMainCurves, i).PointCount() > 1) return true;
    return false;
}

void TMainForm::UpdateResultCommands() {
    const QString& name = Project().FileName;
    const bool graphs = resultsAvailable_ && QFileInfo::exists(ResultFileName(name, run::ResultKind::PlotData));
    const bool windows = static_cast<bool>(factories_.plot);
    const auto graph = [&](const char* action, const TGraphPlot& plot) {
        const bool enabled = graphs && windows && GraphHasCurve(plot);
        actions_[QLatin1String(action)]->setEnabled(enabled);
        return enabled;
    };
    const bool dms = graph("GraphDeflection", graphs_.Deflection) & graph("GraphMoment", graphs_.Moment) &
                     graph("GraphShear", graphs_.Shear);
    graph("GraphReaction", graphs_.NetReaction);
    graph("GraphPY", graphs_.PyCurves);
    graph("GraphPressure", graphs_.EarthPressure);
    actions_["GraphDMS"]->setEnabled(dms);
    actions_["GraphCombined"]->setEnabled(graphs && windows);
    actions_["GraphExport"]->setEnabled(graphs && factories_.exportGraphs);
    actions_["CompEditInput"]->setEnabled(QFileInfo::exists(name));
    actions_["CompEditNotes"]->setEnabled(QFileInfo::exists(ResultFileName(name, run::ResultKind::RunNotes)));
    actions_["CompEditOutput"]->setEnabled(QFileInfo::exists(ResultFileName(name, run::ResultKind::Report)));
    actions_["ToolViewOutput"]->setEnabled(QFileInfo::exists(ResultFileName(name, run::ResultKind::Report)));
    actions_["CompViewGeometry"]->setEnabled(graphs && factories_.profile);
    actions_["ToolProfile"]->setEnabled(static_cast<bool>(factories_.profile));
    actions_["Comp3DView"]->setEnabled(static_cast<bool>(factories_.view3d));
    Update3DCommands(View3D());
    UpdateDataMenu();
}

void TMainForm::OpenInEditor(const QString& fileName) {
    if (!OpenInWordProcessor(EditorPath, fileName))
        prompts_->Information(QStringLiteral("An error occurred in running the Word Processor"));
}

// The report and the run notes go to the text editor; where it cannot be
// started, to the program's own viewer, and the status bar says so.
void TMainForm::ShowRunText(int shown) {
    const QList<TViewedFile> files = {{QStringLiteral("Output"), ResultFileName(Project().FileName, run::ResultKind::Report)},
                                      {QStringLiteral("Run Notes"), ResultFileName(Project().FileName, run::ResultKind::RunNotes)}};
    if (OpenInWordProcessor(EditorPath, files[shown].FileName)) return;
    delete findChild<TResultTextViewer*>();
    auto* viewer = new TResultTextViewer(files, *prompts_, this);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->ShowFile(shown);
    viewer->show();
    statusBar()->showMessage(QStringLiteral("The text editor %1 could not be started; the text is shown in the "
                                            "program's own viewer.")
                                 .arg(EditorPath.isEmpty() ? QStringLiteral("of the desktop") : EditorPath));
}

void TMainForm::EditInputClick() { OpenInEditor(Project().FileName); }
void TMainForm::EditOutputClick() { ShowRunText(0); }
void TMainForm::EditNotesClick() { ShowRunText(1); }

// A graph opens maximised in the work area. One whose values give no scale
// to draw on opens no window; the user is told why.
void TMainForm::ShowGraph(TGraphPlot& graph) {
    if (!factories_.plot) return;
    bool drawn = true;
    ShowChild(graph.objectName(), [&] {
        QWidget* window = factories_.plot(graph, nullptr);
        drawn = window != nullptr;
        return window;
    }, TChildSize::Maximised);
    if (!drawn)
        prompts_->Information(QStringLiteral("The graph \"") + graph.FullCaption() +
                              QStringLiteral("\" cannot be drawn: its values give no scale to draw on."));
}

void TMainForm::ShowProfile() {
    if (factories_.profile)
        ShowChild(
            QStringLiteral("Profile"), [this] { return factories_.profile(Project(), nullptr); }, TChildSize::Drawing);
}

void TMainForm::ExportGraphs() {
    // The export positions follow the graph commands: p-y, deflection, shear,
    // moment, net reaction, earth pressure, earth pressure combined.
    static const char* const commands[] = {"GraphPY",       "GraphDeflection", "GraphShear",   "GraphMoment",
                                           "GraphReaction", "GraphPressure",   "GraphCombined"};
    const auto available = [this](int position) {
        return position >= 0 && position < 7 && actions_[QLatin1String(commands[position])]->isEnabled();
    };
    const auto save = [this](const TWorkbookWriter& write) { DeliverWorkbook(*prompts_, Project().FileName, write); };
    if (factories_.exportGraphs) factories_.exportGraphs(graphs_, available, save, this);
}

}  // namespace korvex::app
