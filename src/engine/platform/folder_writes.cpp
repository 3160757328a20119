/*
 * Writes a file only after checking that its path leads from a root through real folders. Both
 * functions that can fail return the reason as text, and nothing when all is well. The check has
 * to come before the write, which is left to replaceFile.
 */
#include "engine/platform/folder_writes.h"

#include <fmt/core.h>

#include "engine/base/files.h"

namespace fs = std::filesystem;

namespace gloam {
namespace {

// The first folder on the way from the root to the file that is not a real one.
std::optional<std::string> notARealFolder(const fs::path& root, const fs::path& file) {
    if (!isBelow(root, file)) return fmt::format("it is not within {}", root.string());
    const fs::path below = file.parent_path().lexically_relative(root);
    fs::path step = root;
    for (const fs::path& name : below) {
        // A root with a trailing separator or a file directly in it can yield such a step, which
        // leads nowhere new.
        if (name == ".") continue;
        step /= name;
        std::error_code error;
        // Unlike status, symlink_status describes the link itself and not its target, so links can
        // be told from folders.
        const fs::file_status status = fs::symlink_status(step, error);
        // What is missing is made, as a real folder.
        if (status.type() == fs::file_type::not_found) return std::nullopt;
        if (fs::is_symlink(status)) {
            return fmt::format("{} is a link to {}, and only real folders within {} are written in",
                               step.string(), fs::weakly_canonical(step, error).string(), root.string());
        }
        if (error || !fs::is_directory(status)) return fmt::format("{} is not a folder", step.string());
    }
    return std::nullopt;
}

}  // namespace

bool isBelow(const fs::path& root, const fs::path& file) {
    const fs::path below = file.lexically_relative(root);
    // From /a, the file /a/b gives "b" and passes; /c gives "../c" and /a itself gives ".", and
    // both fail. The path is empty when no relative one exists, as between a relative and an
    // absolute path.
    return !below.empty() && *below.begin() != ".." && below != ".";
}

std::optional<std::string> writeBelow(const fs::path& root, const fs::path& file, std::string_view bytes) {
    if (auto refusal = notARealFolder(root, file)) return refusal;
    if (const std::error_code error = replaceFile(file, bytes)) return error.message();
    return std::nullopt;
}

}  // namespace gloam
