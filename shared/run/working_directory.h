// Makes a folder the working directory for as long as the object lives and
// then returns to the previous one, even when that one's path is too long
// to name or has been renamed meanwhile.
#pragma once

#include <filesystem>
#include <string>

namespace korvex::run {

class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::filesystem::path& folder);
    ~WorkingDirectory();
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

    // Whether the folder became the working directory; error() tells why not.
    bool entered() const { return entered_; }
    const std::string& error() const { return error_; }

private:
    int previous_ = -1;
    bool entered_ = false;
    std::string error_;
};

}  // namespace korvex::run
