#pragma once

#include "core/language/rules.h"

// Components that set the language, or choose objects and scenes by it.
namespace gloam {

// Stores the language that its flags name; English if both do.
class LanguageSet final : public Component {
public:
    bool Farsi = false, English = false;
    GLOAM_FIELDS(Farsi, English)

    void onCreate() override;
};

// Switches to English, without saving.
class LanguageController final : public Component {
public:
    void onCreate() override { LanguagePreference::set(preferences(), Tongue::English); }
};

// Shows one of two objects. In any other language both stay as the scene has them.
class LanguageActivObj final : public Component {
public:
    Ref<Object> FarsiObj, EnglishObj;
    GLOAM_FIELDS(FarsiObj, EnglishObj)

    void onCreate() override { choose(); }
    void onEnable() override { choose(); }

private:
    void choose() const;
};

// Hides its object in some languages.
class IfLangChange final : public Component {
public:
    bool ActivIfFinsih = false;  // also hidden until the game has been finished
    bool DeactivIfEng = true;    // and in every other language but Persian
    bool DeactivIfFa = false;
    GLOAM_FIELDS(ActivIfFinsih, DeactivIfEng, DeactivIfFa)

    void onCreate() override;
};

// Leads to a scene that exists once in Persian and once for everyone else.
class ifLangGoLevel final : public Component {
public:
    std::string SceneToGoFa, SceneToGoEn;
    GLOAM_FIELDS(SceneToGoFa, SceneToGoEn)
    GLOAM_METHODS(GoLevel)

    void GoLevel();

private:
    Routine leaveInASecond();
};

}  // namespace gloam
