#pragma once

#include <string>
#include <string_view>

#include "drive/words.h"
#include "engine/world/object.h"

namespace gloam::drive {

// The object that a script means by a name or a path: the only match, or else the only active one.
Object& objectNamed(const World& world, std::string_view path);

// What a probe found.
struct Reading {
    Value value;       // none for a whole list or record
    std::string text;  // as `print` writes it
};

// A VALUE of a script: something in the running game that it can look at, and often change.
struct Probe {
    enum class Of {
        Scene,
        TimeScale,
        Volume,
        Width,
        Height,
        Drawn,
        Quit,
        Preference,
        Played,
        Exists,
        Property
    };

    Of of = Of::Property;
    std::string name;  // of the preference, the cue or the object
    std::string path;  // within the object

    static Probe parse(Words& words);

    bool isWritable() const;
    // Both throw a Problem or a PropertyError when there is no such thing at the moment.
    Reading read(World& world) const;
    void write(World& world, const Value& value) const;
};

}  // namespace gloam::drive
