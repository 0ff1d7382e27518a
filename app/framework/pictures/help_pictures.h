// The catalogue of explanatory pictures by name. Tables name their help
// picture (TGridTable::HelpPicture); the data windows ask for theirs here.
#pragma once

#include "framework/pictures/sketch_widget.h"

#include <QStringList>

namespace korvex::app {

// Every picture name the catalogue knows.
QStringList HelpPictureNames();

// The picture's drawing; an empty sketch for an unknown name.
TSketch HelpSketch(const QString& name);

// A widget showing the named picture, its object name the picture's name;
// null when there is no such picture (an empty name included), so the
// window then shows none.
TSketchWidget* CreateHelpPicture(const QString& name, QWidget* parent = nullptr);

}  // namespace korvex::app
