#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/recording_platform.h"
#include "harness/temporary_folder.h"

namespace gloam {

// A game with a pack of its own, for one test. Write the files, then load a scene and play it at 60 frames
// a second. An error that the game logs fails the test unless takeErrors collects it.
class Stage {
public:
    Stage();
    ~Stage();

    // ---- The pack. It is opened by the first call of world(), so write the files before that.

    void write(const std::string& file, std::string_view text) const { folder_.write(file, text); }
    // Where a file of the pack is, for a test that puts something else there, such as a pipe or a link.
    std::filesystem::path path(const std::string& file) const { return folder_.path() / file; }
    // `objects` is the YAML list of the scene's objects, indented in any way.
    void writeScene(const std::string& name, std::string_view objects = "") const;
    void writePicture(const std::string& svgFile, int width = 64, int height = 64) const;
    // Of one-byte samples. A rate or channel count that no mixer plays writes a hostile header.
    void writeSound(const std::string& wavFile, float seconds, unsigned rate = 1000,
                    unsigned channels = 1) const;
    // Writes the scene "Test", enters it and runs its first frame.
    void load(std::string_view objects);

    // ---- Playing

    World& world();
    void frames(int count = 1);
    void wait(float realSeconds);
    // Runs lines of the driver's language (docs/driver.md). The first that fails ends the test, by throwing
    // the line and the value found.
    void play(std::string_view script);

    // By name or path, active or not.
    Object& object(std::string_view path);
    template <class T>
    T& get(std::string_view path) {
        return *object(path).get<T>();
    }

    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }

    Kinds kinds;  // all of the game's; a test may add its own
    RecordingPlatform machine;
    std::vector<std::string> warnings;
    std::vector<std::string> infos;

private:
    TemporaryFolder folder_;
    std::vector<std::string> errors_;
    Log log_;

public:
    Preferences preferences{log_};

private:
    std::unique_ptr<Pack> pack_;
    std::unique_ptr<World> world_;
};

}  // namespace gloam
