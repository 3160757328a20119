/*
 * Sorts the pairs that met in a step and compares them with those of the step before, which
 * decides between begin, stay and end calls.
 */
#include "engine/physics/contacts.h"

#include "engine/world/world.h"

namespace gloam {

void Contacts::add(Collider& a, Collider& b) {
    // Serials 7 and 3 are stored as (3, 7), so a pair has the same key whichever way round it
    // arrives.
    if (b.serial() < a.serial()) return add(b, a);
    now_.push_back({{a.serial(), b.serial()}, a, b});
}

void Contacts::sendCalls() {
    std::sort(now_.begin(), now_.end());
    for (const Pair& pair : before_) {
        if (!std::binary_search(now_.begin(), now_.end(), pair)) pair.send(onEnd_);
    }
    for (const Pair& pair : now_) {
        pair.send(std::binary_search(before_.begin(), before_.end(), pair) ? onStay_ : onBegin_);
    }
    // The list is kept sorted, as the next step searches it.
    before_.swap(now_);
    now_.clear();
}

void Contacts::Pair::send(Call call) const {
    const auto lasts = [](const Ref<Collider>& collider, unsigned serial) {
        return collider && collider->live() && collider->serial() == serial;
    };
    // A collider that was enabled again has a new serial, so pairs from before that get no call.
    if (!call || !lasts(older, serials.first) || !lasts(newer, serials.second)) return;
    // The second hears of it even if the first answers by switching its own collider off.
    World& world = older->world();
    world.send(older->object(), call, newer->object());
    world.send(newer->object(), call, older->object());
}

}  // namespace gloam
