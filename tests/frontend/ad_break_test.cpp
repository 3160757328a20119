/*
 * Checks the breaks for advertisements against a simulated service. What the game asks of the
 * service is recorded in machine.requests, and the tests play the service's part by calling
 * machine.adListener themselves. The fixture brings the first break up and empties the record, so
 * a test sees only the requests that it causes.
 */
#include "support/stage.h"

namespace gloam {
namespace {

using testing::ElementsAre;

// Every test begins with the first break due, after two real seconds in which the game stood still.
class AdBreak : public Stage, public testing::Test {
protected:
    // The settings and the second scene are written before load. Time is stopped before the wait,
    // so the panel can only come up if the interval of 2 does not depend on game time.
    void SetUp() override {
        write("game.yaml", "settings: {adApplication: game, adPlacement: break}");
        writeScene("Other", "\n- {name: Late, components: {VantorShowAd: {}}}");
        load(R"(
            - name: Ads
              components: {VantorShowAd: {adInterval: 2, AdPanel: Panel, StartBtn: Caption, StatusTxt: Status}}
              children:
                - name: Panel
                  active: false
                  children:
                    - {name: Status, components: {UiText: {}}}
                    - name: Start
                      components: {UiButton: {interactable: false}}
                      children: [{name: Caption, components: {UiText: {}}}])");
        play("set timescale 0");
        awaitNextBreak();
        EXPECT_THAT(takeRequests(), ElementsAre("configureAds game", "prepareAd break"));
    }

    // Expects the panel to be closed when called, and fails if it is still open after 1.9 seconds
    // or has not opened by 2.1.
    void awaitNextBreak() {
        play("wait 1.9\nexpect Panel:active == false\nuntil Panel:active == true within 0.2");
    }
    // Whether an ad is loaded must be set before the call, because Request acts on it.
    void request(bool loaded) {
        machine.adIsLoaded = loaded;
        play("call Ads:VantorShowAd.Request");
    }
    // exchange hands over the recorded requests and leaves an empty list, so two checks never see
    // the same request.
    std::vector<std::string> takeRequests() { return std::exchange(machine.requests, {}); }
};

// Five seconds without an answer must not close the panel. Only closed(true) does, and the next
// interval starts from there.
TEST_F(AdBreak, EndsOnlyWhenTheAdHasBeenWatched) {
    request(true);
    play("set timescale 1\nwait 5\nexpect Panel:active == true");
    machine.adListener.closed(true);
    EXPECT_THAT(takeRequests(), ElementsAre("showAd break", "prepareAd break"));
    awaitNextBreak();
}

// After an early close a new ad is prepared but the panel stays. An error makes the start button,
// disabled in the scene, usable for another attempt.
TEST_F(AdBreak, GoesOnAfterAnEarlyCloseOrAnError) {
    request(true);
    machine.adListener.closed(false);
    EXPECT_THAT(takeRequests(), ElementsAre("showAd break", "prepareAd break"));
    machine.adListener.failed();
    play(R"(
        expect Panel:active == true
        expect Start:UiButton.interactable == true
        expect Caption:UiText.text == "Watch AD till End!"
        expect Status:UiText.text == "Error"
    )");
}

// The record holds no showAd, as none was loaded. Ads and its panel survive the change of scene,
// while Late, which has the same component, must be gone.
TEST_F(AdBreak, EndsAtOnceWithNoAdAndComesAgainInALaterScene) {
    request(false);
    play("set timescale 1\nscene Other\nexpect Late:exists == false");
    awaitNextBreak();
    EXPECT_THAT(takeRequests(), ElementsAre("configureAds game"));
}

// The listener can be called after its objects are destroyed; frames lets the destruction take
// effect first. A missing status text costs one error, and without Ads the answer leads to no
// request.
TEST_F(AdBreak, TheServiceMayCallWhenThingsAreGone) {
    object("Status").destroy();
    frames();
    machine.adListener.failed();
    EXPECT_EQ(takeErrors().size(), 1u);

    object("Ads").destroy();
    frames();
    machine.adListener.closed(true);
    EXPECT_THAT(takeRequests(), ElementsAre());
}

}  // namespace
}  // namespace gloam
