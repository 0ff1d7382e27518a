/*
 * The base of the data windows. Subclasses register number fields through AddField and table
 * buttons through AddTableButton, show values in ShowValues and write them in WriteValues. Commit
 * checks every edited field before it lets WriteValues run. A close is refused while Commit fails.
 */
#include "shell/data_form.h"

#include "project/program_data.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace korvex::app {

TDataForm::TDataForm(TProgramData& project, TOpenTable openTable, QWidget* parent)
    : QWidget(parent), project_(project), openTable_(std::move(openTable)) {
    // The window is deleted once a close is accepted, so a refused close in closeEvent keeps it
    // and its entries alive.
    setAttribute(Qt::WA_DeleteOnClose);
}

// A field the user has not edited holds the project's value as it is, also
// one outside the field's range; only entries are checked.
bool TDataForm::Commit() {
    // The first edited field that fails stops the commit before WriteValues, so no value of this
    // form is written.
    for (TNumberField* field : fields_)
        if (field->Edited() && !field->Validate()) return false;
    WriteValues();
    return true;
}

TNumberField* TDataForm::AddField(QFormLayout* layout, const QString& caption, const QString& unitToken,
                                  const TFieldRange& range) {
    auto* field = new TNumberField(caption, unitToken, range, this);
    auto* label = new QLabel(this);
    field->SetEditLabel(label);
    layout->addRow(label, field);
    fields_ << field;
    // textEdited fires only on user edits, not when ShowValues sets text, so showing values does
    // not mark the project modified.
    connect(field, &QLineEdit::textEdited, this, [this] { project_.MarkModified(); });
    connect(field, &TNumberField::rejected, this, &TDataForm::rejected);
    return field;
}

QPushButton* TDataForm::AddTableButton(const QString& caption, TGridTable& table) {
    auto* button = new QPushButton(caption, this);
    button->setEnabled(static_cast<bool>(openTable_));
    // The table is captured by reference and must outlive the form.
    connect(button, &QPushButton::clicked, this, [this, &table] { openTable_(table); });
    return button;
}

void TDataForm::ShowUnits() {
    for (TNumberField* field : fields_) field->SetUnits(project_.Units);
}

void TDataForm::WatchForChanges(QCheckBox* box) {
    connect(box, &QCheckBox::clicked, this, [this] { project_.MarkModified(); });
}

void TDataForm::closeEvent(QCloseEvent* event) {
    if (Commit())
        event->accept();
    else
        event->ignore();
}

}  // namespace korvex::app
