// The plot-data reader as the graphs, `korvex results` and the calculation
// report use it, with a report beside it for the tieback forces: any input
// gives graphs or a message, never a crash.
#include "fuzz_input_file.h"
#include "graphics/graph_set.h"
#include "graphics/plot_project.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvex::app;
    const QString file = QString::fromStdString(korvex::fuzz::writeInput("run.rw5p", data, size).string());
    TPlotProject project;
    project.Units = UnitSystem::SI;
    project.Increments = 20;
    project.IncrementLength = 0.5;
    project.Layers = {{1, 4}, {4, 12}};
    TGraphSet graphs;
    graphs.LoadPlotData(file, project, false);
    return 0;
}
