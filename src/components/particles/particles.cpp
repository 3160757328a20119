/*
 * Makes particles and animates each one. Particle2D spawns copies with random pauses, and
 * ParticleItself then loops through rising alpha, falling alpha and a restart near its first
 * place.
 */
#include "components/particles/particles.h"

#include "components/idioms/spawn_if_room.h"
#include "components/idioms/turning.h"

namespace gloam {

namespace {

// Has to be above zero, because drift takes an alpha of zero or less as the end of a wisp and
// would restart it at once.
constexpr float kFaintest = 0.0001f;
constexpr float kDensest = 0.1f;

}  // namespace

Routine Particle2D::emit() {
    // A fractional amount rounds up: 2.5 lets 0, 1 and 2 through and makes three. A refused copy
    // counts too. The counter is a double because a float stops growing by ones at 16,777,216.
    for (double made = 0; ParticlePrefab && made < AmountOfFire; ++made) {
        const float scatter = random().spread(Randomness);
        spawnIfRoom(*this, ParticlePrefab, {x() + scatter, y() + scatter, 0});
        co_await seconds(random().range(0.01f, 1));
    }
}

Routine ParticleItself::drift() {
    const float spin = random().spread(2);
    const float pace = random().range(1, 2);
    const Vec2 firstPosition(object().localPosition());
    const Vec2 firstScale(object().scale());
    const Ref<Sprite> sprite = get<Sprite>();
    sprite->color.a = kFaintest;
    while (true) {
        if (sprite->color.a <= 0) {
            co_await seconds(random().range(0.01f, 0.3f));
            const float scatter = random().spread(0.2f);
            object().setPosition(Vec3(firstPosition + scatter, 0));
            object().setScale(Vec3(firstScale + scatter, 0));
            sprite->color.a = kFaintest;
            once = true;
        }
        const float step = pace * frameTime();
        fade(sprite->color.a, step);
        turnClockwise(object(), speed * spin * frameTime());
        object().move(0, 0.1f * step);
        object().setScale(object().scale() - Vec3(0.02f, 0.02f, 0) * step);
        co_await seconds(0.01f);
    }
}

// The flag is judged on alpha before the rise, so the step that ends the rise adds 0.02 and takes
// off 0.01 of the step. Falling at half the rate, a wisp takes about twice as long to vanish as to
// appear.
void ParticleItself::fade(float& alpha, float step) {
    if (once && alpha < 1) {
        once = alpha < kDensest;
        alpha += 0.02f * step;
    }
    if (!once) alpha -= 0.01f * step;
}

}  // namespace gloam
