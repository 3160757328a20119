/*
 * Keeps the scene's tree: parent links, which objects are switched on, and where each one stands
 * in the world. Activity is pushed down: refreshActive() updates a subtree, then hands the
 * affected components to the world to settle. Placement is pulled from above instead: a setter
 * stores the local value and usually marks the subtree stale, and refreshFrame() rebuilds a frame
 * from the parent's when it is next read. Setters in world space convert to the parent's space
 * first and end in the local setters, which drop values that are not finite.
 */
#include "engine/world/object.h"

#include <fmt/core.h>

#include "engine/world/world.h"

namespace gloam {
namespace {

// Direct children win over deeper matches, but below them the search goes branch by branch. With
// A/X/C and B/C under the root, "C" gives A/X/C, because A's whole subtree is searched before B's.
Object* childOrDescendant(const Object& root, std::string_view name) {
    for (Object* child : root.children()) {
        if (child->name() == name) return child;
    }
    for (const Object* child : root.children()) {
        if (Object* found = childOrDescendant(*child, name)) return found;
    }
    return nullptr;
}

// Undoes a frame. An axis scaled to nothing cannot be undone, and gives 0.
Vec3 pointWithin(const Frame& frame, Vec3 point) {
    const glm::mat3 axes(frame.right, frame.up, frame.forward);
    const Vec3 offset = point - frame.origin;
    const Vec3 exact = glm::inverse(axes) * offset;
    if (isFinite(exact)) return exact;

    // A zero axis makes the matrix singular, so its inverse is not finite. Each axis is then
    // solved alone: for right (2,0,0), up (0,0,0) and offset (6,5,0), x is 12 / 4 = 3 and y stays
    // 0.
    Vec3 projected(0);
    for (int axis = 0; axis < 3; ++axis) {
        const float lengthSquared = glm::dot(axes[axis], axes[axis]);
        if (lengthSquared > 0) projected[axis] = glm::dot(offset, axes[axis]) / lengthSquared;
    }
    return projected;
}

}  // namespace

Object::Object(World& world, std::string name, std::string tag, Object* parent)
    : parent_(parent), world_(world), name_(std::move(name)), tag_(std::move(tag)) {
    if (parent_) parent_->children_.push_back(this);
}

Object::~Object() = default;

void Object::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    refreshActive();
}

void Object::destroy(float delay) {
    world_.doom(*this, delay);
}

// The whole subtree changes before any component hears of it.
void Object::refreshActive() {
    std::pmr::vector<Component*> affected(&pooledMemory());
    spreadActive(affected);
    world_.settle(affected);
}

void Object::spreadActive(std::pmr::vector<Component*>& affected) {
    const bool active = activeSelf_ && !leaving_ && (!parent_ || parent_->active_);
    // Descendants depend on this object only through active_, so if that is unchanged the walk can
    // stop here.
    if (active == active_) return;
    active_ = active;
    if (!active) {
        ++activation_;
        world_.scheduler_.noteDeactivation();
    }
    for (const auto& component : components_) affected.push_back(component.get());
    for (Object* child : children_) child->spreadActive(affected);
}

void Object::setParent(Ref<Object> parent) {
    for (const Object* ancestor = parent.pointer(); ancestor; ancestor = ancestor->parent_) {
        if (ancestor == this) throw std::invalid_argument("an object cannot be its own ancestor");
    }
    if (parent && parent->leaving_) return;
    // Both are read before detaching, since they depend on the old parent. The scale is not
    // converted, so the object's size in the world may change.
    const Vec3 place = position();
    const Quat turn = rotation();
    detachFromParent();
    parent_ = parent.pointer();
    if (parent_) parent_->children_.push_back(this);
    setPosition(place);
    setRotation(turn);
    refreshActive();
}

void Object::detachFromParent() {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = nullptr;
    markMoved();
}

Ref<Object> Object::descendant(std::string_view path) {
    const std::size_t slash = path.find('/');
    Object* next = childOrDescendant(*this, path.substr(0, slash));
    // Without a slash, substr(0, npos) takes the whole path. The first match for a step is final:
    // if "Arm" is not below the "Body" found, no other "Body" is tried.
    return next && slash != std::string_view::npos ? next->descendant(path.substr(slash + 1)) : next;
}

Ref<Component> Object::get(std::string_view kindName) const {
    for (const auto& component : components_) {
        if (component->kind().name() == kindName) return component.get();
    }
    return {};
}

Component& Object::attach(const Kind& kind) {
    Component& component = *components_.emplace_back(kind.create(*this));
    component.creationOrder_ = ++world_.componentsMade_;
    return component;
}

Component& Object::add(TypeId type, std::string_view kindName) {
    const Kind* kind = world_.kinds().find(kindName);
    // Comparing the type as well as the name is what makes the static_cast in add<T>() valid.
    if (!kind || kind->type() != type)
        throw std::logic_error(fmt::format("{} is not a listed kind", kindName));
    world_.checkRoomFor("a component of", name(), 0, 1);
    Component& component = attach(*kind);
    world_.settle(component);
    return component;
}

void Object::setPosition(Vec3 position) {
    // A position that is not finite skips the conversion, which could turn it into a finite 0
    // under a parent with zero axes. setLocalPosition() then rejects it.
    setLocalPosition(parent_ && isFinite(position) ? pointWithin(parent_->frame(), position) : position);
}

void Object::setX(float x) {
    const Vec3 old = position();
    setPosition({x, old.y, old.z});
}

void Object::setY(float y) {
    const Vec3 old = position();
    setPosition({old.x, y, old.z});
}

void Object::setLocalPosition(Vec3 position) {
    if (!isFinite(position)) return;
    localPosition_ = position;
    if (parent_ || !children_.empty()) return markMoved();
    frame_.origin = position;  // the axes are as they were
}

Quat Object::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Object::setRotation(Quat rotation) {
    setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Object::setLocalRotation(Quat rotation) {
    // A zero quaternion has a finite length and passes; glm::normalize makes it the identity.
    if (!std::isfinite(glm::length(rotation))) return;
    localRotation_ = glm::normalize(rotation);
    markMoved();
}

void Object::setScale(Vec3 scale) {
    if (!isFinite(scale)) return;
    scale_ = scale;
    markMoved();
}

// A stale object never has a fresh descendant, so the walk can stop at one.
void Object::markMoved() {
    if (frameIsStale_) return;
    frameIsStale_ = true;
    for (Object* child : children_) child->markMoved();
}

void Object::refreshFrame() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation_);
    frame_ = {axes[0] * scale_.x, axes[1] * scale_.y, axes[2] * scale_.z, localPosition_};
    if (parent_) {
        // Asking for the parent's frame refreshes stale ancestors first, so no object becomes
        // fresh below a stale one, as markMoved() requires.
        const Frame& outer = parent_->frame();
        frame_ = {outer.direction(frame_.right), outer.direction(frame_.up), outer.direction(frame_.forward),
                  outer.point(frame_.origin)};
    }
    frameIsStale_ = false;
}

}  // namespace gloam
