#pragma once

#include "engine/engine.h"

namespace gloam {

// A moment of slow motion in which the player must react. It sits on a rig with an animator and an audio
// source, whose clip calls QteStart and QteEnd. Unanswered, it sends the rig to the pose that QteEnd names.
class QteWindow : public Component {
public:
    bool TimeToPushBtn = false;  // it is open
    bool Done = false;           // answered in time
    bool Pushed = false;         // an answer waits for the next frame
    GLOAM_FIELDS(TimeToPushBtn, Done, Pushed)

    void onCreate() override;
    void onFrame() override;

    void QteStart(int /*SceneNumber*/) { open(kPromptPose, kSlowMotion); }

protected:
    // `prompt` is the rig's animator integer that shows what is asked for.
    explicit QteWindow(std::string_view prompt = "Position") : prompt_(prompt) {}

    void open(int prompt, float timeScale);
    void succeed();
    void close(int failurePose, float failureTimeScale);

private:
    static constexpr int kPromptPose = 99;
    static constexpr float kSlowMotion = 0.2f;

    std::string_view prompt_;
};

}  // namespace gloam
