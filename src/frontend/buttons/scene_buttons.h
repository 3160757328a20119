#pragma once

#include "engine/engine.h"

// Buttons that stand in the scene and are tapped on their collider.
namespace gloam {

// Plays its audio source, and loads a scene a second later.
class IfTouchGoScene final : public Component {
public:
    std::string LevelToGo;
    bool once = false;  // it has been tapped
    GLOAM_FIELDS(LevelToGo, once)

    void onTap() override { start(leave()); }

private:
    Routine leave();
};

// A text button. It is pressed in once for each of its actions, in the order of these fields.
class ifTouch3dText final : public Component {
public:
    bool Link = false;
    std::string Adress;
    bool Scene = false;
    std::string SceneName;
    bool Exit = false;
    bool ActiveObj = false;
    Ref<Object> ObjToActive;
    bool DeactiveObj = false;
    Ref<Object> ObjToDeactive;
    GLOAM_FIELDS(Link, Adress, Scene, SceneName, Exit, ActiveObj, ObjToActive, DeactiveObj, ObjToDeactive)

    void onTap() override { start(act()); }

private:
    Routine act();
};

// Goes on to the second level, or back to the menu.
class TouchToLoad final : public Component {
public:
    bool continuee = false;
    bool exit = false;  // wins over continuee
    GLOAM_FIELDS(continuee, exit)

    void onTap() override;
};

// Once the player has tapped anything, closes the main camera in, trembling, and then changes scene.
class touchToLevel final : public Component {
public:
    void onFrame() override;
};

}  // namespace gloam
