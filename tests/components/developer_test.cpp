/*
 * Checks small diagnostic components, mostly by the messages that they log to infos, and one
 * component that restarts its scene on a key. Scripts supply the movement, pointer and keys, and
 * the tests then compare the log or the properties that changed.
 */
#include "support/room.h"

namespace gloam {
namespace {

using testing::ElementsAre;

TEST(Probes, AWalkerStopsPastItsMarkOrAgainstTheSquare) {
    Stage stage;
    stage.write("templates/walker.yaml", R"(
        name: Walker
        components: {Animator: {controller: {parameters: {Stop: bool}}}, StopAt: {xx: 5}})");
    stage.load(R"(
        - {use: templates/walker.yaml, name: Far}
        - {use: templates/walker.yaml, name: Falling, position: [0, 2], components: {BoxCollider: {}, RigidBody: {}}}
        - {name: square, components: {BoxCollider: {}}}
        - {name: Ball, components: {RigidBody3D: {gravity: 0}, MoveTest: {}}})");
    // Falling starts above the square and stops on meeting it, while Far, still short of its xx of
    // 5, does not. Moving Far to 6 takes it past the mark. The two messages are compared in order,
    // so Falling has to stop before Far is moved.
    stage.play(R"(
        until Falling:Animator.Stop == true within 1
        expect Far:Animator.Stop == false
        set Far:x 6
        until Far:Animator.Stop == true within 0.1
        expect Ball:RigidBody3D.velocity.y == 10
    )");
    EXPECT_THAT(stage.infos, ElementsAre("hit11", "hit"));
}

TEST(Probes, ReportThePointerAndTheKeys) {
    Room room;
    room.load(R"(
        - {name: Doll, components: {Animator: {controller: {parameters: {name: int}}}, TestAnim: {}}}
        - {name: Pad, position: [400, 240], components: {UiButton: {}, UiPressCheck: {}, PointerListener: {}}})");
    room.play(R"(
        press Pad
        expect Doll:Animator.name == 1
        expect Pad:PointerListener._pressed == true
        release
        expect Pad:PointerListener._pressed == false
        key Space
        expect Doll:Animator.name == 0
    )");
    // The log may hold other messages and these may come in any order, so only their presence is
    // checked.
    EXPECT_THAT(room.infos, testing::IsSupersetOf(
                                {"Pointer Enter", "Pointer Down", "Select", "Pointer Up", "Pointer Click"}));
}

TEST(Probes, NoticeOnlyAStopper) {
    Room room;
    room.load(R"(
        - {name: Crate, components: {BoxCollider: {}}}
        - {name: Wall, tag: stopper, position: [5, 0], components: {BoxCollider: {trigger: true}}})",
              "components: {ColliderCheck: {}}");
    // An untagged solid box and a distant stopper must log nothing. Only then is the player put
    // onto the stopper, so the message can come from nothing but that contact.
    room.frames(5);
    EXPECT_THAT(room.infos, ElementsAre());
    room.play("set Player:x 5\nframes 5");
    EXPECT_THAT(room.infos, testing::Contains("check"));
}

TEST(ResetScene, StartsOverOnTheSpaceKey) {
    Stage stage;
    stage.load("[{name: A, components: {ResetScene: {}}}]");
    // The changed x survives ordinary frames first, which shows that the key, and not the passing
    // of time, brings back the loaded 0.
    stage.play("set A:x 1\nframes 2\nexpect A:x == 1\nkey Space\nexpect A:x == 0");
}

}  // namespace
}  // namespace gloam
