// The envelope of a result graph over the problems of a staged or a
// short-term and long-term run: at every depth the largest and the
// smallest value any problem reaches, as the curve pair "Envelope (max)"
// and "Envelope (min)" after the problems' curves. Being curves of the
// graph, they are listed, drawn, exported and switched like the others.
#pragma once

namespace korvex::app {

class TGraphPlot;

// Appends the envelope pair to the main list when it holds the curves of
// two problems or more; a graph of one problem is left as it is.
void AddEnvelope(TGraphPlot& graph);

// Whether the graph holds an envelope pair, and shows or hides it.
bool HasEnvelope(const TGraphPlot& graph);
void ShowEnvelope(TGraphPlot& graph, bool shown);

}  // namespace korvex::app
