#pragma once

#include "frontend/idioms/navigation.h"

// What the back key does on the screens around the menu.
namespace gloam {

// The back key quits, and the menu key starts the scene over.
class EscToExit final : public Component {
public:
    void onFrame() override {
        if (backKeyPressed(*this)) world().quit();
        if (input().pressed(Key::Menu)) reloadScene();
    }
};

// The back key leads to a scene.
class EscToScene final : public Component {
public:
    std::string LevelToGo;
    GLOAM_FIELDS(LevelToGo)

    void onFrame() override {
        if (backKeyPressed(*this)) loadScene(LevelToGo);
    }
};

// The way back from the page of secrets.
class SecretCodes final : public Component {
public:
    std::string SceneName;
    GLOAM_FIELDS(SceneName)

    void onFrame() override {
        if (backKeyPressed(*this)) loadScene(SceneName);
    }
};

// The back key quits. Despite the name it silences nothing.
class DisableAllSound final : public Component {
public:
    Skin DefaultGUISkin;  // nothing is drawn with it
    GLOAM_FIELDS(DefaultGUISkin)

    void onCreate() override { object().add<AudioSource>(); }
    void onFrame() override {
        if (backKeyPressed(*this)) world().quit();
    }
};

// The way back from the extras to the main menu.
class ExtraMenu final : public Component {
public:
    float MizaneSeda = 0;  // the volume of the audio source that it adds
    GLOAM_FIELDS(MizaneSeda)

    void onCreate() override { object().add<AudioSource>().volume = MizaneSeda; }
    void onFrame() override {
        if (backKeyPressed(*this)) loadScene(kMainMenuScene);
    }
};

}  // namespace gloam
