#include "host/desktop.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "engine/render/scenery.h"
#include "engine/world/world.h"
#include "host/controls.h"
#include "host/sensors.h"

namespace gloam {
namespace {

// A scene's first frame waits for its pictures. That is part of loading it, and no time of the game's.
constexpr float kFrameAfterDecoding = 1.0f / 60;

// Sends the standard error stream nowhere for as long as it lives.
class Hush {
public:
    Hush() : kept_(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        std::fflush(stderr);
        if (kept_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) close(nowhere);
    }
    Hush(const Hush&) = delete;
    ~Hush() {
        if (kept_ < 0) return;
        std::fflush(stderr);
        dup2(kept_, STDERR_FILENO);
        close(kept_);
    }

private:
    int kept_;
};

// Without a sound card the sound libraries write a screenful of their own before the mixer says, in one
// line, that the game plays in silence.
ALCdevice* openSoundDevice() {
    const Hush hush;
    return alcOpenDevice(nullptr);
}

}  // namespace

Desktop::Desktop(Log& log, const UserFolders& folders, bool fullScreen)
    : window_(log, fullScreen), mixer_(log, openSoundDevice()), system_(log, folders, toast_) {}

void Desktop::play(World& world) {
    Controls controls(window_, world.input());
    Sensors sensors(world.input());
    Pictures& pictures = window_.painter().pictures();
    pictures.anticipate(world.scenery().spriteImages());
    std::string scene = world.sceneName();
    std::int64_t framesInScene = 0;
    while (!world.quitting()) {
        float seconds = window_.awaitFrame();
        if (framesInScene == 1) seconds = std::min(seconds, kFrameAfterDecoding);
        if (!controls.poll()) return;
        sensors.read(seconds);
        world.frame(seconds);
        mixer_.feed();
        toast_.advance(seconds);
        window_.show(toast_.over(world.drawList()));

        ++framesInScene;
        if (scene != world.sceneName()) {
            scene = world.sceneName();
            framesInScene = 0;
            pictures.anticipate(world.scenery().spriteImages());
        }
    }
}

}  // namespace gloam
