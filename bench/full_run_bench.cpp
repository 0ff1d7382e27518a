// Full runs of every shipped example and of the capacity-limit project: run
// file list, reading, analysis and every output file, in a private folder per
// project.
#include "core/engine_run.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

void fullRun(benchmark::State& state, const fs::path& project) {
    std::string pattern = (fs::temp_directory_path() / "korvex-bench-XXXXXX").string();
    const fs::path folder = mkdtemp(pattern.data());
    fs::copy_file(project, folder / "wall.rw5d");
    std::ofstream(folder / "names.dat") << "2015.5.21\n\n\n0\nwall.rw5d\nwall.rw5o\nwall.rw5p\nwall.rw5r\n";
    for (auto _ : state) {
        // Each run writes new result files, as a run in its own private
        // folder does: the previous run's are removed, untimed.
        state.PauseTiming();
        for (const char* result : {"wall.rw5o", "wall.rw5p", "wall.rw5r"}) fs::remove(folder / result);
        state.ResumeTiming();
        benchmark::DoNotOptimize(korvex::runEngine(21, folder));
    }
    fs::remove_all(folder);
}

void registerProject(const fs::path& project) {
    benchmark::RegisterBenchmark(("FullRun/" + project.filename().string()).c_str(), fullRun, project)
        ->Unit(benchmark::kMillisecond);
}

void registerProjects() {
    for (const auto& entry : fs::directory_iterator(fs::path(KORVEX_SOURCE_DIR) / "examples"))
        if (entry.path().extension() == ".rw5d") registerProject(entry.path());
    registerProject(fs::path(KORVEX_SOURCE_DIR) / "bench" / "capacity_limit.rw5d");
}

}  // namespace

int main(int argc, char** argv) {
    registerProjects();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
