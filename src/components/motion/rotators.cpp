/*
 * Turns objects in timed routines. Rotate runs a spin and a pulse side by side, the pulse sharing
 * its direction and top through fields; RotateInTime goes once through a wait, a sound, a swing
 * and a final snap.
 */
#include "components/motion/rotators.h"

#include "components/idioms/turning.h"

namespace gloam {

Routine Rotate::spin(float topAlpha) {
    // The field is shared by all running pulses, so the latest spin to begin sets the top for each
    // of them.
    AlphaNow = topAlpha;
    start(pulse());
    while (true) {
        turnClockwise(object(), RotateSpeed * frameTime());
        co_await seconds(0.01f);
    }
}

Routine Rotate::pulse() {
    const Ref<Sprite> sprite = get<Sprite>();
    while (true) {
        float& alpha = sprite->color.a;
        // Once alpha passes the top, the flag flips and the second branch already lowers it in the
        // same step. It keeps falling until it is zero or less, which flips the flag back.
        if (!once && alpha <= AlphaNow) {
            alpha += AlphaSpeed * frameTime();
            once = alpha > AlphaNow;
        }
        if (once && alpha >= 0) {
            alpha -= AlphaSpeed * frameTime();
            once = alpha > 0;
        }
        co_await seconds(0.01f);
    }
}

Routine RotateSimple::spin() {
    while (true) {
        turnClockwise(object(), RotateSpeed);
        co_await seconds(0.01f);
    }
}

Routine RotateCube::tumble() {
    while (true) {
        object().turnAboutOwnAxes({0, RotateYSpeed, 0});
        // The order matters: this turn is about the x axis as the y turn has just left it.
        object().turnAboutOwnAxes({RotateXSpeed, 0, 0});
        co_await seconds(0.01f);
    }
}

Routine RotateInTime::swing() {
    // Waits are whole seconds, so a RotStartTime of 2.5 passes at 0, 1 and 2 and takes three
    // seconds.
    while (RotStartTime > timer) {
        timer += 1;
        co_await seconds(1);
    }
    if (once) {
        audio().play("frame");
        once = false;
        co_await seconds(0.1f);
    }
    while (object().angle() > 179) {
        turnClockwise(object(), RotateSpeed * frameTime());
        co_await seconds(0.01f);
    }
    if (once) co_return;
    // The loop stops at 179 degrees or a little under, depending on the last stride, so the angle
    // is set to exactly 180 here.
    const Vec3 angles = object().euler();
    object().setEuler({angles.x, angles.y, 180});
    once = true;
}

}  // namespace gloam
