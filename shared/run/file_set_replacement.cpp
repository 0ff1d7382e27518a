#include "run/file_set_replacement.h"

#include "run/interrupt_cleanup.h"

#include <memory>

namespace korvex::run {
namespace {

using Replacements = std::vector<std::unique_ptr<FileReplacement>>;

// Puts back the first `count` placed files, last first.
SetFault undoPlaced(Replacements& replacements, size_t count, std::string reason) {
    SetFault fault{std::move(reason), {}};
    for (size_t i = count; i-- > 0;) {
        if (replacements[i]->undo()) continue;
        fault.reason += "; " + replacements[i]->error();
        fault.replaced.push_back(replacements[i]->target());
    }
    return fault;
}

}  // namespace

std::optional<SetFault> replaceFileSet(const std::vector<NewFile>& files, LinkInPlace link) {
    Replacements replacements;
    for (const NewFile& file : files) {
        auto& replacement = replacements.emplace_back(std::make_unique<FileReplacement>(file.target, link));
        if (!replacement->write(file.bytes)) return SetFault{replacement->error(), {}};
    }
    // A signal meanwhile waits until the set is whole, new or old.
    const InterruptDeferred deferred;
    for (size_t i = 0; i < replacements.size(); ++i)
        if (!replacements[i]->commitUndoably()) return undoPlaced(replacements, i, replacements[i]->error());
    return std::nullopt;
}

}  // namespace korvex::run
