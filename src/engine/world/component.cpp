/*
 * Hands a component's requests to the world of its object, which schedules, settles and removes on
 * its behalf. That takes an owner, so these calls have to wait until Kind::create has set one:
 * they cannot be made in a constructor.
 */
#include "engine/world/component.h"

#include "engine/render/scenery.h"
#include "engine/world/world.h"

namespace gloam {

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag has to change first: settle weighs it against live_ to choose onEnable, onDisable
    // or, on an inactive object, neither.
    world().settle(*this);
}

void Component::remove(float delay) {
    world().doom(*this, delay);
}

void Component::start(Routine routine) {
    world().scheduler_.start(*this, std::move(routine));
}

void Component::repeat(float delay, float interval, std::function<void()> call) {
    start(repeating(delay, interval, std::move(call), repeatRound_));
}

Routine Component::repeating(float delay, float interval, std::function<void()> call, unsigned round) {
    co_await seconds(delay);
    // `round` is the number current when repeat was called. If two repeats begin in round 0,
    // stopRepeating makes it 1 and both end at their next waking without another call; one begun
    // later carries 1 and goes on.
    while (round == repeatRound_) {
        call();
        co_await seconds(interval);
    }
}

// clang-format off
Random& Component::random() const { return world().random(); }
Input& Component::input() const { return world().input(); }
Screen& Component::screen() const { return world().screen(); }
Audio& Component::audio() const { return world().audio(); }
Preferences& Component::preferences() const { return world().preferences(); }
Log& Component::log() const { return world().log(); }
Ref<Camera> Component::mainCamera() const { return world().scenery().mainCamera(); }
void Component::loadScene(std::string_view name) const { world().loadScene(name); }
void Component::reloadScene() const { world().loadScene(world().sceneName()); }
// clang-format on

Object& Component::spawn(const Asset<Blueprint>& from, Vec3 position, float angle) const {
    return world().spawn(*from, position, aboutZ(angle));
}

void Component::warn(std::string_view problem) const {
    log().warning(world().about(*this, problem));
}

}  // namespace gloam
