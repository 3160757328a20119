/*
 * Drops repeated errors and builds the lines to show. An error that does not begin with its file's
 * name is tallied under the empty name, and merging another list runs through the same checks.
 */
#include "engine/content/error_list.h"

#include <fmt/core.h>

namespace gloam {

void ErrorList::add(std::string_view file, std::string error) {
    if (seen_.contains(error)) return;
    const std::size_t fileLength = error.starts_with(file) ? file.size() : 0;
    const Found& found = found_.emplace_back(Found{std::move(error), fileLength});
    // This views the stored string, as `error` itself has been moved from.
    seen_.insert(found.error);

    const std::string_view name = std::string_view(found.error).substr(0, fileLength);
    File& tally = files_[std::string(name)];
    if (++tally.found <= kMostShownPerFile) {
        shown_.push_back(found.error);
        return;
    }
    // The 41st error of a file reserves a line that counts 1 more; the 42nd rewrites that line to
    // say 2.
    if (tally.found == kMostShownPerFile + 1) {
        tally.countLine = shown_.size();
        shown_.emplace_back();
    }
    const std::size_t rest = tally.found - kMostShownPerFile;
    shown_[tally.countLine] = name.empty() ? fmt::format("... and {} more errors", rest)
                                           : fmt::format("{}: ... and {} more errors", name, rest);
}

void ErrorList::add(const ErrorList& other) {
    for (const Found& found : other.found_)
        add(std::string_view(found.error).substr(0, found.fileLength), found.error);
}

}  // namespace gloam
