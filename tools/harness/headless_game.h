#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/recording_platform.h"

namespace gloam {

// A fresh run of a pack with no window and nothing saved, for fuzzing and measuring.
struct HeadlessGame {
    explicit HeadlessGame(Pack& pack) : world(pack, machine.platform(), preferences, log) {}

    void frames(int count = 1) {
        for (; count > 0; --count) world.frame(1.0f / 60);
    }

    std::vector<std::string> complaints;  // the warnings and errors logged
    Log log{[this](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info) complaints.emplace_back(line);
    }};
    RecordingPlatform machine;
    Preferences preferences{log};
    World world;
};

}  // namespace gloam
