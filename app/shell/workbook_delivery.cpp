/*
 * Proposes a workbook file beside the project, lets the user choose one, writes it through the
 * given writer, and then shows the error or offers to open the result.
 */
#include "shell/workbook_delivery.h"

#include "shell/saved_document.h"
#include "shell/user_prompts.h"

#include <QDir>
#include <QFileInfo>

namespace korvex::app {

QString WorkbookProposal(const QString& projectFile) {
    const QFileInfo project(projectFile);
    // completeBaseName drops only the last suffix: /p/wall.v2.kvx gives /p/wall.v2.xlsx.
    return project.absoluteDir().filePath(project.completeBaseName() + QStringLiteral(".xlsx"));
}

void DeliverWorkbook(TUserPrompts& prompts, const QString& projectFile, const TWorkbookWriter& write) {
    const std::optional<QString> chosen = prompts.SaveFileName(
        QStringLiteral("Save Workbook As"), WorkbookProposal(projectFile), QStringLiteral("Excel Workbook (*.xlsx)|*.xlsx"));
    // Cancel in the save dialog ends the delivery without writing anything.
    if (!chosen) return;
    // Made absolute so that both messages name the full location.
    const QString file = QFileInfo(*chosen).absoluteFilePath();
    const QString error = write(file);
    // A non-empty string from the writer is its error message; nothing is offered to open then.
    if (!error.isEmpty()) {
        prompts.Information(error);
        return;
    }
    OfferToOpen(prompts, file,
                QStringLiteral("Export to Excel Completed.\nThe workbook is saved as %1.\nDo you want to open it now?").arg(file),
                QStringLiteral("No program could open the workbook %1.\nIt is saved there; open it with your "
                               "spreadsheet program.")
                    .arg(file));
}

}  // namespace korvex::app
