#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/kind.h"

namespace gloam {

// Says what is wrong with a property's path, or with the value given to it.
struct PropertyError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One value of an object, found by a path: x, y, z, angle, scale.x, active, Kind.enabled or Kind.field,
// then [2], .count or .member to go inside. This is how clips, buttons and the driver reach the scene.
class Property {
public:
    // Whether positions, angles and `active` are the object's own or those it has in the world.
    enum class Space { Local, World };

    Property(Object& object, std::string_view path, Space space);
    // What is wrong with the path on any object at all: a kind or a field that does not exist. A path
    // to a descendant, as a clip names it, is allowed. `suggest` adds the nearest kind to a misspelt one.
    static std::optional<std::string> faultOf(const Kinds& kinds, std::string_view path, bool suggest);

    // False once its object or component is destroyed.
    bool exists() const { return static_cast<bool>(owner_); }
    // A fractional number, which can be blended; anything else can only step.
    bool isContinuous() const;

    Value get() const;
    void set(const Value& value) const;
    // The quick way, for a continuous property only.
    void setNumber(float value) const;

    // As a script would write it, also when it is a whole list or record.
    std::string text() const;

private:
    enum class Channel { Position, Scale, Angle, Active, Enabled, Field, Count };
    struct Turn {
        const Field* field;  // or else an index into a list
        std::size_t index;
    };

    bool findChannel(std::string_view path);
    void findField(std::string_view path);
    void descend(std::string_view step);
    Slot slot() const;

    AnyRef owner_;
    Object* object_;
    Component* component_ = nullptr;
    Space space_;
    Channel channel_ = Channel::Field;
    int axis_ = 0;
    Slot root_;
    std::vector<Turn> turns_;  // followed anew each time, because a list may have changed
};

// A method of one of an object's components, found by "Kind.Method". Throws PropertyError.
struct BoundMethod {
    BoundMethod(Object& object, std::string_view path);

    Ref<Component> target;
    const Method* method;
};

}  // namespace gloam
