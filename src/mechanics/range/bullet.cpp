/*
 * Removes a bullet at its limit or on a hit, and has the range retire what it destroyed.
 */
#include "mechanics/range/bullet.h"

#include "core/idioms/staging.h"
#include "mechanics/range/gun_range.h"
#include "mechanics/range/targets.h"

namespace gloam {

void Bullet::onFrame() {
    if (x() > DistanceLimit) object().destroy();
}

void Bullet::onTriggerEnter(Object& other) {
    if (other.tag() == "Target") hitCreature(other);
    if (other.tag() == "Magazine") hitCrate(other);
}

void Bullet::onTriggerEnter3D(Object& other) {
    if (other.tag() != "Target") return;
    other.get<ClipPlayer>()->play("TargetDestroy");
    // This path does not consult toughness: one hit kills.
    rangeOf(*this).killCreature(other);
    object().destroy();
}

void Bullet::hitCreature(Object& creature) const {
    // Only reads the life, so the creature's own handler must have taken this hit off first. By
    // default 100 falls to 49, then to -2, which is fatal.
    const bool fatal = creature.get<KhTarget>()->toughness.spent();
    setPose(creature, fatal ? KhTarget::kDeathPose : KhTarget::kHitPose);
    if (fatal) rangeOf(*this).killCreature(creature);
    object().destroy();
}

void Bullet::hitCrate(Object& crate) const {
    if (crate.get<TargetMove>()->toughness.spent()) {
        rangeOf(*this).openCrate(crate);
    } else {
        crate.get<ClipPlayer>()->play("TargetGetHit");
    }
    object().destroy();
}

}  // namespace gloam
