#pragma once

#include "engine/animation/playhead.h"
#include "engine/animation/rig.h"

namespace gloam {

// Plays one clip on a component's object, fading in over the one before, and fires its events.
class Playback {
public:
    // Past this many in one frame, the rest of that frame's events are dropped with a warning. The bundled
    // game fires two at most; a clip that would fire thousands is a fault, and would hold the frame up.
    static constexpr int kMostEventsPerFrame = 1000;

    explicit Playback(const Component& owner) : owner_(owner), rig_(owner) {}

    const Playhead& head() const { return head_; }
    bool fading() const { return fadeElapsed_ < fadeLength_; }

    // The position is in lengths of the clip. No clip writes nothing.
    void play(const Clip* clip, double position, float speed, float fadeSeconds = 0);
    void stop() { play(nullptr, 0, 1); }
    // Readies a clip that may play later, so that playing it asks for no memory.
    void prepare(const Clip* clip) { rig_.prepare(clip); }
    // Fires none of the events that it skips.
    void seek(double position);
    void setSpeed(float speed) { head_.speed = speed; }

    // Moves on, writes the pose and fires the events that were passed. Those may call any of the above.
    void advance(double seconds);

private:
    void fireEvents(const Playhead& before, double reached);
    void fire(const Clip& clip, const Clip::Event& event) const;

    const Component& owner_;
    Rig rig_;
    Playhead head_;
    Playhead outgoing_;
    double fadeElapsed_ = 0;
    double fadeLength_ = 0;
    unsigned jumps_ = 0;  // counts plays and seeks
};

}  // namespace gloam
