/*
 * Writes the values of clips to the properties they key, on the owner's object and below it. bind
 * resolves a clip's curves once into links, split into numbers that can blend and steps that
 * cannot. Links lead to channels shared by all clips that key the same property, which is where
 * the two sides of a fade meet. beginBlend must therefore run before blendNumbers, which writes
 * only the channels gathered there.
 */
#include "engine/animation/rig.h"

#include <fmt/core.h>

#include <algorithm>

namespace gloam {

void Rig::writeNumbers(const Playhead& head) {
    const float time = head.time();
    for (const Link& link : bind(head.clip).numbers) {
        link.channel->property.setNumber(link.curve->numberAt(time));
    }
}

void Rig::writeSteps(const Playhead& head) {
    const float time = head.time();
    for (Link& link : bind(head.clip).steps) {
        try {
            if (!link.refused) link.channel->property.set(link.curve->keyAt(time).value);
        } catch (const PropertyError& error) {
            // Later frames skip this link, so the warning is not repeated each time.
            link.refused = true;
            complain(*head.clip, *link.curve, error);
        }
    }
}

void Rig::beginBlend(const Clip* from, const Clip* to) {
    blending_.clear();
    for (const Clip* clip : {from, to}) {
        for (const Link& link : bind(clip).numbers) {
            Channel& channel = *link.channel;
            if (!channel.property.exists() || std::ranges::count(blending_, &channel) > 0) continue;
            // Both sides start from the present value, so a property keyed by one clip alone still
            // has something to fade from or to. If only the new clip keys it and it stands at 2,
            // from stays 2 throughout.
            channel.from = channel.to = static_cast<float>(std::get<double>(channel.property.get()));
            channel.turn = 0;
            blending_.push_back(&channel);
        }
    }
}

void Rig::blendNumbers(const Playhead& from, const Playhead& to, float share) {
    const auto sample = [&](const Playhead& head, float Channel::*side) {
        const float time = head.time();
        for (const Link& link : bind(head.clip).numbers) link.channel->*side = link.curve->numberAt(time);
    };
    // Sampling touches channels only; a clip leaves those it does not key as beginBlend set them.
    sample(from, &Channel::from);
    sample(to, &Channel::to);

    for (Channel* channel : blending_) {
        float target = channel->to;
        // From 350 to 10 the difference of -340 wraps to a turn of 20, so the target is 370 and
        // half way writes 360 rather than 180.
        if (channel->isAngle) {
            // The short way at first, and the same way round from then on, though both ends move.
            channel->turn += std::remainder(target - channel->from - channel->turn, 360.0f);
            target = channel->from + channel->turn;
        }
        channel->property.setNumber(std::lerp(channel->from, target, share));
    }
}

void Rig::prepare(const Clip* clip) {
    if (!clip || bindings_.contains(clip)) return;
    Binding binding;
    binding.prepared = true;
    for (const Curve& curve : clip->curves) {
        try {
            link(binding, curve, channelOf(curve));
        } catch (const PropertyError&) {
            // Gives up silently and stores nothing, so the first real use binds the clip afresh
            // and gives the warnings.
            return;
        }
    }
    bindings_.emplace(clip, std::move(binding));
}

Rig::Binding& Rig::bind(const Clip* clip) {
    // A null clip gets an entry as well, which stays empty, so callers need no check and write
    // nothing.
    const auto [entry, isNew] = bindings_.try_emplace(clip);
    Binding& binding = entry->second;
    bool stale = false;
    if (binding.prepared) {
        // What it keys may have been replaced since it was prepared. Then it is bound anew.
        binding.prepared = false;
        stale = !isIntact(binding);
    }
    if ((!isNew && !stale) || !clip) return binding;

    binding.numbers.clear();
    binding.steps.clear();
    for (const Curve& curve : clip->curves) {
        try {
            // A curve that cannot be bound is reported and left out, while the others still play.
            link(binding, curve, channelOf(curve));
        } catch (const PropertyError& error) {
            complain(*clip, curve, error);
        }
    }
    return binding;
}

bool Rig::isIntact(const Binding& binding) {
    const auto exists = [](const Link& link) { return link.channel->property.exists(); };
    return std::ranges::all_of(binding.numbers, exists) && std::ranges::all_of(binding.steps, exists);
}

void Rig::link(Binding& binding, const Curve& curve, Channel& channel) const {
    // One key that is not a number sends the whole curve to the steps, where values switch at keys
    // without interpolation.
    const bool blends = channel.property.isContinuous() && curve.isNumeric();
    (blends ? binding.numbers : binding.steps).push_back({&curve, &channel});
}

Rig::Channel& Rig::channelOf(const Curve& curve) {
    Object* target = &owner_.object();
    std::string_view property = curve.name;
    // 'Arm:angle' keys 'angle' on the descendant 'Arm'; without a colon the owner's own object is
    // meant.
    if (const std::size_t colon = property.rfind(':'); colon != std::string_view::npos) {
        const std::string_view path = property.substr(0, colon);
        target = target->descendant(path).pointer();
        if (!target) throw PropertyError(fmt::format("there is no '{}' below this object", path));
        property.remove_prefix(colon + 1);
    }

    Channel fresh{Property(*target, property, Property::Space::Local), property == "angle"};
    // A copy of fresh goes in, so fresh is still whole for the next line. That line assigns into
    // the existing channel because links hold its address.
    Channel& channel = channels_.try_emplace({target, property}, fresh).first->second;
    if (!channel.property.exists()) channel = std::move(fresh);  // its owner has been replaced
    return channel;
}

void Rig::complain(const Clip& clip, const Curve& curve, const PropertyError& error) const {
    owner_.warn(fmt::format("{} cannot key '{}': {}", clip.name, curve.name, error.what()));
}

}  // namespace gloam
