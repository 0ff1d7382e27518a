/*
 * Builds the Save Attributes dialog: height and width edits in inches, a pixels-per-inch spin box,
 * a group of colour radio buttons, and OK and Cancel buttons wired to accept and reject. After the
 * dialog has run, PictureSize packs the three edits into a TPictureSize in its field order of
 * width, height and resolution.
 */
#include "graphics/widgets/format_dialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <climits>
#include <limits>

namespace korvex::app {
namespace {

// An inch edit with four decimals and a floor of 2 in, which the spin box holds entries to; the
// top is left at the largest double.
QDoubleSpinBox* InchEdit(const char* name, double inches) {
    auto* edit = new QDoubleSpinBox;
    edit->setObjectName(QString::fromLatin1(name));
    edit->setDecimals(4);
    edit->setRange(2, std::numeric_limits<double>::max());
    edit->setValue(inches);
    edit->setSuffix(QStringLiteral(" in"));
    return edit;
}

// The colour choices; the bitmap is written at the platform's depth
// whatever is chosen, as the choices are offered for information only.
QGroupBox* ColourChoices() {
    auto* group = new QGroupBox(QStringLiteral("Colors"));
    auto* layout = new QVBoxLayout(group);
    const char* const names[] = {"rbBW", "rb16", "rb256", "rbHigh", "rbTrue"};
    const QString texts[] = {QStringLiteral("Black and White"), QStringLiteral("16 Colors"), QStringLiteral("256 Colors"),
                             QStringLiteral("High Color (16 bit)"), QStringLiteral("True Color (24 bit)")};
    for (int i = 0; i < 5; ++i) {
        auto* choice = new QRadioButton(texts[i]);
        choice->setObjectName(QString::fromLatin1(names[i]));
        // The second choice, 16 Colors, starts checked; the radio buttons share the group box, so
        // checking one clears the others.
        choice->setChecked(i == 1);
        layout->addWidget(choice);
    }
    return group;
}

}  // namespace

TdlgFormat::TdlgFormat(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), deHeight(InchEdit("deHeight", 4)),
      deWidth(InchEdit("deWidth", 6)), dePPI(new QSpinBox) {
    setWindowTitle(QStringLiteral("Save Attributes"));
    dePPI->setObjectName(QStringLiteral("dePPI"));
    // At least 10 pixels per inch; with the 2 in floor, a picture is at least 20 pixels on a side.
    dePPI->setRange(10, INT_MAX);
    dePPI->setValue(72);

    auto* edits = new QFormLayout;
    edits->addRow(QStringLiteral("&Height (in)"), deHeight);
    edits->addRow(QStringLiteral("&Width (in)"), deWidth);
    edits->addRow(QStringLiteral("&Pixels Per Inch"), dePPI);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("btnOK"));
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(edits);
    layout->addWidget(ColourChoices());
    layout->addWidget(buttons);
}

// With the starting values this gives 6 in by 4 in at 72, which Pixels turns into 432 by 288.
TPictureSize TdlgFormat::PictureSize() const { return {deWidth->value(), deHeight->value(), dePPI->value()}; }

}  // namespace korvex::app
