/*
 * Reads, replaces and locks files through POSIX calls, in folders that other processes may change
 * meanwhile. Each read goes through openRegular(), and the size is taken from the open descriptor,
 * not from the name. replaceFile() writes a temporary file beside the target, syncs it, renames it
 * over the target and then syncs the folder. removeLeftovers() relies on the names that
 * createTemporary() makes, so the two share their constants. FolderLock holds its claim for as
 * long as its descriptor is open.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace gloam {
namespace {

// Names are drawn from 2^64, so a clash is a planted file; a few tries see past some of them.
constexpr int kNamesToTry = 8;
constexpr std::string_view kTemporaryEnding = ".tmp";
constexpr std::size_t kRandomDigits = 16;

// To be called right after the call that failed, since a later one may overwrite errno.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

// A write may take only a part: of 10 bytes, 4 may go first, and the loop then offers the other 6.
// One that a signal interrupts before it wrote anything is repeated.
std::error_code writeAndSync(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return lastError();
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(descriptor) == 0 ? std::error_code() : lastError();
}

// A rename is only safe from a power cut once its folder is synced.
void syncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is left unsynced without an error, as the rename has already
    // taken place.
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : ".";
}

std::uint64_t randomBits() {
    std::uint64_t bits = 0;
    if (::getrandom(&bits, sizeof bits, 0) == sizeof bits) return bits;
    // Without the system's generator the process and the moment still tell two writers apart.
    return static_cast<std::uint64_t>(::getpid()) << 40 ^
           static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// A new, empty file that no one else has named: an existing file or a link at the name is an error.
int createTemporary(const std::filesystem::path& file, std::string& name) {
    for (int attempt = 0; attempt < kNamesToTry; ++attempt) {
        // Bits of 255 for `save.yaml` give `save.yaml.00000000000000ff.tmp`. The leading zeros
        // keep the random part equally long, which removeLeftovers() counts on.
        name = fmt::format("{}.{:0{}x}{}", file.string(), randomBits(), kRandomDigits, kTemporaryEnding);
        const int descriptor =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // Only a taken name is worth another try. Whatever else fails is left in errno for the
        // caller, and after the last try that is EEXIST.
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    return -1;
}

}  // namespace

int openRegular(const std::filesystem::path& file) {
    // O_NONBLOCK keeps the opening of a pipe from waiting for a writer, and O_NOCTTY keeps a
    // terminal from becoming the process's own. The kind is then checked on the descriptor, so the
    // file checked is the very one that is read.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) return -1;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        // Set after close(), which may change errno itself.
        errno = EINVAL;
        return -1;
    }
    return descriptor;
}

std::optional<std::string> readStart(const std::filesystem::path& file, std::size_t count) {
    const int descriptor = openRegular(file);
    if (descriptor < 0) return std::nullopt;
    struct stat status {};
    std::optional<std::string> bytes;
    if (::fstat(descriptor, &status) == 0) {
        // The size that counts is the opened file's, which another process may have put in the place of the
        // one that was asked about.
        bytes.emplace(std::min<std::uintmax_t>(static_cast<std::uintmax_t>(status.st_size), count), '\0');
        std::size_t done = 0;
        while (done < bytes->size()) {
            const ssize_t got = ::read(descriptor, bytes->data() + done, bytes->size() - done);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            done += static_cast<std::size_t>(got);
        }
        // A file that shrank while it was read gives what it still held.
        bytes->resize(done);
    }
    ::close(descriptor);
    return bytes;
}

FileRead readFile(const std::filesystem::path& file, std::size_t most) {
    // A bound of one byte less than the most a string may hold leaves room for the byte more.
    FileRead read;
    read.most = most = std::min(most, std::string().max_size() - 1);
    const int descriptor = openRegular(file);
    if (descriptor < 0) {
        read.error = lastError();
        return read;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        read.error = lastError();
    } else if (read.size = static_cast<std::uintmax_t>(status.st_size); read.size > most) {
        read.error = std::make_error_code(std::errc::file_too_large);
    } else {
        // One byte more than the file holds shows whether it has grown since it was measured.
        std::string& bytes = read.bytes;
        bytes.resize(static_cast<std::size_t>(read.size) + 1);
        std::size_t done = 0;
        while (true) {
            // A full buffer means that the file has grown. Measured at 10 bytes it got a buffer of
            // 11; once that is filled, a bound of 10 refuses the file, while a bound of 1000
            // enlarges the buffer to 22 and reads on. The buffer never exceeds most + 1.
            if (done == bytes.size()) {
                if (done > most) {
                    read.size = done;
                    read.error = std::make_error_code(std::errc::file_too_large);
                    break;
                }
                bytes.resize(std::min(most + 1, 2 * done));
            }
            const ssize_t got = ::read(descriptor, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) read.error = lastError();
            if (got <= 0) break;
            done += static_cast<std::size_t>(got);
        }
        // A file that shrank while it was read gives what it still held.
        if (read.error) {
            // A failed read hands on no part of the file.
            bytes = std::string();
        } else {
            bytes.resize(done);
        }
    }
    ::close(descriptor);
    return read;
}

std::string FileRead::fault(std::string_view sort) const {
    if (error == std::errc::file_too_large)
        return fmt::format("is {} bytes, and {} may be at most {}", size, sort, sizeText(most));
    if (error == std::errc::invalid_argument) return "is not a plain file";
    return fmt::format("cannot be read ({})", error.message());
}

std::string sizeText(std::uintmax_t bytes) {
    constexpr std::uintmax_t kKilobyte = 1024;
    // Only whole multiples are shortened, so that the text is exact: 65536 gives 64 KB, but 1536
    // stays 1536 bytes.
    if (bytes >= kKilobyte * kKilobyte && bytes % (kKilobyte * kKilobyte) == 0)
        return fmt::format("{} MB", bytes / (kKilobyte * kKilobyte));
    if (bytes >= kKilobyte && bytes % kKilobyte == 0) return fmt::format("{} KB", bytes / kKilobyte);
    return fmt::format("{} bytes", bytes);
}

std::error_code replaceFile(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path folder = folderOf(file);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return error;

    std::string temporary;
    const int descriptor = createTemporary(file, temporary);
    if (descriptor < 0) return lastError();
    // The bytes must reach the disk before the rename does, or a power cut could leave the file's
    // name on incomplete contents.
    error = writeAndSync(descriptor, bytes);
    // Closing can still report a failed write, but an earlier error is the one kept.
    if (::close(descriptor) != 0 && !error) error = lastError();
    if (!error) std::filesystem::rename(temporary, file, error);

    if (error) {
        ::unlink(temporary.c_str());
    } else {
        syncFolder(folder);
    }
    return error;
}

void removeLeftovers(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + '.';
    // For `save.yaml` this is 10 + 16 + 4 = 30 characters, so a name of another length, such as
    // `save.yaml.old.tmp`, is left alone.
    const std::size_t length = prefix.size() + kRandomDigits + kTemporaryEnding.size();
    std::error_code error, ignored;
    for (auto entry = std::filesystem::directory_iterator(folderOf(file), error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.size() == length && name.starts_with(prefix) && name.ends_with(kTemporaryEnding)) {
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}

FolderLock::FolderLock(const std::filesystem::path& folder) : file_(folder / "lock") {
    std::filesystem::create_directories(folder, error_);
    if (error_) {
        state_ = State::NoFolder;
        return;
    }
    // Not blocking: a pipe put in its place would otherwise wait for a writer.
    descriptor_ =
        ::open(file_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    // Taken now, since the look that follows may overwrite errno.
    const std::error_code opening = descriptor_ < 0 ? lastError() : std::error_code();
    struct stat status {};
    // When the opening failed, the name itself is looked at, without following a link, to tell a
    // link or a folder there from a plain refusal.
    const int looked = descriptor_ >= 0 ? ::fstat(descriptor_, &status) : ::lstat(file_.c_str(), &status);
    if (looked == 0 && S_ISLNK(status.st_mode)) {
        state_ = State::LockIsLink;
    } else if (looked == 0 && !S_ISREG(status.st_mode)) {
        state_ = State::LockIsNotFile;
    } else if (opening || looked != 0) {
        state_ = State::LockRefused;
        error_ = opening ? opening : lastError();
    } else if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
    } else {
        error_ = lastError();
        // Another's claim is a state of its own rather than a failure, so no error is kept with
        // it.
        state_ = error_ == std::errc::operation_would_block ? State::HeldByAnother : State::LockRefused;
        if (state_ == State::HeldByAnother) error_.clear();
    }
    if (!held() && descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
}

// The claim held so far passes to `other` and lasts until that is destroyed.
FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    std::swap(state_, other.state_);
    std::swap(file_, other.file_);
    std::swap(error_, other.error_);
    return *this;
}

// Closing the descriptor gives the lock up. The lock file itself stays in the folder for the next
// claim.
FolderLock::~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::string FolderLock::whyNotHeld() const {
    const std::string file = file_.string();
    switch (state_) {
        case State::Unclaimed:
        case State::Held: break;
        case State::HeldByAnother:
            return fmt::format("{} is in use by another copy of the game", file_.parent_path().string());
        case State::LockIsLink:
            return fmt::format("cannot lock {}: it is a link, which is not followed", file);
        case State::LockIsNotFile: return fmt::format("cannot lock {}: it is not a plain file", file);
        case State::LockRefused: return fmt::format("cannot lock {}: {}", file, error_.message());
        case State::NoFolder:
            return fmt::format("cannot make the folder {}: {}", file_.parent_path().string(),
                               error_.message());
    }
    return {};
}

}  // namespace gloam
