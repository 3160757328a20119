#include "host/opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

extern char** environ;

namespace gloam {

Opener::~Opener() {
    reap();
}

std::error_code Opener::open(const std::string& target, double now) {
    std::string program = "xdg-open";
    std::string argument = target;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // Spawned rather than forked: the game's own memory is never copied, however large.
    if (const int failure = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ))
        return {failure, std::generic_category()};
    running_.push_back(child);
    newest_ = child;
    started_ = now;
    return {};
}

bool Opener::busy(double now) {
    reap();
    return std::ranges::find(running_, newest_) != running_.end() && now < started_ + kLongestHandOff;
}

// Collects the openers that have ended, so that none lingers as a zombie.
void Opener::reap() {
    std::erase_if(running_, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace gloam
