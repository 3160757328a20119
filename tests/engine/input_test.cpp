/*
 * Feeds raw events to an Input with no world around it and looks at what each beginFrame lets the
 * game see. The events of the pointer are spread over frames so that a press and its release never
 * fall into one, while keys and further buttons keep an order of their own. When more arrives than
 * frames can work off, the backlog is thinned to its newest presses.
 */
#include "support/stage.h"

namespace gloam {
namespace {

using Phase = Touch::Phase;

TEST(Inputs, TheQuickestClickOrKeyStrokeIsStillSeenHeld) {
    Input input;
    input.keyDown(Key::Escape);
    input.fingerDown(3, {10, 20});
    input.fingerUp(3);
    input.keyUp(Key::Escape);
    input.hover({99, 99});

    // Everything above came before this frame. It shows the press alone, the next one the release,
    // and the hover has to wait for the third.
    input.beginFrame();
    EXPECT_TRUE(input.pressed() && input.held() && !input.released());
    EXPECT_TRUE(input.pressed(Key::Escape) && input.held(Key::Escape));
    input.beginFrame();
    EXPECT_TRUE(!input.pressed() && !input.held() && input.released() && input.released(Key::Escape));
    EXPECT_EQ(input.pointer(), Vec2(10, 20)) << "a release is seen where it happened";
    input.beginFrame();
    EXPECT_FALSE(input.released() || input.released(Key::Escape));
    EXPECT_EQ(input.pointer(), Vec2(99, 99));
}

TEST(Inputs, FingersGoThroughTheirPhasesAndOnlyTheFirstMovesThePointer) {
    Input input;
    const auto nextPhases = [&] {
        input.beginFrame();
        std::vector<Phase> phases;
        for (const Touch& touch : input.touches()) phases.push_back(touch.phase);
        return phases;
    };
    // The lifting of a finger that never came down is ignored: no touch appears for it.
    input.fingerUp(9);
    input.fingerDown(0, {1, 1});
    EXPECT_THAT(nextPhases(), testing::ElementsAre(Phase::Began));
    input.fingerDown(1, {2, 2});
    EXPECT_THAT(nextPhases(), testing::ElementsAre(Phase::Stationary, Phase::Began));
    // A second finger counts as the secondary button and does not press the primary one again.
    EXPECT_TRUE(input.pressed(Button::Secondary) && !input.pressed());
    input.fingerMove(1, {3, 3});
    input.fingerUp(0);
    EXPECT_THAT(nextPhases(), testing::ElementsAre(Phase::Ended, Phase::Moved));
    EXPECT_EQ(input.pointer(), Vec2(1, 1));
    // An ended touch is listed for one frame and then gone, which leaves the finger that is still
    // down.
    EXPECT_THAT(nextPhases(), testing::ElementsAre(Phase::Stationary));
}

TEST(Inputs, AFingerThatLandsAsAnotherLiftsIsAPressOfItsOwn) {
    Input input;
    input.fingerDown(0, {1, 1});
    input.beginFrame();
    input.fingerUp(0);
    input.fingerDown(1, {2, 2});
    input.beginFrame();
    // The new finger's press is held back for a frame. Shown together with the release, the two
    // would look like one finger that stayed down.
    EXPECT_TRUE(input.released());
    input.beginFrame();
    EXPECT_TRUE(input.pressed());
    EXPECT_EQ(input.pointer(), Vec2(2, 2));
}

// 2000 clicks that arrive between two frames would otherwise take 66 s to work off.
TEST(Inputs, AStormOfClicksIsAnsweredByItsNewestWithinTwoFrames) {
    Input input;
    // With one frame for each press and one for each release, these would need 4000 frames.
    for (int click = 0; click < 2000; ++click) {
        input.fingerDown(0, {click, 1});
        input.fingerMove(0, {click, 2});
        input.fingerUp(0);
        input.hover({click, 3});
    }
    // The newest click is at a place of its own, so the position shows which of the 2001 was kept.
    input.fingerDown(0, {7, 7});
    input.fingerUp(0);

    input.beginFrame();
    EXPECT_TRUE(input.pressed());
    EXPECT_EQ(input.pointer(), Vec2(7, 7));
    EXPECT_EQ(std::ranges::count(input.events(), InputEvent::What::FingerDown, &InputEvent::what), 1);
    input.beginFrame();
    EXPECT_TRUE(input.released());
    EXPECT_EQ(input.pointer(), Vec2(7, 7));
    input.beginFrame();
    EXPECT_TRUE(input.events().empty()) << "nothing is left over";
}

// What a storm keeps: the end of a press that the game has seen begin, the moves of a finger that is still
// down, and the newest press of each source, in the order they came.
TEST(Inputs, ACoalescedStormFinishesWhatHasBegunAndKeepsEachSourcesNewest) {
    Input input;
    input.fingerDown(0, {1, 1});
    // The game has now seen this press begin, so its release must survive the thinning, or the
    // press would never end.
    input.beginFrame();
    input.fingerUp(0);
    for (int click = 0; click < 50; ++click) {
        input.fingerDown(0, {click, 0});
        input.fingerUp(0);
    }
    // This finger stays down to the end, so the moves after it count and the last of them, (5, 8),
    // is where the pointer stops.
    input.fingerDown(0, {5, 5});
    input.fingerMove(0, {5, 6});
    input.fingerMove(0, {5, 8});
    for (int stroke = 0; stroke < 50; ++stroke) {
        input.keyDown(Key::Space);
        input.keyUp(Key::Space);
    }

    // The pointer takes three frames: the release at (1, 1), the press at (5, 5), then the moves.
    // The key is pressed in the first and released in the second, alongside.
    input.beginFrame();
    EXPECT_TRUE(input.released()) << "the press that had begun ends";
    EXPECT_EQ(input.pointer(), Vec2(1, 1));
    EXPECT_TRUE(input.pressed(Key::Space)) << "a key does not wait for the pointer";
    input.beginFrame();
    EXPECT_TRUE(input.pressed() && input.released(Key::Space));
    EXPECT_EQ(input.pointer(), Vec2(5, 5));
    input.beginFrame();
    EXPECT_TRUE(input.held());
    EXPECT_EQ(input.pointer(), Vec2(5, 8));
    EXPECT_TRUE(std::ranges::all_of(input.events(), [](const InputEvent& event) {
        return event.what == InputEvent::What::FingerMove;
    })) << "fifty strokes of a key make one";
    input.beginFrame();
    EXPECT_TRUE(input.held() && input.events().empty());
}

// A button or a key has its own order, and goes on while the pointer waits for a frame.
TEST(Inputs, AButtonOrAKeyDoesNotWaitForThePointer) {
    Input input;
    input.fingerDown(0, {1, 1});
    input.beginFrame();
    input.fingerUp(0);
    input.hover({9, 9});
    input.buttonDown(Button::Secondary);
    input.keyDown(Key::Space);

    // The release takes up the pointer's part of this frame, so the hover has to wait; the
    // secondary button and the key came later still and are seen at once.
    input.beginFrame();
    EXPECT_TRUE(input.released() && input.pressed(Button::Secondary) && input.pressed(Key::Space));
    EXPECT_EQ(input.pointer(), Vec2(1, 1)) << "the hover waits for the frame after the release";
    input.beginFrame();
    EXPECT_EQ(input.pointer(), Vec2(9, 9));
}

}  // namespace
}  // namespace gloam
