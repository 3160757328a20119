#pragma once

#include "engine/render/draw_list.h"

namespace gloam {

// A message from the host to the player, shown along the bottom of the picture for a few seconds.
class Toast {
public:
    void show(std::string text);
    void advance(float seconds) { secondsLeft_ = std::max(secondsLeft_ - seconds, 0.0f); }
    // The game's picture, or a copy of it with the message on top.
    const DrawList& over(const DrawList& game);

private:
    std::string text_;
    float secondsLeft_ = 0;
    DrawList copy_;
};

}  // namespace gloam
