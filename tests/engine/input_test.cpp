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
    input.fingerUp(9);
    input.fingerDown(0, {1, 1});
    EXPECT_THAT(nextPhases(), testing::ElementsAre(Phase::Began));
    input.fingerDown(1, {2, 2});
    EXPECT_THAT(nextPhases(), testing::ElementsAre(Phase::Stationary, Phase::Began));
    EXPECT_TRUE(input.pressed(Button::Secondary) && !input.pressed());
    input.fingerMove(1, {3, 3});
    input.fingerUp(0);
    EXPECT_THAT(nextPhases(), testing::ElementsAre(Phase::Ended, Phase::Moved));
    EXPECT_EQ(input.pointer(), Vec2(1, 1));
    EXPECT_THAT(nextPhases(), testing::ElementsAre(Phase::Stationary));
}

TEST(Inputs, AFingerThatLandsAsAnotherLiftsIsAPressOfItsOwn) {
    Input input;
    input.fingerDown(0, {1, 1});
    input.beginFrame();
    input.fingerUp(0);
    input.fingerDown(1, {2, 2});
    input.beginFrame();
    EXPECT_TRUE(input.released());
    input.beginFrame();
    EXPECT_TRUE(input.pressed());
    EXPECT_EQ(input.pointer(), Vec2(2, 2));
}

}  // namespace
}  // namespace gloam
