/*
 * Runs a state machine over clips. onAnimate brings the machine into line with its controller,
 * takes at most one due transition and then advances the playback. Callers steer it by writing
 * parameters into cells_, which the transitions read by index through cellsInOrder_, or by
 * entering a state directly. Both state_ and cellsInOrder_ belong to the controller in running_,
 * so catchUp must run before they are used; the const queries cannot call it and ask isUpToDate
 * instead.
 */
#include "engine/animation/animator.h"

#include <fmt/core.h>

#include "engine/animation/names.h"

namespace gloam {
namespace {

// A state with a negative speed starts at its clip's end. This turns its time into a position, and back.
double asPlayed(const Controller::State& state, double share) {
    // At speed -1, a share of 0 is position 1, and position 0.25 counts as 0.75 played. The same
    // subtraction serves both directions.
    return state.speed < 0 ? 1 - share : share;
}

}  // namespace

void Animator::setInt(std::string_view name, int value) {
    if (hasParameter(name, Type::Int)) cell(name).whole = value;
}

void Animator::setFloat(std::string_view name, float value) {
    if (hasParameter(name, Type::Float)) cell(name).number = value;
}

void Animator::setBool(std::string_view name, bool value) {
    if (hasParameter(name, Type::Bool)) cell(name).flag = value;
}

int Animator::getInt(std::string_view name) const {
    const auto found = cells_.find(name);
    // A parameter that exists but was never set has no cell yet and reads as 0.
    return hasParameter(name, Type::Int) && found != cells_.end() ? found->second.whole : 0;
}

void Animator::play(std::string_view state, float normalisedTime) {
    crossFade(state, 0, normalisedTime);
}

void Animator::crossFade(std::string_view state, float normalisedDuration, float normalisedOffset) {
    if (!checkController()) return;
    const auto found = findNamed(controller->states, "state", state, [&](auto problem) { warn(problem); });
    if (!found) return;
    // Without this, the next onAnimate could find the machine out of date and replace the
    // requested state with the start state. It also has to precede the length below: a duration of
    // 0.25 in a state of 2 seconds is a fade of 0.5 seconds.
    catchUp();
    enter(*found, normalisedOffset, normalisedDuration * playback_.head().length());
}

float Animator::normalisedTime() const {
    // After a change of controller state_ may not even be a valid index, so the answer is 0 until
    // the machine has caught up.
    if (!controller || controller->states.empty() || !isUpToDate()) return 0;
    return static_cast<float>(asPlayed(controller->states[state_], playback_.head().position));
}

bool Animator::stateHasTag(std::string_view tag) const {
    if (!controller || controller->states.empty()) return false;
    // A machine that is out of date will begin at the start state, so that one answers for it.
    return controller->states[isUpToDate() ? state_ : controller->start].tag == tag;
}

void Animator::onAnimate() {
    if (!controller || controller->states.empty()) return;
    catchUp();
    if (const Transition* transition = dueTransition()) enter(transition->to, 0, transition->fade);
    // The time goes to the state just entered, if there was a transition, and the component's
    // speed multiplies the state's own.
    playback_.advance(double{frameTime()} * speed);
}

Slot Animator::extraSlot(std::string_view name) {
    if (!controller) return {};
    const auto found = std::ranges::find(controller->parameters, name, &Controller::Parameter::name);
    if (found == controller->parameters.end()) return {};
    // This creates the cell if need be, so a slot can be handed out before the parameter is ever
    // set.
    Cell& value = cell(name);
    if (found->type == Type::Bool) return slotOf(value.flag);
    return found->type == Type::Int ? slotOf(value.whole) : slotOf(value.number);
}

bool Animator::checkController() const {
    if (!controller) warn("it has no controller");
    return static_cast<bool>(controller);
}

bool Animator::isUpToDate() const {
    return running_ == controller && activation_ == object().activation();
}

void Animator::catchUp() {
    // Callers make sure that there is a controller with at least one state, since the start state
    // is entered below.
    if (isUpToDate()) return;
    running_ = controller;
    activation_ = object().activation();
    cellsInOrder_.clear();
    // Conditions name parameters by index, so the order must be the controller's. Existing cells
    // are reused, which is how values outlive a restart.
    for (const auto& parameter : controller->parameters) cellsInOrder_.push_back(&cell(parameter.name));
    for (const Controller::State& state : controller->states) playback_.prepare(state.clip.pointer());
    enter(controller->start, 0, 0);
}

bool Animator::hasParameter(std::string_view name, Type type) const {
    if (!checkController()) return false;
    const auto& parameters = controller->parameters;
    const auto found = findNamed(parameters, "parameter", name, [&](auto problem) { warn(problem); });
    if (!found) return false;
    if (parameters[*found].type == type) return true;
    warn(fmt::format("the parameter '{}' is of another type", name));
    return false;
}

Animator::Cell& Animator::cell(std::string_view name) {
    const auto found = cells_.find(name);
    // The name is copied into a string only when the cell is new. Map entries do not move, so
    // pointers to older cells stay valid.
    return found == cells_.end() ? cells_[std::string(name)] : found->second;
}

double Animator::valueOfParameter(std::size_t index) const {
    const Cell& value = *cellsInOrder_[index];
    const Type type = controller->parameters[index].type;
    if (type == Type::Bool) return value.flag;
    return type == Type::Int ? static_cast<double>(value.whole) : value.number;
}

bool Animator::isDue(const Transition& transition) const {
    if (transition.after &&
        asPlayed(controller->states[state_], playback_.head().position) < *transition.after) {
        return false;
    }
    for (const Controller::Condition& condition : transition.when) {
        if (!condition.holdsFor(valueOfParameter(condition.parameter))) return false;
    }
    // A transition without conditions gets here as soon as its time has come.
    return true;
}

const Animator::Transition* Animator::dueTransition() const {
    const auto firstDue = [&](const std::vector<Transition>& transitions) -> const Transition* {
        for (const Transition& transition : transitions) {
            if (isDue(transition)) return &transition;
        }
        return nullptr;
    };
    // One that leads here still outranks those after it, or two that both hold would take turns.
    const Transition* any = firstDue(controller->any);
    // If a transition to the current state were taken here, it would restart that state in every
    // frame in which it is due.
    return any && any->to != state_ ? any : firstDue(controller->states[state_].transitions);
}

void Animator::enter(std::size_t state, float share, float fadeSeconds) {
    const Controller::State& next = controller->states[state];
    state_ = state;
    // A share of 0 starts a reversed state at position 1. Only the state's own speed is passed on,
    // as onAnimate applies the component's.
    playback_.play(next.clip.pointer(), asPlayed(next, share), next.speed, fadeSeconds);
}

}  // namespace gloam
