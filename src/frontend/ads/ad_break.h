#pragma once

#include "engine/engine.h"

namespace gloam {

// Puts up the ad panel at intervals of real time. The next interval begins when an ad has been watched to its
// end, or when there is none to watch. The first one to start lasts for the whole run.
class VantorShowAd final : public Component {
public:
    struct Statics {
        Ref<VantorShowAd> instance;
    };

    Ref<Object> StartBtn;  // the text of the start button, which is its parent
    Ref<Object> AdPanel;
    Ref<Object> StatusTxt;
    float adInterval = 800;
    GLOAM_FIELDS(StartBtn, AdPanel, StatusTxt, adInterval)
    GLOAM_METHODS(Request)

    void onStart() override;

    // Shows the ad if one is loaded, and otherwise ends the break.
    void Request();

private:
    Ads& ads() const { return world().platform().ads; }
    std::string placement() const { return world().pack().setting("adPlacement"); }

    Routine holdBreaks();
    void endBreak();
    void listen();
    void adClosed(bool rewarded);
    void adFailed();

    bool rewardedReceived = true;  // the last break is over
};

// Only makes the game known to the ad service.
class VantorStarter final : public Component {
public:
    void onCreate() override;
};

}  // namespace gloam
