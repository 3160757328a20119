#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/files.h"

namespace gloam {

class Log;

// What the game remembers between runs: texts and numbers by key, in one readable file.
class Preferences {
public:
    using Stored = std::variant<int, float, std::string>;

    // A file larger than this is no save of ours: a real one holds a few dozen short lines, under 2 KB.
    static constexpr std::size_t kLargestFile = 256 << 10;

    // With no folder they stay in memory. A damaged file is set aside and the game starts with defaults.
    // Only a copy of the game that holds the folder writes in it. One that does not, because another copy
    // holds it or because its lock cannot be taken, reads what is saved there and says why it will save
    // nothing.
    explicit Preferences(Log& log, const std::filesystem::path& folder = {});

    // Whether what this copy writes is kept: in memory, or in the folder that it holds.
    bool writes() const { return file_.empty() || lock_.held(); }
    // True while another copy of the game holds the folder.
    bool folderInUse() const { return lock_.state() == FolderLock::State::HeldByAnother; }
    const FolderLock& lock() const { return lock_; }

    bool has(std::string_view key) const { return values_.contains(key); }
    const Stored* find(std::string_view key) const;

    // A key that is missing, or holds a text where a number is wanted or the reverse, gives the fallback.
    const std::string& text(std::string_view key) const;
    int whole(std::string_view key, int fallback = 0) const;
    float number(std::string_view key, float fallback = 0) const;
    // Whether the key exists and holds exactly this text.
    bool holds(std::string_view key, std::string_view value) const;

    void set(std::string_view key, Stored value);
    void clear();

    // Writes the file if anything has changed. A failure is logged and leaves the old file as it was. In a
    // folder that it does not hold it writes nothing, as was said when it was opened, and only another
    // copy's hold on it counts as success.
    bool save();

private:
    void load();
    bool parse(const std::string& text);
    void setAside(std::string_view fault);

    Log& log_;
    std::filesystem::path file_;
    FolderLock lock_;
    std::map<std::string, Stored, std::less<>> values_;
    bool changed_ = false;
    bool fileIsOurs_ = true;  // false while a file that we could not read is still in its place
};

}  // namespace gloam
