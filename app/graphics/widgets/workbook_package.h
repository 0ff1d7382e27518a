// Touches up a workbook package (an .xlsx file is a zip archive of XML
// parts) after it was written: each member of a source package passes
// through an edit into the target, written beside the target and then put
// in its place, so that a failure leaves no half-written target.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace korvex::app {

// Returns the member's new content for its name and content.
using TMemberEdit = std::function<QByteArray(const QString& name, const QByteArray& content)>;

// Empty on success, else why the target could not be written.
QString EditPackage(const QString& source, const QString& target, const TMemberEdit& edit);

// A chart part with its legend framed in black and filled white; any other
// part as it is.
QByteArray WithFramedLegend(const QString& name, const QByteArray& content);

}  // namespace korvex::app
