/*
 * Shows ads in breaks that recur for as long as the game runs, from one component kept across
 * scenes. Request shows the ad or, with none loaded, ends the break. endBreak hides the panel and
 * sets rewardedReceived, which holdBreaks awaits before it counts down to the next panel.
 */
#include "frontend/ads/ad_break.h"

namespace gloam {
namespace {

void configureAds(const World& world) {
    world.platform().ads.configure(world.pack().setting("adApplication"));
}

}  // namespace

void VantorShowAd::onStart() {
    configureAds(world());
    Ref<VantorShowAd>& instance = world().statics<VantorShowAd>().instance;
    // A later copy leaves before it prepares an ad or replaces the listeners.
    if (instance) return object().destroy();
    instance = this;
    object().keepAcrossScenes();

    ads().prepare(placement());
    start(holdBreaks());
    listen();
}

void VantorShowAd::Request() {
    ads().isLoaded(placement()) ? ads().show(placement()) : endBreak();
}

Routine VantorShowAd::holdBreaks() {
    while (true) {
        co_await until([this] { return rewardedReceived; });
        co_await realSeconds(adInterval);
        activate(AdPanel);
        // Cleared only after the interval, so a break ended meanwhile does not queue another.
        rewardedReceived = false;
    }
}

void VantorShowAd::endBreak() {
    deactivate(AdPanel);
    rewardedReceived = true;
}

// The service calls between frames, and may go on calling when this component is gone.
void VantorShowAd::listen() {
    // The handlers hold a Ref and test it at each call, where a bare this could dangle.
    const auto guarded = [self = Ref(*this)](auto handler) {
        return [self, handler](auto... arguments) {
            if (self) self->world().guard(*self, [&] { std::invoke(handler, *self, arguments...); });
        };
    };
    ads().listen({.loaded = [](const std::string&) {},
                  .closed = guarded(&VantorShowAd::adClosed),
                  .failed = guarded(&VantorShowAd::adFailed)});
}

void VantorShowAd::adClosed(bool rewarded) {
    // Prepared whatever the result, so that a player who stopped early can try again.
    ads().prepare(placement());
    if (rewarded) return endBreak();
    StartBtn->get<UiText>()->text += "Watch AD till End!";
    StartBtn->parent()->get<UiButton>()->interactable = true;
}

void VantorShowAd::adFailed() {
    StatusTxt->get<UiText>()->text += "Error";
}

void VantorStarter::onCreate() {
    configureAds(world());
}

}  // namespace gloam
