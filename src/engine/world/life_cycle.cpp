// How the world's objects and components are created, enabled, started and destroyed.
//
// Memory is freed in freeRetired alone, after every step has returned. That is why the engine may hold
// plain pointers across calls into components.
#include "engine/world/world.h"

#include "engine/render/scenery.h"

namespace gloam {
namespace {

// A start or destroy step may cause more of its own sort. After this many rounds the rest has to wait for
// the next stage, so that a template that spawns itself cannot hang the frame.
constexpr int kMostRounds = 16;

template <class List>
List takeDue(List& doomed, const Clock& clock) {
    List due;
    std::erase_if(doomed, [&](const auto& entry) {
        const bool isDue = entry.target && clock.reached(entry.time);
        if (isDue) due.push_back(entry);
        return isDue || !entry.target;
    });
    return due;
}

}  // namespace

// A kept object stays with its descendants, even if its parent goes.
bool World::staysAcrossScenes(const Object* object) {
    while (object && !object->kept_) object = object->parent_;
    return object != nullptr;
}

std::size_t World::objectsKept() const {
    return std::ranges::count_if(objects_,
                                 [](const auto& object) { return staysAcrossScenes(object.get()); });
}

std::size_t World::componentsKept() const {
    std::size_t kept = 0;
    for (const auto& object : objects_) {
        if (staysAcrossScenes(object.get())) kept += object->components_.size();
    }
    return kept;
}

void World::adopt(std::vector<std::unique_ptr<Object>> objects) {
    std::pmr::vector<Component*> woken(&pooledMemory());
    for (auto& object : objects) {
        byName_.add(object->name(), *object);
        byTag_.add(object->tag(), *object);
        object->leaving_ = leavingScene_ || (object->parent_ && object->parent_->leaving_);
    }
    for (auto& object : objects) {
        object->spreadActive(woken);
        objects_.push_back(std::move(object));
    }
    settle(woken);
}

void World::settle(std::span<Component* const> components) {
    // Cameras go first, so that every other step finds the right main camera.
    for (Component* component : components) {
        if (component->kind().type() == typeId<Camera>()) settle(*component);
    }
    for (Component* component : components) createIfDue(*component);
    for (Component* component : components) settle(*component);
}

void World::createIfDue(Component& component) {
    if (component.created_ || component.leaving_ || !component.object().active()) return;
    component.created_ = true;
    guard(component, [&] { component.onCreate(); });
}

// Makes the calls that a change of flags has made due. A step that changes them again settles that itself.
void World::settle(Component& component) {
    createIfDue(component);
    const bool live = component.enabled_ && !component.leaving_ && component.object().active();
    if (live == component.live_) return;
    component.live_ = live;
    if (live && !component.started_) starting_.emplace_back(component);
    guard(component, [&] { live ? component.onEnable() : component.onDisable(); });
}

void World::startDue() {
    for (int round = 0; round < kMostRounds && !starting_.empty(); ++round) {
        // The two lists trade places, and the one that comes back empty gets as much room, so that
        // neither has to ask for memory again.
        std::vector<Ref<Component>> batch = std::exchange(startedLast_, {});
        batch.swap(starting_);
        starting_.reserve(batch.capacity());
        for (const Ref<Component>& due : batch) {
            if (!due || !due->live_ || due->started_) continue;
            Component& component = *due;
            component.started_ = true;
            for (std::size_t step = 0; step < kStepCount; ++step) {
                if (component.kind().takes(static_cast<Step>(step))) stepping_[step].push_back(&component);
            }
            guard(component, [&] { component.onStart(); });
        }
        batch.clear();
        startedLast_ = std::move(batch);
    }
}

void World::doom(Object& object, float delay) {
    doomedObjects_.push_back({object, clock_.now() + (delay > 0 ? delay : 0)});
}

void World::doom(Component& component, float delay) {
    doomedComponents_.push_back({component, clock_.now() + (delay > 0 ? delay : 0)});
}

void World::destroyDue() {
    for (int round = 0; round < kMostRounds; ++round) {
        const auto objects = takeDue(doomedObjects_, clock_);
        const auto components = takeDue(doomedComponents_, clock_);
        if (objects.empty() && components.empty()) return;

        std::vector<Component*> condemned;
        for (const auto& due : objects) condemn(*due.target, condemned);
        for (const auto& due : components) {
            if (!std::exchange(due.target->leaving_, true)) condemned.push_back(due.target.pointer());
        }
        retire(condemned);
        freeRetired();
    }
}

void World::condemn(Object& object, std::vector<Component*>& condemned) {
    if (std::exchange(object.leaving_, true)) return;
    object.active_ = false;
    scheduler_.noteDeactivation();
    for (const auto& component : object.components_) {
        component->leaving_ = true;
        condemned.push_back(component.get());
    }
    for (Object* child : object.children_) condemn(*child, condemned);
}

void World::retire(const std::vector<Component*>& condemned) {
    for (Component* component : condemned) settle(*component);
    for (Component* component : condemned) {
        if (component->created_) guard(*component, [&] { component->onDestroy(); });
    }
}

void World::freeRetired() {
    const auto retired = [](const auto& thing) { return thing->leaving_; };
    for (auto& components : stepping_) std::erase_if(components, retired);
    scheduler_.forgetOwners(retired);
    scenery_->forget(retired);
    byName_.removeIf(retired);
    byTag_.removeIf(retired);
    for (const auto& object : objects_) {
        if (object->leaving_) continue;
        std::erase_if(object->children_, retired);
        std::erase_if(object->components_, retired);
    }
    std::erase_if(objects_, retired);
}

void World::leaveScene() {
    std::vector<Object*> going;
    std::vector<Object*> orphans;
    for (const auto& object : objects_) {
        if (!staysAcrossScenes(object.get())) {
            going.push_back(object.get());
        } else if (object->parent_ && !staysAcrossScenes(object->parent_)) {
            orphans.push_back(object.get());
        }
    }
    for (Object* orphan : orphans) orphan->setParent({});

    leavingScene_ = true;
    std::vector<Component*> condemned;
    for (Object* object : going) condemn(*object, condemned);
    retire(condemned);
    leavingScene_ = false;
    freeRetired();
    scheduler_.dropStopped();
}

}  // namespace gloam
