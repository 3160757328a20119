#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/preferences.h"
#include "fuzz/campaigns.h"
#include "harness/temporary_folder.h"

namespace gloam::fuzz {
namespace {

// Long, so that a save takes several writes, and different for every save.
std::string fillerFor(int save) {
    return std::string(static_cast<std::size_t>(20'000 + save % 1000), static_cast<char>('a' + save % 26));
}

// Tells the pipe the number of each save that has succeeded.
[[noreturn]] void saveForEver(Preferences& preferences, int pipe) {
    for (int save = preferences.whole("save") + 1;; ++save) {
        preferences.set("save", save);
        preferences.set("filler", fillerFor(save));
        if (!preferences.save() || write(pipe, &save, sizeof save) < 0) _exit(1);
    }
}

// The number of the last save that the victim knew to be done.
int killDuringASave(Preferences& preferences, Random& random) {
    int ends[2];
    const pid_t victim = pipe(ends) == 0 ? fork() : -1;
    if (victim < 0) throw std::runtime_error("cannot start a process");
    if (victim == 0) saveForEver(preferences, ends[1]);
    close(ends[1]);

    int confirmed = 0;
    if (read(ends[0], &confirmed, sizeof confirmed) <= 0) throw std::runtime_error("the first save failed");
    usleep(static_cast<useconds_t>(random.whole(0, 8000)));
    kill(victim, SIGKILL);
    waitpid(victim, nullptr, 0);
    while (read(ends[0], &confirmed, sizeof confirmed) > 0) continue;
    close(ends[0]);
    return confirmed;
}

}  // namespace

int killWhileSaving(Share share) {
    const TemporaryFolder data;
    Log log;
    Random random;
    random.seed(share.seed);
    int faults = 0;
    for (; share.amount > 0; --share.amount) {
        nowTrying("a save");
        const int confirmed = [&] {
            Preferences before(log, data.path());
            return killDuringASave(before, random);
        }();

        const Preferences after(log, data.path());
        const int found = after.whole("save");
        // The next start clears away the temporary file of a save that was cut short.
        const auto temporaries =
            std::ranges::count_if(std::filesystem::directory_iterator(data.path()),
                                  [](const auto& entry) { return entry.path().extension() == ".tmp"; });
        if (found >= confirmed && after.text("filler") == fillerFor(found) && temporaries == 0) continue;
        fmt::print(
            stderr,
            "save {} was confirmed, but what is left is {}, damaged or strewn with {} temporary files\n",
            confirmed, found, temporaries);
        ++faults;
    }
    return faults;
}

}  // namespace gloam::fuzz
