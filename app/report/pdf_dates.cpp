/*
 * Puts the SOURCE_DATE_EPOCH instant into the first /CreationDate of a PDF, byte for byte in
 * place. It does so only when the variable parses as an integer, the key and its closing
 * parenthesis are found, and the new date has the old one's length.
 */
#include "report/pdf_dates.h"

#include <QDateTime>
#include <optional>

namespace korvex::app {
namespace {

const QByteArray kDateKey = "/CreationDate (";

std::optional<qint64> SourceDateEpoch() {
    bool ok = false;
    const qint64 seconds = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    // An unset or non-numeric variable fails the parse and yields no epoch, which leaves the PDF
    // untouched.
    return ok ? std::optional<qint64>(seconds) : std::nullopt;
}

// "D:YYYYMMDDHHmmSSZ", or with the zone written out as "+00'00'" where the
// date replaced had one.
QByteArray UtcDate(qint64 seconds, qsizetype length) {
    const QByteArray stamp =
        "D:" + QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    // "D:" plus 14 digits is 16 bytes. An old date of 17 bytes is taken to end in 'Z'; any other
    // length gets the 23-byte "+00'00'" form.
    return length == stamp.size() + 1 ? stamp + 'Z' : stamp + "+00'00'";
}

}  // namespace

QByteArray WithReproducibleDates(QByteArray pdf) {
    const std::optional<qint64> epoch = SourceDateEpoch();
    const qsizetype key = pdf.indexOf(kDateKey);
    if (!epoch || key < 0) return pdf;
    const qsizetype start = key + kDateKey.size();
    const qsizetype end = pdf.indexOf(')', start);
    if (end < 0) return pdf;
    const QByteArray date = UtcDate(*epoch, end - start);
    // A date of another length is not written, so the file's byte count never changes.
    if (date.size() == end - start) pdf.replace(start, date.size(), date);
    return pdf;
}

}  // namespace korvex::app
