#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>
#include <vector>

namespace gloam {

// A file of that size that takes no room on the disk. False where the file system has no such files.
bool makeSparse(const std::filesystem::path& file, std::uintmax_t size);
// A named pipe, with the folders it needs.
void makePipe(const std::filesystem::path& file);
// Lets go of a reader stuck in opening one of the pipes, by opening it for writing.
void releasePipes(const std::vector<std::filesystem::path>& pipes);

// Runs `work` and gives what it gives, failing if it waits on one of the pipes. The wait is then ended, so
// that a fault ends the test rather than hangs it.
template <class Work>
auto withoutWaiting(const std::vector<std::filesystem::path>& pipes, Work work) {
    using namespace std::chrono_literals;
    auto done = std::async(std::launch::async, work);
    for (int tries = 0; done.wait_for(tries == 0 ? 10s : 100ms) == std::future_status::timeout; ++tries) {
        if (tries == 0) ADD_FAILURE() << "waited on a pipe";
        releasePipes(pipes);
    }
    return done.get();
}

}  // namespace gloam
