#pragma once

#include "engine/engine.h"

namespace gloam {

// Moves an object for as long as its UI element is held down.
class UiButnPress final : public Component {
public:
    Ref<Object> Obj;
    float speed = 0;      // units per second
    bool MoveIt = false;  // held
    bool VerticalMove = false;
    GLOAM_FIELDS(Obj, speed, MoveIt, VerticalMove)

    void onFrame() override;
    void onUiEvent(UiEvent event) override;
};

// Tells whether its UI element is held down.
class PointerListener final : public Component {
public:
    bool _pressed = false;
    GLOAM_FIELDS(_pressed)

    void onUiEvent(UiEvent event) override;
};

// Keeps its object under the pointer while that is down.
class MouseDrag final : public Component {
public:
    Ref<Camera> Cam;
    Vec3 FirstPos{0};  // where the last press was
    float Fasele = 0;  // the distance from there
    float Timer = 0;   // how long this press has lasted
    GLOAM_FIELDS(Cam, FirstPos, Fasele, Timer)

    void onFrame() override;
};

}  // namespace gloam
