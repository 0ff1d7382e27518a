#include "qt_file_names.h"

#include <QFile>
#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace korvex::cli {
namespace {

bool qtCanName(const std::string& name) {
    const QByteArray bytes = QByteArray::fromStdString(name);
    return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}

// The extension of the name when it is plain ASCII, which the link can keep.
std::string plainExtension(const fs::path& file) {
    const std::string name = file.filename().string();
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) return {};
    const std::string extension = name.substr(dot);
    const bool plain = std::all_of(extension.begin(), extension.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return plain ? extension : std::string();
}

}  // namespace

QString QtFileNames::reach(const std::string& name) {
    if (qtCanName(name)) return QFile::decodeName(QByteArray::fromStdString(name));
    if (!links_) links_ = std::make_unique<run::PrivateFolder>();
    std::error_code ec;
    const fs::path target = fs::absolute(name, ec);
    // Without a folder for the link the name stays unreachable, and opening
    // it reports the file as missing.
    if (links_->path().empty() || ec) return QFile::decodeName(QByteArray::fromStdString(name));
    const fs::path link = links_->path() / ("file" + std::to_string(++linked_) + plainExtension(name));
    fs::create_symlink(target, link, ec);
    return QFile::decodeName(QByteArray::fromStdString(link.string()));
}

}  // namespace korvex::cli
