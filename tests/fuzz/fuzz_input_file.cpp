/*
 * Makes one private temporary folder per process on its first call and writes each fuzz input into
 * it under the given name, replacing any earlier input of that name. The folder is removed with
 * its contents when the process ends normally.
 */
#include "fuzz_input_file.h"

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace korvex::fuzz {
namespace {

struct Folder {
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "korvex-fuzz-XXXXXX").string();
        // mkdtemp fills in the six X's in place, which is why the pattern is a writable string;
        // without the folder no input can be written, so the process stops.
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path = pattern;
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

}  // namespace

const fs::path& inputFolder() {
    static const Folder folder;
    return folder.path;
}

fs::path writeInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const fs::path file = inputFolder() / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

}  // namespace korvex::fuzz
