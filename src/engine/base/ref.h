#pragma once

#include <concepts>
#include <string_view>
#include <utility>

#include "engine/base/pooled.h"
#include "engine/base/type_name.h"

namespace gloam {

class Object;

// Something a Ref can point at: an object or a component.
class Referable : public Pooled {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable() = default;
    ~Referable() {
        if (!anchor_) return;
        anchor_->target = nullptr;
        anchor_->release();
    }

private:
    friend class AnyRef;

    // Outlives its target for as long as a Ref holds it.
    struct Anchor : Pooled {
        explicit Anchor(Referable* to) : target(to) {}

        Referable* target;
        unsigned holders = 1;

        void release() {
            if (--holders == 0) free();
        }
        void free();
    };
    // Made for the first Ref, so that the anchors of what is referred to lie side by side.
    Anchor* anchor() const {
        if (!anchor_) anchor_ = new Anchor(const_cast<Referable*>(this));
        return anchor_;
    }
    mutable Anchor* anchor_ = nullptr;
};

// What every Ref<T> has in common, and all that content loading needs of one.
class AnyRef {
public:
    AnyRef() = default;
    explicit AnyRef(const Referable* target) : anchor_(target ? target->anchor() : nullptr) { hold(); }
    AnyRef(const AnyRef& other) : anchor_(other.anchor_) { hold(); }
    AnyRef(AnyRef&& other) noexcept : anchor_(std::exchange(other.anchor_, nullptr)) {}
    AnyRef& operator=(AnyRef other) noexcept {
        std::swap(anchor_, other.anchor_);
        return *this;
    }
    ~AnyRef() {
        if (anchor_) anchor_->release();
    }

    explicit operator bool() const { return target() != nullptr; }
    bool is(const Referable& other) const { return target() == &other; }
    // Was set, and what it referred to has since been destroyed.
    bool lost() const { return anchor_ && !anchor_->target; }

protected:
    Referable* target() const { return anchor_ ? anchor_->target : nullptr; }
    [[noreturn]] static void throwEmpty(std::string_view wanted);

private:
    void hold() {
        if (anchor_) ++anchor_->holders;
    }
    Referable::Anchor* anchor_ = nullptr;
};

// A reference that never dangles: unset and destroyed both read as false. Following an empty one throws,
// which ends the step or routine with a logged error, so test only what is really optional.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(T* target) : AnyRef(target) {}
    Ref(T& target) : AnyRef(&target) {}

    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : AnyRef(other) {}

    // A reference to a component also names the object that carries it.
    template <class Part>
    requires(std::same_as<T, Object> && !std::same_as<Part, Object>) Ref(const Ref<Part>& part)
        : Ref(part ? &part->object() : nullptr) {}

    // Null when empty. Do not keep it beyond the current step.
    T* pointer() const { return static_cast<T*>(target()); }

    T& operator*() const {
        if (!target()) throwEmpty(typeName<T>());
        return *pointer();
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return target() == other.target(); }
    bool is(const T& other) const { return pointer() == &other; }
};

}  // namespace gloam
