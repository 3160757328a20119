#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gloam {

// Whether the path names something below the root, as written.
bool isBelow(const std::filesystem::path& root, const std::filesystem::path& file);

// Writes `file` as replaceFile does, making the folders below `root` that it needs, but never through a
// link: a folder between the root and the file that is a link, and so may lead anywhere, refuses the
// write. The root itself is the user's to place. What went wrong, naming the real place, or nothing.
std::optional<std::string> writeBelow(const std::filesystem::path& root, const std::filesystem::path& file,
                                      std::string_view bytes);

}  // namespace gloam
