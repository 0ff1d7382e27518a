// The document date of a PDF made while SOURCE_DATE_EPOCH is set: that
// instant in UTC in place of the clock's, as the engine's report takes it,
// so that a calculation report made again of the same run is the same
// byte for byte. The date is written in the length of the one it replaces,
// so that the offsets of the document's objects stay right.
#pragma once

#include <QByteArray>

namespace korvex::app {

QByteArray WithReproducibleDates(QByteArray pdf);

}  // namespace korvex::app
