/*
 * Looks up component kinds and their methods by name, makes components of them and checks an
 * argument before a method gets it. Components keep a pointer to their kind, which stays good
 * while others are added because a std::map never moves its entries.
 */
#include "engine/world/kind.h"

#include <fmt/core.h>

#include <limits>

#include "engine/world/world.h"

namespace gloam {

bool Method::accepts(const Value& argument) const {
    if (takes == Takes::Nothing || std::holds_alternative<std::monostate>(argument)) return true;
    if (takes == Takes::Text) return std::holds_alternative<std::string>(argument);
    const auto* number = std::get_if<double>(&argument);
    if (!number) return false;
    // 3.0 passes for a whole number and 3.5 does not. For a float, the limit keeps out what the
    // later cast could not represent, and NaN fails the comparison too.
    return takes == Takes::Whole ? *number == truncated(*number)
                                 : std::abs(*number) <= std::numeric_limits<float>::max();
}

void Method::call(Component& target, const Value& argument) const {
    target.world().guard(target, [&] {
        // Checked here because the conversion in MethodList reports nothing: a text for a method
        // that takes a number would arrive as 0. Throwing inside the guard treats a bad argument
        // like a failure of the method itself.
        if (!accepts(argument)) {
            throw std::invalid_argument(fmt::format("{} cannot take {}", name, literal(argument)));
        }
        invoke(target, argument);
    });
}

const Method* Kind::method(std::string_view methodName) const {
    const auto found = std::ranges::find(methods_, methodName, &Method::name);
    return found == methods_.end() ? nullptr : &*found;
}

std::unique_ptr<Component> Kind::create(Object& owner) const {
    auto component = sample();
    // The constructor has already run by now, so it cannot have used the object, clock or kind.
    component->object_ = &owner;
    component->clock_ = &owner.world().clock();
    component->kind_ = this;
    return component;
}

const Kind* Kinds::find(std::string_view name) const {
    const auto found = kinds_.find(name);
    return found == kinds_.end() ? nullptr : &found->second;
}

std::vector<std::string_view> Kinds::names() const {
    std::vector<std::string_view> result;
    for (const auto& [name, kind] : kinds_) result.push_back(name);
    return result;
}

bool Kinds::anyHasMethod(std::string_view name) const {
    return std::ranges::any_of(kinds_, [&](const auto& entry) { return entry.second.method(name); });
}

void Kinds::insert(Kind kind) {
    // Taken before the move, because the message below needs it after `kind` may have been
    // emptied.
    const std::string_view name = kind.name();
    if (!kinds_.emplace(name, std::move(kind)).second) {
        throw std::logic_error(fmt::format("the kind {} is listed twice", name));
    }
}

}  // namespace gloam
