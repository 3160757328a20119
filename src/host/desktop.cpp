#include "host/desktop.h"

#include "engine/render/scenery.h"
#include "engine/world/world.h"
#include "host/controls.h"
#include "host/sensors.h"

namespace gloam {
namespace {

// A scene's first frame waits for its pictures. That is part of loading it, and no time of the game's.
constexpr float kFrameAfterDecoding = 1.0f / 60;

}  // namespace

Desktop::Desktop(Log& log, const UserFolders& folders, bool fullScreen)
    : window_(log, fullScreen), mixer_(log, alcOpenDevice(nullptr)), system_(log, folders, toast_) {}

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
