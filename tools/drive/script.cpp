/*
 * Parses the text of a script into statements, reading included files on the way. A Parser handles
 * one file line by line, and recurses for blocks and, through a new Parser, for includes. The
 * words of each line go to parseCommand, which builds the command in the order in which they were
 * written. A Problem on the way becomes a ScriptError with the file and the current line.
 */
#include "drive/script.h"

#include <fmt/core.h>

#include <array>

#include "engine/base/files.h"
#include "engine/content/reader.h"

namespace fs = std::filesystem;

namespace gloam::drive {
namespace {

using namespace command;

constexpr int kDeepestNesting = 64;  // of blocks and includes together

// These names serve the message about an unknown command, while parseCommand compares the names
// itself. A new command therefore belongs in both places, and the array's size must grow with it.
constexpr std::array<std::string_view, 23> kCommands = {
    "screen", "seed", "pref",    "start",      "scene",   "frames", "wait",  "tap",
    "press",  "move", "release", "key",        "tilt",    "expect", "until", "while",
    "repeat", "end",  "print",   "screenshot", "include", "set",    "call"};

// Four hundred times the longest walkthrough, of 2.5 KB.
constexpr std::size_t kLargestScript = 1 << 20;

FileRead readScript(const fs::path& file) {
    return readFile(file, kLargestScript);
}

int duration(Words& words) {
    // Rounds to the nearest frame: 0.5 seconds is 30 frames, 0.01 is 0.6 and becomes 1, and 0.005
    // is 0.3 and becomes 0.
    return truncated(std::round(words.amount("a number of seconds") * kFramesPerSecond));
}

int patience(Words& words) {
    words.expect("within");
    return duration(words);
}

int finger(Words& words) {
    // Finger 0 is meant when the line does not name one.
    return words.skip("finger") ? words.whole("a finger's number") : 0;
}

float coordinate(Words& words) {
    return static_cast<float>(words.number("three numbers"));
}

Seed seed(Words& words) {
    const double number = words.number("a seed");
    // Whole numbers from -4294967295 to 4294967295 are accepted. The negative ones wrap round, so
    // -1 gives 4294967295. The step through int64_t is needed because converting a negative double
    // straight to an unsigned type is undefined.
    if (number != std::trunc(number) || std::abs(number) > UINT32_MAX) words.refuse("a seed");
    return {static_cast<std::uint32_t>(static_cast<std::int64_t>(number))};
}

Preferences::Stored stored(Words& words) {
    constexpr std::string_view kWanted = "a number or a string in double quotes";
    const auto [text, quoted] = words.word(kWanted);
    // The spelling decides the stored type: "3" in quotes is text, 3 is an integer, and 3.0 is a
    // float because of its point.
    if (quoted) return text;
    const auto number = parseNumber(text);
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) words.refuse(kWanted);
    if (text.find('.') == std::string::npos && *number == truncated(*number)) return truncated(*number);
    return static_cast<float>(*number);
}

Stroke stroke(Words& words) {
    constexpr std::string_view kWanted = "a key such as Escape, Space, Left or A";
    const auto key = keyNamed(words.word(kWanted).text);
    if (!key) words.refuse(kWanted);
    return {*key};
}

Set set(Words& words) {
    const Probe probe = Probe::parse(words);
    // Refused while parsing, so that a script which sets a read-only value never starts.
    if (!probe.isWritable()) words.refuse("a value that can be set");
    return {probe, words.value()};
}

Call call(Words& words) {
    // A method is written like a property, so Probe's parser splits the object from the path.
    // Keywords and `Object:exists` are turned away by the next line. The argument may be left out,
    // which gives an empty Value.
    const Probe target = Probe::parse(words);
    if (target.of != Probe::Of::Property) words.refuse("Object:Kind.Method");
    return {target.name, target.path, words.empty() ? Value() : words.value()};
}

// Turns the text of one file into statements.
class Parser {
public:
    // The text is only viewed, so it must outlive the parser, and so must the includer. Taking
    // over the includer's depth makes the nesting limit hold across files.
    Parser(std::string_view text, fs::path file, const Parser* includer = nullptr)
        : rest_(text), file_(std::move(file)), includer_(includer), depth_(includer ? includer->depth_ : 0) {}

    Script parse() {
        try {
            return block(false);
        } catch (const Problem& problem) {
            throw ScriptError(locate(problem.what()));
        }
    }

private:
    std::string locate(std::string_view text) const {
        return fmt::format("{}:{}: {}", file_.string(), line_, text);
    }

    Words nextLine() {
        const std::string_view line = rest_.substr(0, rest_.find('\n'));
        // The last line may lack its newline, hence the min: for a remaining "ab" it removes 2
        // characters and not 3.
        rest_.remove_prefix(std::min(line.size() + 1, rest_.size()));
        ++line_;
        return Words(line);
    }

    Script block(bool needsEnd) {
        // The file's own statements count as the first level, so 63 more can be nested inside
        // them.
        if (++depth_ > kDeepestNesting) throw Problem("blocks and includes are nested too deeply");
        const int opening = line_;
        Script statements;
        bool ended = false;
        while (!ended && !rest_.empty()) {
            Words words = nextLine();
            ended = words.skip("end");
            // The origin is composed before the command is parsed, as braces evaluate from left to
            // right. That order matters, since parsing a block moves line_ on to its `end`.
            if (!ended && !words.empty())
                statements.push_back({locate(words.written()), parseCommand(words)});
            words.expectEnd();
        }
        if (ended && !needsEnd) throw Problem("this 'end' closes nothing");
        if (!ended && needsEnd) {
            // Goes back to the line that opened the block, so that the message points there and
            // not at the end of the file.
            line_ = opening;
            throw Problem("this block has no 'end'");
        }
        --depth_;
        return statements;
    }

    Script blockAfter(const Words& heading) {
        // Checked before the block is read, while line_ is still that of the heading.
        heading.expectEnd();
        return block(true);
    }

    Script include(const std::string& name) const {
        const fs::path file = file_.parent_path() / name;
        const FileRead read = readScript(file);
        if (!read) throw Problem(fmt::format("{} {}", file.string(), read.fault("a script")));
        std::error_code ignored;
        for (const Parser* open = this; open; open = open->includer_) {
            // Compares the files themselves, so another spelling of the same path is recognised.
            // Only the chain of open files is searched: including one file twice in a row is fine,
            // but a cycle is not.
            if (fs::equivalent(open->file_, file, ignored)) throw Problem(name + " includes itself");
        }
        return Parser(read.bytes, file, this).parse();
    }

    // Braces take their words from left to right.
    Any parseCommand(Words& words) {
        // `end` does not get this far, because block takes it first.
        const std::string name = words.word("a command").text;
        if (name == "screen") return Resize{{words.whole("a width", 1), words.whole("a height", 1)}};
        if (name == "seed") return seed(words);
        if (name == "pref") return Prefer{words.word("a key").text, stored(words)};
        if (name == "start") return Enter{};
        if (name == "scene") return Enter{words.word("a scene").text};
        if (name == "frames") return Wait{words.whole("a number of frames")};
        if (name == "wait") return Wait{duration(words)};
        if (name == "tap") return Tap{Place::parse(words), finger(words)};
        if (name == "press") return Press{Place::parse(words), finger(words)};
        if (name == "move") return Move{Place::parse(words), finger(words)};
        if (name == "release") return Release{finger(words)};
        if (name == "key") return stroke(words);
        if (name == "tilt") return Tilt{{coordinate(words), coordinate(words), coordinate(words)}};
        if (name == "expect") return Until{Condition::parse(words), 0};
        if (name == "until") return Until{Condition::parse(words), patience(words)};
        if (name == "while") return While{Condition::parse(words), patience(words), blockAfter(words)};
        if (name == "repeat") return Repeat{words.whole("a number of times"), blockAfter(words)};
        // The included statements keep origins of their own, so failures in them name the included
        // file.
        if (name == "include") return Repeat{1, include(words.word("a file").text)};
        if (name == "print") return Print{Probe::parse(words)};
        if (name == "screenshot") return Screenshot{words.word("a file").text};
        if (name == "set") return set(words);
        if (name == "call") return call(words);
        throw Problem(noSuch("command", name, kCommands));
    }

    // Starts at the beginning of the next unread line.
    std::string_view rest_;
    fs::path file_;
    const Parser* includer_;
    int depth_;
    // The line read last, counted from 1, and 0 before the first.
    int line_ = 0;
};

}  // namespace

Script loadScript(const fs::path& file) {
    const FileRead read = readScript(file);
    // No line is given, as none has been read.
    if (!read) throw ScriptError(fmt::format("{}: {}", file.string(), read.fault("a script")));
    return parseScript(read.bytes, file);
}

Script parseScript(std::string_view text, const fs::path& file) {
    return Parser(text, file).parse();
}

}  // namespace gloam::drive
