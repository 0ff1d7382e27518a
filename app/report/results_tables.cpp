/*
 * Turns problem outcomes into the results tables of the calculation report. For each problem it
 * makes a solution table and a table of largest and smallest values, plus a tieback table when the
 * problem has tiebacks. A run of several problems gets envelope tables built from EnvelopePeaks
 * and from each tieback number's force of the largest magnitude. Every caption goes through
 * Titled, so a non-empty title leads it. In envelope tables, a peak's problem index must be a
 * position in the outcomes passed in, because that position is used to look up the problem's name.
 */
#include "report/results_tables.h"

#include "report/report_numbers.h"

#include <cmath>
#include <map>

namespace korvex::app {
namespace {

// Adds the unit in parentheses: "Depth" with "in" gives "Depth (in)".
QString InUnits(const QString& text, const QString& unit) { return text + QStringLiteral(" (") + unit + QLatin1Char(')'); }

// The row label of each quantity, with its unit. The trailing empty return is only reached for a
// value outside the three enumerators.
QString QuantityName(TResultQuantity q, const TResultUnits& u) {
    switch (q) {
    case TResultQuantity::Deflection: return InUnits(QStringLiteral("Deflection"), u.Length);
    case TResultQuantity::Moment: return InUnits(QStringLiteral("Bending Moment"), u.Moment());
    case TResultQuantity::Shear: return InUnits(QStringLiteral("Shear"), u.Force);
    }
    return {};
}

// An empty name leaves the caption alone; "Stage 2" with "Solution" gives "Stage 2: Solution".
QString Titled(const QString& name, const QString& caption) {
    return name.isEmpty() ? caption : name + QStringLiteral(": ") + caption;
}


// Columns of a peak: its value, and its depth; with `problems` also the
// problem it belongs to.
QStringList PeakCells(const TPeak& peak, const std::vector<TProblemOutcome>* problems) {
    // Gives two cells, or three when problems is given. at() throws when peak.Problem is not a
    // position in problems.
    QStringList cells{ReportNumber(peak.Value), ReportNumber(peak.Depth)};
    if (problems) cells << problems->at(static_cast<std::size_t>(peak.Problem)).Name;
    return cells;
}

// Without problems the table has 5 columns (label, then value and depth for each side). With
// problems it has 7, because each side also gets a problem column. Rows follow kResultQuantities:
// deflection, moment, shear.
TReportTable PeakTable(const QString& caption, const TPeaks& peaks, const TResultUnits& u,
                       const std::vector<TProblemOutcome>* problems) {
    TReportTable table;
    table.Caption = caption;
    const QString depth = InUnits(QStringLiteral("Depth"), u.Length);
    for (const QString& side : {QStringLiteral("Largest"), QStringLiteral("Smallest")}) {
        table.Header.push_back({side});
        table.Header.push_back({depth});
        if (problems) table.Header.push_back({QStringLiteral("Problem")});
    }
    // The label column is inserted after the loop so that it comes first. Its empty header list
    // adds no header line.
    table.Header.insert(table.Header.begin(), QStringList());
    for (TResultQuantity q : kResultQuantities) {
        const TPeakPair& pair = PeaksOf(peaks, q);
        table.Rows.push_back(QStringList{QuantityName(q, u)} + PeakCells(pair.Largest, problems) +
                             PeakCells(pair.Smallest, problems));
    }
    return table;
}

TReportTable TiebackTable(const QString& caption, const TResultUnits& u, bool withProblem) {
    TReportTable table;
    table.Caption = caption;
    // The force column's header has two lines. The layout aligns header lines at their foot, so
    // the one-line headers sit level with "negative: tension".
    table.Header = {{QStringLiteral("Tieback")}, {InUnits(QStringLiteral("Depth"), u.Length)},
                    {InUnits(QStringLiteral("Force per Tieback"), u.Force), QStringLiteral("negative: tension")}};
    // With the problem column, every row must append the problem's name to stay as wide as the
    // header.
    if (withProblem) table.Header.push_back({QStringLiteral("Problem")});
    return table;
}

// The depth as the data gave it, and where the tieback acts when that is
// another station's depth.
QString TiebackDepth(const TReportTieback& tieback) {
    const QString given = ReportNumber(tieback.Depth);
    const QString acting = ReportNumber(tieback.ActingDepth);
    // The two depths are compared after formatting, so depths that format alike print once. A
    // depth of 10 acting at 12 prints "10, acting at 12".
    return acting == given ? given : given + QStringLiteral(", acting at ") + acting;
}

QStringList TiebackCells(const TReportTieback& tieback) {
    return {QString::number(tieback.Number), TiebackDepth(tieback), ReportNumber(tieback.Force)};
}

}  // namespace

// One row for iterations, one for closure, then one "Warning" row per warning in report order.
// Iterations print as -1 for a problem without results.
TReportTable SolutionTable(const TProblemOutcome& outcome) {
    const TProblemFacts& facts = outcome.Facts;
    std::vector<std::pair<QString, QString>> rows{
        {QStringLiteral("Iterations"), QString::number(facts.Iterations)},
        {QStringLiteral("Deflections Closed within the Tolerance"), facts.Closed() ? QStringLiteral("Yes")
                                                                                   : QStringLiteral("No")}};
    for (const QString& warning : facts.Warnings) rows.push_back({QStringLiteral("Warning"), warning});
    return ValueTable(Titled(outcome.Name, QStringLiteral("Solution")), rows);
}

std::vector<TReportTable> ValueTables(const TProblemOutcome& outcome, UnitSystem units, const QString& title) {
    const TResultUnits u = ResultUnits(units);
    std::vector<TReportTable> tables{
        PeakTable(Titled(title, QStringLiteral("Largest and Smallest Values")), outcome.Peaks, u, nullptr)};
    // A problem without tiebacks gives only the peak table.
    if (outcome.Tiebacks.empty()) return tables;
    TReportTable tiebacks = TiebackTable(Titled(title, QStringLiteral("Tieback Forces")), u, false);
    for (const TReportTieback& tieback : outcome.Tiebacks) tiebacks.Rows.push_back(TiebackCells(tieback));
    tables.push_back(tiebacks);
    return tables;
}

std::vector<TReportTable> EnvelopeTables(const std::vector<TProblemOutcome>& outcomes, UnitSystem units,
                                         const QString& title) {
    const TResultUnits u = ResultUnits(units);
    std::vector<TPeaks> peaks;
    // Peaks are kept in outcome order so that the problem index EnvelopePeaks reports is also the
    // position in outcomes.
    for (const TProblemOutcome& outcome : outcomes) peaks.push_back(outcome.Peaks);
    std::vector<TReportTable> tables{
        PeakTable(Titled(title, QStringLiteral("Largest and Smallest Values")), EnvelopePeaks(peaks), u, &outcomes)};
    // Tiebacks are numbered within each problem; a number names the same
    // row of anchors in every problem that has it.
    std::map<int, std::pair<TReportTieback, int>> strongest;
    for (std::size_t k = 0; k < outcomes.size(); ++k)
        for (const TReportTieback& tieback : outcomes[k].Tiebacks) {
            // The first problem seen fills the entry. A later one replaces it only with a strictly
            // larger magnitude, so a tie keeps the earlier problem. Forces of -30 in problem 0 and
            // 25 in problem 1 keep -30, sign and all.
            auto [entry, fresh] = strongest.try_emplace(tieback.Number, tieback, static_cast<int>(k));
            if (!fresh && std::fabs(tieback.Force) > std::fabs(entry->second.first.Force))
                entry->second = {tieback, static_cast<int>(k)};
        }
    // No problem has tiebacks, so only the envelope peak table is returned.
    if (strongest.empty()) return tables;
    TReportTable tiebacks = TiebackTable(Titled(title, QStringLiteral("Tieback Forces of the Largest Magnitude")), u, true);
    for (const auto& [number, found] : strongest)
        tiebacks.Rows.push_back(TiebackCells(found.first) << outcomes[static_cast<std::size_t>(found.second)].Name);
    tables.push_back(tiebacks);
    return tables;
}

}  // namespace korvex::app
