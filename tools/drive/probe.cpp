/*
 * Reads and changes the values that a script can name in a running game. Parsing sorts a word into
 * a keyword or an object with a path, without looking at the world. Reading and writing then
 * resolve the name afresh each time, so a probe in a loop follows objects that come and go. Object
 * properties go through objectNamed, which insists on a single match.
 */
#include "drive/probe.h"

#include <fmt/core.h>

#include <utility>

#include "engine/audio/audio.h"
#include "engine/content/reader.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"
#include "engine/world/property.h"
#include "engine/world/world.h"

namespace gloam::drive {
namespace {

using Of = Probe::Of;

// A word that ends in a colon is followed by a name.
constexpr std::pair<std::string_view, Of> kKeywords[] = {
    {"scene", Of::Scene},        {"timescale", Of::TimeScale},  {"volume", Of::Volume},
    {"screen.width", Of::Width}, {"screen.height", Of::Height}, {"drawn", Of::Drawn},
    {"quit", Of::Quit},          {"pref:", Of::Preference},     {"played:", Of::Played},
};

Reading plain(const Value& value) {
    return {value, literal(value)};
}

// A key that is not stored gives an empty Value and no Problem. Whole and fractional numbers both
// become double, the one type of number that numberIn accepts.
Value preference(const Preferences& preferences, std::string_view key) {
    const Preferences::Stored* stored = preferences.find(key);
    if (!stored) return {};
    if (const auto* whole = std::get_if<int>(stored)) return static_cast<double>(*whole);
    if (const auto* number = std::get_if<float>(stored)) return double{*number};
    return std::get<std::string>(*stored);
}

double numberIn(const Value& value) {
    if (const auto* number = std::get_if<double>(&value)) return *number;
    throw Problem(fmt::format("expected a number, not {}", literal(value)));
}

// The stored type follows the value: 3 and 3.0 are both kept as the integer 3, while 2.5 is kept
// as a float. Anything but text or a number is refused by numberIn.
Preferences::Stored storable(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    const double number = numberIn(value);
    if (number == truncated(number)) return truncated(number);
    return static_cast<float>(number);
}

}  // namespace

Object& objectNamed(const World& world, std::string_view path) {
    std::vector<Object*> found = world.findAll(path);
    // Counted before the inactive ones are dropped, so the message gives the full number. Of three
    // matches with one active, that one is returned; with two active, the Problem says 3. A sole
    // match is returned even if it is inactive.
    const std::size_t matches = found.size();
    if (matches == 0) throw Problem(noSuch("object", path, world.objectNames()));
    if (matches > 1) std::erase_if(found, [](const Object* object) { return !object->active(); });
    if (found.size() != 1) throw Problem(fmt::format("'{}' matches {} objects", path, matches));
    return *found.front();
}

Probe Probe::parse(Words& words) {
    constexpr std::string_view kWanted = "a value such as scene, pref:KEY or Object:Kind.field";
    const auto [text, quoted] = words.word(kWanted);
    for (const auto& [keyword, sort] : kKeywords) {
        // A keyword with a colon matches as a prefix and the rest of the word becomes the name, so
        // `pref:a:b` means the key `a:b`. The others must match the whole word. Quoting a word
        // keeps it from being a keyword.
        const bool matches = keyword.ends_with(':') ? text.starts_with(keyword) : text == keyword;
        if (matches && !quoted) return {sort, text.substr(keyword.size()), ""};
    }
    // The last colon divides object from path, so an object's name may hold colons itself:
    // `A:B:Kind.field` is `Kind.field` on `A:B`. Neither side may be empty.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || text.ends_with(':')) words.refuse(kWanted);
    const std::string inner = text.substr(colon + 1);
    return {inner == "exists" ? Of::Exists : Of::Property, text.substr(0, colon), inner};
}

bool Probe::isWritable() const {
    return of == Of::TimeScale || of == Of::Volume || of == Of::Preference || of == Of::Property;
}

Reading Probe::read(World& world) const {
    switch (of) {
        case Of::Scene: return plain(world.sceneName());
        case Of::TimeScale: return plain(double{world.clock().scale()});
        case Of::Volume: return plain(double{world.audio().masterVolume()});
        case Of::Width: return plain(static_cast<double>(world.screen().width()));
        case Of::Height: return plain(static_cast<double>(world.screen().height()));
        case Of::Drawn: return plain(world.drawList().allText());
        case Of::Quit: return plain(world.quitting());
        case Of::Preference: return plain(preference(world.preferences(), name));
        case Of::Played: return plain(static_cast<double>(world.audio().timesPlayed(name)));
        // Having no match, or several, is an answer here and not a Problem as it would be for a
        // property.
        case Of::Exists: return plain(!world.findAll(name).empty());
        case Of::Property: break;
    }
    const Property property(objectNamed(world, name), path, Property::Space::World);
    return {property.get(), property.text()};
}

// The last branch takes whatever is left for an object's property, so isWritable must be asked
// first. The script parser does so for `set`.
void Probe::write(World& world, const Value& value) const {
    if (of == Of::TimeScale) {
        world.clock().setScale(static_cast<float>(numberIn(value)));
    } else if (of == Of::Volume) {
        world.audio().setMasterVolume(static_cast<float>(numberIn(value)));
    } else if (of == Of::Preference) {
        world.preferences().set(name, storable(value));
    } else {
        Property(objectNamed(world, name), path, Property::Space::World).set(value);
    }
}

}  // namespace gloam::drive
