// TDlgExport ("Export to Excel"): the choice of result graphs to export to
// a spreadsheet. On every showing it lists the seven exportable graphs;
// those whose graph command is available start checked, the others are
// greyed out and cannot be checked. "Generate Excel File" hands the writing
// of the workbook to the saver, which asks where and tells the user.
#pragma once

#include "graphics/widgets/spreadsheet_export.h"
#include "graphics/workbook_saver.h"

#include <QDialog>
#include <functional>

class QListWidget;
class QPushButton;

namespace korvex::app {

class TDlgExport : public QDialog {
    Q_OBJECT

public:
    // Whether the graph at an export position (0 .. 6) can be exported now.
    using TAvailability = std::function<bool(int position)>;

    TDlgExport(TGraphSet& graphs, TAvailability available, TWorkbookSaver saver, QWidget* parent = nullptr);

    void FormActivate();
    int CheckedCount() const;
    void UpdateGenerateButton();
    void SelectAllClick();
    void UnselectAllClick();
    void GenerateClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CheckEnabled(Qt::CheckState state);

    TGraphSet& graphs_;
    TAvailability available_;
    TWorkbookSaver saver_;
    QListWidget* plots_;
    QPushButton* generate_;
};

}  // namespace korvex::app
