/*
 * Keeps objects across scene loads and compares the scene name in each frame, so a traveller is
 * destroyed in its first frame in a scene it does not live in; a clip event can destroy an object
 * too.
 */
#include "components/activation/lifetime.h"

namespace gloam {

void SceneTraveller::onCreate() {
    thisLevel = world().sceneName();
    object().keepAcrossScenes();
}

void SceneTraveller::onFrame() {
    const std::string& scene = world().sceneName();
    if (scene != thisLevel && !livesIn(scene)) object().destroy();
}

bool DontDestroy::livesIn(const std::string& scene) const {
    return std::ranges::find(DontDestroyOn, scene) != DontDestroyOn.end();
}

bool DontDestroyOn2Levels::livesIn(const std::string& scene) const {
    return scene == DontDestroy1 || scene == DontDestroy2;
}

void DestroyByAnimation::Dest(int OkToDest) {
    if (OkToDest == 1) object().destroy();
}

}  // namespace gloam
