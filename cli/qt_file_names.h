// File names that Qt can open. Qt names files by UTF-8 text, so a name that
// holds other bytes (the Latin-1 of older systems) cannot reach its file
// through Qt; such a file is reached through a symbolic link with a plain
// name, in a private folder that goes when the object goes. Names of UTF-8
// text are used as they are.
#pragma once

#include "run/private_folder.h"

#include <QString>
#include <memory>
#include <string>

namespace korvex::cli {

class QtFileNames {
public:
    // A name under which Qt opens the file given by the bytes of its name; the
    // link keeps the file's extension, by which its format is known.
    QString reach(const std::string& name);

private:
    std::unique_ptr<run::PrivateFolder> links_;
    int linked_ = 0;
};

}  // namespace korvex::cli
