/*
 * Turns a content map into a Controller and tests its conditions against values. Controller::read
 * hands the map to a ControllerReader, which first copies the controller named by 'use' and then
 * lays the map's own parameters, states, start and 'any' transitions over it. Names become indices
 * on the way, so parameters must be known before conditions are read, and states before
 * transitions. Problems are reported to the ContentReader, and a faulty part mostly keeps its
 * defaults while the rest is still read.
 */
#include "engine/animation/controller.h"

#include <fmt/core.h>

#include <array>

#include "engine/animation/names.h"
#include "engine/animation/reading.h"
#include "engine/base/text.h"

namespace gloam {
namespace {

using Type = Controller::Parameter::Type;
using Test = Controller::Condition::Test;

// In the order of the enumerations.
constexpr std::array<std::string_view, 3> kTypes = {"bool", "int", "float"};
// No sign is the beginning of another, so the order in which readCondition tries them cannot
// change the match.
constexpr std::array<std::string_view, 4> kTests = {"==", "!=", "<", ">"};

// Adds what one map says to a controller.
class ControllerReader {
public:
    ControllerReader(ContentReader& reader, Controller& controller)
        : reader_(reader), controller_(controller) {}

    void read(const Node& map) {
        if (!reader_.expectMap(map, "a controller", {"use", "parameters", "start", "states", "any"})) return;
        if (!inherit(reader_, map, controller_)) return;
        // Built only now because NamedEntries indexes a list as it stands, and inherit may have
        // just replaced both lists.
        states_.emplace(controller_.states);
        parameters_.emplace(controller_.parameters);

        if (const Node* parameters = map.find("parameters"); parameters && reader_.expectMap(*parameters)) {
            for (const auto& [name, type] : parameters->entries) readParameter(name->text, *type);
        }
        if (const Node* states = map.find("states"); states && reader_.expectMap(*states)) {
            // A transition may lead to a state further down, so all of the names come first.
            for (const auto& [name, body] : states->entries) {
                // An inherited state of the same name is replaced in its old place, so transitions
                // that lead to its index still do. Nothing of its old body survives: one without a
                // 'speed' here is back at 1.
                states_->replaceOrAdd(Controller::State{name->text, {}, 1, {}, {}});
            }
            for (const auto& [name, body] : states->entries) {
                // The list no longer grows in this loop, so the reference that readState holds
                // stays valid.
                readState(*body, controller_.states[stateNamed(*name)]);
            }
        }
        if (const Node* start = map.find("start")) controller_.start = stateNamed(*start);
        const auto own = readTransitions(map.find("any"));
        // Own transitions go ahead of the inherited ones: [c] over [a, b] gives [c, a, b].
        controller_.any.insert(controller_.any.begin(), own.begin(), own.end());
    }

private:
    std::size_t stateNamed(const Node& name) {
        // An unknown name is reported and becomes index 0.
        return states_->find(name.text, "state", reader_, name).value_or(0);
    }

    void readParameter(const std::string& name, const Node& typeName) {
        const auto found = std::ranges::find(kTypes, typeName.text);
        if (found == kTypes.end()) return reader_.mismatch(typeName, "bool, int or float");
        // The place in kTypes is the enumerator's value: 'float' is at 2, which is Type::Float.
        const auto type = static_cast<Type>(found - kTypes.begin());

        // Repeating an inherited parameter with its own type changes nothing. Another type is
        // refused, as inherited conditions hold operands that were read for the old one.
        const auto inherited = parameters_->find(name);
        if (!inherited) {
            parameters_->replaceOrAdd({name, type});
        } else if (controller_.parameters[*inherited].type != type) {
            reader_.error(typeName, fmt::format("'{}' has another type in the controller in use", name));
        }
    }

    void readState(const Node& map, Controller::State& state) {
        if (!reader_.expectMap(map, "a state", {"clip", "speed", "tag", "transitions"})) return;
        readOptional(reader_, map, "clip", state.clip);
        readOptional(reader_, map, "speed", state.speed);
        readOptional(reader_, map, "tag", state.tag);
        state.transitions = readTransitions(map.find("transitions"));
    }

    std::vector<Controller::Transition> readTransitions(const Node* list) {
        std::vector<Controller::Transition> transitions;
        if (list && reader_.expectList(*list)) {
            // The new element is filled in place, and nothing adds to this list until
            // readTransition returns.
            for (const Node* item : list->items) readTransition(*item, transitions.emplace_back());
        }
        return transitions;
    }

    void readTransition(const Node& map, Controller::Transition& transition) {
        if (!reader_.expectMap(map, "a transition", {"to", "when", "after", "fade"})) return;
        if (const Node* to = map.find("to")) {
            transition.to = stateNamed(*to);
        } else {
            reader_.error(map, "a transition needs a state to lead 'to'");
        }
        if (const Node* after = map.find("after")) transition.after = readNotNegative(reader_, *after);
        if (const Node* fade = map.find("fade")) transition.fade = readNotNegative(reader_, *fade);
        if (const Node* when = map.find("when")) {
            // A single condition may stand without a list, and is treated as a list of one.
            for (const Node* condition : when->isList() ? when->items : std::vector{when}) {
                readCondition(*condition, transition.when.emplace_back());
            }
        }
    }

    void readCondition(const Node& node, Controller::Condition& condition) {
        const std::string_view text = node.text;
        // 'Speed > 0.1' splits into 'Speed ' and '> 0.1'. Without any sign the name takes the
        // whole text and the rest is empty, so no test matches and the mismatch is reported.
        const std::string_view name = text.substr(0, text.find_first_of("=!<>"));
        const std::string_view rest = text.substr(name.size());
        const auto test = std::ranges::find_if(kTests, [&](auto sign) { return rest.starts_with(sign); });
        if (test == kTests.end()) return reader_.mismatch(node, "a condition such as 'Speed > 0.1'");
        condition.test = static_cast<Test>(test - kTests.begin());

        const auto parameter = parameters_->find(trimmed(name), "parameter", reader_, node);
        if (!parameter) return;
        condition.parameter = *parameter;

        // The quoted mark belongs to the condition as a whole, not to the operand cut out of it,
        // so the copy drops it.
        Node operand = node;
        operand.text = trimmed(rest.substr(test->size()));
        operand.quoted = false;
        // The parameter's type decides how the text is read, so the parameter has to be found
        // first.
        switch (controller_.parameters[*parameter].type) {
            case Type::Bool: condition.operand = readAs<bool>(operand); break;
            case Type::Int: condition.operand = readAs<int>(operand); break;
            case Type::Float: condition.operand = readAs<float>(operand); break;
        }
    }

    template <class T>
    double readAs(const Node& node) {
        // Reading as T before widening matters for floats: 0.1 becomes the double nearest to the
        // float 0.1, which is what a float value widens to as well, so that '==' can hold.
        T value{};
        reader_.read(node, value);
        return value;
    }

    ContentReader& reader_;
    Controller& controller_;
    // Both are empty until read has dealt with 'use'. The other methods dereference them
    // unchecked, so they may run only after that.
    std::optional<NamedEntries<Controller::State>> states_;
    std::optional<NamedEntries<Controller::Parameter>> parameters_;
};

}  // namespace

bool Controller::Condition::holdsFor(double value) const {
    switch (test) {
        case Test::Equal: return value == operand;
        case Test::Unequal: return value != operand;
        case Test::Less: return value < operand;
        // Leaves the switch for the final return, so that every path returns a value.
        case Test::Greater: break;
    }
    return value > operand;
}

// A base comes through here too, as inherit calls this for the 'use' node, so a base may have a
// base of its own.
const Controller* Controller::read(ContentReader& reader, const Node& node) {
    return reader.yamlAsset<Controller>(node, [&](const Node& map, Controller& controller) {
        ControllerReader(reader, controller).read(map);
    });
}

}  // namespace gloam
