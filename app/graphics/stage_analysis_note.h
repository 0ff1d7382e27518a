// How a staged run analyses its stages, in the words the results use wherever
// they show stages (report, command-line summary, graph captions): each stage
// is a problem of its own and starts from an unloaded wall.
#pragma once

namespace korvex::app {

inline constexpr const char* kStageAnalysisNote =
    "Each stage is analysed from an unloaded wall: its results do not include the movements and forces of "
    "earlier stages.";

// The same, short enough for a graph's caption.
inline constexpr const char* kStageCaptionNote = "each stage from an unloaded wall";

}  // namespace korvex::app
