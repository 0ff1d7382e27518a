/*
 * Keeps one edit window per data-entry table in a static registry, builds its grid, row buttons,
 * comments and help picture, and mirrors the table into the grid. The table's signals drive
 * Refresh for whole-table changes and RewriteCell for single cells. Text typed into a grid cell
 * goes back to the table through EnterCell when the current cell moves, focus leaves the grid,
 * Enter is pressed in place, a row button is clicked or the window closes. The quiet_ flag blocks
 * that hand-over while the form itself moves the current cell or shows a message, and tableAlive_
 * guards every use of the table after it is destroyed.
 */
#include "framework/widgets/table_form.h"

#include "framework/errors.h"
#include "framework/grid_table.h"
#include "framework/pictures/help_pictures.h"
#include "framework/widgets/cell_controls.h"
#include "framework/widgets/column_width.h"
#include "framework/widgets/information_box.h"
#include "framework/widgets/window_fit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace korvex::app {

namespace {
// Maps each table to its open window. Opening a second form for the same table overwrites the
// first entry.
QHash<const TGridTable*, TTableForm*>& OpenForms() {
    static QHash<const TGridTable*, TTableForm*> forms;
    return forms;
}

// The caption lines of a column, one header row each; columns with fewer
// lines leave the lower header rows empty.
QString HeaderText(const TColumn& column, int headerRows) {
    QStringList lines;
    for (int i = 0; i < headerRows; ++i) lines << column.CaptionLine(i);
    return lines.join(u'\n');
}

QString CommentText(QString comments) { return comments.replace(u'\r', u'\n'); }
}  // namespace

TTableForm::TTableForm(TGridTable& table, QWidget* parent) : QWidget(parent), table_(table) {
    OpenForms().insert(&table_, this);
    // A table holding fewer rows than its minimum is grown to that minimum before the grid is
    // built.
    table_.SetRowCount(std::max(table_.RowCount(), table_.MinRows()));
    BuildControls();
    connect(&table_, &TGridTable::tableChanged, this, [this] { Refresh(); });
    connect(&table_, &TGridTable::cellChanged, this, &TTableForm::RewriteCell);
    connect(&table_, &QObject::destroyed, this, &TTableForm::TableDestroyed);
    connect(grid_, &QTableWidget::currentCellChanged, this, &TTableForm::CurrentCellChanged);
    connect(grid_, &TTableGrid::enterInPlace, this, &TTableForm::ValidateCell);
    connect(qApp, &QApplication::focusChanged, this, &TTableForm::FocusChanged);
    // The connections are in place before this first Refresh builds the grid from the table.
    Refresh();
}

TTableForm::~TTableForm() {
    // When the table was destroyed first, TableDestroyed has already removed the entry.
    if (tableAlive_) OpenForms().remove(&table_);
}

// Gives null when no window is registered for the table.
TTableForm* TTableForm::Of(const TGridTable& table) { return OpenForms().value(&table); }

void TTableForm::BuildControls() {
    layout_ = new QVBoxLayout(this);
    grid_ = new TTableGrid;
    grid_->setObjectName(QStringLiteral("Grid"));
    // Stretch factor 1 gives the grid whatever height the button row, comments and picture leave.
    layout_->addWidget(grid_, 1);
    buttonRow_ = new QHBoxLayout;
    const auto button = [this](const char* name, const QString& caption, void (TTableForm::*click)()) {
        auto* b = new QPushButton(caption);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, this, click);
        buttonRow_->addWidget(b);
        return b;
    };
    btnAdd_ = button("BtnAdd", QStringLiteral("&Add Row"), &TTableForm::AddRowClick);
    btnIns_ = button("BtnIns", QStringLiteral("&Insert Row"), &TTableForm::InsertRowClick);
    btnDel_ = button("BtnDel", QStringLiteral("&Delete Row"), &TTableForm::DeleteRowClick);
    buttonRow_->addStretch();
    layout_->addLayout(buttonRow_);
    lblComments_ = new QLabel(CommentText(table_.Comments()));
    lblComments_->setObjectName(QStringLiteral("lblComments"));
    lblComments_->setWordWrap(true);
    // The comments label is hidden when the table has no comments.
    lblComments_->setVisible(!table_.Comments().isEmpty());
    layout_->addWidget(lblComments_);
    if (QWidget* picture = CreateHelpPicture(table_.HelpPicture())) layout_->addWidget(picture);
}

void TTableForm::Refresh() {
    if (!tableAlive_) return;
    // quiet_ keeps the current-cell moves caused by rebuilding the grid from entering any text.
    const QScopedValueRollback quiet(quiet_, true);
    setWindowTitle(table_.WindowTitle());
    grid_->SetTopLeft(table_.TopLeft());
    // Cells come before the header, because RefreshHeader loops over the column count that
    // RefreshCells sets.
    RefreshCells();
    RefreshHeader();
    RefreshButtons();
}

void TTableForm::RefreshHeader() {
    const int headerRows = table_.HeaderRowCount();
    const int pixelsPerInch = logicalDpiX();
    QList<int> widths;
    for (int c = 0; c < grid_->columnCount(); ++c) {
        const TColumn& column = *table_.VisibleColumn(c);
        grid_->setHorizontalHeaderItem(c, new QTableWidgetItem(HeaderText(column, headerRows)));
        widths << MinColumnWidth(column, grid_->fontMetrics(), pixelsPerInch);
    }
    QStringList rowLabels;
    for (int r = 0; r < table_.RowCount(); ++r) rowLabels << table_.RowLabel(r);
    grid_->setVerticalHeaderLabels(rowLabels);
    grid_->SetColumnWidths(widths);
}

// The cells are written afresh, so that in-cell controls always belong to
// the columns and rows the table holds now.
void TTableForm::RefreshCells() {
    const int row = grid_->currentRow();
    const int column = grid_->currentColumn();
    // Setting the row count to 0 first removes every item and cell widget. WriteCell therefore
    // creates all controls afresh here, while RewriteCell later reuses the existing ones.
    grid_->setRowCount(0);
    grid_->setColumnCount(table_.VisibleColumnCount());
    grid_->setRowCount(table_.RowCount());
    for (int r = 0; r < grid_->rowCount(); ++r)
        for (int c = 0; c < grid_->columnCount(); ++c) WriteCell(c, r);
    // The old current row is kept but clamped to the last row: row 7 in a table cut to 5 rows
    // becomes row 4.
    if (grid_->rowCount() > 0 && column >= 0) grid_->setCurrentCell(std::min(row, grid_->rowCount() - 1), column);
}

bool TTableForm::CanAddRows() const { return table_.RowCount() != table_.MaxRows(); }

bool TTableForm::CanDeleteRows() const { return table_.RowCount() > table_.MinRows(); }

void TTableForm::RefreshButtons() {
    // Tables with a fixed row count hide all three buttons.
    const bool rowsVary = table_.MinRows() != table_.MaxRows();
    for (QPushButton* b : {btnAdd_, btnIns_, btnDel_}) b->setVisible(rowsVary);
    btnAdd_->setEnabled(CanAddRows());
    btnIns_->setEnabled(CanAddRows());
    btnDel_->setEnabled(CanDeleteRows());
}

void TTableForm::WriteCell(int visibleColumn, int row) {
    TColumn& column = *table_.VisibleColumn(visibleColumn);
    if (!column.UsesControls()) {
        grid_->setItem(row, visibleColumn, new QTableWidgetItem(column.GetText(row)));
        return;
    }
    // A cell under a control never becomes the current cell.
    auto* item = new QTableWidgetItem;
    // Without ItemIsEnabled, the grid's IsEditable treats the cell as not editable, so moves on
    // Enter skip it.
    item->setFlags(Qt::NoItemFlags);
    grid_->setItem(row, visibleColumn, item);
    if (QWidget* control = grid_->cellWidget(row, visibleColumn))
        RefreshCellControl(*control, column, row);
    else {
        QWidget* created = CreateCellControl(column, row);
        // The grid watches the control so that Tab and Backtab move from it to the neighbouring
        // cell.
        grid_->WatchCellControl(*created);
        grid_->setCellWidget(row, visibleColumn, created);
    }
}

void TTableForm::RewriteCell(int column, int row) {
    // column is the table's own column index. A column that is not visible maps to a negative
    // index and is ignored.
    const int visibleColumn = table_.VisibleIndexOf(table_.Column(column));
    if (visibleColumn < 0 || row >= grid_->rowCount() || visibleColumn >= grid_->columnCount()) return;
    const QScopedValueRollback quiet(quiet_, true);
    WriteCell(visibleColumn, row);
}

void TTableForm::RewriteTextCells() {
    const QScopedValueRollback quiet(quiet_, true);
    for (int c = 0; c < grid_->columnCount(); ++c)
        if (!table_.VisibleColumn(c)->UsesControls())
            for (int r = 0; r < grid_->rowCount(); ++r) grid_->item(r, c)->setText(table_.VisibleColumn(c)->GetText(r));
}

// Text that still reads as the cell's value is not entered again: entering
// the shown 8-digit text would cut a value held to more digits.
bool TTableForm::EnterCell(int row, int visibleColumn) {
    // A position outside the table, or a destroyed table, counts as accepted, so a move from no
    // cell (row -1) is never refused.
    if (!tableAlive_ || row < 0 || visibleColumn < 0 || row >= table_.RowCount() ||
        visibleColumn >= table_.VisibleColumnCount())
        return true;
    TColumn* column = table_.VisibleColumn(visibleColumn);
    const QTableWidgetItem* item = grid_->item(row, visibleColumn);
    if (column->UsesControls() || !item || item->text() == column->GetText(row)) return true;
    try {
        table_.EnterText(table_.IndexOf(column), row, item->text());
    } catch (const EKorvexError& e) {
        // The message box takes the focus; quiet_ keeps FocusChanged and CurrentCellChanged from
        // validating again while it is open.
        const QScopedValueRollback quiet(quiet_, true);
        ShowInformation(this, e.Message());
        return false;
    }
    RewriteTextCells();
    return true;
}

bool TTableForm::ValidateCell() {
    // The open editor's text is written into the item first, so that item->text() holds what was
    // typed.
    grid_->CommitPendingEdit();
    if (EnterCell(grid_->currentRow(), grid_->currentColumn())) return true;
    grid_->setFocus();
    return false;
}

void TTableForm::CurrentCellChanged(int, int, int previousRow, int previousColumn) {
    // A refused entry sends the current cell back to the previous one. quiet_ stops that move from
    // running the check a second time.
    if (quiet_ || EnterCell(previousRow, previousColumn)) return;
    const QScopedValueRollback quiet(quiet_, true);
    grid_->setCurrentCell(previousRow, previousColumn);
    grid_->setFocus();
}

// Leaving the grid for another control or window hands over the typed text
// first; a rejected text keeps the focus in the grid.
void TTableForm::FocusChanged(QWidget* old, QWidget* now) {
    // Runs only when the old focus widget is one the grid counts as holding text focus and the new
    // one is not. A null now, which occurs when the application loses focus, is ignored.
    if (quiet_ || !now || !grid_->HoldsTextFocus(old) || grid_->HoldsTextFocus(now)) return;
    ValidateCell();
}

int TTableForm::CurrentDataRow() {
    const int row = grid_->currentRow();
    if (row >= 0 && row < table_.RowCount()) return row;
    ShowInformation(this, QStringLiteral("Grid.Row not in valid range"));
    return -1;
}

void TTableForm::ShowMoreRows() {
    FitToContents();
    // After the window is fitted, the last row is scrolled into view so that rows just appended
    // are visible.
    grid_->scrollToItem(grid_->item(grid_->rowCount() - 1, 0));
}

void TTableForm::AddRowClick() {
    // Typed text is entered before the rows change; a refused entry cancels the click.
    if (!CanAddRows() || !ValidateCell()) return;
    table_.AppendGroup();
    table_.SetChanged(true);
    ShowMoreRows();
}

void TTableForm::InsertRowClick() {
    if (!CanAddRows() || !ValidateCell()) return;
    const int row = CurrentDataRow();
    if (row < 0) return;
    // The new row group goes in at the current row.
    table_.InsertGroup(row);
    table_.SetChanged(true);
    FitToContents();
}

void TTableForm::DeleteRowClick() {
    if (!CanDeleteRows() || !ValidateCell()) return;
    const int row = CurrentDataRow();
    if (row < 0) return;
    table_.DeleteGroup(row);
    table_.SetChanged(true);
}

void TTableForm::FitToContents() {
    // updateGeometry tells the layout that the grid's size hint may have changed before the window
    // is fitted to it.
    grid_->updateGeometry();
    FitWindowToContents(*this);
}

void TTableForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimised window;
    // only shows made by the program refit the window.
    if (!event->spontaneous()) FitToContents();
}

void TTableForm::closeEvent(QCloseEvent* event) {
    // A refused cell entry keeps the window open. Once the table is gone, closing is always
    // accepted.
    if (tableAlive_ && !ValidateCell()) {
        event->ignore();
        return;
    }
    event->accept();
}

// A table that goes away takes its window with it.
void TTableForm::TableDestroyed() {
    OpenForms().remove(&table_);
    tableAlive_ = false;
    // Inside a workspace, the form's parent is its subwindow frame, and deleting the frame takes
    // the form with it. deleteLater waits until the current signal handling has returned.
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    (frame ? frame : this)->deleteLater();
}

}  // namespace korvex::app
