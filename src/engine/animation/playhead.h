#pragma once

#include "engine/animation/clip.h"

namespace gloam {

// A place in a clip, and the pace at which it moves. Without a clip it only keeps time.
struct Playhead {
    const Clip* clip = nullptr;
    double position = 0;  // in lengths of the clip: it runs on past either end
    float speed = 1;
    bool moved = false;  // until it has, an event right under it is still to come

    // In seconds. A pose, or no clip at all, counts as one.
    float length() const { return clip && clip->length > 0 ? clip->length : 1; }
    bool loops() const { return clip && clip->loop; }
    // The time within the clip whose values show.
    float time() const;
    // A one-shot has run out, in the direction in which it plays.
    bool ended() const;

    void move(double seconds);
};

}  // namespace gloam
