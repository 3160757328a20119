/*
 * Reads a clip from its YAML node. readClip takes the inherited values first, then the clip's own
 * settings, then its curves and events, and works out the length and the slopes last, because they
 * depend on the keys. A curve starts with the clip's ease and an event is checked against a stated
 * length, so both must be known beforehand. Faults are reported through the reader; a key out of
 * order or a curve without keys is also left out.
 */
#include "engine/animation/clip.h"

#include <fmt/core.h>

#include "engine/animation/names.h"
#include "engine/animation/reading.h"
#include "engine/world/property.h"

namespace gloam {
namespace {

Value readPlainValue(ContentReader& reader, const Node& node) {
    if (node.isList() || node.isMap()) reader.mismatch(node, "a number, a flag or a text");
    return valueOf(node);
}

Curve::Key readKey(ContentReader& reader, float time, const Node& node) {
    Curve::Key key{time, readPlainValue(reader, node)};
    // Only a number is read a second time, into the key's number field; flags and texts stay in
    // value alone.
    if (std::holds_alternative<double>(key.value)) reader.read(node, key.number);
    return key;
}

void readCurve(ContentReader& reader, const Node& name, const Node& node, Clip& clip,
               NamedEntries<Curve>& curves) {
    if (const auto fault = Property::faultOf(reader.pack().kinds(), name.text, reader.suggests())) {
        reader.error(name, *fault);
    }
    Curve curve{name.text, clip.ease, {}};
    // A plain value in place of a map is a curve with a single key at time 0.
    if (!node.isMap()) curve.keys.push_back(readKey(reader, 0, node));
    for (const auto& [key, value] : node.entries) {
        // Among the times, this one key is a setting, which overrides the clip's ease for this
        // curve.
        if (key->text == "ease") {
            reader.read(*value, curve.ease);
            continue;
        }
        const float time = readNotNegative(reader, *key);
        // Times must rise strictly: of keys at 0, 0.5 and 0.5, the third is reported and dropped.
        if (curve.keys.empty() || time > curve.keys.back().time) {
            curve.keys.push_back(readKey(reader, time, *value));
        } else {
            reader.error(*key, fmt::format("the key at {} must be later than the one before it", key->text));
        }
    }
    // Later steps take the front and back of the keys without asking, so an empty curve must not
    // get into the clip.
    if (curve.keys.empty()) return reader.error(name, fmt::format("the curve '{}' has no keys", name.text));
    curves.replaceOrAdd(std::move(curve));
}

void readEvent(ContentReader& reader, const Node& node, Clip& clip) {
    if (!reader.expectMap(node, "an event", {"time", "call", "with"})) return;
    Clip::Event& event = clip.events.emplace_back();
    if (const Node* time = node.find("time")) event.time = readNotNegative(reader, *time);
    if (const Node* with = node.find("with")) event.argument = readPlainValue(reader, *with);
    readOptional(reader, node, "call", event.method);
    if (event.method.empty()) {
        reader.error(node, "an event needs a method to 'call'");
    } else if (!reader.pack().kinds().anyHasMethod(event.method)) {
        reader.error(node, fmt::format("no kind of component has a method '{}'", event.method));
    }
    // A length that is not stated needs no check, because it is stretched to reach the last event.
    if (clip.lengthIsStated && event.time > clip.length) {
        reader.error(node, fmt::format("this event comes after the clip's end at {}", clip.length));
    }
}

float lastMoment(const Clip& clip) {
    // This relies on the events being sorted already.
    float last = clip.events.empty() ? 0 : clip.events.back().time;
    for (const Curve& curve : clip.curves) last = std::max(last, curve.keys.back().time);
    return last;
}

void readClip(ContentReader& reader, const Node& map, Clip& clip) {
    if (!reader.expectMap(map, "a clip", {"use", "length", "loop", "ease", "curves", "events"})) return;
    // Inheriting comes first, so that what this map states itself replaces what it takes over.
    inherit(reader, map, clip);
    readOptional(reader, map, "loop", clip.loop);
    readOptional(reader, map, "ease", clip.ease);
    if (const Node* length = map.find("length")) {
        clip.length = readNotNegative(reader, *length);
        clip.lengthIsStated = true;
    }
    if (const Node* curves = map.find("curves"); curves && reader.expectMap(*curves)) {
        NamedEntries<Curve> byName(clip.curves);
        for (const auto& [name, curve] : curves->entries) readCurve(reader, *name, *curve, clip, byName);
    }
    if (const Node* events = map.find("events"); events && reader.expectList(*events)) {
        for (const Node* event : events->items) readEvent(reader, *event, clip);
    }

    // Events at the same time keep the order in which they were read. The sort must come before
    // lastMoment, which looks only at the last event.
    std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
    if (!clip.lengthIsStated) clip.length = lastMoment(clip);
    for (Curve& curve : clip.curves) {
        // The slopes are fitted as a closed loop only if keys sit on both ends: in a looping clip
        // of 2 seconds, keys at 0 and 2 qualify, but keys at 0 and 1.5 do not. The length must be
        // final by now.
        curve.fitSlopes(clip.loop && curve.keys.front().time == 0 && curve.keys.back().time == clip.length);
    }
}

}  // namespace

const Clip* Clip::read(ContentReader& reader, const Node& node) {
    return reader.yamlAsset<Clip>(node, [&](const Node& map, Clip& clip) { readClip(reader, map, clip); });
}

}  // namespace gloam
