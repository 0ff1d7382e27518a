/*
 * Dialog that picks which result graphs go into an Excel workbook. Each time it is shown, it
 * rebuilds the check list from the graph set with one row per export graph, enabling and checking
 * only those the availability callback accepts. Generate is enabled while at least one row is
 * checked. On click, the checked rows are passed to ChosenGraphs, and the graphs it returns reach
 * the saver callback inside a workbook writer.
 */
#include "graphics/widgets/export_dialog.h"

#include "graphics/graph_set.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvex::app {
namespace {

// The buttons keep the names by which they are known.
QPushButton* Button(const char* name, const QString& text) {
    auto* button = new QPushButton(text);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

TDlgExport::TDlgExport(TGraphSet& graphs, TAvailability available, TWorkbookSaver saver, QWidget* parent)
    : QDialog(parent), graphs_(graphs), available_(std::move(available)), saver_(std::move(saver)),
      plots_(new QListWidget), generate_(Button("Button3", QStringLiteral("Generate Excel File"))) {
    setWindowTitle(QStringLiteral("Export to Excel"));
    plots_->setObjectName(QStringLiteral("CheckListBoxPlots"));
    auto* selectAll = Button("Button1", QStringLiteral("Select All"));
    auto* unselectAll = Button("Button2", QStringLiteral("Unselect All"));
    auto* closeWindow = Button("Button4", QStringLiteral("Close Window"));
    connect(selectAll, &QPushButton::clicked, this, &TDlgExport::SelectAllClick);
    connect(unselectAll, &QPushButton::clicked, this, &TDlgExport::UnselectAllClick);
    connect(generate_, &QPushButton::clicked, this, &TDlgExport::GenerateClick);
    connect(closeWindow, &QPushButton::clicked, this, &QDialog::close);
    // Every check change re-evaluates whether Generate can be pressed.
    connect(plots_, &QListWidget::itemChanged, this, &TDlgExport::UpdateGenerateButton);

    auto* group = new QGroupBox(QStringLiteral("Available Plots"));
    (new QVBoxLayout(group))->addWidget(plots_);
    auto* choose = new QHBoxLayout;
    choose->addWidget(selectAll);
    choose->addWidget(unselectAll);
    auto* run = new QHBoxLayout;
    run->addWidget(generate_);
    run->addWidget(closeWindow);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group, 1);
    layout->addLayout(choose);
    layout->addLayout(run);
    for (const char* note : {"You choose where the workbook (.xlsx) is saved;", "it can then be opened in your spreadsheet program.",
                             "Please wait until all the data has been exported."}) {
        layout->addWidget(new QLabel(QString::fromLatin1(note)));
    }
    resize(350, 444);
}

void TDlgExport::showEvent(QShowEvent* event) {
    // Rebuilding before the base event refills the list each time the dialog opens, which also
    // resets every available graph to checked.
    FormActivate();
    QDialog::showEvent(event);
}

// Every available graph starts checked; unavailable ones can be neither
// checked nor changed.
void TDlgExport::FormActivate() {
    // Blocks itemChanged while rows are added and checked, so UpdateGenerateButton runs once at
    // the end instead of once per row.
    const QSignalBlocker quiet(plots_);
    plots_->clear();
    const auto graphs = graphs_.ExportGraphs();
    for (int i = 0; i < kExportGraphCount; ++i) {
        auto* item = new QListWidgetItem(graphs[static_cast<std::size_t>(i)]->FullCaption(), plots_);
        const bool available = available_(i);
        // With no flags, an unavailable row is disabled and cannot be checked by the user.
        item->setFlags(available ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::ItemFlags());
        item->setCheckState(available ? Qt::Checked : Qt::Unchecked);
    }
    UpdateGenerateButton();
}

int TDlgExport::CheckedCount() const {
    int checked = 0;
    // Adds 1 per checked row, as the bool converts to 0 or 1.
    for (int i = 0; i < plots_->count(); ++i) checked += plots_->item(i)->checkState() == Qt::Checked;
    return checked;
}

void TDlgExport::UpdateGenerateButton() { generate_->setEnabled(CheckedCount() > 0); }

void TDlgExport::CheckEnabled(Qt::CheckState state) {
    for (int i = 0; i < plots_->count(); ++i) {
        QListWidgetItem* item = plots_->item(i);
        // Disabled rows are skipped, so Select All never checks an unavailable graph.
        if (item->flags().testFlag(Qt::ItemIsEnabled)) item->setCheckState(state);
    }
    UpdateGenerateButton();
}

void TDlgExport::SelectAllClick() { CheckEnabled(Qt::Checked); }

void TDlgExport::UnselectAllClick() { CheckEnabled(Qt::Unchecked); }

void TDlgExport::GenerateClick() {
    // Value-initialised, so any graph without a row stays unchosen.
    TExportChoice chosen{};
    // The loop is bounded by both counts in case the list holds fewer rows than there are export
    // graphs.
    for (int i = 0; i < kExportGraphCount && i < plots_->count(); ++i) {
        chosen[static_cast<std::size_t>(i)] = plots_->item(i)->checkState() == Qt::Checked;
    }
    const std::vector<const TGraphPlot*> graphs = ChosenGraphs(graphs_, chosen);
    // graphs is captured by reference, so the writer must be called before GenerateClick returns.
    // It receives the file name the saver chooses and returns what WriteGraphWorkbook returns.
    saver_([&graphs](const QString& fileName) { return WriteGraphWorkbook(graphs, fileName); });
}

}  // namespace korvex::app
