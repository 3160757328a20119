#pragma once

#include "engine/engine.h"

namespace gloam {

// How a button that stands in the scene answers a tap: its audio source clicks, it shrinks for a moment, and
// the click is given time to sound. Await it, then act.
inline Routine pressIn(const Component& button, float narrowing = 0.01f) {
    const Vec3 dent(narrowing, 0.005f, 0);
    Object& face = button.object();
    button.get<AudioSource>()->play();
    face.setScale(face.scale() - dent);
    co_await seconds(0.2f);
    face.setScale(face.scale() + dent);
    co_await seconds(button.get<AudioSource>()->clipLength());
}

}  // namespace gloam
