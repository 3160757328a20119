#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

// Lists the members of a component or a record that content can set, clips can key and the driver can
// read. Content knows `overlay.fadeSpeed` as fadeSpeed and `bool_` as bool.
#define GLOAM_FIELDS(...)                         \
    void declareFields(auto& fieldList) {         \
        fieldList.add(#__VA_ARGS__, __VA_ARGS__); \
    }

// The same for a class that adds to the fields of its base.
#define GLOAM_MORE_FIELDS(Base, ...)              \
    void declareFields(auto& fieldList) {         \
        Base::declareFields(fieldList);           \
        fieldList.add(#__VA_ARGS__, __VA_ARGS__); \
    }

// An enumeration that content writes by member name. Not inside a class.
#define GLOAM_ENUM(Name, ...)                      \
    enum class Name { __VA_ARGS__ };               \
    constexpr std::string_view memberNames(Name) { \
        return #__VA_ARGS__;                       \
    }

namespace gloam {

class ContentReader;
struct Node;
struct ValueType;

// A value somewhere in memory, with what it takes to read or write it.
struct Slot {
    void* address = nullptr;
    const ValueType* type = nullptr;

    template <class T>
    T& as() const {
        return *static_cast<T*>(address);
    }
};

struct Field {
    std::string_view name;
    const ValueType* type;
    std::ptrdiff_t offset;

    Slot of(void* owner) const { return {static_cast<std::byte*>(owner) + offset, type}; }
};

// Describes a C++ type to the code that handles values without knowing their types.
struct ValueType {
    enum class Shape { Flag, Whole, Float, Double, Text, Enum, Record, List, Reference, Custom };

    Shape shape = Shape::Record;
    std::string_view name;

    // Enum
    std::vector<std::string_view> members;

    // Record
    std::vector<Field> fields;
    std::size_t leastInOrder = 0;  // above 0, it may be written as a list of at least this many fields
    const Field* field(std::string_view fieldName) const;
    std::vector<std::string_view> fieldNames() const;

    // List
    std::size_t (*count)(Slot list) = nullptr;
    void (*reset)(Slot list, std::size_t count) = nullptr;
    Slot (*entry)(Slot list, std::size_t index) = nullptr;

    // Reference. `bind` fails when the object lacks the component wanted.
    bool (*bind)(Slot reference, Object* target) = nullptr;
    Object* (*target)(Slot reference) = nullptr;

    // Custom: a class with a member `read(ContentReader&, const Node&)`, and `label()` if it has a name.
    void (*read)(Slot, ContentReader&, const Node&) = nullptr;
    std::string_view (*label)(Slot) = nullptr;
};

template <class T>
const ValueType& valueType();

// Splits a macro's arguments into the names that content uses.
std::vector<std::string_view> declaredNames(std::string_view arguments);

// Learns the fields of a class from one instance of it.
class FieldList {
public:
    FieldList(const void* owner, std::vector<Field>& fields) : owner_(owner), fields_(fields) {}

    template <class... Members>
    void add(std::string_view names, const Members&... members) {
        const Member list[] = {{&members, &valueType<Members>}...};
        addAll(names, list);
    }

private:
    struct Member {
        const void* address;
        const ValueType& (*type)();
    };
    void addAll(std::string_view names, const Member* members);

    const void* owner_;
    std::vector<Field>& fields_;
};

template <class T>
concept DeclaresFields = requires(T value, FieldList list) {
    value.declareFields(list);
};

template <class T>
concept ReadsItself = requires(T value, ContentReader& reader, const Node& node) {
    value.read(reader, node);
};

namespace describe {

// One overload for each family of types; the pointer only selects it.
ValueType type(bool*);
ValueType type(int*);
ValueType type(float*);
ValueType type(double*);
ValueType type(std::string*);
ValueType type(Vec2*);
ValueType type(Vec3*);
ValueType type(Color*);
ValueType type(Rect*);
ValueType named(ValueType::Shape shape, std::string_view name);

template <class T>
requires std::is_enum_v<T> ValueType type(T*) {
    ValueType result = named(ValueType::Shape::Enum, typeName<T>());
    result.members = declaredNames(memberNames(T{}));
    return result;
}

template <DeclaresFields T>
ValueType type(T*) {
    ValueType result = named(ValueType::Shape::Record, typeName<T>());
    T sample;
    FieldList list(&sample, result.fields);
    sample.declareFields(list);
    return result;
}

template <ReadsItself T>
ValueType type(T*) {
    ValueType result = named(ValueType::Shape::Custom, typeName<T>());
    result.read = [](Slot slot, ContentReader& reader, const Node& node) { slot.as<T>().read(reader, node); };
    if constexpr (requires(T value) { value.label(); }) {
        result.label = [](Slot slot) { return slot.as<T>().label(); };
    }
    return result;
}

template <class T>
ValueType type(std::vector<T>*) {
    using List = std::vector<T>;
    ValueType result = named(ValueType::Shape::List, "list");
    result.count = [](Slot list) { return list.as<List>().size(); };
    result.reset = [](Slot list, std::size_t count) { list.as<List>() = List(count); };
    result.entry = [](Slot list, std::size_t i) { return Slot{&list.as<List>()[i], &valueType<T>()}; };
    return result;
}

template <class T, class Owner = Object>  // a parameter, because Object is not yet defined here
ValueType type(Ref<T>*) {
    ValueType result = named(ValueType::Shape::Reference, typeName<T>());
    result.bind = [](Slot reference, Owner* target) {
        if constexpr (std::is_same_v<T, Owner>) {
            reference.as<Ref<T>>() = target;
        } else {
            reference.as<Ref<T>>() = target ? target->template get<T>() : Ref<T>();
        }
        return !target || reference.as<Ref<T>>();
    };
    result.target = [](Slot reference) { return Ref<Owner>(reference.as<Ref<T>>()).pointer(); };
    return result;
}

}  // namespace describe

template <class T>
const ValueType& valueType() {
    static const ValueType type = describe::type(static_cast<T*>(nullptr));
    return type;
}

template <class T>
Slot slotOf(T& value) {
    return {&value, &valueType<T>()};
}

}  // namespace gloam
