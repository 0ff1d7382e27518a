/*
 * Enters a folder for the object's life and keeps a descriptor on the previous directory, so
 * fchdir can return to it without naming it.
 */
#include "run/working_directory.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace korvex::run {

WorkingDirectory::WorkingDirectory(const std::filesystem::path& folder) {
    // Opened before chdir: if no way back can be kept, the folder is never entered.
    previous_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (previous_ < 0) {
        error_ = std::string("cannot return to the working directory afterwards: ") + std::strerror(errno);
        return;
    }
    entered_ = ::chdir(folder.c_str()) == 0;
    if (!entered_) error_ = "cannot work in " + folder.string() + ": " + std::strerror(errno);
}

WorkingDirectory::~WorkingDirectory() {
    if (previous_ < 0) return;
    // Goes back only if it left; a failing fchdir cannot be reported from the destructor.
    if (entered_) (void)::fchdir(previous_);
    ::close(previous_);
}

}  // namespace korvex::run
