#pragma once

#include "core/idioms/fading_prompt.h"

// The game's progress lives in the preferences. These components write it and show it.
namespace gloam {

// Makes its scene the one to continue from, and says so.
class SaveScene final : public TimedPrompt {
public:
    void onCreate() override;
    void onGui(Gui& gui) override { prompt.draw(gui, "Save"); }
};

// Notes the scene under a key of its own, without saving.
class SaveSystem final : public Component {
public:
    void onStart() override { preferences().set("SavedLevel", world().sceneName()); }
};

// Forgets everything, the language and the graphics setting too.
class ClearSave final : public Component {
public:
    void onStart() override;
};

// A component that is about one preference having one value.
template <class Stored>
class PreferenceMark : public Component {
public:
    std::string PrefName;
    Stored PrefValue{};
    GLOAM_FIELDS(PrefName, PrefValue)

protected:
    void store() const {
        preferences().set(PrefName, PrefValue);
        preferences().save();
    }
};

// Stores a text when it is created.
class PlayerPrefsSet final : public PreferenceMark<std::string> {
public:
    void onCreate() override { store(); }
};

// Stores a number whenever it is enabled.
class PlayerPrefSetOnEnable final : public PreferenceMark<int> {
public:
    void onEnable() override { store(); }
};

// The picture of a collectible, which turns white once that has been found.
class PlayerPrefItemFound final : public PreferenceMark<int> {
public:
    void onStart() override;
};

// A menu entry whose sprite and collider come on only with the preference.
class ifGameFinished final : public PreferenceMark<std::string> {
public:
    void onCreate() override;
};

// Shows a picture that the player has earned.
class HiddenInDvds final : public PreferenceMark<std::string> {
public:
    Ref<Object> PicObj;
    GLOAM_MORE_FIELDS(PreferenceMark, PicObj)

    void onStart() override;
};

}  // namespace gloam
