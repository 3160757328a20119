#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "drive/condition.h"
#include "drive/place.h"
#include "engine/input/keys.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"

namespace gloam::drive {

inline constexpr int kFramesPerSecond = 60;

struct Statement;
using Script = std::vector<Statement>;

// The commands of the language that docs/driver.md describes. Lengths of time are in frames.
namespace command {

// clang-format off
struct Resize     { PixelSize size; };
struct Seed       { std::uint32_t seed; };
struct Prefer     { std::string key; Preferences::Stored value; };
struct Enter      { std::optional<std::string> scene; };  // or else the start scene
struct Wait       { int frames; };
struct Tap        { Place place; int finger; };
struct Press      { Place place; int finger; };
struct Move       { Place place; int finger; };
struct Release    { int finger; };
struct Stroke     { Key key; };
struct Tilt       { Vec3 acceleration; };
struct Until      { Condition condition; int patience; };  // `expect` has no patience
struct While      { Condition condition; int patience; Script block; };
struct Repeat     { int times; Script block; };            // `include` is a block that runs once
struct Print      { Probe probe; };
struct Screenshot { std::filesystem::path file; };
struct Set        { Probe probe; Value value; };
struct Call       { std::string object, method; Value argument; };
// clang-format on

using Any = std::variant<Resize, Seed, Prefer, Enter, Wait, Tap, Press, Move, Release, Stroke, Tilt, Until,
                         While, Repeat, Print, Screenshot, Set, Call>;

}  // namespace command

struct Statement {
    std::string origin;  // "file:line: the line as written"
    command::Any command;
};

// A script cannot be read or is malformed. The message begins with the file and the line.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Both read the included files too, so that a faulty script is refused before any of it has run.
Script loadScript(const std::filesystem::path& file);
// `file` is what messages call the text, and where its includes start from.
Script parseScript(std::string_view text, const std::filesystem::path& file);

}  // namespace gloam::drive
