/*
 * Runs the endless shake loop, for which subclasses supply the change and the pause.
 */
#include "components/tints/shakes.h"

#include "components/idioms/turning.h"

namespace gloam {

Routine ShakeLoop::loop() {
    begin();
    while (true) {
        shake();
        co_await seconds(pause());
    }
}

void ShakyRotate::shake() {
    RotateSpeed = jolt();
    turnClockwise(object(), RotateSpeed * frameTime());
}

void Flicker::shake() {
    constexpr float kBright = 0.3f;
    // The range starts below 0 to leave dark spells: with MaxAlpha at 0.6, a third of it is
    // negative.
    const float alpha = random().range(-0.3f, MaxAlpha);
    for (const Ref<Sprite>& sprite : sprites_) {
        if (sprite) sprite->color.a = alpha;
    }
    if (alpha > kBright && me) audio().playAt(cue(), me, {.volume = alpha + 0.4f});
}

}  // namespace gloam
