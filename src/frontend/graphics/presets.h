#pragma once

#include "engine/engine.h"

namespace gloam {

// Sets every run up: it may fix the language, it starts on the Low preset, and it moves on by language.
class FirstSceneCodes final : public Component {
public:
    std::string LevelToGoFa, LevelToGoEn;
    bool Farsi = false;
    bool English = false;  // wins over Farsi
    bool Pre = false;      // marks the preferences as those of a preview
    GLOAM_FIELDS(LevelToGoFa, LevelToGoEn, Farsi, English, Pre)

    void onCreate() override;
    void onStart() override;
};

// On a camera: as soon as the preset is Low, applies it and switches every costly effect off.
class DisableEffects final : public Component {
public:
    void onFrame() override;

private:
    bool once = false;  // it has acted
};

// A target for three toggles, which only logs them.
class GraphicToggle final : public Component {
public:
    GLOAM_METHODS(Low, Mid, High)

    void Low() { log().info("low"); }
    void Mid() { log().info("Mid"); }
    void High() { log().info("high"); }
};

// Puts the game in a window.
class DisableFullScreen final : public Component {
public:
    void onCreate() override { screen().display().setFullScreen(false); }
};

}  // namespace gloam
