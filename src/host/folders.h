#pragma once

#include <filesystem>

namespace gloam {

// Where the game keeps what it writes.
struct UserFolders {
    std::filesystem::path data;  // preferences and captures
    std::filesystem::path cache;

    // As the XDG variables name them. Throws std::runtime_error when the user has no home.
    static UserFolders standard();
    static UserFolders within(const std::filesystem::path& folder);
};

// The game's own content: beside the program in a build, and under share/ once installed.
std::filesystem::path bundledContent();

}  // namespace gloam
