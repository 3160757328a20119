/*
 * Remembers what is being tried and writes it to standard error if the process aborts, stalls or
 * is ended by the address sanitizer.
 */
#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

#include <csignal>

#include "fuzz/campaigns.h"

namespace gloam::fuzz {
namespace {

// A plain buffer, because a signal handler reads it.
char trying[8192];
std::size_t tryingLength = 0;

void tell() {
    [[maybe_unused]] const auto ignored = write(STDERR_FILENO, trying, tryingLength);
}

void giveUp(int) {
    tell();
    _exit(1);
}

}  // namespace

void nowTrying(const std::string& what) {
    // Still zero on the first call alone, so the handlers are set once.
    if (tryingLength == 0) {
        for (const int signal : {SIGALRM, SIGABRT}) std::signal(signal, giveUp);
#ifdef __SANITIZE_ADDRESS__
        __sanitizer_set_death_callback(tell);
#endif
    }
    tryingLength = ("crashed or hung while trying " + what + '\n').copy(trying, sizeof trying);
    // This replaces the pending alarm, so the minute runs from the latest call.
    alarm(60);
}

}  // namespace gloam::fuzz
