#include "host/desktop_system.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/base/files.h"

namespace gloam {

bool DesktopSystem::writeFile(const std::filesystem::path& file, std::string_view bytes) {
    const std::error_code failure = replaceFile(file, bytes);
    if (failure) log_.warning(fmt::format("cannot write {}: {}", file.string(), failure.message()));
    return !failure;
}

// SDL hands the address to xdg-open as its one argument, with no shell in between.
void DesktopSystem::openLink(const std::string& address) {
    if (address.empty() || address.starts_with('-')) {
        log_.warning(fmt::format("'{}' is not an address", address));
    } else if (SDL_OpenURL(address.c_str()) != 0) {
        log_.warning(fmt::format("cannot open {}: {}", address, SDL_GetError()));
    }
}

void DesktopSystem::openFile(const std::filesystem::path& file) {
    std::error_code ignored;
    openLink(std::filesystem::absolute(file, ignored));
}

void DesktopSystem::share(const std::filesystem::path& picture, const std::string&, const std::string&) {
    const std::string message = "The picture was saved as " + picture.string();
    log_.info(message);
    toast_.show(message);
}

}  // namespace gloam
