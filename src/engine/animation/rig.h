#pragma once

#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/playhead.h"
#include "engine/world/property.h"

namespace gloam {

// The properties that clips key on one object and its descendants. Each is looked up once, when a clip
// that keys it is prepared or first plays there.
class Rig {
public:
    explicit Rig(const Component& owner) : owner_(owner) {}

    // Binds a clip before it plays, so that its first play asks for no memory. One that cannot be bound
    // whole is left to that play, which reports what is wrong.
    void prepare(const Clip* clip);

    void writeNumbers(const Playhead& head);
    // Flags, whole numbers and texts. This runs other components' steps, which may do anything.
    void writeSteps(const Playhead& head);

    // Notes the present numbers, which stand in for whatever one side of the blend does not key.
    void beginBlend(const Clip* from, const Clip* to);
    void blendNumbers(const Playhead& from, const Playhead& to, float share);

private:
    // One property, shared by all the clips that key it.
    struct Channel {
        Property property;
        bool isAngle = false;
        float from = 0;  // the two sides of a blend
        float to = 0;
        float turn = 0;  // for an angle, the way from `from` to `to` in the last frame
    };
    struct Link {
        const Curve* curve;
        Channel* channel;
        bool refused = false;  // the property did not take a value, and is left alone since
    };
    struct Binding {
        std::vector<Link> numbers;
        std::vector<Link> steps;
        bool prepared = false;  // and not played since
    };

    Binding& bind(const Clip* clip);
    static bool isIntact(const Binding& binding);  // whatever it keys is still there
    void link(Binding& binding, const Curve& curve, Channel& channel) const;
    Channel& channelOf(const Curve& curve);
    void complain(const Clip& clip, const Curve& curve, const PropertyError& error) const;

    const Component& owner_;
    // Maps, because links and writes that are under way point into them while they grow.
    std::map<std::pair<const Object*, std::string_view>, Channel> channels_;
    std::map<const Clip*, Binding> bindings_;
    std::vector<Channel*> blending_;
};

}  // namespace gloam
