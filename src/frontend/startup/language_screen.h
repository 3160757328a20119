#pragma once

#include "core/language/rules.h"

namespace gloam {

// Fixes the language at once. In the very first scene, English also leads on to the language screen.
class LangSetter final : public Component {
public:
    bool SetToFarsi = false;
    std::string SceneName = "00.01.Language";
    GLOAM_FIELDS(SetToFarsi, SceneName)

    void onCreate() override;
};

// The target of the language screen's buttons.
class Language final : public Component {
public:
    std::string LevelName;       // follows the choice of a language
    std::string ExtraLevelName;  // where GoLevel leads
    GLOAM_FIELDS(LevelName, ExtraLevelName)
    GLOAM_METHODS(English, Farsi, Chinese, GoLevel, English2, Farsi2, Chinese2, GoLevel2)

    void English() { start(English2()); }
    void Farsi() { start(Farsi2()); }
    void Chinese() { start(Chinese2()); }
    void GoLevel() { start(GoLevel2()); }

    Routine English2() { return choose(Tongue::English); }
    Routine Farsi2() { return choose(Tongue::Persian); }
    Routine Chinese2() { return choose(Tongue::Chinese); }
    Routine GoLevel2();

private:
    Routine choose(Tongue tongue);
};

}  // namespace gloam
