#include "report/run_facts.h"

#include <QRegularExpression>

namespace korvex::app {
namespace {

bool IsBanner(const QString& line) { return line.contains(QLatin1String("KORVEX for Windows, Version")); }

// A problem's text starts with the row of "=" two lines above the program's
// name; anything before it (the empty lines between problems) stays with
// the problem before.
int ProblemStart(const QStringList& lines, int banner) {
    for (int i = banner - 1; i >= std::max(0, banner - 3); --i)
        if (lines[i].trimmed().startsWith(QLatin1Char('='))) return i;
    return banner;
}

QString Words(const QString& line) {
    static const QRegularExpression asterisks(QStringLiteral("\\*+"));
    return QString(line).remove(asterisks).simplified();
}

// "               Date:  November 14, 2023     Time:  22:13:20"
QString RunDate(const QString& line) {
    static const QRegularExpression date(QStringLiteral("Date:\\s+(.+?)\\s+Time:\\s+(\\S+)"));
    const QRegularExpressionMatch match = date.match(line);
    return match.hasMatch() ? match.captured(1) + QStringLiteral(", ") + match.captured(2) : QString();
}

void ReadProblemLine(const QString& line, TProblemFacts& problem) {
    if (line.startsWith(QLatin1String("     RESULTS -- ITERATION")))
        problem.Iterations = line.mid(25).trimmed().toInt();
    else if (line.startsWith(QLatin1String("     *****")))
        problem.Warnings << Words(line);
}

// The stop of the earth-pressure generation when a layer's subdivision
// overflows the layer table: a message of two lines, which ends the run as a
// data error does.
bool IsSubdivisionStop(const QString& line) {
    return line.startsWith(QLatin1String("     EXECUTION HAS BEEN TERMINATED"));
}

}  // namespace

bool IsDataError(const QString& line) {
    return line.startsWith(QLatin1String("     ERROR")) || line.startsWith(QLatin1String("     TOO MUCH DATA"));
}

bool TProblemFacts::Closed() const {
    for (const QString& warning : Warnings)
        if (warning.contains(QLatin1String("NOT CLOSED"))) return false;
    return true;
}

QStringList ReportLines(const QByteArray& reportText) {
    QStringList lines = QString::fromLatin1(reportText).split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

TRunFacts ReadRunFacts(const QStringList& lines) {
    TRunFacts run;
    std::vector<int> starts;
    for (int i = 0; i < lines.size(); ++i)
        if (IsBanner(lines[i])) starts.push_back(starts.empty() ? 0 : ProblemStart(lines, i));
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const int end = k + 1 < starts.size() ? starts[k + 1] : static_cast<int>(lines.size());
        TProblemFacts& problem = run.Problems.emplace_back();
        problem.Text = lines.mid(starts[k], end - starts[k]);
        for (const QString& line : problem.Text) ReadProblemLine(line, problem);
    }
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (run.RunDate.isEmpty()) run.RunDate = RunDate(line);
        if (IsDataError(line)) run.DataError = line.trimmed();
        if (IsSubdivisionStop(line) && i + 1 < lines.size())
            run.DataError = line.trimmed() + QLatin1Char(' ') + lines[i + 1].trimmed();
    }
    return run;
}

}  // namespace korvex::app
