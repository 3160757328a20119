/*
 * Reads content scalars and typed slots into plain values, and writes either out as script
 * literals. A slot's literal descends through records and lists until it meets a shape that is
 * neither, then goes through valueOf and the literal for values. Every number travels as a double,
 * so the last formatting step has to undo the widening of floats.
 */
#include "engine/world/value.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/base/text.h"
#include "engine/content/node.h"
#include "engine/world/object.h"

namespace gloam {
namespace {

using Shape = ValueType::Shape;

// Never with an exponent, and in the fewest digits that give the same number back.
std::string plainNumber(double number) {
    // A float 0.1 widened to double is about 0.10000000149: it passes this test and prints as 0.1.
    // A double 0.1 fails it and prints from its own digits. The bound is tested first and keeps
    // the cast within a float's range.
    const bool fitsFloat = std::abs(number) < 1e30 && static_cast<float>(number) == number;
    // Fixed notation takes over 300 characters for 1e308 or 1e-308, which a smaller buffer could
    // not hold.
    char digits[400];
    const auto written =
        fitsFloat
            ? std::to_chars(digits, std::end(digits), static_cast<float>(number), std::chars_format::fixed)
            : std::to_chars(digits, std::end(digits), number, std::chars_format::fixed);
    // Negative zero equals 0 as well, and so loses its sign.
    return number == 0 ? "0" : std::string(digits, written.ptr);
}

Value nameOrNone(std::string_view name) {
    return name.empty() ? Value() : Value(std::string(name));
}

}  // namespace

Value valueOf(const Node& scalar) {
    if (!scalar.isScalar()) return {};
    if (scalar.quoted) return scalar.text;
    if (scalar.text == "true" || scalar.text == "false") return scalar.text == "true";
    if (const auto number = parseNumber(scalar.text)) return *number;
    return scalar.text;
}

Value valueOf(Slot slot) {
    const ValueType& type = *slot.type;
    switch (type.shape) {
        case Shape::Flag: return slot.as<bool>();
        case Shape::Whole: return static_cast<double>(slot.as<int>());
        case Shape::Float: return static_cast<double>(slot.as<float>());
        case Shape::Double: return slot.as<double>();
        case Shape::Text: return slot.as<std::string>();
        case Shape::Enum: return std::string(type.members.at(slot.as<int>()));
        case Shape::Reference: return type.target(slot) ? Value(type.target(slot)->name()) : Value();
        case Shape::Custom: return type.label ? nameOrNone(type.label(slot)) : Value();
        case Shape::Record:
        case Shape::List: break;
    }
    return {};
}

std::string literal(const Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const auto* number = std::get_if<double>(&value)) return plainNumber(*number);
    const auto* text = std::get_if<std::string>(&value);
    if (!text) return "none";
    // Backslashes go first, or those added for quotes and line breaks would be doubled in turn:
    // a"b becomes a\"b, not a\\"b.
    return '"' + replaceAll(replaceAll(replaceAll(*text, "\\", "\\\\"), "\"", "\\\""), "\n", "\\n") + '"';
}

std::string literal(Slot slot) {
    const ValueType& type = *slot.type;
    std::vector<std::string> parts;
    if (type.shape == Shape::Record) {
        for (const Field& field : type.fields) parts.push_back(literal(field.of(slot.address)));
    } else if (type.shape == Shape::List) {
        for (std::size_t i = 0; i < type.count(slot); ++i) parts.push_back(literal(type.entry(slot, i)));
    } else {
        return literal(valueOf(slot));
    }
    return fmt::format("[{}]", fmt::join(parts, ", "));
}

}  // namespace gloam
