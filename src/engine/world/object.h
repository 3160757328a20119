#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace gloam {

class Component;
class Kind;
class World;

// A named place in the scene's tree that carries components. The world owns it.
class alignas(64) Object final : public Referable {
public:
    Object(World& world, std::string name, std::string tag, Object* parent);
    ~Object();

    World& world() const { return world_; }
    const std::string& name() const { return name_; }
    const std::string& tag() const { return tag_; }

    // ---- Life

    // Switched on, with all of its ancestors.
    bool active() const { return active_; }
    bool activeSelf() const { return activeSelf_; }
    void setActive(bool on);
    // Changes whenever the object stops being active, which is how its routines know to stop.
    unsigned activation() const { return activation_; }
    // At the end of the frame in which `delay` scaled seconds have passed, with its descendants.
    void destroy(float delay = 0);
    void keepAcrossScenes() { kept_ = true; }

    // ---- Tree

    Ref<Object> parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    // Keeps the place and rotation in the world. A parent that is being destroyed takes no more children.
    void setParent(Ref<Object> parent);
    // Follows a path such as "Body/Arm". Each step names a child or, failing that, any descendant.
    Ref<Object> descendant(std::string_view path);

    // ---- Components. Disabled ones are found too.

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    Ref<T> get() const;
    Ref<Component> get(std::string_view kindName) const;
    // Those on this object and its active descendants, depth first.
    template <class T>
    std::vector<Ref<T>> getInChildren() const;
    // Those on this object and all its descendants, active or not, depth first: for what is written once and
    // must hold when a part that is hidden now is shown later.
    template <class T>
    std::vector<Ref<T>> getInAllChildren() const;
    template <class T>
    T& add() {
        return static_cast<T&>(add(typeId<T>(), typeName<T>()));
    }

    // ---- Place. Setters ignore values that are not finite.

    Vec3 position() const { return parent_ ? frame().origin : localPosition_; }
    float x() const { return position().x; }
    float y() const { return position().y; }
    void setPosition(Vec3 position);
    void setX(float x);
    void setY(float y);
    void move(float dx, float dy) { setPosition(position() + Vec3(dx, dy, 0)); }
    void moveAlongOwnAxes(Vec3 offset) { setPosition(position() + rotation() * offset); }
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 position);

    Quat rotation() const;
    void setRotation(Quat rotation);
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat rotation);
    Vec3 euler() const { return toEuler(rotation()); }
    void setEuler(Vec3 degrees) { setRotation(fromEuler(degrees)); }
    // About z, counter-clockwise, within 0..360.
    float angle() const { return euler().z; }
    void setAngle(float degrees) { setRotation(aboutZ(degrees)); }
    void turnAboutOwnAxes(Vec3 degrees) { setLocalRotation(localRotation_ * fromEuler(degrees)); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }

    // Always relative to the parent.
    Vec3 scale() const { return scale_; }
    void setScale(Vec3 scale);
    void setScaleX(float x) { setScale({x, scale_.y, scale_.z}); }
    void setScaleY(float y) { setScale({scale_.x, y, scale_.z}); }

    // From this object's space to the world's.
    const Frame& frame() const {
        if (frameIsStale_) refreshFrame();
        return frame_;
    }

private:
    friend class SceneBuilder;
    friend class World;

    Component& attach(const Kind& kind);
    Component& add(TypeId type, std::string_view kindName);
    void detachFromParent();
    void refreshActive();
    void spreadActive(std::pmr::vector<Component*>& affected);
    void markMoved();
    void refreshFrame() const;
    template <class T>
    void gather(std::vector<Ref<T>>& found, bool inactiveToo) const;

    // First what the passes of every frame over thousands of objects read, in two cache lines, which the
    // alignment makes the object's first. Measuring and drawing read only the first, the frame; a routine's
    // turn only the second; a move both.
    mutable bool frameIsStale_ = true;
    bool activeSelf_ = true;
    bool leaving_ = false;  // being destroyed: it will never be active again
    bool kept_ = false;
    mutable Frame frame_;

    Object* parent_;
    std::vector<Object*> children_;
    Vec3 localPosition_{0};
    unsigned activation_ = 0;
    World& world_;
    bool active_ = false;

    Quat localRotation_{1, 0, 0, 0};
    Vec3 scale_{1};

    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_;
};

// Switch objects that content may have left unset or that may be gone.
inline void activate(const Ref<Object>& object) {
    if (object) object->setActive(true);
}

inline void deactivate(const Ref<Object>& object) {
    if (object) object->setActive(false);
}

inline void activate(const std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& object : objects) activate(object);
}

inline void deactivate(const std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& object : objects) deactivate(object);
}

}  // namespace gloam
