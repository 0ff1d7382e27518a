// Whole runs as separate processes: start, load the engine library, read the
// data file, analyse, write every file, exit. Each run is timed from the
// start of its process to its end, and the process's peak memory is taken
// from the system.
//
//   whole_run PROJECT.rw5d... [--runs N]   times N runs of each project (default 51)
//   whole_run --run                          one run in the current folder (names.dat there)
#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

extern char** environ;

namespace {

fs::path executable() { return fs::read_symlink("/proc/self/exe"); }

// The child: what a caller of the engine does, nothing more.
int runOnce() {
    const fs::path library = executable().parent_path() / "libKorvex2015_DLL.so";
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    auto entry = reinterpret_cast<std::int32_t (*)(std::int32_t)>(dlsym(handle, "IKORVEX"));
    return entry != nullptr && entry(21) == 0 ? 0 : 1;
}

struct Timing {
    double milliseconds = 0;     // from the start of the process to its end
    double cpuMilliseconds = 0;  // user and system time of the process
    long peakKilobytes = 0;
};

double milliseconds(const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; }

Timing timeOneRun(const fs::path& folder) {
    const std::string self = executable().string();
    char* const argv[] = {const_cast<char*>(self.c_str()), const_cast<char*>("--run"), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);  // the engine's console notes
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the run in %s failed\n", folder.c_str());
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime), usage.ru_maxrss};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

void timeProject(const fs::path& project, int runs) {
    std::string pattern = (fs::temp_directory_path() / "korvex-whole-run-XXXXXX").string();
    const fs::path folder = mkdtemp(pattern.data());
    fs::copy_file(project, folder / "wall.rw5d");
    std::ofstream(folder / "names.dat") << "2015.5.21\n\n\n0\nwall.rw5d\nwall.rw5o\nwall.rw5p\nwall.rw5r\n";
    timeOneRun(folder);  // warm-up: the library and the files in the page cache
    std::vector<double> times, cpuTimes;
    long peak = 0;
    for (int i = 0; i < runs; ++i) {
        // Each run writes new result files, as a run in its own private
        // folder does: the previous run's are removed before it starts.
        for (const char* result : {"wall.rw5o", "wall.rw5p", "wall.rw5r"}) fs::remove(folder / result);
        const Timing t = timeOneRun(folder);
        times.push_back(t.milliseconds);
        cpuTimes.push_back(t.cpuMilliseconds);
        peak = std::max(peak, t.peakKilobytes);
    }
    fs::remove_all(folder);
    std::printf("%-40s median %6.2f ms (min %6.2f, max %6.2f), processor time median %6.2f ms, peak memory %5.1f MB, "
                "%d runs\n",
                project.filename().c_str(), median(times), *std::min_element(times.begin(), times.end()),
                *std::max_element(times.begin(), times.end()), median(cpuTimes), peak / 1024.0, runs);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--run") == 0) return runOnce();
    int runs = 51;
    std::vector<fs::path> projects;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            projects.emplace_back(argv[i]);
    }
    if (projects.empty()) {
        std::fprintf(stderr, "usage: whole_run PROJECT.rw5d... [--runs N]\n");
        return 1;
    }
    for (const fs::path& p : projects) timeProject(p, runs);
    return 0;
}
