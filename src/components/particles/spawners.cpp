/*
 * Creates and breaks objects, either on timers or when a trigger is entered. Copies are made
 * through spawnIfRoom, so a full world costs a loop one copy and not the loop itself.
 */
#include "components/particles/spawners.h"

#include "components/idioms/spawn_if_room.h"
#include "core/idioms/count_up.h"

namespace gloam {

Routine DropMaker::drip() {
    while (true) {
        spawnIfRoom(*this, DropPrefab, object().position());
        co_await seconds(random().range(1, 3));
    }
}

void DropSplash::onTriggerEnter(Object& other) {
    if (other.tag() != "drop") return;
    // The splash takes the drop's position, so it is placed before the drop is destroyed.
    spawnIfRoom(*this, SplashPrefab, other.position());
    other.destroy();
}

Routine ObjectMaker::keepThrowing() {
    while (true) {
        const Vec3 place = object().position() + Vec3(0, random().spread(YyRange), 0);
        // A refused copy comes back unset; the throw is then skipped, and the wait below still
        // runs before the next try.
        if (const Ref<Object> thrown = spawnIfRoom(*this, Prefab, place, Anglee))
            thrown->get<RigidBody>()->velocity = Vec2(object().up()) * (MoveSpeed + random().spread(1));
        co_await seconds(random().range(MinSpeed, MaxSpeed));
    }
}

Routine FallRigidBodyChecker::shatter() {
    if (const auto body = get<RigidBody>()) body->remove();
    get<BoxCollider>()->remove();
    if (const auto source = get<AudioSource>()) source->play();
    // The cracked pieces stay active for good, while the dust is put away after three seconds.
    activate(CrackedObjects);
    activate(DustObject);
    co_await seconds(3);
    deactivate(DustObject);
}

void PlayAnimIfColide::onTriggerEnter(Object& other) {
    if (other.tag() != ObjectTag) return;
    countUp(HitTimes);
    // The count includes this hit, so with MaxHits at 3 the first two return here, leaving the
    // other object alone, and the third goes on.
    if (MoreThanOneCollision && HitTimes < MaxHits) return;
    audio().play(AudioName);
    if (const auto player = get<ClipPlayer>()) player->play(AnimName);
    other.destroy();
    disable(get<BoxCollider>());
}

}  // namespace gloam
