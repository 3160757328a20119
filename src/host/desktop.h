#pragma once

#include "host/desktop_system.h"
#include "host/sound/sound_mixer.h"
#include "host/window.h"

namespace gloam {

class World;

// The machine that a person plays on. Throws std::runtime_error when it has no display or no OpenGL ES 3.
class Desktop {
public:
    Desktop(Log& log, const UserFolders& folders, bool fullScreen);

    Platform platform() { return {window_, window_.painter(), mixer_, system_, ads_}; }
    // Runs a world of this platform until it quits, the window is closed or the process is asked to end.
    void play(World& world);
    // A message to the player from outside the game, shown over the picture for a few seconds.
    void tell(std::string message, std::string font = {}) {
        toast_.show(std::move(message), std::move(font));
    }

private:
    Window window_;
    SoundMixer mixer_;
    Toast toast_;
    DesktopSystem system_;
    NoAds ads_;
};

}  // namespace gloam
