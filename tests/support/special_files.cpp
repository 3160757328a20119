/*
 * Makes files that are awkward to read, sparse ones and named pipes, and frees readers that block
 * on the pipes.
 */
#include "support/special_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gloam {

bool makeSparse(const std::filesystem::path& file, std::uintmax_t size) {
    std::filesystem::create_directories(file.parent_path());
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // Growing an emptied file leaves a hole that reads as zeros; if the open failed, ftruncate is
    // not reached.
    const bool made = descriptor >= 0 && ::ftruncate(descriptor, static_cast<off_t>(size)) == 0;
    if (descriptor >= 0) ::close(descriptor);
    return made;
}

void makePipe(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    if (::mkfifo(file.c_str(), 0644) != 0) throw std::filesystem::filesystem_error("mkfifo", file, {});
}

void releasePipes(const std::vector<std::filesystem::path>& pipes) {
    // A pipe with no reader refuses the writer, so that this never waits either.
    for (const std::filesystem::path& pipe : pipes) {
        // Opening for writing completes a reader's blocked open, and closing at once then gives
        // that reader the end of the file.
        const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) ::close(writer);
    }
}

}  // namespace gloam
