#pragma once

#include "engine/engine.h"

// What the buttons of the retained UI call. Where `once` is set only after the action, presses during the
// wait act too.
namespace gloam {

// Leads to a scene, or to the saved one. A continue button is hidden while nothing is saved.
class ButtonGoLevel final : public Component {
public:
    std::string LevelName;
    bool ContinuGame = false;  // this is a continue button
    GLOAM_FIELDS(LevelName, ContinuGame)
    GLOAM_METHODS(GoLevel, Continue)

    void onCreate() override;

    Routine GoLevel();
    Routine Continue();

private:
    bool once = false;
};

// A panel that starts the scene over, leaves for the menu or leads on.
class Ui3Menu final : public Component {
public:
    std::string LevelName;
    GLOAM_FIELDS(LevelName)
    GLOAM_METHODS(ResetScene, Exit, GoLevel)

    Routine ResetScene();
    Routine Exit();
    Routine GoLevel();
};

// Opens a link in the system's browser.
class OpenUrl final : public Component {
public:
    std::string UrlAddress;
    GLOAM_FIELDS(UrlAddress)
    GLOAM_METHODS(GoUrl)

    Routine GoUrl();

private:
    bool once = false;
};

// The buttons after a lost game. They bring time back to normal and give their sound three seconds.
class BtnFunction final : public Component {
public:
    std::string AudioName;  // optional
    GLOAM_FIELDS(AudioName)
    GLOAM_METHODS(Reset, Exit)

    Routine Reset();
    Routine Exit();

private:
    Pause sound() const;

    bool once = false;   // Reset has acted
    bool once2 = false;  // Exit has been pressed
};

}  // namespace gloam
