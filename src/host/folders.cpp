/*
 * Finds the folders that the game writes to, from the environment or from a given folder, and the
 * folder that holds its content, from where the running program lies.
 */
#include "host/folders.h"

#include <cstdlib>
#include <stdexcept>

namespace fs = std::filesystem;

namespace gloam {
namespace {

// Empty unless the variable holds an absolute path.
fs::path folderNamedBy(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

fs::path userFolder(const char* variable, const char* withinHome) {
    // A relative value counts as unset. With XDG_DATA_HOME=/d the data goes to /d/gloam; without
    // it and with HOME=/h, to /h/.local/share/gloam.
    if (const fs::path named = folderNamedBy(variable); !named.empty()) return named / "gloam";
    const fs::path home = folderNamedBy("HOME");
    if (home.empty()) throw std::runtime_error("there is no home folder to save in; name one with --data");
    return home / withinHome / "gloam";
}

}  // namespace

UserFolders UserFolders::standard() {
    return {userFolder("XDG_DATA_HOME", ".local/share"), userFolder("XDG_CACHE_HOME", ".cache")};
}

UserFolders UserFolders::within(const fs::path& folder) {
    return {fs::absolute(folder), fs::absolute(folder) / "cache"};
}

fs::path bundledContent() {
    std::error_code ignored;
    // If the link cannot be read, both places become relative to the working directory. For
    // /usr/bin/gloam without /usr/bin/content, the result is /usr/share/gloam/content.
    const fs::path programs = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path beside = programs / "content";
    return fs::is_directory(beside, ignored) ? beside : programs.parent_path() / "share/gloam/content";
}

}  // namespace gloam
