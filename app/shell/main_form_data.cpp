// The child windows of the main window: data windows and table editors,
// each shown at most once, and the commit of a data window's values when it
// stops being active.
#include "framework/widgets/table_form.h"
#include "framework/widgets/window_fit.h"
#include "project/program_data.h"
#include "shell/data_forms.h"
#include "shell/main_form.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace korvex::app {
namespace {

QString TableKey(const TGridTable& table) { return QStringLiteral("Table%1").arg(quintptr(&table)); }

// Windows that draw (the profile, the 3-D view) ask for little room of their
// own; they open over two thirds of the work area.
QSize DrawingWindowSize(const QMdiArea& area) { return {area.width() * 2 / 3, area.height() * 3 / 4}; }

}  // namespace

void TMainForm::ShowChild(const QString& key, const std::function<QWidget*()>& create, TChildSize size) {
    if (QMdiSubWindow* existing = children_.value(key)) {
        if (existing->isMinimized()) existing->showNormal();
        mdi_->setActiveSubWindow(existing);
        return;
    }
    QWidget* widget = create();
    if (!widget) return;
    widget->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* window = mdi_->addSubWindow(widget);
    window->setAttribute(Qt::WA_DeleteOnClose);
    children_.insert(key, window);
    switch (size) {
    case TChildSize::Natural:
        window->show();
        FitWindowToContents(*widget);
        break;
    case TChildSize::Drawing:
        window->resize(DrawingWindowSize(*mdi_));
        window->show();
        break;
    case TChildSize::Maximised: window->showMaximized(); break;
    }
    mdi_->setActiveSubWindow(window);
}

void TMainForm::ShowDataForm(const QString& key, const std::function<TDataForm*()>& create) {
    ShowChild(key, [&]() -> QWidget* {
        TDataForm* form = create();
        connect(form, &TDataForm::rejected, this, [this](const QString& text) { prompts_->Information(text); });
        form->ShowValues();
        return form;
    });
}

void TMainForm::ShowTable(TGridTable& table) {
    if (factories_.table) ShowChild(TableKey(table), [&] { return factories_.table(table, nullptr); });
}

void TMainForm::CloseTableWindow(TGridTable& table) {
    if (QMdiSubWindow* window = children_.value(TableKey(table))) window->close();
}

TDataForm::TOpenTable TMainForm::TableOpener() {
    if (!factories_.table) return {};
    return [this](TGridTable& table) { ShowTable(table); };
}

// Every command that saves, runs, closes, switches stage or starts another
// project first takes what is being typed: the active data window's values
// and the cell being edited in every table window. A refused entry stops
// the command, its window in front with the message shown.
bool TMainForm::CommitEdits() {
    if (!CommitActiveDataForm()) return false;
    for (QMdiSubWindow* window : mdi_->subWindowList()) {
        auto* table = qobject_cast<TTableForm*>(window->widget());
        if (table && !table->ValidateCell()) {
            mdi_->setActiveSubWindow(window);
            return false;
        }
    }
    return true;
}

// Cascading keeps the data and table windows at the size their content
// needs, inside the work area.
void TMainForm::CascadeChildren() {
    mdi_->cascadeSubWindows();
    for (QMdiSubWindow* window : mdi_->subWindowList())
        if (qobject_cast<TDataForm*>(window->widget()) || qobject_cast<TTableForm*>(window->widget()))
            FitWindowToContents(*window->widget());
}

// The active data window writes its values; false when an entry of it does
// not validate, the window then staying in front.
bool TMainForm::CommitActiveDataForm() {
    QMdiSubWindow* active = mdi_->activeSubWindow();
    auto* form = active ? qobject_cast<TDataForm*>(active->widget()) : nullptr;
    return !form || form->Commit();
}

// The data window that stops being active writes its values; one whose
// entry does not validate comes back to the front. The one that becomes
// active shows the project's current values.
void TMainForm::ActiveChildChanged(QMdiSubWindow* now) {
    QMdiSubWindow* before = lastActive_;
    lastActive_ = now;
    if (restoringActive_ || !now || before == now) return;
    auto* left = before ? qobject_cast<TDataForm*>(before->widget()) : nullptr;
    if (left && !left->Commit()) {
        restoringActive_ = true;
        mdi_->setActiveSubWindow(before);
        restoringActive_ = false;
        return;
    }
    if (auto* form = qobject_cast<TDataForm*>(now->widget())) form->ShowValues();
}

// Every child window closes; one that refuses (an entry that does not
// validate) is closed all the same, as the project it shows goes away.
void TMainForm::CloseChildWindows() {
    for (QMdiSubWindow* window : mdi_->subWindowList())
        if (!window->close()) delete window;
    children_.clear();
}

// The data windows and table editors close, writing their values; the
// drawing windows stay.
void TMainForm::CloseDataWindows() {
    for (auto child = children_.begin(); child != children_.end();) {
        QMdiSubWindow* window = child.value();
        const bool data = window && (qobject_cast<TDataForm*>(window->widget()) ||
                                     child.key().startsWith(QLatin1String("Table")));
        if (data && !window->close()) delete window;
        child = data ? children_.erase(child) : std::next(child);
    }
}

void TMainForm::TitleClick() {
    ShowDataForm(QStringLiteral("Title"), [this] { return new TTitleForm(Project()); });
}

void TMainForm::WallPropertiesClick() {
    ShowDataForm(QStringLiteral("WallProperties"),
                 [this] { return new TWallPropertiesForm(Project(), TableOpener()); });
}

void TMainForm::WallConfigurationClick() {
    ShowDataForm(QStringLiteral("WallConfiguration"), [this] { return new TWallConfigurationForm(Project()); });
}

void TMainForm::LoadsClick() {
    ShowDataForm(QStringLiteral("Loads"), [this] {
        auto* form = new TOptionTableForm(Project(), TableOpener(), &TProgramData::UseLoads,
                                          QStringLiteral("Apply &Concentrated Loads"),
                                          QStringLiteral("&Edit Concentrated Loads"), editor_.Tables().Loads());
        form->setWindowTitle(QStringLiteral("Concentrated Loads"));
        connect(form, &TOptionTableForm::optionCleared, this, &TMainForm::CloseTableWindow);
        return form;
    });
}

void TMainForm::SpringsClick() {
    ShowDataForm(QStringLiteral("Springs"), [this] {
        auto* form = new TOptionTableForm(Project(), TableOpener(), &TProgramData::UseSprings,
                                          QStringLiteral("&Lateral and Rotational Springs"),
                                          QStringLiteral("&Edit Spring Stiffness"), editor_.Tables().Springs());
        form->setWindowTitle(QStringLiteral("Lateral & Rotational Springs"));
        connect(form, &TOptionTableForm::optionCleared, this, &TMainForm::CloseTableWindow);
        return form;
    });
}

void TMainForm::TiebackClick() {
    ShowDataForm(QStringLiteral("Tieback"), [this] {
        auto* form = new TTableButtonForm(Project(), TableOpener(), QStringLiteral("&Enter Tieback data"),
                                          editor_.Tables().Tiebacks());
        form->setWindowTitle(QStringLiteral("Tieback (Ground Anchor)"));
        return form;
    });
}

void TMainForm::SurchargeClick() {
    ShowDataForm(QStringLiteral("Surcharge"), [this] {
        auto* form = new TTableButtonForm(Project(), TableOpener(), QStringLiteral("&Edit Surcharge Loads"),
                                          editor_.Tables().Surcharges());
        form->setWindowTitle(QStringLiteral("Additional Surcharge"));
        return form;
    });
}

void TMainForm::OptionsClick() {
    ShowDataForm(QStringLiteral("Options"), [this] { return new TOptionsForm(Project(), EditorPath); });
}

}  // namespace korvex::app
