#include "host/desktop_system.h"

#include <fmt/core.h>

#include <chrono>

#include "engine/platform/addresses.h"
#include "engine/platform/folder_writes.h"

namespace gloam {
namespace {

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// Within the data folder, or else the cache folder, which --data places within it.
bool DesktopSystem::writeFile(const std::filesystem::path& file, std::string_view bytes) {
    const auto& root = isBelow(folders_.data, file) ? folders_.data : folders_.cache;
    const auto failure = writeBelow(root, file, bytes);
    if (failure) log_.warning(fmt::format("cannot write {}: {}", file.string(), *failure));
    return !failure;
}

// The game refuses other addresses before they come here; this is the last place to stop one.
void DesktopSystem::openLink(const std::string& address) {
    if (!isWebOrMailAddress(address)) return log_.warning(refusedAddress(address));
    open(address, addresses_, browser_);
}

// The file is one that the game wrote itself. An absolute path cannot be taken for an option.
void DesktopSystem::openFile(const std::filesystem::path& file) {
    std::error_code ignored;
    open(std::filesystem::absolute(file, ignored), pictures_, viewer_);
}

void DesktopSystem::open(const std::string& target, PacedGate& gate, Opener& opener) {
    const double now = steadySeconds();
    if (!gate.admits(now, opener.busy(now), target, log_)) return;
    if (const std::error_code failure = opener.open(target, now))
        log_.warning(
            fmt::format("cannot open {}: xdg-open cannot be started: {}", target, failure.message()));
}

void DesktopSystem::share(const std::filesystem::path& picture, const std::string&, const std::string&) {
    const std::string message = "The picture was saved as " + picture.string();
    log_.info(message);
    toast_.show(message);
}

}  // namespace gloam
