#pragma once

#include <sys/types.h>

#include <string>
#include <system_error>
#include <vector>

namespace gloam {

// Hands an address or a file to the desktop's opener, xdg-open, which starts the program that the user has
// chosen for it. The opener runs beside the game, which never waits for it.
class Opener {
public:
    // Some openers stay until the program that they started ends. One that has run this long has done its
    // part, and no longer counts as under way.
    static constexpr double kLongestHandOff = 5;  // seconds

    Opener() = default;
    Opener(const Opener&) = delete;
    ~Opener();

    // The target is the opener's one argument, with no shell in between. An error when it cannot start.
    std::error_code open(const std::string& target, double now);
    // Whether the opener that was started last is still handing its target on.
    bool busy(double now);

private:
    void reap();

    std::vector<pid_t> running_;
    pid_t newest_ = 0;
    double started_ = 0;  // when the newest began
};

}  // namespace gloam
