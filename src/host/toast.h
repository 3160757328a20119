#pragma once

#include "engine/render/draw_list.h"

namespace gloam {

// A message from the host to the player, shown along the top of the picture for a few seconds: the main
// menu's buttons run along the bottom. It may have two lines.
class Toast {
public:
    // In the default font unless another is named.
    void show(std::string text, std::string font = {});
    void advance(float seconds) { secondsLeft_ = std::max(secondsLeft_ - seconds, 0.0f); }
    // The game's picture, or a copy of it with the message on top.
    const DrawList& over(const DrawList& game);

private:
    std::string text_;
    std::string font_;
    float secondsLeft_ = 0;
    DrawList copy_;
};

}  // namespace gloam
