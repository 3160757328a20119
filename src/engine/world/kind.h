#pragma once

#include <bitset>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/value.h"

namespace gloam {

// The steps for which the world keeps a list of the components that take them.
enum class Step { Fixed, Frame, Animate, Late, Gui };
inline constexpr std::size_t kStepCount = 5;

// A component's method that content can call by name.
struct Method {
    enum class Takes { Nothing, Whole, Number, Text };

    std::string_view name;
    Takes takes;
    std::function<void(Component&, const Value&)> invoke;

    // A method that takes nothing accepts anything, and a missing argument stands for 0 or "".
    bool accepts(const Value& argument) const;
    // As a step of its own: a failure is logged, and a routine is started on `target`.
    void call(Component& target, const Value& argument) const;
};

// All that the engine knows about one class of component.
class Kind {
public:
    template <class T>
    static Kind of();

    std::string_view name() const { return record_.name; }
    TypeId type() const { return type_; }
    const ValueType& record() const { return record_; }
    const std::vector<Method>& methods() const { return methods_; }
    const Method* method(std::string_view methodName) const;
    bool takes(Step step) const { return steps_[static_cast<std::size_t>(step)]; }
    // Whether it knows values by name beyond its fields, such as an animator's parameters.
    bool hasExtraSlots() const { return extraSlots_; }

    std::unique_ptr<Component> create(Object& owner) const;
    // One with its defaults and no object, to look at only.
    std::unique_ptr<Component> sample() const { return std::unique_ptr<Component>(construct_()); }

private:
    template <class T>
    class MethodList;

    ValueType record_;  // offsets count from the Component base
    TypeId type_ = nullptr;
    Component* (*construct_)() = nullptr;
    std::vector<Method> methods_;
    std::bitset<kStepCount> steps_;
    bool extraSlots_ = false;
};

// The component kinds that content may use. Each folder has one function that lists its own.
class Kinds {
public:
    template <class... Components>
    void add() {
        (insert(Kind::of<Components>()), ...);
    }

    const Kind* find(std::string_view name) const;
    std::vector<std::string_view> names() const;  // in alphabetical order
    // Whether any kind has a method of that name.
    bool anyHasMethod(std::string_view name) const;

private:
    void insert(Kind kind);

    std::map<std::string_view, Kind> kinds_;
};

template <class T>
class Kind::MethodList {
public:
    explicit MethodList(std::vector<Method>& methods) : methods_(methods) {}

    template <class Result, class Owner, class... Parameter>
    void add(std::string_view name, Result (Owner::*method)(Parameter...)) {
        bind<Result, std::decay_t<Parameter>...>(name, method);
    }
    template <class Result, class Owner, class... Parameter>
    void add(std::string_view name, Result (Owner::*method)(Parameter...) const) {
        bind<Result, std::decay_t<Parameter>...>(name, method);
    }

private:
    template <class Result, class... Parameter>
    void bind(std::string_view name, auto method) {
        const auto invoke = [method](Component& target, [[maybe_unused]] const Value& argument) {
            T& self = static_cast<T&>(target);
            if constexpr (std::is_same_v<Result, Routine>) {
                target.start((self.*method)(convert<Parameter>(argument)...));
            } else {
                (self.*method)(convert<Parameter>(argument)...);
            }
        };
        methods_.push_back({name, takes(static_cast<Parameter*>(nullptr)...), invoke});
    }

    static Method::Takes takes() { return Method::Takes::Nothing; }
    static Method::Takes takes(int*) { return Method::Takes::Whole; }
    static Method::Takes takes(float*) { return Method::Takes::Number; }
    static Method::Takes takes(std::string*) { return Method::Takes::Text; }

    template <class Parameter>
    static Parameter convert(const Value& argument) {
        using Held = std::conditional_t<std::is_arithmetic_v<Parameter>, double, std::string>;
        const auto* held = std::get_if<Held>(&argument);
        return held ? static_cast<Parameter>(*held) : Parameter();
    }

    std::vector<Method>& methods_;
};

template <class T>
Kind Kind::of() {
    Kind kind;
    kind.record_.name = typeName<T>();
    kind.type_ = typeId<T>();
    kind.construct_ = []() -> Component* { return new T; };

    if constexpr (DeclaresFields<T>) {
        const auto sample = kind.sample();
        FieldList fields(sample.get(), kind.record_.fields);
        static_cast<T&>(*sample).declareFields(fields);
    }
    MethodList<T> methods(kind.methods_);
    if constexpr (requires { T::template declareMethods<T>(methods); }) {
        T::template declareMethods<T>(methods);
    }

    // A step that T does not override is still a member of Component.
    using Inherited = void (Component::*)();
    kind.steps_[static_cast<int>(Step::Fixed)] = !std::is_same_v<decltype(&T::onFixedStep), Inherited>;
    kind.steps_[static_cast<int>(Step::Frame)] = !std::is_same_v<decltype(&T::onFrame), Inherited>;
    kind.steps_[static_cast<int>(Step::Animate)] = !std::is_same_v<decltype(&T::onAnimate), Inherited>;
    kind.steps_[static_cast<int>(Step::Late)] = !std::is_same_v<decltype(&T::onLateFrame), Inherited>;
    kind.steps_[static_cast<int>(Step::Gui)] =
        !std::is_same_v<decltype(&T::onGui), decltype(&Component::onGui)>;
    kind.extraSlots_ = !std::is_same_v<decltype(&T::extraSlot), decltype(&Component::extraSlot)>;
    return kind;
}

template <class T>
Ref<T> Object::get() const {
    for (const auto& component : components_) {
        if (component->kind().type() == typeId<T>()) return static_cast<T*>(component.get());
    }
    // Far slower, but T may be a base such as Renderer.
    if constexpr (!std::is_final_v<T>) {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
    }
    return {};
}

template <class T>
std::vector<Ref<T>> Object::getInChildren() const {
    std::vector<Ref<T>> found;
    gather(found, false);
    return found;
}

template <class T>
std::vector<Ref<T>> Object::getInAllChildren() const {
    std::vector<Ref<T>> found;
    gather(found, true);
    return found;
}

template <class T>
void Object::gather(std::vector<Ref<T>>& found, bool inactiveToo) const {
    if (Ref<T> own = get<T>()) found.push_back(std::move(own));
    for (const Object* child : children_) {
        if (inactiveToo || child->activeSelf_) child->gather(found, inactiveToo);
    }
}

}  // namespace gloam
