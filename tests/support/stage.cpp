/*
 * Implements the test stage: it writes pack files into a temporary folder, opens them as a world
 * on first use and steps that world in frames of 1/60 s. Log lines are sorted by level into lists,
 * and errors left in theirs fail the test on destruction. Scripts and direct calls act on the same
 * world, so they can be mixed.
 */
#include "support/stage.h"

#include <iostream>

#include "app/all_kinds.h"
#include "drive/runner.h"

namespace gloam {

Stage::Stage()
    : kinds(allKinds()), log_([this](Log::Level level, std::string_view line) {
          (level == Log::Level::Error     ? errors_
           : level == Log::Level::Warning ? warnings
                                          : infos)
              .emplace_back(line);
      }) {
    std::filesystem::create_directory(folder_.path() / "scenes");
}

Stage::~Stage() {
    // Runs before the members are destroyed, so whatever the world logs while it is torn down is
    // not checked.
    EXPECT_THAT(errors_, testing::IsEmpty()) << "the game logged errors";
}

void Stage::writeScene(const std::string& name, std::string_view objects) const {
    write("scenes/" + name + ".yaml", fmt::format("objects: {}", objects));
}

void Stage::writePicture(const std::string& svgFile, int width, int height) const {
    write(svgFile, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)"
                               R"(<rect width="{0}" height="{1}" fill="#fff"/></svg>)",
                               width, height));
}

void Stage::writeSound(const std::string& wavFile, float seconds, unsigned rate, unsigned channels) const {
    // Of all channels. A second holds a thousand frames at most, so that a hostile rate makes a small file.
    const auto samples = static_cast<unsigned>(std::lround(seconds * std::min(rate, 1000u))) * channels;
    // Lowest byte first, as WAV headers need: bytes(1000, 2) gives E8 03.
    const auto bytes = [](unsigned value, int count) {
        std::string little;
        for (; count > 0; --count, value >>= 8) little += static_cast<char>(value & 0xFF);
        return little;
    };
    // The RIFF size counts what follows it: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data header make 36, plus the samples. 0x80 is silence in unsigned 8-bit sound.
    write(wavFile, "RIFF" + bytes(36 + samples, 4) + "WAVEfmt " + bytes(16, 4) + bytes(1, 2) +
                       bytes(channels, 2) + bytes(rate, 4) + bytes(rate * channels, 4) + bytes(channels, 2) +
                       bytes(8, 2) + "data" + bytes(samples, 4) + std::string(samples, '\x80'));
}

void Stage::load(std::string_view objects) {
    writeScene("Test", objects);
    // takeErrors also empties the list, so the destructor does not report the same errors again.
    if (!world().enterScene("Test")) throw std::runtime_error(testing::PrintToString(takeErrors()));
    frames();
}

World& Stage::world() {
    if (!world_) {
        pack_ = std::make_unique<Pack>(folder_.path(), kinds);
        // Problems in the pack reach the log before the world exists, so they count as errors of
        // the test like any other.
        for (const std::string& error : pack_->errors()) log_.error(error);
        world_ = std::make_unique<World>(*pack_, machine.platform(), preferences, log_);
    }
    return *world_;
}

void Stage::frames(int count) {
    for (; count > 0; --count) world().frame(1.0f / 60);
}

void Stage::wait(float realSeconds) {
    // Rounds to whole frames: 1.8 s is 108, and anything under half a frame is none.
    frames(static_cast<int>(std::lround(realSeconds * 60)));
}

void Stage::play(std::string_view script) {
    drive::Runner(world(), machine, std::cout).play(drive::parseScript(script, "script"));
}

Object& Stage::object(std::string_view path) {
    const auto found = world().findAll(path);
    if (found.empty()) throw std::runtime_error(fmt::format("there is no object '{}'", path));
    // Where several objects match, the first one found is taken.
    return *found.front();
}

}  // namespace gloam
