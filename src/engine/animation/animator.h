#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/controller.h"
#include "engine/animation/playback.h"
#include "engine/world/component.h"

namespace gloam {

// Plays the states of a controller, steered by its parameters. A parameter or a state that the controller
// lacks is a warning and changes nothing. Disabling it freezes it; deactivating its object sends it back
// to the start state, with its parameters kept.
class Animator final : public Component {
public:
    Asset<Controller> controller;
    float speed = 1;
    GLOAM_FIELDS(controller, speed)

    void setInt(std::string_view name, int value);
    void setFloat(std::string_view name, float value);
    void setBool(std::string_view name, bool value);
    int getInt(std::string_view name) const;

    // Enters a state at once, at a share of its length, even if it is the current one.
    void play(std::string_view state, float normalisedTime = 0);
    // The duration is a share of the current state's length, the offset a share of the new one's.
    void crossFade(std::string_view state, float normalisedDuration, float normalisedOffset = 0);

    // How many times the current state has played through: it keeps growing past 1. A state is the current
    // one from the moment it begins to fade in.
    float normalisedTime() const;
    bool stateHasTag(std::string_view tag) const;

    void onStart() override { checkController(); }
    void onAnimate() override;
    Slot extraSlot(std::string_view name) override;

    template <class Self>
    static void declareMethods(auto& methodList) {
        methodList.add("play", &Self::playFromStart);
    }

private:
    using Type = Controller::Parameter::Type;
    using Transition = Controller::Transition;

    // A parameter's value, in the member that suits its type.
    struct Cell {
        bool flag = false;
        int whole = 0;
        float number = 0;
    };

    void playFromStart(const std::string& state) { play(state); }
    bool checkController() const;
    bool isUpToDate() const;
    void catchUp();
    bool hasParameter(std::string_view name, Type type) const;
    Cell& cell(std::string_view name);
    double valueOfParameter(std::size_t index) const;
    bool isDue(const Transition& transition) const;
    const Transition* dueTransition() const;
    void enter(std::size_t state, float share, float fadeSeconds);

    // Never erased, so that the slots handed out stay valid even if the controller is changed.
    std::map<std::string, Cell, std::less<>> cells_;
    std::vector<const Cell*> cellsInOrder_;  // of the controller's parameters
    Playback playback_{*this};
    std::size_t state_ = 0;

    // What the state belongs to. A disabled component does not hear of a deactivation, so it compares.
    Asset<Controller> running_;
    unsigned activation_ = 0;
};

}  // namespace gloam
