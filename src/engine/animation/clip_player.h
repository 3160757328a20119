#pragma once

#include <string>
#include <string_view>

#include "engine/world/component.h"

namespace gloam {

// Plays named clips on its object, one at a time. A clip that it lacks is a warning and changes nothing.
class ClipPlayer final : public Component {
public:
    std::string clip;  // the default one
    bool autoplay = false;
    GLOAM_FIELDS(clip, autoplay)

    // Stops the others. A clip that is playing already is not restarted.
    void play(std::string_view /*name*/) {}
    void playDefault() {}
    void crossFade(std::string_view /*name*/, float /*seconds*/) {}
    // Plays it once everything before it has ended, which may be now.
    void queue(std::string_view /*name*/) {}

    bool playing() const { return false; }
    bool playing(std::string_view /*name*/) const { return false; }

    // Each clip has a speed and a time of its own, which may be set before it plays. A negative speed
    // plays it backwards.
    void setSpeed(std::string_view /*name*/, float /*speed*/) {}
    void setTime(std::string_view /*name*/, float /*seconds*/) {}
    void setNormalisedTime(std::string_view /*name*/, float /*share*/) {}
};

}  // namespace gloam
