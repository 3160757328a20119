/*
 * Plays a game of tapping devils before they bite, from the start button to the end by damage. The
 * constructor writes the art, sound and templates first, then loads a scene whose makers refer to
 * them. Tapping Start activates Devils, whose JinMaker spawns devils from a template; bites and
 * tapped ghosts add to Tally's Health, where a higher number is worse.
 */
#include "support/stage.h"

namespace gloam {
namespace {

class DevilTap : public testing::Test, public Stage {
protected:
    // The Bite clip starts by itself and calls Hurt with 50 after one second, so a devil must be
    // tapped within that second to do no harm. Each sprite list holds one picture, which leaves
    // nothing to chance in what is shown.
    DevilTap() {
        writePicture("art/face.svg");
        writeSound("sounds/click.wav", 0.5f);
        write("templates/puff.yaml", "{name: Puff, tag: puff}");
        write("templates/devil.yaml", R"(
            name: Devil
            components:
              Sprite: {}
              BoxCollider: {size: [0.01, 0.01]}
              JinMiniGame: {}
              ifTouchScaryJin: {JinSprite: [art/face.svg], JinDead: templates/puff.yaml, DeathSound: yelp}
              ClipPlayer: {clip: Bite, autoplay: true, clips: {Bite: {events: [{time: 1, call: Hurt, with: 50}]}}})");
        write("templates/ghost.yaml", R"(
            name: Ghost
            components:
              Sprite: {}
              BoxCollider: {size: [0.01, 0.01]}
              ifTouchGoodGhost: {GhostSprite: [art/face.svg], GhostDead: templates/puff.yaml, HurtAmount: 10})");
        load(R"(
            - name: Cam
              components: {Camera: {main: true}, MotionBlur: {}, ShakyMove: {enabled: false}, AudioSource: {}}
            - name: Tally
              tag: Player
              components:
                HealthController: {GameOver: Over, JinMaker: Devils, MainCamera: Cam}
                TextMesh: {}
                MiniGameScore: {HealthObj: Tally}
            - {name: Over, active: false}
            - name: Start
              position: [4, 0]
              components:
                BoxCollider: {}
                AudioSource: {clip: sounds/click.wav}
                ifTouchStartMiniGame: {ObjToActive: Devils, ObjToDeactive: Start}
            - name: Devils
              active: false
              components:
                JinMaker: {Jin: templates/devil.yaml, Fog: templates/puff.yaml, MainCamera: Cam, MinDelay: 2,
                           MaxDelay: 3, IcreaseSpeed: 1}
            - name: Ghosts
              active: false
              components: {GhostMaker: {Ghost: templates/ghost.yaml, OtherObj: templates/puff.yaml, waitBeforeStart: 1}})");
    }
};

TEST_F(DevilTap, TheButtonEndsTheSlowMotionAndTappedDevilsAreCounted) {
    play(R"(
        expect timescale == 3
        wait 1.1
        expect timescale == 0.4
        tap Start
        expect timescale == 1
        expect Start:scale.x == 0.99 +- 0.0001
        wait 0.6
        expect Devils:active == false
        until Devil:exists == true within 0.2
        expect Start:scale.y == 1 +- 0.0001
        expect Cam:AudioSource.pitch == 1.005 +- 0.0001
        expect Devil:Sprite.image == "art/face.svg"
        tap Devil
        expect Puff:exists == true
        expect Tally:TextMesh.text == "You killed 1 Devil"
        until Devil:exists == true within 6
        tap Devil
        expect Tally:TextMesh.text == "You killed 2 Devils"
        expect played:yelp == 2
        expect Tally:HealthController.Health == 0
        wait 3
        expect Devils:JinMaker.JinDelayMin == 1.5 +- 0.02
        expect Devils:JinMaker.JinDelayMax == 3 +- 0.02)");
}

// Two bites of 50 make exactly 100, and the two extra frames give the end a chance to come if it
// were going to. The ghost's delay is set to 0 before its maker is activated, so that the ghost is
// there within a tenth of a second. Its 10 brings Health to 110, past the limit, which activates
// Over and deactivates Devils.
TEST_F(DevilTap, ExactlyAHundredDamageIsSurvivedAndATappedGhostThenEndsIt) {
    play(R"(
        tap Start
        until Tally:HealthController.Health == 100 within 12
        frames 2
        expect Over:active == false
        expect Cam:MotionBlur.amount == 0.25
        set Ghosts:GhostMaker.waitBeforeStart 0
        set Ghosts:active true
        until Ghost:exists == true within 0.1
        tap Ghost
        expect Tally:HealthController.Health == 110
        expect Tally:MiniGameScore.Ghost == 1
        expect Over:active == true
        expect Devils:active == false
        expect Cam:ShakyMove.ShakyAmount == 0.01)");
}

}  // namespace
}  // namespace gloam
