#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/world/clock.h"
#include "engine/world/fields.h"
#include "engine/world/object.h"
#include "engine/world/routine.h"

// Lists the methods that clip events, buttons and the driver may call by name: at most twelve, each
// returning nothing or a Routine and taking nothing, an int, a float or a string.
#define GLOAM_METHODS(...)                                                                 \
    template <class Self>                                                                  \
    static void declareMethods(auto& methodList) {                                         \
        GLOAM_EACH_METHOD(GLOAM_EACH_METHOD(GLOAM_EACH_METHOD(GLOAM_METHOD(__VA_ARGS__)))) \
    }
// Every rescan that GLOAM_EACH_METHOD forces lets GLOAM_METHOD take one more name.
#define GLOAM_EACH_METHOD(...) GLOAM_RESCAN(GLOAM_RESCAN(GLOAM_RESCAN(GLOAM_RESCAN(__VA_ARGS__))))
#define GLOAM_RESCAN(...) __VA_ARGS__
#define GLOAM_METHOD(name, ...)         \
    methodList.add(#name, &Self::name); \
    __VA_OPT__(GLOAM_NEXT_METHOD GLOAM_PARENTHESES(__VA_ARGS__))
#define GLOAM_NEXT_METHOD() GLOAM_METHOD
#define GLOAM_PARENTHESES ()

namespace gloam {

class Audio;
class Camera;
class Gui;
class Input;
class Log;
class Preferences;
class Random;
class Screen;
struct Blueprint;
template <class T>
class Asset;

// What the pointer did to a retained UI element.
enum class UiEvent { Enter, Exit, Down, Up, Click, Select };

// One piece of an object's behaviour. Override the steps and calls it needs; the world does the rest.
class Component : public Referable {
public:
    virtual ~Component() = default;

    // ---- Life. Every object of a scene exists, with its fields set, before the first of these runs.

    virtual void onCreate() {}  // when the object first becomes active, even while disabled
    virtual void onEnable() {}  // whenever it comes to be both enabled and active
    virtual void onStart() {}   // once, after the first onEnable and before any other step
    virtual void onDisable() {}
    virtual void onDestroy() {}  // only after an onCreate

    // ---- Steps, in the order of a frame. They run only while the component is enabled.

    virtual void onFixedStep() {}
    virtual void onFrame() {}
    virtual void onAnimate() {}
    virtual void onLateFrame() {}
    virtual void onGui(Gui&) {}  // once for each GUI pass, so at least twice a frame

    // ---- Calls. They reach a disabled component too, as long as its object is active.

    virtual void onTap() {}      // a pointer went down on the object's collider
    virtual void onDrag() {}     // each further frame in which it stays down
    virtual void onRelease() {}  // it was lifted, wherever it is by then
    virtual void onTriggerEnter(Object& /*other*/) {}
    virtual void onTriggerStay(Object& /*other*/) {}
    virtual void onTriggerExit(Object& /*other*/) {}
    virtual void onCollision(Object& /*other*/) {}
    virtual void onTriggerEnter3D(Object& /*other*/) {}
    virtual void onVisible() {}  // the object's renderer came into a camera's view
    virtual void onInvisible() {}
    virtual void onUiEvent(UiEvent) {}

    // A value that is known by name but is no declared field, such as an animator's parameter.
    virtual Slot extraSlot(std::string_view /*name*/) { return {}; }

    Object& object() const { return *object_; }
    World& world() const { return object_->world(); }
    const Kind& kind() const { return *kind_; }
    // Greater for a component that is listed or made later, whenever it first becomes active.
    unsigned creationOrder() const { return creationOrder_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled, on an active object.
    bool live() const { return live_; }
    // Takes this component off its object, at the end of the frame in which `delay` has passed.
    void remove(float delay = 0);

    // Runs the routine up to its first wait. It stops with this component or when its object is
    // deactivated; disabling the component does not stop it.
    void start(Routine routine);
    // Calls `call` after `delay` and then every `interval` scaled seconds, until stopRepeating.
    void repeat(float delay, float interval, std::function<void()> call);
    void stopRepeating() { ++repeatRound_; }

    // ---- Shorthands for the own object and the world.

    template <class T>
    Ref<T> get() const {
        return object_->get<T>();
    }
    float x() const { return object_->x(); }
    float y() const { return object_->y(); }

    Clock& clock() const { return *clock_; }
    float frameTime() const { return clock_->frameTime(); }
    Random& random() const;
    Input& input() const;
    Screen& screen() const;
    Audio& audio() const;
    Preferences& preferences() const;
    Log& log() const;
    // The enabled camera marked main: none while that is switched off.
    Ref<Camera> mainCamera() const;
    // At the end of the frame. The last request wins.
    void loadScene(std::string_view name) const;
    void reloadScene() const;
    // A new copy of a template. Its creation and enable steps have run when this returns.
    Object& spawn(const Asset<Blueprint>& from, Vec3 position, float angle = 0) const;

    // Logs a warning that says which scene, object and component it is about.
    void warn(std::string_view problem) const;

private:
    friend class Kind;
    friend class SceneBuilder;
    friend class World;
    friend class Object;

    Routine repeating(float delay, float interval, std::function<void()> call, unsigned round);

    Object* object_ = nullptr;
    Clock* clock_ = nullptr;  // the world's; nearly every step asks it
    const Kind* kind_ = nullptr;
    unsigned creationOrder_ = 0;
    unsigned repeatRound_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool leaving_ = false;
};

// Switch components that may be absent.
inline void enable(const Ref<Component>& component) {
    if (component) component->setEnabled(true);
}

inline void disable(const Ref<Component>& component) {
    if (component) component->setEnabled(false);
}

}  // namespace gloam

// Finding a component by its class asks its kind, which needs the component complete.
#include "engine/world/kind.h"
