// TTableGrid: the grid of a table window. Its current cell always shows an
// editor; Enter moves down the column, from the last row to the first row of
// the next column and from the last column back to the first one. Cells
// whose items are disabled (columns edited through in-cell controls) are
// passed over; Tab in such a control moves on to the next cell of the row.
// The top-left corner shows a caption. Every column is at least as wide as
// its header and contents; a grid given more room than that shares it out
// among the columns.
#pragma once

#include <QPointer>
#include <QTableWidget>

namespace korvex::app {

class TTableGrid : public QTableWidget {
    Q_OBJECT

public:
    explicit TTableGrid(QWidget* parent = nullptr);

    void SetTopLeft(const QString& text);
    const QString& TopLeft() const { return topLeft_; }

    // The editor of the current cell, while one is open.
    QWidget* Editor() const { return state() == QAbstractItemView::EditingState ? editor_.data() : nullptr; }
    // Hands the text of an open editor to its cell.
    void CommitPendingEdit();
    // Whether the widget is the grid or its cell editor (not a control laid
    // over a cell).
    bool HoldsTextFocus(const QWidget* widget) const { return widget && (widget == this || widget == editor_); }
    // Closes the editor without handing its text to the cell.
    void DiscardPendingEdit();
    // Widens each column to its header and contents, at least the width
    // given for it.
    void SetColumnWidths(const QList<int>& minimum);
    // Every column in full; at most ten data rows are on show, more rows scroll.
    QSize sizeHint() const override;
    // Never taller than the size hint: a grid of one row has no empty band.
    QSize minimumSizeHint() const override;

    void MoveOnEnter();
    // Lets Tab in a control laid over a cell move on to the neighbouring cell.
    void WatchCellControl(QWidget& control);

signals:
    // Enter was pressed in a cell that has no other cell to move to; the
    // typed text is to be entered all the same.
    void enterInPlace();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TCellDelegate;
    void EditorOpened(QWidget* editor) { editor_ = editor; }
    bool IsEditable(int row, int column) const;
    // The first editable column from `column` on, wrapping to the start.
    int NextEditableColumn(int column) const;
    void PaintCorner(QWidget& corner);
    // Moves from the cell under a control to the next (or previous) cell in
    // reading order: a control cell gives its control the focus.
    void TabFromControl(QWidget& control, bool forward);
    void FocusCell(int row, int column);
    int TotalColumnWidth() const;
    void ShareOutWidth();

    QPointer<QWidget> corner_;  // the button in the top-left corner
    QList<int> columnWidths_;  // each column's width when the grid has no room to spare
    QString topLeft_;
    QPointer<QWidget> editor_;
};

}  // namespace korvex::app
