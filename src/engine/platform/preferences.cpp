/*
 * Keeps keyed values in memory and carries them to and from one YAML file. The constructor tries
 * for the folder's lock before it loads, since holding the lock decides whether a bad file may be
 * moved out of the way. Loading accepts or rejects the file as a whole, while the typed lookups
 * fall back one key at a time. set and clear touch memory only; save turns the whole map into text
 * and replaces the file.
 */
#include "engine/platform/preferences.h"

#include <fmt/core.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/content/node.h"
#include "engine/world/value.h"

namespace fs = std::filesystem;

namespace gloam {
namespace {

// A file that lacks its last line was cut short, even if what is left of it parses.
constexpr std::string_view kLastLine = "# end\n";

std::string inQuotes(std::string_view text) {
    std::string result = "\"";
    // One byte that is not UTF-8 would make the whole file count as damaged.
    for (const unsigned char byte : fromUnits(toUnits(text))) {
        // Control bytes become escapes, so a value stays on its own line: a line feed is written
        // as \x0a. Bytes from 0x80 up pass unchanged, as parts of UTF-8 characters.
        if (byte == '"' || byte == '\\') result += '\\';
        result += byte < 0x20 || byte == 0x7F ? fmt::format("\\x{:02x}", byte) : std::string(1, byte);
    }
    return result + '"';
}

std::string written(const Preferences::Stored& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return inQuotes(*text);
    if (const auto* whole = std::get_if<int>(&value)) return std::to_string(*whole);
    // parse takes a number without a point for an int, so a float that literal gives as 3 is
    // written as 3.0 to come back as a float.
    const std::string number = literal(Value(double{std::get<float>(value)}));
    return number.find('.') == std::string::npos ? number + ".0" : number;
}

}  // namespace

Preferences::Preferences(Log& log, const fs::path& folder) : log_(log) {
    // file_ stays empty here, which writes() takes as memory only and save() as nothing to do.
    if (folder.empty()) return;
    file_ = folder / "preferences.yaml";
    lock_ = FolderLock(folder);
    if (lock_.held()) {
        removeLeftovers(file_);
    } else {
        const std::string why = lock_.whyNotHeld() + (folderInUse() ? "; this one will save nothing"
                                                                    : "; this copy will save nothing");
        // Without the folder nothing can be saved anywhere, which is more than one copy giving way to
        // another.
        lock_.state() == FolderLock::State::NoFolder ? log_.error(why) : log_.warning(why);
    }
    load();
}

void Preferences::load() {
    std::error_code error;
    // Finding no file is no fault: the values stay empty, and fileIsOurs_ stays true so that save
    // may create it.
    if (!fs::exists(file_, error)) return;
    const FileRead read = readFile(file_, kLargestFile);
    if (read.error == std::errc::file_too_large) {
        setAside(fmt::format("is over {} KB, larger than any save", kLargestFile >> 10));
    } else if (!read || !parse(read.bytes)) {
        // parse fills values_ as it goes, so entries read before the fault must be dropped.
        values_.clear();
        setAside("is damaged");
    }
}

bool Preferences::parse(const std::string& text) {
    const Document document(file_.string(), text);
    if (!document.errors().empty() || !trimmed(text).ends_with(trimmed(kLastLine))) return false;
    // After clear, save writes the last line alone. That leaves a document with no map in it,
    // which is still valid.
    if (!document.root()->isMap() && !document.root()->isNothing()) return false;

    for (const auto& [key, node] : document.root()->entries) {
        if (!node->isScalar()) return false;
        // Quotes mark a text, so a saved text "12" does not come back as the int 12.
        const auto number = node->quoted ? std::nullopt : parseNumber(node->text);
        if (!number) {
            values_[key->text] = node->text;
        } else if (node->text.find('.') == std::string::npos && *number == truncated(*number)) {
            values_[key->text] = truncated(*number);
        } else if (std::abs(*number) <= std::numeric_limits<float>::max()) {
            // Here come numbers with a point and those that truncated would alter. One beyond the
            // range of float cannot be held and fails the whole file.
            values_[key->text] = static_cast<float>(*number);
        } else {
            return false;
        }
    }
    return true;
}

// The copy that holds the folder keeps the file for a person to look at; another leaves it to that one.
void Preferences::setAside(std::string_view fault) {
    // Starts as an error, so that a copy without the folder skips the rename, claims no kept file
    // in the warning and leaves fileIsOurs_ false.
    std::error_code error = std::make_error_code(std::errc::device_or_resource_busy);
    std::string aside = file_.string() + ".damaged";
    if (writes()) {
        // Tries .damaged, then .damaged2, .damaged3 and so on, because a rename onto an existing
        // file would replace what was kept earlier.
        for (int n = 2; fs::exists(aside, error); ++n) aside = fmt::format("{}.damaged{}", file_.string(), n);
        fs::rename(file_, aside, error);
    }
    fileIsOurs_ = !error;
    log_.warning(fmt::format("{} {}{}; starting with defaults", file_.string(), fault,
                             error ? "" : " and was kept as " + aside));
}

const Preferences::Stored* Preferences::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

const std::string& Preferences::text(std::string_view key) const {
    static const std::string kEmpty;
    // get_if gives null for a null pointer too, so a missing key and a value of another type take
    // the same path.
    const auto* value = std::get_if<std::string>(find(key));
    return value ? *value : kEmpty;
}

int Preferences::whole(std::string_view key, int fallback) const {
    const auto* value = std::get_if<int>(find(key));
    return value ? *value : fallback;
}

float Preferences::number(std::string_view key, float fallback) const {
    if (const auto* whole = std::get_if<int>(find(key))) return static_cast<float>(*whole);
    const auto* value = std::get_if<float>(find(key));
    return value ? *value : fallback;
}

bool Preferences::holds(std::string_view key, std::string_view value) const {
    const auto* stored = std::get_if<std::string>(find(key));
    return stored && *stored == value;
}

void Preferences::set(std::string_view key, Stored value) {
    // The type counts as well as the value: an int 1 set over a float 1 is a change.
    if (const Stored* old = find(key); old && *old == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_ = true;
}

void Preferences::clear() {
    // An earlier change that is not yet saved must survive, even if the map is already empty.
    changed_ = changed_ || !values_.empty();
    values_.clear();
}

bool Preferences::save() {
    if (file_.empty() || !changed_) return true;
    if (!writes()) return folderInUse();
    std::string text;
    for (const auto& [key, value] : values_) text += fmt::format("{}: {}\n", inQuotes(key), written(value));
    text += kLastLine;

    // The next start would refuse a file this large, and so lose everything in it.
    if (text.size() > kLargestFile) {
        log_.error(fmt::format("cannot save {}: it would be over the {} KB that a save may hold",
                               file_.string(), kLargestFile >> 10));
        return false;
    }
    const auto error = fileIsOurs_ ? replaceFile(file_, text) : std::make_error_code(std::errc::file_exists);
    if (error) log_.error(fmt::format("cannot save {}: {}", file_.string(), error.message()));
    // After a failure the change stays marked, so the next save tries again.
    changed_ = static_cast<bool>(error);
    return !error;
}

}  // namespace gloam
