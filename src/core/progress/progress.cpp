/*
 * Writes progress to the preferences, and lets components compare a stored value with their own
 * PrefValue to decide what they show.
 */
#include "core/progress/progress.h"

#include "core/language/rules.h"

namespace gloam {

void SaveScene::onCreate() {
    preferences().set("GameLevel", world().sceneName());
    preferences().save();
}

void ClearSave::onStart() {
    preferences().clear();
    preferences().save();
}

void PlayerPrefItemFound::onStart() {
    if (preferences().has(PrefName) && preferences().whole(PrefName) == PrefValue)
        get<Sprite>()->color = Color::white();
}

void ifGameFinished::onCreate() {
    constexpr float kEnglishX = -0.06f;
    if (preferences().holds(PrefName, PrefValue)) {
        enable(get<Sprite>());
        enable(get<BoxCollider>());
    }
    // This does not depend on the preference: in English the object moves even when its sprite and
    // collider are not switched on.
    if (ThreeLanguageRule(preferences()) == Tongue::English) object().setX(kEnglishX);
}

void HiddenInDvds::onStart() {
    if (preferences().holds(PrefName, PrefValue)) activate(PicObj);
}

}  // namespace gloam
