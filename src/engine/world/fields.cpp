/*
 * Builds the descriptions through which values are found by name and handled without their C++
 * types. The text of a macro's arguments is split into names, and each name is paired with the
 * member in the same place to give a type and an offset. The names are views into that text, so it
 * must live as long as the description, as a string literal does.
 */
#include "engine/world/fields.h"

#include "engine/base/text.h"

namespace gloam {

const Field* ValueType::field(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

std::vector<std::string_view> ValueType::fieldNames() const {
    std::vector<std::string_view> names;
    for (const Field& each : fields) names.push_back(each.name);
    return names;
}

std::vector<std::string_view> declaredNames(std::string_view arguments) {
    std::vector<std::string_view> names;
    while (!arguments.empty()) {
        const std::size_t comma = std::min(arguments.find(','), arguments.size());
        std::string_view name = trimmed(arguments.substr(0, comma));
        // "overlay.fadeSpeed" has its last dot at 7, so 8 characters go and "fadeSpeed" stays.
        // Without a dot, rfind gives npos, and npos + 1 wraps to 0, which removes nothing.
        name.remove_prefix(name.rfind('.') + 1);
        if (name.ends_with('_')) name.remove_suffix(1);
        names.push_back(name);
        arguments.remove_prefix(std::min(comma + 1, arguments.size()));
    }
    return names;
}

void FieldList::addAll(std::string_view names, const Member* members) {
    for (const std::string_view name : declaredNames(names)) {
        // Counted from the pointer given to the FieldList, so Field::of needs a pointer to the
        // same base. Nothing checks the number of members: there must be one for each name, in the
        // same order.
        const auto offset = static_cast<const char*>(members->address) - static_cast<const char*>(owner_);
        fields_.push_back({name, &members->type(), offset});
        ++members;
    }
}

namespace describe {
namespace {

using Shape = ValueType::Shape;

// A run of floats that content writes as a short list.
ValueType floats(std::string_view name, std::string_view fieldNames, std::size_t least) {
    ValueType result = named(Shape::Record, name);
    result.leastInOrder = least;
    for (const std::string_view field : declaredNames(fieldNames)) {
        // The fields so far give the place of the next: z, after x and y, is at 2 * 4 = 8 bytes
        // where a float takes 4. This holds only for a type that stores just these floats, in this
        // order.
        const auto offset = static_cast<std::ptrdiff_t>(result.fields.size() * sizeof(float));
        result.fields.push_back({field, &valueType<float>(), offset});
    }
    return result;
}

}  // namespace

ValueType named(Shape shape, std::string_view name) {
    ValueType result;
    result.shape = shape;
    result.name = name;
    return result;
}

// clang-format off
ValueType type(bool*) { return named(Shape::Flag, "true or false"); }
ValueType type(int*) { return named(Shape::Whole, "a whole number"); }
ValueType type(float*) { return named(Shape::Float, "a finite number"); }
ValueType type(double*) { return named(Shape::Double, "a finite number"); }
ValueType type(std::string*) { return named(Shape::Text, "a text"); }
ValueType type(Vec2*) { return floats("[x, y]", "x, y", 2); }
ValueType type(Vec3*) { return floats("[x, y] or [x, y, z]", "x, y, z", 2); }
ValueType type(Color*) { return floats("[r, g, b] or [r, g, b, a]", "r, g, b, a", 3); }
ValueType type(Rect*) { return floats("[x, y, width, height]", "x, y, width, height", 4); }
// clang-format on

}  // namespace describe
}  // namespace gloam
