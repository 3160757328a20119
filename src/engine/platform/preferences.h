#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace gloam {

class Log;

// What the game remembers between runs: texts and numbers by key, in one readable file.
class Preferences {
public:
    using Stored = std::variant<int, float, std::string>;

    // With no folder they stay in memory. A damaged file is set aside and the game starts with defaults.
    explicit Preferences(Log& log, const std::filesystem::path& folder = {});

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

    // Writes the file if anything has changed. A failure is logged and leaves the old file as it was.
    bool save();

private:
    void load();
    bool parse(const std::string& text);
    void setAside();

    Log& log_;
    std::filesystem::path file_;
    std::map<std::string, Stored, std::less<>> values_;
    bool changed_ = false;
    bool fileIsOurs_ = true;  // false while a file that we could not read is still in its place
};

}  // namespace gloam
