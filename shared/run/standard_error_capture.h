// Collects what is written on the standard error stream while the object
// lives, in a file of the run folder: the engine tells there which file it
// could not write, and the desktop application has no terminal to show it.
#pragma once

#include <filesystem>
#include <string>

namespace korvex::run {

class StandardErrorCapture {
public:
    explicit StandardErrorCapture(std::filesystem::path file);
    ~StandardErrorCapture();
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    // Gives the stream back and returns what was written on it.
    std::string finish();

private:
    std::filesystem::path file_;
    int saved_ = -1;
};

}  // namespace korvex::run
