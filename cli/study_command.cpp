#include "study_command.h"

#include "run/installation_layout.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace korvex::cli {
namespace {

// The interpreter the package was built for: Debian's, whatever comes
// first on the path, unless KORVEX_PYTHON names another.
std::string interpreter() {
    const char* chosen = std::getenv("KORVEX_PYTHON");
    return chosen && *chosen ? chosen : "/usr/bin/python3";
}

// The folder that holds the package korvex: beside bin/ in the build tree,
// under lib/korvex/python in an installation.
fs::path packageFolder() {
    const fs::path top = run::executableFolder().parent_path();
    for (const fs::path& folder : {top / "python", top / "lib" / "korvex" / "python"}) {
        std::error_code ec;
        if (fs::exists(folder / "korvex" / "__init__.py", ec)) return folder;
    }
    return {};
}

}  // namespace

int studyCommand(const std::vector<std::string>& arguments) {
    const fs::path folder = packageFolder();
    if (folder.empty()) {
        std::cerr << "korvex study: the Python package korvex was not built beside this program "
                     "(pybind11-dev and python3-dev are needed to build it)\n";
        return 1;
    }
    std::string path = folder.string();
    if (const char* previous = std::getenv("PYTHONPATH"); previous && *previous) path.append(":").append(previous);
    ::setenv("PYTHONPATH", path.c_str(), 1);

    const std::string python = interpreter();
    std::vector<std::string> words{python, "-m", "korvex", "study"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    ::execv(python.c_str(), argv.data());
    std::cerr << "korvex study: cannot start " << python << ": " << std::strerror(errno) << "\n";
    return 1;
}

}  // namespace korvex::cli
