/*
 * Shows the user prompts as Qt message boxes and file dialogs, parented to the given widget and
 * titled with the application's name. A file filter comes as one string of display names and their
 * patterns, separated by '|'. DialogFilters keeps the names for the dialog, and FilterSuffix takes
 * the default extension from the first pattern. The open and save dialogs report the filter the
 * user left selected as its index among those names. Opening a document is handed to the desktop's
 * program for its type.
 */
#include "shell/dialog_prompts.h"

#include "shell/desktop_document.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace korvex::app {

QStringList DialogFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList names;
    // Even parts are the names and odd parts their patterns: "A (*.x)|*.x|B (*.y)|*.y" splits into
    // parts 0 to 3, and parts 0 and 2 are kept. A string with no '|' yields itself as its one
    // name.
    for (qsizetype i = 0; i < parts.size(); i += 2) names << parts[i];
    return names;
}

QString FilterSuffix(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    // value(1) gives an empty pattern when there is no second part. For "*.csv" the suffix is
    // "csv"; a pattern that does not begin "*." gives none.
    const QString pattern = parts.value(1);
    return pattern.startsWith(QLatin1String("*.")) ? pattern.mid(2) : QString();
}

void TDialogPrompts::Information(const QString& text) {
    QMessageBox::information(parent_, QApplication::applicationName(), text);
}

void TDialogPrompts::Warning(const QString& text) {
    QMessageBox::warning(parent_, QApplication::applicationName(), text);
}

TAnswer TDialogPrompts::Confirm(const QString& text, bool withCancel) {
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel) buttons |= QMessageBox::Cancel;
    switch (QMessageBox::question(parent_, QApplication::applicationName(), text, buttons)) {
    case QMessageBox::Yes: return TAnswer::Yes;
    case QMessageBox::No: return TAnswer::No;
    // Any other result, such as a box closed without an answer, counts as Cancel only when Cancel
    // was offered, and as No otherwise.
    default: return withCancel ? TAnswer::Cancel : TAnswer::No;
    }
}

std::optional<TOpenChoice> TDialogPrompts::OpenFileName(const QString& filter) {
    QFileDialog dialog(parent_);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(DialogFilters(filter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // A name that is not among the filters gives -1, which is taken as 0, the first filter.
    const int index = static_cast<int>(DialogFilters(filter).indexOf(dialog.selectedNameFilter()));
    return TOpenChoice{dialog.selectedFiles().first(), std::max(index, 0)};
}

std::optional<QString> TDialogPrompts::SaveFileName(const QString& title, const QString& proposal,
                                                    const QString& filter) {
    // Starts on the first filter and drops the index of the filter the user chose.
    const std::optional<TSaveChoice> choice = SaveFileChoice(title, proposal, filter, 0);
    if (!choice) return std::nullopt;
    return choice->fileName;
}

std::optional<TSaveChoice> TDialogPrompts::SaveFileChoice(const QString& title, const QString& proposal,
                                                          const QString& filter, int filterIndex) {
    QFileDialog dialog(parent_, title, proposal);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filters = DialogFilters(filter);
    dialog.setNameFilters(filters);
    // value() gives an empty name for an index out of range instead of failing.
    dialog.selectNameFilter(filters.value(filterIndex));
    // The suffix always comes from the first filter's pattern, whichever filter is selected.
    dialog.setDefaultSuffix(FilterSuffix(filter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return TSaveChoice{dialog.selectedFiles().first(), std::max(0, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())))};
}

bool TDialogPrompts::OpenDocument(const QString& fileName) { return OpenWithDesktopProgram(fileName); }

}  // namespace korvex::app
