#include "host/desktop_system.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/base/files.h"
#include "engine/platform/addresses.h"

namespace gloam {

bool DesktopSystem::writeFile(const std::filesystem::path& file, std::string_view bytes) {
    const std::error_code failure = replaceFile(file, bytes);
    if (failure) log_.warning(fmt::format("cannot write {}: {}", file.string(), failure.message()));
    return !failure;
}

// The game refuses other addresses before they come here; this is the last place to stop one.
void DesktopSystem::openLink(const std::string& address) {
    if (!isWebOrMailAddress(address)) return log_.warning(refusedAddress(address));
    open(address);
}

// The file is one that the game wrote itself.
void DesktopSystem::openFile(const std::filesystem::path& file) {
    std::error_code ignored;
    open(std::filesystem::absolute(file, ignored));
}

// SDL hands the target to xdg-open as its one argument, with no shell in between. An absolute path cannot
// be taken for an option.
void DesktopSystem::open(const std::string& target) {
    if (SDL_OpenURL(target.c_str()) != 0)
        log_.warning(fmt::format("cannot open {}: {}", target, SDL_GetError()));
}

void DesktopSystem::share(const std::filesystem::path& picture, const std::string&, const std::string&) {
    const std::string message = "The picture was saved as " + picture.string();
    log_.info(message);
    toast_.show(message);
}

}  // namespace gloam
