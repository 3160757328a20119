/*
 * Plays scripts against one shooting scene, checking ammunition, targets, score and the way a
 * round ends. Creatures, crate and spawner start inactive, so a script switches on just what it
 * needs. Counter and Result give the text on show, while animator parameters and clip-driven
 * scales tell which reaction ran. Preferences and the world last as long as the fixture, so a test
 * can enter a scene again and see what carries over.
 */
#include "core/language/persian_fix.h"
#include "support/stage.h"

namespace gloam {
namespace {

class Range : public testing::Test, public Stage {
protected:
    Range() {
        preferences.set("lang", "eng");
        writeScene("02.MenuSound");
        write("templates/bullet.yaml", R"(
            name: Shot
            tag: Bullet
            components: {RigidBody: {gravity: 0}, BoxCollider: {size: [0.3, 0.3], trigger: true}, Bullet: {DistanceLimit: 88}})");
        write("templates/bird.yaml", R"(
            name: Bird
            tag: Target
            components:
              BoxCollider: {}
              Animator: {controller: {parameters: {Position: int}}}
              KhTarget: {TargetX: 75, TargetY: -3, MinSpeed: 1, MaxSpeed: 1, DistncToActiv: 20, DistncToAtack: 1})");
        // The crate's two clips set scale.x to 1.1 and 1.2, so a script can tell a hit from a
        // destruction by the scale.
        load(R"(
            - {name: Cam, position: [80, 0], components: {Camera: {main: true}}}
            - {name: Counter, components: {UiText: {}}}
            - {name: Result, components: {UiText: {text: unchanged}}}
            - {name: Title, active: false, components: {}}
            - {name: Mode, components: {SetStaticVar: {SetBool: true}}}
            - {name: Mark, active: false}
            - name: Rig
              position: [75, -3]
              components:
                Animator: {controller: {parameters: {Position: int, Canvas: int}}}
                BoxCollider: {trigger: true}
                RigidBody: {gravity: 0}
                GunRange: {Arm: Arm, Head: Face, Gun: Gun, Target: Mark, DistanceTarget: 77, BulletSpeed: 20, xx: 1,
                           BulletPrefab: templates/bullet.yaml, BulletUnlimited: templates/bullet.yaml,
                           ScoreObj: Result, BulletObj: Counter, TargetMaker: Nest, UnlimiTitle: Title}
              children: [{name: Arm, children: [{name: Gun, rotation: -90}]}, {name: Face}]
            - name: Nest
              active: false
              position: [86, 0]
              components: {TargetMaker: {Prefab: templates/bird.yaml, MinTime: 1, MaxTime: 1.2, IncreaseSpeed: 0.4}}
            - use: templates/bird.yaml
              name: Sitter
              active: false
              position: [80, 1]
              components: {KhTarget: {DistncToActiv: 0}}
            - name: Crate
              tag: Magazine
              active: false
              position: [80, -3]
              components:
                BoxCollider: {}
                ClipPlayer: {clips: {TargetGetHit: {length: 1, curves: {scale.x: 1.1}},
                                     TargetDestroy: {length: 1, curves: {scale.x: 1.2}}}}
                TargetMove: {BoostSpeed: 4}
            - {name: Stray, active: false, components: {RigidBody3D: {gravity: 0}, BoxCollider3D: {trigger: true}, Bullet: {DistanceLimit: 88}}}
            - name: Dummy
              tag: Target
              active: false
              components: {BoxCollider3D: {}, ClipPlayer: {clips: {TargetDestroy: {length: 1, curves: {scale.x: 1.2}}}}})");
    }
};

TEST_F(Range, OnlyASingleFingerBeyondTheLineFiresAndACrateRefillsAnEmptyGun) {
    // The points at 76.9 and 77.1 lie on either side of DistanceTarget 77. X30 must survive a tap
    // before StartIt, a press short of the line, and a second finger's tap beyond it while the
    // first is down. Then 31 taps spend 30 rounds and try once more on empty, which must stay at
    // X0. The crate brings 10, and one shot leaves 9 in both text and field.
    play(R"(
        tap world 82 3
        call Rig:GunRange.StartIt
        press world 76.9 0
        tap world 82 3 finger 1
        release
        expect Counter:UiText.text == "X30"
        repeat 31
            tap world 77.1 0
        end
        expect Counter:UiText.text == "X0"
        expect Rig:Animator.Position == 99
        set Crate:TargetMove.speed 1
        set Crate:active true
        until Counter:UiText.text == "X10" within 2
        tap world 77.1 0
        until Crate:exists == false within 1.1
        expect Counter:UiText.text == "X9"
        expect Rig:GunRange.Bullet == 9
        expect Rig:Animator.Canvas == 0)");
}

TEST_F(Range, ACreatureAndACratePayOnceHoweverOftenTheyAreHit) {
    // Each tap costs a round, even on a target already hit: 30 - 1 - 5 - 6 + 10 = 28, with the
    // crate's 10 added once. Nest comes last, because a creature's arrival ends the round and
    // writes the score.
    play(R"(
        call Rig:GunRange.StartIt
        set Sitter:active true
        set Crate:active true
        tap world 79 1
        until Sitter:Animator.Position == 998 within 1
        expect Shot:exists == false
        repeat 5
            tap world 79 1
            wait 0.1
        end
        expect Sitter:Animator.Position == 997
        until Sitter:exists == false within 1.1
        repeat 6
            tap Crate
            wait 0.1
        end
        expect Crate:scale.x == 1.2
        until Crate:exists == false within 1.1
        expect Counter:UiText.text == "X28"
        set Nest:active true
        until Result:UiText.text == "YOUR SCORE : 14" within 4)");
}

TEST_F(Range, EndsHalfASecondAfterACreatureArrivesWithTheScoreInPersianOrEnglish) {
    // Result starts as "unchanged", so the last row expects a language without a line of its own
    // to leave the text alone.
    const std::pair<const char*, std::string> lines[] = {
        {"eng", "YOUR SCORE : 0"},
        {"fa", PersianFix::Persian::Fix("امتیاز شما :  0", 999)},
        {"ch", "unchanged"}};
    for (const auto& [language, line] : lines) {
        preferences.set("lang", language);
        // Entering Test again gives each language a fresh round in the same world. At 1 to 1.2 s
        // between spawns, two have come by 2.4 s and a third cannot before 3 s, so at 2.8 s
        // increaseValue is 2 x 0.4 = 0.8. Once the round is over, a tap must cost nothing.
        play(R"(
            scene Test
            call Rig:GunRange.StartIt
            set Nest:active true
            wait 2.8
            expect Nest:TargetMaker.increaseValue == 0.8
            expect Rig:Animator.Canvas == 0
            until Rig:Animator.Canvas == 1 within 0.4
            tap world 82 3
            expect Counter:UiText.text == "X30"
            expect Bird:exists == false
            expect Nest:exists == false)");
        EXPECT_EQ(get<UiText>("Result").text, line);
    }
}

TEST_F(Range, TheUnlimitedModeOutlastsTheSceneAndNothingMovesItsCounter) {
    // The mode is set before ResetScene and not again, so Title can come on only if the setting
    // survives the reload. The shot and the crate would each change a limited counter.
    play(R"(
        call Mode:SetStaticVar.SetStaticVariable
        set timescale 0
        call Rig:GunRange.ResetScene
        until Title:active == true within 1.2
        call Rig:GunRange.StartIt
        tap world 82 3
        until Shot:exists == false within 1
        set Crate:TargetMove.speed 1
        set Crate:active true
        until Crate:exists == false within 3
        expect Counter:UiText.text == "X14")");
}

TEST_F(Range, CanBeLeftForTheMenuWhileTimeStandsStill) {
    // A delay counted in game time would never end at time scale 0, so the exit has to run on real
    // time.
    play("set timescale 0\ncall Rig:GunRange.ExitNoSave\nuntil scene == \"02.MenuSound\" within 1.1");
}

TEST_F(Range, ABulletFellsASolidTargetAtOnce) {
    // Neither object has a position, so they overlap as soon as both are active. A scale.x of 1.2
    // shows that TargetDestroy is playing.
    play(R"(
        set Stray:active true
        set Dummy:active true
        until Stray:exists == false within 0.1
        until Dummy:scale.x == 1.2 within 0.1
    )");
}

}  // namespace
}  // namespace gloam
