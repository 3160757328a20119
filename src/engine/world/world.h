#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/content/assets.h"
#include "engine/platform/platform.h"
#include "engine/world/clock.h"
#include "engine/world/directory.h"
#include "engine/world/kind.h"
#include "engine/world/scheduler.h"

namespace gloam {

class Pack;
class Physics;
class Scenery;
class Ui;
struct DrawList;

// One running game: the objects of the current scene, and the frame that steps them. Everything it is
// given must outlive it.
class World {
public:
    World(Pack& pack, Platform platform, Preferences& preferences, Log& log);
    ~World();

    // Plays one frame that took `realSeconds`, with the input queued since the last one.
    void frame(float realSeconds);
    // What the last frame drew.
    const DrawList& drawList() const { return *drawList_; }

    // ---- Scenes

    const std::string& sceneName() const { return sceneName_; }
    // At the end of the frame. A scene with errors is logged and refused, and the current one runs on.
    void loadScene(std::string_view name) { nextScene_ = name; }
    void loadScene(int index);
    // The same at once, for use between frames. False when refused.
    bool enterScene(const std::string& name);
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    // ---- Objects

    // The first active object of that name or tag.
    Ref<Object> find(std::string_view name) const;
    Ref<Object> findTagged(std::string_view tag) const;
    std::vector<Ref<Object>> findAllTagged(std::string_view tag) const;
    // Every match of a name or a path such as "Player/Arm", active or not.
    std::vector<Object*> findAll(std::string_view path) const;
    std::vector<std::string_view> objectNames() const { return byName_.words(); }

    // The most objects that may be alive at once. The bundled game never holds more than about 400, and
    // this leaves room for a scene five times as busy. It is no higher because a pile of that many boxes on
    // one spot is as much as the physics can take (0.7 s a frame, 450 MB): templates that spawn one another
    // must stop well before that fills the memory. Past it, a creation throws Full, so that the step that
    // asked is logged and play goes on.
    static constexpr std::size_t kMostObjects = 2'000;
    // The most components, counted as objects are. The bundled game holds 642 at most, with 432 objects, and
    // this leaves room for fifteen times as many, five for each object the world may hold. One object can
    // carry any number from a few bytes of file laid by alias, and their cost grows faster than their number:
    // a frame with this many colliders on one object takes 4 ms in the optimised build, and with twice as
    // many 12 ms.
    static constexpr std::size_t kMostComponents = 10'000;
    struct Full : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Those that a scene load leaves in place, which count against a new scene's room.
    std::size_t objectsKept() const;
    std::size_t componentsKept() const;
    Object& create(std::string name, Ref<Object> parent = {});
    Object& spawn(const Blueprint& blueprint, Vec3 position, Quat rotation);

    // The state that all components of kind T share. It outlives scene loads.
    template <class T>
    typename T::Statics& statics() {
        std::any& held = statics_[typeId<T>()];
        if (!held.has_value()) held.emplace<typename T::Statics>();
        return *std::any_cast<typename T::Statics>(&held);
    }

    // ---- Services

    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    Log& log() const { return log_; }
    Pack& pack() const { return pack_; }
    const Kinds& kinds() const;
    const Platform& platform() const { return platform_; }
    Preferences& preferences() const { return preferences_; }
    Screen& screen() const { return *screen_; }
    Input& input() const { return *input_; }
    Audio& audio() const { return *audio_; }
    Scenery& scenery() const { return *scenery_; }
    Physics& physics() const { return *physics_; }
    Ui& ui() const { return *ui_; }

    // ---- Calling into components

    // Runs one step of a component. If it throws, the error is logged and the game goes on.
    bool guard(Component& component, auto&& step) {
        if (nesting_ == kDeepestNesting || runaway_) {
            runaway_ = true;
            report(component, "its steps set one another off without end");
            return false;
        }
        ++nesting_;
        bool sound = true;
        try {
            step();
        } catch (const std::exception& failure) {
            report(component, failure.what());
            sound = false;
        }
        if (--nesting_ == 0) runaway_ = false;
        return sound;
    }

    // Makes a call such as &Component::onTap on every component of an active object.
    void send(Object& object, auto call, auto&&... arguments) {
        for (std::size_t i = 0, count = object.components().size(); i < count && object.active(); ++i) {
            Component& component = *object.components()[i];
            guard(component, [&] { (component.*call)(arguments...); });
        }
    }

    // Runs the start steps that are due, then `call` for every live component that takes `step`.
    void each(Step step, auto&& call) {
        startDue();
        for (Component* component : stepping_[static_cast<std::size_t>(step)]) {
            if (component->live_) guard(*component, [&] { call(*component); });
        }
    }

    // "Scene: Object:Kind: problem"
    std::string about(const Component& component, std::string_view problem) const;

private:
    friend class Component;
    friend class Object;
    static constexpr int kDeepestNesting = 64;

    template <class T>
    struct Doomed {
        Ref<T> target;
        double time;
    };

    void report(const Component& component, std::string_view problem);
    static bool staysAcrossScenes(const Object* object);
    // Throws Full, naming "<kind> '<name>'", unless there is room for so many more.
    void checkRoomFor(std::string_view kind, std::string_view name, std::size_t objects,
                      std::size_t components) const;
    void adopt(std::vector<std::unique_ptr<Object>> objects);
    void settle(std::span<Component* const> components);
    void settle(Component& component);
    void createIfDue(Component& component);
    void startDue();
    void doom(Object& object, float delay);
    void doom(Component& component, float delay);
    void destroyDue();
    void condemn(Object& object, std::vector<Component*>& condemned);
    void retire(const std::vector<Component*>& condemned);
    void freeRetired();
    void leaveScene();

    Pack& pack_;
    Platform platform_;
    Preferences& preferences_;
    Log& log_;
    Clock clock_;
    Random random_;
    std::unique_ptr<Screen> screen_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Scenery> scenery_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Ui> ui_;
    std::unique_ptr<Gui> gui_;
    std::unique_ptr<DrawList> drawList_;

    std::vector<std::unique_ptr<Object>> objects_;
    Directory byName_;
    Directory byTag_;
    std::unordered_map<TypeId, std::any> statics_;
    Scheduler scheduler_{*this};
    std::vector<Ref<Component>> starting_;
    std::vector<Ref<Component>> startedLast_;  // emptied, and kept for its memory
    std::array<std::vector<Component*>, kStepCount> stepping_;
    std::vector<Doomed<Object>> doomedObjects_;
    std::vector<Doomed<Component>> doomedComponents_;

    std::string sceneName_;
    std::optional<std::string> nextScene_;
    unsigned componentsMade_ = 0;
    int nesting_ = 0;
    bool justLoaded_ = false;
    bool leavingScene_ = false;
    bool quitting_ = false;
    // Steps have nested too deep, and no more run until all have returned: if each of them set off two
    // others, a limit on the depth alone would still take for ever.
    bool runaway_ = false;
};

}  // namespace gloam
