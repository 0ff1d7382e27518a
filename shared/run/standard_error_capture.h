// Collects what is written on the standard error stream while the object
// lives: the engine tells there which file it could not write, and the
// desktop application has no terminal to show it. The text goes through a
// pipe into memory, so that a full disk cannot swallow it, and the stream
// is handed back in order (C++'s std::cerr included) whatever the engine
// did to it, so that later messages of the program are seen.
#pragma once

#include <string>
#include <thread>

namespace korvex::run {

class StandardErrorCapture {
public:
    StandardErrorCapture();
    ~StandardErrorCapture();
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    // Gives the stream back and returns what was written on it.
    std::string finish();

private:
    int saved_ = -1;
    std::thread reader_;
    std::string text_;
};

}  // namespace korvex::run
