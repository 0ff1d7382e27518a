/*
 * Builds the Graph Caption dialog, filled with the given title and with Top or Bottom checked from
 * onTop; the caller runs it and then reads Title and TitleOnTop.
 */
#include "graphics/widgets/graph_caption_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korvex::app {

TfrmGraphCaption::TfrmGraphCaption(const QString& title, bool onTop, QWidget* parent)
    : QDialog(parent), edtCaption(new QLineEdit(title)), rbTop(new QRadioButton(QStringLiteral("Top"))),
      rbBottom(new QRadioButton(QStringLiteral("Bottom"))) {
    setWindowTitle(QStringLiteral("Graph Caption"));
    edtCaption->setObjectName(QStringLiteral("edtCaption"));
    rbTop->setObjectName(QStringLiteral("rbTop"));
    rbBottom->setObjectName(QStringLiteral("rbBottom"));
    (onTop ? rbTop : rbBottom)->setChecked(true);

    auto* location = new QGroupBox(QStringLiteral("Caption Location"));
    // Both radio buttons sit in one group box, so Qt's auto-exclusivity keeps exactly one of them
    // checked.
    auto* choices = new QHBoxLayout(location);
    choices->addWidget(rbTop);
    choices->addWidget(rbBottom);
    auto* btnOK = new QPushButton(QStringLiteral("&OK"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // OK is the default button, so Enter in the caption edit accepts the dialog.
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Enter Graph Caption")));
    layout->addWidget(edtCaption);
    layout->addWidget(location);
    layout->addWidget(btnOK, 0, Qt::AlignHCenter);
    // A fixed client area of 365 x 127, or larger where the font needs it.
    setFixedSize(sizeHint().expandedTo(QSize(365, 127)));
}

QString TfrmGraphCaption::Title() const { return edtCaption->text(); }

// Bottom is the only other choice, so an unchecked Top means the caption goes below.
bool TfrmGraphCaption::TitleOnTop() const { return rbTop->isChecked(); }

}  // namespace korvex::app
