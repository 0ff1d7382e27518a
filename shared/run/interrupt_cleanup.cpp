#include "run/interrupt_cleanup.h"

#include <csignal>
#include <map>
#include <pthread.h>
#include <thread>

namespace fs = std::filesystem;

namespace korvex::run {
namespace {

// The marked paths of the process, each counted as often as it is marked.
struct Marks {
    std::recursive_mutex guard;
    std::map<fs::path, int> paths;
};

Marks& marks() {
    static Marks all;
    return all;
}

sigset_t endingSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set, signal);
    return set;
}

// A folder the engine still writes in may gain a file while it is being
// removed; a few rounds remove what appeared meanwhile.
void removeMarkedPaths() {
    std::lock_guard hold(marks().guard);
    for (const auto& [path, count] : marks().paths)
        for (int round = 0; round < 5; ++round) {
            std::error_code ec;
            fs::remove_all(path, ec);
            if (!ec) break;
        }
}

[[noreturn]] void endAsSignalled(int signal) {
    std::signal(signal, SIG_DFL);
    const sigset_t set = endingSignals();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    std::raise(signal);
    std::_Exit(128 + signal);
}

}  // namespace

RemovedOnInterrupt::RemovedOnInterrupt(fs::path path) : path_(std::move(path)) {
    std::lock_guard hold(marks().guard);
    ++marks().paths[path_];
}

RemovedOnInterrupt::~RemovedOnInterrupt() {
    std::lock_guard hold(marks().guard);
    const auto mark = marks().paths.find(path_);
    if (mark != marks().paths.end() && --mark->second == 0) marks().paths.erase(mark);
}

InterruptDeferred::InterruptDeferred() : hold_(marks().guard) {}

void removeMarkedPathsOnSignals() {
    const sigset_t set = endingSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread([set] {
        int signal = 0;
        while (sigwait(&set, &signal) != 0) {
        }
        // Held to the end: no other thread marks or makes a path once the
        // marked ones are gone.
        std::lock_guard hold(marks().guard);
        removeMarkedPaths();
        endAsSignalled(signal);
    }).detach();
}

}  // namespace korvex::run
