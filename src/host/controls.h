#pragma once

#include <SDL_events.h>

#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "host/window.h"

namespace gloam {

// Hands the mouse, the touch screen and the keyboard to the game.
class Controls {
public:
    Controls(const Window& window, Input& input);

    // Takes all waiting events. False once the window is closed or the process is asked to end.
    bool poll();

private:
    void handle(const SDL_Event& event);
    void handleMouseButton(const SDL_MouseButtonEvent& event);
    void handleTouch(const SDL_TouchFingerEvent& event);
    void press(int finger, Vec2 share);
    void releaseAll();
    // A share is a place in the window, from (0, 0) at its top left to (1, 1).
    Vec2 mouseShare(int x, int y) const;
    Vec2 toPicture(Vec2 share) const;
    Vec2 nearestInPicture(Vec2 share) const;

    const Window& window_;
    Input& input_;
    bool mouseIsDown_ = false;
    std::vector<std::optional<SDL_FingerID>> touches_;  // by place, which is free again once it is lifted
};

}  // namespace gloam
