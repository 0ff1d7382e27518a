/*
 * Dialog that lets the user switch curves between two statuses. Each list row shows a curve's
 * status followed by its name. SetLineNames rebuilds a row whenever SetKodeLines or SetAll changes
 * its status, through a double-click, the toggle button or the all and none buttons. OK and Cancel
 * only close the dialog with accept or reject.
 */
#include "graphics/widgets/active_lines_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvex::app {
namespace {

QPushButton* Button(const char* name, const QString& text) {
    auto* button = new QPushButton(text);
    button->setObjectName(QString::fromLatin1(name));
    // Without auto-default, a button does not become the dialog's default on taking focus, so
    // Enter does not press it.
    button->setAutoDefault(false);
    return button;
}

// Puts the two widgets at the row's ends with a stretch between them, indenting both by margin.
QHBoxLayout* SideBySide(QWidget* left, QWidget* right, int margin) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(margin, 0, margin, 0);
    row->addWidget(left);
    row->addStretch();
    row->addWidget(right);
    return row;
}

}  // namespace

TfrmActiveLines::TfrmActiveLines(const QStringList& names, QStringList& status, QWidget* parent)
    : QDialog(parent), names_(names), status_(status), lbLines(new QListWidget) {
    setWindowTitle(QStringLiteral("Active Curves"));
    lbLines->setObjectName(QStringLiteral("lbLines"));
    lbLines->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* toggle = Button("ActivateDesactivateButton", QStringLiteral("Activate/Deactivate Selected"));
    auto* all = Button("ActivateButton", QStringLiteral("Activate All"));
    auto* none = Button("DesactivateButton", QStringLiteral("Deactivate All"));
    auto* btnOK = Button("btnOK", QStringLiteral("&OK"));
    auto* btnCancel = Button("btnCancel", QStringLiteral("&Cancel"));
    connect(toggle, &QPushButton::clicked, this, &TfrmActiveLines::ActivateDesactivateButtonClick);
    connect(all, &QPushButton::clicked, this, &TfrmActiveLines::ActivateButtonClick);
    connect(none, &QPushButton::clicked, this, &TfrmActiveLines::DesactivateButtonClick);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(lbLines, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The status is changed before the text is rebuilt, so the row shows the new one.
        SetKodeLines(lbLines->row(item));
        SetLineNames(lbLines->row(item));
    });

    auto* columns = new QHBoxLayout;
    columns->addWidget(new QLabel(QStringLiteral("Active :")));
    columns->addWidget(new QLabel(QStringLiteral("Curve")), 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addWidget(new QLabel(QStringLiteral("Select Curve to Active/Desactive")));
    layout->addLayout(columns);
    layout->addWidget(lbLines, 1);
    layout->addWidget(toggle, 0, Qt::AlignLeft);
    layout->addLayout(SideBySide(all, none, 0));
    layout->addLayout(SideBySide(btnOK, btnCancel, 10));
    // At least 190 x 234, and never so narrow that a label is cut.
    setMinimumSize(layout->minimumSize().expandedTo(QSize(190, 234)));
    // Opens at 198 x 300 unless the minimum is larger in either dimension.
    resize(QSize(198, 300).expandedTo(minimumSize()));

    // There is one row per status entry. Each item is added empty first because SetLineNames
    // writes into an existing item.
    for (int i = 0; i < status_.size(); ++i) {
        lbLines->addItem(QString());
        SetLineNames(i);
    }
    // Starts with the first row current, so the toggle button has a row to act on.
    if (lbLines->count() > 0) lbLines->setCurrentRow(0);
}

void TfrmActiveLines::SetLineNames(int index) {
    // The name is fetched with value(), so a status without a matching name shows an empty name.
    lbLines->item(index)->setText(status_[index] + QStringLiteral("   ") + names_.value(index));
}

void TfrmActiveLines::SetKodeLines(int index) {
    // Any status other than kListedStatus becomes kListedStatus.
    status_[index] = status_[index] == kListedStatus ? kUnlistedStatus : kListedStatus;
}

void TfrmActiveLines::SetAll(const QString& status) {
    for (int i = 0; i < status_.size(); ++i) {
        status_[i] = status;
        SetLineNames(i);
    }
}

void TfrmActiveLines::ActivateButtonClick() { SetAll(kListedStatus); }

void TfrmActiveLines::DesactivateButtonClick() { SetAll(kUnlistedStatus); }

// One selected entry: the current one is toggled; several: each of them.
void TfrmActiveLines::ActivateDesactivateButtonClick() {
    const QList<QListWidgetItem*> selected = lbLines->selectedItems();
    QList<int> rows;
    if (selected.size() == 1) rows << lbLines->currentRow();
    else
        for (int i = 0; i < lbLines->count(); ++i)
            if (lbLines->item(i)->isSelected()) rows << i;
    for (int row : rows) {
        // currentRow is -1 when no row is current.
        if (row < 0) continue;
        SetKodeLines(row);
        SetLineNames(row);
    }
}

}  // namespace korvex::app
