// The option switches of the main window's Options menu.
#include "project/program_data.h"
#include "shell/data_forms.h"
#include "shell/main_form.h"

#include <QMdiSubWindow>

namespace korvex::app {

using korvex::shared::EarthPressureMode;

// Switching an option off closes its table's editor; the rows stay in the
// table until the project is saved.
void TMainForm::SwitchOption(bool TProgramData::*option, TGridTable* table) {
    bool& on = (*project_).*option;
    on = !on;
    project_->MarkModified();
    if (!on && table) CloseTableWindow(*table);
    UpdateDataMenu();
}

void TMainForm::UpdateEarthPressureMenu() {
    TProgramData& p = *project_;
    const bool generating = p.GeneratePY != 0;
    actions_["EarthTriangular"]->setEnabled(generating);
    actions_["EarthTrapezoidal"]->setEnabled(generating);
    if (!generating) {
        p.EarthPressure = EarthPressureMode::UserSpecified;
        p.UseSurcharge = false;
    }
    if (p.EarthPressure == EarthPressureMode::None) p.EarthPressure = EarthPressureMode::UserSpecified;
    // A code of a later version shows as the last shape of the menu.
    const char* names[] = {"EarthUser", "EarthTriangular", "EarthTrapezoidal"};
    actions_[QLatin1String(names[std::clamp(static_cast<int>(p.EarthPressure), 1, 3) - 1])]->setChecked(true);
}

void TMainForm::ChooseEarthPressure(EarthPressureMode mode) {
    TProgramData& p = *project_;
    p.EarthPressure = mode;
    if (p.UserEarthPressure()) p.UseSurcharge = false;
    p.MarkModified();
    if (QMdiSubWindow* window = children_.value(QStringLiteral("WallConfiguration")))
        static_cast<TWallConfigurationForm*>(window->widget())->UpdateEarthPressureFields();
    UpdateDataMenu();
}

void TMainForm::GeneratePYClick() {
    TProgramData& p = *project_;
    p.GeneratePY = p.GeneratePY ? 0 : 1;
    p.MarkModified();
    if (!p.GeneratePY) {
        ChooseEarthPressure(EarthPressureMode::UserSpecified);
        p.UseTiebacks = false;
        p.UseExtPY = true;
    }
    UpdateEarthPressureMenu();
    UpdateDataMenu();
}

void TMainForm::SetUnits(UnitSystem system) {
    if (!CommitEdits() || system == project_->Units) return;
    project_->SetUnits(system);
    project_->MarkModified();
    for (QMdiSubWindow* window : children_)
        if (auto* form = window ? qobject_cast<TDataForm*>(window->widget()) : nullptr) form->ShowValues();
}

void TMainForm::LongTermClick() {
    project_->LongTerm = !project_->LongTerm;
    project_->MarkModified();
    UpdateDataMenu();
}

}  // namespace korvex::app
