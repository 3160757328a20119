#pragma once

#include "engine/engine.h"

// The ways out of the house.
namespace gloam {

// The house door, for a player who has the key.
class ifTouchHomeDoor final : public Component {
public:
    bool FoundKey = false;  // no script sets it
    Ref<Object> Player, HomeDoorOpen;
    GLOAM_FIELDS(FoundKey, Player, HomeDoorOpen)

    void onTap() override { start(openWhenReached()); }

private:
    Routine openWhenReached();
};

// One of the two knives. The tap itself counts, from anywhere.
class ifTouchKnife final : public Component {
public:
    Ref<Object> Checker;  // carries ifTouchJinDead
    bool once = false;    // counted
    GLOAM_FIELDS(Checker, once)

    void onTap() override;
};

// Opens the house door when both knives have been tapped.
class ifTouchJinDead final : public Component {
public:
    Ref<Object> HomeDoor, HomeDoorOpen, Spark133;
    int Checkeds = 0;  // knives tapped
    bool once = true;  // the door is still shut
    GLOAM_FIELDS(HomeDoor, HomeDoorOpen, Spark133, Checkeds, once)

    void onCreate() override { start(openAfterBothKnives()); }

private:
    Routine openAfterBothKnives();
};

// A marker with no behaviour.
class JinDeadChecked final : public Component {};

// The exit to the episode's second scene.
class ifTouch133 final : public Component {
public:
    Ref<Object> Player;
    GLOAM_FIELDS(Player)

    void onTap() override { start(leaveWhenReached()); }

private:
    Routine leaveWhenReached();
};

// A shot that ends the scene once its clip has zoomed in.
class Camera133End final : public Component {
public:
    std::string SceneToLoad;
    Ref<Camera> MainCamera;
    GLOAM_FIELDS(SceneToLoad, MainCamera)

    void onCreate() override;
    void onFrame() override;
};

}  // namespace gloam
