#pragma once

#include "core/idioms/virtual_screen.h"

namespace gloam {

// Stretches a tinted picture over the whole real screen.
inline void coverScreen(Gui& gui, Image picture, Color tint, int depth) {
    gui.depth = depth;
    gui.color = tint;
    gui.picture(wholeScreen(gui), picture);
}

}  // namespace gloam
