#pragma once

#include <string_view>

#include "engine/content/assets.h"
#include "engine/world/component.h"

namespace gloam {

struct Controller : AssetData {
    static const Controller* read(ContentReader&, const Node&) { return nullptr; }
};

// Plays the states of a controller, steered by its parameters. A parameter or a state that the controller
// lacks is a warning and changes nothing.
class Animator final : public Component {
public:
    Asset<Controller> controller;
    float speed = 1;
    GLOAM_FIELDS(controller, speed)

    void setInt(std::string_view, int) {}
    void setFloat(std::string_view, float) {}
    void setBool(std::string_view, bool) {}
    int getInt(std::string_view) const { return 0; }

    // Enters a state at once, at a share of its length.
    void play(std::string_view /*state*/, float /*normalisedTime*/ = 0) {}
    // The duration is a share of the current state's length, the offset a share of the new one's.
    void crossFade(std::string_view /*state*/, float /*normalisedDuration*/, float /*normalisedOffset*/ = 0) {
    }

    // How many times the current state has played through: it keeps growing past 1.
    float normalisedTime() const { return 0; }
    bool stateHasTag(std::string_view) const { return false; }
};

}  // namespace gloam
