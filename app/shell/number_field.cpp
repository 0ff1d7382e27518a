#include "shell/number_field.h"

namespace korvex::app {

TNumberField::TNumberField(const QString& caption, const QString& unitToken, const TFieldRange& range,
                           QWidget* parent)
    : TDataEdit(parent) {
    SetIntegerOnly(range.integer);
    SetMinVal(range.min);
    SetMaxVal(range.max);
    SetCaption(caption);
    SetUnitsString(unitToken);
    shownText_ = text();
}

void TNumberField::SetValue(long double value) {
    shownValue_ = value;
    shownText_ = rules_.Display(value);
    setText(shownText_);
}

void TNumberField::focusOutEvent(QFocusEvent* event) {
    if (Edited())
        TDataEdit::focusOutEvent(event);
    else
        QLineEdit::focusOutEvent(event);
}

// The message starts with the field's label, so that the user knows which
// field to correct: "Increments (nodes):" and then the reason.
void TNumberField::ShowRejection(const QString& message) {
    QString field = rules_.LabelText();
    field.remove(QLatin1Char('&'));
    QString reason = message;
    reason.replace(u'\r', u'\n');
    emit rejected(field + QStringLiteral(":\n") + reason);
    if (isVisible()) setFocus(Qt::OtherFocusReason);
}

}  // namespace korvex::app
