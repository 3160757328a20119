#pragma once

#include "support/stage.h"

namespace gloam {

// A stage with what nearly every scene has: "Player" at the origin, and the main camera "Cam" with the whole
// HUD. The camera stays where it is and sees x from -8.3 to 8.3 and y from -5 to 5; taps count above
// y = -3.4. The language is English, and art/white.svg is there for any picture.
class Room : public Stage {
public:
    Room();

    // `objects` is a YAML list, as for Stage::load. `player` and `camera` are maps that add to those two or
    // override them, as after a `use`: "position: [3, 0], components: {FlashLight: {}}".
    void load(std::string_view objects = "", std::string_view player = "", std::string_view camera = "");
};

}  // namespace gloam
