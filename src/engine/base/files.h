#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace gloam {

// The file's bytes, at most `limit` of them; nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file, std::size_t limit = std::string::npos);

// Writes a temporary file, syncs it and renames it over `file`, making the folder if need be. Whatever
// happens on the way, `file` holds either all of its old bytes or all of the new ones.
std::error_code replaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace gloam
