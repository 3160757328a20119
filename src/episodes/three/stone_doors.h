#pragma once

#include "episodes/three/endings.h"

// Stone doors that drop shut behind the player.
namespace gloam {

// What both doors do. `door` carries a CutSceneObject, a box collider and an AudioOnEnable, all disabled.
struct StoneSlab {
    Ref<Object> Player, MainCamera, Dust;
    bool once = true;  // still open

    // Also ends if the door is shut already.
    Routine untilPlayerIsThrough(const Component& door) const;
    void drop(const Component& door) const;
    void land(const Component& door) const;  // jolts the camera and sounds the door
};

// The door that ends its scene.
class StoneDoor final : public FadingEnding {
public:
    StoneSlab slab;
    Ref<Object> Shadow;  // optional
    GLOAM_MORE_FIELDS(FadingEnding, slab.Player, slab.MainCamera, Shadow, slab.Dust, slab.once)
    GLOAM_METHODS(Do, GoLevel)

    StoneDoor() : FadingEnding(0.5f) {}

    void onCreate() override { start(shutBehindPlayer()); }
    void onFrame() override;

    Routine Do();  // starts the fades
    Routine GoLevel() { return lingerAndLoad("Episode03-03"); }

private:
    Routine shutBehindPlayer();
};

// A door within a scene, after which the player walks on.
class StoneDoor2 final : public Component {
public:
    StoneSlab slab;
    GLOAM_FIELDS(slab.Player, slab.MainCamera, slab.Dust, slab.once)

    void onCreate() override { start(shutBehindPlayer()); }

private:
    Routine shutBehindPlayer();
};

}  // namespace gloam
