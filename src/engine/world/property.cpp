/*
 * Turns a textual path into a handle on one value of an object, to be read and written repeatedly.
 * The constructor tries the fixed channels first, and otherwise finds a component, a field and the
 * turns that lead inside it; slot() follows those turns again at each use. set() sends fractional
 * numbers to setNumber(), flags to their own setters, and other field values through the content
 * reader if they differ from what is held. Bad paths and values of the wrong type raise
 * PropertyError, while after the owner's destruction get() returns a default Value and the setters
 * do nothing.
 */
#include "engine/world/property.h"

#include <fmt/core.h>

#include <array>
#include <limits>

#include "engine/content/reader.h"
#include "engine/world/world.h"

namespace gloam {
namespace {

using Shape = ValueType::Shape;

// The order matters: findChannel() derives both the channel and the axis from the index, so the
// positions must stay at 0 to 2 and the scales at 3 to 5.
constexpr std::array<std::string_view, 8> kChannels = {"x",       "y",       "z",     "scale.x",
                                                       "scale.y", "scale.z", "angle", "active"};

// Takes "name", ".name" or "[index]" off the front of a path.
std::string_view takeStep(std::string_view& path) {
    if (path.starts_with('.')) path.remove_prefix(1);
    // The search starts at 1 so that a leading '[' belongs to the step instead of ending it at
    // once. "list[2].x" gives "list", then "[2]", then "x".
    const std::string_view step = path.substr(0, path.find_first_of(".[", 1));
    path.remove_prefix(step.size());
    return step;
}

Component& componentOf(Object& object, std::string_view kindName) {
    if (const auto component = object.get(kindName)) return *component;
    std::vector<std::string_view> valid(kChannels.begin(), kChannels.end());
    for (const auto& component : object.components()) valid.push_back(component->kind().name());
    throw PropertyError(
        fmt::format("{} has no '{}'{}", object.name(), kindName, didYouMean(kindName, valid)));
}

template <class T>
T expect(const Value& value, std::string_view wanted) {
    if (const auto* held = std::get_if<T>(&value)) return *held;
    throw PropertyError(fmt::format("expected {}, not {}", wanted, literal(value)));
}

// Clips write the same value frame after frame, so this makes no copy of a text.
bool holds(Slot slot, const Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    if (text && slot.type->shape == Shape::Text) return slot.as<std::string>() == *text;
    if (text && slot.type->label) return slot.type->label(slot) == *text;
    return !std::holds_alternative<std::monostate>(value) && valueOf(slot) == value;
}

// Anything but the plain cases goes the way it would from a scene file.
void readInto(Slot slot, const Value& value, World& world) {
    Node node;
    node.quoted = std::holds_alternative<std::string>(value);
    node.text = node.quoted ? std::get<std::string>(value) : literal(value);
    if (!std::holds_alternative<std::monostate>(value)) node.form = Node::Form::Scalar;

    ContentReader reader(world.pack());
    // A path to an object has to match exactly one. With none or several, the error is recorded in
    // the reader and null returned; the throw comes after read() has finished, with the first
    // error only.
    reader.findObject = [&](const Node& at, std::string_view path) {
        const auto found = world.findAll(path);
        if (found.size() == 1) return found.front();
        reader.error(at, fmt::format("'{}' matches {} objects", path, found.size()));
        return static_cast<Object*>(nullptr);
    };
    reader.read(node, slot);
    if (!reader.errors().empty()) throw PropertyError(reader.errors().front());
}

}  // namespace

Property::Property(Object& object, std::string_view path, Space space)
    : owner_(&object), object_(&object), space_(space) {
    if (!findChannel(path)) findField(path);
}

std::optional<std::string> Property::faultOf(const Kinds& kinds, std::string_view path, bool suggest) {
    // Drops the part that names a descendant: "Body/Arm:Kind.field" is checked as "Kind.field".
    if (const std::size_t colon = path.rfind(':'); colon != std::string_view::npos)
        path.remove_prefix(colon + 1);
    if (std::ranges::find(kChannels, path) != kChannels.end()) return std::nullopt;
    const std::string_view kindName = takeStep(path);
    const Kind* kind = kinds.find(kindName);
    if (!kind) {
        std::vector<std::string_view> valid;
        if (suggest) {
            const auto names = kinds.names();
            valid.assign(kChannels.begin(), kChannels.end());
            valid.insert(valid.end(), names.begin(), names.end());
        }
        return noSuch("component kind or property", kindName, valid);
    }
    if (path == ".enabled") return std::nullopt;
    const std::string_view name = takeStep(path);
    // Extra slots belong to a component instance, so a kind that has them must accept any name
    // here; findField() asks the component itself. Steps beyond the field are not examined, as
    // descend() follows them on a real object.
    if (kind->record().field(name) || kind->hasExtraSlots()) return std::nullopt;
    return noSuchField(kind->record(), name);
}

bool Property::findChannel(std::string_view path) {
    const auto index = std::ranges::find(kChannels, path) - kChannels.begin();
    if (index == std::ssize(kChannels)) return false;
    // For "scale.y" the index is 4, which gives Scale and axis 4 % 3 = 1. The axis has no meaning
    // for "angle" and "active".
    axis_ = static_cast<int>(index % 3);
    channel_ = index < 3         ? Channel::Position
               : index < 6       ? Channel::Scale
               : path == "angle" ? Channel::Angle
                                 : Channel::Active;
    return true;
}

void Property::findField(std::string_view path) {
    component_ = &componentOf(*object_, takeStep(path));
    // From here on exists() follows the component rather than the object, so the property ends
    // even if only the component is destroyed. The raw component_ may be used only after that
    // check.
    owner_ = AnyRef(component_);
    if (path == ".enabled") {
        channel_ = Channel::Enabled;
        return;
    }
    const ValueType& record = component_->kind().record();
    const std::string_view name = takeStep(path);
    const Field* field = record.field(name);
    root_ = field ? field->of(component_) : component_->extraSlot(name);
    if (!root_.address) throw PropertyError(noSuchField(record, name));
    while (!path.empty()) descend(takeStep(path));
}

void Property::descend(std::string_view step) {
    // Calling slot() here resolves the path so far, so an index followed by another step must be
    // in range already. A final index is first checked on use: on a list of 3, "[5]" can be bound,
    // but get() throws until the list has grown to 6.
    const ValueType& type = *slot().type;
    const bool isList = type.shape == Shape::List && channel_ == Channel::Field;
    if (isList && step == "count") {
        channel_ = Channel::Count;
    } else if (isList && step.starts_with('[') && step.ends_with(']')) {
        // The brackets are cut off, so "[2]" is parsed as "2". Negative and fractional indices are
        // refused before the cast to size_t, which would otherwise wrap or drop the fraction.
        const auto index = parseNumber(step.substr(1, step.size() - 2));
        if (!index || *index < 0 || *index != truncated(*index)) {
            throw PropertyError(fmt::format("{} is not an index", step));
        }
        turns_.push_back({nullptr, static_cast<std::size_t>(*index)});
    } else if (const Field* field = type.field(step)) {
        turns_.push_back({field, 0});
    } else {
        throw PropertyError(noSuchField(type, step));
    }
}

Slot Property::slot() const {
    Slot at = root_;
    for (const Turn& turn : turns_) {
        if (!turn.field && turn.index >= at.type->count(at)) {
            throw PropertyError(
                fmt::format("there is no [{}] in a list of {}", turn.index, at.type->count(at)));
        }
        at = turn.field ? turn.field->of(at.address) : at.type->entry(at, turn.index);
    }
    return at;
}

bool Property::isContinuous() const {
    // Relies on the order of Channel: Position, Scale and Angle must stay first, with the channels
    // that can only step after them.
    if (channel_ != Channel::Field) return channel_ <= Channel::Angle;
    const Shape shape = slot().type->shape;
    return shape == Shape::Float || shape == Shape::Double;
}

Value Property::get() const {
    if (!exists()) return {};
    const bool local = space_ == Space::Local;
    switch (channel_) {
        case Channel::Position:
            return double{(local ? object_->localPosition() : object_->position())[axis_]};
        case Channel::Scale: return double{object_->scale()[axis_]};
        case Channel::Angle: return double{local ? toEuler(object_->localRotation()).z : object_->angle()};
        case Channel::Active: return local ? object_->activeSelf() : object_->active();
        case Channel::Enabled: return component_->enabled();
        case Channel::Count: return static_cast<double>(slot().type->count(slot()));
        case Channel::Field: break;
    }
    return valueOf(slot());
}

std::string Property::text() const {
    // A field is written straight from its slot, which also covers whole lists and records; the
    // other channels go through get().
    return exists() && channel_ == Channel::Field ? literal(slot()) : literal(get());
}

void Property::set(const Value& value) const {
    if (!exists()) return;
    if (isContinuous()) {
        constexpr double kLargest = std::numeric_limits<float>::max();
        // Clamping comes before the cast because a double beyond the float range has no defined
        // conversion. 1e300 becomes the largest float, about 3.4e38.
        setNumber(static_cast<float>(std::clamp(expect<double>(value, "a number"), -kLargest, kLargest)));
    } else if (channel_ == Channel::Active) {
        object_->setActive(expect<bool>(value, "true or false"));
    } else if (channel_ == Channel::Enabled) {
        component_->setEnabled(expect<bool>(value, "true or false"));
    } else if (channel_ == Channel::Count) {
        throw PropertyError("a count cannot be set");
    } else if (!holds(slot(), value)) {
        readInto(slot(), value, object_->world());
    }
}

void Property::setNumber(float value) const {
    if (!exists()) return;
    const bool local = space_ == Space::Local;
    // The setters take whole vectors, so the current one is read, one axis replaced, and the
    // result written back. Scale ignores the space, being relative to the parent in both.
    const auto changed = [&](Vec3 vector) {
        vector[axis_] = value;
        return vector;
    };
    if (channel_ == Channel::Position) {
        local ? object_->setLocalPosition(changed(object_->localPosition()))
              : object_->setPosition(changed(object_->position()));
    } else if (channel_ == Channel::Scale) {
        object_->setScale(changed(object_->scale()));
    } else if (channel_ == Channel::Angle) {
        // Either way the rotation is replaced by one about z alone, so any tilt about x or y is
        // lost.
        local ? object_->setLocalRotation(aboutZ(value)) : object_->setAngle(value);
    } else if (const Slot field = slot(); field.type->shape == Shape::Float) {
        field.as<float>() = value;
    } else if (field.type->shape == Shape::Double) {
        field.as<double>() = value;
    }
}

BoundMethod::BoundMethod(Object& object, std::string_view path)
    : target(componentOf(object, takeStep(path))) {
    const Kind& kind = target->kind();
    if (path.starts_with('.')) path.remove_prefix(1);
    method = kind.method(path);
    if (method) return;
    std::vector<std::string_view> valid;
    for (const Method& each : kind.methods()) valid.push_back(each.name);
    throw PropertyError(fmt::format("{} has no method '{}'{}", kind.name(), path, didYouMean(path, valid)));
}

}  // namespace gloam
