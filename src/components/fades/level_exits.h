#pragma once

#include "components/idioms/level_transition_fade.h"

namespace gloam {

// Ends the scene from the moment it is enabled.
class FadeOutGoLevel final : public LevelTransitionFade {
public:
    GLOAM_METHODS(GoLevel)

    void onStart() override { audio().setMasterVolume(1); }
    void onFrame() override { fadeSoundAndLeave(); }
    void onGui(Gui& gui) override { fadePicture(gui); }
};

// Stops the player when he gets here, and ends the scene.
class NextLevelIfReach final : public LevelTransitionFade {
public:
    Ref<Object> Player;
    bool ReadyToGo = false;  // the transition is running
    GLOAM_MORE_FIELDS(LevelTransitionFade, Player, ReadyToGo)
    GLOAM_METHODS(GoLevel)

    void onStart() override { start(awaitPlayer()); }
    void onFrame() override;
    void onGui(Gui& gui) override;

private:
    Routine awaitPlayer();
};

// A door that enables the FadeOutGoLevel beside it once the player has walked up to it.
class IfTouchDoorGoLevel final : public Component {
public:
    Ref<Object> Player;
    Ref<Object> obj1, obj2, obj3;  // the door stays shut while any of these exists
    GLOAM_FIELDS(Player, obj1, obj2, obj3)

    void onTap() override { start(openWhenReached()); }

private:
    Routine openWhenReached();
    bool once = false;  // opened
};

// Cuts to another scene after a while.
class NextLevelAfterTime final : public Component {
public:
    float TimeToGoNextLevel = 0;
    std::string LevelToGo;
    GLOAM_FIELDS(TimeToGoNextLevel, LevelToGo)

    void onStart() override { start(leaveLater()); }

private:
    Routine leaveLater();
};

}  // namespace gloam
