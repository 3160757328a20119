#pragma once

#include "engine/engine.h"

namespace gloam {

// A part of a keypad. One, the holder, keeps the code and the entry; each key has another that points at it.
class Password final : public Component {
public:
    Ref<Object> PassChecker;  // the holder
    std::string PassIs;       // on the holder: the code, of at most nine characters
    std::string PassHolder;   // on the holder: the entry so far, or the verdict
    std::string ButtonIs;     // on a key: what it types
    Ref<Object> Player;       // on the back key
    Ref<Object> MainCam;      // on the back key
    bool PassIsOk = false;    // on the holder
    GLOAM_FIELDS(PassChecker, PassIs, PassHolder, ButtonIs, Player, MainCam, PassIsOk)
    GLOAM_METHODS(PressBtn, Enter, Back)

    void PressBtn();  // also tunes the key's click, which its button plays
    void Enter();
    void Back();
};

// A device that opens its keypad when the player has walked up to it, and closes it on the right code.
class PasswordPAnelEnabler final : public Component {
public:
    Ref<Object> PassPanelObj;
    Ref<Object> PassScreen;  // the holder
    Ref<Object> Player;
    Ref<Object> MainCam;
    Ref<Object> ObjToActive;
    bool once = false;   // it has opened for the last tap
    bool once2 = false;  // solved
    bool PanelEnabled = true;
    GLOAM_FIELDS(PassPanelObj, PassScreen, Player, MainCam, ObjToActive, once, once2, PanelEnabled)

    void onCreate() override { start(closeWhenSolved()); }
    void onTap() override;

private:
    Routine openWhenReached();
    Routine closeWhenSolved();
};

// The keypad's display.
class ScreenPanel final : public Component {
public:
    Ref<Object> PassChecker;  // the holder
    GLOAM_FIELDS(PassChecker)

    void onFrame() override { get<UiText>()->text = PassChecker->get<Password>()->PassHolder; }
};

}  // namespace gloam
