/*
 * Scans a run's report for its tieback tables. A line naming the program version opens a new
 * problem and ends any table, and the tieback header opens one. Each later line is tried as a
 * six-word row, else as a note of the depth where a tieback acts, until the next problem begins.
 */
#include "graphics/tieback_report.h"

#include "framework/number_text.h"

#include <QFile>
#include <QRegularExpression>
#include <optional>
#include <QStringList>

namespace korvex::app {
namespace {

// A tieback row: number, station, depth, horizontal force per station,
// force per station and force per tieback.
constexpr int kRowWords = 6;
constexpr int kDepthWord = 2, kForceWord = 5;

bool StartsProblem(QByteArrayView line) { return line.contains("KORVEX for Windows, Version"); }

bool StartsTiebacks(QByteArrayView line) { return line.startsWith("     TIE BACK RESULTS"); }

std::optional<TReportTieback> TiebackRow(const QString& line) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = line.split(blanks, Qt::SkipEmptyParts);
    if (words.size() != kRowWords) return std::nullopt;
    const auto number = ParseInt32(words[0], QLatin1Char('.'));
    const auto station = ParseInt32(words[1], QLatin1Char('.'));
    const auto depth = ParseReal(words[kDepthWord], QLatin1Char('.'));
    const auto force = ParseReal(words[kForceWord], QLatin1Char('.'));
    if (!number || !station || !depth || !force) return std::nullopt;
    // Both depths start as the given one, and a later acting-depth line for the same number
    // overrides ActingDepth. The station must parse for the line to count as a row.
    return TReportTieback{*number, *depth, *depth, *force};
}

// "TIEBACK  1 ACTS AT STATION    8, X = 0.160E+01  M (DEPTH GIVEN ...)", written
// below the rows for a tieback whose depth lies between stations.
void TakeActingDepth(const QString& line, std::vector<TReportTieback>& tiebacks) {
    // The station may be negative; the X value is taken as written and parsed as a real, so
    // 0.160E+01 gives 1.6.
    static const QRegularExpression acting(QStringLiteral("^\\s*TIEBACK\\s+(\\d+) ACTS AT STATION\\s+-?\\d+, X =\\s*(\\S+)"));
    const QRegularExpressionMatch match = acting.match(line);
    if (!match.hasMatch()) return;
    const auto number = ParseInt32(match.captured(1), QLatin1Char('.'));
    const auto depth = ParseReal(match.captured(2), QLatin1Char('.'));
    // Every tieback of the problem with that number takes the depth; a note whose number matches
    // none changes nothing.
    for (TReportTieback& tieback : tiebacks)
        if (number && depth && tieback.Number == *number) tieback.ActingDepth = *depth;
}

}  // namespace

std::vector<std::vector<TReportTieback>> ReadTiebackResults(const QString& reportFileName) {
    std::vector<std::vector<TReportTieback>> problems;
    QFile file(reportFileName);
    if (!file.open(QIODevice::ReadOnly)) return problems;
    const QByteArray text = file.readAll();
    bool inTiebacks = false;
    // A last line without a newline ends at the text's end; start then passes the size and the
    // loop stops.
    for (qsizetype start = 0, end = 0; start < text.size(); start = end + 1) {
        end = text.indexOf('\n', start);
        if (end < 0) end = text.size();
        const QByteArrayView line(text.constData() + start, end - start);
        // A tieback header before the first problem line is ignored, as there is no entry yet to
        // fill.
        if (StartsProblem(line)) {
            problems.emplace_back();
            inTiebacks = false;
        } else if (StartsTiebacks(line) && !problems.empty()) {
            inTiebacks = true;
        } else if (inTiebacks) {
            const QString text = QString::fromLatin1(line);
            if (const auto row = TiebackRow(text))
                problems.back().push_back(*row);
            else
                TakeActingDepth(text, problems.back());
        }
    }
    return problems;
}

}  // namespace korvex::app
