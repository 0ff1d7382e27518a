/*
 * Extends the Qt table widget with the keyboard rules and sizing a data-entry table needs. A
 * delegate reports each editor it opens and routes Enter from it into MoveOnEnter, which steps
 * down a column and then on to the top of the next editable column, or emits enterInPlace when
 * there is nowhere to go. The grid also filters Tab keys from controls laid over cells, so that
 * Tab walks every cell in row order, and it paints its corner button with the top-left text.
 * Column widths are kept as minima in columnWidths_ and widened in proportion whenever the
 * viewport has room to spare.
 */
#include "framework/widgets/table_grid.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

namespace korvex::app {

namespace {
// The most rows the size hint makes room for; any further rows add a vertical scroll bar instead.
constexpr int kMostRowsOnShow = 10;

int KeyOf(const QEvent* event) {
    // Any event that is not a key press gives key 0, which matches none of the keys tested.
    return event->type() == QEvent::KeyPress ? static_cast<const QKeyEvent*>(event)->key() : 0;
}

bool IsEnter(const QEvent* event) {
    const int key = KeyOf(event);
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
}  // namespace

// Tells the grid which editor is open and turns Enter in the editor into the
// grid's move to the next cell.
class TCellDelegate : public QStyledItemDelegate {
public:
    explicit TCellDelegate(TTableGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The grid keeps this editor for CommitPendingEdit and DiscardPendingEdit.
        grid_.EditorOpened(editor);
        return editor;
    }

protected:
    bool eventFilter(QObject* editor, QEvent* event) override {
        if (!IsEnter(event)) return QStyledItemDelegate::eventFilter(editor, event);
        // Enter is consumed here, so the delegate's own commit does not run. Moving the current
        // cell then makes the view commit the open editor.
        grid_.MoveOnEnter();
        return true;
    }

private:
    TTableGrid& grid_;
};

TTableGrid::TTableGrid(QWidget* parent) : QTableWidget(parent) {
    setItemDelegate(new TCellDelegate(*this));
    // CurrentChanged opens the editor as soon as a cell becomes current, so typing goes straight
    // into it.
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::AnyKeyPressed |
                    QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The view's corner button is found as its button child here, before any cell controls exist.
    corner_ = findChild<QAbstractButton*>();
    if (corner_) corner_->installEventFilter(this);
}

void TTableGrid::SetTopLeft(const QString& text) {
    topLeft_ = text;
    // The row-label column is at least as wide as the text plus two spaces, and never narrower
    // than a third of an inch, which is 32 pixels at 96 dpi.
    const int width = std::max(fontMetrics().horizontalAdvance(text + QStringLiteral("  ")), logicalDpiX() / 3);
    verticalHeader()->setMinimumWidth(width);
    viewport()->update();
}

void TTableGrid::CommitPendingEdit() {
    // Writes the open editor's text into the item without closing the editor.
    if (editor_ && state() == QAbstractItemView::EditingState) commitData(editor_);
}

void TTableGrid::DiscardPendingEdit() {
    if (editor_ && state() == QAbstractItemView::EditingState)
        closeEditor(editor_, QAbstractItemDelegate::RevertModelCache);
}

void TTableGrid::SetColumnWidths(const QList<int>& minimum) {
    columnWidths_.clear();
    for (int c = 0; c < columnCount(); ++c) {
        const int least = c < minimum.size() ? minimum[c] : 0;
        // Each column's minimum is the largest of the width given, its header's hint and its
        // contents' hint. A column with no width given uses 0.
        columnWidths_ << std::max({least, horizontalHeader()->sectionSizeHint(c), sizeHintForColumn(c)});
    }
    ShareOutWidth();
}

int TTableGrid::TotalColumnWidth() const {
    int total = 0;
    for (int c = 0; c < columnCount(); ++c) total += c < columnWidths_.size() ? columnWidths_[c] : columnWidth(c);
    return total;
}

// Room beyond what the columns need goes to them in proportion to their widths.
void TTableGrid::ShareOutWidth() {
    const int total = TotalColumnWidth();
    const int spare = std::max(0, viewport()->width() - total);
    for (int c = 0; c < columnWidths_.size() && c < columnCount(); ++c)
        setColumnWidth(c, columnWidths_[c] + (total > 0 ? static_cast<int>(qint64(spare) * columnWidths_[c] / total) : 0));
}

void TTableGrid::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    ShareOutWidth();
}

// As wide as the row labels and all columns, as tall as the header and the
// rows on show; a scroll bar is added where not everything is on show.
QSize TTableGrid::sizeHint() const {
    const int rows = std::min(rowCount(), kMostRowsOnShow);
    const int rowLabels = std::max(verticalHeader()->minimumWidth(), verticalHeader()->sizeHint().width());
    int width = rowLabels + TotalColumnWidth() + 2 * frameWidth();
    int height = horizontalHeader()->sizeHint().height() + 2 * frameWidth();
    for (int r = 0; r < rows; ++r) height += rowHeight(r);
    // Example: 25 rows are given the height of 10 rows plus the scroll bar's width.
    if (rowCount() > rows) width += verticalScrollBar()->sizeHint().width();
    return {width, height};
}

QSize TTableGrid::minimumSizeHint() const {
    const QSize least = QTableWidget::minimumSizeHint();
    // The minimum height never exceeds the preferred height, so a table with few rows is not held
    // taller than its rows.
    return {least.width(), std::min(least.height(), sizeHint().height())};
}

bool TTableGrid::IsEditable(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell && cell->flags().testFlag(Qt::ItemIsEnabled);
}

int TTableGrid::NextEditableColumn(int column) const {
    for (int i = 0; i < columnCount(); ++i) {
        // The search starts at column and wraps past the last column back to column 0.
        const int c = (column + i) % columnCount();
        // Row 0 stands for the whole column, since the form gives every row of a control column a
        // flagless item.
        if (IsEditable(0, c)) return c;
    }
    return -1;
}

void TTableGrid::MoveOnEnter() {
    const int row = currentRow();
    const int column = currentColumn();
    if (row < 0 || column < 0) return;
    // Enter moves down as long as there is a row below.
    if (row + 1 < rowCount()) {
        setCurrentCell(row + 1, column);
        return;
    }
    // In a one-row table whose other columns are controls Enter stays put.
    const int next = NextEditableColumn(column + 1);
    // Example: in a one-row table with a single text column, the search from the next column wraps
    // back to the same column, so the grid signals instead of moving.
    if (next < 0 || (next == column && row == 0)) {
        emit enterInPlace();
        return;
    }
    setCurrentCell(0, next);
}

void TTableGrid::WatchCellControl(QWidget& control) { control.installEventFilter(this); }

void TTableGrid::TabFromControl(QWidget& control, bool forward) {
    // The control's cell is found from the position of the control's centre.
    const QModelIndex at = indexAt(control.geometry().center());
    const int cells = rowCount() * columnCount();
    if (!at.isValid() || cells == 0) return;
    // Cells are numbered row by row. Backward adds cells - 1 so the sum stays non-negative.
    // Example: in 3 rows by 4 columns, Backtab from (0,0) gives 11, which is cell (2,3).
    const int next = (at.row() * columnCount() + at.column() + (forward ? 1 : cells - 1)) % cells;
    FocusCell(next / columnCount(), next % columnCount());
}

void TTableGrid::FocusCell(int row, int column) {
    if (QWidget* control = cellWidget(row, column)) {
        // A cell with a control gives the focus to that control. Any other cell becomes current
        // and opens its editor.
        control->setFocus(Qt::TabFocusReason);
        return;
    }
    setCurrentCell(row, column);
    setFocus(Qt::TabFocusReason);
    if (state() != QAbstractItemView::EditingState) edit(currentIndex());
}

void TTableGrid::keyPressEvent(QKeyEvent* event) {
    if (IsEnter(event)) {
        // Enter with no editor open moves the same way as Enter from an editor.
        MoveOnEnter();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

bool TTableGrid::eventFilter(QObject* watched, QEvent* event) {
    const int key = KeyOf(event);
    auto* control = qobject_cast<QWidget*>(watched);
    // Cell controls are children of the viewport. Taking their Tab keys makes Tab walk the cells
    // rather than follow the widget focus chain.
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && control && control->parentWidget() == viewport()) {
        TabFromControl(*control, key == Qt::Key_Tab);
        return true;
    }
    // The grid also watches the controls laid over cells, buttons among them:
    // only the corner button is painted here.
    if (!corner_ || watched != corner_.data() || event->type() != QEvent::Paint)
        return QTableWidget::eventFilter(watched, event);
    // Returning true replaces the button's own painting.
    PaintCorner(*corner_);
    return true;
}

void TTableGrid::PaintCorner(QWidget& corner) {
    QStyleOptionHeader option;
    option.initFrom(&corner);
    option.rect = corner.rect();
    option.text = topLeft_;
    option.textAlignment = Qt::AlignCenter;
    // OnlyOneSection makes the style draw the corner as a single header section standing alone.
    option.position = QStyleOptionHeader::OnlyOneSection;
    QPainter painter(&corner);
    corner.style()->drawControl(QStyle::CE_Header, &option, &painter, &corner);
}

}  // namespace korvex::app
