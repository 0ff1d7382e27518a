#include "graphics/plot_data_file.h"

#include "framework/errors.h"
#include "framework/word_reader.h"

#include <initializer_list>

namespace korvex::app {

namespace {

// A run has one problem, a short-term and a long-term problem, or up to
// five construction stages.
constexpr int kMaxProblems = 5;

[[noreturn]] void FailInvalid() { throw EInOutError(QStringLiteral("This file either invalid or incomplete.")); }

class TPlotDataParser {
public:
    explicit TPlotDataParser(TWordReader& words) : words_(words) {}

    void Read(std::vector<TPlotDataProblem>& problems) {
        for (int problem = 0; problem < problemCount_.value_or(1); ++problem) {
            TPlotDataProblem& read = problems.emplace_back();
            ReadEarthPressure(read);
            ReadPyCurves(read);
            ReadResultsBlock(read);
        }
    }

private:
    // One number into each of the values, in order.
    void ReadInto(std::initializer_list<long double*> values) {
        for (long double* value : values) *value = words_.ReadDouble();
    }

    // The earth-pressure rows (depth, total, its parts from soil and from
    // surcharge loads), then the units code of the run.
    void ReadEarthPressure(TPlotDataProblem& problem) {
        const int rowCount = words_.ReadInteger();
        for (int j = 0; j < rowCount; ++j) {
            TEarthPressureRow row;
            ReadInto({&row.Depth, &row.Total, &row.FromSoil, &row.FromSurcharge});
            problem.EarthPressure.push_back(row);
        }
        problem.Units = UnitSystem{words_.ReadInteger()};
    }

    // Each curve: its header (depth or station, point count), then its points.
    void ReadPyCurves(TPlotDataProblem& problem) {
        const int curveCount = words_.ReadInteger();
        for (int i = 0; i < curveCount; ++i) {
            TPyCurveOfFile curve;
            curve.Number = words_.ReadDouble();
            curve.Station = !words_.LastWord().contains(QLatin1Char('.'));
            const int pointCount = words_.ReadInteger();
            std::vector<TFloatPoint>& points = problem.PyCurves.emplace_back(curve).Points;
            for (int j = 0; j < pointCount; ++j) {
                const long double y = words_.ReadDouble();
                const long double p = words_.ReadDouble();
                points.push_back({y, p});
            }
        }
        problem.PyCurvesComplete = true;
    }

    // The problem count of the run, the row count and the units code of the
    // block (the p-y part's code governs), then one row per station.
    void ReadResultsBlock(TPlotDataProblem& problem) {
        const int problems = words_.ReadInteger();
        if (problems < 1 || problems > kMaxProblems || problems != problemCount_.value_or(problems)) FailInvalid();
        problemCount_ = problems;
        const int rowCount = words_.ReadInteger();
        words_.ReadInteger();
        problem.ProblemCount = problems;
        for (int j = 0; j < rowCount; ++j) {
            TResultRow row;
            ReadInto({&row.Depth, &row.Deflection, &row.Moment, &row.Shear, &row.Reaction});
            if (j < rowCount - 1) problem.Rows.push_back(row);
        }
        problem.RowsComplete = true;
    }

    TWordReader& words_;
    std::optional<int> problemCount_;  // from the first results block
};

}  // namespace

void ReadPlotDataProblems(TWordReader& words, std::vector<TPlotDataProblem>& problems) {
    TPlotDataParser(words).Read(problems);
}

}  // namespace korvex::app
