// What a run makes while it works (its private run folder, the temporary
// files beside the results) is removed when a signal ends the program in
// the middle (Ctrl+C, kill, a closed terminal), not only when the run ends
// in order. Paths are marked while they exist; a program that wants this
// starts the watch once, before it starts any thread.
#pragma once

#include <filesystem>
#include <mutex>

namespace korvex::run {

// Marks a path (a file, or a folder with all it holds) for removal should
// the program be ended by a signal; the mark goes with the object.
class RemovedOnInterrupt {
public:
    explicit RemovedOnInterrupt(std::filesystem::path path);
    ~RemovedOnInterrupt();
    RemovedOnInterrupt(const RemovedOnInterrupt&) = delete;
    RemovedOnInterrupt& operator=(const RemovedOnInterrupt&) = delete;

private:
    std::filesystem::path path_;
};

// While it lives, a signal waits before it removes anything: files that
// change places as one set are never caught half way.
class InterruptDeferred {
public:
    InterruptDeferred();

private:
    std::lock_guard<std::recursive_mutex> hold_;
};

// Blocks SIGINT, SIGTERM and SIGHUP in every thread to come and starts a
// thread that waits for them: it removes every marked path, then ends the
// program as the signal would have.
void removeMarkedPathsOnSignals();

}  // namespace korvex::run
