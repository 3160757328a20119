/*
 * Plays scripts against two small scenes: a tilted panel with a beam, and a pair of targets to
 * choose between. Each fixture loads its scene in its constructor, so every test starts in a fresh
 * world. Many checks bracket a moment: a state must not have come yet, then must come within a
 * short limit. An error logged on the way fails the test when the fixture is destroyed.
 */
#include "support/stage.h"

namespace gloam {
namespace {

class LaserMachine : public testing::Test, public Stage {
protected:
    LaserMachine() {
        // Has to be written before load opens the pack, since the Exit test ends in this scene.
        writeScene("02.MenuSound");
        load(R"(
            - {name: Cam, components: {Camera: {main: true}}}
            - {name: Laser, children: [{name: Beam, active: false}]}
            - {name: Meter, children: [{name: Needle}, {name: Green, position: [0, -1]}]}
            - {name: Energy}
            - {name: Done, active: false}
            - {name: Retry, active: false}
            - name: Panel
              components:
                TransformMachine: {Laser: Laser, speed: 6, Line: Needle, GreenArea: Green, meghdar1: 0.5, Distance: 0.2,
                                   EndButton: Done, BeamBtn: Button, AudioName: chime, LaserBeam: Beam, ValueMeter: Meter}
            - name: Button
              components:
                Sprite: {}
                BoxCollider: {}
                Beamer: {Beam: Beam, Energy: Energy, speed: 0.25, SucessBtn: Done, ResetButton: Retry})");
    }
};

TEST_F(LaserMachine, IsWonByHoldingTheBeamWithTheLineInTheZone) {
    // Done has to come between 1.8 and 2 s after the press. The 4 s after that leave time for a
    // second chime or a late loss to show.
    play(R"(
        tilt -0.5 0 0
        wait 1
        expect Laser:x == 0
        press Button
        expect Button:Sprite.color.a == 0.5
        wait 1.8
        expect Done:active == false
        until Done:active == true within 0.2
        expect Button:active == false
        wait 4
        expect played:chime == 1
        expect Retry:active == false)");
}

TEST_F(LaserMachine, IsLostWhenTheEnergyRunsOutAndCanBeReset) {
    // The first two tilts lie on either side of the zone's edge: divided by meghdar1 0.5 they give
    // -0.78 and -0.82, which are 0.22 and 0.18 from Green's y of -1, with Distance at 0.2. A
    // second at speed 6 then moves the laser by 6, and the tolerance of 0.1 is one frame of that.
    // The press after the loss must not relight the beam.
    play(R"(
        tilt -0.39 0 0
        press Button
        wait 1
        expect Laser:x == 0
        tilt -0.41 0 0
        frames 1
        tilt 2 0 0                          # leaves the line in the zone, and counts as 1
        wait 1
        expect Laser:x == 6 +- 0.1
        until Retry:active == true within 2.1
        wait 0.5
        release
        press Button
        expect Beam:active == false
        expect played:error2 == 1
        expect played:hidrolik == 1
        release
        call Panel:TransformMachine.ResetMachine
        until Energy:scale.y == 1 within 1.1)");
}

TEST_F(LaserMachine, AClipCanLightTheBeamAndATapOnThePanelPutsItOut) {
    play("call Panel:TransformMachine.Beaming\nexpect Beam:active == true");
    // Panel has no collider here, so the tap is sent straight to the object instead of through a
    // screen position.
    world().send(object("Panel"), &Component::onTap);
    play("expect Beam:active == false");
}

TEST_F(LaserMachine, CanBeLeftForTheMenu) {
    play("call Panel:TransformMachine.Exit\nuntil scene == \"02.MenuSound\" within 1.1");
}

class Obelisk : public testing::Test, public Stage {
protected:
    // Each clip of the director shows in its z.
    Obelisk() {
        // The linear curve climbs 3 units in 1.5 s, so y tells how long the clip has run: 2 units
        // a second.
        write("templates/target.yaml", R"(
            name: Target0
            components:
              BoxCollider: {}
              ClipPlayer: {clips: {Target01: {ease: linear, curves: {y: {0: 0, 1.5: 3}}}}}
              ifTouchPlayAnim: {ObjectAnim: Hero, Fonos: Fonos, MainAnimer: Director, btn: Button})");
        load(R"(
            - {name: Cam, components: {Camera: {main: true}, Dialogue: {enabled: false}}}
            - {name: Button, components: {ClipPlayer: {clips: {Selectedd: {length: 1}}}}}
            - {use: templates/target.yaml}
            - {use: templates/target.yaml, name: Target1, position: [3, 0]}
            - name: Fonos
              components: {Animator: {speed: 0, controller: {parameters: {Position: int}}}, Dialogue: {enabled: false}}
            - name: Hero
              components:
                Animator:
                  controller:
                    parameters: {Position: int}
                    states: {Idle: {}, Pick: {tag: pickup}, Put: {tag: putdown}}
                    any: [{to: Pick, when: Position == 4}, {to: Put, when: Position == 444}]
            - name: Director
              components:
                ObeliskUse1: {Player: Hero, Cameraa: Cam, Fonos: Fonos, Target0: Target0}
                Dialogue: {enabled: false, DisableWalkAtFirst: false, WaitBeforeStart: 9}
                ClipPlayer:
                  clips:
                    ChooseToKillObelisk: {length: 1, curves: {z: 1}}
                    VanishTargets: {length: 1, curves: {z: 2}}
                    NofosShootCamera: {length: 1, curves: {z: 3}}
                    GameOverByTest: {length: 1, curves: {z: 4}})");
    }
};

TEST_F(Obelisk, TheRightTargetTwiceLeadsToTheLastDialogue) {
    // A y of 1.4 is 0.7 s of the clip, read 0.9 s after the tap, so the clip starts about 0.2 s
    // late. The script sets SecondTime itself, and the tap after it has to play VanishTargets,
    // seen as z 2.
    play(R"(
        set Cam:Dialogue.Finished true
        wait 0.9
        expect Target0:y == 0
        until Target0:y == 3 within 1.8
        tap Target0
        wait 0.9
        expect Target0:y == 1.4 +- 0.15
        expect Director:z == 0
        until Director:z == 1 within 0.3
        wait 1
        tap Target0
        expect Target0:y == 0
        expect Hero:Animator.Position == 4
        set Target0:ifTouchPlayAnim.SecondTime true
        tap Target0
        wait 0.9
        expect Director:z == 2
        expect Director:Dialogue.enabled == false
        until Director:Dialogue.enabled == true within 0.3
        expect Fonos:Animator.Position == 5
        expect Fonos:Animator.speed == 1)");
}

TEST_F(Obelisk, AnyOtherTargetHasTheCameraShotAndEndsTheGame) {
    // Target1 comes from the same template as the right target and differs only in name and place.
    // Fonos' Dialogue is disabled in this scene, so the script marks it finished by hand.
    play(R"(
        tap Target1
        expect Director:z == 3
        expect Fonos:Animator.Position == 6
        set Fonos:Dialogue.Finished true
        until Director:z == 4 within 0.1)");
}

}  // namespace
}  // namespace gloam
