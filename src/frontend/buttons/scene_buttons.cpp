/*
 * Answers taps on objects in the scene, mostly by a short wait and then a change of scene. The two
 * routines do their waiting in co_await, while TouchToLoad acts within the tap itself and
 * touchToLevel checks the shared tap result of PointGo2 on every frame.
 */
#include "frontend/buttons/scene_buttons.h"

#include "components/idioms/delayed_button_action.h"
#include "components/idioms/press_in.h"
#include "core/camera/camera_follow.h"
#include "core/player/point_go.h"
#include "frontend/idioms/navigation.h"

namespace gloam {

Routine IfTouchGoScene::leave() {
    if (std::exchange(once, true)) co_return;
    get<AudioSource>()->play();
    co_await seconds(1);
    loadScene(LevelToGo);
}

Routine ifTouch3dText::act() {
    constexpr float kLightPress = 0.005f;
    if (Link) {
        co_await pressIn(*this, kLightPress);
        openLink(*this, Adress);
    }
    if (Scene) {
        co_await pressIn(*this);
        loadScene(SceneName);
    }
    if (Exit) {
        co_await pressIn(*this);
        world().quit();
    }
    if (ActiveObj) {
        co_await pressIn(*this);
        activate(ObjToActive);
    }
    if (DeactiveObj) {
        co_await pressIn(*this);
        deactivate(ObjToDeactive);
    }
}

void TouchToLoad::onTap() {
    if (continuee) loadScene("Level02");
    if (exit) loadScene(kMenuScene);
}

void touchToLevel::onFrame() {
    if (!mainCamera()) return;
    Camera& camera = *mainCamera();
    if (world().statics<PointGo2>().hit && camera.size > 0.5f) {
        camera.get<CameraFollow>()->Height = random().range(0, 0.6f);
        // The step is per frame, not per second: from a size of 1.5, some fifty frames bring it
        // below 1.
        camera.size -= 0.01f;
    }
    if (camera.size < 1) loadScene("tt");
}

}  // namespace gloam
