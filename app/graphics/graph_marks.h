// The labelled marks a result graph carries beside its curves: the largest
// and the smallest value of each problem's curve with the depth where it
// occurs, and the force of every tieback at its depth. They are taken from
// the graph's data here and drawn by the painters, on the screen, on paper
// and in pictures alike.
#pragma once

#include "framework/unit_tokens.h"

#include <QString>
#include <vector>

namespace korvex::app {

class TGraphPlot;

enum class TMarkKind { Largest, Smallest, Tieback };

struct TGraphMark {
    TMarkKind Kind = TMarkKind::Largest;
    int Curve = 0;  // position of the curve in its list
    long double X = 0;
    long double Y = 0;
    QString Text;
};

// The depth unit of a graph's axes: ft for English runs, m otherwise.
QString DepthUnit(UnitSystem units);
// The force unit of a graph's axes: kips for English runs, kN otherwise.
QString ForceUnit(UnitSystem units);

// The largest positive and the most negative value of every shown result
// curve of a list, each with its depth, as "12.34 at 5.5 m". A curve that
// never goes below zero has no smallest mark, one that never goes above
// zero no largest mark: a zero at the wall top or tip tells nothing.
std::vector<TGraphMark> PeakMarks(const TGraphPlot& graph, int list);

// The tieback forces on the shown curves of a list, as "Tieback 1: -412.3 kN
// tension", each on its curve at the depth where the tieback acts.
std::vector<TGraphMark> TiebackMarks(const TGraphPlot& graph, int list);

}  // namespace korvex::app
