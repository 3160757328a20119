#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace gloam {

// Opens a plain file for reading without waiting on it, so that a pipe or a device put in its place can
// neither hang the game nor be read: anything but a plain file is refused. The descriptor, closed on exec,
// or -1 with errno set (EINVAL for what is not a plain file).
int openRegular(const std::filesystem::path& file);

// The first `count` bytes of a plain file, or all of it if it is shorter, such as a header; nothing when it
// cannot be read.
std::optional<std::string> readStart(const std::filesystem::path& file, std::size_t count);

// A plain file read whole, or why it was not.
struct FileRead {
    std::string bytes;
    // Why there are none: errc::file_too_large for a file of more than `most` bytes, errc::invalid_argument
    // for what is not a plain file, or else what the system said.
    std::error_code error;
    std::uintmax_t size = 0;  // the opened file's, once it is open
    std::size_t most = 0;

    explicit operator bool() const { return !error; }
    // To follow the file's name: "is not a plain file", "is 3221225472 bytes, and a `sort` may be at most
    // 1 MB" or "cannot be read (No such file or directory)".
    std::string fault(std::string_view sort) const;
};

// All of a plain file, provided it has at most `most` bytes. The size is the opened file's, so a larger one,
// even a sparse file of terabytes, is refused before anything is allocated or read; so is one that grows
// past the bound while it is read.
FileRead readFile(const std::filesystem::path& file, std::size_t most);
// "1 MB", "64 KB" or "1000 bytes"
std::string sizeText(std::uintmax_t bytes);

// Writes a temporary file, syncs it and renames it over `file`, making the folder if need be. Whatever
// happens on the way, `file` holds either all of its old bytes or all of the new ones. The temporary file
// has a name of its own, made afresh, so that two writers never share one, and a link or a file planted
// in the folder is never written through.
std::error_code replaceFile(const std::filesystem::path& file, std::string_view bytes);

// Removes the temporary files that writes of `file` left when their process was killed. Only for one that
// holds the folder, since another's write may be under way.
void removeLeftovers(const std::filesystem::path& file);

// Claims a folder for this process while it lives, by an advisory lock on a file in it. The system lets go
// of the lock when the process ends, however it ends, so a claim never outlives its copy of the game.
// Whatever stands at the lock file's name and cannot serve is left as it is: the folder is then not held.
class FolderLock {
public:
    enum class State {
        Unclaimed,  // no folder was named
        Held,
        HeldByAnother,  // another process holds the lock
        LockIsLink,     // a link stands at the lock file's name, and links are not followed
        LockIsNotFile,  // a folder, a pipe or a device stands there
        LockRefused,    // the system would not open or lock the file, as error() says
        NoFolder,       // the folder cannot be made, as error() says
    };

    FolderLock() = default;
    // Makes the folder if need be.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(FolderLock&& other) noexcept
        : descriptor_(std::exchange(other.descriptor_, -1)),
          state_(other.state_),
          file_(std::move(other.file_)),
          error_(other.error_) {}
    FolderLock& operator=(FolderLock&& other) noexcept;
    ~FolderLock();

    State state() const { return state_; }
    bool held() const { return state_ == State::Held; }
    // The lock file, within the folder.
    const std::filesystem::path& file() const { return file_; }
    std::error_code error() const { return error_; }
    // Why the folder is not held, naming the file or the folder, such as "cannot lock F: it is a link";
    // nothing when it is held or unclaimed.
    std::string whyNotHeld() const;

private:
    int descriptor_ = -1;
    State state_ = State::Unclaimed;
    std::filesystem::path file_;
    std::error_code error_;
};

}  // namespace gloam
