#pragma once

#include "engine/engine.h"

namespace gloam {

// An object that reacts to exactly `MaxTaps` quick taps, a second after the last of them.
class TapSequence : public Component {
public:
    int MaxTaps = 0;
    // The longest pause between taps. It runs during the closing second too, so with this default no
    // sequence ever completes: a scene must set it above 1.
    float MaxTime = 1;
    int Taps = 0;
    float timer = 0;     // since the last tap
    bool again = false;  // a sequence is running
    bool finished = false;
    GLOAM_FIELDS(MaxTaps, MaxTime, Taps, timer, again, finished)

    void onTap() override;
    void onFrame() override;

private:
    virtual void soundTap() { get<AudioSource>()->play(); }
    virtual void act() = 0;
    Routine actUnlessSpoiled();
};

}  // namespace gloam
