/*
 * Builds the report's blocks in reading order with a composer used once. Compose runs the first
 * page, input, results, diagrams and appendix in that order, each appending to one vector that is
 * moved out at the end. Figure numbers count up across the whole report, so the order of Numbered
 * calls decides them. The contents table takes its page numbers from the caller and shows "000"
 * wherever a page is not given.
 */
#include "report/report_document.h"

#include "framework/unit_tokens.h"
#include "graphics/stage_analysis_note.h"
#include "korvex_shared.h"
#include "report/results_tables.h"

namespace korvex::app {
namespace {

// The index of each name here is what Section and the contents rows use, so the order must match
// the order in which Compose adds the sections.
const QStringList kSections{QStringLiteral("1 Input"), QStringLiteral("2 Results"), QStringLiteral("3 Diagrams"),
                            QStringLiteral("Appendix A: Report of the Analysis")};
constexpr int kProfilesPerPage = 2;

QString UnitSystemText(UnitSystem units) {
    if (units == UnitSystem::English) return QStringLiteral("English (lbs, in)");
    if (units == UnitSystem::SI) return QStringLiteral("SI (kN, m)");
    return QStringLiteral("Other consistent units (F, L)");
}

class TReportComposer {
public:
    explicit TReportComposer(const TReportContent& content) : c_(content) {}

    // Meant to be called once, because it moves the collected blocks out of the composer.
    std::vector<TReportBlock> Compose(const std::vector<int>& sectionPages);

private:
    int ProblemCount() const { return static_cast<int>(c_.Outcomes.size()); }
    bool Several() const { return ProblemCount() > 1; }
    void Add(TReportBlock block) { blocks_.push_back(std::move(block)); }
    void AddTables(const std::vector<TReportTable>& tables) {
        for (const TReportTable& table : tables) Add(table);
    }
    void Section(int index) {
        // Every section after the first starts on a new page.
        if (index > 0) Add(TPageBreak{});
        Add(THeading{1, kSections[index]});
    }
    void Part(const QString& number, const QString& name) { Add(THeading{2, number + QLatin1Char(' ') + name}); }

    void FirstPage(const std::vector<int>& sectionPages);
    void Input();
    void Results();
    void Diagrams();
    void Appendix();
    TFigure Numbered(TFigureKind kind, const QString& caption, int problem = 0) {
        // With the earth-pressure graph present, the graphs become Figures 1 to 4 and the first
        // profile is Figure 5.
        return {kind, problem, QStringLiteral("Figure %1: ").arg(++figures_) + caption};
    }

    const TReportContent& c_;
    std::vector<TReportBlock> blocks_;
    int figures_ = 0;
};

std::vector<TReportBlock> TReportComposer::Compose(const std::vector<int>& sectionPages) {
    FirstPage(sectionPages);
    Input();
    Results();
    Diagrams();
    Appendix();
    return std::move(blocks_);
}

// The governing values come first, as the reviewer looks for them first:
// those of the one problem, or the envelope over the problems.
void TReportComposer::FirstPage(const std::vector<int>& sectionPages) {
    // Level 0 keeps the document title apart from the level-1 section headings whose pages feed
    // the contents.
    Add(THeading{0, QStringLiteral("Calculation Report")});
    Add(ValueTable(QStringLiteral("Project"), {{QStringLiteral("Title"), c_.Title},
                                                {QStringLiteral("Data File"), c_.File},
                                                {QStringLiteral("Unit System"), UnitSystemText(c_.Units)},
                                                {QStringLiteral("Analysis"), AnalysisName(c_.StageCount, c_.LongTerm)},
                                                {QStringLiteral("Date of the Run"), c_.RunDate},
                                                {QStringLiteral("Program"), QStringLiteral("KORVEX ") +
                                                                                QLatin1String(shared::kVersionText)}}));
    const QString governing = QStringLiteral("Governing Values");
    // With one problem its own values are shown; this reads front(), so Outcomes must hold at
    // least one entry.
    AddTables(Several() ? EnvelopeTables(c_.Outcomes, c_.Units, governing)
                        : ValueTables(c_.Outcomes.front(), c_.Units, governing));
    TReportTable contents;
    contents.Caption = QStringLiteral("Contents");
    contents.Header = {{QStringLiteral("Section")}, {QStringLiteral("Page")}};
    for (int i = 0; i < kSections.size(); ++i) {
        // A missing or zero page prints "000"; while sectionPages is empty, all four rows show it.
        const int page = i < static_cast<int>(sectionPages.size()) ? sectionPages[static_cast<std::size_t>(i)] : 0;
        contents.Rows.push_back({kSections[i], page > 0 ? QString::number(page) : QStringLiteral("000")});
    }
    Add(contents);
}

void TReportComposer::Input() {
    Section(0);
    const bool staged = c_.StageCount > 1;
    // Inputs and Outcomes are indexed together. For a staged project, at() throws
    // std::out_of_range if there are fewer outcomes than inputs.
    for (std::size_t k = 0; k < c_.Inputs.size(); ++k) {
        if (staged) Part(QStringLiteral("1.%1").arg(k + 1), c_.Outcomes.at(k).Name);
        AddTables(c_.Inputs[k]);
    }
}

void TReportComposer::Results() {
    Section(1);
    for (int k = 0; k < ProblemCount(); ++k) {
        const TProblemOutcome& outcome = c_.Outcomes[static_cast<std::size_t>(k)];
        // Parts are numbered from the problem index, and the envelope takes the next number: after
        // three problems it is 2.4.
        if (Several()) Part(QStringLiteral("2.%1").arg(k + 1), outcome.Name);
        Add(SolutionTable(outcome));
        AddTables(ValueTables(outcome, c_.Units, outcome.Name));
    }
    if (!Several()) return;
    Part(QStringLiteral("2.%1").arg(ProblemCount() + 1),
         c_.LongTerm ? QStringLiteral("Envelope of the Short-Term and Long-Term Problems")
                     : QStringLiteral("Envelope over the Stages"));
    // The stage note appears only for an envelope over stages, not over short-term and long-term
    // problems.
    if (!c_.LongTerm)
        Add(ValueTable(QStringLiteral("Envelope: Stages"), {{QStringLiteral("Note"), QLatin1String(kStageAnalysisNote)}}));
    AddTables(EnvelopeTables(c_.Outcomes, c_.Units, QStringLiteral("Envelope")));
}

// The result graphs show every problem on shared axes, each on a page of
// its own so that its peak values have room beside the curves; the
// soil-wall profile follows the stages, two to a page one above the other,
// in the landscape shape its window prints.
void TReportComposer::Diagrams() {
    Section(2);
    std::vector<std::pair<TFigureKind, QString>> graphs{
        {TFigureKind::Deflection, QStringLiteral("Deflection vs Depth")},
        {TFigureKind::Moment, QStringLiteral("Bending Moment vs Depth")},
        {TFigureKind::Shear, QStringLiteral("Shear vs Depth")}};
    if (c_.HasEarthPressure) graphs.push_back({TFigureKind::EarthPressure, QStringLiteral("Earth Pressure Distribution")});
    for (std::size_t i = 0; i < graphs.size(); ++i) {
        // Each graph after the first starts a new page; the first one follows the Diagrams heading
        // directly.
        if (i > 0) Add(TPageBreak{});
        Add(TFigureRow{{Numbered(graphs[i].first, graphs[i].second)}});
    }
    // A run without stages gets a single profile, drawn for problem 0, even when it has short-term
    // and long-term problems.
    const int profiles = c_.StageCount > 1 ? ProblemCount() : 1;
    for (int p = 0; p < profiles; ++p) {
        // A break comes before every second profile. With five stages, breaks fall before profiles
        // 0, 2 and 4, so the pages hold two, two and one.
        if (p % kProfilesPerPage == 0) Add(TPageBreak{});
        const QString& name = c_.Outcomes[static_cast<std::size_t>(p)].Name;
        const QString caption = profiles > 1 ? QStringLiteral("Soil-Wall Profile, ") + name : QStringLiteral("Soil-Wall Profile");
        // Each profile takes half the content height, so two fit one above the other.
        Add(TFigureRow{{Numbered(TFigureKind::Profile, caption, p)}, 1.0 / kProfilesPerPage});
    }
}

void TReportComposer::Appendix() {
    Section(3);
    for (int k = 0; k < ProblemCount(); ++k) {
        const TProblemOutcome& outcome = c_.Outcomes[static_cast<std::size_t>(k)];
        // The first listing follows the Appendix heading, which Section has already put on a new
        // page.
        if (k > 0) Add(TPageBreak{});
        if (Several()) Part(QStringLiteral("A.%1").arg(k + 1), outcome.Name);
        Add(TListing{outcome.Facts.Text});
    }
}

}  // namespace

// A fresh composer is used on each call, so figure numbering restarts at 1.
std::vector<TReportBlock> ReportBlocks(const TReportContent& content, const std::vector<int>& sectionPages) {
    return TReportComposer(content).Compose(sectionPages);
}

}  // namespace korvex::app
