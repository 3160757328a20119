// The frame, scene loads and lookups. How objects and components come and go is in life_cycle.cpp.
#include "engine/world/world.h"

#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/content/pack.h"
#include "engine/content/scene_builder.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/scenery.h"
#include "engine/ui/ui.h"

namespace gloam {
namespace {

// The frame after a load counts for this at most, however long the load took.
constexpr float kFrameAfterLoad = 1.0f / 60;

Ref<Object> firstActive(std::span<Object* const> objects) {
    const auto found = std::ranges::find_if(objects, &Object::active);
    return found == objects.end() ? nullptr : *found;
}

}  // namespace

// The services receive a world that is still being built. Members are made in the order of their
// declaration, and objects_, the directories and scheduler_ come after the services, so a
// service's constructor must not reach for them.
World::World(Pack& pack, Platform platform, Preferences& preferences, Log& log)
    : pack_(pack),
      platform_(platform),
      preferences_(preferences),
      log_(log),
      screen_(std::make_unique<Screen>(platform.display)),
      input_(std::make_unique<Input>()),
      audio_(std::make_unique<Audio>(*this)),
      scenery_(std::make_unique<Scenery>(*this)),
      physics_(std::make_unique<Physics>(*this)),
      ui_(std::make_unique<Ui>(*this)),
      gui_(std::make_unique<Gui>(*this)),
      drawList_(std::make_unique<DrawList>()) {}

// Defined here because the header only declares types such as Physics and Ui, which their owning
// pointers must see whole to delete. The objects, declared later, go before the services.
World::~World() = default;

const Kinds& World::kinds() const {
    return pack_.kinds();
}

void World::frame(float realSeconds) {
    // The exchange uses the flag up: after a load of 3 s the first frame counts as 1/60 s, and the
    // next one counts in full.
    clock_.advance(std::exchange(justLoaded_, false) ? std::min(realSeconds, kFrameAfterLoad) : realSeconds);
    input_->beginFrame();
    audio_->advance(clock_.realFrameTime());

    // Called outright because each() would run the start steps here only if a fixed step were due.
    startDue();
    while (clock_.nextFixedStep()) {
        each(Step::Fixed, [](Component& component) { component.onFixedStep(); });
        physics_->step(Clock::kFixedStep);
    }

    startDue();
    physics_->sendPointerCalls();
    ui_->sendPointerCalls();

    each(Step::Frame, [](Component& component) { component.onFrame(); });
    startDue();
    scheduler_.resumeDue();
    each(Step::Animate, [](Component& component) { component.onAnimate(); });
    each(Step::Late, [](Component& component) { component.onLateFrame(); });

    startDue();
    scenery_->sendVisibilityCalls();
    startDue();
    drawList_->reset(screen_->size());
    scenery_->draw(*drawList_);
    drawList_->beginOverlay();
    ui_->draw(*drawList_);
    gui_->runPasses(*drawList_);

    startDue();
    scheduler_.resumeAtEndOfFrame();
    destroyDue();
    // The request is taken out before the scene is tried, so a refused scene is not tried again
    // next frame. It also gives enterScene a name of its own, which resetting nextScene_ there
    // cannot destroy. Coming after the steps and the drawing, the change never swaps objects under
    // them.
    if (const auto next = std::exchange(nextScene_, std::nullopt)) enterScene(*next);
    audio_->flush();
}

// A negative index becomes a huge one in the cast, so at() turns it down like one past the end.
void World::loadScene(int index) {
    loadScene(pack_.sceneNames().at(static_cast<std::size_t>(index)));
}

// The new scene is built in full while the old one still stands, so any error can return with
// nothing changed. Only then is the old scene left.
bool World::enterScene(const std::string& name) {
    SceneBuilder builder(*this);
    auto objects = builder.buildScene(name);
    for (const std::string& error : builder.errors()) log_.error(error);
    if (!builder.errors().empty()) return false;

    leaveScene();
    audio_->stopCues();
    // Drops a request made before or during the leaving, which would otherwise replace the new
    // scene at the end of the next frame.
    nextScene_.reset();
    // Set only after leaveScene, so that problems reported on the way out still carry the old
    // scene's name.
    sceneName_ = name;
    justLoaded_ = true;
    adopt(std::move(objects));
    return true;
}

Ref<Object> World::find(std::string_view name) const {
    return firstActive(byName_[name]);
}

Ref<Object> World::findTagged(std::string_view tag) const {
    return firstActive(byTag_[tag]);
}

std::vector<Ref<Object>> World::findAllTagged(std::string_view tag) const {
    std::vector<Ref<Object>> found;
    for (Object* object : byTag_[tag]) {
        if (object->active()) found.emplace_back(object);
    }
    return found;
}

std::vector<Object*> World::findAll(std::string_view path) const {
    return followPath(byName_[firstStep(path)], path);
}

// Callers ask before they build, so a refusal leaves the world as it was. The bound itself is
// allowed: with 1,990 objects a copy of 10 fits and one of 11 throws. Components are counted
// afresh by a walk over all objects.
void World::checkRoomFor(std::string_view kind, std::string_view name, std::size_t objects,
                         std::size_t components) const {
    const auto refuse = [&](std::size_t most, std::string_view things) {
        throw Full(
            fmt::format("{} '{}' is not made: the world holds {} {}, its most", kind, name, most, things));
    };
    if (objects_.size() + objects > kMostObjects) refuse(kMostObjects, "objects");
    std::size_t held = 0;
    for (const auto& object : objects_) held += object->components_.size();
    if (held + components > kMostComponents) refuse(kMostComponents, "components");
}

Object& World::create(std::string name, Ref<Object> parent) {
    checkRoomFor("the object", name, 1, 0);
    std::vector<std::unique_ptr<Object>> one;
    Object& object =
        *one.emplace_back(std::make_unique<Object>(*this, std::move(name), "", parent.pointer()));
    adopt(std::move(one));
    return object;
}

Object& World::spawn(const Blueprint& blueprint, Vec3 position, Quat rotation) {
    checkRoomFor("a copy of", blueprint.name, blueprint.objectCount(), blueprint.componentCount());
    auto objects = SceneBuilder(*this).buildCopy(blueprint);
    Object& root = *objects.front();
    // The root, first in the list, is placed before adopt, so that whatever runs once the world
    // holds the copy finds it in position.
    root.setPosition(position);
    root.setRotation(rotation);
    adopt(std::move(objects));
    return root;
}

std::string World::about(const Component& component, std::string_view problem) const {
    return fmt::format("{}: {}:{}: {}", sceneName_, component.object().name(), component.kind().name(),
                       problem);
}

void World::report(const Component& component, std::string_view problem) {
    log_.error(about(component, problem));
}

}  // namespace gloam
