// The option switches of the main window's Options menu: the editor
// changes the project, the window its menus and the windows that show the
// options.
#include "project/program_data.h"
#include "shell/data_forms.h"
#include "shell/main_form.h"

#include <QMdiSubWindow>

namespace korvex::app {

using korvex::shared::EarthPressureMode;

// Switching an option off closes its table's editor; the rows stay in the
// table until the project is saved.
void TMainForm::SwitchOption(bool TProgramData::*option, TGridTable* table) {
    const bool on = editor_.SwitchOption(option);
    if (!on && table) CloseTableWindow(*table);
    UpdateDataMenu();
}

// A code of a later version shows as the last shape of the menu.
void TMainForm::UpdateEarthPressureMenu() {
    const bool generating = Project().GeneratePY != 0;
    actions_["EarthTriangular"]->setEnabled(generating);
    actions_["EarthTrapezoidal"]->setEnabled(generating);
    const EarthPressureMode choice = editor_.SettleEarthPressure();
    const char* names[] = {"EarthUser", "EarthTriangular", "EarthTrapezoidal"};
    actions_[QLatin1String(names[std::clamp(static_cast<int>(choice), 1, 3) - 1])]->setChecked(true);
}

void TMainForm::ChooseEarthPressure(EarthPressureMode mode) {
    editor_.ChooseEarthPressure(mode);
    ShowEarthPressureFields();
    UpdateDataMenu();
}

// The wall-configuration window enables the fields of a generated pressure.
void TMainForm::ShowEarthPressureFields() {
    if (QMdiSubWindow* window = children_.value(QStringLiteral("WallConfiguration")))
        static_cast<TWallConfigurationForm*>(window->widget())->UpdateEarthPressureFields();
}

void TMainForm::GeneratePYClick() {
    editor_.SwitchGeneratePY();
    if (!Project().GeneratePY) ShowEarthPressureFields();
    UpdateEarthPressureMenu();
    UpdateDataMenu();
}

void TMainForm::SetUnits(UnitSystem system) {
    if (!CommitEdits() || !editor_.SetUnits(system)) return;
    for (QMdiSubWindow* window : children_)
        if (auto* form = window ? qobject_cast<TDataForm*>(window->widget()) : nullptr) form->ShowValues();
}

void TMainForm::LongTermClick() {
    editor_.SwitchLongTerm();
    UpdateDataMenu();
}

}  // namespace korvex::app
