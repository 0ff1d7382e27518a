// TNumberField: the numeric entry of the data windows. It is the framework's
// numeric edit: the text is evaluated and checked against the range when the
// user leaves the field (Tab, Enter, a click elsewhere), an operator typed
// over the selected value extends it, and the attached label shows the
// caption with the unit label and greys with the field. A refused entry is
// not shown here but handed on (rejected) with the field named, so that the
// window's owner tells the user.
#pragma once

#include "framework/widgets/data_edit.h"

#include <limits>

namespace korvex::app {

struct TFieldRange {
    long double min = -std::numeric_limits<long double>::max();
    long double max = std::numeric_limits<long double>::max();
    bool integer = false;
};

class TNumberField : public TDataEdit {
    Q_OBJECT

public:
    TNumberField(const QString& caption, const QString& unitToken, const TFieldRange& range,
                 QWidget* parent = nullptr);

    // Shows the value as the project holds it, also outside the range: the
    // field never shows a value the project does not hold.
    void SetValue(long double value);
    // Whether the text differs from the value last shown.
    bool Edited() const { return text() != shownText_; }
    // The value shown, exactly, while the field is not edited; otherwise
    // the value of the entry, which Validate() must have accepted.
    long double Value() const { return Edited() ? Number() : shownValue_; }

signals:
    void rejected(const QString& message);

protected:
    void ShowRejection(const QString& message) override;
    // Only an entry is checked on leaving: a field left as shown holds the
    // project's value, also one outside the field's range.
    void focusOutEvent(QFocusEvent* event) override;

private:
    long double shownValue_ = 0;
    QString shownText_;
};

}  // namespace korvex::app
