// File > Export Calculation Report: the PDF report of the last run of the
// project, made as `korvex report` makes it, saved where the user chooses.
#include "framework/errors.h"
#include "project/data_file_writer.h"
#include "project/program_data.h"
#include "project/result_file_name.h"
#include "project/stage_files.h"
#include "report/analysed_project.h"
#include "report/calculation_report.h"
#include "shell/main_form.h"
#include "shell/saved_document.h"

#include <QFileInfo>
#include <QGuiApplication>

namespace korvex::app {
namespace {

// The filters of the save dialog, one per paper, in the order of TPaper.
const QString kReportFilter =
    QStringLiteral("PDF Document, A4 Paper (*.pdf)|*.pdf|PDF Document, Letter Paper (*.pdf)|*.pdf");

TPaper PaperOfFilter(int filterIndex) { return filterIndex == 1 ? TPaper::Letter : TPaper::A4; }
int FilterOfPaper(TPaper paper) { return paper == TPaper::Letter ? 1 : 0; }

class TWaitCursor {
public:
    TWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

}  // namespace

// The report shows the input the results came from, so edits not yet
// analysed refuse it as results older than the project file do.
void TMainForm::ExportReportClick() {
    if (!CommitEdits()) return;
    TProgramData& project = Project();
    const QString runFirst =
        QStringLiteral(" Run the analysis (Computation > Run Analysis) before exporting its calculation report.");
    if (project.IsModified()) {
        prompts_->Information(QStringLiteral("The project has changed since it was last analysed.") + runFirst);
        return;
    }
    if (!QFileInfo::exists(project.FileName)) {
        prompts_->Information(QStringLiteral("The project has not been analysed yet.") + runFirst);
        return;
    }
    const TRunFiles files = RunFilesBeside(project.FileName);
    if (const auto fault = ResultsFault(files)) {
        prompts_->Information(*fault);
        return;
    }
    const QString proposal = QFileInfo(FileWithExtension(project.FileName, ".pdf")).absoluteFilePath();
    const std::optional<TSaveChoice> choice = prompts_->SaveFileChoice(
        QStringLiteral("Export Calculation Report"), proposal, kReportFilter, FilterOfPaper(DefaultPaper(project.Units)));
    if (!choice) return;
    if (project.StageCount > 1) CloseDataWindows();  // the stages pass through the tables
    TCalculationReport report;
    {
        const TWaitCursor wait;
        TAnalysedProject analysed(project, [&project](int stage) { return StageFileName(project.FileName, stage); });
        report = MakeCalculationReport(analysed, files, PaperOfFilter(choice->filterIndex));
        if (const QString error = analysed.Restore(); !error.isEmpty()) report.Error = error;
    }
    if (report.Error.isEmpty()) {
        try {
            SaveFileSafely(choice->fileName, report.Pdf);
        } catch (const EKorvexError& error) {
            report.Error = error.Message();
        }
    }
    if (!report.Error.isEmpty()) {
        prompts_->Information(report.Error);
        return;
    }
    const QString file = QFileInfo(choice->fileName).absoluteFilePath();
    OfferToOpen(*prompts_, file,
                QStringLiteral("The calculation report is saved as %1 (%2 pages).\nDo you want to open it now?")
                    .arg(file)
                    .arg(report.Pages),
                QStringLiteral("No program could open the calculation report %1.\nIt is saved there; open it with your "
                               "PDF viewer.")
                    .arg(file));
}

}  // namespace korvex::app
