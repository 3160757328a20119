/*
 * Reads an action from content and runs it later, either calling a method on an object or setting
 * a property. The target text is split into object and member; a call is bound while reading,
 * whereas a set is checked afterwards and looked up anew on each run. Whether call_ holds a value
 * tells run which of the two it is.
 */
#include "engine/ui/action.h"

#include <fmt/core.h>

#include "engine/content/reader.h"

namespace gloam {

void UiAction::read(ContentReader& reader, const Node& node) {
    const Node* call = node.find("call");
    const Node* target = call ? call : node.find("set");
    const std::string_view valueKey = call ? "with" : "to";
    const Node* value = node.find(valueKey);
    if (!reader.expectMap(node, "this action", {call ? "call" : "set", valueKey})) return;
    // A call may go without a value, but a set may not.
    if (!target || !(call || value)) return reader.error(node, "an action needs 'call', or 'set' and 'to'");
    if (value && (value->isList() || value->isMap())) return reader.mismatch(*value, "a single value");

    // The last colon splits the text, so an object's name may contain colons: "Menu:Door:open"
    // gives "Menu:Door" and "open".
    const std::size_t colon = target->text.rfind(':');
    if (colon == std::string::npos) {
        return reader.mismatch(*target, call ? "Object:Kind.Method" : "Object:property");
    }
    // Must be stored before binding or checking, because member() cuts its result from it.
    written_ = target->text;
    value_ = value ? valueOf(*value) : Value();
    Node objectName = *target;
    objectName.text.resize(colon);
    reader.read(objectName, object_);
    if (!object_) return;

    if (call) return bindCall(reader, *target);
    // The path may lead into a list that has yet to be read.
    reader.checkLater([action = *this, &reader, target] { action.checkSet(reader, *target); });
}

void UiAction::bindCall(ContentReader& reader, const Node& at) {
    try {
        if (!call_.emplace(*object_, member()).method->accepts(value_)) {
            reader.error(at, fmt::format("{} cannot take {}", member(), literal(value_)));
        }
    } catch (const PropertyError& problem) {
        reader.error(at, problem.what());
        // A failed emplace leaves call_ empty, which run would take for a set; without an object
        // it does nothing.
        object_ = {};
    }
}

void UiAction::checkSet(ContentReader& reader, const Node& at) const {
    try {
        const Value present = Property(*object_, member(), Property::Space::World).get();
        // Only booleans and numbers must match in type: a property that holds true cannot be set
        // to 3. Other present values are not compared.
        const bool strict = std::holds_alternative<bool>(present) || std::holds_alternative<double>(present);
        if (strict && present.index() != value_.index()) {
            reader.error(at, fmt::format("{} cannot be set to {}", member(), literal(value_)));
        }
    } catch (const PropertyError& problem) {
        reader.error(at, problem.what());
    }
}

void UiAction::run() const {
    if (!object_) return;
    // A set reaches an inactive object too, while a call needs an active one whose target still
    // exists.
    if (!call_) {
        Property(*object_, member(), Property::Space::World).set(value_);
    } else if (call_->target && object_->active()) {
        call_->method->call(*call_->target, value_);
    }
}

}  // namespace gloam
